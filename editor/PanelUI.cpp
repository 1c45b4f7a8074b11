/*
 * Runs the editor panel from waking to leaving. Awake loads the saved avatars, works out which
 * template is edited, loads that template's UI configuration and wires the buttons; Start then
 * opens the first grid. From there taps are passed on to the avatar canvas, which a short delayed
 * call fetches. The template index and the mystery-box flag, both settled while waking, select the
 * configuration path. Every way out of the editor in this code ends in ActionBack, which sends the
 * reports, puts back the item counter if a picture was taken and restarts the game.
 */
#include "editor/PanelUI.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "editor/AvatarView.h"
#include "editor/PanelCharacter.h"
#include "editor/ViewPart.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PanelUI);

eng::Ref<PanelUI> PanelUI::instance;

namespace {

// A missing object is skipped, and SetActive is called only on a real change of state.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

// ---- layout and waking ----

void PanelUI::Serialize(eng::Fields& f) {
    SerializePartPanel(f);
    f("btCam", btCam);
    f("amountStepShowCam", amountStepShowCam);
    f("listPartRandom", listPartRandom);
    f("viewCountRandom", viewCountRandom);
    f("imgAds", imgAds);
    f("textCountRandomSkin", textCountRandomSkin);
    f("popupBonusCoin", popupBonusCoin);
    f("notiShowTextHair", notiShowTextHair);
    f("notiShowTextEye", notiShowTextEye);
    f("btBack", btBack);
    f("btFlip", btFlip);
    f("btRandomSkin", btRandomSkin);
    f("topBar", topBar);
    f("panelBottom", panelBottom);
}

// The order matters: GetIndexChar searches dataLibrary, so the library is read first, and
// DataSprite builds its path from the index and flag that GetIndexChar sets. The random button and
// the shared controls come after that.
void PanelUI::Awake() {
    instance = this;
    IPanelUI::Publish(this);
    IPartPanel::Publish(this);
    inter_open_tap = Data::Inter_open_tap();
    // An unreadable library is replaced by an empty one so the panel still wakes. Opening a saved
    // avatar then finds no record, and GetIndexChar leaves the editor.
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: the saved avatars cannot be read: ") + e.what());
        dataLibrary = DataLibrary{};
    }
    try {
        dataPremiumitems = Data::GetDataPremiumItems();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: the premium list cannot be read: ") + e.what());
        dataPremiumitems = DataPremiumitems{};
    }
    previewItem = Data::PreviewItem();
    GetIndexChar();
    // The canvas may not have published its instance yet when this panel wakes, so it is fetched a
    // moment later. Until then Avatar() looks up the live instance itself.
    Invoke("TakePanelCharacter", kTakeCanvasDelay, [this] { TakePanelCharacter(); });
    DataSprite();
    // The bound handed to the random roll in ActionRadomSKin; it replaces the header's initial 4
    // for every template.
    MaxSkinRandom = characterIndex == 3 ? 3 : 7;
    SetUIBtRandomSkin();
    WakePartPanel();
    WireButtons();
    if (auto* popup = popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr)
        popup->uiGamePlay = this;
}

void PanelUI::Start() {
    OnViewPart(0);
}

void PanelUI::OnDestroy() {
    // Cleared only while it still points here, so a panel that has already taken over the instance
    // is not wiped by the old one's end.
    if (instance.get() == this) instance = nullptr;
}

void PanelUI::OnApplicationQuit() {
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
}

void PanelUI::WireButtons() {
    // Buttons the layout leaves out are skipped. The handler is a member pointer, called on this
    // panel when the click arrives.
    auto wire = [this](const eng::Ref<eng::Button>& b, void (PanelUI::*handler)()) {
        if (b) b->onClick.Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btBack, &PanelUI::BtBack);
    wire(btFlip, &PanelUI::BtFlip);
    wire(btRandomSkin, &PanelUI::BtRandomSkin);
    if (btCam) wire(btCam->GetComponent<eng::Button>(), &PanelUI::BtCamera);
}

void PanelUI::SetEditedCharacter(const DataCharacter& record) {
    dataCharacter = record;
    editAvatar = true;
}

// Any type other than sticker is taken as a speech bubble. Each kind keeps its own index, and
// typeFlip decides which of the two BtFlip uses.
void PanelUI::SetFlipTarget(TypeItem type, int index) {
    if (type == TypeItem::sticker) {
        typeFlip = TypeFlip::sticker;
        indexStickerSelect = index;
    } else {
        typeFlip = TypeFlip::bubbleChat;
        indexBubbleChatSelect = index;
    }
}

// None while the panel is hidden, as its bars then cover nothing.
std::optional<eng::Rect> PanelUI::OpenArea() const {
    if (!gameObject()->activeInHierarchy()) return std::nullopt;
    // World space is the screen, y up: the band runs from the bottom panel's
    // top edge up to the top bar's bottom edge, across the whole width.
    auto shown = [](const eng::Ref<eng::GameObject>& bar) { return bar && bar->activeInHierarchy(); };
    eng::Vec2 c[4];
    // A hidden or missing bar leaves its side at these far limits, so that side is unbounded.
    float bottom = -1e9f, top = 1e9f;
    if (shown(panelBottom)) {
        panelBottom->transform().GetWorldCorners(c);
        bottom = c[1].y;
    }
    if (shown(topBar)) {
        topBar->transform().GetWorldCorners(c);
        top = c[0].y;
    }
    // With the bottom panel's top edge at y 300 and the top bar's bottom edge at y 1600, the band
    // starts at 300 and is 1300 high. Bars that overlap give height 0, not a negative one.
    return eng::Rect{-1e9f, bottom, 2e9f, std::max(0.f, top - bottom)};
}

AvatarView* PanelUI::Avatar() {
    // Before the canvas is taken, the live one.
    return panelCharacter ? panelCharacter.get() : PanelCharacter::instance.get();
}

void PanelUI::PlaySoundClick() {
    if (SeamlessData::instance) SeamlessData::instance->PlaySoundClick();
}

const std::string& PanelUI::AdPlacement() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string placement = "gameplay";
    return placement;
}

const std::string& PanelUI::ItemUnlockRewardType() const {
    static const std::string type = "unlock_item_in_gameplay";
    return type;
}

// The index is joined on without a separator: template 2 outside the mystery box gives a path
// ending in "ConfigSpriteChar2".
std::string PanelUI::ConfigPath(int indexChar, bool mysteryBox) {
    return std::string(mysteryBox ? "DataConfigSpriteMysteyBox/Ui/DataCharacterUI/ConfigSpriteChar"
                                  : "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar") +
           std::to_string(indexChar);
}

// ---- opening ----

void PanelUI::GetIndexChar() {
    SeamlessData* seamless = SeamlessData::instance.get();
    // Without the shared scene data the panel opens as for a default avatar.
    TypeViewCharacter mode =
        seamless ? seamless->typeViewCharacter : TypeViewCharacter::defaultCharacter;
    switch (mode) {
        case TypeViewCharacter::characterInLibrary: {
            // seamless cannot be null in this case, since a null one yields the default mode
            // above.
            const DataCharacter* found = dataLibrary.FindByID(seamless->IdCharacterSelected);
            if (!found) {
                eng::Log::Error("PanelUI: no saved avatar with ID " +
                                std::to_string(seamless->IdCharacterSelected) +
                                "; leaving the editor");
                ActionBack();
                // Awake carries on after this return, with characterIndex still at its initial
                // value.
                return;
            }
            characterIndex = found->characterIndex;
            // The flag is only raised here, never lowered; it sends both the configuration path
            // and the item unlock states to the mystery-box set.
            if (found->inMB) VelaFirebaseeMysteyBox = true;
            break;
        }
        case TypeViewCharacter::characterInMysteyBox:
            characterIndex = Data::CharacterSelected();
            VelaFirebaseeMysteyBox = true;
            break;
        case TypeViewCharacter::defaultCharacter:
        case TypeViewCharacter::characterInShop:
        default:
            characterIndex = Data::CharacterSelected();
            break;
    }
}

void PanelUI::DataSprite() {
    ConfigSprite =
        ConfigSpriteCharacterUI::Load(ConfigPath(characterIndex, VelaFirebaseeMysteyBox));
    // With no configuration CountSpriteOfPart reports 0, while icon and default-lock lookups
    // throw.
    if (!ConfigSprite)
        eng::Log::Error("PanelUI: no UI configuration at " +
                        ConfigPath(characterIndex, VelaFirebaseeMysteyBox));
}

void PanelUI::TakePanelCharacter() {
    panelCharacter = PanelCharacter::instance;
}

// ---- grids and tabs ----

void PanelUI::OnViewPart(int slot) {
    try {
        ShowGrid(slot);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelUI: ") + e.what() + "; leaving the editor");
        ActionBack();
    }
}

void PanelUI::CountEditedGrid(int) {
    // The slot is not looked at: each call counts as one step towards the camera button, which
    // OnBtCam shows at amountStepShowCam.
    countCompleteStep++;
}

// ---- palettes ----

void PanelUI::OnColorChosen(int slot) {
    // Slots above the last eye-form slot count as hair, the rest as eyes. The stored flag is set
    // before the hint is shown, so a hint missing from the layout still counts as given.
    if (slot > AvatarSlots::kLastEyeFormSlot) {
        if (!Data::ShowTextColorHair()) {
            Data::SetShowTextColorHair(true);
            ShowHint(notiShowTextHair, "HideHintHair");
        }
    } else if (!Data::ShowTextColorEye()) {
        Data::SetShowTextColorEye(true);
        ShowHint(notiShowTextEye, "HideHintEye");
    }
}

// The hint grows for 0.2 s, stays 3 s and shrinks for 0.1 s. It ends at scale 0 but still active.
void PanelUI::ShowHint(const eng::Ref<eng::GameObject>& hint, const std::string& hideCall) {
    if (!hint) return;
    hint->SetActive(true);
    eng::Ref<eng::GameObject> target = hint;
    eng::Tweens::Scale(hint->transform(), 1.f, kHintShowSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, target, hideCall] {
            // Drops an earlier pending hide of the same name so the stay starts afresh. Eye and
            // hair hints use different names and do not cancel each other.
            CancelInvoke(hideCall);
            Invoke(hideCall, kHintStaySeconds, [target] {
                // The hint may have been destroyed during the stay, so the handle is tested again.
                if (target)
                    eng::Tweens::Scale(target->transform(), 0.f, kHintHideSeconds)
                        .SetEase(eng::Ease::Linear);
            });
        });
}

// ---- top bar ----

void PanelUI::BtFlip() {
    PlaySoundClick();
    if (panelCharacter) {
        if (typeFlip == TypeFlip::sticker)
            panelCharacter->FlipSticker(indexStickerSelect);
        else
            panelCharacter->FlipBubbleChat(indexBubbleChatSelect);
    }
    // The click is reported even when there was no canvas to flip on.
    GameHost::Get().SubmitEventClickBt("button_flip");
}

void PanelUI::SetUIBtRandomSkin() {
    int n = Data::CountRandomSkin();
    if (n <= 0) {
        SetShown(viewCountRandom, false);
        SetShown(imgAds, true);
    } else {
        SetShown(imgAds, false);
        SetShown(viewCountRandom, true);
        if (textCountRandomSkin) textCountRandomSkin->SetText(std::to_string(n));
    }
}

// While a video request is unanswered the tap does nothing, even with free rolls left. At a count
// of 0 the look changes only in the reward callback. At a count of 1 the stored count becomes 0,
// the look is rolled, and the refreshed button shows the video mark.
void PanelUI::BtRandomSkin() {
    if (VideoPending()) return;
    PlaySoundClick();
    LogEvent("doll_random");
    int n = Data::CountRandomSkin();
    if (n <= 0) {
        RequestVideo(this, "random_skin", [this] { ActionRadomSKin(); }, AdPlacement());
    } else {
        Data::SetCountRandomSkin(n - 1);
        ActionRadomSKin();
        SetUIBtRandomSkin();
        OnBtCam();
    }
    GameHost::Get().SubmitEventClickBt("button_random_skin");
}

void PanelUI::ActionRadomSKin() {
    eng::Guard("PanelUI::ActionRadomSKin", [&] {
        int r = eng::Random::Range(1, MaxSkinRandom);
        // A repeat is rolled again just once, so the same look can still come up twice running.
        if (r == oldIndexRandomSkin) r = eng::Random::Range(1, MaxSkinRandom);
        oldIndexRandomSkin = r;
        if (!panelCharacter) throw std::runtime_error("no avatar canvas");
        // These slots are set to -1 first, so that parts worn there before do not mix into the new
        // look. Slot 0 is not cleared. Every slot in listPartRandom then takes the same item
        // number r.
        for (int s = 1; s <= AvatarSlots::kLastRandomClearedSlot; ++s)
            panelCharacter->SetSpritePart(s, -1);
        for (int s : listPartRandom) panelCharacter->SetSpritePart(s, r);
        // The ring follows the look onto the grid on view.
        if (ViewPart* grid = GridOnView()) grid->SetFocusEnable();
        OnBtCam();
    });
}

void PanelUI::OnBtCam() {
    // Does nothing once the button is up, so repeated calls are harmless.
    if (countCompleteStep >= amountStepShowCam && btCam && !btCam->activeSelf())
        btCam->SetActive(true);
}

void PanelUI::OffBtCam() {
    SetShown(btCam, false);
}

void PanelUI::BtChangePosition() {
    PartPanel::BtChangePosition();
    LogEvent("doll_navigation");
}

void PanelUI::BtCamera() {
    PlaySoundClick();
    if (panelCharacter) {
        // The snapshot is taken before the popup opens, so it holds the look at the moment of the
        // tap. For a new avatar it also advances the stored id counter, which is why
        // snapshotTaken_ is kept for ActionBack.
        panelCharacter->GetData();
        snapshotTaken_ = true;
    }
    if (UiController::instance) {
        UiController::instance->ClosePopupUi();
        UiController::instance->OpenPopupSavePicture();
    }
    GameHost::Get().SubmitEventClickBt("button_camera");
    LogEvent("doll_preview");
}

// ---- leaving ----

void PanelUI::BtBack() {
    PlaySoundClick();
    // Only asks; nothing is sent or reset until ActionBack runs.
    if (UiController::instance) UiController::instance->OpenPopupExit();
}

void PanelUI::ActionBack() {
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
    // Only a snapshot of this visit numbered items that were never saved.
    if (snapshotTaken_ && panelCharacter) Data::SetCountIdItem(panelCharacter->oldCountIdItem);
    if (SeamlessData* seamless = SeamlessData::instance.get()) {
        seamless->onPopupStart = true;
        seamless->showBattleInvite = false;
    }
    GameHost::Get().ForceStartGame();
}
