/*
 * Runs the dress-up screen of the free battle on top of the shared part panel. Waking loads the
 * stored records and the template's sprite configuration, wakes the shared part and wires the
 * buttons; Start then opens slot 0. Grid edits raise countEditComplete, which decides whether the
 * preview button opens the match panel or a notice. Both buttons pass their action to ShowInter as
 * a callback, so the action runs when ShowInter calls it.
 */
#include "battles/free/UiBattle.h"

#include <exception>

#include "battles/DressNotice.h"
#include "battles/free/AvatarBattle.h"
#include "battles/free/BattleController.h"
#include "battles/free/PanelBattle.h"
#include "editor/AvatarSlots.h"
#include "editor/PanelUI.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(UiBattle);

eng::Ref<UiBattle> UiBattle::instance;

namespace {

// An empty reference is ignored, and SetActive is called only on a real change, so callers may
// repeat a request freely.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

void UiBattle::Serialize(eng::Fields& f) {
    SerializePartPanel(f);
    f("viewNotiPreview", viewNotiPreview);
    f("btFlip", btFlip);
    f("btBack", btBack);
    f("btPreview", btPreview);
}

DataPremiumitems UiBattle::ReadPremiumItems() {
    try {
        return Data::GetDataPremiumItems();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UiBattle: the premium list cannot be read: ") + e.what());
        return {};
    }
}

void UiBattle::Awake() {
    instance = this;
    IPartPanel::Publish(this);
    inter_open_tap = Data::Inter_open_tap();
    previewItem = Data::PreviewItem();
    seamlessData = SeamlessData::instance;
    // An unreadable list arrives here as an empty one instead of an exception, so the rest of the
    // waking still runs.
    dataPremiumitems = ReadPremiumItems();
    // Must come before the configuration is loaded, because its path is built from characterIndex.
    // Without SeamlessData the index keeps the value it already had.
    if (SeamlessData* seamless = seamlessData.get()) characterIndex = seamless->indexCharBattle;
    // The grids show the item icons, as the editor's do.
    ConfigSprite = ConfigSpriteCharacterUI::Load(PanelUI::ConfigPath(characterIndex, false));
    // A missing configuration is only logged; the base is still woken and the buttons still wired.
    if (!ConfigSprite)
        eng::Log::Error("UiBattle: no UI configuration for template " +
                        std::to_string(characterIndex));
    WakePartPanel();
    auto wire = [this](const eng::Ref<eng::Button>& b, void (UiBattle::*handler)()) {
        // A button left out of the layout is skipped.
        if (b) b->onClick.Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btBack, &UiBattle::BtBack);
    wire(btPreview, &UiBattle::BtPreview);
    // The popup is told that it works for a battle and which panel to call back. Both steps are
    // skipped when the layout has no popup or the object lacks the component.
    if (auto* popup = popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr) {
        popup->modeBattle = true;
        popup->uiGamePlayBattle = this;
    }
}

void UiBattle::Start() {
    OnViewPart(0);
}

void UiBattle::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that has already taken the place
    // is not wiped out.
    if (instance.get() == this) instance = nullptr;
}

void UiBattle::OnApplicationQuit() {
    SubmitEventUseItem();
}

// ---- IPartPanel ----

AvatarView* UiBattle::Avatar() {
    // Can be null: the controller creates this panel before the avatar.
    return AvatarBattle::instance.get();
}

void UiBattle::PlaySoundClick() {
    GameHost::Get().PlaySoundClick();
}

bool UiBattle::ItemUnlocked(int slot, int item) const {
    // A battle value other than 1 is not a refusal; the editor's status is asked next, so an item
    // opened there is open here too.
    if (Data::GetStatusItemPartBS(characterIndex, slot, item) == 1) return true;
    return ItemUnlockedFrom(Data::GetStatusItemPart(characterIndex, slot, item, false), slot, item);
}

bool UiBattle::PartUnlocked(int slot) const {
    const int32_t stored = Data::GetStatusPartBS(characterIndex, slot);
    // A negative value means that nothing is stored, so the default decides. For example -1 asks
    // DefaultPartUnlocked, 0 is locked, and the 1 written by UnlockPart is open.
    return stored >= 0 ? stored != 0 : DefaultPartUnlocked(slot);
}

void UiBattle::UnlockPart(int slot) {
    Data::SetStatusPartBS(characterIndex, slot, 1);
}

void UiBattle::UnlockItem(int slot, int item, const std::string& unlockType) {
    eng::Guard("UiBattle::UnlockItem", [&] {
        // Stored before the report is sent, so a failure while logging cannot cost the player the
        // item.
        Data::SetStatusItemPartBS(characterIndex, slot, item, 1);
        LogItemUnlock(slot, item, unlockType, "mode_free_battle");
    });
}

void UiBattle::OnViewPart(int slot) {
    eng::Guard("UiBattle::OnViewPart", [&] {
        MoveBackViewColor();
        ShowGrid(slot);
        // A new tab starts without the flip button; SelectPlacedItem shows it again.
        SetShown(btFlip, false);
    });
}

void UiBattle::CountEditedGrid(int) {
    // The slot is ignored and each call adds one, so the caller decides what counts as a new edit.
    countEditComplete += 1;
}

const std::string& UiBattle::AdPlacement() const {
    // Static because a reference is returned, and the string has to outlive the call.
    static const std::string placement = "battle";
    return placement;
}

const std::string& UiBattle::ItemUnlockRewardType() const {
    static const std::string type = "unlock_item_in_battle";
    return type;
}

// ---- the unlock popup ----

bool UiBattle::ReplaysUnlockedTap(int slot) const {
    return slot != AvatarSlots::kSticker && slot != AvatarSlots::kBubbleChat;
}

void UiBattle::ReturnTryOn() {
    if (AvatarBattle* avatar = AvatarBattle::instance.get()) avatar->ReturnTrySetSprutePart();
}

void UiBattle::OnBtFlip() {
    SetShown(btFlip, true);
}

// A type other than sticker is treated as a bubble. The two indexes are kept apart and typeFlip
// tells which is current: touching sticker 2 and then bubble 0 leaves indexStickerSelect at 2.
void UiBattle::SelectPlacedItem(TypeItem type, int index) {
    OnBtFlip();
    if (type == TypeItem::sticker) {
        typeFlip = TypeFlip::sticker;
        indexStickerSelect = index;
    } else {
        typeFlip = TypeFlip::bubbleChat;
        indexBubbleChatSelect = index;
    }
}

// ---- leaving ----

void UiBattle::BtBack() {
    PlaySoundClick();
    // ShowInter may keep the callback beyond this call, so it holds a reference that can be tested
    // when it runs; a captured this could not be.
    eng::Ref<UiBattle> self(this);
    ShowInter([self] {
        if (self) self->ActionBack();
    });
}

// Starts the match without looking at countEditComplete, so the edit gate applies to the preview
// button alone.
void UiBattle::ActionBack() {
    SubmitEventUseItem();
    if (SeamlessData* seamless = SeamlessData::instance.get()) seamless->onPopupStart = true;
    if (BattleController* host = BattleController::instance.get()) host->ForceStartGame();
}

void UiBattle::SubmitEventUseItem() {
    // The qualified name is needed: a plain SubmitEventUseItem() would call this method again
    // without end.
    PartPanel::SubmitEventUseItem();
    SubmitEventChangeColorItem();
}

// ---- preview gate ----

void UiBattle::BtPreview() {
    LogEvent("battle_preview");
    PlaySoundClick();
    eng::Ref<UiBattle> self(this);
    ShowInter([self] {
        if (self) self->ActionPreview();
    });
}

void UiBattle::ActionPreview() {
    // With 3 edits the notice below is shown; the fourth opens the gate.
    if (countEditComplete >= kEditsToPreview) {
        if (BattleController* host = BattleController::instance.get()) host->OnOffPanelBattle(true);
        // Looked up after the panel was switched on, so an instance that registers only at that
        // moment is still found.
        if (PanelBattle* panel = PanelBattle::instance.get()) panel->ActionPreview();
        return;
    }
    battles::ShowDressNotice(*this, viewNotiPreview.get(), characterIndex);
}

void UiBattle::OffNotiPreview() { battles::HideDressNotice(viewNotiPreview.get()); }
