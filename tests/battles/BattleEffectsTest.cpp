// The pieces both battles share: the countdown, the score view's count-up and
// tap bonus, the score sparks and the "+1" pool, the crowd's icons, and the
// heart popup's multiplier bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/CreateFxPoin.h"
#include "battles/FxAddPoint.h"
#include "battles/ViewComment.h"
#include "battles/ViewScore.h"
#include "battles/WaitCountDown.h"
#include "battles/story/ScoreNode.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Text.h"
#include "tests/foundation/GameSceneFixture.h"

namespace {

using eng::GameObject;

class BattleEffectsTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        canvas_ = MakeCanvas();
    }
    static eng::Text* Label(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent)->AddComponent<eng::Text>();
    }
    // A score view: an icon, then the label as its second child.
    ViewScore* MakeScore() {
        // Built inactive and switched on last, so that activation finds the icon, the label and
        // the component all in place.
        GameObject* g = GameObject::Create("ViewScore", canvas_);
        g->SetActive(false);
        GameObject::Create("Icon", g);
        Label(g, "Score");
        auto* view = g->AddComponent<ViewScore>();
        g->SetActive(true);
        return view;
    }
    GameObject* canvas_ = nullptr;
};

TEST_F(BattleEffectsTest, TheCountdownShowsThreeToZeroAndEndsAfterFourSteps) {
    GameObject* g = GameObject::Create("WaitCountDown", canvas_);
    // Kept inactive until the label and the callback are set, since the countdown begins when it
    // is shown.
    g->SetActive(false);
    eng::Text* text = Label(g, "Text");
    auto* countdown = g->AddComponent<WaitCountDown>();
    countdown->textCountDown = text;
    int ended = 0;
    countdown->onEnd = [&] { ended++; };
    g->SetActive(true);
    // Read before a frame has run: "00:03" is already there on activation, and each of the three
    // steps that follow adds one text.
    std::vector<std::string> seen{text->text()};
    for (int step = 0; step < 3; ++step) {
        Run(WaitCountDown::kStepSeconds);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ended, 0);
    // The last "00:00" stays for a full step as well, which makes 4 x 0.85 = 3.4 s. The extra
    // frame keeps rounding from deciding the result.
    Run(WaitCountDown::kStepSeconds + kFrame);
    EXPECT_EQ(ended, 1) << "4 x 0.85 s after it showed";
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(BattleEffectsTest, ACountUpRisesOneAFrameByItsGainAndThenCallsBack) {
    ViewScore* view = MakeScore();
    int done = 0;
    // The first point is added within the call, which is why the label reads "1" at once. Three
    // frames then bring 4, and the two after that cover both the fifth point and the callback.
    view->UpdatePoint(5, [&] { done++; });
    EXPECT_EQ(view->textScore->text(), "1");
    Frames(3);
    EXPECT_EQ(view->countPoint, 4);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(view->countPoint, 5);
    EXPECT_EQ(view->textScore->text(), "5");
    EXPECT_EQ(done, 1);
    // More frames change nothing: the count stops at its target and the callback is not repeated.
    Frames(5);
    EXPECT_EQ(view->countPoint, 5);
    EXPECT_EQ(done, 1);
}

TEST_F(BattleEffectsTest, ATapDuringACountUpBringsTheTargetSoonerATapBetweenAddsOne) {
    ViewScore* view = MakeScore();
    int done = 0;
    view->UpdatePoint(10, [&] { done++; });
    Frames(2);
    // The score stands at 3 here, 1 from the call and 2 from the frames, and the two taps raise it
    // to 5. The count still ends at 10, not 12; the tap after it ends is the one that gives 11.
    view->UpdatePointBonus();
    view->UpdatePointBonus();
    Frames(20);
    EXPECT_EQ(view->countPoint, 10) << "the target was fixed when the count began";
    EXPECT_EQ(done, 1);
    view->UpdatePointBonus();
    EXPECT_EQ(view->countPoint, 11);
    EXPECT_EQ(view->textScore->text(), "11");
}

TEST_F(BattleEffectsTest, ASparkFliesToItsTargetCallsBackAndIsGoneOrGoesAfterFourSeconds) {
    GameObject* target = GameObject::Create("Target", canvas_);
    target->transform().SetPosition({400, 300});
    GameObject* spark = GameObject::Create("Spark", canvas_);
    spark->transform().SetPosition({100, 900});
    // The reference turns false once its object is destroyed, where a plain pointer would dangle.
    eng::Ref<GameObject> ref(spark);
    auto* fx = spark->AddComponent<FxAddPoint>();
    int arrived = 0;
    fx->Movement(target, 0.4f, [&] { arrived++; });
    // Half of the 0.4 s flight. The next run brings the total to 0.45 s, just past arrival, and
    // one frame later the spark is gone.
    Run(0.2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(arrived, 0);
    Run(0.25);
    EXPECT_EQ(arrived, 1);
    Frames(1);
    EXPECT_FALSE(ref);

    GameObject* lost = GameObject::Create("Lost", canvas_);
    eng::Ref<GameObject> lostRef(lost);
    // Movement is not called on this one, so its age alone removes it: still there at 3.9 s, gone
    // at 4.1 s.
    lost->AddComponent<FxAddPoint>();
    Run(3.9);
    EXPECT_TRUE(lostRef);
    Run(0.2);
    EXPECT_FALSE(lostRef);
}

TEST_F(BattleEffectsTest, ThePlusOnePoolGoesOneToNineThenZeroAndComesBack) {
    GameObject* g = GameObject::Create("CreateFxPoin", canvas_);
    g->SetActive(false);
    auto* pool = g->AddComponent<CreateFxPoin>();
    for (int i = 0; i < CreateFxPoin::kPool; ++i) {
        GameObject* label = GameObject::Create("Fly" + std::to_string(i), g);
        label->transform().SetPosition({200, 200});
        label->SetActive(false);
        pool->textFly.emplace_back(label);
    }
    GameObject* end = GameObject::Create("End", canvas_);
    end->transform().SetPosition({200, 600});
    pool->posEnd = end;
    g->SetActive(true);
    std::vector<int> order;
    // Eleven calls pass the wrap and come back to the first number. The counter moves to 1 first,
    // so 0 comes up on the tenth call.
    for (int k = 0; k < 11; ++k) {
        pool->CreateFx();
        order.push_back(pool->countCreate);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_TRUE(pool->textFly[5]->activeSelf());
    Run(CreateFxPoin::kFlySeconds + 0.05);
    EXPECT_FALSE(pool->textFly[5]->activeSelf());
    // Back at its starting height of 200 rather than at the end point's 600, so the label can fly
    // again from the same place.
    EXPECT_FLOAT_EQ(pool->textFly[5]->transform().position().y, 200);
}

TEST_F(BattleEffectsTest, ACommentCarriesEveryReactionIconButOneInOrder) {
    std::vector<eng::SpritePtr> icons;
    for (const char* n : {"heart", "star_on", "coin", "lock"})
        icons.push_back(eng::Resources::LoadSprite(std::string("Sprites/UI/Badge/") + n));
    // The names helper below reads through these pointers, so a missing sprite has to stop the
    // test here.
    for (auto& s : icons) ASSERT_TRUE(s);
    auto names = [](const std::vector<eng::SpritePtr>& list) {
        std::vector<std::string> out;
        for (auto& s : list) out.push_back(s->name());
        return out;
    };
    EXPECT_EQ(names(ViewComment::IconsBut(icons, 0)),
              (std::vector<std::string>{"star_on", "coin", "lock"}));
    EXPECT_EQ(names(ViewComment::IconsBut(icons, 2)),
              (std::vector<std::string>{"heart", "star_on", "lock"}));
}

TEST(ScoreNodeTest, TheMultiplierIsTheFirstNodeHoldingThePointerLeftEdgeIncluded) {
    std::vector<ScoreNode> nodes(3);
    // A node holds its multiplier, then its left and right edges. The left edge belongs to the
    // node and the right one does not, so x = 100 gives 3 and not 5. Without a left edge the node
    // reaches left without end, as -99999 shows.
    nodes[0] = {5, -100.f, 100.f};
    nodes[1] = {3, 100.f, 300.f};
    nodes[2] = {4, std::nullopt, -50.f};
    struct Case {
        float x;
        int multiplier;
    } cases[] = {{0, 5}, {-100, 5}, {100, 3}, {299.9f, 3}, {300, 2}, {-101, 4}, {-99999, 4}};
    // Order matters where nodes overlap: -100 lies in both the first and the third node, and the
    // first one wins with 5. At 300 no node holds the pointer and the result is 2.
    for (const Case& c : cases) EXPECT_EQ(ScoreNode::MultiplierAt(nodes, c.x), c.multiplier) << c.x;
    EXPECT_EQ(ScoreNode::MultiplierAt({}, 0), ScoreNode::kUncovered);
}

}  // namespace
