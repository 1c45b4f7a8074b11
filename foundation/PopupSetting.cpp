/*
 * Shows the music and sound switches, the link buttons and the ways out of the settings popup.
 * Awake finds the two controllers and wires the buttons, and OnEnable draws the switches from the
 * stored settings. A tap on a switch then updates the store, the sound controller, the icon and
 * analytics together. Closing is asked of the start screen's controller, so the popup never
 * destroys itself here.
 */
#include "foundation/PopupSetting.h"

#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/GameHost.h"
#include "platform/Layout.h"
#include "platform/services/DeviceProfile.h"

ENG_REGISTER_COMPONENT(PopupSetting);

void PopupSetting::Serialize(eng::Fields& f) {
    f("listBtLinkAndroid", listBtLinkAndroid);
    f("listBtLinkIOS", listBtLinkIOS);
    f("imgBtMusic", imgBtMusic);
    f("imgBtSound", imgBtSound);
    f("listSpriteIcon", listSpriteIcon);
    f("btMusic", btMusic);
    f("btSound", btSound);
    f("btOk", btOk);
    f("btRate", btRate);
    f("listUrlLinkAndroid", listUrlLinkAndroid);
    f("listUrlLinkIOS", listUrlLinkIOS);
}

void PopupSetting::Awake() {
    // Both controllers are looked up once, here; either may be null, so each use tests it.
    uiControllerStart = UiControllerStart::instance;
    soundController = SoundController::instance;
    for (auto& g : listBtLinkAndroid)
        if (g) g->SetActive(true);
    for (auto& g : listBtLinkIOS)
        if (g) g->SetActive(false);
    if (btMusic) btMusic->onClick.Add([this] { ChangeMusic(); }, this);
    if (btSound) btSound->onClick.Add([this] { ChangeSound(); }, this);
    if (btOk) btOk->onClick.Add([this] { BtOk(); }, this);
    if (btRate) btRate->onClick.Add([this] { BtRate(); }, this);
    WireLinks(listBtLinkAndroid, listUrlLinkAndroid);
    WireLinks(listBtLinkIOS, listUrlLinkIOS);
}

void PopupSetting::WireLinks(const std::vector<eng::Ref<eng::GameObject>>& buttons,
                             const std::vector<std::string>& urls) {
    // Buttons and addresses pair up by position and the shorter list sets the end: three buttons
    // with two addresses wire only the first two. Each handler keeps its own copy of the address.
    for (size_t i = 0; i < buttons.size() && i < urls.size(); i++) {
        eng::Button* b = buttons[i] ? buttons[i]->GetComponent<eng::Button>() : nullptr;
        if (b) b->onClick.Add([this, url = urls[i]] { BtOpenURL(url); }, this);
    }
}

// The cast turns a negative index into a huge one, so a single comparison rejects both ends of the
// range; the result is then a null sprite.
eng::SpritePtr PopupSetting::Icon(int index) const {
    return size_t(index) < listSpriteIcon.size() ? listSpriteIcon[size_t(index)] : nullptr;
}

// Runs at every enable, so a popup shown again picks up settings changed in the meantime.
void PopupSetting::OnEnable() {
    if (imgBtMusic) imgBtMusic->SetSprite(Icon(Data::StatusMusic() ? kMusicOn : kMusicOff));
    if (imgBtSound) imgBtSound->SetSprite(Icon(Data::StatusSound() ? kSoundOn : kSoundOff));
}

// Each switch goes by the sprite it shows, which OnEnable took from the store.
void PopupSetting::ChangeMusic() {
    // The sprite must exist before it is compared, otherwise a missing icon would equal a missing
    // sprite and read as on. With the on icon showing, a tap stores false, shows the off icon and
    // reports 0.
    const bool on = imgBtMusic && imgBtMusic->sprite() && imgBtMusic->sprite() == Icon(kMusicOn);
    Data::SetStatusMusic(!on);
    if (soundController) soundController->SetMusic(on);
    if (imgBtMusic) imgBtMusic->SetSprite(Icon(on ? kMusicOff : kMusicOn));
    GameAnalytics::SettingMusic(on ? 0 : 1);
    PlaySoundClick();
}

void PopupSetting::ChangeSound() {
    // Read like the music switch: a missing image counts as off, so the tap stores true and
    // reports 1.
    const bool on = imgBtSound && imgBtSound->sprite() && imgBtSound->sprite() == Icon(kSoundOn);
    Data::SetStatusSound(!on);
    if (soundController) soundController->SetSound(on);
    if (imgBtSound) imgBtSound->SetSprite(Icon(on ? kSoundOff : kSoundOn));
    GameAnalytics::SettingSound(on ? 0 : 1);
    PlaySoundClick();
}

void PopupSetting::BtOk() {
    PlaySoundClick();
    // When the store allows an interstitial, closing waits for the host's callback; otherwise the
    // popup closes straight away.
    if (Data::ShowInter()) {
        // The popup can disappear while the ad is up, so the callback checks the Ref before
        // closing.
        eng::Ref<PopupSetting> self(this);
        GameHost::Get().ShowInter(
            [self] {
                if (self) self->ActionClose();
            },
            "popup_setting");
    } else {
        ActionClose();
    }
}

void PopupSetting::ActionClose() {
    PlaySoundClick();
    if (uiControllerStart) uiControllerStart->ClosePopupSetting();
}

void PopupSetting::BtRate() {
    if (uiControllerStart) {
        // Swaps this popup for the rate popup directly, without the interstitial that BtOk may ask
        // for.
        uiControllerStart->OpenPopupRate();
        uiControllerStart->ClosePopupSetting();
    }
    PlaySoundClick();
}

void PopupSetting::BtOpenURL(const std::string& url) {
    eng::DeviceProfile::OpenUrl(url);
}

void PopupSetting::PlaySoundClick() {
    if (soundController) soundController->PlaySoundClick();
}
