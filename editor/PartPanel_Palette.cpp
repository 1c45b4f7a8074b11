// The eye and hair palettes of a dress-up panel.
#include <algorithm>
#include <stdexcept>

#include "editor/AvatarSlots.h"
#include "editor/AvatarView.h"
#include "editor/PartPanel.h"
#include "foundation/GameHost.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// A null reference is skipped, and SetActive is called only when the flag would change, so the
// panel methods below can ask for a state again at no cost.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

bool Shown(const eng::Ref<eng::GameObject>& g) {
    return g && g->activeSelf();
}

}  // namespace

// Characters 4 and 5 return before anything changes. For the others an open palette is closed
// first and then opened anew, so it is rebuilt for the part now in indexPartView.
void PartPanel::OnBtChangeColor() {
    if (characterIndex == 4 || characterIndex == 5) return;
    if (!listBtChangeColor.empty()) SetShown(listBtChangeColor[0], true);
    if (colorOn) MoveBackViewColor();
    MoveRightViewColor();
}

void PartPanel::OffBtChangeColor() {
    for (auto& b : listBtChangeColor) SetShown(b, false);
    MoveBackViewColor();
}

// Shows the palette that fits the current part and hides the other one, then marks the button of
// the part's saved colour. Slots below kFirstHairPaletteSlot use the eye palette, the rest the
// hair palette.
void PartPanel::MoveRightViewColor() {
    eng::Guard("MoveRightViewColor", [&] {
        bool eye = indexPartView < AvatarSlots::kFirstHairPaletteSlot;
        SetShown(eye ? viewListColorEye : viewListColorHair, true);
        SetShown(eye ? btNoColorEye : btNoColorHair, true);
        SetShown(eye ? viewListColorHair : viewListColorEye, false);
        SetShown(eye ? btNoColorHair : btNoColorEye, false);
        const eng::Ref<eng::GameObject>& row = eye ? listBtColorEye : listBtColorHair;
        if (row) {
            // Only x is replaced; y is read back from the row so that its height in the layout
            // survives.
            eng::Vec2 p = row->transform().anchoredPosition();
            row->transform().SetAnchoredPosition(
                {eye ? posXListBtColorEye : posXListBtColorHair, p.y});
        }
        // Set before the avatar lookup can throw: the palette is already visible by then, and
        // BtChooseColor needs the flag to close it.
        colorOn = true;
        AvatarView* avatar = Avatar();
        if (!avatar) throw std::runtime_error("no avatar");
        // The clamp keeps the read inside indexSaveColor when indexPartView is negative or past
        // the last slot.
        int c = avatar->indexSaveColor[size_t(std::clamp(indexPartView, 0, AvatarSlots::kSlotCount - 1))];
        // Colour numbers and button positions differ in the hair row: from kFirstHairColor on,
        // kHairButtonOffset is subtracted. Eye colours and lower hair colours are positions
        // already, and a negative one falls back to button 0, so a saved -1 in an eye slot marks
        // button 0.
        int button = eye || c < AvatarSlots::kFirstHairColor ? std::max(c, 0)
                                                             : c - AvatarSlots::kHairButtonOffset;
        SetPosFocusColor(eye, button);
        SetShown(bgViewColor, true);
    });
}

// Hides both palettes whichever was open, so it may also be called when none is.
void PartPanel::MoveBackViewColor() {
    SetShown(viewListColorEye, false);
    SetShown(viewListColorHair, false);
    SetShown(btNoColorEye, false);
    SetShown(btNoColorHair, false);
    // Entry 1 appears in ChangeColorPart after a colour was picked, so it goes away with the
    // palette.
    if (listBtChangeColor.size() > 1) SetShown(listBtChangeColor[1], false);
    SetShown(bgViewColor, false);
    colorOn = false;
}

void PartPanel::BtChooseColor() {
    PlaySoundClick();
    if (colorOn)
        MoveBackViewColor();
    else
        MoveRightViewColor();
    GameHost::Get().SubmitEventClickBt("button_choose_color");
}

void PartPanel::ChangeColorPart(int c) {
    PlaySoundClick();
    eng::Guard("ChangeColorPart", [&] {
        AvatarView* avatar = Avatar();
        if (!avatar) throw std::runtime_error("no avatar");
        int slot = indexPartView;
        int variant = AvatarView::SetValueIndexPartNew(slot);
        if (slot <= AvatarSlots::kLastEyeFormSlot)
            avatar->SetColorEye(slot, variant, c);
        else
            avatar->SetColorHair(slot, variant, c);
        bool eyeShown = Shown(viewListColorEye);
        // The row to mark follows the palette that is visible, not the slot. Values below 1 pass
        // without the hair offset, so 0 marks button 0 in either row.
        SetPosFocusColor(eyeShown, eyeShown || c < 1 ? c : c - AvatarSlots::kHairButtonOffset);
        if (listBtChangeColor.size() > 1) SetShown(listBtChangeColor[1], true);
        OnColorChosen(slot);
    });
}

// Resets the whole row before marking one button, so at most one stays enlarged. An index outside
// the row, or an empty entry, leaves none marked.
void PartPanel::SetPosFocusColor(bool eye, int index) {
    const auto& row = eye ? BtColorEyes : BtColorHairs;
    for (size_t k = 0; k < row.size(); ++k) {
        if (!row[k]) continue;
        row[k]->transform().SetLocalScale({1, 1});
        if (k > 0)
            if (auto* image = row[k]->GetComponent<eng::Image>())
                image->SetColor(eng::Color::White());
    }
    if (index >= 0 && size_t(index) < row.size() && row[size_t(index)]) {
        row[size_t(index)]->transform().SetLocalScale({kSelectedColorScale, kSelectedColorScale});
        if (auto* image = row[size_t(index)]->GetComponent<eng::Image>())
            image->SetColor(colorSelected);
    }
    // The first button of each row shows its choice by size alone: index 0 is enlarged and tinted
    // above, then turned white again here, while index 3 keeps its tint.
    for (const auto* list : {&BtColorEyes, &BtColorHairs})
        if (!list->empty() && list->front())
            if (auto* image = list->front()->GetComponent<eng::Image>())
                image->SetColor(eng::Color::White());
}

void PartPanel::BtReplaceColorHair() {
    PlaySoundClick();
    eng::Guard("BtReplaceColorHair", [&] {
        AvatarView* avatar = Avatar();
        if (!avatar) throw std::runtime_error("no avatar");
        avatar->ReplaceColorHair(indexPartView);
    });
    GameHost::Get().SubmitEventClickBt("button_replace_color_hair");
    OnHairColorCopied();
}
