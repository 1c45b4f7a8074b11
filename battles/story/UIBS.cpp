/*
 * Joins the shared part panel to one level's avatar, unlock records, exit and preview. Awake loads
 * the grid icons, wakes the shared panel, wires the buttons and ties the avatar and this panel to
 * each other; Start then shows the grid of slot 0. From there the overrides answer what is
 * unlocked and take in edits, and the edits raise countEditComplete, which decides whether
 * BtPreview leads to the match or to a notice. Going back to the start scene and quitting the
 * application both send the usage events.
 */
#include "battles/story/UIBS.h"

#include <string>

#include "battles/DressNotice.h"
#include "battles/story/AvatarBS.h"
#include "battles/story/IPanelBattleStory.h"
#include "battles/story/LevelBattleControll.h"
#include "editor/AvatarSlots.h"
#include "editor/PanelUI.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/LoadingController.h"
#include "foundation/SeamlessData.h"
#include "foundation/Wallet.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(UIBS);

eng::Ref<UIBS> UIBS::instance;

namespace {

// Skips the call when the object is already in the wanted state, so CountEditedGrid can ask for
// the preview button on each edit without switching it again.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

void UIBS::Serialize(eng::Fields& f) {
    SerializePartPanel(f);
    f("characterIndex", characterIndex);
    f("avatar", avatar);
    f("listBtSelectPart", listBtSelectPart);
    f("viewNotiPreview", viewNotiPreview);
    f("confirmExit", confirmExit);
    f("textHeart", textHeart);
    f("btBack", btBack);
    f("btPreview", btPreview);
    f("btNoBack", btNoBack);
    f("btYesBack", btYesBack);
}

void UIBS::Awake() {
    instance = this;
    IPartPanel::Publish(this);
    inter_open_tap = Data::Inter_open_tap();
    previewItem = Data::PreviewItem();
    seamlessData = SeamlessData::instance;
    // The grids show the item icons, as the editor's do.
    ConfigSprite = ConfigSpriteCharacterUI::Load(PanelUI::ConfigPath(characterIndex, false));
    if (!ConfigSprite)
        eng::Log::Error("UIBS: no UI configuration for template " + std::to_string(characterIndex));
    WakePartPanel();
    auto wire = [this](const eng::Ref<eng::Button>& b, void (UIBS::*handler)()) {
        // A button the layout leaves out is passed over, so the calls below need no checks of
        // their own.
        if (b) b->onClick.Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btBack, &UIBS::BtBack);
    wire(btPreview, &UIBS::BtPreview);
    wire(btNoBack, &UIBS::BtNoBack);
    wire(btYesBack, &UIBS::BtYesBack);
    // The popup is optional in the layout. When present it gets this panel as its uiGamePlay, so
    // its answers come back here.
    if (auto* popup = popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr)
        popup->uiGamePlay = this;
    if (!avatar) avatar = AvatarBS::instance;
    if (AvatarBS* a = avatar.get()) {
        a->uIBS = this;
        dataCharacter = a->dataCharacter;
        // A pick that drops a slot's tint puts the palette's ring back on
        // its first button.
        a->onTintReset = [this](int slot) {
            SetPosFocusColor(slot < AvatarSlots::kFirstHairPaletteSlot - 1, 0);
        };
    }
}

void UIBS::OnEnable() {
    if (textHeart) textHeart->SetText(std::to_string(Wallet::Balance(Currency::Heart)));
}

void UIBS::Start() {
    // Left to Start because the grid needs what Awake prepares: the icon configuration and the
    // woken part panel.
    OnViewPart(0);
}

void UIBS::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void UIBS::OnApplicationQuit() {
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
}

// ---- IPartPanel ----

AvatarView* UIBS::Avatar() {
    return avatar.get();
}

void UIBS::PlaySoundClick() {
    if (SeamlessData::instance) SeamlessData::instance->PlaySoundClick();
}

// As in the editor, a stored value other than -1 and 1 reads as locked.
bool UIBS::ItemUnlocked(int slot, int item) const {
    return ItemUnlockedFrom(Data::GetStatusItemPartBS(characterIndex, slot, item), slot, item);
}

bool UIBS::PartUnlocked(int slot) const {
    int32_t stored = Data::GetStatusPartBS(characterIndex, slot);
    // A negative value means nothing is stored yet and the default decides. So -1 asks
    // DefaultPartUnlocked, 0 is locked and 1, the value UnlockPart writes, is unlocked.
    if (stored >= 0) return stored != 0;
    return DefaultPartUnlocked(slot);
}

void UIBS::UnlockPart(int slot) {
    Data::SetStatusPartBS(characterIndex, slot, 1);
}

void UIBS::UnlockItem(int slot, int item, const std::string& unlockType) {
    // Raised outside the guarded block, so the level's count does not depend on the storing or the
    // logging going through.
    countItemUnlocked += 1;
    eng::Guard("UIBS::UnlockItem", [&] {
        Data::SetStatusItemPartBS(characterIndex, slot, item, 1);
        LogItemUnlock(slot, item, unlockType, "mode_battle_story");
    });
}

void UIBS::OnViewPart(int slot) {
    eng::Guard("UIBS::OnViewPart", [&] { ShowGrid(slot); });
}

void UIBS::CountEditedGrid(int) {
    // The slot is not looked at: each call counts as one edit, and the first is enough to open the
    // gate in BtPreview.
    countEditComplete += 1;
    ActionButtonPreview(true);
}

bool UIBS::ResetsTintOnFirstPick(int slot) const {
    // The skin and both hands keep their tint on a first pick; the other slots start from an
    // untinted state.
    return slot != AvatarSlots::kSkin && slot != AvatarSlots::kLeftHand &&
           slot != AvatarSlots::kRightHand;
}

const std::string& UIBS::AdPlacement() const {
    // Static because the caller receives a reference, which has to stay valid after the return.
    static const std::string placement = "battle";
    return placement;
}

const std::string& UIBS::ItemUnlockRewardType() const {
    static const std::string type = "unlock_item_in_battle";
    return type;
}

void UIBS::OnHairColorCopied() {
    if (avatar) avatar->hairColorSync = true;
}

// ---- the coin popup ----

bool UIBS::ReplaysUnlockedTap(int slot) const {
    return slot != AvatarSlots::kSticker && slot != AvatarSlots::kBubbleChat;
}

void UIBS::ReturnTryOn() {
    if (avatar) avatar->ReturnTrySetSprutePart();
}

// ---- exit ----

void UIBS::BtBack() {
    PlaySoundClick();
    SetShown(confirmExit, true);
}

void UIBS::BtNoBack() {
    SetShown(confirmExit, false);
}

void UIBS::BtYesBack() {
    // The callback may run after the panel is gone, so it holds a reference it can test instead of
    // the bare pointer.
    eng::Ref<UIBS> self(this);
    ShowInter([self] {
        if (self) self->ActionBack();
    });
}

void UIBS::ActionBack() {
    // The events and the onPopupStart flag go before the scene change, since the load below leaves
    // this level. Without a LoadingController the game host takes the player to the start instead.
    SubmitEventUseItem();
    SubmitEventChangeColorItem();
    if (SeamlessData* seamless = SeamlessData::instance.get()) seamless->onPopupStart = true;
    if (LoadingController::instance)
        LoadingController::instance->LoadToScene(SceneType::Start);
    else
        GameHost::Get().ForceStartGame();
}

// ---- preview gate ----

void UIBS::BtPreview() {
    LogEvent("battle_preview");
    PlaySoundClick();
    // With 0 edits the player gets the dress notice and stays here; from 1 edit on, ActionPreview
    // follows once ShowInter calls back.
    if (countEditComplete > 0) {
        eng::Ref<UIBS> self(this);
        ShowInter([self] {
            if (self) self->ActionPreview();
        });
        return;
    }
    battles::ShowDressNotice(*this, viewNotiPreview.get(), characterIndex);
}

void UIBS::OffNotiPreview() { battles::HideDressNotice(viewNotiPreview.get()); }

void UIBS::ActionPreview() {
    LevelBattleControll* level = LevelBattleControll::instance.get();
    eng::GameObject* panelBattle = level ? level->panelBattle.get() : nullptr;
    if (!panelBattle) {
        eng::Log::Error("UIBS: no match panel to preview in");
        return;
    }
    // The panel is switched on before its component is looked up, so the match is already active
    // when ActionPreview reaches it.
    panelBattle->SetActive(true);
    // The match is found by its interface, not by its concrete class; the first component that
    // implements it takes the call and ends the search.
    for (auto& c : panelBattle->components())
        if (auto* match = dynamic_cast<IPanelBattleStory*>(c.get())) {
            match->ActionPreview();
            return;
        }
}

void UIBS::ActionButtonPreview(bool show) {
    if (btPreview) SetShown(eng::Ref<eng::GameObject>(btPreview->gameObject()), show);
}
