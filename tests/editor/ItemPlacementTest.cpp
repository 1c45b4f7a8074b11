// Where new stickers and bubbles land: beside the head, each in a spot of
// its own, not over the mouth or the chest.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "editor/PanelCharacter.h"
#include "platform/ui/Canvas.h"
#include "tests/editor/AvatarTestSupport.h"

namespace avatartest {
namespace {

class ItemPlacementTest : public AvatarTest {};

TEST_F(ItemPlacementTest, NewItemsLandBesideTheHeadInSpotsOfTheirOwn) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    MakePanel();
    PanelCharacter* c = OpenCanvas();
    for (int i = 0; i < 4; i++) c->CreateSticker(28, i % 2);
    for (int i = 0; i < 2; i++) c->CreateBubbleChat(33, i % 2);
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 mouth = c->LayerObject(6).transform().position();
    const eng::Vec2 chest = c->transform().position();
    std::set<std::pair<int, int>> spots;
    for (auto* list : {&c->listSticker, &c->listBubleChat})
        for (auto& item : *list) {
            const eng::Vec2 at = item->transform().position();
            SCOPED_TRACE(item->Path());
            // Clear of the face sideways, above the chest.
            EXPECT_GT(std::fabs(at.x - mouth.x), 60.f);
            EXPECT_GT(at.y, chest.y + 20.f);
            spots.insert({int(at.x), int(at.y)});
        }
    EXPECT_EQ(spots.size(), 6u);
}

}  // namespace
}  // namespace avatartest
