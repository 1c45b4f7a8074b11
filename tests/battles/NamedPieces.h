#pragma once
// Checks that a battle's dress-up layout builds its own named pieces in place
// of the editor's (tabs, grids, items, the reset item and the position pad),
// and that its grids show the item icons as the editor's do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/BtChange_Sprite_Part.h"
#include "editor/BtSelectPart.h"
#include "editor/Bt_Reset_Sprite_part.h"
#include "editor/PopupViewChangePos.h"
#include "editor/ViewPart.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace battle_test {

// c is a T and the only Base of its object.
template <class T, class Base>
bool Is(const eng::Component* c) {
    return dynamic_cast<const T*>(c) && c->gameObject()->GetComponents<Base>().size() == 1;
}

// show(slot) opens a slot's grid; item(slot, i) is its i-th item button.
template <class Tab, class Grid, class ItemButton, class Reset, class Pad>
void ExpectNamedPieces(eng::GameObject* panel, int colourSlot, int itemSlot,
                       const std::function<ViewPart*(int)>& show,
                       const std::function<BtChange_Sprite_Part*(int, int)>& item) {
    std::vector<BtSelectPart*> tabs;
    panel->GetComponentsInChildren(tabs, true);
    auto tab = [&](int slot) -> eng::Component* {
        for (BtSelectPart* t : tabs)
            if (t->indexMe == slot) return t;
        return nullptr;
    };
    ViewPart* colours = show(colourSlot);
    eng::Component* colour = item(colourSlot, 0);
    ViewPart* grid = show(itemSlot);
    ASSERT_TRUE(colours && grid);
    eng::GameObject* reset = grid->ListBt->GetChild(0);
    grid->CreateViewChangePos();
    ASSERT_TRUE(grid->viewPos);
    struct Row {
        const char* piece;
        int slot;
        eng::Component* found;
        bool (*named)(const eng::Component*);
    };
    const Row rows[] = {
        {"tab", colourSlot, tab(colourSlot), Is<Tab, BtSelectPart>},
        {"tab", itemSlot, tab(itemSlot), Is<Tab, BtSelectPart>},
        {"colour grid", colourSlot, colours, Is<Grid, ViewPart>},
        {"colour item", colourSlot, colour, Is<ItemButton, BtChange_Sprite_Part>},
        {"grid", itemSlot, grid, Is<Grid, ViewPart>},
        {"item", itemSlot, item(itemSlot, 0), Is<ItemButton, BtChange_Sprite_Part>},
        {"reset item", itemSlot, reset ? reset->GetComponent<Bt_Reset_Sprite_part>() : nullptr,
         Is<Reset, Bt_Reset_Sprite_part>},
        {"pad", itemSlot, grid->viewPos->GetComponent<PopupViewChangePos>(),
         Is<Pad, PopupViewChangePos>},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.piece) + " of slot " + std::to_string(r.slot));
        ASSERT_NE(r.found, nullptr);
        EXPECT_TRUE(r.named(r.found));
    }
}

// The eye, face-decor and earring grids show the UI icon list's sprites
// (".../Icon/..."), not the avatar's layer sprites.
inline void ExpectIconsInGrids(const std::function<ViewPart*(int)>& show,
                               const std::function<BtChange_Sprite_Part*(int, int)>& item) {
    for (int slot : {1, 2, 8, 19}) {
        show(slot);
        BtChange_Sprite_Part* first = item(slot, 0);
        ASSERT_TRUE(first && first->icon && first->icon->sprite()) << slot;
        EXPECT_NE(first->icon->sprite()->path().find("/Icon/"), std::string::npos)
            << slot << ": " << first->icon->sprite()->path();
    }
}

}  // namespace battle_test
