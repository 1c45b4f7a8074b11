// The saved-avatar popup of the home scene over the real content: opened from
// an archive cell or by ID, renaming, deleting, editing again, the picture
// view's filter and flip and their save, and records that vanished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/OrvoAdsController.h"
#include "editor/CharacterInArchive.h"
#include "editor/PopupEditChar.h"
#include "editor/PopupFunction.h"
#include "editor/ViewArchive.h"
#include "foundation/LoadingController.h"
#include "foundation/UiControllerStart.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/editor/SaveTestSupport.h"

namespace editortest {
namespace {

// A record with two stickers and a bubble, flipped, under filter 2.
DataCharacter Decorated(int id) {
    DataCharacter c = Saved(id, "Decor", true);
    c.flip = true;
    c.indexFilter = 2;
    c.opacityFilter = 0.3f;
    c.indexColorPart[0] = 3;
    c.indexColorPart[9] = 2;
    c.positionPart[5] = {12, -3};
    DataItem s1{};
    s1.typeItem = TypeItem::sticker;
    s1.indexSprite = 0;
    s1.position = {100, 50};
    DataItem b{};
    b.typeItem = TypeItem::bubbleChat;
    b.indexSprite = 0;
    b.text = "Hi";
    b.position = {-80, 300};
    // Copied from the first sticker, so it shares its place and differs in sprite and flip. The
    // bubble goes between the two in the list, which makes the order of mixed kinds part of every
    // comparison.
    DataItem s2 = s1;
    s2.indexSprite = 1;
    s2.isFlip = true;
    c.listItem = {s1, b, s2};
    return c;
}

// Sets up the home scene with its real layouts and offers the ways a player reaches the popup:
// through an archive cell or by ID. Checks read the library back from storage, so that they see
// what was written and not what the popup remembers.
class PopupEditCharTest : public SaveScreenTest {
  protected:
    void SetUp() override {
        SaveScreenTest::SetUp();
        // The ad and loading controllers are created ahead of the canvas whose popups use them.
        eng::SceneManager::Register(0, "Start", [](eng::Scene&) {
            eng::Layouts::Instantiate("UI/Start/AdsController");
            eng::Layouts::Instantiate("UI/Start/LoadingController");
            eng::Layouts::Instantiate("UI/Start/Canvas");
        });
        // The editor scene is replaced by one marker object, enough to see that the change of
        // scene took place.
        eng::SceneManager::Register(1, "GamePlay",
                                    [](eng::Scene&) { eng::GameObject::Create("EditorArrived"); });
    }

    // Replaces the whole stored library and keeps the given order, so a record's place in the list
    // is its archive cell. Called while a popup is open, it makes a record vanish behind it.
    static void Store(const std::vector<DataCharacter>& records) {
        DataLibrary library;
        for (const auto& r : records) library.Append(r);
        DataLibrary::SaveCharactersData(library);
    }
    // The raw text shows whether anything was written at all, which comparing parsed records could
    // miss.
    static std::string StoredText() { return eng::PlayerPrefs::GetString("saveCharacter", ""); }

    void OpenHome() {
        if (!SeamlessData::instance) MakeSeamlessWithFilters();
        eng::SceneManager::LoadScene(0);
        Step(2);
    }
    // The hub on its archive tab with its grid built.
    void OpenArchive() {
        if (!UiControllerStart::instance) OpenHome();
        // The option is read when the hub opens, so it has to be set first.
        SeamlessData::instance->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
        UiControllerStart::instance->OpenPopupFunction();
        RunSeconds(0.3);
    }
    static std::vector<CharacterInArchive*> Cells() {
        std::vector<CharacterInArchive*> out;
        if (!ViewArchive::instance) return out;
        // After a rebuild the old cells may still hang under the grid until they are destroyed.
        // Counting them would give too many cells and shift the indexes.
        for (auto& c : ViewArchive::instance->viewPhoto->children())
            if (!c->destroyPending()) out.push_back(c->GetComponent<CharacterInArchive>());
        return out;
    }
    // Taps archive cell k (as its button does) and lets the popup come up.
    PopupEditChar* OpenFromCell(size_t k) {
        auto cells = Cells();
        // Returns null for a cell that does not exist, which the callers catch with an assertion.
        if (k >= cells.size()) return nullptr;
        cells[k]->OpenPopupEdit();
        Step(1);
        return PopupEditChar::instance.get();
    }
    // As the mystery box does: by ID, with the last index of the library.
    PopupEditChar* OpenById(int id, int lastIndex) {
        if (!UiControllerStart::instance) OpenHome();
        UiControllerStart::instance->OpenPopupEditChar();
        PopupEditChar* popup = PopupEditChar::instance.get();
        if (!popup) return nullptr;
        // ID and index must both be set before ShowAvatar, which looks up the record to draw.
        popup->SetIdChar(id);
        popup->SetIndexChar(lastIndex);
        popup->ShowAvatar(true);
        Step(1);
        return popup;
    }
    // Valid just while a popup exists; after closing and opening again it has to be called anew,
    // as the reference then belongs to the old popup.
    static PopupEditChar& P() { return *PopupEditChar::instance; }
    static bool PopupOpen() {
        eng::GameObject* g = UiControllerStart::instance->_popupEditChar.get();
        // A popup waiting to be destroyed counts as closed.
        return g && !g->destroyPending();
    }
    static size_t ItemsUnder(const AvatarView& v) {
        size_t n = 0;
        for (auto& c : v.itemParent->children())
            if (!c->destroyPending()) ++n;
        return n;
    }
    static void Click(const eng::Ref<eng::Button>& b) {
        // A failed assertion leaves this helper but not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(b);
        b->onClick();
    }
    // Types a name into the field as the player does: edit button, text, done.
    static void Rename(const std::string& text) {
        Click(P().btEditName);
        ASSERT_TRUE(P().textName->isFocused());
        P().textName->SetText(text);
        // Ending the edit is what stores the name; setting the text alone does not finish it.
        P().textName->DeactivateInputField();
    }
};

// ---- showing ----

TEST_F(PopupEditCharTest, ACellOpensItsAvatarOnBothCopiesWithItemsOnTheSmallOne) {
    Store({Saved(3, "3"), Decorated(44)});
    OpenArchive();
    ASSERT_EQ(Cells().size(), 2u);
    ASSERT_NE(OpenFromCell(1), nullptr);
    PopupEditChar& p = P();
    // Compares the complete record, so a field lost between storing and loading fails here.
    EXPECT_EQ(p.dataChar, Decorated(44));
    EXPECT_EQ(p.textName->text(), "Decor");
    EXPECT_FALSE(p.textName->interactable()) << "the name field starts closed";
    for (AvatarView* view : {&p.avatar, &p.avatarBig}) {
        ASSERT_TRUE(view->ConfigSprite);
        EXPECT_TRUE(view->IsFlipped());
        EXPECT_EQ(SpriteOf(*view, 16), view->ConfigSprite->listPart[16].listSprite[0]);
        EXPECT_EQ(SpriteOf(*view, 3), "") << "an empty slot stays hidden";
        // Skin takes its tint from its own colour list, while the hair in slot 9 uses the general
        // one.
        EXPECT_EQ(view->LayerImage(0).color(), SeamlessData::instance->listColorSkin[3]);
        EXPECT_EQ(view->LayerImage(9).color(), SeamlessData::instance->listColor[2]);
        EXPECT_EQ(view->LayerObject(5).transform().localPosition(), (eng::Vec2{12, -3}));
    }
    // Two stickers and one bubble.
    EXPECT_EQ(ItemsUnder(p.avatar), 3u);
    EXPECT_EQ(ItemsUnder(p.avatarBig), 0u) << "the large copy gets its items in the picture view";
    ASSERT_TRUE(p.imgFilterView->gameObject()->activeSelf());
    const auto filters = Palette("listColorFilter");
    // Filter numbers start at 1 because 0 means no filter, so filter 2 uses entry 1 of the
    // palette.
    EXPECT_NEAR(p.imgFilterView->color().g, filters[1].g, 1e-5);
    EXPECT_NEAR(p.imgFilterView->color().a, 0.3f, 1e-5);
    EXPECT_TRUE(p.popupMain->activeSelf());
    EXPECT_FALSE(p.popupSavePicture->activeSelf());
    EXPECT_FALSE(p.popupConfirm->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PopupEditCharTest, AShortUnnamedAvatarOpensFromItsCellUnderThePlaceholder) {
    Store({Saved(7, "7")});
    OpenArchive();
    ASSERT_NE(OpenFromCell(0), nullptr);
    // The name "7" was not chosen by the player (saveName is false), so the placeholder is shown
    // instead.
    EXPECT_EQ(P().textName->text(), "Name");
    EXPECT_FALSE(P().imgFilterView->gameObject()->activeSelf());
    EXPECT_FALSE(P().avatar.IsFlipped());
}

TEST_F(PopupEditCharTest, AnEyeWithAColourButNoSpriteDrawsWithoutIt) {
    DataCharacter c = Saved(5, "Eyeless", true);
    // Takes the eye away but leaves its colour, so drawing must not try to tint a sprite that is
    // not there.
    c.indexSpritePart[1] = -1;
    c.indexColorPart[1] = 2;
    Store({c});
    OpenArchive();
    ASSERT_NE(OpenFromCell(0), nullptr);
    EXPECT_FALSE(P().avatar.LayerShown(1));
    EXPECT_FALSE(P().avatar.LayerShown(34));
    // The empty eye must not stop the layers after it from being drawn.
    EXPECT_TRUE(P().avatar.LayerShown(16));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- renaming ----

TEST_F(PopupEditCharTest, RenameStoresTheFieldsTextCutAtTenCodePointsAndMarksIt) {
    struct Case {
        std::string typed, stored, cell;
    } cases[] = {
        {"Alexandrina Rose", "Alexandrin", "Alexandrin"},
        {"Jo", "Jo", "Jo"},  // short, but the player chose it
        {"Z", "Z", "Z"},
        {"ÉléonoreÀÖÜ", "ÉléonoreÀÖ", "ÉléonoreÀÖ"},  // cut by characters, not bytes
        {"", "", ""},                                 // an empty name is stored as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NewVisit();
        // The renamed record stands between two others, so a write to the wrong index is noticed
        // on either side.
        Store({Saved(3, "3"), Saved(8, "Mia", true), Saved(9, "9")});
        OpenArchive();
        ASSERT_NE(OpenFromCell(1), nullptr);
        Rename(c.typed);
        EXPECT_FALSE(P().textName->interactable()) << "the field closes when editing ends";
        DataLibrary stored = StoredLibrary();
        ASSERT_EQ(stored.listCharacter.size(), 3u);
        // Saved builds the same record with the new name, so equality proves that the parts were
        // left alone.
        DataCharacter expected = Saved(8, c.stored, true);
        EXPECT_EQ(stored.listCharacter[1], expected) << "only the name and its mark change";
        EXPECT_EQ(stored.listCharacter[0], Saved(3, "3"));
        EXPECT_EQ(stored.listCharacter[2], Saved(9, "9"));
        EXPECT_EQ(P().dataLibrary, stored) << "the popup reads the library again";
        EXPECT_EQ(CharacterInArchive::NameShown(stored.listCharacter[1]), c.cell);

        // Closing rebuilds the archive, whose cell shows the new name.
        Click(P().btClose);
        Step(2);
        EXPECT_FALSE(PopupOpen());
        auto cells = Cells();
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[1]->textName->text(), c.cell);
    }
}

TEST_F(PopupEditCharTest, ThePopupOfABoxAvatarAlreadySavedRenamesThatAvatar) {
    Store({Saved(10002, "10002"), Saved(4, "4"), Saved(5, "5")});
    OpenHome();
    // The box hands over the ID and the library's last index.
    ASSERT_NE(OpenById(10002, 2), nullptr);
    EXPECT_EQ(P().dataChar.ID, 10002);
    EXPECT_EQ(P().textName->text(), "10002") << "by ID the record's own name shows";
    Rename("Boxy");
    DataLibrary stored = StoredLibrary();
    EXPECT_EQ(stored.listCharacter[0].name, "Boxy");
    EXPECT_TRUE(stored.listCharacter[0].saveName);
    EXPECT_EQ(stored.listCharacter[2], Saved(5, "5"));
}

// ---- deleting ----

TEST_F(PopupEditCharTest, DeleteAsksFirstAndRemovesOnlyThatAvatarAfterTheInterstitial) {
    Store({Saved(3, "3"), Saved(4, "4"), Saved(5, "5")});
    OpenArchive();
    ASSERT_NE(OpenFromCell(1), nullptr);
    Click(P().btDelete);
    EXPECT_TRUE(P().popupConfirm->activeSelf());

    // Refusing shows an interstitial too, but leaves the library and the popup as they are.
    Click(P().btNo);
    EXPECT_EQ(host->inters, (std::vector<std::string>{"popup_edit_avatar"}));
    EXPECT_FALSE(P().popupConfirm->activeSelf());
    EXPECT_EQ(StoredLibrary().listCharacter.size(), 3u);
    EXPECT_TRUE(PopupOpen());

    Click(P().btDelete);
    // Holds the ad so that the library can be checked between the answer and the deletion.
    host->holdInters = true;
    Click(P().btYes);
    EXPECT_EQ(host->inters.back(), "popup_edit_avatar");
    EXPECT_EQ(StoredLibrary().listCharacter.size(), 3u) << "nothing before the ad closes";
    host->CloseHeldInters();
    DataLibrary stored = StoredLibrary();
    ASSERT_EQ(stored.listCharacter.size(), 2u);
    EXPECT_EQ(stored.listCharacter[0], Saved(3, "3"));
    EXPECT_EQ(stored.listCharacter[1], Saved(5, "5"));
    // Gives the popup time to go and the archive time to be built again.
    Step(2);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Cells().size(), 2u) << "the archive is rebuilt";
}

TEST_F(PopupEditCharTest, DeletingTheLastAvatarLeavesTheArchiveEmpty) {
    Store({Saved(6, "6")});
    OpenArchive();
    ASSERT_NE(OpenFromCell(0), nullptr);
    Click(P().btDelete);
    Click(P().btYes);
    Step(2);
    EXPECT_TRUE(StoredLibrary().listCharacter.empty());
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(PopupOpen());
}

TEST_F(PopupEditCharTest, ADeleteOfAVanishedAvatarWritesNothingAndStillCloses) {
    Store({Saved(3, "3"), Saved(4, "4")});
    OpenArchive();
    ASSERT_NE(OpenFromCell(1), nullptr);
    Store({Saved(3, "3")});  // gone behind the popup's back
    // Taken after the record was removed, so that it is the state the delete must leave untouched.
    const std::string before = StoredText();
    Click(P().btDelete);
    Click(P().btYes);
    EXPECT_EQ(StoredText(), before);
    Step(2);
    EXPECT_FALSE(PopupOpen());
}

// ---- editing again ----

TEST_F(PopupEditCharTest, EditAgainOpensTheEditorInLibraryModeAfterTheInterstitial) {
    // The game's own ad facade answers: no ad ready, so the continuation
    // runs at once.
    GameHost::Fake(nullptr);
    Store({Saved(3, "3"), Saved(44, "Lena", true)});
    OpenArchive();
    ASSERT_TRUE(AdsController::instance);
    ASSERT_TRUE(LoadingController::instance);
    ASSERT_NE(OpenFromCell(1), nullptr);
    Click(P().btEditAvatar);
    EXPECT_EQ(AdsController::instance->ads->positionIT, "popup_edit_avatar");
    // The ID and the mode are how the editor learns what to open, so they have to be set before
    // the scene changes.
    EXPECT_EQ(SeamlessData::instance->IdCharacterSelected, 44);
    EXPECT_EQ(SeamlessData::instance->typeViewCharacter, TypeViewCharacter::characterInLibrary);
    EXPECT_TRUE(LoadingController::instance->popupLoading->activeSelf());
    // The full length of the loading bar plus 0.3 s for the change of scene.
    RunSeconds(LoadingController::kLoadBarSeconds + 0.3);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
    EXPECT_NE(eng::GameObject::Find("EditorArrived"), nullptr);
    EXPECT_EQ(SeamlessData::instance->IdCharacterSelected, 44);
}

// ---- picture view ----

TEST_F(PopupEditCharTest, CameraShowsTheLargeCopyWithItsItemsOnceAndTheRecordsFilter) {
    Store({Decorated(44)});
    OpenArchive();
    ASSERT_NE(OpenFromCell(0), nullptr);
    PopupEditChar& p = P();
    // The record is flipped, so this turns the large copy unflipped. Opening the picture view has
    // to restore the stored direction.
    p.avatarBig.Flip();  // the view forgets a flip that was not saved
    Click(p.btCamera);
    EXPECT_EQ(host->clicks, (std::vector<std::string>{"button_camera"}));
    EXPECT_TRUE(p.popupSavePicture->activeSelf());
    EXPECT_FALSE(p.popupMain->activeSelf());
    EXPECT_TRUE(p.avatarBig.IsFlipped());
    EXPECT_EQ(ItemsUnder(p.avatarBig), 3u);
    EXPECT_EQ(ItemsUnder(p.avatar), 3u);
    EXPECT_EQ(p.avatarBig.LayerImage(0).color(), SeamlessData::instance->listColorSkin[3]);
    EXPECT_EQ(p.indexFilter, 2);
    EXPECT_TRUE(p.imgFilter->gameObject()->activeSelf());
    // The view starts with the slider at 1, which means an opacity of 0.5. The 0.3 stored in the
    // record is not taken over here, just its filter number.
    EXPECT_FLOAT_EQ(p.slider->value(), 1);
    EXPECT_FLOAT_EQ(p.opacityFilter, 0.5f);
    EXPECT_NEAR(p.imgFilter->color().a, 0.5f, 1e-6);
    EXPECT_EQ(p.Focus1->parent(), p.listBtFilter[2].get());

    // Back and in again: the items are not placed a second time.
    Click(p.btClosePopupSave);
    EXPECT_FALSE(p.popupSavePicture->activeSelf());
    EXPECT_TRUE(p.popupMain->activeSelf());
    Click(p.btCamera);
    // A frame runs first, so that items added by the second visit would be there to be counted.
    Step(1);
    EXPECT_EQ(ItemsUnder(p.avatarBig), 3u);
    EXPECT_TRUE(p.itemsOnBigCopy());
}

TEST_F(PopupEditCharTest, FiltersAndOpacityFollowTheButtonsAndTheSlider) {
    Store({Saved(44, "Lena", true)});
    OpenArchive();
    ASSERT_NE(OpenFromCell(0), nullptr);
    PopupEditChar& p = P();
    Click(p.btCamera);
    EXPECT_FALSE(p.imgFilter->gameObject()->activeSelf());
    const auto filters = Palette("listColorFilter");

    // The filter buttons, by their index.
    p.listBtFilter[4]->GetComponent<eng::Button>()->onClick();
    EXPECT_EQ(p.indexFilter, 4);
    EXPECT_NEAR(p.imgFilter->color().b, filters[3].b, 1e-5);
    EXPECT_EQ(p.Focus1->parent(), p.listBtFilter[4].get());
    p.slider->SetValue(0.6f);
    // The opacity is half the slider value: 0.6 gives 0.3.
    EXPECT_NEAR(p.opacityFilter, 0.3f, 1e-6);
    EXPECT_NEAR(p.imgFilter->color().a, 0.3f, 1e-6);
    // Filter 0 hides the layer and keeps the last opacity.
    p.ChangeFilter(0);
    EXPECT_FALSE(p.imgFilter->gameObject()->activeSelf());
    EXPECT_EQ(p.indexFilter, 0);
    EXPECT_NEAR(p.opacityFilter, 0.3f, 1e-6);
    // A filter the palette does not have changes nothing.
    p.ChangeFilter(int(filters.size()) + 1);
    EXPECT_EQ(p.indexFilter, 0);

    Click(p.btSave);
    Step(2);
    DataCharacter stored = StoredLibrary().listCharacter.at(0);
    // The chosen 0 is stored together with the opacity set earlier, as the two are kept
    // separately.
    EXPECT_EQ(stored.indexFilter, 0);
    EXPECT_NEAR(stored.opacityFilter, 0.3f, 1e-6);
}

TEST_F(PopupEditCharTest, SaveStoresFlipAndFilterOnlyAndTheArchiveDrawsItMirrored) {
    DataCharacter original = Decorated(44);
    // Starts unflipped, so that one press of the flip button makes a difference that can be
    // stored.
    original.flip = false;
    Store({Saved(3, "3"), original});
    OpenArchive();
    ASSERT_NE(OpenFromCell(1), nullptr);
    PopupEditChar& p = P();
    Click(p.btCamera);
    Click(p.btFlip);
    EXPECT_TRUE(p.avatarBig.IsFlipped());
    EXPECT_FALSE(p.avatar.IsFlipped()) << "only the large copy flips";
    p.ChangeFilter(5);
    // Half of 0.8 is the 0.4 expected in the record.
    p.slider->SetValue(0.8f);
    host->clicks.clear();
    host->holdInters = true;
    Click(p.btSave);
    EXPECT_EQ(host->inters.back(), "popup_edit_character");
    EXPECT_EQ(host->clicks, (std::vector<std::string>{"button_save"}));
    EXPECT_EQ(StoredLibrary().listCharacter[1], original) << "nothing before the ad closes";
    host->CloseHeldInters();

    DataLibrary stored = StoredLibrary();
    // Built from the original with three fields changed, so any other field touched by the save
    // makes the comparison fail.
    DataCharacter expected = original;
    expected.flip = true;
    expected.indexFilter = 5;
    expected.opacityFilter = 0.4f;
    ASSERT_EQ(stored.listCharacter.size(), 2u);
    EXPECT_EQ(stored.listCharacter[0], Saved(3, "3"));
    // An exact comparison: the opacity must come back from the stored text without losing digits.
    EXPECT_EQ(stored.listCharacter[1].opacityFilter, 0.4f);
    EXPECT_EQ(stored.listCharacter[1], expected);
    EXPECT_EQ(p.dataCharEdit, expected);
    Step(2);
    EXPECT_FALSE(PopupOpen());
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[1]->IsFlipped()) << "the rebuilt cell draws the stored flip";
    EXPECT_FALSE(cells[0]->IsFlipped());
    EXPECT_TRUE(cells[1]->imgFilter->gameObject()->activeSelf());

    // Flipping back and saving stores it unflipped again.
    host->holdInters = false;
    ASSERT_NE(OpenFromCell(1), nullptr);
    Click(P().btCamera);
    EXPECT_TRUE(P().avatarBig.IsFlipped());
    Click(P().btFlip);
    Click(P().btSave);
    // Saves the flip as it now stands, so a second flip takes the first one back.
    EXPECT_FALSE(StoredLibrary().listCharacter[1].flip);
}

// ---- vanished records ----

TEST_F(PopupEditCharTest, ASaveOfAVanishedAvatarClosesWithoutWriting) {
    Store({Saved(3, "3"), Saved(44, "Lena", true)});
    OpenArchive();
    ASSERT_NE(OpenFromCell(1), nullptr);
    Click(P().btCamera);
    Click(P().btFlip);
    // Removes avatar 44 while its picture view is open. The save must not add it again or write
    // its values into avatar 3.
    Store({Saved(3, "3")});
    const std::string before = StoredText();
    Click(P().btSave);
    EXPECT_EQ(StoredText(), before);
    Step(2);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(PopupEditCharTest, AnIdThatIsNotStoredOpensAnEmptyPopupWhoseActionsChangeNothing) {
    Store({Saved(3, "3")});
    OpenHome();
    const std::string before = StoredText();
    // ID 77 is unknown, while index 0 is the valid index of avatar 3. The popup must not fall back
    // to it.
    ASSERT_NE(OpenById(77, 0), nullptr);
    EXPECT_TRUE(Logged("no saved avatar 77"));
    // Slot 16 is filled in the stored avatar 3, so an empty layer shows that its look was not
    // borrowed.
    EXPECT_FALSE(P().avatar.LayerShown(16));
    Rename("Ghost");
    EXPECT_EQ(StoredText(), before);
    Click(P().btCamera);
    Click(P().btSave);
    EXPECT_EQ(StoredText(), before);
    Step(2);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(PopupEditCharTest, ADamagedCollectionIsNeverWrittenOver) {
    // Text that cannot be read as a library. Taking it for an empty one and saving would destroy
    // whatever could still be recovered from it.
    eng::PlayerPrefs::SetString("saveCharacter", "[not a library");
    OpenHome();
    ASSERT_NE(OpenById(3, 0), nullptr);
    Rename("Ghost");
    Click(P().btDelete);
    Click(P().btYes);
    EXPECT_EQ(StoredText(), "[not a library");
    // The delete closed the popup, so it is opened again to try the save as well.
    ASSERT_NE(OpenById(3, 0), nullptr);
    Click(P().btCamera);
    Click(P().btSave);
    EXPECT_EQ(StoredText(), "[not a library");
    Step(2);
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
}  // namespace editortest
