/*
 * Fills a slot's grid with buttons and keeps their locks, focus and side controls in step with the
 * panel. Enabling the grid sets the move and colour controls and delays the focus, while Start
 * builds the buttons, once. ButtonOf maps an item number to a button in the list that typeView
 * selects, and the unlock pass walks that list until it runs out. The order of children in ListBt
 * matters, because the focus is found by child index.
 */
#include "editor/ViewPart.h"

#include <stdexcept>
#include <string>

#include "editor/AvatarView.h"
#include "editor/BtChange_Sprite_Part.h"
#include "editor/BtCreateBubbleChat.h"
#include "editor/BtCreateSticker.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Log.h"

ENG_REGISTER_COMPONENT(ViewPart);

namespace {

// Gives null for a slot without a palette, or while there is no SeamlessData; CreateButtons then
// treats the palette as empty and makes no buttons.
const std::vector<eng::Color>* PaletteOf(int slot) {
    SeamlessData* s = SeamlessData::instance.get();
    if (!s) return nullptr;
    switch (slot) {
        case AvatarView::kSkin:
            return &s->listColorSkin;
        case AvatarView::kFlatBackground:
            return &s->listColorFlatBG;
        case AvatarView::kGradientBackground:
            return &s->listColorGradientBG;
        default:
            return nullptr;
    }
}

}  // namespace

void ViewPart::Serialize(eng::Fields& f) {
    f("viewChangePosSprite", viewChangePosSprite);
    f("btSprite", btSprite);
    f("btSticker", btSticker);
    f("btBubbleChat", btBubbleChat);
    f("showChangePos", showChangePos);
    f("showChangeColor", showChangeColor);
    f("indexPart", indexPart);
    f("typeView", typeView);
    f("isViewSkin", isViewSkin);
}

void ViewPart::Awake() {
    if (!ListBt) ListBt = gameObject()->GetChild(0);
    if (!posCenter) posCenter = gameObject()->GetChild(1);
    Panel();
}

IPartPanel* ViewPart::Panel() {
    // A lookup that found nothing is tried again on the next call, so callers go through Panel()
    // and check the result rather than reading panelUI.
    if (!panelUI) panelUI = IPartPanel::Of(gameObject());
    return panelUI.get();
}

void ViewPart::OnEnable() {
    SetOnOffChangePos();
    SetOnOffChangeColor();
    // Cancelling first leaves a single pending focus when the grid is switched off and on quickly.
    // On the first enabling, the delay gives Start time to make the buttons that the focus looks
    // for.
    CancelInvoke("SetFocusEnable");
    Invoke("SetFocusEnable", kFocusDelay, [this] { SetFocusEnable(); });
    // Runs whatever showChangePos says, so a grid opens with the move control off.
    if (IPartPanel* panel = Panel()) panel->OffBtChangePos();
}

void ViewPart::Start() {
    CreateButtons();
}

void ViewPart::OnDisable() {
    DestroyViewChangePos();
}

// ---- building ----

void ViewPart::CreateButtons() {
    if (built_) return;
    // Set before the checks, so a build that cannot go on is logged once and not repeated.
    built_ = true;
    IPartPanel* panel = Panel();
    if (!panel || !ListBt) {
        eng::Log::Error("ViewPart " + std::to_string(indexPart) + ": no panel or button container");
        return;
    }
    // Has to be read before the first item button is added: a child already present is the reset
    // button, which shifts the items by one in SetFocusEnable.
    hadBtX = ListBt->childCount() > 0;
    dataPremiumitems = panel->PremiumItems();
    eng::GameObject* parent = ListBt.get();
    // Buttons are named by their item, so a path names one button.
    int made = 0;
    auto make = [&](const eng::Template& t) -> eng::GameObject* {
        eng::GameObject* g = eng::Layouts::Instantiate(t, parent, parent->transform().position());
        if (g) g->SetName(g->name() + std::to_string(made));
        // Advances even when nothing was made, so the number in a name stays equal to the item's:
        // the button for item 4 ends in 4.
        made++;
        return g;
    };
    if (isViewSkin) {
        const std::vector<eng::Color>* palette = PaletteOf(indexPart);
        size_t n = palette ? palette->size() : 0;
        for (size_t k = 0; k < n; ++k) {
            eng::GameObject* g = make(btSprite);
            auto* bt = g ? g->GetComponent<BtChange_Sprite_Part>() : nullptr;
            if (!bt) continue;
            bt->SetValueASkin(indexPart, int(k), panelUI);
            listBtSprite.emplace_back(bt);
        }
    } else {
        // The panel decides how many items the slot has, and typeView which template and list they
        // use. Each button gets the same slot and item pair, which it needs to name its item to
        // the panel.
        int n = panel->CountSpriteOfPart(indexPart);
        for (int k = 0; k < n; ++k) {
            switch (typeView) {
                case TypeView::sprite: {
                    eng::GameObject* g = make(btSprite);
                    auto* bt = g ? g->GetComponent<BtChange_Sprite_Part>() : nullptr;
                    if (!bt) continue;
                    bt->SetValue(indexPart, k, panelUI);
                    listBtSprite.emplace_back(bt);
                    break;
                }
                case TypeView::sticker: {
                    eng::GameObject* g = make(btSticker);
                    auto* bt = g ? g->GetComponent<BtCreateSticker>() : nullptr;
                    if (!bt) continue;
                    bt->SetValue(indexPart, k, panelUI);
                    listBtSticker.emplace_back(bt);
                    break;
                }
                case TypeView::bubble: {
                    eng::GameObject* g = make(btBubbleChat);
                    auto* bt = g ? g->GetComponent<BtCreateBubbleChat>() : nullptr;
                    if (!bt) continue;
                    bt->SetValue(indexPart, k, panelUI);
                    listBtBubble.emplace_back(bt);
                    break;
                }
            }
        }
    }
    SetUnlockForListBt();
}

eng::Behaviour* ViewPart::ButtonOf(int item) const {
    if (item < 0) return nullptr;
    size_t k = size_t(item);
    switch (typeView) {
        case TypeView::sticker:
            return k < listBtSticker.size() ? listBtSticker[k].get() : nullptr;
        case TypeView::bubble:
            return k < listBtBubble.size() ? listBtBubble[k].get() : nullptr;
        case TypeView::sprite:
        default:
            return k < listBtSprite.size() ? listBtSprite[k].get() : nullptr;
    }
}

void ViewPart::SetUnlockForListBt() {
    IPartPanel* panel = Panel();
    if (!panel) return;
    std::vector<ItemButton*> buttons;
    // The list's length is not needed here: ButtonOf gives null past its end, and the first null,
    // or button that is not an ItemButton, stops the loop.
    for (int k = 0;; ++k) {
        auto* b = dynamic_cast<ItemButton*>(ButtonOf(k));
        if (!b) break;
        buttons.push_back(b);
    }
    // The first failure (a default list shorter than the grid) ends the
    // pass; the remaining buttons keep their state.
    eng::Guard("ViewPart::SetUnlockForListBt", [&] {
        // The lock is looked up by the button's own indexMe, not by its place in the list.
        for (ItemButton* b : buttons) b->SetUnlock(panel->ItemUnlocked(indexPart, b->indexMe));
    });
}

// ---- focus, move and palette ----

void ViewPart::SetFocusEnable() {
    eng::Guard("ViewPart::SetFocusEnable", [&] {
        IPartPanel* panel = Panel();
        AvatarView* avatar = panel ? panel->Avatar() : nullptr;
        // Inside the guard a throw serves as the early exit: the focus and the remembered index
        // stay as they were.
        if (!avatar || !ListBt) throw std::runtime_error("not ready");
        AvatarView& canvas = *avatar;
        // Colour-only slots keep their choice in a separate array, as a palette index instead of a
        // sprite index.
        int index = AvatarView::IsColorOnlySlot(indexPart)
                        ? canvas.indexSaveColor[size_t(indexPart)]
                        : canvas.indexPartSave[size_t(indexPart)];
        eng::GameObject* target = nullptr;
        // A negative saved index means no item is chosen. The focus goes to the first child,
        // whichever button that is, and -1 is remembered.
        if (index < 0) {
            target = ListBt->GetChild(0);
            index = -1;
        } else if (hadBtX && ListBt->childCount() > 1) {
            // Steps over the reset button: item 3 is child 4 here, but child 3 in a grid without
            // one.
            target = ListBt->GetChild(size_t(index) + 1);
        } else {
            target = ListBt->GetChild(size_t(index));
        }
        if (!target) throw std::runtime_error("no button for item " + std::to_string(index));
        panel->SetPosFocus2_1(target);
        // Comes last, so an index is remembered only when a button was found for it.
        canvas.RememberIndexTry(indexPart, index);
    });
}

void ViewPart::SetOnOffChangePos() {
    if (!showChangePos)
        if (IPartPanel* panel = Panel()) panel->OffBtChangePos();
}

void ViewPart::SetOnOffChangeColor() {
    IPartPanel* panel = Panel();
    if (!panel) return;
    if (showChangeColor)
        panel->OnBtChangeColor();
    else
        panel->OffBtChangeColor();
}

void ViewPart::CreateViewChangePos() {
    eng::Guard("ViewPart::CreateViewChangePos", [&] {
        // A pad already open is kept, so repeated calls do not stack pads.
        if (viewPos) return;
        if (ListBt) ListBt->SetActive(false);
        eng::Vec2 at = posCenter ? posCenter->transform().position() : transform().position();
        eng::Template pad =
            viewChangePosSprite ? viewChangePosSprite : eng::Layouts::Load("UI/Edit/ViewChangePos");
        viewPos = eng::Layouts::Instantiate(pad, gameObject(), at);
        if (!viewPos) throw std::runtime_error("no position pad layout");
    });
}

void ViewPart::DestroyViewChangePos() {
    if (viewPos) eng::Destroy(viewPos.get());
    viewPos = nullptr;
    // Brings back the buttons that CreateViewChangePos hid. OnDisable also comes here with no pad
    // open, hence the checks.
    if (ListBt && !ListBt->activeSelf()) ListBt->SetActive(true);
}
