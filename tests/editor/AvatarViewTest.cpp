// The drawing rules on a fresh avatar view.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/AvatarView.h"
#include "editor/BubbleChat.h"
#include "editor/Item.h"
#include "editor/Sticker.h"
#include "tests/editor/AvatarTestSupport.h"

namespace avatartest {
namespace {

using Rule = SpriteRule;

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class AvatarViewTest : public AvatarTest {};

// Every function checked here is static, so a plain TEST without a fixture or a view is enough.
TEST(AvatarTables, VariantAndOverlayTables) {
    // Each pair is a slot and the sprite list used once that slot is tinted. Slots 9 to 15 map to
    // slot + 27, so 12 gives 39, while the eyes 1 and 2 map to 34 and 35. A result of 0 means the
    // slot has no variant list.
    const std::vector<std::pair<int, int>> variants = {
        {1, 34},  {2, 35}, {9, 36}, {10, 37}, {11, 38}, {12, 39}, {13, 40}, {14, 41},
        {15, 42}, {0, 0},  {3, 0},  {16, 0},  {25, 0},  {30, 0},  {33, 0}};
    for (auto [slot, list] : variants)
        EXPECT_EQ(AvatarView::SetValueIndexPartNew(slot), list) << slot;
    // Each row is slot, overlay layer, overlay list, and the list is always the layer + 9, so 34
    // goes with 43. Layer numbers and list numbers are separate ranges: layer 36 is the overlay of
    // slot 25, while list 36 is the tinted variant of slot 9. -1 marks a slot without an overlay.
    const std::vector<std::tuple<int, int, int>> overlays = {
        {1, 34, 43}, {2, 35, 44}, {25, 36, 45}, {26, 37, 46}, {0, -1, -1}, {9, -1, -1}};
    for (auto [slot, layer, list] : overlays) {
        EXPECT_EQ(AvatarView::OverlayLayer(slot), layer) << slot;
        EXPECT_EQ(AvatarView::OverlayList(slot), list) << slot;
    }
    EXPECT_EQ(AvatarView::ConfigPath(3, false),
              "DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar3");
    EXPECT_EQ(AvatarView::ConfigPath(5, true),
              "DataConfigSpriteMysteyBox/Character/DataCharacter/ConfigSpriteChar5");
}

TEST(AvatarTables, UntintedTestUsesTheSquaredDistance) {
    const eng::Color w = eng::Color::White();
    struct Case {
        eng::Color c;
        bool same;
    };
    // The two near-white reds bracket the bound, which must lie between 2.5e-11 and 4e-10. The
    // plain distance of the first one, 5e-6, is far above that range, so this case would fail if
    // the square were dropped.
    const std::vector<Case> cases = {
        {w, true},
        {{1.f - 5e-6f, 1, 1, 1}, true},   // 2.5e-11 below the bound
        {{1.f - 2e-5f, 1, 1, 1}, false},  // 4e-10
        {{1, 1, 1, 1.f - 2e-5f}, false},  // alpha counts too
        {{0.5f, 0.5f, 0.5f, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(AvatarView::SameColor(c.c, w), c.same) << c.c.ToHex();
}

TEST_F(AvatarViewTest, ConfigurationByTemplateAndMysteryBoxMark) {
    auto v = MakeView(3, false);
    ASSERT_TRUE(v->ConfigSprite);
    // The length of the skin list tells the templates apart: it is 4 plus the template number,
    // here 7 for template 3.
    EXPECT_EQ(v->ConfigSprite->listPart[0].listSprite.size(), 4u + 3u);
    EXPECT_EQ(v->ConfigSprite->listPart[5].listSprite[0], A(5, 0));
    ASSERT_TRUE(v->DataSprite(2, true));
    EXPECT_EQ(v->ConfigSprite->listPart[5].listSprite[0], B(5, 0));
    // A failed load does not keep the previous configuration. It returns false and leaves
    // ConfigSprite empty, so callers cannot go on drawing from the old template.
    EXPECT_FALSE(v->DataSprite(9, false));
    EXPECT_FALSE(v->ConfigSprite);
    // Without a configuration every sprite step fails and draws nothing.
    v->SetSpritePart(5, 0);
    EXPECT_EQ(v->indexPartSave[5], 0);
    EXPECT_EQ(SpriteOf(*v, 5), "");
}

// One drawing of sprite i on slot s; the layer is tinted first when asked.
struct ShowCase {
    const char* what;
    int slot, sprite;
    bool tinted;
    std::string layerSprite;  // expected on layer s
    int overlay;              // overlay layer, or -1
    std::string overlaySprite;
    bool overlayShown;
};

// SetSpritePart chooses the list from the tint the layer has at that moment, which is why the tint
// is applied first. Slot 5 has no variant, so a tinted slot 5 falls to list 0. The hands 25 and 26
// are the exception and stay on their own lists, because they carry the skin tint. Overlays come
// from their own list whether or not the base is tinted.
TEST_F(AvatarViewTest, ShowSpriteChoosesTheListAndTheOverlay) {
    const std::vector<ShowCase> cases = {
        {"plain", 5, 2, false, A(5, 2), -1, "", false},
        {"tinted slot without variant uses list 0", 5, 2, true, A(0, 2), -1, "", false},
        {"left eye", 1, 2, false, A(1, 2), 34, A(43, 2), true},
        {"tinted left eye", 1, 1, true, A(34, 1), 34, A(43, 1), true},
        {"right eye overlay", 2, 2, false, A(2, 2), 35, A(44, 2), true},
        {"tinted front hair", 9, 3, true, A(36, 3), -1, "", false},
        {"tinted back hair", 12, 0, true, A(39, 0), -1, "", false},
        {"tinted chop hair", 15, 1, true, A(42, 1), -1, "", false},
        {"tinted hand keeps its own list", 25, 2, true, A(25, 2), 36, A(45, 2), true},
        {"right hand", 26, 1, false, A(26, 1), 37, A(46, 1), true},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view for each case keeps the tint and the sprites of one case from deciding the
        // list in the next.
        auto v = MakeView();
        if (c.tinted) v->LayerImage(c.slot).SetColor({0.5f, 0.5f, 0.5f, 1});
        v->SetSpritePart(c.slot, c.sprite);
        EXPECT_EQ(v->indexPartSave[size_t(c.slot)], c.sprite);
        EXPECT_TRUE(Shown(*v, c.slot));
        EXPECT_EQ(SpriteOf(*v, c.slot), c.layerSprite);
        if (c.overlay >= 0) {
            EXPECT_EQ(Shown(*v, c.overlay), c.overlayShown);
            EXPECT_EQ(SpriteOf(*v, c.overlay), c.overlaySprite);
        }
        // The skin layer gets its first sprite, and the pair is remembered.
        EXPECT_EQ(SpriteOf(*v, 0), A(0, 0));
        EXPECT_EQ(v->indexPartTry, c.slot);
        EXPECT_EQ(v->indexSpritePartTry, c.sprite);
    }
}

// The two rows cover the two ways a sprite can be missing: an empty entry inside the list (slot
// 25, sprite 1) and an index past its end (slot 26, sprite 3). Both must end the same way, with
// the hand drawn and its overlay hidden.
TEST_F(AvatarViewTest, MissingHandOverlayHidesItAndSkipsTheRest) {
    // List 45 has an empty entry at 1; list 46 ends at 1.
    for (auto [slot, sprite, overlay] :
         std::vector<std::tuple<int, int, int>>{{25, 1, 36}, {26, 3, 37}}) {
        auto v = MakeView();
        // The overlay is switched on beforehand, so finding it hidden later proves that
        // SetSpritePart hid it and that it was not just in its starting state.
        v->ShowLayer(overlay, true);
        v->SetSpritePart(slot, sprite);
        EXPECT_TRUE(Shown(*v, slot));
        EXPECT_EQ(SpriteOf(*v, slot), A(slot, sprite));
        EXPECT_FALSE(Shown(*v, overlay));
        EXPECT_EQ(SpriteOf(*v, 0), "") << "the skin step is skipped";
        EXPECT_EQ(v->indexPartTry, -1) << "the try-on pair is not updated";
    }
}

TEST_F(AvatarViewTest, NegativeSpriteHidesTheLayerAndItsOverlay) {
    const std::vector<std::tuple<int, int>> cases = {{25, 36}, {26, 37}, {1, 34}, {2, 35}, {5, -1}};
    for (auto [slot, overlay] : cases) {
        auto v = MakeView();
        // Sprite 0 is drawn first so that the layer and its overlay are showing before -1 has to
        // hide them.
        v->SetSpritePart(slot, 0);
        v->SetSpritePart(slot, -1);
        EXPECT_EQ(v->indexPartSave[size_t(slot)], -1);
        EXPECT_FALSE(Shown(*v, slot)) << slot;
        if (overlay >= 0) {
            EXPECT_FALSE(Shown(*v, overlay)) << slot;
        }
    }
}

// Slots 28 and 33 have no sprite to put on a layer; their items are separate objects made by
// CreateSticker and CreateBubbleChat. SetSpritePart therefore stores the index and returns before
// the skin and try-on steps.
TEST_F(AvatarViewTest, StickerAndBubbleSlotsOnlyRecord) {
    auto v = MakeView();
    for (int slot : {28, 33}) {
        v->SetSpritePart(slot, 1);
        EXPECT_EQ(v->indexPartSave[size_t(slot)], 1);
        EXPECT_FALSE(Shown(*v, slot));
        v->SetSpritePart(slot, -1);
        EXPECT_EQ(v->indexPartSave[size_t(slot)], -1);
    }
    EXPECT_EQ(SpriteOf(*v, 0), "");
    EXPECT_EQ(v->indexPartTry, -1);
}

TEST_F(AvatarViewTest, FailureStopsAtTheStepAndKeepsWhatWasDone) {
    auto v = MakeView();
    v->SetSpritePart(5, 1);
    // The move gives the put-back something to undo; without it the position check below would
    // hold even if no reset took place.
    v->ChangePosPart(5, 10, 0);
    // Sprite 9 is outside list 5: the layer was shown and put back, the old
    // sprite stays, nothing after the failing step ran.
    v->ShowLayer(5, false);
    v->SetSpritePart(5, 9);
    // The index is recorded before the sprite is looked up, so the saved value can name a sprite
    // that is not on the layer.
    EXPECT_EQ(v->indexPartSave[5], 9);
    EXPECT_TRUE(Shown(*v, 5));
    EXPECT_EQ(v->LayerObject(5).transform().localPosition(), v->posPartStart);
    EXPECT_EQ(SpriteOf(*v, 5), A(5, 1));
    // The try-on pair is written last, so it still holds sprite 1 from the earlier successful
    // call.
    EXPECT_EQ(v->indexSpritePartTry, 1);

    // Sprite 3 exists for the left eye but not in its overlay list: the eye
    // is drawn, the overlay is not, the skin and the pair steps are skipped.
    auto w = MakeView();
    w->SetSpritePart(1, 3);
    EXPECT_EQ(SpriteOf(*w, 1), A(1, 3));
    EXPECT_EQ(SpriteOf(*w, 34), "");
    EXPECT_EQ(SpriteOf(*w, 0), "");
    EXPECT_EQ(w->indexPartTry, -1);
    // SetSpritePart does not pass the failure on to its caller. The test can only see it in the
    // errors held by the fixture.
    EXPECT_FALSE(errors.empty());
}

// The back-hair rule of the editor on template 0 while a new avatar is made.
struct BackHairCase {
    const char* what;
    Rule::TintReset reset;
    bool tinted, resetColor, setSpriteDefault;
    std::string sprite;
    bool keepsTint;
    int colorAfter;  // recorded colour of slot 12 (it starts at 3)
    bool resetColorAfter;
};

// A tinted slot loses its tint only when the rule covers it, resetColor is set and
// setSpriteDefault is not. The tint is cleared before the list is chosen, so sprite 2 comes from
// list 12 after a reset and from list 39 without one. A reset also uses up the request by setting
// resetColor to false; a reset held back by setSpriteDefault leaves it pending.
TEST_F(AvatarViewTest, BackHairTintReset) {
    // In the first row nothing is tinted and no reset is asked for, yet the recorded colour still
    // drops from 3 to -1 and the callback runs. Under the BackHair rule an untinted back hair
    // counts as having no colour.
    const std::vector<BackHairCase> cases = {
        {"untinted, no reset asked", Rule::TintReset::BackHair, false, false, false, A(12, 2),
         false, -1, false},
        {"tinted, reset asked", Rule::TintReset::BackHair, true, true, false, A(12, 2), false, -1,
         false},
        {"tinted, no reset asked", Rule::TintReset::BackHair, true, false, false, A(39, 2), true, 3,
         false},
        {"tinted, reset asked while the opening look is built", Rule::TintReset::BackHair, true,
         true, true, A(12, 2), true, 3, true},
        {"other templates: tinted keeps list 39", Rule::TintReset::None, true, true, false,
         A(39, 2), true, 3, true},
        {"any-slot reset (battle story)", Rule::TintReset::AnySlot, true, true, false, A(12, 2),
         false, -1, false},
        {"any-slot reset not asked", Rule::TintReset::AnySlot, true, false, false, A(39, 2), true,
         3, false},
    };
    const eng::Color tint{0.3f, 0.6f, 0.9f, 1};
    for (const BackHairCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = MakeView();
        // Starting at 3 makes the two outcomes distinct: -1 means the record was cleared, 3 means
        // it was left alone.
        v->indexSaveColor[12] = 3;
        if (c.tinted) v->LayerImage(12).SetColor(tint);
        v->resetColor = c.resetColor;
        v->setSpriteDefault = c.setSpriteDefault;
        int resets = 0;
        Rule rule;
        rule.tintReset = c.reset;
        rule.onTintReset = [&](int slot) {
            EXPECT_EQ(slot, 12);
            resets++;
        };
        // ShowSprite is called directly because the test needs to hand in its own rule.
        v->ShowSprite(12, 2, rule);
        EXPECT_EQ(SpriteOf(*v, 12), c.sprite);
        EXPECT_EQ(AvatarView::SameColor(ColorOf(*v, 12), tint), c.keepsTint && c.tinted);
        EXPECT_EQ(v->indexSaveColor[12], c.colorAfter);
        EXPECT_EQ(v->resetColor, c.resetColorAfter);
        // The callback belongs to the clearing of the recorded colour: it runs once when that
        // happens and not at all otherwise.
        EXPECT_EQ(resets, c.colorAfter == -1 ? 1 : 0);
    }
}

// Slot 16 has no variant list, so drawn while tinted it would take its sprite from list 0. Getting
// sprite 1 of list 16 shows that the reset happened before the list was chosen.
TEST_F(AvatarViewTest, AnySlotResetAppliesBeyondTheBackHair) {
    auto v = MakeView();
    v->LayerImage(16).SetColor({0.5f, 0.5f, 0.5f, 1});
    v->indexSaveColor[16] = 2;
    v->resetColor = true;
    v->setSpriteDefault = false;
    Rule rule;
    rule.tintReset = Rule::TintReset::AnySlot;
    rule.fillEmptySkin = false;
    v->ShowSprite(16, 1, rule);
    EXPECT_EQ(SpriteOf(*v, 16), A(16, 1));
    EXPECT_TRUE(v->IsUntinted(16));
    EXPECT_EQ(v->indexSaveColor[16], -1);
    EXPECT_EQ(SpriteOf(*v, 0), "") << "this view does not fill the skin layer";
}

struct EyeHairCase {
    const char* what;
    int slot, color, sprite;  // sprite -1: the slot shows nothing
    std::string expectSprite;
    bool tinted;
};

// A colour index above 0 moves the slot to its variant list and tints it with that palette entry:
// eye slot 1 with colour 3 and sprite 1 shows entry 1 of list 34 in palette colour 3. Index 0
// tints too, but keeps the slot's own list. A negative index is recorded and changes nothing on
// screen.
TEST_F(AvatarViewTest, EyeAndHairColours) {
    const std::vector<EyeHairCase> cases = {
        {"colour 0 tints the plain sprite", 9, 0, 2, A(9, 2), true},
        {"colour 1 shows the variant", 9, 1, 2, A(36, 2), true},
        {"eye colour 3 shows the eye variant", 1, 3, 1, A(34, 1), true},
        {"negative colour draws nothing", 9, -1, 2, A(9, 2), false},
        {"no sprite: recorded, not drawn", 10, 2, -1, "", false},
    };
    for (const EyeHairCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = MakeView();
        // With sprite -1 the slot is hidden, so the colour call that follows has no sprite to draw
        // and must only record its index.
        v->SetSpritePart(c.slot, c.sprite);
        bool eye = c.slot <= 2;
        if (eye)
            v->SetColorEye(c.slot, AvatarView::SetValueIndexPartNew(c.slot), c.color);
        else
            v->SetColorHair(c.slot, AvatarView::SetValueIndexPartNew(c.slot), c.color);
        EXPECT_EQ(v->indexSaveColor[size_t(c.slot)], c.color);
        EXPECT_EQ(SpriteOf(*v, c.slot), c.expectSprite);
        // This check relies on the palette entries used here being different from white, since a
        // white tint reads as untinted.
        EXPECT_EQ(!v->IsUntinted(c.slot), c.tinted);
        if (c.tinted) {
            EXPECT_EQ(ColorOf(*v, c.slot), TestListColor()[size_t(c.color)]);
        }
    }
}

// Both forms record the index before they look up the colour, so 7 stays recorded although nothing
// was drawn. They differ in reporting: a caller of SetColorHair must be ready for AvatarDrawError,
// a caller of SetColorEye learns nothing.
TEST_F(AvatarViewTest, EyeFormSwallowsItsFailureHairFormPassesIt) {
    auto v = MakeView();
    v->SetSpritePart(1, 1);
    v->SetSpritePart(9, 1);
    v->SetColorEye(1, 34, 7);  // outside the palette
    EXPECT_EQ(v->indexSaveColor[1], 7);
    EXPECT_TRUE(v->IsUntinted(1));
    EXPECT_THROW(v->SetColorHair(9, 36, 7), AvatarDrawError);
    EXPECT_EQ(v->indexSaveColor[9], 7);
    EXPECT_TRUE(v->IsUntinted(9));
    // A palette colour with a sprite the variant list lacks: tinted, sprite kept.
    v->SetSpritePart(9, 3);
    // Replaces the configuration with a shortened copy instead of editing it, so anything else
    // holding the old pointer still sees the full list. After the resize list 36 has only entries
    // 0 and 1, and the current sprite 3 is missing from it.
    v->ConfigSprite = std::make_shared<ConfigSpriteCharacterUI>([&] {
        ConfigSpriteCharacterUI c = *v->ConfigSprite;
        c.listPart[36].listSprite.resize(2);
        return c;
    }());
    // The tint is applied before the variant sprite is looked up, so this failure leaves a mix:
    // the new colour on the old sprite.
    EXPECT_THROW(v->SetColorHair(9, 36, 2), AvatarDrawError);
    EXPECT_EQ(ColorOf(*v, 9), TestListColor()[2]);
    EXPECT_EQ(SpriteOf(*v, 9), A(9, 3));
}

TEST_F(AvatarViewTest, SkinAndBackgroundColours) {
    auto v = MakeView();
    v->SetSpritePart(25, 0);
    v->SetSpritePart(26, 0);
    v->SetColorSkinAndBG(0, 2);
    // Skin colour is one choice for three layers: slot 0 also tints both hands. The hand overlays
    // 36 and 37 are drawn over the hands and must keep their own colours.
    for (int layer : {0, 25, 26}) EXPECT_EQ(ColorOf(*v, layer), TestSkin()[2]) << layer;
    for (int layer : {36, 37}) EXPECT_TRUE(v->IsUntinted(layer)) << layer;
    EXPECT_EQ(v->indexSaveColor[0], 2);
    // For the colour slots the try-on pair holds a colour index in place of a sprite index: slot 0
    // with colour 2 is remembered as (0, 2). ReturnTrySetSprutePart depends on this.
    EXPECT_EQ(v->indexPartTry, 0);
    EXPECT_EQ(v->indexSpritePartTry, 2);
    // A hand drawn on the skin tint still takes its sprite from its own list.
    v->SetSpritePart(25, 3);
    EXPECT_EQ(SpriteOf(*v, 25), A(25, 3));

    EXPECT_FALSE(Shown(*v, 30));
    // Slots 30 and 31 each read their own palette, and the call also switches the layer on.
    v->SetColorSkinAndBG(30, 1);
    EXPECT_TRUE(Shown(*v, 30));
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[1]);
    v->SetColorSkinAndBG(31, 2);
    EXPECT_TRUE(Shown(*v, 31));
    EXPECT_EQ(ColorOf(*v, 31), TestGradient()[2]);
    EXPECT_EQ(SpriteOf(*v, 30), "") << "sprites are never changed";

    // Negative: recorded only. Other slots: recorded and remembered, not drawn.
    v->SetColorSkinAndBG(30, -1);
    EXPECT_EQ(v->indexSaveColor[30], -1);
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[1]);
    v->SetColorSkinAndBG(16, 1);
    EXPECT_EQ(v->indexSaveColor[16], 1);
    EXPECT_TRUE(v->IsUntinted(16));
    EXPECT_EQ(v->indexPartTry, 16);

    // Outside the palette: recorded, then the rule stops.
    EXPECT_THROW(v->SetColorSkinAndBG(31, 3), AvatarDrawError);
    EXPECT_EQ(v->indexSaveColor[31], 3);
    EXPECT_EQ(ColorOf(*v, 31), TestGradient()[2]);
    // The failure comes before the pair is remembered, so the pair still names slot 16 from the
    // last call that finished.
    EXPECT_EQ(v->indexPartTry, 16);
    // The battle's form leaves backgrounds undrawn.
    v->ApplySkinOrBackground(30, 2, {true, true, false});
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[1]);
    EXPECT_EQ(v->indexSaveColor[30], 2);
}

// The colour index recorded for the given slot is passed on to the hair slots that show a sprite.
// Each keeps its own sprite index but moves to its own variant list, so with sprite 1 and colour 2
// slot 10 shows entry 1 of list 37 and slot 15 entry 1 of list 42.
TEST_F(AvatarViewTest, ReplaceColorHairGivesTheColourToShownHairSlots) {
    auto v = MakeView();
    for (int s : {9, 10, 12, 15}) v->SetSpritePart(s, 1);
    v->SetSpritePart(13, -1);
    v->SetColorHair(9, 36, 2);
    v->ReplaceColorHair(9);
    for (int s : {9, 10, 12, 15}) {
        EXPECT_EQ(SpriteOf(*v, s), A(AvatarView::SetValueIndexPartNew(s), 1)) << s;
        EXPECT_EQ(ColorOf(*v, s), TestListColor()[2]) << s;
        EXPECT_EQ(v->indexSaveColor[size_t(s)], 2) << s;
    }
    EXPECT_EQ(v->indexSaveColor[13], 0) << "a hidden slot is left alone";
    // Colour 0 goes back to the plain lists with the palette's first colour.
    v->SetColorHair(10, 37, 0);
    // Any hair slot can be the source; here it is 10 instead of 9.
    v->ReplaceColorHair(10);
    EXPECT_EQ(SpriteOf(*v, 12), A(12, 1));
    EXPECT_EQ(ColorOf(*v, 12), TestListColor()[0]);
}

TEST_F(AvatarViewTest, OverlaysFollowTheirBaseLayer) {
    auto v = MakeView();
    // A start position away from the origin lets the test tell a return to the start from a return
    // to zero.
    const eng::Vec2 start{5, 7};
    for (int k = 0; k < AvatarView::kLayerCount; ++k)
        v->LayerObject(k).transform().SetLocalPosition(start);
    // Must run after the layers are placed, because the position taken here is the one that
    // ResetPosPart and a sprite change return to.
    v->TakeStartPosition();
    for (auto [slot, overlay] :
         std::vector<std::pair<int, int>>{{1, 34}, {2, 35}, {25, 36}, {26, 37}}) {
        v->SetSpritePart(slot, 0);
        // Moves add up and are not rounded: x is 5 + 1.5 = 6.5 and y is 7 - 2 = 5.
        v->ChangePosPart(slot, 1.5f, 0);
        v->ChangePosPart(slot, 0, -2);
        eng::Vec2 moved{6.5f, 5};
        EXPECT_EQ(v->LayerObject(slot).transform().localPosition(), moved);
        EXPECT_EQ(v->LayerObject(overlay).transform().localPosition(), moved);
        v->ResetPosPart(slot);
        EXPECT_EQ(v->LayerObject(slot).transform().localPosition(), start);
        EXPECT_EQ(v->LayerObject(overlay).transform().localPosition(), start);
        // Another sprite puts a moved slot back too.
        v->ChangePosPart(slot, 3, 3);
        // For slot 25 this sprite has no overlay image, since list 45 is empty at 1. The overlay
        // must go back to the start all the same, or it would appear out of place with the next
        // sprite that has one.
        v->SetSpritePart(slot, 1);
        EXPECT_EQ(v->LayerObject(slot).transform().localPosition(), start);
        EXPECT_EQ(v->LayerObject(overlay).transform().localPosition(), start);
    }
    // Other slots move alone.
    v->ChangePosPart(16, 4, 4);
    EXPECT_EQ(v->LayerObject(16).transform().localPosition(), (eng::Vec2{9, 11}));
}

TEST_F(AvatarViewTest, SnapshotPositionsTruncateTowardZero) {
    auto v = MakeView();
    // Slots 28 and 33 are left out of the snapshot because stickers and bubbles carry their own
    // positions. The marks (1, 1) and (2, 2) would be overwritten if the snapshot touched them, at
    // least for 28, whose layer is moved to (50, 50) below.
    v->posPartSave[28] = {1, 1};
    v->posPartSave[33] = {2, 2};
    v->LayerObject(5).transform().SetLocalPosition({12.7f, -3.9f});
    v->LayerObject(9).transform().SetLocalPosition({-0.5f, 0.99f});
    v->LayerObject(28).transform().SetLocalPosition({50, 50});
    v->GetPosPart();
    EXPECT_EQ(v->posPartSave[5], (eng::Vec2{12, -3}));
    EXPECT_EQ(v->posPartSave[9], (eng::Vec2{0, 0}));
    EXPECT_EQ(v->posPartSave[28], (eng::Vec2{1, 1}));
    EXPECT_EQ(v->posPartSave[33], (eng::Vec2{2, 2}));
    EXPECT_EQ(v->listPart[5]->GetPos(), (eng::Vec2{12, -3}));
}

TEST_F(AvatarViewTest, FlipIsTheGroupScale) {
    auto v = MakeView();
    EXPECT_FALSE(v->IsFlipped());
    v->Flip();
    EXPECT_TRUE(v->IsFlipped());
    EXPECT_EQ(v->listPartCanFlip->transform().localScale(), (eng::Vec2{-1, 1}));
    v->Flip();
    EXPECT_FALSE(v->IsFlipped());
    v->listPartCanFlip->transform().SetLocalScale({0.5f, 1});
    EXPECT_TRUE(v->IsFlipped()) << "anything but exactly 1 counts as flipped";
    // SetFlipped(false) has to write a scale of exactly 1. Only changing the sign of the current
    // 0.5 would still read as flipped.
    v->SetFlipped(false);
    EXPECT_FALSE(v->IsFlipped());
}

TEST_F(AvatarViewTest, TryOnDrawsWithoutRecording) {
    auto v = MakeView();
    v->SetSpritePart(5, 1);
    v->LayerImage(12).SetColor({0.5f, 0.5f, 0.5f, 1});
    v->SetSpritePart(12, 0);  // tinted back hair: list 39
    // Sets the pair back to slot 5 with sprite 1, since drawing slot 12 just above made that the
    // remembered slot.
    v->RememberIndexTry(5, 1);
    // These are copies, taken after the last recorded change, so any write made by a try-on shows
    // up in the comparisons below.
    auto saved = v->indexPartSave;
    auto savedColors = v->indexSaveColor;

    v->TrySetSpritePart(5, 3);
    EXPECT_EQ(SpriteOf(*v, 5), A(5, 3));
    v->TrySetSpritePart(12, 2);
    EXPECT_EQ(SpriteOf(*v, 12), A(39, 2));
    // For slots 0, 30 and 31 the second argument is a colour index, and a negative one hides the
    // background layer.
    v->TrySetSpritePart(0, 1);
    for (int layer : {0, 25, 26}) EXPECT_EQ(ColorOf(*v, layer), TestSkin()[1]);
    v->TrySetSpritePart(30, 2);
    EXPECT_TRUE(Shown(*v, 30));
    v->TrySetSpritePart(31, -1);
    EXPECT_FALSE(Shown(*v, 31));
    v->TrySetSpritePart(28, 1);
    v->TrySetSpritePart(5, 9);  // a failure is swallowed
    EXPECT_EQ(v->indexPartSave, saved);
    EXPECT_EQ(v->indexSaveColor, savedColors);
    EXPECT_EQ(v->indexPartTry, 5);
    EXPECT_EQ(v->indexSpritePartTry, 1);

    // Redraws the remembered pair (5, 1). It works even though the last try-on of slot 5 failed,
    // because a try-on does not touch the pair.
    v->ReturnTrySetSprutePart();
    EXPECT_EQ(SpriteOf(*v, 5), A(5, 1));

    // A colour slot's return re-applies the colour and leaves its sprite.
    v->SetColorSkinAndBG(30, 0);
    v->TrySetSpritePart(30, 2);
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[2]);
    v->ReturnTrySetSprutePart();
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[0]);
    EXPECT_EQ(v->indexPartTry, 30);
}

// SetSpritePart gives an empty skin layer its first sprite; a try-on must not, since that would
// leave a change behind which the return does not undo.
TEST_F(AvatarViewTest, TryOnDoesNotFillAnEmptySkin) {
    auto v = MakeView();
    v->TrySetSpritePart(5, 2);
    EXPECT_EQ(SpriteOf(*v, 5), A(5, 2));
    EXPECT_EQ(SpriteOf(*v, 0), "");
    // The initial pair (-1, -1) returns nothing and fails quietly.
    v->ReturnTrySetSprutePart();
    EXPECT_EQ(SpriteOf(*v, 5), A(5, 2));
}

TEST_F(AvatarViewTest, StickersAndBubbles) {
    auto v = MakeView();
    v->CreateSticker(28, -1);
    EXPECT_TRUE(v->listSticker.empty());
    v->CreateSticker(28, 2);
    v->CreateSticker(28, 0);
    ASSERT_EQ(v->listSticker.size(), 2u);
    // indexStickerCreate is the index of the newest sticker: -1 with none placed, 1 after two.
    // listIndexSpriteItem runs parallel to listSticker and holds the sprite index of each.
    EXPECT_EQ(v->indexStickerCreate, 1);
    EXPECT_EQ(v->listIndexSpriteItem, (std::vector<int>{2, 0}));
    auto* first = v->listSticker[0]->GetComponent<Sticker>();
    EXPECT_EQ(first->indexMe, 0);
    EXPECT_EQ(v->listSticker[1]->GetComponent<Sticker>()->indexMe, 1);
    EXPECT_EQ(first->img->sprite()->path(), A(28, 2));
    EXPECT_EQ(v->listSticker[0]->transform().size(), (eng::Vec2{2, 2})) << "native size";
    EXPECT_EQ(v->listSticker[0]->parent(), v->itemParent.get());

    // A sprite outside the list makes nothing and keeps the index in step.
    EXPECT_THROW(v->CreateSticker(28, 5), AvatarDrawError);
    EXPECT_EQ(v->listSticker.size(), 2u);
    EXPECT_EQ(v->indexStickerCreate, 1);

    v->FlipSticker(1);
    EXPECT_EQ(v->listSticker[1]->transform().localScale(), (eng::Vec2{-1, 1}));
    // Indexes outside the list, here 2 with two stickers and -1, are ignored without an error.
    v->FlipSticker(2);
    v->FlipSticker(-1);
    EXPECT_EQ(v->listSticker[0]->transform().localScale(), (eng::Vec2{1, 1}));

    // A value other than -1 is stored first so that the clearing of the record can be seen.
    v->indexPartSave[28] = 0;
    v->DestroyAllSticker();
    EXPECT_TRUE(v->listSticker.empty());
    EXPECT_TRUE(v->listIndexSpriteItem.empty());
    EXPECT_EQ(v->indexStickerCreate, -1);
    EXPECT_EQ(v->indexPartSave[28], -1);
    // With nothing placed, nothing changes.
    v->indexPartSave[28] = 2;
    v->DestroyAllSticker();
    EXPECT_EQ(v->indexPartSave[28], 2);

    // After removing all bubbles the next one is index 0 and flips.
    v->CreateBubbleChat(33, 1);
    v->CreateBubbleChat(33, 0);
    v->DestroyAllBubbleChat();
    EXPECT_EQ(v->indexPartSave[33], -1);
    v->CreateBubbleChat(33, 1);
    ASSERT_EQ(v->listBubleChat.size(), 1u);
    auto* bubble = v->listBubleChat[0]->GetComponent<BubbleChat>();
    EXPECT_EQ(bubble->indexMe, 0);
    EXPECT_EQ(bubble->text(), "Hello!") << "a new bubble keeps its template's text";
    // The flip goes through the bubble's own indexMe. If the numbering did not start again after
    // the removal, this index would miss the only bubble in the list.
    v->FlipBubbleChat(bubble->indexMe);
    EXPECT_TRUE(AvatarView::IsItemFlipped(*v->listBubleChat[0]));
}

TEST_F(AvatarViewTest, SavedItemsTakeTheirPositionFlipAndText) {
    auto v = MakeView();
    v->CreateStickerSave(1, {30, -40}, true);
    v->CreateBubbleChatSave(0, "Hi there", {-12, 8}, false);
    // A sprite outside the list throws before anything is added, so the bubble count below stays
    // at 1.
    EXPECT_THROW(v->CreateBubbleChatSave(4, "x", {0, 0}, false), AvatarDrawError);
    ASSERT_EQ(v->listSticker.size(), 1u);
    ASSERT_EQ(v->listBubleChat.size(), 1u);
    EXPECT_EQ(v->listSticker[0]->transform().localPosition(), (eng::Vec2{30, -40}));
    EXPECT_TRUE(AvatarView::IsItemFlipped(*v->listSticker[0]));
    EXPECT_EQ(v->listBubleChat[0]->GetComponent<BubbleChat>()->text(), "Hi there");
    EXPECT_FALSE(AvatarView::IsItemFlipped(*v->listBubleChat[0]));
}

TEST_F(AvatarViewTest, GatheredItemsListStickersFirstInCreationOrder) {
    auto v = MakeView();
    v->CreateSticker(28, 2);
    v->CreateBubbleChat(33, 1);
    v->CreateSticker(28, 0);
    v->listSticker[0]->transform().SetLocalPosition({12.7f, -3.9f});
    v->listBubleChat[0]->transform().SetLocalPosition({-1.5f, 2.5f});
    v->listBubleChat[0]->GetComponent<BubbleChat>()->SetText("yo");
    v->FlipSticker(1);
    // Called after the last move, flip and text change and before the list is read; keep this
    // order when adding edits to the test.
    v->SetValueForItem();
    std::vector<DataItem> items = v->GatheredItems();
    // Creation order was sticker 2, bubble 1, sticker 0, and the list comes out as sticker 2,
    // sticker 0, bubble 1. Positions are truncated as in the layer snapshot, so (-1.5, 2.5) is
    // stored as (-1, 2).
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].typeItem, TypeItem::sticker);
    EXPECT_EQ(items[0].indexSprite, 2);
    EXPECT_EQ(items[0].position, (eng::Vec2{12, -3}));
    EXPECT_FALSE(items[0].isFlip);
    EXPECT_EQ(items[1].typeItem, TypeItem::sticker);
    EXPECT_EQ(items[1].indexSprite, 0);
    EXPECT_TRUE(items[1].isFlip);
    EXPECT_EQ(items[2].typeItem, TypeItem::bubbleChat);
    EXPECT_EQ(items[2].indexSprite, 1);
    EXPECT_EQ(items[2].position, (eng::Vec2{-1, 2}));
    EXPECT_EQ(items[2].text, "yo");
    EXPECT_EQ(items[0].text, "");
}

// A record of template 1 that touches each part of a redraw: eyes, hair, hands, skin, backgrounds,
// moved layers, the flip and both kinds of item. Slots missing from the list, such as 3, have to
// end up hidden.
DataCharacter SavedRecord() {
    DataCharacter r =
        Look(1, {{0, 1}, {1, 2}, {2, 2}, {5, 3}, {9, 1}, {12, 2}, {16, 1}, {25, 2}, {26, 1}});
    r.indexColorPart[0] = 1;
    r.indexColorPart[1] = 3;
    r.indexColorPart[9] = 2;
    r.indexColorPart[30] = 2;
    r.indexColorPart[31] = 1;
    r.indexColorPart[16] = 4;  // not an eye or hair slot: never drawn
    r.positionPart[5] = {3, -2};
    r.positionPart[1] = {1, 1};
    r.positionPart[25] = {-4, 0};
    r.flip = true;
    DataItem bubble;
    bubble.typeItem = TypeItem::bubbleChat;
    bubble.indexSprite = 1;
    bubble.text = "hey";
    bubble.position = {10, 20};
    DataItem sticker;
    sticker.typeItem = TypeItem::sticker;
    sticker.indexSprite = 2;
    sticker.isFlip = true;
    sticker.position = {-30, 5};
    // The bubble is listed first on purpose, so that the redraw has to sort by kind and not merely
    // follow the order of the record.
    r.listItem = {bubble, sticker};
    return r;
}

TEST_F(AvatarViewTest, RedrawOfARecordOnAFreshView) {
    // The view starts on template 0 outside the mystery box while the record asks for template 1
    // inside it, so the redraw has to load the other configuration itself.
    auto v = MakeView(0, false);
    DataCharacter r = SavedRecord();
    r.inMB = true;
    // No drawing step would write -7, so finding it in every slot afterwards proves that the
    // redraw recorded no colours.
    v->indexSaveColor.fill(-7);
    std::vector<std::string> order;
    // The callback runs in the middle of the redraw: the items already exist, the skin colour is
    // not applied yet. Code passed here must not count on the final skin tint.
    v->DrawRecord(r, [&] {
        order.push_back("between");
        EXPECT_EQ(v->listSticker.size(), 1u);
        EXPECT_EQ(v->listBubleChat.size(), 1u);
        EXPECT_TRUE(v->IsUntinted(0)) << "skin comes after the view's own part";
    });
    EXPECT_EQ(order, (std::vector<std::string>{"between"}));
    // Template 1 of the mystery box: set B, one extra skin sprite.
    EXPECT_EQ(v->ConfigSprite->listPart[0].listSprite.size(), 5u);
    EXPECT_EQ(SpriteOf(*v, 5), B(5, 3));
    EXPECT_EQ(SpriteOf(*v, 1), B(34, 2)) << "the eye colour shows the variant";
    EXPECT_EQ(ColorOf(*v, 1), TestListColor()[3]);
    EXPECT_EQ(SpriteOf(*v, 34), B(43, 2));
    // Slot 9 has colour 2 and so shows list 36, while slot 12 was given no colour in the record
    // and stays on its plain list 12.
    EXPECT_EQ(SpriteOf(*v, 9), B(36, 1));
    EXPECT_EQ(SpriteOf(*v, 12), B(12, 2));
    EXPECT_TRUE(v->IsUntinted(16));
    EXPECT_EQ(ColorOf(*v, 0), TestSkin()[1]);
    EXPECT_EQ(ColorOf(*v, 25), TestSkin()[1]);
    EXPECT_EQ(ColorOf(*v, 30), TestFlat()[2]);
    EXPECT_EQ(ColorOf(*v, 31), TestGradient()[1]);
    EXPECT_FALSE(Shown(*v, 3));
    EXPECT_TRUE(v->IsFlipped());
    EXPECT_EQ(v->LayerObject(5).transform().localPosition(), (eng::Vec2{3, -2}));
    EXPECT_EQ(v->LayerObject(34).transform().localPosition(), (eng::Vec2{1, 1}));
    EXPECT_EQ(v->LayerObject(36).transform().localPosition(), (eng::Vec2{-4, 0}));
    // Colours are drawn, not recorded; the stickers come before the bubbles.
    for (int s = 0; s < AvatarView::kSlotCount; ++s)
        EXPECT_EQ(v->indexSaveColor[size_t(s)], -7) << s;
    EXPECT_EQ(v->listSticker[0]->transform().localPosition(), (eng::Vec2{-30, 5}));
    EXPECT_TRUE(AvatarView::IsItemFlipped(*v->listSticker[0]));
    EXPECT_EQ(v->listBubleChat[0]->GetComponent<BubbleChat>()->text(), "hey");
    // The items stay outside the flipped group.
    EXPECT_FALSE(v->listSticker[0]->IsChildOf(v->listPartCanFlip.get()));
}

TEST_F(AvatarViewTest, RedrawStopsAtTheFirstFailingStep) {
    auto v = MakeView();
    // Slots are drawn in rising order, so 3 is finished, 5 fails on sprite 9, and 16 is not
    // reached. Unlike SetSpritePart, DrawRecord lets the error out and leaves the view half drawn.
    DataCharacter r = Look(0, {{0, 0}, {3, 1}, {5, 9}, {16, 1}});
    EXPECT_THROW(v->DrawRecord(r), AvatarDrawError);
    EXPECT_EQ(SpriteOf(*v, 3), A(3, 1));
    EXPECT_TRUE(Shown(*v, 5));
    EXPECT_EQ(SpriteOf(*v, 16), "") << "slots after the failure are not drawn";

    // A sticker outside its list stops the redraw before the colours.
    auto w = MakeView();
    DataCharacter s = Look(0, {{0, 0}});
    // A skin colour is set so that an untinted layer 0 proves the colour step was not reached.
    s.indexColorPart[0] = 1;
    DataItem bad;
    bad.indexSprite = 7;
    s.listItem = {bad};
    EXPECT_THROW(w->DrawRecord(s), AvatarDrawError);
    EXPECT_TRUE(w->IsUntinted(0));
}

}  // namespace
}  // namespace avatartest

namespace avatartest {
namespace {

TEST(AvatarLayouts, LoadWithoutProblems) {
    for (const char* path :
         {"UI/Edit/AvatarLayer", "UI/Edit/AvatarLayers", "UI/Edit/PanelCharacter",
          "UI/Edit/Sticker", "UI/Edit/BubbleChat", "UI/Test/AvatarCanvasTest"}) {
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the problems themselves.
        EXPECT_EQ(eng::Layouts::Validate(path), std::vector<std::string>{}) << path;
    }
}

TEST(AvatarLayouts, LayersStackInOneFlipGroupAtOneStartPosition) {
    // There is no fixture to clean up here, so the test resets the engine both before it starts
    // and after it ends.
    eng::Engine::Get().Reset();
    eng::GameObject* layers = eng::Layouts::Instantiate("UI/Edit/AvatarLayers");
    ASSERT_NE(layers, nullptr);
    // Layers 0 to 33 belong to the slots, and 34 to 37 are the overlays of the eyes and hands,
    // which makes 38.
    ASSERT_EQ(layers->childCount(), 38u);
    std::vector<int> seen;
    for (size_t k = 0; k < layers->childCount(); ++k) {
        eng::GameObject* g = layers->GetChild(k);
        EXPECT_NE(g->GetComponent<PartChar>(), nullptr);
        EXPECT_EQ(g->transform().localPosition(), layers->GetChild(0)->transform().localPosition());
        EXPECT_FALSE(g->activeSelf()) << "layers show only what a view draws";
        // Drops the five letters of "Layer" and reads the rest as the number, so "Layer30" gives
        // 30. A child with another kind of name would make stoi throw or give a wrong number.
        seen.push_back(std::stoi(g->name().substr(5)));
    }
    // Children are stored in stacking order, not by number. Sorting first lets the loop check that
    // each number from 0 to 37 occurs exactly once.
    std::sort(seen.begin(), seen.end());
    for (int k = 0; k < 38; ++k) EXPECT_EQ(seen[size_t(k)], k);
    // Backgrounds at the bottom, the hands above the face.
    EXPECT_LT(layers->FindChild("Layer30")->GetSiblingIndex(),
              layers->FindChild("Layer0")->GetSiblingIndex());
    EXPECT_LT(layers->FindChild("Layer0")->GetSiblingIndex(),
              layers->FindChild("Layer25")->GetSiblingIndex());
    eng::Engine::Get().Reset();
}

}  // namespace
}  // namespace avatartest
