#pragma once
// The ad stand-ins on screen, above the game: the full-screen test ad
// ("AdStandInFullScreen": the ad, its countdown and its close button), the
// banner strips ("AdStandInBanners", in screen pixels, of the height the SDK
// reports) and the consent form ("AdStandInConsent", a dialog with two
// buttons). They are plain UI objects made in code, kept across scene loads,
// made when first needed and switched off while there is nothing to show;
// headless runs have the same objects, so a script can tap them.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace eng {

class AdStandInScreen : public Behaviour {
  public:
    static constexpr int kBannerOrder = 32000;
    static constexpr int kFullScreenOrder = 32001;
    static constexpr int kConsentOrder = 32002;

    // Brings the objects in line with the stand-ins' state; makes them when
    // something is to be shown and they do not exist yet.
    static void Sync();
    // The live screen, or null.
    static AdStandInScreen* Get();

    void Update() override;

  private:
    void SyncFullScreen();
    void SyncBanners();
    void SyncConsent();
    void BuildFullScreen();
    void BuildConsent();

    Ref<GameObject> fullScreen_;
    Ref<Text> title_, detail_, countdown_;
    Ref<GameObject> btClose_;
    Ref<GameObject> banners_;
    std::vector<std::pair<uint64_t, Ref<GameObject>>> strips_;
    Ref<GameObject> consent_;
};

}  // namespace eng
