#pragma once
// The rate popup: five stars and an animated character that reacts to the
// chosen star. Submitting stores "is_rated" for good. Any scene's router may
// hold it; closing goes through every live router.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"

class PopupRate : public eng::Behaviour {
  public:
    static constexpr int kStars = 5;

    std::vector<eng::Ref<eng::Button>> listRateButtons;  // content: the five stars
    eng::SpritePtr ratedStar;                            // content
    eng::SpritePtr defaultStar;                          // content
    int star = 0;                                        // the chosen star, 0 to 4
    eng::Ref<eng::SkeletonGraphic> skeletonGraphic;      // content

    eng::Ref<eng::Button> btSubmit, btClose;  // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void OnRateTapped(int index);
    void Submit();
    void BtClose();
    void ActionClose();
    void UpdateRateButtons(int index);
    void SetAnimChar(int star);
    void PlaySoundClick();

    // The character's animation for a star (0 to 4).
    static const char* AnimationFor(int star);
};
