// The editor canvas: opening views, snapshot, save and the current look.
#include <gtest/gtest.h>

#include "editor/BubbleChat.h"
#include "editor/PanelCharacter.h"
#include "editor/Sticker.h"
#include "tests/editor/AvatarTestSupport.h"

namespace avatartest {
namespace {

// Opens the editor canvas for the different kinds of view and checks what it draws, what a
// snapshot collects and what a save writes. Stored data and the cross-scene view type are set up
// first, because OpenCanvas builds the look from them. GetData then turns the canvas into a
// record, newChar for a new avatar or dataCharEdit for an edited one, and takes item IDs from a
// stored counter. SaveData appends or replaces that record in the stored library, adding the flip
// and filter of that moment, and refuses a library it can't read. GetCharCurrent builds a similar
// record without touching the counters.
class PanelCharacterTest : public AvatarTest {
  protected:
    // A saved avatar of template 1 with colours, items, a flip and moved parts.
    static DataCharacter Saved(int id) {
        DataCharacter r =
            Look(1, {{0, 1}, {1, 2}, {2, 2}, {5, 3}, {9, 1}, {12, 2}, {25, 2}, {30, 0}});
        r.ID = id;
        r.name = "Mine";
        r.saveName = true;
        // Colours have their own array beside the sprites. Slots 12 and 25 get a sprite but no
        // colour here, so they keep -1.
        r.indexColorPart[0] = 2;
        r.indexColorPart[1] = 3;
        r.indexColorPart[9] = 1;
        r.indexColorPart[30] = 1;
        r.positionPart[5] = {4, -6};
        r.positionPart[2] = {2, 3};
        r.flip = true;
        DataItem sticker;
        sticker.ID = 40;
        sticker.typeItem = TypeItem::sticker;
        sticker.indexSprite = 1;
        sticker.position = {-50, 60};
        sticker.isFlip = true;
        DataItem bubble;
        bubble.ID = 41;
        bubble.typeItem = TypeItem::bubbleChat;
        bubble.indexSprite = 0;
        bubble.text = "hi";
        bubble.position = {70, 80};
        // The bubble stands before the sticker, so the two must be told apart by typeItem. The
        // fallback test relies on this order when it damages item 0 or item 1.
        r.listItem = {bubble, sticker};
        return r;
    }
    // Replaces the whole stored library and doesn't add to it.
    static void StoreLibrary(const std::vector<DataCharacter>& list) {
        DataLibrary lib;
        lib.listCharacter = list;
        DataLibrary::SaveCharactersData(lib);
    }
    // Gives the same text without storing it, for the shop and mystery-box lists and for cases
    // that store it themselves.
    static std::string LibraryText(const std::vector<DataCharacter>& list) {
        DataLibrary lib;
        lib.listCharacter = list;
        return eng::json::ToText(lib);
    }

    // The preset of template t as the test content writes it: slot 9 shows
    // sprite t % 4 in hair colour 2, the skin colour 1 is recorded only.
    void ExpectPreset(const PanelCharacter& c, int t, const std::string& set = "A") {
        EXPECT_EQ(c.indexChar, t);
        ASSERT_TRUE(c.ConfigSprite);
        // The number of sprites in slot 0 tells whose configuration was loaded: template 2 has 4 +
        // 2 = 6.
        EXPECT_EQ(c.ConfigSprite->listPart[0].listSprite.size(), size_t(4 + t));
        // A tinted hair slot draws from a second sprite list, here 36 for slot 9, and keeps its
        // own index. Template 3 shows sprite 3 of list 36.
        EXPECT_EQ(SpriteOf(c, 9), TestSpritePath(set, 36, t % 4));
        EXPECT_EQ(ColorOf(c, 9), TestListColor()[2]);
        EXPECT_EQ(SpriteOf(c, 5), TestSpritePath(set, 5, 2));
        EXPECT_EQ(SpriteOf(c, 12), TestSpritePath(set, 12, 1));
        EXPECT_TRUE(c.IsUntinted(0)) << "the default look records the skin colour only";
        EXPECT_EQ(c.indexSaveColor[0], 1);
        // An empty slot has to be both recorded as -1 and hidden.
        EXPECT_EQ(c.indexPartSave[3], -1);
        EXPECT_FALSE(Shown(c, 3));
        EXPECT_FALSE(c.editAvatar);
        EXPECT_FALSE(c.setSpriteDefault);
    }
};

TEST_F(PanelCharacterTest, DefaultViewDrawsTheTemplatePreset) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    Data::SetCharacterSelected(2);
    PanelCharacter* c = OpenCanvas();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(PanelCharacter::instance.get(), c);
    ExpectPreset(*c, 2);
    // The canvas takes its rest position from layer 0, and later moves and resets are measured
    // against it.
    EXPECT_EQ(c->posPartStart, c->LayerObject(0).transform().localPosition());
    EXPECT_EQ(c->itemParent.get(), c->gameObject());
    EXPECT_FALSE(c->VelaFirebaseeMysteyBox);
}

TEST_F(PanelCharacterTest, BackHairTintResetAppliesOnlyAfterTheOpening) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    Data::SetCharacterSelected(0);
    PanelCharacter* c = OpenCanvas();
    // Tints slot 12 with colour 3 from list 39. The sprite index stays at the preset's 1, so only
    // the list changes.
    c->SetColorHair(12, 39, 3);
    ASSERT_EQ(SpriteOf(*c, 12), A(39, 1));
    // The first b_hair chosen after a grid's first tap drops the tint.
    c->resetColor = true;
    // The armed flag makes this choice draw from the slot's own list 12, sets the colour to -1 and
    // is used up in doing so.
    c->SetSpritePart(12, 2);
    EXPECT_EQ(SpriteOf(*c, 12), A(12, 2));
    EXPECT_TRUE(c->IsUntinted(12));
    EXPECT_EQ(c->indexSaveColor[12], -1);
    EXPECT_FALSE(c->resetColor);
    // Editing a saved avatar keeps the tint.
    c->SetColorHair(12, 39, 3);
    c->editAvatar = true;
    c->resetColor = true;
    c->SetSpritePart(12, 0);
    // The new sprite still comes from tinted list 39 with colour 3. The flag stays armed, because
    // nothing used it.
    EXPECT_EQ(SpriteOf(*c, 12), A(39, 0));
    EXPECT_EQ(c->indexSaveColor[12], 3);
    EXPECT_TRUE(c->resetColor);
}

TEST_F(PanelCharacterTest, LibraryViewRebuildsTheSavedAvatar) {
    // The wanted record is the second one, so taking the first in the list would be noticed.
    StoreLibrary({Saved(3), Saved(7)});
    MakeSeamless(TypeViewCharacter::characterInLibrary, 7);
    FakePanel* panel = MakePanel();
    // The stored selection names template 4, but the record belongs to template 1 and must win.
    Data::SetCharacterSelected(4);
    PanelCharacter* c = OpenCanvas();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->editAvatar);
    ASSERT_TRUE(c->dataCharEdit);
    EXPECT_EQ(c->dataCharEdit->ID, 7);
    ASSERT_TRUE(panel->edited);
    EXPECT_EQ(panel->edited->ID, 7);
    EXPECT_TRUE(panel->editAvatar);

    EXPECT_EQ(c->indexChar, 1);
    EXPECT_EQ(c->ConfigSprite->listPart[0].listSprite.size(), 5u);
    EXPECT_EQ(SpriteOf(*c, 5), A(5, 3));
    // Slot 1 has a colour, so its sprite 2 is drawn from list 34 and not from its own.
    EXPECT_EQ(SpriteOf(*c, 1), A(34, 2));
    EXPECT_EQ(ColorOf(*c, 1), TestListColor()[3]);
    EXPECT_EQ(SpriteOf(*c, 9), A(36, 1));
    EXPECT_EQ(ColorOf(*c, 0), TestSkin()[2]);
    // Slot 25 has no colour of its own and takes skin colour 2 from slot 0. Its recorded colour
    // stays -1, as the comparison of the whole array below confirms.
    EXPECT_EQ(ColorOf(*c, 25), TestSkin()[2]);
    EXPECT_EQ(ColorOf(*c, 30), TestFlat()[1]);
    EXPECT_EQ(c->indexSaveColor, Saved(7).indexColorPart);
    EXPECT_EQ(c->indexPartSave, Saved(7).indexSpritePart);
    EXPECT_TRUE(c->IsFlipped());
    EXPECT_EQ(c->LayerObject(5).transform().localPosition(), (eng::Vec2{4, -6}));
    // Slot 2 was the one moved; layer 35 goes along with it.
    EXPECT_EQ(c->LayerObject(35).transform().localPosition(), (eng::Vec2{2, 3}));
    ASSERT_EQ(c->listSticker.size(), 1u);
    ASSERT_EQ(c->listBubleChat.size(), 1u);
    EXPECT_EQ(c->listSticker[0]->transform().localPosition(), (eng::Vec2{-50, 60}));
    EXPECT_TRUE(AvatarView::IsItemFlipped(*c->listSticker[0]));
    EXPECT_EQ(c->listBubleChat[0]->GetComponent<BubbleChat>()->text(), "hi");
    // The sprite indexes are kept in lists beside the placed items, one for stickers and one for
    // bubbles.
    EXPECT_EQ(c->listIndexSpriteItem, (std::vector<int>{1}));
    EXPECT_EQ(c->listIndexSpriteBubbleChat, (std::vector<int>{0}));
    EXPECT_FALSE(c->setSpriteDefault);
}

TEST_F(PanelCharacterTest, LibraryViewOfAMysteryBoxAvatarUsesItsConfiguration) {
    DataCharacter r = Saved(10002);
    // The view is still the library view; this flag on the record is what switches the sprites to
    // set B.
    r.inMB = true;
    StoreLibrary({r});
    MakeSeamless(TypeViewCharacter::characterInLibrary, 10002);
    PanelCharacter* c = OpenCanvas();
    EXPECT_TRUE(c->VelaFirebaseeMysteyBox);
    EXPECT_TRUE(c->editAvatar);
    EXPECT_EQ(SpriteOf(*c, 5), B(5, 3));
}

// Every way the library view can fail ends in the default look of the stored
// template, with nothing of the record left on the canvas.
TEST_F(PanelCharacterTest, LibraryViewFallsBackToTheDefaultLook) {
    struct Case {
        const char* what;
        std::string stored;  // the "saveCharacter" text
        bool libraryUnreadable;
    };
    DataCharacter badSticker = Saved(7);
    // Item 1 is the sticker and item 0 the bubble, in the order Saved puts them.
    badSticker.listItem[1].indexSprite = 9;
    DataCharacter badHair = Saved(7);
    badHair.indexColorPart[12] = 40;
    DataCharacter badBubble = Saved(7);
    badBubble.listItem[0].indexSprite = 5;
    const std::vector<Case> cases = {
        {"no record with the ID", LibraryText({Saved(3)}), false},
        {"a sticker outside its list", LibraryText({badSticker}), false},
        {"a bubble outside its list", LibraryText({badBubble}), false},
        {"a hair colour outside the palette", LibraryText({badHair}), false},
        {"an empty library", "", false},
        {"a damaged library", "{\"listCharacter\": [", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Stored preferences outlive this reset, and a save in an earlier case has changed the
        // library, so the text is stored anew for every case.
        eng::Engine::Get().Reset();
        Data::SetListCharacter(k.stored);
        Data::SetCharacterSelected(3);
        MakeSeamless(TypeViewCharacter::characterInLibrary, 7);
        PanelCharacter* c = OpenCanvas();
        ASSERT_NE(c, nullptr);
        ExpectPreset(*c, 3);
        EXPECT_TRUE(c->listSticker.empty());
        EXPECT_TRUE(c->listBubleChat.empty());
        // Some of these records fail on one item while their parts, flip and colours are valid.
        // The fallback has to clear those too, or the template would open with traces of the
        // record.
        EXPECT_FALSE(c->IsFlipped());
        for (int layer : {0, 1, 25, 30}) EXPECT_TRUE(c->IsUntinted(layer)) << layer;
        EXPECT_EQ(c->indexSaveColor[1], -1);

        // The new avatar it saves carries nothing of the record; a library
        // that cannot be read is left as it is.
        c->GetData();
        EXPECT_TRUE(c->newChar.listItem.empty());
        EXPECT_FALSE(c->newChar.flip);
        EXPECT_EQ(c->newChar.characterIndex, 3);
        bool saved = c->SaveData();
        // A record that can't be drawn doesn't block the save, and neither does an empty library.
        // Only the text that can't be parsed does.
        EXPECT_EQ(saved, !k.libraryUnreadable);
        if (k.libraryUnreadable) {
            EXPECT_EQ(Data::ListCharacter(), k.stored);
        }
    }
}

TEST_F(PanelCharacterTest, ShopViewDrawsOnlyTheBackHairColour) {
    DataCharacter shop = Look(2, {{0, 0}, {1, 1}, {2, 1}, {12, 2}, {16, 3}});
    shop.indexColorPart[0] = 2;
    shop.indexColorPart[1] = 3;
    shop.indexColorPart[12] = 4;
    shop.flip = true;
    shop.positionPart[16] = {20, 20};
    DataItem sticker;
    shop.listItem = {sticker};
    Data::SetDataAvatarShop(LibraryText({Look(2, {{0, 0}}), shop}));
    Data::SetCharacterSelected(2);
    SeamlessData* s = MakeSeamless(TypeViewCharacter::characterInShop);
    // The index counts within the stored shop list, so 1 picks the second look.
    s->indexCharInShop = 1;
    PanelCharacter* c = OpenCanvas();
    // Colour 4 is drawn on the back hair through list 39, while the colours of slots 0 and 1 are
    // merely recorded.
    EXPECT_EQ(SpriteOf(*c, 12), A(39, 2));
    EXPECT_EQ(ColorOf(*c, 12), TestListColor()[4]);
    EXPECT_TRUE(c->IsUntinted(1));
    EXPECT_TRUE(c->IsUntinted(0));
    EXPECT_EQ(SpriteOf(*c, 16), A(16, 3));
    // The stored offset of (20, 20) is ignored in this view, as are the flip and the sticker.
    EXPECT_EQ(c->LayerObject(16).transform().localPosition(), c->posPartStart);
    EXPECT_FALSE(c->IsFlipped());
    EXPECT_TRUE(c->listSticker.empty());
    EXPECT_FALSE(c->editAvatar);
    // The stored colours are recorded and go into the saved avatar.
    c->GetData();
    EXPECT_EQ(c->newChar.indexColorPart, shop.indexColorPart);
    ASSERT_TRUE(c->SaveData());
    DataLibrary lib = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(lib.listCharacter.size(), 1u);
    EXPECT_EQ(lib.listCharacter[0].indexColorPart, shop.indexColorPart);
}

TEST_F(PanelCharacterTest, MysteryBoxViews) {
    DataCharacter boxed = Look(1, {{0, 0}, {5, 1}, {9, 2}});
    boxed.indexColorPart[9] = 3;
    boxed.flip = true;
    // Two plain looks come first, so index 2 must reach the third entry.
    Data::SetdataAvatarMysteyBox(LibraryText({Look(1, {{0, 0}}), Look(1, {{0, 0}}), boxed}));
    Data::SetCharacterSelected(1);
    SeamlessData* s = MakeSeamless(TypeViewCharacter::characterInMysteyBox);
    s->viewFullCharMB = true;
    s->indexCharInMysteyBox = 2;
    PanelCharacter* c = OpenCanvas();
    EXPECT_TRUE(c->VelaFirebaseeMysteyBox);
    EXPECT_EQ(SpriteOf(*c, 5), B(5, 1));
    EXPECT_EQ(SpriteOf(*c, 9), B(9, 2)) << "colours are recorded, not drawn";
    EXPECT_TRUE(c->IsUntinted(9));
    EXPECT_EQ(c->indexSaveColor[9], 3);
    // The flip is applied here, unlike in the shop view.
    EXPECT_TRUE(c->IsFlipped());
    EXPECT_FALSE(c->editAvatar);
    c->GetData();
    ASSERT_TRUE(c->SaveData());
    // The saved record keeps the flag, which lets the library view find the right configuration
    // later.
    EXPECT_TRUE(DataLibrary::GetInstanceFromData().listCharacter.at(0).inMB);

    // Without the whole avatar: the template's preset from the box's configurations.
    eng::Engine::Get().Reset();
    s = MakeSeamless(TypeViewCharacter::characterInMysteyBox);
    // Only the cross-scene state is made again after the reset. The selected template 1 is still
    // in the stored preferences, and the preset check depends on that.
    s->viewFullCharMB = false;
    c = OpenCanvas();
    ExpectPreset(*c, 1, "B");
}

TEST_F(PanelCharacterTest, SnapshotOfANewAvatarNumbersItsItems) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    Data::SetCharacterSelected(0);
    // The two counters work differently. An item takes the current value and then raises it, so 5
    // gives IDs 5, 6 and 7 and leaves 8. An avatar raises it first, so 3 gives ID 4 and leaves 4.
    Data::SetCountIdItem(5);
    Data::SetCountIdCharacter(3);
    PanelCharacter* c = OpenCanvas();
    c->CreateSticker(28, 2);
    // The bubble is made between the two stickers, yet the snapshot lists the stickers first, so
    // the IDs don't follow the order of creation.
    c->CreateBubbleChat(33, 1);
    c->CreateSticker(28, 0);
    // Positions are cut towards zero when recorded: (12.7, -3.9) becomes (12, -3), where rounding
    // would give (13, -4).
    c->listSticker[1]->transform().SetLocalPosition({12.7f, -3.9f});
    c->ChangePosPart(5, 12.7f, -3.9f);
    c->GetData();
    const DataCharacter& r = c->newChar;
    EXPECT_EQ(r.ID, 4);
    EXPECT_EQ(r.name, "4");
    EXPECT_EQ(r.characterIndex, 0);
    EXPECT_EQ(Data::CountIdCharacter(), 4);
    // Keeps the item counter as it was before this snapshot took its IDs.
    EXPECT_EQ(c->oldCountIdItem, 5);
    EXPECT_EQ(Data::CountIdItem(), 8);
    ASSERT_EQ(r.listItem.size(), 3u);
    const std::vector<std::tuple<int, TypeItem, int>> items = {
        {5, TypeItem::sticker, 2}, {6, TypeItem::sticker, 0}, {7, TypeItem::bubbleChat, 1}};
    for (size_t k = 0; k < items.size(); ++k) {
        auto [id, type, sprite] = items[k];
        EXPECT_EQ(r.listItem[k].ID, id) << k;
        EXPECT_EQ(r.listItem[k].typeItem, type) << k;
        EXPECT_EQ(r.listItem[k].indexSprite, sprite) << k;
    }
    EXPECT_EQ(r.listItem[1].position, (eng::Vec2{12, -3}));
    // Nobody edited the bubble, so this is the text it was created with.
    EXPECT_EQ(r.listItem[2].text, "Hello!");
    EXPECT_EQ(r.positionPart[5], (eng::Vec2{12, -3}));
    EXPECT_EQ(r.indexSpritePart, c->indexPartSave);
    EXPECT_EQ(r.indexColorPart, c->indexSaveColor);

    // Another snapshot in the same visit makes a new record with new IDs.
    c->GetData();
    EXPECT_EQ(c->newChar.ID, 5);
    EXPECT_EQ(c->oldCountIdItem, 8);
    EXPECT_EQ(c->newChar.listItem[0].ID, 8);
    // The three items take IDs 8, 9 and 10, which leaves the counter at 11. The IDs of the first
    // snapshot aren't used again.
    EXPECT_EQ(Data::CountIdItem(), 11);
}

TEST_F(PanelCharacterTest, SnapshotAndSaveOfAnEditedAvatar) {
    DataCharacter other = Saved(3);
    StoreLibrary({other, Saved(7)});
    Data::SetCountIdItem(50);
    MakeSeamless(TypeViewCharacter::characterInLibrary, 7);
    PanelCharacter* c = OpenCanvas();
    ASSERT_TRUE(c->editAvatar);
    c->SetSpritePart(16, 2);
    c->DestroyAllBubbleChat();
    c->Flip();
    c->GetData();
    const DataCharacter& r = *c->dataCharEdit;
    EXPECT_EQ(r.ID, 7);
    EXPECT_EQ(r.name, "Mine");
    EXPECT_TRUE(r.saveName);
    EXPECT_EQ(r.characterIndex, 1);
    EXPECT_EQ(r.indexSpritePart[16], 2);
    ASSERT_EQ(r.listItem.size(), 1u);
    // The sticker is renumbered from 40 to 50: an edited avatar keeps its own ID and name, but its
    // items draw new IDs.
    EXPECT_EQ(r.listItem[0].ID, 50);
    EXPECT_EQ(Data::CountIdItem(), 51);
    EXPECT_EQ(Data::CountIdCharacter(), 0) << "an edit draws no avatar ID";

    // The filter and its opacity are read from this screen during the save, so it has to exist
    // before SaveData.
    FakeSavePicture* popup =
        eng::GameObject::Create("PopupSavePicture")->AddComponent<FakeSavePicture>();
    popup->filter = 2;
    popup->opacity = 0.4f;
    ASSERT_TRUE(c->SaveData());
    DataLibrary lib = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(lib.listCharacter.size(), 2u);
    // The edited record replaces the one with its ID in place, and the neighbour must come back
    // unchanged.
    EXPECT_EQ(lib.listCharacter[0], other);
    const DataCharacter& stored = lib.listCharacter[1];
    EXPECT_EQ(stored.ID, 7);
    EXPECT_FALSE(stored.flip) << "flipped twice";
    EXPECT_EQ(stored.indexFilter, 2);
    EXPECT_FLOAT_EQ(stored.opacityFilter, 0.4f);
    EXPECT_EQ(stored.indexSpritePart[16], 2);
    EXPECT_EQ(stored.listItem.size(), 1u);

    // An edited record that is no longer in the canvas's library saves nothing.
    c->dataCharEdit->ID = 99;
    std::string before = Data::ListCharacter();
    EXPECT_FALSE(c->SaveData());
    EXPECT_EQ(Data::ListCharacter(), before);
    // An edit without a record is refused as well, and isn't saved as a new avatar.
    c->dataCharEdit.reset();
    EXPECT_FALSE(c->SaveData());
}

TEST_F(PanelCharacterTest, SaveOfANewAvatarAppendsIt) {
    StoreLibrary({Saved(3)});
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    Data::SetCharacterSelected(2);
    Data::SetCountIdCharacter(3);
    PanelCharacter* c = OpenCanvas();
    FakeSavePicture* popup =
        eng::GameObject::Create("PopupSavePicture")->AddComponent<FakeSavePicture>();
    popup->filter = 3;
    popup->opacity = 0.25f;
    c->GetData();
    // The flip comes after the snapshot and still reaches the stored record, so SaveData reads it
    // from the canvas again.
    c->Flip();
    ASSERT_TRUE(c->SaveData());
    DataLibrary lib = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(lib.listCharacter.size(), 2u);
    const DataCharacter& r = lib.listCharacter[1];
    EXPECT_EQ(r.ID, 4);
    EXPECT_TRUE(r.flip);
    EXPECT_FALSE(r.inMB);
    EXPECT_EQ(r.indexFilter, 3);
    EXPECT_FLOAT_EQ(r.opacityFilter, 0.25f);
    EXPECT_EQ(r.characterIndex, 2);

    // Without the save-picture screen the record keeps its own filter.
    eng::Destroy(popup->gameObject());
    // One frame has to pass for the destroyed screen to be gone before the next save looks for it.
    eng::Engine::Get().RunFrames(1);
    c->GetData();
    ASSERT_TRUE(c->SaveData());
    // Entry 2 is the third record, after the stored one and the first save, and has the default
    // filter 0.
    EXPECT_EQ(DataLibrary::GetInstanceFromData().listCharacter.at(2).indexFilter, 0);
}

// SaveData doesn't take a snapshot itself. Without GetData it writes newChar as it was
// constructed, with ID 0.
TEST_F(PanelCharacterTest, SaveWithoutASnapshotAppendsAnEmptyRecord) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    PanelCharacter* c = OpenCanvas();
    ASSERT_TRUE(c->SaveData());
    DataLibrary lib = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(lib.listCharacter.size(), 1u);
    EXPECT_EQ(lib.listCharacter[0].ID, 0);
    EXPECT_EQ(lib.listCharacter[0].indexSpritePart, DataCharacter{}.indexSpritePart);
}

TEST_F(PanelCharacterTest, SaveRefusesALibraryItCannotRead) {
    MakeSeamless(TypeViewCharacter::defaultCharacter);
    PanelCharacter* c = OpenCanvas();
    c->GetData();
    // Text that is not a library, and libraries whose list has the wrong shape:
    // none may be replaced by a library holding only the new avatar.
    for (const std::string damaged :
         {"[1, 2, 3]", "{\"listCharacter\":{\"ID\":1}}", "{\"listCharacter\":5}",
          "{\"listCharacter\":[1, 2, 3]}"}) {
        SCOPED_TRACE(damaged);
        Data::SetListCharacter(damaged);
        // The stored text must also stay the same to the letter, since a refused save may not
        // write anything.
        EXPECT_FALSE(c->SaveData());
        EXPECT_EQ(Data::ListCharacter(), damaged);
    }
}

TEST_F(PanelCharacterTest, CurrentLookTouchesNoCounter) {
    Data::SetCountIdItem(9);
    Data::SetCountIdCharacter(2);
    MakeSeamless(TypeViewCharacter::characterInMysteyBox);
    Data::SetCharacterSelected(4);
    PanelCharacter* c = OpenCanvas();
    c->CreateBubbleChat(33, 1);
    c->CreateSticker(28, 0);
    c->Flip();
    // Cutting towards zero turns (-2.5, 1.5) into (-2, 1).
    c->ChangePosPart(9, -2.5f, 1.5f);
    DataCharacter r = c->GetCharCurrent();
    EXPECT_EQ(Data::CountIdItem(), 9);
    EXPECT_EQ(Data::CountIdCharacter(), 2);
    // An ID of 0 means none was drawn, and the items below carry 0 for the same reason.
    EXPECT_EQ(r.ID, 0);
    EXPECT_TRUE(r.flip);
    EXPECT_TRUE(r.inMB);
    EXPECT_EQ(r.characterIndex, 4);
    ASSERT_EQ(r.listItem.size(), 2u);
    // The sticker comes first although the bubble was made before it, the same order a snapshot
    // uses.
    EXPECT_EQ(r.listItem[0].typeItem, TypeItem::sticker);
    EXPECT_EQ(r.listItem[0].ID, 0);
    EXPECT_EQ(r.listItem[1].typeItem, TypeItem::bubbleChat);
    EXPECT_EQ(r.positionPart[9], (eng::Vec2{-2, 1}));
    EXPECT_EQ(r.indexSpritePart, c->indexPartSave);
}

TEST_F(PanelCharacterTest, CanvasWithoutCrossSceneStateOpensTheTemplateLook) {
    // No cross-scene state is made here, so the canvas has just the stored template number to go
    // by.
    Data::SetCharacterSelected(1);
    PanelCharacter* c = OpenCanvas();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->indexChar, 1);
    EXPECT_EQ(SpriteOf(*c, 5), A(5, 2));
    // No palettes: the preset's hair colour cannot be drawn and the view stops there.
    EXPECT_TRUE(c->IsUntinted(9));
    // The flag is down even though the view stopped before its end.
    EXPECT_FALSE(c->setSpriteDefault);
}

}  // namespace
}  // namespace avatartest
