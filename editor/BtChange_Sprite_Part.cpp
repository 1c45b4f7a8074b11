/*
 * Puts a grid button's sprite, or its palette colour, on the avatar. SetValueASkin marks a colour
 * button and has to come before Start, because the flag picks the path there and again in OnTap. A
 * sprite button copies the premium list from its grid and looks its own icon up in it a moment
 * later. A tap passes the lock first, then changes the avatar, then reports to the panel, while
 * the first-pick and completion flags live on the grid and so are shared by its buttons.
 */
#include "editor/BtChange_Sprite_Part.h"

#include <algorithm>

#include "editor/AvatarView.h"
#include "editor/ItemGrid.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(BtChange_Sprite_Part);

void BtChange_Sprite_Part::SetValueASkin(int slot, int index, BehaviourLink<IPartPanel> panel) {
    SetValue(slot, index, panel);
    btChangeSkin = true;
}

void BtChange_Sprite_Part::Start() {
    if (btChangeSkin) {
        SetColorIcon();
        return;
    }
    SetSpriteIcon();
    if (ItemGrid* grid = Grid()) dataPremiumitems = grid->dataPremiumitems;
    // After the grid set the stored lock states.
    if (IPartPanel* panel = panelUI.get(); panel && panel->AppliesPremiumList())
        Invoke("SetUnlockGlobal", kUnlockGlobalDelay, [this] { SetUnlockGlobal(); });
}

void BtChange_Sprite_Part::SetColorIcon() {
    SeamlessData* s = SeamlessData::instance.get();
    if (!s || !icon) return;
    // A slot other than these three has no palette, and its icon keeps the colour it has.
    const std::vector<eng::Color>* palette =
        indexPart == AvatarView::kSkin                 ? &s->listColorSkin
        : indexPart == AvatarView::kFlatBackground     ? &s->listColorFlatBG
        : indexPart == AvatarView::kGradientBackground ? &s->listColorGradientBG
                                                       : nullptr;
    if (palette && indexMe >= 0 && size_t(indexMe) < palette->size())
        icon->SetColor((*palette)[size_t(indexMe)]);
}

void BtChange_Sprite_Part::SetUnlockGlobal() {
    if (!icon || !icon->sprite()) return;
    const std::string& path = icon->sprite()->path();
    // Keeps the text after the last slash, so "a/b/hat" gives "hat". Without a slash the search
    // returns npos, and npos + 1 wraps to 0, which keeps the whole path.
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto& names = dataPremiumitems.nameItems;
    // This step can only unlock: a name that is not on the list leaves the lock state as it was.
    if (std::find(names.begin(), names.end(), name) != names.end()) SetUnlock(true);
}

void BtChange_Sprite_Part::OnTap() {
    IPartPanel* panel = panelUI.get();
    if (panel && panel->VideoPending()) return;
    if (panel) panel->PlaySoundClick();
    if (!unlock) {
        AskUnlockVideo();
        return;
    }
    AvatarView* avatar = Avatar();
    ItemGrid* grid = Grid();
    // Only the first unlocked tap in the grid gets in here, and resetColor is raised before the
    // avatar is given the new item below.
    if (grid && !grid->firstClick) {
        grid->firstClick = true;
        if (avatar && panel && panel->ResetsTintOnFirstPick(indexPart)) avatar->resetColor = true;
    }
    if (avatar) {
        if (btChangeSkin)
            eng::Guard("SetColorSkinAndBG", [&] { avatar->SetColorSkinAndBG(indexPart, indexMe); });
        else
            avatar->SetSpritePart(indexPart, indexMe);
        avatar->UncoverBackground(indexPart);
    }
    if (panel) {
        panel->SetIndexSpritePart(indexMe);
        panel->OnBtChangePos();
        panel->SetPosFocus2_1(gameObject());
        panel->SetCompleteEditPart(indexPart);
    }
    // The grid counts as edited once, however many of its items are tried afterwards.
    if (grid && !grid->completeEdit) {
        grid->completeEdit = true;
        if (panel) panel->CountEditedGrid(indexPart);
    }
    // After the step is counted, so that the first choice brings the camera.
    if (panel) panel->OnBtCam();
}
