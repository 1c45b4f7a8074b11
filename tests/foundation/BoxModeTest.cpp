// The flying gift box: its flights on the home menu, the remote switch and
// interval, and the tap that leaves for the other half of the game once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BoxMode.h"
#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/foundation/GameSceneFixture.h"

namespace {

// Records the analytics events as text while a test runs, so a test can count flights and taps by
// the events they log as well as look at the box itself.
class BoxModeTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        GameAnalytics::Sink sink;
        // Each event becomes one line, name, space, parameter=value, for example
        // "random_box_appear random_box_type=avatar". Count compares whole lines, so the strings
        // in the tests must keep this exact form.
        sink.logEvent = [this](const std::string& n, const std::string& p, const std::string& v) {
            events_.push_back(n + " " + p + "=" + v);
        };
        // SetSink hands back the sink it replaces. The new one captures this fixture, so it must
        // be swapped out again before the fixture is destroyed.
        previous_ = GameAnalytics::SetSink(sink);
    }
    void TearDown() override {
        GameAnalytics::SetSink(previous_);
        GameSceneTest::TearDown();
    }

    // Null when the start controller, the home popup or its BoxMode child is absent, so tests
    // assert the result before using it.
    static BoxMode* HomeBox() {
        auto* ui = UiControllerStart::instance.get();
        eng::GameObject* home = ui ? ui->_popupStart.get() : nullptr;
        eng::GameObject* box = home ? home->FindChild("BoxMode") : nullptr;
        return box ? box->GetComponent<BoxMode>() : nullptr;
    }
    static bool Shown(BoxMode* box) { return box && box->btBox && box->btBox->activeSelf(); }
    // Runs until the box shows, at most seconds; returns whether it did.
    static bool RunUntilShown(BoxMode* box, double seconds) {
        // Time is counted in frames of kFrame seconds, and the box is checked before each frame,
        // so one that already shows costs no frames. The check after the loop covers the last
        // frame run.
        for (double t = 0; t < seconds; t += kFrame) {
            if (Shown(box)) return true;
            Frames(1);
        }
        return Shown(box);
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& e : events_) n += e == line;
        return n;
    }

    std::vector<std::string> events_;
    GameAnalytics::Sink previous_;
};

TEST_F(BoxModeTest, FliesAcrossAfterTheStartDelayAndAgainAfterTheRemoteInterval) {
    // Set before the game starts; the box on the home menu then holds it as timeDelay.
    Data::SetInterval_random_box(5);
    StartToHome();
    BoxMode* box = HomeBox();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->timeDelay, 5);
    EXPECT_FALSE(Shown(box));
    ASSERT_TRUE(RunUntilShown(box, box->timeStartDrop + 0.5));
    EXPECT_EQ(Count("random_box_appear random_box_type=avatar"), 1);

    // It moves from a path start toward that path's end, linearly.
    const float x0 = box->btBox->transform().position().x;
    Run(box->timeMove / 2);
    const float mid = box->btBox->transform().position().x;
    EXPECT_NE(mid, x0);
    EXPECT_TRUE(box->flying());

    // The second half of the flight plus 0.1 s, enough to be just past its end.
    Run(box->timeMove / 2 + 0.1);
    EXPECT_FALSE(Shown(box)) << "the flight ended";
    // Between flights the hidden box waits at the first path's start.
    EXPECT_FLOAT_EQ(box->btBox->transform().position().x,
                    box->posStart[0]->transform().position().x);
    // The interval runs from the end of a flight: 0.1 + 4.5 = 4.6 s after it the box is still
    // hidden, and the next second takes in the 5 s mark.
    Run(4.5);
    EXPECT_FALSE(Shown(box));
    EXPECT_TRUE(RunUntilShown(box, 1));
    EXPECT_EQ(Count("random_box_appear random_box_type=avatar"), 2);
}

TEST_F(BoxModeTest, RemoteSwitchOffStopsTheFlightsOnThatScreen) {
    Data::SetShow_random_box(false);
    StartToHome();
    BoxMode* box = HomeBox();
    ASSERT_TRUE(box);
    // Long enough for the start delay, a whole flight and 40 s more, so a late first flight would
    // be caught too.
    Run(box->timeStartDrop + box->timeMove + 40);
    EXPECT_FALSE(Shown(box));
    EXPECT_FALSE(box->IsInvoking("DropBox")) << "no later flight is scheduled";
    EXPECT_EQ(Count("random_box_appear random_box_type=avatar"), 0);
}

TEST_F(BoxModeTest, ZeroIntervalStartsTheNextFlightAsSoonAsOneEnds) {
    Data::SetInterval_random_box(0);
    StartToHome();
    BoxMode* box = HomeBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntilShown(box, box->timeStartDrop + 0.5));
    Run(box->timeMove + 0.1);
    EXPECT_TRUE(Shown(box));
    // The count tells a second flight from a first one that merely has not ended.
    EXPECT_EQ(Count("random_box_appear random_box_type=avatar"), 2);
}

TEST_F(BoxModeTest, ATapHidesTheBoxAndLoadsTheBattleStoryOnceAtTheLastLevel) {
    Data::SetLevelBattleStoryUnlock(20);
    StartToHome();
    BoxMode* box = HomeBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntilShown(box, box->timeStartDrop + 0.5));
    box->BtClickBox();
    // No frame runs between the two taps, so the second arrives before the scene can change; the
    // single event counted below shows it was ignored.
    box->BtClickBox();
    EXPECT_FALSE(Shown(box));
    EXPECT_FALSE(box->flying());
    EXPECT_FALSE(box->IsInvoking("DropBox"));
    EXPECT_EQ(Count("random_box_show random_box_type=avatar"), 1);
    EXPECT_EQ(SeamlessData::instance->levelBattleStory, 19) << "there is no level past the last";
    // The scene change needs frames to complete, so it is checked only after some have run.
    Run(3);
    EXPECT_EQ(ActiveScene(), "BattleStory");
}

TEST_F(BoxModeTest, ABattleBoxTakesThePlayerToTheHubsCreateTab) {
    StartGame();
    eng::GameObject* host = eng::GameObject::Create("BattleBox");
    eng::GameObject* bt = eng::GameObject::Create("BtBox", host);
    // The button stays hidden and no flight is started: the tap handler is called directly, and
    // the test reads the request it leaves in SeamlessData.
    bt->SetActive(false);
    auto* box = host->AddComponent<BoxMode>();
    box->btBox = bt;
    box->BtClickBox();
    EXPECT_EQ(Count("random_box_show random_box_type=battle"), 1);
    EXPECT_TRUE(SeamlessData::instance->onPopupFunction);
    EXPECT_EQ(SeamlessData::instance->optionOpenPopupFunction, OptionOpenPopupFunction::create);
}

// The hub's box flies above the hub, and the shop's reward popup opens inside
// the hub beneath it: while the popup shows, the box is out of sight (it does
// not cover the popup's title) and flies on; it is seen again once the popup
// closes.
TEST_F(BoxModeTest, TheHubsBoxKeepsOutOfSightWhileTheShopsRewardPopupShows) {
    UsePhoneScreen();
    StartToHome();
    // Chosen before the hub opens, so that it opens on the shop, the view that holds the reward
    // popup.
    SeamlessData::instance->optionOpenPopupFunction = OptionOpenPopupFunction::shop;
    UiControllerStart::instance->OpenPopupFunction();
    Frames(2);
    eng::GameObject* hub = UiControllerStart::instance->_popupFunction.get();
    ASSERT_TRUE(hub);
    BoxMode* box = hub->FindChild("BoxMode")->GetComponent<BoxMode>();
    ASSERT_TRUE(RunUntilShown(box, box->timeStartDrop + 0.5));
    Run(box->timeMove / 2);  // over the middle of the screen
    // Asks what a pointer at the box's centre would hit, since the active flag that Shown reads
    // does not tell whether something covers the box. It is false as well when the box has no
    // screen centre.
    auto boxOnTop = [&box] {
        const auto at = eng::ScreenCenterOf(box->btBox.get());
        return at && eng::EventSystem::Raycast(*at) == box->btBox.get();
    };
    ASSERT_TRUE(boxOnTop());
    eng::GameObject* popup = hub->FindChild("Views/ViewShop/PopupRW");
    ASSERT_TRUE(popup);
    popup->SetActive(true);
    Frames(1);
    EXPECT_FALSE(boxOnTop());
    EXPECT_TRUE(box->flying());
    const float x = box->btBox->transform().position().x;
    // This half second has to fit in what is left of the flight, about half of timeMove, because
    // the last check expects the box still in the air.
    Run(0.5);
    EXPECT_NE(box->btBox->transform().position().x, x) << "it flies on unseen";
    popup->SetActive(false);
    Frames(1);
    EXPECT_TRUE(boxOnTop());
}

}  // namespace
