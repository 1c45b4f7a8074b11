// The item grids of the editor: building, lock states, focus markers, taps on
// each kind of button, the reset button, the unlock road and the position pad.
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "editor/Bt_Reset_Sprite_part.h"
#include "editor/PopupViewChangePos.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/editor/EditorTestSupport.h"

namespace editortest {
namespace {

// Slot numbers, used alike to index ConfigSprite->listPart, Panel().listViewPart and the canvas's
// layers and saved choices. A slot whose grid offers colours, such as kSkin or kFlatBg, records
// its choice in indexSaveColor; the others use indexPartSave, so a test must read the array that
// fits its slot.
constexpr int kHat = 23, kOutfit = 16, kLeftEye = 1, kFrontHair = 9, kSkin = 0, kSticker = 28,
              kFlatBg = 30, kBubble = 33;

// Adds only stateless readers to the shared fixture. A test opens the editor before it calls
// ShowGrid or taps a button, and whatever the lock states depend on is stored before the editor
// opens.
class ItemGridTest : public EditorTest {
  protected:
    // An icon without a sprite gives an empty string, so a comparison with an expected path fails
    // cleanly instead of dereferencing null. The button and its icon must exist.
    static std::string IconPath(ItemButton* b) {
        const auto& s = b->icon->sprite();
        return s ? s->path() : std::string();
    }
    // False covers both a hidden badge and a button that has no badge object, so an unlocked
    // button passes either way.
    static bool BadgeShown(ItemButton* b) { return b->iconAds && b->iconAds->activeSelf(); }
    // The marker shows its place by its parent: it hangs under the button it marks, so the tests
    // compare this with a child of ListBt. Null means there is no marker, or that it hangs under
    // nothing.
    static eng::GameObject* Focus2Parent() {
        return Panel().Focus2 ? Panel().Focus2->parent() : nullptr;
    }
};

// ---- building ----

TEST_F(ItemGridTest, SpriteGridHasTheResetButtonThenOneButtonPerSprite) {
    ASSERT_NE(OpenEditor(), nullptr);
    ViewPart* grid = ShowGrid(kHat);
    const auto& sprites = Panel().ConfigSprite->listPart[kHat].listSprite;
    ASSERT_GT(sprites.size(), 3u);
    EXPECT_TRUE(grid->hadBtX);
    // The reset button takes child 0, which is the extra one. Sprite k therefore sits at child k +
    // 1, while listBtSprite leaves the reset button out and keeps k itself.
    ASSERT_EQ(grid->ListBt->childCount(), sprites.size() + 1);
    EXPECT_NE(grid->ListBt->GetChild(0)->GetComponent<Bt_Reset_Sprite_part>(), nullptr);
    ASSERT_EQ(grid->listBtSprite.size(), sprites.size());
    for (size_t k = 0; k < sprites.size(); ++k) {
        BtChange_Sprite_Part* b = grid->listBtSprite[k].get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gameObject(), grid->ListBt->GetChild(k + 1))
            << "buttons follow the reset button in order";
        // indexMe counts sprites, not children: the third button has indexMe 2 although it is
        // child 3 of ListBt.
        EXPECT_EQ(b->indexMe, int(k));
        EXPECT_EQ(b->indexPart, kHat);
        EXPECT_FALSE(b->btChangeSkin);
        EXPECT_EQ(IconPath(b), sprites[k]);
    }
    EXPECT_TRUE(grid->listBtSticker.empty());
    EXPECT_TRUE(grid->listBtBubble.empty());
}

TEST_F(ItemGridTest, ColourGridsOfferThePaletteOfTheirSlot) {
    ASSERT_NE(OpenEditor(), nullptr);
    struct Case {
        int slot;
        const char* palette;
        bool reset;
    };
    for (Case c : {Case{kSkin, "listColorSkin", false}, Case{kFlatBg, "listColorFlatBG", true},
                   Case{31, "listColorGradientBG", true}}) {
        SCOPED_TRACE(c.slot);
        std::vector<eng::Color> palette = Palette(c.palette);
        ASSERT_FALSE(palette.empty());
        ViewPart* grid = ShowGrid(c.slot);
        EXPECT_EQ(grid->hadBtX, c.reset);
        ASSERT_EQ(grid->listBtSprite.size(), palette.size());
        // The skin grid has no reset button, so its children match the palette one to one; the two
        // background grids hold one child more. With 10 colours that would be 10 children for skin
        // and 11 for a background.
        EXPECT_EQ(grid->ListBt->childCount(), palette.size() + (c.reset ? 1 : 0));
        for (size_t k = 0; k < palette.size(); ++k) {
            BtChange_Sprite_Part* b = grid->listBtSprite[k].get();
            EXPECT_TRUE(b->btChangeSkin);
            EXPECT_EQ(b->indexMe, int(k));
            EXPECT_EQ(b->icon->color(), palette[k]) << "colour " << k;
        }
    }
}

TEST_F(ItemGridTest, StickerAndBubbleGridsMakeTheirOwnButtons) {
    ASSERT_NE(OpenEditor(), nullptr);
    ViewPart* stickers = ShowGrid(kSticker);
    EXPECT_EQ(stickers->listBtSticker.size(), size_t(Panel().CountSpriteOfPart(kSticker)));
    EXPECT_TRUE(stickers->listBtSprite.empty());
    // The same reset component serves both kinds of grid; this value tells them apart, so a
    // sticker grid must not carry the bubble's value or the other way round.
    EXPECT_EQ(stickers->ListBt->GetChild(0)->GetComponent<Bt_Reset_Sprite_part>()->valuseReset,
              OptionReset::sticker);
    ViewPart* bubbles = ShowGrid(kBubble);
    EXPECT_EQ(bubbles->listBtBubble.size(), size_t(Panel().CountSpriteOfPart(kBubble)));
    EXPECT_EQ(bubbles->ListBt->GetChild(0)->GetComponent<Bt_Reset_Sprite_part>()->valuseReset,
              OptionReset::bubbleChat);
    // Showing the bubbles switches the sticker grid off but keeps it in listViewPart, so its
    // object can still be asked for its state.
    EXPECT_FALSE(Panel().listViewPart[kSticker]->gameObject()->activeSelf())
        << "one grid at a time";
}

TEST_F(ItemGridTest, EverySlotHasATabAndAGridThatDraws) {
    ASSERT_NE(OpenEditor(), nullptr);
    // All slots are visited in one editor, so choices pile up from slot to slot. The sticker and
    // bubble lists still hold one item each at their check, because only their own slot's turn
    // adds to them.
    for (int s = 0; s < PanelUI::kSlotCount; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        BtSelectPart* tab = Tab(s);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->indexMe, s);
        EXPECT_TRUE(tab->gameObject()->GetChild(0)->GetComponent<eng::Image>()->sprite());
        ViewPart* grid = ShowGrid(s);
        ASSERT_EQ(grid->indexPart, s);
        bool colour = AvatarView::IsColorOnlySlot(s);
        // For a colour slot the expected count comes from the grid itself, so here it proves only
        // that the grid is not empty; the palette test above compares the sizes of three such
        // slots. For the rest the count comes from the panel.
        size_t expected = colour ? grid->listBtSprite.size() : size_t(Panel().CountSpriteOfPart(s));
        ASSERT_GT(expected, 0u);
        // The item must be open by default, because a tap on a locked one asks for a video and
        // draws nothing. A negative result means that the slot has no such item.
        int item = FirstItemWithDefault(s, true);
        ASSERT_GE(item, 0);
        if (s == kSticker) {
            ASSERT_EQ(grid->listBtSticker.size(), expected);
            grid->listBtSticker[size_t(item)]->OnTap();
            EXPECT_EQ(Canvas().listSticker.size(), 1u);
        } else if (s == kBubble) {
            ASSERT_EQ(grid->listBtBubble.size(), expected);
            grid->listBtBubble[size_t(item)]->OnTap();
            EXPECT_EQ(Canvas().listBubleChat.size(), 1u);
        } else {
            ASSERT_EQ(grid->listBtSprite.size(), expected);
            SpriteButton(s, item)->OnTap();
            if (colour)
                EXPECT_EQ(Canvas().indexSaveColor[size_t(s)], item);
            else
                EXPECT_EQ(Canvas().indexPartSave[size_t(s)], item);
            if (!colour) EXPECT_TRUE(Canvas().LayerShown(s));
        }
    }
    // The streamed message is evaluated only when the expectation fails, that is when errors holds
    // at least one entry, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- lock states ----

TEST_F(ItemGridTest, StoredStateDecidesTheLockAndTheDefaultOnlyWhenNeverWritten) {
    // Read the defaults first, from a visit that writes nothing.
    ASSERT_NE(OpenEditor(), nullptr);
    int openByDefault = FirstItemWithDefault(kHat, true);
    int lockedByDefault = FirstItemWithDefault(kHat, false);
    ASSERT_GE(openByDefault, 0);
    ASSERT_GE(lockedByDefault, 0);
    NewVisit();

    struct Case {
        int item;
        int stored;  // -1: never written
        bool unlocked;
    };
    // The first two rows store nothing, so the default shows through. The next two store the
    // opposite of the default, so their result can only come from the stored value. The last
    // stores 2, neither locked (0) nor unlocked (1), on an item that would otherwise be open.
    const Case cases[] = {{openByDefault, -1, true},
                          {lockedByDefault, -1, false},
                          {openByDefault, 0, false},
                          {lockedByDefault, 1, true},
                          // Any other stored value is damage: it locks.
                          {openByDefault, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " stored " + std::to_string(c.stored));
        NewVisit();
        // Several rows use the same item, so the value left by the row before has to go, or a row
        // with -1 would not be a never-written one. The wipe comes before the writes below, and
        // those before the editor opens.
        eng::PlayerPrefs::DeleteAll();
        // The last argument picks the key set: false for ordinary avatars, true for the mystery
        // box. The write that follows puts the opposite of the expected answer in the other set,
        // so a grid that read the wrong keys would fail every row.
        if (c.stored >= 0) Data::SetStatusItemPart(0, kHat, c.item, c.stored, false);
        // A grant for the mystery-box avatars does not reach this one.
        Data::SetStatusItemPart(0, kHat, c.item, c.unlocked ? 0 : 1, true);
        ASSERT_NE(OpenEditor(), nullptr);
        ShowGrid(kHat);
        BtChange_Sprite_Part* b = SpriteButton(kHat, c.item);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->unlock, c.unlocked);
        EXPECT_EQ(BadgeShown(b), !c.unlocked);
    }
}

TEST_F(ItemGridTest, MysteryBoxAvatarsReadTheirOwnUnlockKeys) {
    // The reverse of the test above: the mystery-box key says locked (0) and the ordinary key says
    // unlocked (1). A locked button therefore proves which key was read. The avatar type is set
    // before the editor opens.
    MakeSeamless(TypeViewCharacter::characterInMysteyBox);
    Data::SetStatusItemPart(0, kHat, 0, 0, true);
    Data::SetStatusItemPart(0, kHat, 0, 1, false);
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_TRUE(Panel().VelaFirebaseeMysteyBox);
    ShowGrid(kHat);
    EXPECT_FALSE(SpriteButton(kHat, 0)->unlock);
}

// ---- focus ----

TEST_F(ItemGridTest, MarkerSitsOnTheSlotsItemAfterTheResetButton) {
    ASSERT_NE(OpenEditor(), nullptr);
    Canvas().SetSpritePart(kHat, 4);
    ViewPart* grid = ShowGrid(kHat);
    // Sprite 4 is child 5, since the reset button comes first. The same sum covers a hidden slot:
    // -1 + 1 gives child 0, the reset button.
    EXPECT_EQ(Focus2Parent(), grid->ListBt->GetChild(5));
    EXPECT_EQ(Canvas().indexPartTry, kHat);
    EXPECT_EQ(Canvas().indexSpritePartTry, 4);

    Canvas().SetSpritePart(kOutfit, -1);
    grid = ShowGrid(kOutfit);
    EXPECT_EQ(Focus2Parent(), grid->ListBt->GetChild(0)) << "a hidden slot marks the reset button";
    EXPECT_EQ(Canvas().indexPartTry, kOutfit);
    EXPECT_EQ(Canvas().indexSpritePartTry, -1);

    // The skin grid has no reset button and marks by colour.
    Canvas().SetValueSaveIndexPartColor(kSkin, 3);
    grid = ShowGrid(kSkin);
    // With no reset button there is no shift, so colour 3 is child 3.
    EXPECT_EQ(Focus2Parent(), grid->ListBt->GetChild(3));
}

// ---- taps ----

TEST_F(ItemGridTest, UnlockedSpriteTapDrawsCountsAStepAndBringsTheTools) {
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_FALSE(Panel().btCam->activeSelf());
    ViewPart* hats = ShowGrid(kHat);
    int item = FirstItemWithDefault(kHat, true);
    BtChange_Sprite_Part* b = SpriteButton(kHat, item);
    ASSERT_TRUE(b->unlock);
    // Showing a grid must not count as a tap on it; firstClick turns true only with the tap below.
    EXPECT_FALSE(hats->firstClick);

    b->OnTap();
    EXPECT_EQ(Canvas().indexPartSave[kHat], item);
    EXPECT_TRUE(Canvas().LayerShown(kHat));
    EXPECT_EQ(Canvas().LayerImage(kHat).sprite()->path(),
              Canvas().ConfigSprite->listPart[kHat].listSprite[size_t(item)]);
    EXPECT_TRUE(hats->firstClick);
    EXPECT_TRUE(Canvas().resetColor) << "the grid's first tap arms the tint reset";
    EXPECT_TRUE(hats->completeEdit);
    EXPECT_EQ(Panel().countCompleteStep, 1);
    EXPECT_TRUE(Panel().btCam->activeSelf()) << "the first chosen item brings the camera";
    EXPECT_TRUE(Panel().btChangePos->activeSelf());
    EXPECT_TRUE(Panel().checkCompleteEditPart[kHat]);
    EXPECT_EQ(Focus2Parent(), b->gameObject());

    // Cleared by hand so that the second tap can be seen not to set it again; without this line
    // the flag would still be true from the first tap.
    Canvas().resetColor = false;
    b->OnTap();
    EXPECT_FALSE(Canvas().resetColor) << "only the first tap of a grid";
    EXPECT_EQ(Panel().countCompleteStep, 1) << "one step per grid";

    // A grid that may not move its slot keeps the move button hidden.
    ShowGrid(29);
    EXPECT_FALSE(Panel().btChangePos->activeSelf());
    SpriteButton(29, FirstItemWithDefault(29, true))->OnTap();
    EXPECT_FALSE(Panel().btChangePos->activeSelf());
    // The count is kept per grid, not per tap: two taps in the hat grid made one step, and this
    // other grid adds the second.
    EXPECT_EQ(Panel().countCompleteStep, 2);
}

TEST_F(ItemGridTest, ColourTapShowsAndTintsTheBackground) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kFlatBg);
    int c = FirstItemWithDefault(kFlatBg, true);
    ASSERT_GE(c, 0);
    SpriteButton(kFlatBg, c)->OnTap();
    EXPECT_TRUE(Canvas().LayerShown(kFlatBg));
    // The button's index, the saved index and the palette position are one number, so the tint can
    // be looked up with c directly.
    EXPECT_EQ(Canvas().LayerImage(kFlatBg).color(), Palette("listColorFlatBG")[size_t(c)]);
    EXPECT_EQ(Canvas().indexSaveColor[kFlatBg], c);
    EXPECT_EQ(Panel().countCompleteStep, 1);
}

TEST_F(ItemGridTest, APickedBackgroundEmptiesTheBackgroundsStackedAboveIt) {
    constexpr int kScene = 29, kPattern = 32;
    ASSERT_NE(OpenEditor(), nullptr);
    // ASSERT in a lambda leaves only the lambda and needs a void return, which is why nothing is
    // returned here. A slot without an open item is reported, but the test body goes on to its own
    // checks.
    auto pick = [this](int slot) {
        ShowGrid(slot);
        int item = FirstItemWithDefault(slot, true);
        ASSERT_GE(item, 0) << "slot " << slot;
        SpriteButton(slot, item)->OnTap();
    };
    pick(kScene);
    ASSERT_TRUE(Canvas().LayerShown(kScene));
    // A flat colour lies under the scene: the scene goes, so the colour shows.
    pick(kFlatBg);
    EXPECT_TRUE(Canvas().LayerShown(kFlatBg));
    EXPECT_FALSE(Canvas().LayerShown(kScene));
    // Emptied means both that the layer is hidden and that the saved index is back at -1.
    EXPECT_EQ(Canvas().indexPartSave[kScene], -1);
    // A pattern lies above the colour: the colour stays recorded beneath it.
    pick(kPattern);
    EXPECT_TRUE(Canvas().LayerShown(kPattern));
    EXPECT_GE(Canvas().indexSaveColor[kFlatBg], 0);
    // The scene again: the pattern above it goes.
    pick(kScene);
    EXPECT_TRUE(Canvas().LayerShown(kScene));
    EXPECT_FALSE(Canvas().LayerShown(kPattern));
    EXPECT_EQ(Canvas().indexPartSave[kPattern], -1);
}

TEST_F(ItemGridTest, StickerAndBubbleTapsPlaceItemsWithoutCountingSteps) {
    ASSERT_NE(OpenEditor(), nullptr);
    ViewPart* grid = ShowGrid(kSticker);
    int s = FirstItemWithDefault(kSticker, true);
    grid->listBtSticker[size_t(s)]->OnTap();
    // A second tap on the same button adds a second sticker, where a sprite slot would only be
    // drawn again. The saved index still names the sprite last placed, not how many there are.
    grid->listBtSticker[size_t(s)]->OnTap();
    EXPECT_EQ(Canvas().listSticker.size(), 2u);
    EXPECT_EQ(Canvas().indexPartSave[kSticker], s);
    EXPECT_EQ(Panel().countCompleteStep, 0);
    EXPECT_FALSE(Panel().btChangePos->activeSelf());
    EXPECT_FALSE(Canvas().resetColor);
    EXPECT_TRUE(Panel().checkCompleteEditPart[kSticker]);

    grid = ShowGrid(kBubble);
    int k = FirstItemWithDefault(kBubble, true);
    grid->listBtBubble[size_t(k)]->OnTap();
    ASSERT_EQ(Canvas().listBubleChat.size(), 1u);
    EXPECT_EQ(Canvas().indexPartSave[kBubble], k);
    EXPECT_EQ(Focus2Parent(), grid->listBtBubble[size_t(k)]->gameObject());
}

TEST_F(ItemGridTest, ResetButtonsEmptyTheirSlot) {
    ASSERT_NE(OpenEditor(), nullptr);
    // Expects the slot's grid to have been shown already and its reset button to be child 0. The
    // lambda returns a pointer, which rules out ASSERT, so the null check guards the tap instead.
    auto reset = [](int slot) {
        auto* r = Panel()
                      .listViewPart[size_t(slot)]
                      ->ListBt->GetChild(0)
                      ->GetComponent<Bt_Reset_Sprite_part>();
        EXPECT_NE(r, nullptr);
        if (r) r->OnTap();
        return r;
    };

    ShowGrid(kFlatBg);
    SpriteButton(kFlatBg, FirstItemWithDefault(kFlatBg, true))->OnTap();
    Bt_Reset_Sprite_part* r = reset(kFlatBg);
    EXPECT_FALSE(Canvas().LayerShown(kFlatBg));
    EXPECT_EQ(Canvas().indexSaveColor[kFlatBg], -1);
    EXPECT_EQ(Focus2Parent(), r->gameObject());
    EXPECT_EQ(Canvas().indexPartTry, kFlatBg);
    EXPECT_EQ(Canvas().indexSpritePartTry, -1);

    // Nothing placed: the sticker reset changes nothing.
    ShowGrid(kSticker);
    Canvas().SetValueSaveIndexPart(kSticker, 5);
    reset(kSticker);
    // The 5 was written directly with no sticker on the canvas. Its survival shows that the reset
    // did nothing at all, rather than clearing the index of an empty list.
    EXPECT_EQ(Canvas().indexPartSave[kSticker], 5);
    Canvas().CreateSticker(kSticker, 0);
    Canvas().CreateSticker(kSticker, 1);
    // One reset removes every sticker, not just the newest: two were placed and none is left.
    reset(kSticker);
    EXPECT_TRUE(Canvas().listSticker.empty());
    EXPECT_EQ(Canvas().indexPartSave[kSticker], -1);

    ShowGrid(kHat);
    SpriteButton(kHat, 0)->OnTap();
    reset(kHat);
    EXPECT_FALSE(Canvas().LayerShown(kHat));
    EXPECT_EQ(Canvas().indexPartSave[kHat], -1);
}

// ---- the unlock road ----

TEST_F(ItemGridTest, LockedItemUnlocksOnlyWhenTheVideoRewards) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    int item = FirstItemWithDefault(kHat, false);
    ASSERT_GE(item, 0);
    BtChange_Sprite_Part* b = SpriteButton(kHat, item);
    int before = Canvas().indexPartSave[kHat];
    // Spelled out by hand so that a change in the key's form, which would lose unlocks already
    // stored, fails here. The numbers run together without separators: item 7 of slot 23 gives
    // status_unlock_item0237False.
    const std::string key =
        "status_unlock_item0" + std::to_string(kHat) + std::to_string(item) + "False";

    b->OnTap();
    // The fake host only records the request. Nothing answers it until Reward() is called, which
    // lets the test look at the state in between.
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "gameplay");
    EXPECT_EQ(host->videos[0].rewardType, "unlock_item_in_gameplay");
    auto asked = EventsNamed("video_element");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Text(asked[0], "item_name"),
              "brown_haired_girl/" + Panel().ConfigSprite->listPart[kHat].SpriteName(size_t(item)));
    EXPECT_EQ(Canvas().indexPartSave[kHat], before) << "nothing is drawn before the reward";
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(key));
    EXPECT_TRUE(EventsNamed("item_unlock").empty());

    host->Reward();
    // The fallback of -1 keeps a missing key apart from a stored 0, so only a real write of 1
    // passes.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key, -1), 1);
    EXPECT_TRUE(b->unlock);
    EXPECT_FALSE(BadgeShown(b));
    auto unlocked = EventsNamed("item_unlock");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(Text(unlocked[0], "unlock_type"), "video");
    EXPECT_EQ(Text(unlocked[0], "position"), "mode_avatar");
    EXPECT_EQ(Text(unlocked[0], "item_id"), ItemName(kHat, item));
    EXPECT_EQ(Canvas().indexPartSave[kHat], item) << "the tap is replayed and draws the item";
    EXPECT_EQ(Panel().countCompleteStep, 1);
    EXPECT_EQ(host->videos.size(), 1u) << "the replay does not ask again";
}

TEST_F(ItemGridTest, AColourSwatchUnlockedByVideoIsNamedByItsColourIndex) {
    // The skin grid offers more colours than the slot has sprites; lock the
    // last colour, beyond every sprite.
    int colour = int(Palette("listColorSkin").size()) - 1;
    Data::SetStatusItemPart(0, kSkin, colour, 0, false);
    ASSERT_NE(OpenEditor(), nullptr);
    // Guards the point of the test: the colour's index must lie past the last sprite. With 6
    // sprites and 10 colours it would be 9, for which no sprite name exists, hence the name built
    // from skin_ and the index.
    ASSERT_GE(colour, Panel().CountSpriteOfPart(kSkin));
    ShowGrid(kSkin);
    BtChange_Sprite_Part* b = SpriteButton(kSkin, colour);
    ASSERT_TRUE(b && b->btChangeSkin);
    ASSERT_FALSE(b->unlock);
    const std::string name = "brown_haired_girl/skin_" + std::to_string(colour);

    b->OnTap();
    auto asked = EventsNamed("video_element");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Text(asked[0], "item_name"), name);
    host->Reward();
    EXPECT_EQ(Data::GetStatusItemPart(0, kSkin, colour, false), 1);
    auto unlocked = EventsNamed("item_unlock");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(Text(unlocked[0], "item_id"), name);
    EXPECT_EQ(Text(unlocked[0], "unlock_type"), "video");
    EXPECT_EQ(Canvas().indexSaveColor[kSkin], colour) << "the replayed tap applies the colour";
    // Only messages about a missing sprite fail the test; they would show that the colour index
    // had been used to look up a sprite name.
    for (const auto& e : errors) EXPECT_EQ(e.find("no sprite"), std::string::npos) << e;
}

TEST_F(ItemGridTest, TapsWhileAVideoIsPendingDoNothing) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    int locked = FirstItemWithDefault(kHat, false);
    int open = FirstItemWithDefault(kHat, true);
    SpriteButton(kHat, locked)->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);

    // The pending request holds the whole editor, not just the button that asked: the same button,
    // an open item and another slot's tab are each tried, and none may act.
    SpriteButton(kHat, locked)->OnTap();
    SpriteButton(kHat, open)->OnTap();
    Tab(kOutfit)->OnTap();
    EXPECT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(EventsNamed("video_element").size(), 1u);
    EXPECT_NE(Canvas().indexPartSave[kHat], open);
    EXPECT_EQ(Panel().indexPartView, kHat);

    // A request that never answers (a video closed without its reward) stops
    // holding the controls after a moment.
    RunSeconds(PanelUI::kVideoAnswerSeconds + 0.1);
    // Only time has passed and no reward came, so this tap proves that the hold ends by itself.
    // The extra 0.1 seconds carries the clock past the limit.
    SpriteButton(kHat, open)->OnTap();
    EXPECT_EQ(Canvas().indexPartSave[kHat], open);
}

TEST_F(ItemGridTest, RewardForADestroyedButtonOrPanelDoesNothing) {
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    int item = FirstItemWithDefault(kHat, false);
    SpriteButton(kHat, item)->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);
    // The button goes at once, before the answer, so the reward's callback finds its target
    // destroyed. The -1 read afterwards means that the key was never written, not that a lock was
    // stored.
    eng::DestroyImmediate(SpriteButton(kHat, item)->gameObject());
    host->Reward();
    EXPECT_EQ(Data::GetStatusItemPart(0, kHat, item, false), -1);
    EXPECT_TRUE(EventsNamed("item_unlock").empty());

    // The whole editor gone (the player left) before the answer.
    Tab(kOutfit)->OnTap();
    ShowGrid(kOutfit);
    int outfit = FirstItemWithDefault(kOutfit, false);
    ASSERT_GE(outfit, 0);
    RunSeconds(PanelUI::kVideoAnswerSeconds + 0.1);
    // The wait before this tap outlasts any hold, so the tap reaches the button and makes the
    // second request that the next line counts.
    SpriteButton(kOutfit, outfit)->OnTap();
    ASSERT_EQ(host->videos.size(), 2u);
    eng::DestroyImmediate(UiController::instance->gameObject());
    host->Reward();
    EXPECT_EQ(Data::GetStatusItemPart(0, kOutfit, outfit, false), -1);
}

TEST_F(ItemGridTest, WithNoVideoReadyTheErrorPopupOpensAndNothingUnlocks) {
    // No fake host is left to record or answer the request, and an AdsController is put in the
    // scene. Both steps come before the editor opens.
    GameHost::Fake(nullptr);
    eng::GameObject::Create("AdsController")->AddComponent<AdsController>();
    ASSERT_NE(OpenEditor(), nullptr);
    ShowGrid(kHat);
    int item = FirstItemWithDefault(kHat, false);
    SpriteButton(kHat, item)->OnTap();
    Step(2);
    ASSERT_TRUE(UiController::instance);
    EXPECT_TRUE(UiController::instance->_popupError) << "the editor's error popup";
    EXPECT_EQ(Data::GetStatusItemPart(0, kHat, item, false), -1);
    EXPECT_FALSE(SpriteButton(kHat, item)->unlock);
    EXPECT_TRUE(EventsNamed("item_unlock").empty());
    // The asking event is sent for the attempt itself, so it is there even though no video could
    // be shown.
    EXPECT_EQ(EventsNamed("video_element").size(), 1u);
}

// ---- the position pad ----

class PadTest : public ItemGridTest {
  protected:
    // The order matters: the move button appears only after an item is chosen, so the tap comes
    // before BtChangePosition, and one frame passes before the pad is looked up. Returns null when
    // no pad opened, which callers check.
    PopupViewChangePos* OpenPad(int slot) {
        ShowGrid(slot);
        SpriteButton(slot, FirstItemWithDefault(slot, true))->OnTap();
        EXPECT_TRUE(Panel().btChangePos->activeSelf());
        Panel().BtChangePosition();
        Step();
        ViewPart* grid = Panel().listViewPart[size_t(slot)].get();
        return grid->viewPos ? grid->viewPos->GetComponent<PopupViewChangePos>() : nullptr;
    }
    static eng::Vec2 Pos(int layer) {
        return Canvas().LayerObject(layer).transform().localPosition();
    }
};

TEST_F(PadTest, HeldArrowsMoveTheLayerOneStepPerFrame) {
    ASSERT_NE(OpenEditor(), nullptr);
    PopupViewChangePos* pad = OpenPad(kLeftEye);
    ASSERT_NE(pad, nullptr);
    ViewPart* grid = Panel().listViewPart[kLeftEye].get();
    EXPECT_FALSE(grid->ListBt->activeSelf()) << "the pad takes the buttons' place";
    EXPECT_FALSE(Panel().btChangePos->activeSelf());
    EXPECT_EQ(pad->gameObject()->parent(), grid->gameObject());
    EXPECT_EQ(pad->transform().position(), grid->posCenter->transform().position());
    EXPECT_EQ(pad->icon->sprite()->path(),
              Panel().ConfigSprite->listPart[kLeftEye].listSprite[size_t(
                  Canvas().indexPartSave[kLeftEye])]);

    eng::Vec2 start = Canvas().posPartStart;
    pad->BtUp_Down();
    pad->BtRight_Down();
    Step(10);
    // One unit per frame: ten frames with up and right both held give (0, 10), with nothing added
    // sideways.
    EXPECT_EQ(Pos(kLeftEye), start + eng::Vec2(0, 10)) << "up wins over right";
    EXPECT_EQ(Pos(34), Pos(kLeftEye)) << "the eye's second layer goes along";
    // Right is still held, so letting go of up is enough for it to take over, without a new press:
    // five frames lead to (5, 10).
    pad->BtUp_Up();
    Step(5);
    EXPECT_EQ(Pos(kLeftEye), start + eng::Vec2(5, 10));
    pad->BtRight_Up();
    pad->BtLeft_Down();
    Step(2);
    pad->BtLeft_Up();
    pad->BtDown_Down();
    Step(3);
    pad->BtDown_Up();
    // Nothing is held for these three frames, so the layer must stand still. Two steps left and
    // three down from (5, 10) leave it at (3, 7).
    Step(3);
    EXPECT_EQ(Pos(kLeftEye), start + eng::Vec2(3, 7));

    pad->BtResetPos();
    EXPECT_EQ(Pos(kLeftEye), start);
    EXPECT_EQ(Pos(34), start);
}

TEST_F(PadTest, LeavingTheGridWithoutSavingPutsTheLayerBack) {
    ASSERT_NE(OpenEditor(), nullptr);
    PopupViewChangePos* pad = OpenPad(kFrontHair);
    ASSERT_NE(pad, nullptr);
    pad->BtLeft_Down();
    Step(6);
    pad->BtLeft_Up();
    // Makes sure that the layer really moved; otherwise the check for its return would pass
    // without anything having been put back.
    ASSERT_NE(Pos(kFrontHair), Canvas().posPartStart);
    ShowGrid(kHat);
    EXPECT_EQ(Pos(kFrontHair), Canvas().posPartStart);
    EXPECT_FALSE(Panel().listViewPart[kFrontHair]->viewPos);

    pad = OpenPad(kFrontHair);
    ASSERT_NE(pad, nullptr);
    pad->BtDown_Down();
    Step(4);
    pad->BtDown_Up();
    pad->BtSavePos();
    Step();
    EXPECT_FALSE(Panel().listViewPart[kFrontHair]->viewPos);
    EXPECT_TRUE(Panel().listViewPart[kFrontHair]->ListBt->activeSelf());
    ShowGrid(kHat);
    // Only the four saved steps down remain. Had the six unsaved steps left from the first visit
    // survived, the offset would be (-6, -4).
    EXPECT_EQ(Pos(kFrontHair), Canvas().posPartStart + eng::Vec2(0, -4)) << "a saved move stays";
}

}  // namespace
}  // namespace editortest
