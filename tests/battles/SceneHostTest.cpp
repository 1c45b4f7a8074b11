// The battle story's scene host (one popup of each kind, under itself) and
// the result picture (file name, the notices, and the objects it hides
// coming back whatever the gallery or the share sheet answer).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include "battles/story/AvatarBS.h"
#include "battles/story/LevelBattleControll.h"
#include "battles/story/ScreenShotBattleS.h"
#include "battles/story/UiBattleS.h"
#include "foundation/Data.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Image.h"
#include "tests/battles/BattleStoryTestSupport.h"

namespace {

class SceneHostTest : public BattleStoryTest {
  protected:
    // An absent host gives an empty list, so a test fails on a count instead of crashing.
    static std::vector<std::string> HostChildren() {
        auto* host = UiBattleS::instance.get();
        return host ? ChildNames(host->gameObject()) : std::vector<std::string>{};
    }
    // Compares the exact name among the host's direct children, so a second copy of a popup is
    // counted as 2.
    static int CountOf(const std::string& name) {
        int n = 0;
        for (const auto& c : HostChildren()) n += c == name;
        return n;
    }
};

TEST_F(SceneHostTest, EachPopupOpensOnceUnderTheHostAndCloses) {
    EnterLevel(0);
    UiBattleS* host = UiBattleS::instance.get();
    ASSERT_TRUE(host);
    // The lookup by scene name returns the base type, so the host is cast to SceneUi before the
    // two pointers are compared.
    EXPECT_EQ(SceneUi::ForScene("BattleStory"), static_cast<SceneUi*>(host));
    struct Case {
        // Pointers to member functions let one loop run all three pairs. Each popup is opened
        // twice in a row, and the second call must not add another copy.
        void (UiBattleS::*open)();
        void (UiBattleS::*close)();
        const char* name;
    } cases[] = {{&UiBattleS::OpenPopupError, &UiBattleS::ClosePopupError, "PopupError"},
                 {&UiBattleS::OpenScreenQuit, &UiBattleS::CloseScreenQuit, "ScreenQuitOld"},
                 {&UiBattleS::OpenPopupRate, &UiBattleS::ClosePopupRate, "PopupRate"}};
    for (const Case& c : cases) {
        (host->*c.open)();
        (host->*c.open)();
        EXPECT_EQ(CountOf(c.name), 1) << c.name;
        EXPECT_EQ(HostChildren().back(), c.name) << "drawn above the level";
        (host->*c.close)();
        // The count is taken a frame after closing, as the object need not be gone within the call
        // itself.
        Frames(1);
        EXPECT_EQ(CountOf(c.name), 0) << c.name;
    }
    // The setting picks which quit screen opens: with "new" it is ScreenQuit, while the loop
    // above, which left it alone, got ScreenQuitOld.
    Data::SetNative_exit("new");
    host->OpenScreenQuit();
    EXPECT_EQ(CountOf("ScreenQuit"), 1);
}

// The gallery and share sheet keep their saves and forced answers in static state, so they are
// reset before and after each test. Otherwise one test's failure setting would reach the next.
class ResultPictureTest : public BattleStoryTest {
  protected:
    void SetUp() override {
        BattleStoryTest::SetUp();
        eng::Gallery::Reset();
        eng::ShareSheet::Reset();
    }
    void TearDown() override {
        eng::Gallery::Reset();
        eng::ShareSheet::Reset();
        BattleStoryTest::TearDown();
    }
    // The level's picture taker with two objects to hide: one shown, one not.
    ScreenShotBattleS* Picture() {
        EnterLevel(0);
        eng::GameObject* panel = InLevel("PanelBattle");
        if (!panel) return nullptr;
        panel->SetActive(true);
        auto* shot = InLevel("PanelBattle/ScreenShot")->GetComponent<ScreenShotBattleS>();
        // The pair covers both starting states. After the picture each object has to be as it was,
        // so simply switching everything in the list on would show the hidden one.
        shown_ = InLevel("Background");
        hidden_ = InLevel("AvatarFake");
        shot->listObjOff = {shown_, hidden_};
        return shot;
    }
    int Notices(const char* name) const {
        eng::GameObject* at = InLevel("PanelBattle/PosNoti");
        int n = 0;
        for (const auto& c : ChildNames(at)) n += c == name;
        return n;
    }
    eng::Ref<eng::GameObject> shown_, hidden_;
};

TEST_F(ResultPictureTest, ASavedPictureHasTheCameraSizeAndTheTimeNameAndANotice) {
    ScreenShotBattleS* shot = Picture();
    ASSERT_TRUE(shot);
    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kSave);
    // The tap hides the objects at once, but the picture is taken in a later frame, so they must
    // still be off here and back on after the three frames.
    EXPECT_FALSE(shown_->activeSelf()) << "hidden until the capture";
    Frames(3);
    ASSERT_EQ(eng::Gallery::Saves().size(), 1u);
    const auto& save = eng::Gallery::Saves()[0];
    EXPECT_TRUE(save.success);
    EXPECT_EQ(save.album, "Avatar");
    // regex_match has to cover the whole name: "avatar_", then exactly 14 digits, with no file
    // extension.
    EXPECT_TRUE(std::regex_match(save.fileName, std::regex("avatar_[0-9]{14}"))) << save.fileName;
    EXPECT_EQ(shot->ss.width, 816);
    EXPECT_EQ(shot->ss.height, 1020);
    EXPECT_TRUE(shown_->activeSelf());
    EXPECT_FALSE(hidden_->activeSelf());
    EXPECT_EQ(Notices("NotificationSave"), 1);
    EXPECT_TRUE(Logged("Permission result: "));
    // The notice removes itself after kNoticeSeconds. The extra 0.05 seconds carries the clock
    // just past that moment.
    Run(ScreenShotBattleS::kNoticeSeconds + 0.05);
    EXPECT_EQ(Notices("NotificationSave"), 0);
}

// The world top and bottom of what a layer draws (its sprite's trimmed pixels).
std::pair<float, float> DrawnSpan(eng::GameObject* layer) {
    auto* image = layer ? layer->GetComponent<eng::Image>() : nullptr;
    // Equal values mean that nothing is drawn, and the caller skips such a layer by testing for
    // top <= bottom.
    if (!image || !image->sprite()) return {0, 0};
    eng::Vec2 c[4];
    layer->transform().GetWorldCorners(c);
    const eng::Sprite& sprite = *image->sprite();
    const float h = c[1].y - c[0].y;
    const eng::Rect trim = sprite.trim();
    // The trim is measured down from the sprite's top, and world y grows upwards, hence the
    // subtraction. With a top at 10, a height of 8 and a 100-high sprite trimmed to y 25 and
    // height 50, the span runs from 10 - 2 = 8 to 10 - 6 = 4.
    return {c[1].y - h * trim.y / sprite.size().y,
            c[1].y - h * (trim.y + trim.height) / sprite.size().y};
}

TEST_F(ResultPictureTest, ThePictureFramesTheWholeAvatarFromTheHeadDownToTheCounter) {
    EnterLevel(0);
    eng::GameObject* panel = InLevel("PanelBattle");
    ASSERT_TRUE(panel && LevelBattleControll::instance && AvatarBS::instance);
    panel->SetActive(true);
    LevelBattleControll::instance->OnAvatarMain();
    Run(0.5);  // the picture pose is reached
    eng::Vec2 cam[4];
    InLevel("PanelBattle/CamEx")->transform().GetWorldCorners(cam);
    const float camTop = cam[1].y, camBottom = cam[0].y, camHeight = camTop - camBottom;
    EXPECT_NEAR((cam[2].x - cam[1].x) / camHeight, 816.f / 1020.f, 0.01f) << "the picture's proportions";
    // Starts at the frame's lower edge and rises to the highest drawn pixel of any visible layer.
    // Hidden and empty layers are passed over, as their boxes would lift the result without
    // showing anything.
    float top = camBottom;
    for (const auto& part : AvatarBS::instance->listPart) {
        if (!part || !part->gameObject()->activeInHierarchy()) continue;
        const auto [t, b] = DrawnSpan(part->gameObject());
        if (t <= b) continue;
        top = std::max(top, t);
    }
    const auto [hairTop, hairBottom] = DrawnSpan(AvatarBS::instance->listPart[9]->gameObject());
    ASSERT_GT(hairTop, hairBottom) << "the front hair draws";
    EXPECT_LT(top, camTop) << "nothing of the avatar is cut at the top";
    // The hair has to reach into the top 15 percent of the frame. With the check above it, this
    // holds the framing from both sides: neither cut off nor too low.
    EXPECT_GT(hairTop, camTop - camHeight * 0.15f) << "the head near the top, not under empty room";
    // The frame ends on the rim of the show counter the avatar stands behind.
    eng::Vec2 counter[4];
    InLevel("PanelBattle/UiEnd/ShowCounter")->transform().GetWorldCorners(counter);
    EXPECT_GT(counter[1].y, camBottom);
    // In a frame 1000 high, the counter's upper edge has to lie between 0 and 120 above the
    // bottom: visible, but only as a strip.
    EXPECT_LT(counter[1].y, camBottom + camHeight * 0.12f) << "only the counter's rim below the body";
}

TEST_F(ResultPictureTest, AFailedSaveOrShareShowsTheObjectsAgainAndAFailedShareSaysSo) {
    ScreenShotBattleS* shot = Picture();
    ASSERT_TRUE(shot);
    // The gallery refuses the picture, yet the hidden objects must return just as after a success.
    // Only the notice and the log differ.
    eng::Gallery::SetFailure("no space left");
    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kSave);
    Frames(3);
    EXPECT_TRUE(shown_->activeSelf());
    EXPECT_FALSE(hidden_->activeSelf());
    EXPECT_EQ(Notices("NotificationSave"), 0);
    EXPECT_TRUE(Logged("the picture was not saved"));

    eng::ShareSheet::SetResult(eng::ShareResult::NotShared);
    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kShare);
    Frames(3);
    EXPECT_TRUE(shown_->activeSelf());
    EXPECT_EQ(Notices("NotificationShare"), 0);
    EXPECT_TRUE(Logged("the picture was not shared"));
    // The player is told, by the scene's host, as at home and in the editor.
    ASSERT_TRUE(UiBattleS::instance);
    ASSERT_TRUE(UiBattleS::instance->_notificationNotShared);
    EXPECT_EQ(UiBattleS::instance->_notificationNotShared->name(), "NotificationNotShared");
    // A second tap removes it, as it removes the other notices.
    eng::ShareSheet::SetResult(eng::ShareResult::Shared);
    // The share now succeeds, so the earlier failure notice has to go and the ordinary share
    // notice takes its place. Both showing together would contradict each other.
    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kShare);
    Frames(3);
    EXPECT_FALSE(UiBattleS::instance->_notificationNotShared);
    EXPECT_EQ(Notices("NotificationShare"), 1);
}

TEST_F(ResultPictureTest, ASharedPictureIsTheCacheFileAloneAndASecondTapRemovesTheNotice) {
    ScreenShotBattleS* shot = Picture();
    ASSERT_TRUE(shot);
    eng::ShareSheet::SetResult(eng::ShareResult::Shared);
    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kShare);
    Frames(3);
    ASSERT_EQ(eng::ShareSheet::Shares().size(), 1u);
    const auto& request = eng::ShareSheet::Shares()[0].request;
    EXPECT_EQ(std::filesystem::path(request.file).filename(), "shared img.png");
    // The file still has to exist after the share call has returned, since the receiving app may
    // read it later.
    EXPECT_TRUE(std::filesystem::exists(request.file));
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.text, "");
    EXPECT_EQ(Notices("NotificationShare"), 1);

    shot->OnSaveScreenshotTapped(ScreenShotBattleS::kSave);
    // One frame is enough for the old notice to go, but not for the new picture. The two further
    // frames complete the three that a save is given in these tests.
    Frames(1);
    EXPECT_EQ(Notices("NotificationShare"), 0) << "the second tap removed the first notice";
    Frames(2);
    EXPECT_EQ(Notices("NotificationSave"), 1);
}

}  // namespace
