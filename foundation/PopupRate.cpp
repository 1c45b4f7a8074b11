/*
 * Turns a tap on a star into a stored index, and redraws the row and the character from it. Submit
 * records the rating, reports it and closes at once, while the close button goes through an
 * interstitial first. Both ways end in ActionClose, which leaves the closing to the scene routers.
 */
#include "foundation/PopupRate.h"

#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/GameHost.h"
#include "foundation/SceneUi.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(PopupRate);

void PopupRate::Serialize(eng::Fields& f) {
    f("listRateButtons", listRateButtons);
    f("ratedStar", ratedStar);
    f("defaultStar", defaultStar);
    f("skeletonGraphic", skeletonGraphic);
    f("btSubmit", btSubmit);
    f("btClose", btClose);
}

void PopupRate::Awake() {
    // The loop index becomes the star's value, so an empty entry is skipped but still counts and
    // the stars after it keep their numbers.
    for (size_t i = 0; i < listRateButtons.size(); i++)
        if (listRateButtons[i])
            listRateButtons[i]->onClick.Add([this, i] { OnRateTapped(int(i)); }, this);
    if (btSubmit) btSubmit->onClick.Add([this] { Submit(); }, this);
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
}

void PopupRate::OnRateTapped(int index) {
    PlaySoundClick();
    star = index;
    UpdateRateButtons(index);
    SetAnimChar(star);
}

void PopupRate::UpdateRateButtons(int index) {
    for (size_t i = 0; i < listRateButtons.size(); i++) {
        eng::Button* b = listRateButtons[i].get();
        eng::Image* img = b ? b->GetComponent<eng::Image>() : nullptr;
        // Fills every star up to the tapped one: index 2 gives slots 0 to 2 the rated sprite and
        // slots 3 and 4 the default one.
        if (img) img->SetSprite(int(i) <= index ? ratedStar : defaultStar);
    }
}

// The star counts from 0, so 3 is the fourth star and gets "rate4"; 0, 1 and 2 share one
// animation.
const char* PopupRate::AnimationFor(int star) {
    if (star == 3) return "rate4";
    if (star == 4) return "rate5";
    return "rate123";
}

void PopupRate::SetAnimChar(int s) {
    if (skeletonGraphic) skeletonGraphic->AnimationState().SetAnimation(0, AnimationFor(s), false);
}

void PopupRate::Submit() {
    PlaySoundClick();
    Data::SetIsRated(true);
    // The stored index counts from 0 and the report from 1, so the fifth star, index 4, is sent as
    // 5.
    GameAnalytics::RateSubmit(star + 1);
    ActionClose();
}

void PopupRate::BtClose() {
    PlaySoundClick();
    // The popup may be gone by the time the ad closes, so the callback holds a Ref and tests it
    // instead of using this.
    eng::Ref<PopupRate> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (self) self->ActionClose();
        },
        "popup_rate");
}

void PopupRate::ActionClose() {
    // Whichever scene holds the popup, its router closes it.
    for (const char* scene : {"Start", "BattleStory", "GamePlay", "Battle"})
        if (SceneUi* router = SceneUi::ForScene(scene)) router->ClosePopupRate();
}

void PopupRate::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
