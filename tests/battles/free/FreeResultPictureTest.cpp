// The free battle's end-screen picture: its save and share go through this
// scene's host (the fake loading popup, both notices, the canvas switch),
// and the host's own small operations around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battles/free/AvatarFake.h"
#include "battles/free/ScreenShotBattle.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// Takes the end screen's picture through ScreenShotBattle and follows it to the fake gallery or
// share sheet and back to the scene's host. A save passes an interstitial, captures at the end of
// the frame, keeps the loading popup up until the gallery answers and then shows a notice; a share
// shows its notice without that popup. Most tests start from EndScreen(), which enters the battle,
// opens the match and shows the end in that order. The last tests check how the picture is framed
// and how the host moves its canvas and avatar.
constexpr const char* kButtons = "Canvas/PanelMain/PanelBattle/UiEnd/Buttons/";

class FreeResultPictureTest : public FreeBattleTest {
  protected:
    // The gallery and the share sheet are static, so their records and any failure or result set
    // by a test would otherwise reach the next one.
    void SetUp() override {
        FreeBattleTest::SetUp();
        eng::Gallery::Reset();
        eng::ShareSheet::Reset();
    }
    void TearDown() override {
        eng::Gallery::Reset();
        eng::ShareSheet::Reset();
        FreeBattleTest::TearDown();
    }
    // The end screen, as the result popup leaves it.
    ScreenShotBattle& EndScreen() {
        // The order matters: the match panel hangs on the controller that EnterBattle() creates,
        // and the picture component is reached through that panel. The returned reference lasts
        // only as long as this scene.
        EnterBattle();
        OpenMatch().ShowUiEnd();
        Frames(1);
        return *PanelBattle::instance->screenShot;
    }
    // Goes through the button as a finger would, so anything lying over it can take the tap. Tests
    // that must get past the loading popup call OnSaveScreenshotTapped() directly.
    static void TapSave() { Tap(std::string(kButtons) + "BtSave"); }
    static void TapShare() { Tap(std::string(kButtons) + "BtShare"); }
    // Counts by exact name under the main panel, so a notice that was left behind shows up as 2
    // even when the host's reference points to the new one.
    static int CountOf(const std::string& name) {
        int n = 0;
        for (const auto& c : ChildNames(Host().panelMain.get())) n += c == name;
        return n;
    }
};

TEST_F(FreeResultPictureTest, SaveShowsTheHostsLoadingPopupThenItsSaveNoticeAfterTheGallery) {
    ScreenShotBattle& shot = EndScreen();
    shot.OnSaveScreenshotTapped(ScreenShotBattle::kSave);
    ASSERT_EQ(host->inters.size(), 1u);
    EXPECT_EQ(host->inters[0], "battle");
    EXPECT_EQ(shot.optionTap, ScreenShotBattle::kSave);
    // A single frame is enough for the capture but not for the gallery's answer, which is why the
    // popup is still up and the notice not yet there.
    Frames(1);
    EXPECT_EQ(eng::Gallery::Saves().size(), 1u) << "captured at the end of the frame";
    EXPECT_TRUE(Host()._popupLoadingFake) << "covers the save until the gallery answers";
    EXPECT_FALSE(Host()._notificationSave);
    RunUntil([] { return !Host()._popupLoadingFake; }, 10);
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    const eng::GallerySave& save = eng::Gallery::Saves()[0];
    EXPECT_TRUE(save.success);
    EXPECT_EQ(save.album, "Avatar");
    // regex_match needs the whole name to fit: the prefix, exactly 14 digits and no extension.
    EXPECT_TRUE(std::regex_match(save.fileName, std::regex("avatar_[0-9]{14}"))) << save.fileName;
    EXPECT_EQ(shot.ss.width, 816);
    EXPECT_EQ(shot.ss.height, 1020);
    // Samples every 17th pixel both ways, 48 columns by 60 rows or 2880 points. A blank picture
    // would leave one colour in the set.
    std::set<std::vector<uint8_t>> colours;
    for (int y = 0; y < shot.ss.height; y += 17)
        for (int x = 0; x < shot.ss.width; x += 17) {
            // Rows follow each other without padding, so pixel (17, 34) starts at (34 * 816 + 17)
            // * channels. Only the first three bytes are compared, which leaves an alpha channel
            // out.
            const uint8_t* p = &shot.ss.data[(size_t(y) * shot.ss.width + x) * shot.ss.channels];
            colours.insert({p[0], p[1], p[2]});
        }
    EXPECT_GT(colours.size(), 20u) << "the avatar and the room, not a blank picture";

    Frames(1);
    EXPECT_EQ(CountOf("NotificationSave"), 1);
    ASSERT_TRUE(Host()._notificationSave);
    EXPECT_EQ(Host()._notificationSave->parent(), Host().panelMain.get());
    EXPECT_EQ(CountOf("PopupLoadingFake"), 0);
    EXPECT_EQ(EventsNamed("battle_screenshot").size(), 1u);
    EXPECT_TRUE(EventsNamed("battle_share").empty());
    // The canvas is back in camera space; the capture camera stays on.
    EXPECT_EQ(Host().canvasMain->renderMode(), eng::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(shot.cam->activeSelf());
}

TEST_F(FreeResultPictureTest, ShareHandsTheCacheFileAloneToTheSheetAndShowsTheHostsShareNotice) {
    EndScreen();
    // Set before the tap, because the sheet answers with whatever result is set when the share
    // reaches it.
    eng::ShareSheet::SetResult(eng::ShareResult::Shared);
    TapShare();
    EXPECT_FALSE(Host()._popupLoadingFake) << "no loading popup for a share";
    RunUntil([] { return bool(Host()._notificationShare); }, 10);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 1u);
    const eng::ShareRequest& request = eng::ShareSheet::Shares()[0].request;
    EXPECT_EQ(std::filesystem::path(request.file).filename(), "shared img.png");
    // The file must still exist after the sheet has answered, since the receiving app may read it
    // later.
    EXPECT_TRUE(std::filesystem::exists(request.file));
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.text, "");
    Frames(1);
    EXPECT_EQ(CountOf("NotificationShare"), 1);
    EXPECT_EQ(EventsNamed("battle_share").size(), 1u);
    EXPECT_TRUE(EventsNamed("battle_screenshot").empty());
    EXPECT_TRUE(eng::Gallery::Saves().empty());

    // A second share replaces the file and the notice.
    TapShare();
    Frames(6);
    EXPECT_EQ(eng::ShareSheet::Shares().size(), 2u);
    EXPECT_EQ(CountOf("NotificationShare"), 1);
}

TEST_F(FreeResultPictureTest, AFailedSaveShowsNoNoticeAndAFailedShareSaysSo) {
    EndScreen();
    // A failing gallery still records the attempt, so Saves() grows by one with success false.
    eng::Gallery::SetFailure("no space left");
    TapSave();
    Frames(6);
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    EXPECT_FALSE(eng::Gallery::Saves()[0].success);
    // The popup has to go on failure too; left up, it would keep covering the buttons.
    EXPECT_FALSE(Host()._popupLoadingFake);
    EXPECT_FALSE(Host()._notificationSave);
    EXPECT_TRUE(Logged("ScreenShotBattle: the picture was not saved: no space left"));

    eng::ShareSheet::SetResult(eng::ShareResult::NotShared);
    TapShare();
    Frames(6);
    EXPECT_EQ(eng::ShareSheet::Shares().size(), 1u);
    // Both outcomes of a share use this one reference, so the object's name is what tells them
    // apart.
    ASSERT_TRUE(Host()._notificationShare);
    EXPECT_EQ(Host()._notificationShare->name(), "NotificationNotShared");
    EXPECT_EQ(CountOf("NotificationShare"), 0);
    EXPECT_TRUE(Logged("ScreenShotBattle: the picture was not shared"));

    // A share that goes through afterwards replaces the failure's notice.
    eng::ShareSheet::SetResult(eng::ShareResult::Shared);
    TapShare();
    Frames(6);
    EXPECT_EQ(CountOf("NotificationNotShared"), 0);
    EXPECT_EQ(CountOf("NotificationShare"), 1);
}

TEST_F(FreeResultPictureTest, ASecondSaveTapRemovesTheFirstNoticeOnceItsInterstitialClosed) {
    ScreenShotBattle& shot = EndScreen();
    TapSave();
    Frames(6);
    ASSERT_TRUE(Host()._notificationSave);
    // A second reference to the first notice. The host's own is emptied as soon as the
    // interstitial closes, while this one shows that the object itself is gone a frame later.
    eng::Ref<eng::GameObject> firstRef = Host()._notificationSave;

    // Holding the interstitial open gives the test a moment between the tap and the capture, where
    // the old notice must still be visible.
    host->holdInters = true;
    TapSave();
    EXPECT_TRUE(Host()._notificationSave) << "the notice stays while the interstitial shows";
    host->CloseHeldInters();
    EXPECT_FALSE(Host()._notificationSave) << "removed before the second capture";
    Frames(1);
    EXPECT_FALSE(firstRef);
    Frames(6);
    EXPECT_EQ(eng::Gallery::Saves().size(), 2u);
    EXPECT_EQ(CountOf("NotificationSave"), 1);

    // Two taps before the gallery answered the first (the loading popup
    // takes a finger's second tap, so straight calls): still one notice.
    host->holdInters = false;
    shot.OnSaveScreenshotTapped(ScreenShotBattle::kSave);
    shot.OnSaveScreenshotTapped(ScreenShotBattle::kSave);
    Frames(6);
    // Two saves from before plus these two make 4 pictures and 4 events, yet the later notice
    // replaces the earlier one.
    EXPECT_EQ(eng::Gallery::Saves().size(), 4u);
    EXPECT_EQ(CountOf("NotificationSave"), 1);
    EXPECT_EQ(EventsNamed("battle_screenshot").size(), 4u);
}

TEST_F(FreeResultPictureTest, WithoutItsHostThePictureIsNotTakenAndNothingBreaks) {
    ScreenShotBattle& shot = EndScreen();
    // Only the component goes; its game object, the canvas and `shot` stay, so the tap below runs
    // with no host to turn to.
    eng::Destroy(Host().gameObject()->GetComponent<UiBattleController>());
    Frames(1);
    ASSERT_FALSE(UiBattleController::instance);
    shot.OnSaveScreenshotTapped(ScreenShotBattle::kSave);
    Frames(6);
    EXPECT_TRUE(eng::Gallery::Saves().empty());
    EXPECT_TRUE(Logged("ScreenShotBattle: the picture could not be taken"));
}

// The world box of an avatar's room card.
eng::Rect RoomOf(const eng::GameObject* avatar) {
    // The card may sit under Body or directly under the avatar, so both places are tried.
    const eng::GameObject* room = avatar->FindChild("Body/Room");
    return eng::UiTree::WorldBounds(room ? room : avatar->FindChild("Room"));
}

// Strict comparisons: rectangles that only share an edge do not overlap. One from 0 to 10 and one
// from 10 to 20 give false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Edges may coincide here, so a rectangle holds itself.
bool Holds(const eng::Rect& outer, const eng::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// After either result the end screen's two cards stand apart, and the picture
// frames the player's card whole with nothing of the rival's.
TEST_F(FreeResultPictureTest, TheEndScreensCardsStandApartAndThePictureFramesThePlayersCardAlone) {
    for (const bool playerWins : {true, false}) {
        SCOPED_TRACE(playerWins ? "player wins" : "rival wins");
        // Clears the first round's save, so that exactly one save is expected in each round.
        eng::Gallery::Reset();
        EnterBattle();
        PanelBattle& match = OpenMatch();
        ASSERT_TRUE(match.avatarFake && AvatarBattle::instance);
        // No match is played, so the result is set by hand and both avatars are sent to the
        // matching places.
        match.userWin = playerWins;
        if (playerWins) {
            match.avatarFake->MoveAvatarLose();
            AvatarBattle::instance->MoveAvatarWin();
        } else {
            match.avatarFake->MoveAvatarWin();
            AvatarBattle::instance->MoveAvatarLose();
        }
        // Lets both moves finish first; cards still on their way would give wrong boxes.
        Run(1);
        match.ShowUiEnd();
        Frames(1);
        const eng::Rect player = RoomOf(AvatarBattle::instance->gameObject());
        const eng::Rect rival = RoomOf(match.avatarFake->gameObject());
        EXPECT_FALSE(Overlap(player, rival));

        ScreenShotBattle& shot = *match.screenShot;
        shot.OnSaveScreenshotTapped(ScreenShotBattle::kSave);
        Frames(2);
        ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
        // The capture camera keeps its place after the picture, so its box can still be read as
        // the picture's frame.
        const eng::Rect frame = eng::UiTree::WorldBounds(shot.cam.get());
        EXPECT_TRUE(Holds(frame, player)) << "the player's card whole";
        EXPECT_FALSE(Overlap(frame, rival)) << "nothing of the rival's card";
        EXPECT_NEAR(frame.width / frame.height, 816.f / 1020.f, 0.01f);
        // With the check that the frame holds the card, this keeps the frame between 1 and 1.3
        // card widths: a card 5 wide allows less than 6.5.
        EXPECT_LT(frame.width, player.width * 1.3f) << "the card fills the picture";
        // Finishes this save before the next round loads the scene again.
        RunUntil([] { return !Host()._popupLoadingFake; }, 10);
    }
}

TEST_F(FreeResultPictureTest, TheHostSwitchesItsCanvasAndMovesTheAvatar) {
    EnterBattle();
    UiBattleController& ui = Host();
    ASSERT_TRUE(ui.canvasMain);
    EXPECT_EQ(ui.canvasMain->gameObject()->name(), "Canvas");
    ui.ChangeModeCanvas(true);
    EXPECT_EQ(ui.canvasMain->renderMode(), eng::RenderMode::WorldSpace);
    ui.ChangeModeCanvas(false);
    EXPECT_EQ(ui.canvasMain->renderMode(), eng::RenderMode::ScreenSpaceCamera);

    ASSERT_TRUE(ui._avatarBattle);
    eng::RectTransform& avatar = ui._avatarBattle->transform();
    ui.MoveDownPC();
    EXPECT_EQ(avatar.anchoredPosition(), (eng::Vec2{0, -170}));
    // The move goes to a fixed place and not by a distance: a second call stays at -170 instead of
    // reaching -340.
    ui.MoveDownPC();
    EXPECT_EQ(avatar.anchoredPosition(), (eng::Vec2{0, -170}));
    ui.MoveUpPC();
    EXPECT_EQ(avatar.anchoredPosition(), (eng::Vec2{0, 0}));
}

}  // namespace
