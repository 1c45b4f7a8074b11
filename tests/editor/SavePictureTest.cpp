// The save-picture screen: filters and their opacity, the postcard and its
// seasons, flip and back, the save into the collection, and the picture to
// the gallery or the share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "editor/ShareSettings.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/render/PngEncoder.h"
#include "platform/ads/AdStandIns.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/services/Gallery.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LabelCheck.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/editor/SaveTestSupport.h"

namespace editortest {
namespace {

// An empty reference reads as inactive, so a false result covers both an object that is switched
// off and one that is not there; a true result proves that the object exists.
bool Active(const eng::Ref<eng::GameObject>& g) {
    return g && g->activeSelf();
}
// The overload for components asks the owning game object and treats null the same way. Component
// references are passed with .get() to reach it.
bool Active(eng::Component* c) {
    return c && c->gameObject()->activeSelf();
}

// The colour comes in by value, so the palette entry handed over keeps its own alpha.
// Rgb(palette[2], 0.5f) is that entry's red, green and blue at half opacity.
eng::Color Rgb(eng::Color c, float a) {
    c.a = a;
    return c;
}

// One step of an 8-bit channel is about 0.0039, so a tolerance of 1e-4 absorbs float rounding but
// still catches a colour that is one step off. The four expectations are non-fatal, so one failure
// reports each channel that differs.
void ExpectColor(const eng::Color& got, const eng::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own, apart from the
// postcard tests that share the same base.
class SavePictureTest : public SaveScreenTest {};

// ---- filters ----

TEST_F(SavePictureTest, FilterTintsTheLayerAtHalfTheSliderAndZeroHidesIt) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    PopupSavePicture& s = Screen();
    const auto palette = Palette("listColorFilter");
    // The test reads palette[1] and palette[2] below, so it stops here if the palette is too short
    // for them.
    ASSERT_GE(palette.size(), 3u);
    EXPECT_FALSE(s.usePostcard);
    EXPECT_TRUE(Active(s.objFilter));
    EXPECT_TRUE(Active(s.objImgFrame));
    EXPECT_FALSE(Active(s.viewPostCard));
    EXPECT_FALSE(Active(s.imgFilter.get()));
    EXPECT_EQ(s.indexFilter(), 0);

    // Moves the slider off full first. Without this the check that ChangeFilter puts it back to 1
    // could pass on a slider that had never moved.
    s.slider->SetValue(0.2f);
    s.ChangeFilter(3);
    EXPECT_TRUE(Active(s.imgFilter.get()));
    EXPECT_FLOAT_EQ(s.slider->value(), 1.f) << "a new filter resets the slider";
    // Filter numbers are one ahead of the palette because 0 means no filter: filter 3 takes
    // palette[2]. A full slider gives an opacity of 1 * 0.5 = 0.5.
    ExpectColor(s.imgFilter->color(), Rgb(palette[2], 0.5f));
    EXPECT_EQ(s.indexFilter(), 3);
    EXPECT_FLOAT_EQ(s.opacityFilter(), 0.5f);

    // Moving the slider alone must reach both the value to be saved and the layer on screen: 0.6 *
    // 0.5 = 0.3 in each.
    s.slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(s.opacityFilter(), 0.3f);
    EXPECT_NEAR(s.imgFilter->color().a, 0.3f, 1e-5);

    s.ChangeFilter(0);
    EXPECT_FALSE(Active(s.imgFilter.get()));
    EXPECT_EQ(s.indexFilter(), 0);

    // No such filter: nothing changes.
    s.ChangeFilter(2);
    // Valid numbers run from 0 to palette.size(), so size + 1 is the first one out of range.
    // Filter 2 is chosen just before, so that a reset to 0 would show up as a change.
    s.ChangeFilter(int(palette.size()) + 1);
    EXPECT_EQ(s.indexFilter(), 2);
    ExpectColor(s.imgFilter->color(), Rgb(palette[1], 0.5f));
}

TEST_F(SavePictureTest, FilterButtonsTapThroughTheScreenAndMoveTheMarker) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    PopupSavePicture& s = Screen();
    // One button for each palette colour plus the "none" button at index 0, which makes a button's
    // index equal to its filter number.
    ASSERT_EQ(s.btFilters.size(), Palette("listColorFilter").size() + 1);
    // The marker is moved by giving it a new parent, so its parent tells which button is marked.
    EXPECT_EQ(s.Focus1->parent(), s.btFilters[0].get()) << "a new avatar starts on filter 0";
    // Every button but "none" shows its colour.
    auto* swatch = s.btFilters[4]->FindChild("Swatch")->GetComponent<eng::Image>();
    ExpectColor(swatch->color(), Palette("listColorFilter")[3]);

    // Taps by screen path instead of calling ChangeFilter, so a button wired to the wrong number,
    // or one that cannot be reached, fails here.
    Run({"tap " + ScreenPath("BottomPanel/ObjFilter/Filters/4"), "wait 0.1"});
    EXPECT_EQ(s.indexFilter(), 4);
    EXPECT_EQ(s.Focus1->parent(), s.btFilters[4].get());
    Run({"tap " + ScreenPath("BottomPanel/ObjFilter/Filters/0"), "wait 0.1"});
    EXPECT_EQ(s.indexFilter(), 0);
    EXPECT_FALSE(Active(s.imgFilter.get()));
    EXPECT_EQ(s.Focus1->parent(), s.btFilters[0].get());
}

TEST_F(SavePictureTest, EditedAvatarOpensWithItsFilterAtHalfOpacityAndKeepsItOnSave) {
    DataCharacter saved = Look(0, {{0, 0}, {1, 1}, {9, 2}, {16, 1}});
    saved.ID = 4;
    saved.name = "Mia";
    saved.saveName = true;
    saved.indexFilter = 2;
    // Differs from the 0.5 expected later on purpose: the screen takes over the saved filter
    // number but starts at the opacity of a full slider, and a save then replaces 0.3 with 0.5.
    saved.opacityFilter = 0.3f;
    // A full copy with another ID, appended first, so the edited avatar sits at index 1. A save
    // that replaced the first entry, or matched on name or look, would damage this one and fail
    // the last comparison.
    DataCharacter other = saved;
    other.ID = 5;
    DataLibrary library;
    library.Append(other);
    library.Append(saved);
    DataLibrary::SaveCharactersData(library);
    // The 4 is the ID of the avatar being edited, not its place in the list, which is 1.
    MakeSeamlessWithFilters(TypeViewCharacter::characterInLibrary, 4);

    ASSERT_NE(OpenSaveScreen(), nullptr);
    PopupSavePicture& s = Screen();
    EXPECT_EQ(s.indexFilter(), 2);
    EXPECT_FLOAT_EQ(s.opacityFilter(), 0.5f);
    EXPECT_TRUE(Active(s.imgFilter.get()));
    EXPECT_EQ(s.Focus1->parent(), s.btFilters[2].get());

    s.BtSave();
    DataLibrary stored = StoredLibrary();
    ASSERT_EQ(stored.listCharacter.size(), 2u) << "an edited avatar is replaced, not added";
    EXPECT_EQ(stored.listCharacter[1].ID, 4);
    EXPECT_EQ(stored.listCharacter[1].name, "Mia");
    EXPECT_EQ(stored.listCharacter[1].indexFilter, 2);
    EXPECT_FLOAT_EQ(stored.listCharacter[1].opacityFilter, 0.5f);
    EXPECT_EQ(stored.listCharacter[0], other);
}

// ---- flip, back, save ----

TEST_F(SavePictureTest, FlipAndBackRunAfterTheInterstitial) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    // With this set the host keeps the interstitial open until CloseHeldInters, which gives the
    // test a moment between the tap and the action that waits for it.
    host->holdInters = true;
    Screen().BtFlip();
    EXPECT_FALSE(Canvas().IsFlipped()) << "the flip waits for the interstitial";
    host->CloseHeldInters();
    EXPECT_TRUE(Canvas().IsFlipped());
    // Flipping is a toggle, so a second round through the interstitial brings the canvas back to
    // where it began.
    Screen().BtFlip();
    host->CloseHeldInters();
    EXPECT_FALSE(Canvas().IsFlipped());

    Screen().BtBack();
    host->CloseHeldInters();
    // One entry for each tap, two flips and one back, all under the same placement name.
    EXPECT_EQ(host->inters, (std::vector<std::string>{"popup_save_picture", "popup_save_picture",
                                                      "popup_save_picture"}));
    Step(2);
    EXPECT_FALSE(HasPopup("PopupSavePicture"));
    EXPECT_FALSE(PopupSavePicture::instance);
    EXPECT_TRUE(UiController::instance->_panelUI->activeSelf()) << "the panel is shown again";
    // Back closes the popup within the current scene. A successful save, by contrast, raises this
    // count to 1.
    EXPECT_EQ(host->leaves, 0);
}

TEST_F(SavePictureTest, SaveStoresOnceThenHandsTheArchiveToTheHomeSceneAndLeaves) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    Screen().ChangeFilter(5);
    Screen().slider->SetValue(0.8f);
    // ActionFlip flips at once, without an interstitial, so the list of interstitials counted
    // below holds nothing but what the save adds.
    Screen().ActionFlip();
    host->holdInters = true;
    Screen().BtSave();
    Screen().BtSave();  // a second tap while the first save runs
    // The first save is still waiting for its interstitial, so the second tap must add neither
    // another interstitial nor another event. The event itself is sent at the tap, before anything
    // is stored.
    EXPECT_EQ(host->inters.size(), 1u);
    EXPECT_EQ(EventsNamed("doll_save").size(), 1u);
    EXPECT_TRUE(StoredLibrary().listCharacter.empty()) << "stored after the interstitial";
    host->CloseHeldInters();

    DataLibrary stored = StoredLibrary();
    ASSERT_EQ(stored.listCharacter.size(), 1u);
    const DataCharacter& rec = stored.listCharacter[0];
    // A new avatar takes the current value of the character counter as its ID.
    EXPECT_EQ(rec.ID, Data::CountIdCharacter());
    EXPECT_EQ(rec.indexFilter, 5);
    // The record keeps the halved opacity, not the slider position: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(rec.opacityFilter, 0.4f);
    EXPECT_TRUE(rec.flip);
    // These two fields carry the request across the scene change: the flag says that a popup is
    // wanted and the option says which one.
    EXPECT_TRUE(SeamlessData::instance->onPopupFunction);
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::archive);
    EXPECT_EQ(host->clicks, std::vector<std::string>{"button_save"});
    EXPECT_EQ(host->leaves, 1);

    // The guard stays up after a successful save, so a late tap starts nothing while the scene is
    // being left.
    Screen().BtSave();
    EXPECT_EQ(host->inters.size(), 1u) << "the screen is on its way out";
}

TEST_F(SavePictureTest, ASaveThatCannotWriteTheCollectionStaysOnTheScreen) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    // Text that does not parse under the collection's key makes the save fail. The interstitial is
    // not held in this test, so the whole attempt has run by the time BtSave returns.
    eng::PlayerPrefs::SetString("saveCharacter", "{damaged");
    Screen().BtSave();
    // Compares the raw text, so even writing back an empty collection over the damaged one would
    // fail. The player's data has to stay as it was found.
    EXPECT_EQ(eng::PlayerPrefs::GetString("saveCharacter", ""), "{damaged")
        << "nothing overwritten";
    EXPECT_EQ(host->leaves, 0);
    EXPECT_FALSE(SeamlessData::instance->onPopupFunction);
    EXPECT_TRUE(host->clicks.empty());
    EXPECT_TRUE(Logged("staying on the screen"));
    EXPECT_TRUE(PopupSavePicture::instance);
    // The flag that swallows a second tap has to be cleared on failure, otherwise the retry
    // further down would be ignored.
    EXPECT_FALSE(Screen().saving()) << "the player may try again";
    // The player is told, over the screen.
    ASSERT_TRUE(HasPopup("NotificationNotSaved"));
    eng::GameObject* notice = UiController::instance->_notificationNotSaved.get();
    EXPECT_EQ(notice->FindChild("Text")->GetComponent<eng::Text>()->text(), "Avatar not saved");
    EXPECT_FALSE(HasPopup("NotificationSave"));
    RunSeconds(3.2);
    EXPECT_FALSE(HasPopup("NotificationNotSaved")) << "the notice goes by itself";
    EXPECT_TRUE(HasPopup("PopupSavePicture"));

    // A missing key reads as an empty collection, so the same screen can now save: one avatar is
    // stored and the scene is left.
    eng::PlayerPrefs::DeleteKey("saveCharacter");
    Screen().BtSave();
    EXPECT_EQ(StoredLibrary().listCharacter.size(), 1u);
    EXPECT_EQ(host->leaves, 1);
    EXPECT_FALSE(HasPopup("NotificationNotSaved"));
}

TEST_F(SavePictureTest, TheGalleryNoticeAndTheRefusedSaveNoticeTakeEachOthersPlace) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    Pipeline().OnSaveScreenshotTapped(SavePicture::kGallery);
    // The capture waits for the end of the frame and the gallery answers some frames later, so the
    // notice is looked for after six steps.
    Step(6);
    ASSERT_TRUE(HasPopup("NotificationSave"));
    // Damages the collection only; the gallery does not depend on it, so the later gallery save
    // still succeeds and can push out the refusal. Both directions are covered this way.
    eng::PlayerPrefs::SetString("saveCharacter", "{damaged");
    Screen().BtSave();
    EXPECT_TRUE(HasPopup("NotificationNotSaved"));
    EXPECT_FALSE(HasPopup("NotificationSave"));
    Pipeline().OnSaveScreenshotTapped(SavePicture::kGallery);
    Step(6);
    EXPECT_TRUE(HasPopup("NotificationSave"));
    EXPECT_FALSE(HasPopup("NotificationNotSaved"));
}

// ---- gallery and share ----

TEST_F(SavePictureTest, GalleryFileNameIsAvatarAndTheLocalTime) {
    struct Case {
        eng::DateTime at;
        const char* name;
    } cases[] = {
        {{2026, 3, 3, 14, 5, 9}, "avatar_20260303140509"},
        {{2025, 12, 31, 23, 59, 58}, "avatar_20251231235958"},
        {{2027, 1, 2, 0, 0, 0}, "avatar_20270102000000"},
    };
    for (const Case& c : cases) {
        // The name is built from the clock down to the second, so the time is pinned for each
        // case. The rows cover padding to two digits (14:05:09 gives 140509), the last seconds of
        // a year, and midnight, which stays 000000.
        eng::WallClock::SetFixed(UnixOf(c.at), 0);
        EXPECT_EQ(SavePicture::GetFileName(), c.name);
    }
}

TEST_F(SavePictureTest, GallerySaveWritesACapturePngIntoTheAvatarAlbumAndShowsTheNotice) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    SavePicture& p = Pipeline();
    Screen().ChangeFilter(2);
    // The button's tap, as the event system delivers it.
    Screen().btGallery->onClick();
    // The frame is out of the picture while it is taken.
    EXPECT_FALSE(p.imgFrame->activeSelf());
    // Taken at the end of the frame; the wait shows until the gallery answers.
    Step(1);
    EXPECT_TRUE(HasPopup("PopupLoadingFake"));
    EXPECT_TRUE(p.imgFrame->activeSelf()) << "the frame is back";
    Step(5);
    // Fatal on purpose, since the next line takes a reference to the first entry.
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    const eng::GallerySave& save = eng::Gallery::Saves()[0];
    EXPECT_TRUE(save.success) << save.error;
    EXPECT_EQ(save.album, "Avatar");
    // The date and the hour must match the test clock, 14 h on 3 March 2026; the last four digits,
    // minutes and seconds, are left open.
    EXPECT_TRUE(std::regex_match(save.fileName, std::regex("avatar_2026030314\\d{4}")))
        << save.fileName;
    EXPECT_EQ(std::filesystem::path(save.path).parent_path(),
              std::filesystem::path(eng::Paths::PicturesDir()) / "Avatar");
    // Decodes the file instead of merely looking for it, so an empty or broken PNG fails too.
    auto png = DecodePng(save.path);
    ASSERT_TRUE(png) << save.path << " is not a picture";
    EXPECT_EQ(png->width, p.targetWidth);
    EXPECT_EQ(png->height, p.targetHeight);
    EXPECT_EQ(p.ss.width, 816);
    EXPECT_EQ(p.ss.height, 1020);

    EXPECT_TRUE(HasPopup("NotificationSave"));
    EXPECT_FALSE(HasPopup("PopupLoadingFake"));
    EXPECT_EQ(host->clicks, std::vector<std::string>{"button_download"});
}

TEST_F(SavePictureTest, TheCapturedPictureIsTheAvatarUnderItsFilter) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    SavePicture& p = Pipeline();
    p.OnSaveScreenshotTapped(SavePicture::kGallery);
    Step(6);
    // Copied by value because the second capture fills the same member again; a reference would
    // compare the filtered picture with itself.
    eng::Pixels plain = p.ss;
    Screen().ChangeFilter(8);
    p.OnSaveScreenshotTapped(SavePicture::kGallery);
    Step(6);
    eng::Pixels filtered = p.ss;
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(filtered.empty());
    // The avatar fills the picture: no bare canvas background at the centre,
    // and the frame's border does not show at the edge.
    eng::Color centre = plain.At(plain.width / 2, plain.height / 3);
    // The point counts as bare background only if red, green and blue all lie within 0.01 of
    // F3E8FB, so an avatar colour that happens to share one or two channels with it still passes.
    EXPECT_FALSE(std::abs(centre.r - 0xF3 / 255.f) < 0.01f &&
                 std::abs(centre.g - 0xE8 / 255.f) < 0.01f &&
                 std::abs(centre.b - 0xFB / 255.f) < 0.01f);
    // The darkest filter darkens every part of the picture.
    eng::Color a = plain.At(10, 10), b = filtered.At(10, 10);
    // A point close to the corner is used so that the filter layer has to reach the edge of the
    // picture. The channel sums are compared, so a tint may leave one channel as it was.
    EXPECT_LT(b.r + b.g + b.b, a.r + a.g + a.b);
    EXPECT_EQ(eng::Gallery::Saves().size(), 2u);
}

TEST_F(SavePictureTest, AFailedGallerySaveShowsNoNoticeAndIsLogged) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    eng::Gallery::SetFailure("no space left");
    Pipeline().OnSaveScreenshotTapped(SavePicture::kGallery);
    Step(6);
    // A refused save is still recorded, with success set to false, which shows that the attempt
    // was made and reached the gallery.
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    EXPECT_FALSE(eng::Gallery::Saves()[0].success);
    EXPECT_FALSE(HasPopup("NotificationSave"));
    EXPECT_FALSE(HasPopup("PopupLoadingFake")) << "the wait ends either way";
    EXPECT_TRUE(Logged("no space left"));
}

TEST_F(SavePictureTest, ShareWritesSharedImgIntoTheCacheWithTitleAndStoreLink) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    const std::string file = eng::Paths::CacheDir() + "/shared img.png";
    Run({"tap " + ScreenPath("BottomPanel/BtShare")});
    EXPECT_FALSE(HasPopup("PopupLoadingFake")) << "sharing shows no wait";
    Step(6);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 1u);
    const eng::ShareRequest& r = eng::ShareSheet::Shares()[0].request;
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.title, "Dollivo!");
    // The literal pins what the receiver sees, and the next line ties it to the loaded settings. A
    // change of settings therefore has to be made here as well.
    EXPECT_EQ(r.text, "https://play.google.com/store/apps/details?id=com.orvo.dollivo");
    EXPECT_EQ(r.text, ShareSettings::Load().StoreLink());
    ASSERT_TRUE(DecodePng(file));
    EXPECT_TRUE(HasPopup("NotificationShare"));
    EXPECT_EQ(host->clicks, std::vector<std::string>{"button_share"});

    // Sharing again replaces the file.
    auto before = std::filesystem::last_write_time(file);
    Screen().ChangeFilter(1);
    Pipeline().OnSaveScreenshotTapped(SavePicture::kShare);
    Step(6);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 2u);
    EXPECT_EQ(eng::ShareSheet::Shares()[1].request.file, file);
    // Greater or equal, because two writes this close together may get the same time stamp on a
    // coarse file system.
    EXPECT_GE(std::filesystem::last_write_time(file), before);
    int named = 0;
    // The comparison yields 0 or 1, so this counts the names that begin with "shared img". A
    // second, numbered copy beside the first would bring the count to 2.
    for (auto& e : std::filesystem::directory_iterator(eng::Paths::CacheDir()))
        named += e.path().filename().string().find("shared img") == 0;
    EXPECT_EQ(named, 1);
}

TEST_F(SavePictureTest, AShareThatDidNotHappenSaysSo) {
    ASSERT_NE(OpenSaveScreen(), nullptr);
    // First case: the share sheet itself answers that nothing was shared.
    eng::ShareSheet::SetResult(eng::ShareResult::NotShared);
    Pipeline().OnSaveScreenshotTapped(SavePicture::kShare);
    Step(6);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 1u);
    EXPECT_FALSE(HasPopup("NotificationShare"));
    EXPECT_TRUE(HasPopup("NotificationNotShared"));
    EXPECT_TRUE(Logged("not shared"));
    EXPECT_TRUE(Pipeline().imgFrame->activeSelf()) << "the frame is back either way";

    // The desktop's opener is missing: nothing is shared either.
    eng::ShareSheet::SetResult(eng::ShareResult::Shared);
    // In window mode a share goes through the process launcher. The sheet's own result was set
    // back to Shared just above, so the NotShared recorded below can come from the launcher alone.
    eng::Services::SetWindowMode(true);
    eng::ProcessLauncher::SetRecordedOutcome(false);
    Pipeline().OnSaveScreenshotTapped(SavePicture::kShare);
    Step(6);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 2u);
    EXPECT_EQ(eng::ShareSheet::Shares()[1].result, eng::ShareResult::NotShared);
    EXPECT_FALSE(HasPopup("NotificationShare"));
    EXPECT_TRUE(HasPopup("NotificationNotShared"));

    // A share that went through takes the notice's place.
    eng::ProcessLauncher::SetRecordedOutcome(true);
    // Window mode is still on, so this success also passes through the launcher, and the notice
    // left by the refusal before it has to go.
    Pipeline().OnSaveScreenshotTapped(SavePicture::kShare);
    Step(6);
    EXPECT_EQ(eng::ShareSheet::Shares()[2].result, eng::ShareResult::Shared);
    EXPECT_TRUE(HasPopup("NotificationShare"));
    EXPECT_FALSE(HasPopup("NotificationNotShared"));
}

TEST_F(SavePictureTest, StoreLinkJoinsTheAddressAndTheApplicationIdentifier) {
    ShareSettings s;
    s.StoreAddress = "https://store.example.org/";
    s.ApplicationIdentifier = "com.example.app";
    // The address brings its own trailing slash and the join adds none, so a single slash stands
    // before "store".
    EXPECT_EQ(s.StoreLink(), "https://store.example.org/store/apps/details?id=com.example.app");
}

// ---- postcard ----

class PostcardTest : public SaveScreenTest {
  protected:
    // The flags are written before the screen opens because the opening screen reads them to
    // choose the mode, the frames on offer and the first frame.
    PopupSavePicture* OpenPostcard(bool halloween, bool normal, bool noel) {
        Data::SetShow_frame(true);
        Data::SetHalloween_frame(halloween);
        Data::SetNormal_frame(normal);
        Data::SetNoel_frame(noel);
        return OpenSaveScreen();
    }
    // Cells that are not on offer stay in the list, merely switched off, so an index here is also
    // the frame number: with the normal season alone the result is {5, 6}, not {0, 1}.
    static std::vector<int> ShownCells() {
        std::vector<int> out;
        const auto& cells = Postcard().cellPostCard;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->activeSelf()) out.push_back(int(i));
        return out;
    }
    // Child 1 of a cell is its marker. Returning a list instead of one index lets a test catch two
    // markers at once, or none. It serves frame cells and font cells alike.
    static std::vector<int> Markers(const std::vector<eng::Ref<eng::GameObject>>& cells) {
        std::vector<int> out;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->GetChild(1)->activeSelf()) out.push_back(int(i));
        return out;
    }
};

TEST_F(PostcardTest, SeasonsDecideTheFramesOnOfferAndTheFirstFrame) {
    struct Case {
        bool halloween, normal, noel;
        std::vector<int> cells;
        int frame;
        const char* sprite;
    } cases[] = {
        {false, true, false, {5, 6}, 5, "pc_spring"},
        {false, false, false, {}, 0, "pc_autumn"},
        {true, false, false, {0, 1, 2, 3, 4}, 0, "pc_autumn"},
        {false, false, true, {7, 8, 9}, 7, "pc_winter"},
        {true, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, "pc_autumn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("frame ") + c.sprite);
        // Starts each row from a fresh visit, so the frame and the season flags of the row before
        // cannot carry over into the next screen.
        NewVisit();
        ASSERT_NE(OpenPostcard(c.halloween, c.normal, c.noel), nullptr);
        PopupPosrtCard& pc = Postcard();
        ASSERT_EQ(pc.cellPostCard.size(), 10u);
        EXPECT_EQ(ShownCells(), c.cells);
        // The first frame is the lowest one on offer: 5 for {5, 6}, 7 for {7, 8, 9}. With no
        // season on, the strip is empty and the card still falls back to frame 0.
        EXPECT_EQ(pc.frameShown(), c.frame);
        EXPECT_EQ(pc.imgPostCard->sprite()->name(), c.sprite);
        // The + 3 skips the "pc_" prefix, so "pc_spring" gives "pc_bg_spring": card and background
        // have to change together.
        EXPECT_EQ(pc.bgPC->sprite()->name(), std::string("pc_bg_") + (c.sprite + 3));
        // This holds for the row without cells too: the marker of cell 0 is on although the cell
        // itself is hidden, because Markers looks at the marker's own flag.
        EXPECT_EQ(Markers(pc.cellPostCard), std::vector<int>{c.frame});
        ExpectColor(pc.textInput->color(), pc.configPostcard.colorText[size_t(c.frame)]);
        ExpectColor(pc.textHolder->color(), pc.configPostcard.colorText[size_t(c.frame)]);
        EXPECT_EQ(Markers(pc.cellFont), std::vector<int>{0});
        EXPECT_EQ(pc.textInput->font(), pc.configPostcard.fontText[0]);
    }
}

TEST_F(PostcardTest, PostcardModeShowsTheCardAndItsStripsAndCopiesTheAvatar) {
    ASSERT_NE(OpenPostcard(true, true, true), nullptr);
    PopupSavePicture& s = Screen();
    EXPECT_TRUE(s.usePostcard);
    EXPECT_TRUE(Active(s.viewPostCard));
    EXPECT_TRUE(Active(s.scrollPostCard));
    EXPECT_TRUE(Active(s.scrollFont));
    EXPECT_TRUE(Active(s.btSwichF));
    EXPECT_FALSE(Active(s.objFilter));
    EXPECT_FALSE(Active(s.objImgFrame));
    // The postcard draws the canvas's look as it stood.
    PopupPosrtCard& pc = Postcard();
    // A sample of layers, compared sprite by sprite with the canvas. The card draws a look of its
    // own, so a layer missed in the copy would show only here and in the picture.
    for (int layer : {0, 1, 9, 16, 34})
        EXPECT_EQ(SpriteOf(pc, layer), SpriteOf(Canvas(), layer)) << "layer " << layer;
    EXPECT_EQ(pc.inputText->characterLimit(), 48);
    // The frame strip lies below the card and above the font strip.
    eng::Rect card = eng::UiTree::WorldBounds(s.viewPostCard->GetChild(0));
    eng::Rect frames = eng::UiTree::WorldBounds(s.scrollPostCard.get());
    eng::Rect fonts = eng::UiTree::WorldBounds(s.scrollFont.get());
    // World y grows upwards: y + height is the top edge of the strip and card.y is the bottom edge
    // of the card.
    EXPECT_LE(frames.y + frames.height, card.y);
    EXPECT_GE(frames.y, fonts.y + fonts.height);

    // Frames and filters share the strip place.
    s.BtSwichFilter();
    EXPECT_TRUE(Active(s.objFilter));
    EXPECT_FALSE(Active(s.scrollPostCard));
    EXPECT_FALSE(Active(s.scrollFont));
    // The button's sprite follows the strip on show: entry 1 while the filters are up, entry 0
    // while the frames are.
    EXPECT_EQ(s.btSwichF->GetComponent<eng::Image>()->sprite(), s.spriteBtSwichF[1]);
    s.BtSwichFilter();
    EXPECT_FALSE(Active(s.objFilter));
    EXPECT_TRUE(Active(s.scrollPostCard));
    EXPECT_EQ(s.btSwichF->GetComponent<eng::Image>()->sprite(), s.spriteBtSwichF[0]);
}

TEST_F(PostcardTest, FilterFlipFontAndFrameTapsActOnThePostcard) {
    ASSERT_NE(OpenPostcard(true, true, true), nullptr);
    PopupSavePicture& s = Screen();
    PopupPosrtCard& pc = Postcard();
    const auto palette = Palette("listColorFilter");

    s.ChangeFilter(2);
    EXPECT_FALSE(Active(s.imgFilter.get())) << "the plain filter layer stays off";
    EXPECT_TRUE(Active(pc.imgFilter.get()));
    ExpectColor(pc.imgFilter->color(), Rgb(palette[1], 0.5f));
    s.slider->SetValue(0.4f);
    // The halving is the same as without the postcard, 0.4 * 0.5 = 0.2, but it lands on the card's
    // own filter layer.
    EXPECT_NEAR(pc.imgFilter->color().a, 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(s.opacityFilter(), 0.2f);
    s.ChangeFilter(0);
    EXPECT_FALSE(Active(pc.imgFilter.get()));
    // The card's ShowFilter takes the opacity as given, so 0.25 stays 0.25; the halving belongs to
    // the slider. Its filter numbers are also one ahead of the palette.
    pc.ShowFilter(3, 0.25f);
    ExpectColor(pc.imgFilter->color(), Rgb(palette[2], 0.25f));

    s.ActionFlip();
    EXPECT_TRUE(Canvas().IsFlipped());
    EXPECT_TRUE(pc.IsFlipped());

    Run({"tap " + ScreenPath("ViewPostCard/Strips/ScrollFont/2"), "wait 0.1"});
    EXPECT_EQ(pc.textInput->font(), pc.configPostcard.fontText[2]);
    // The hint changes font together with the typed text, so the label does not change its look
    // when the first letter replaces it.
    EXPECT_EQ(pc.textHolder->font(), pc.configPostcard.fontText[2]);
    EXPECT_EQ(Markers(pc.cellFont), std::vector<int>{2});
    Run({"tap " + ScreenPath("ViewPostCard/Strips/ScrollPostCard/Content/1"), "wait 0.1"});
    EXPECT_EQ(pc.imgPostCard->sprite()->name(), "pc_halloween_1");
    EXPECT_EQ(Markers(pc.cellPostCard), std::vector<int>{1});
}

TEST_F(PostcardTest, TextIsCutAtFortyEightCharactersAndTheFieldClosesAfterEditing) {
    ASSERT_NE(OpenPostcard(false, true, false), nullptr);
    // Twelve characters over the limit of 48, so the cut shows both in the field's value and in
    // the label that is drawn.
    std::string longText(60, 'a');
    Run({"type " + ScreenPath("ViewPostCard/Card/InputText") + " " + longText});
    PopupPosrtCard& pc = Postcard();
    EXPECT_EQ(pc.inputText->text(), std::string(48, 'a'));
    EXPECT_FALSE(pc.inputText->isFocused());
    EXPECT_EQ(pc.textInput->text(), std::string(48, 'a'));
}

TEST_F(PostcardTest, APostcardPictureReportsItsFrameAndLeavesTheHintOut) {
    // With the normal season alone the card opens on frame 5, which is why the event below names
    // pc_spring.
    ASSERT_NE(OpenPostcard(false, true, false), nullptr);
    SavePicture& p = Pipeline();
    EXPECT_EQ(p.objOff.get(), Postcard().textHolder->gameObject());
    Screen().btGallery->onClick();
    EXPECT_FALSE(p.objOff->activeSelf()) << "the hint text is not in the picture";
    // Read before any step is taken: the event belongs to the tap and does not wait for the
    // capture.
    auto frames = EventsNamed("avatar_frame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Text(frames[0], "frame_id"), "pc_spring");
    Step(6);
    EXPECT_TRUE(p.objOff->activeSelf());
    // Restoring after the capture has to respect the mode. Without the postcard the frame comes
    // back at this point; here it was off before and must stay off.
    EXPECT_FALSE(p.imgFrame->activeSelf()) << "the plain frame stays off with the postcard";
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    EXPECT_TRUE(eng::Gallery::Saves()[0].success);
}

// The wish shows whole in every font, on screen and in the picture (drawn at
// the canvas's reference size), inside the part of the text band that no
// frame's decorations reach.
TEST_F(PostcardTest, TheWishLiesWholeInsideTheBandClearOfEveryFramesArt) {
    ASSERT_NE(OpenPostcard(true, true, true), nullptr);
    PopupPosrtCard& pc = Postcard();
    const float picture = Screen().viewPostCard->GetChild(0)->transform().localScale().x;
    // The card's own scale times the canvas factor gives the size on the device. The picture is
    // drawn at the reference size, where the factor drops out and the card's scale alone remains.
    const float onScreen = picture * Screen().gameObject()->GetComponentInParent<eng::Canvas>()->scaleFactor();
    // The first wish has 50 characters and loses its last two to the limit, the row of W is the
    // widest text of 48, "Hi" is the short extreme, and the last wish is exactly 48 long with many
    // places to wrap.
    const std::string wishes[] = {
        "Happy holidays to all my friends!! Love from me xo",
        std::string(48, 'W'),
        "Hi",
        "Merry Christmas and a happy new year to you all!",
    };
    for (size_t font = 0; font < pc.configPostcard.fontText.size(); ++font) {
        pc.SetFontInputText(int(font));
        for (const std::string& wish : wishes) {
            Run({"type " + ScreenPath("ViewPostCard/Card/InputText") + " " + wish});
            // Fit answers with an empty string when the label fits, so a failure prints its
            // complaint. Glyph sizes may round differently at each scale, so one passing scale
            // does not vouch for the others.
            for (float scale : {1.f, onScreen, picture})
                EXPECT_EQ(eng::LabelCheck::Fit(pc.textInput.get(), scale), "")
                    << wish << " in font " << font << " at " << scale;
        }
        EXPECT_EQ(eng::LabelCheck::Fit(pc.textHolder.get(), onScreen), "") << "hint in font " << font;
    }
    // The text's rect over each frame sprite: the paper alone.
    const eng::Rect card = eng::UiTree::WorldBounds(pc.imgPostCard->gameObject());
    const eng::Rect box = eng::UiTree::WorldBounds(pc.textInput->gameObject());
    for (const eng::SpritePtr& frame : pc.configPostcard.spritePostCard) {
        ASSERT_NE(frame, nullptr);
        SCOPED_TRACE(frame->name());
        std::string bytes;
        // Reads the frame's source image instead of a capture, so neither the avatar nor the text
        // can be mistaken for the frame's art.
        ASSERT_TRUE(eng::ReadFile(eng::Resources::Locate(frame->path(), ".png"), bytes));
        const eng::Pixels px = eng::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_FALSE(px.empty());
        // Maps a world point to a pixel of the frame image. World y goes up and image rows go
        // down, hence the subtraction from the card's top edge: with card.y 100, height 400 and an
        // image 800 high, y = 300 gives (500 - 300) / 400 * 800 = row 400.
        auto at = [&](float x, float y) {
            return px.At(int((x - card.x) / card.width * float(px.width)),
                         int((card.y + card.height - y) / card.height * float(px.height)));
        };
        // The middle of the text's rect serves as the paper colour for this frame, so frames with
        // different paper need no table of colours.
        const eng::Color paper = at(box.x + box.width / 2, box.y + box.height / 2);
        int art = 0;
        // Walks the rect in steps of half a unit, edges included, so thin lines of art are
        // unlikely to slip between two samples.
        for (float y = box.y; y <= box.y + box.height; y += 0.5f)
            for (float x = box.x; x <= box.x + box.width; x += 0.5f) {
                const eng::Color c = at(x, y);
                // A point counts as art if it is not almost opaque or if one channel is more than
                // 0.1 from the paper. The margin lets slight shading of the paper pass.
                if (c.a < 0.98f || std::fabs(c.r - paper.r) > 0.1f || std::fabs(c.g - paper.g) > 0.1f ||
                    std::fabs(c.b - paper.b) > 0.1f)
                    art++;
            }
        EXPECT_EQ(art, 0) << "points of the frame's art under the wish";
    }
}

// With every season on, each frame cell shows whole in its strip, at a size
// a finger can tap, inside the bottom panel and below the card, with the
// banner showing or not.
TEST_F(PostcardTest, EveryFrameCellShowsWholeAtATappableSizeBetweenTheCardAndTheFonts) {
    for (bool banner : {false, true}) {
        SCOPED_TRACE(banner ? "with the banner" : "without the banner");
        NewVisit();
        if (banner) {
            eng::BannerStrip strip;
            strip.heightPx = 84;
            eng::AdStandIns::ShowBannerStrip(std::move(strip));
        }
        ASSERT_NE(OpenPostcard(true, true, true), nullptr);
        Step(2);
        PopupSavePicture& s = Screen();
        // World bounds are divided by this factor to get canvas units, so the minimum of 96 by 120
        // does not depend on the screen: at a factor of 1.5 a cell must be at least 144 wide in
        // world bounds.
        const float unit = s.gameObject()->GetComponentInParent<eng::Canvas>()->scaleFactor();
        const eng::Rect card = eng::UiTree::WorldBounds(s.viewPostCard->GetChild(0));
        const eng::Rect strip = eng::UiTree::WorldBounds(s.scrollPostCard.get());
        const eng::Rect panel = eng::UiTree::WorldBounds(s.gameObject()->FindChild("BottomPanel"));
        const eng::Rect fonts = eng::UiTree::WorldBounds(s.scrollFont.get());
        const auto& cells = Postcard().cellPostCard;
        // Makes sure that no cell is hidden before they are measured, since the loop below goes
        // through the whole list.
        ASSERT_EQ(ShownCells().size(), cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            // Selects each cell in turn so that its marker is the one showing when its bounds are
            // taken.
            Postcard().SetSpritePostCard(int(i));
            const eng::Rect cell = eng::UiTree::WorldBounds(cells[i].get());
            const eng::Rect marker = eng::UiTree::WorldBounds(cells[i]->GetChild(1));
            EXPECT_GE(cell.width / unit, 96.f);
            EXPECT_GE(cell.height / unit, 120.f);
            EXPECT_GE(cell.x, strip.x);
            EXPECT_LE(cell.x + cell.width, strip.x + strip.width);
            // The marker is held to the panel and not to the strip, as the cell is: it may reach
            // past the strip, but not past the panel, the card above or the fonts below.
            EXPECT_GE(marker.x, panel.x);
            EXPECT_LE(marker.x + marker.width, panel.x + panel.width);
            EXPECT_LE(marker.y + marker.height, panel.y + panel.height) << "over the panel's edge";
            EXPECT_LE(marker.y + marker.height, card.y) << "over the card";
            EXPECT_GE(marker.y, fonts.y + fonts.height) << "over the fonts";
        }
    }
}

}  // namespace
}  // namespace editortest
