#pragma once
// The settings popup of the "Start" scene: music and sound switches (stored
// in "statusMusic" / "statusSound"), the way to the rate popup and the link
// buttons of the platform.
#include <string>
#include <vector>

#include "foundation/SoundController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class PopupSetting : public eng::Behaviour {
  public:
    // Sprites of listSpriteIcon.
    static constexpr int kMusicOff = 0, kMusicOn = 1, kSoundOff = 2, kSoundOn = 3;

    eng::Ref<UiControllerStart> uiControllerStart;             // taken when it wakes
    eng::Ref<SoundController> soundController;                 // taken when it wakes
    std::vector<eng::Ref<eng::GameObject>> listBtLinkAndroid;  // content
    std::vector<eng::Ref<eng::GameObject>> listBtLinkIOS;      // content
    eng::Ref<eng::Image> imgBtMusic;                           // content
    eng::Ref<eng::Image> imgBtSound;                           // content
    std::vector<eng::SpritePtr> listSpriteIcon;                // content: 4 sprites

    // Content: the buttons, and the address each link button opens (by its
    // place in listBtLinkAndroid, then listBtLinkIOS).
    eng::Ref<eng::Button> btMusic, btSound, btOk, btRate;
    std::vector<std::string> listUrlLinkAndroid, listUrlLinkIOS;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void ChangeMusic();
    void ChangeSound();
    void BtOk();
    void ActionClose();
    void BtRate();
    void BtOpenURL(const std::string& url);
    void PlaySoundClick();

  private:
    eng::SpritePtr Icon(int index) const;
    void WireLinks(const std::vector<eng::Ref<eng::GameObject>>& buttons,
                   const std::vector<std::string>& urls);
};
