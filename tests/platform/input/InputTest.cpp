// Input state per frame and the queue of injected events.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/TestBase.h"

namespace {

using namespace eng;

class InputTest : public testsupport::TestBase {
  protected:
    void TearDown() override {
        if (saved_) Input::SetOverlayKeyTaker(std::move(*saved_));
        testsupport::TestBase::TearDown();
    }
    void Step() { Frames(1); }
    // The ad stand-ins' taker goes back after the test.
    std::optional<Input::KeyTaker> saved_;
};

TEST_F(InputTest, KeyDownAndUpLastOneFrameEach) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, AnOverlayTakesWholePressesAndTheGameSeesTheNextOnes) {
    std::vector<KeyCode> offered;
    bool take = true;
    saved_ = Input::SetOverlayKeyTaker([&](KeyCode k) {
        offered.push_back(k);
        return take && k == KeyCode::Escape;
    });
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::A, true);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));  // not taken
    EXPECT_EQ(offered, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::A}));
    Step();  // held: offered once per press
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(offered.size(), 2u);
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // The overlay is gone: the next press reaches the game, from its first frame.
    take = false;
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, PointerTransitionsAreSpreadOverFramesInOrder) {
    // Move, press, move, release, all before one frame: press at the first
    // point, the move and release on the next frames.
    Input::InjectPointerMove({10, 20});
    Input::InjectPointer({10, 20}, true);
    Input::InjectPointerMove({40, 20});
    Input::InjectPointer({40, 20}, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::pointerMovedThisFrame());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{40, 20}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::pointerMovedThisFrame());
    // A repeated state is not a new transition.
    Input::InjectPointer({40, 20}, false);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TypedTextAndEditKeysKeepTheirOrder) {
    Input::InjectText("ab");
    Input::InjectKey(KeyCode::Backspace, true);
    Input::InjectText("c");
    Step();
    EXPECT_EQ(Input::inputString(), "abc");
    ASSERT_EQ(Input::edits().size(), 3u);
    EXPECT_EQ(std::get<std::string>(Input::edits()[0]), "ab");
    EXPECT_EQ(std::get<Input::EditKey>(Input::edits()[1]).key, KeyCode::Backspace);
    Step();
    EXPECT_TRUE(Input::edits().empty());
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
