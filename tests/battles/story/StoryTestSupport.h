#pragma once
// What the battle-story tests share: the level's match panel as the avatar
// and the dress-up panel see it.
#include <functional>
#include <vector>

#include "battles/story/IPanelBattleStory.h"
#include "tests/editor/EditorTestSupport.h"

namespace editortest {

// The match panel as the avatar sees it: the score to reach, the gains it
// was handed (each counted at once) and the end of the scoring.
class FakeMatch : public eng::Behaviour, public IPanelBattleStory {
  public:
    int point = 0;
    std::vector<int> gains;
    int completions = 0;
    std::vector<bool> editName;
    eng::Ref<eng::GameObject> view;
    void Awake() override { IPanelBattleStory::Publish(this); }
    int PointAvatar() const override { return point; }
    eng::GameObject* ViewPoint_1() override { return view.get(); }
    void UpdateViewScore_1(int gain, std::function<void()> then) override {
        gains.push_back(gain);
        if (then) then();
    }
    void CheckAddPointComplete() override { completions++; }
    void OnOffObjEditName(bool show) override { editName.push_back(show); }
    void ActionPreview() override { previews++; }
    int previews = 0;
};


}  // namespace editortest
