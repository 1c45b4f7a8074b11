// The full-screen test ad takes the back key, as the ad's own screen does on
// the phone: an ad that offers its close closes, one that does not yet (a
// rewarded video counting down) keeps the press, and the game sees none of it.
#include "platform/ads/AdStandIns.h"
#include "platform/input/Input.h"

namespace eng {
namespace {

[[maybe_unused]] const bool kTakesBackKey = [] {
    Input::SetOverlayKeyTaker([](KeyCode key) {
        if (key != KeyCode::Escape || !AdStandIns::FullScreenOpen()) return false;
        const auto& ad = AdStandIns::FullScreen();
        if (ad && ad->closable) AdStandIns::CloseFullScreen();
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace eng
