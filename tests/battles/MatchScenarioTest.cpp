// Reads back what the battle_story_match scenario left in its data folder:
// the match's result report went to analytics with both scores, and the
// result picture in the gallery frames the whole avatar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/JsonRecord.h"
#include "tests/editor/SaveTestSupport.h"

namespace {

TEST(MatchScenarioTest, TheFirstLevelsResultWasReportedWithBothScores) {
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    if (!data || !*data) GTEST_SKIP() << "runs after the battle_story_match scenario";
    std::ifstream in(std::string(data) + "/analytics.jsonl");
    ASSERT_TRUE(in) << "no analytics file in " << data;
    int reports = 0;
    for (std::string line; std::getline(in, line);) {
        eng::json::Json j = eng::json::Json::parse(line, nullptr, false);
        if (!j.is_object() || j.value("event", "") != "battle_complete") continue;
        reports++;
        const auto& p = j["params"];
        ASSERT_TRUE(p.is_object());
        const std::string result = p.value("battle_result", "");
        EXPECT_TRUE(result == "True" || result == "False") << result;
        EXPECT_GE(std::stoi(p.value("your_score", "0")), 100);
        EXPECT_GE(std::stoi(p.value("bot_score", "0")), 100);
    }
    EXPECT_EQ(reports, 1);
}

// The share of rows in [from, to) (fractions of the height) that hold a dark
// pixel: an outline, an eye, a strand of hair; the room and counter are light.
double DarkRows(const editortest::DecodedPng& png, double from, double to) {
    const size_t row = size_t(png.width) * 3;
    const int y0 = int(from * png.height), y1 = int(to * png.height);
    int dark = 0;
    for (int y = y0; y < y1; y++) {
        const png_byte* p = png.rgb.data() + size_t(y) * row;
        for (size_t i = 0; i + 2 < row; i += 3)
            if (p[i] + p[i + 1] + p[i + 2] < 3 * 90) {
                dark++;
                break;
            }
    }
    return y1 > y0 ? double(dark) / double(y1 - y0) : 0;
}

TEST(MatchScenarioTest, TheSavedPictureFramesTheWholeAvatarFromTheHeadDownToTheCounter) {
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    if (!data || !*data) GTEST_SKIP() << "runs after the battle_story_match scenario";
    namespace fs = std::filesystem;
    std::vector<fs::path> pictures;
    const fs::path album = fs::path(data) / "Pictures" / "Avatar";
    if (fs::is_directory(album))
        for (const auto& e : fs::directory_iterator(album)) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u);
    auto png = editortest::DecodePng(pictures[0].string());
    ASSERT_TRUE(png);
    EXPECT_EQ(DarkRows(*png, 0, 0.05), 0) << "nothing cut at the top";
    EXPECT_GT(DarkRows(*png, 0.05, 0.2), 0.5) << "the head near the top, not under empty room";
    EXPECT_GT(DarkRows(*png, 0.2, 0.85), 0.9) << "the avatar fills the frame down to the counter";
    EXPECT_EQ(DarkRows(*png, 0.95, 1), 0) << "the show counter's rim at the bottom";
}

}  // namespace
