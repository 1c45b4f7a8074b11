#pragma once
// One day cell of the daily reward: due, claimable or claimed, shown by its
// shade, check mark, faded icon and title. Its object's name is its day.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class PopupDaily;

class BtRewardDaily : public eng::Behaviour {
  public:
    static constexpr float kClaimedIconAlpha = 150.f / 255.f;

    eng::Ref<PopupDaily> popupDaily;
    eng::Ref<eng::Button> btMe;      // content
    eng::Ref<eng::GameObject> shadown, imgV;  // content
    eng::Ref<eng::Image> icon, title;         // content
    eng::SpritePtr sprTitleCompleted, sprTitleCurrent, sprTitleNext;  // content
    int dayOfMe = -1;
    int countDay = 0;
    bool unlock = false;
    bool canGetReward = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnTap();
    void ActionUnlockReward();
    void SetUpUI();

  private:
    void ShowCompleted();
};
