/*
 * Holds the machinery that dress-up panels share, while the deriving panel supplies the avatar,
 * its behaviour and the ad placement through hooks. WakePartPanel connects the palette and move
 * buttons, and ShowGrid sets indexPartView, the slot that the move button and its icon then work
 * on. Item counts, icons and default locks are all read from the one ConfigSprite. Lookups that
 * cannot be answered mostly throw, and the caller decides what follows. Rewarded videos go through
 * RequestVideo, which lets one request wait at a time and numbers them to tell late answers apart.
 */
#include "editor/PartPanel.h"

#include <algorithm>
#include <stdexcept>

#include "editor/AvatarView.h"
#include "editor/ViewPart.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

// The marker becomes a child of the button, so it moves along with it. The position is set after
// the change of parent, because the marker's old offset would otherwise carry over to the new one.
void PutMarker(const eng::Ref<eng::GameObject>& marker, eng::GameObject* button) {
    if (!marker || !button) return;
    marker->SetParent(button, false);
    marker->transform().SetPosition(button->transform().position());
    if (!marker->activeSelf()) marker->SetActive(true);
}

// The colour a palette button passes: the layout's list, else its place.
int ColorOfButton(const std::vector<int>& indices, size_t k) {
    // With indices {4, 7}, button 1 passes colour 7, while button 2 lies past the list and passes
    // 2.
    return k < indices.size() ? indices[k] : int(k);
}

}  // namespace

// ---- layout and waking ----

void PartPanel::SerializePartPanel(eng::Fields& f) {
    f("listViewPart", listViewPart);
    f("viewListColorEye", viewListColorEye);
    f("viewListColorHair", viewListColorHair);
    f("btNoColorEye", btNoColorEye);
    f("btNoColorHair", btNoColorHair);
    f("bgViewColor", bgViewColor);
    f("listBtColorEye", listBtColorEye);
    f("listBtColorHair", listBtColorHair);
    f("btChangePos", btChangePos);
    f("Focus1", Focus1);
    f("Focus2", Focus2);
    f("BtColorEyes", BtColorEyes);
    f("BtColorHairs", BtColorHairs);
    f("colorIndexEyes", colorIndexEyes);
    f("colorIndexHairs", colorIndexHairs);
    f("listBtChangeColor", listBtChangeColor);
    f("colorSelected", colorSelected);
    f("popupUnlockItem", popupUnlockItem);
    f("listBtOnOffWhenShowUnlockItem", listBtOnOffWhenShowUnlockItem);
}

void PartPanel::WakePartPanel() {
    // Read at waking, while the rows still stand where the layout put them.
    if (listBtColorEye) posXListBtColorEye = listBtColorEye->transform().anchoredPosition().x;
    if (listBtColorHair) posXListBtColorHair = listBtColorHair->transform().anchoredPosition().x;
    eng::Behaviour* owner = &PanelBehaviour();
    // Objects that are missing or carry no Button are passed over, so a layout may leave controls
    // out.
    auto wire = [owner](const eng::Ref<eng::GameObject>& g, std::function<void()> handler) {
        if (auto* b = g ? g->GetComponent<eng::Button>() : nullptr)
            b->onClick.Add(std::move(handler), owner);
    };
    if (listBtChangeColor.size() > 0) wire(listBtChangeColor[0], [this] { BtChooseColor(); });
    if (listBtChangeColor.size() > 1) wire(listBtChangeColor[1], [this] { BtReplaceColorHair(); });
    // BtChangePosition is virtual, so the click reaches the deriving panel's version.
    wire(btChangePos, [this] { BtChangePosition(); });
    for (const auto* row : {&BtColorEyes, &BtColorHairs}) {
        // The row's address tells which index list belongs to it.
        const auto& indices = row == &BtColorEyes ? colorIndexEyes : colorIndexHairs;
        for (size_t k = 0; k < row->size(); ++k) {
            // The colour is fixed at wiring time; changing the index lists later does not alter
            // what a button passes.
            int c = ColorOfButton(indices, k);
            if ((*row)[k]) (*row)[k]->onClick.Add([this, c] { ChangeColorPart(c); }, owner);
        }
    }
    TintPaletteButtons();
}

// Each palette button shows its colour on its first child (its own image is
// the selection ring).
void PartPanel::TintPaletteButtons() {
    SeamlessData* seamless = SeamlessData::instance.get();
    if (!seamless) return;
    auto tint = [&](const std::vector<eng::Ref<eng::Button>>& buttons,
                    const std::vector<int>& indices) {
        for (size_t k = 0; k < buttons.size(); ++k) {
            if (!buttons[k]) continue;
            int c = ColorOfButton(indices, k);
            eng::GameObject* swatch = buttons[k]->gameObject()->GetChild(0);
            eng::Image* image = swatch ? swatch->GetComponent<eng::Image>() : nullptr;
            // A colour index outside the shared list leaves the swatch as the layout coloured it.
            if (image && c >= 0 && size_t(c) < seamless->listColor.size())
                image->SetColor(seamless->listColor[size_t(c)]);
        }
    };
    tint(BtColorEyes, colorIndexEyes);
    tint(BtColorHairs, colorIndexHairs);
}

// ---- grids and markers ----

ViewPart* PartPanel::GridOnView() const {
    // Null for a slot out of range as well as for an empty entry, so callers test the result.
    if (indexPartView < 0 || size_t(indexPartView) >= listViewPart.size()) return nullptr;
    return listViewPart[size_t(indexPartView)].get();
}

void PartPanel::ShowGrid(int slot) {
    // The slot is stored and every grid hidden before the check below. When it throws, nothing is
    // on view and GridOnView returns null.
    indexPartView = slot;
    for (auto& grid : listViewPart)
        if (grid) SetShown(eng::Ref<eng::GameObject>(grid->gameObject()), false);
    if (slot < 0 || size_t(slot) >= listViewPart.size() || !listViewPart[size_t(slot)])
        throw std::runtime_error("no grid for slot " + std::to_string(slot));
    // A grid that was already on view has just been switched off, so it goes off and on again
    // here.
    listViewPart[size_t(slot)]->gameObject()->SetActive(true);
    GameHost::Get().SubmitEventClickBt("button_show_" + GetNamePart(slot));
}

void PartPanel::SetPosFocus1(eng::GameObject* button) {
    PutMarker(Focus1, button);
}

void PartPanel::SetPosFocus2_1(eng::GameObject* button) {
    PutMarker(Focus2, button);
}

void PartPanel::SetCompleteEditPart(int slot) {
    // Slots beyond the 35 flags are ignored.
    if (slot >= 0 && size_t(slot) < checkCompleteEditPart.size())
        checkCompleteEditPart[size_t(slot)] = true;
}

int PartPanel::CountSpriteOfPart(int slot) const {
    // A missing configuration or slot counts as no sprites; unlike the lookups below, this does
    // not throw.
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size()) return 0;
    return int(ConfigSprite->listPart[size_t(slot)].listSprite.size());
}

int PartPanel::GetIndexSpritePart(int slot) {
    AvatarView* avatar = Avatar();
    if (!avatar) throw std::runtime_error("no avatar");
    // Checked before the array is read, since the slot may come straight from indexPartView.
    if (slot < 0 || slot >= AvatarView::kSlotCount)
        throw std::runtime_error("slot " + std::to_string(slot) + " is not a part slot");
    return avatar->indexPartSave[size_t(slot)];
}

bool PartPanel::ItemUnlockedFrom(int32_t stored, int slot, int item) const {
    // The configuration is consulted only for -1. A stored 1 opens the item and a stored 5 keeps
    // it locked even when no configuration was loaded.
    if (stored == 1) return true;
    if (stored != -1) return false;
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    const auto& defaults = ConfigSprite->listPart[size_t(slot)].statusUnlockItem;
    // The default locks are a list of their own, so their length is checked here and not that of
    // the sprites.
    if (item < 0 || size_t(item) >= defaults.size())
        throw std::runtime_error("no default lock for item " + std::to_string(item) + " of slot " +
                                 std::to_string(slot));
    return defaults[size_t(item)];
}

bool PartPanel::DefaultPartUnlocked(int slot) const {
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    return ConfigSprite->listPart[size_t(slot)].unlockPart;
}

void PartPanel::SetSpriteIconBt(eng::Image* icon, int slot, int item) {
    if (!icon) throw std::runtime_error("no icon");
    // All checks come before the icon is touched, so a failed call leaves its old picture in
    // place.
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    const auto& sprites = ConfigSprite->listPart[size_t(slot)].listSprite;
    if (item < 0 || size_t(item) >= sprites.size())
        throw std::runtime_error("no sprite " + std::to_string(item) + " on slot " +
                                 std::to_string(slot));
    icon->SetSprite(eng::Resources::LoadSprite(sprites[size_t(item)]));
}

void PartPanel::SetSpriteIconViewChangePos(eng::Image* icon) {
    // Shows the item the avatar wears on the slot on view; an index below 0 or past the sprite
    // list throws.
    SetSpriteIconBt(icon, indexPartView, GetIndexSpritePart(indexPartView));
}

// ---- move button ----

void PartPanel::OnBtChangePos() {
    ViewPart* grid = GridOnView();
    // Only grids marked for moving get the button, and setBtChangePos keeps later calls from
    // showing it again until OffBtChangePos clears it.
    if (grid && grid->showChangePos && !setBtChangePos) {
        SetShown(btChangePos, true);
        setBtChangePos = true;
    }
}

void PartPanel::OffBtChangePos() {
    setBtChangePos = false;
    SetShown(btChangePos, false);
}

void PartPanel::BtChangePosition() {
    PlaySoundClick();
    // Without a grid on view no pad is made, but the button is still hidden and the click still
    // reported.
    if (ViewPart* grid = GridOnView()) grid->CreateViewChangePos();
    OffBtChangePos();
    GameHost::Get().SubmitEventClickBt("button_change_position");
}

// ---- unlock popup ----

void PartPanel::OffBtWhenSUI() {
    // The states are noted before hiding, for OnBtWhenSUI to put back. Controls that are on, off,
    // on give {true, false, true}, and only the first and third return. A second call before the
    // restore would note them all as hidden.
    statusBt.clear();
    for (auto& g : listBtOnOffWhenShowUnlockItem) {
        // A missing control is stored as false, which keeps statusBt in step with the list.
        statusBt.push_back(g && g->activeSelf());
        SetShown(g, false);
    }
}

void PartPanel::OnBtWhenSUI() {
    // Before the first OffBtWhenSUI statusBt is empty, so nothing changes.
    for (size_t k = 0; k < listBtOnOffWhenShowUnlockItem.size() && k < statusBt.size(); ++k)
        SetShown(listBtOnOffWhenShowUnlockItem[k], statusBt[k]);
}

// ---- ads ----

bool PartPanel::VideoPending() const {
    // A request made at 12.0 s blocks others until 13.0 s, unless its reward arrives sooner.
    return videoPending_ && eng::Time::realtimeSinceStartup() - videoAskedAt_ < kVideoAnswerSeconds;
}

bool PartPanel::RequestVideo(eng::Behaviour* requester, const std::string& rewardType,
                             std::function<void()> onReward, const std::string& position) {
    // On false the request is dropped: onReward is not kept for later.
    if (VideoPending()) return false;
    // Set before ShowVideo, so that an answer arriving within that call can already clear it.
    videoPending_ = true;
    videoAskedAt_ = eng::Time::realtimeSinceStartup();
    // If request 1 times out and request 2 follows, a late reward for 1 must not end the wait for
    // 2. The numbers differ, so the flag stays, yet the late reward is still carried out.
    uint64_t id = ++videoRequest_;
    eng::Ref<eng::Behaviour> panel(&PanelBehaviour());
    eng::Ref<eng::Behaviour> who(requester);
    GameHost::Get().ShowVideo(
        [this, panel, who, id, onReward = std::move(onReward)] {
            // Tested before any member is used, because the captured this is gone once the panel
            // is.
            if (!panel) return;
            // Cleared before the reward runs, so the reward may itself ask for another video. It
            // is cleared even when the requester has gone and the reward is dropped.
            if (videoRequest_ == id) videoPending_ = false;
            if (!who) return;
            if (onReward) onReward();
        },
        position, rewardType);
    return true;
}

void PartPanel::ShowInter(std::function<void()> onClosed) {
    // The placement comes from the deriving panel, so each panel's ads are reported under its own
    // name.
    GameHost::Get().ShowInter(std::move(onClosed), AdPlacement());
}
