#pragma once
// What the battle-story avatar and dress-up panel need of their level's match
// panel: the player's score, the score view the sparks fly to and that counts
// the gains, the end of the scoring, the name-edit controls the moves show
// and hide, and the preview. The match panel publishes itself when it wakes.
#include <functional>

#include "foundation/BehaviourLink.h"
#include "platform/GameObject.h"

class IPanelBattleStory {
  public:
    virtual ~IPanelBattleStory() = default;

    // pointAvatar: the score the player's side counts up to.
    virtual int PointAvatar() const = 0;
    // viewPoint_1: the player's score view.
    virtual eng::GameObject* ViewPoint_1() = 0;
    // Counts the player's score view up by gain, then calls then.
    virtual void UpdateViewScore_1(int gain, std::function<void()> then) = 0;
    virtual void CheckAddPointComplete() = 0;
    virtual void OnOffObjEditName(bool show) = 0;
    // The preview after the dress-up (the panel has just been shown).
    virtual void ActionPreview() = 0;

    static BehaviourLink<IPanelBattleStory> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IPanelBattleStory>(implementer);
    }

  private:
    static BehaviourLink<IPanelBattleStory>& link() {
        static BehaviourLink<IPanelBattleStory> l;
        return l;
    }
};
