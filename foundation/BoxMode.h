#pragma once
// A gift box that flies across a screen now and then; a tap takes the player
// to the other half of the game: from a battle screen to the hub's create
// tab, from anywhere else into the battle story at the newest level. Whether
// it flies and how often come from the remote values "show_random_box" and
// "interval_random_box".
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

class BoxMode : public eng::Behaviour {
  public:
    static constexpr int kPaths = 2;
    static constexpr int kLastLevelIndex = 19;

    eng::Ref<eng::GameObject> btBox;                  // content: the box button
    std::vector<eng::Ref<eng::GameObject>> posStart;  // content: 2 path starts
    std::vector<eng::Ref<eng::GameObject>> posEnd;    // content: 2 path ends
    float timeStartDrop = 2;
    float timeDelay = 30;  // replaced by "interval_random_box" when the box first runs
    float timeMove = 20;
    bool VelaFirebaseeBattle = true;  // content: the box sits in a battle screen
    // content: popups of the box's screen (paths below the box's parent) that
    // are drawn beneath it; while one shows, the box keeps flying unseen.
    std::vector<std::string> popupsOver;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void DropBox();
    // The flight ended: hide, back to the first start, and (loop) the next flight.
    void ResetPosBox(bool loop);
    void BtClickBox();
    void PLaySoundClick();

    bool flying() const { return flight_.IsActive(); }

  private:
    const char* BoxType() const { return VelaFirebaseeBattle ? "battle" : "avatar"; }
    void PutAtStart(int path);
    bool UnderAPopup() const;
    std::vector<eng::Ref<eng::GameObject>> popups_;
    eng::Tween flight_;
    bool tapped_ = false;
};
