// Reads back what the battle_story_match scenario left in its data folder:
// the match's result report went to analytics with both scores.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/JsonRecord.h"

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

}  // namespace
