// What the heart leaderboard shows a player: three different faces on the
// podium, every name whole, the heart gain clear of the list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoxTestSupport.h"
#include "platform/Random.h"
#include "platform/ui/LabelCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "rewards/ItemRank.h"
#include "rewards/Leaderboard.h"
#include "rewards/Popup.h"

using rewardstest::HomeTest;

namespace {

// Opens the leaderboard through the home router. One frame is enough for its texts and pictures to
// be there, while the heart show needs more time.
class LeaderboardLookTest : public HomeTest {
  protected:
    Leaderboard* Open() {
        router->OpenPopupRank();
        Frames(1);
        return router->_popupRank ? router->_popupRank->GetComponent<Leaderboard>() : nullptr;
    }
};

TEST_F(LeaderboardLookTest, ThePodiumShowsThreeDifferentFaces) {
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    ASSERT_EQ(lb->avtTop.size(), 3u);
    ASSERT_GE(lb->listSpriteAvt.size(), 3u);
    // Each seed gives another draw of faces. Sprites are compared by address, so a face used twice
    // leaves fewer than three entries in the set.
    for (uint64_t seed = 1; seed <= 40; seed++) {
        eng::Random::Seed(seed);
        lb->UpdateViewTop();
        std::set<const eng::Sprite*> faces;
        for (auto& img : lb->avtTop) faces.insert(img->sprite().get());
        EXPECT_EQ(faces.size(), 3u) << "seed " << seed;
    }
}

TEST_F(LeaderboardLookTest, EveryNameFitsThePodiumAndTheRows) {
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    ASSERT_FALSE(lb->data._usernames.empty());
    std::vector<eng::Text*> labels;
    for (auto& t : lb->nameTop) labels.push_back(t.get());
    for (auto& row : lb->leaderBoardPopup->allLeaders) labels.push_back(row->username.get());
    ASSERT_GE(labels.size(), 4u);
    // Names are drawn at random, so any name can land on any label. Trying every pair finds the
    // long name in the narrow label that a single opening might miss.
    for (eng::Text* label : labels)
        for (const std::string& name : lb->data._usernames) {
            label->SetText(name);
            // On this screen and in the reference size.
            for (float scale : {0.f, 1.f})
                EXPECT_EQ(eng::LabelCheck::Fit(label, scale), "")
                    << label->gameObject()->Path() << " \"" << name << "\"";
        }
}

TEST_F(LeaderboardLookTest, TheHeartGainStandsClearOfTheList) {
    Data::SetCountHeart(300);
    Leaderboard* lb = Open();
    ASSERT_NE(lb, nullptr);
    ASSERT_TRUE(lb->HeartStart->activeSelf());
    // The gain counts up, so its bounds are measured once the text has reached its full "+300".
    Run(2.0);
    ASSERT_EQ(lb->txtHeartStart->text(), "+300");
    // The list's whole area, the player's floating row included.
    const eng::Rect gain = eng::UiTree::WorldBounds(lb->HeartStart.get());
    const eng::Rect list = eng::UiTree::WorldBounds(lb->leaderBoardPopup->gameObject());
    // The two areas are apart if either one starts at or after the end of the other. This holds
    // whichever of them is on top, and edges that touch are allowed.
    EXPECT_TRUE(gain.y >= list.max().y || list.y >= gain.max().y)
        << "gain " << gain.y << ".." << gain.max().y << ", list " << list.y << ".." << list.max().y;
    EXPECT_EQ(eng::LabelCheck::Fit(lb->txtHeartStart.get()), "");
}

}  // namespace
