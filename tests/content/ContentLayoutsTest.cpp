// Every layout in the game's content validates: components are registered,
// fields are known and well typed, references resolve, nested layouts exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "tests/support/TestBase.h"

namespace eng {
namespace {

class ContentLayoutsTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        dirs_ = Paths::ContentDirs();  // the build's content folders
    }
    std::vector<std::string> dirs_;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "  " + l + "\n";
    return out;
}

TEST_F(ContentLayoutsTest, EveryLayoutValidates) {
    ASSERT_FALSE(dirs_.empty());
    ASSERT_TRUE(std::filesystem::is_directory(dirs_.front())) << dirs_.front();
    auto problems = Layouts::ValidateAll();
    EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:\n" << Lines(problems);
}

// The same run over the content with one broken layout laid beside it: the
// walk reaches the real folders and the validator is not silently passing.
TEST_F(ContentLayoutsTest, ABrokenLayoutBesideTheContentIsCaught) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "content-layouts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    std::filesystem::create_directories(tmpl + "/ZzCheck");
    std::ofstream(tmpl + "/ZzCheck/Broken.json")
        << R"({"name": "Broken", "components": [{"type": "NoSuchComponentAnywhere"}]})";
    std::vector<std::string> dirs = dirs_;
    dirs.push_back(tmpl);
    Paths::SetContentDirs(dirs);
    auto problems = Layouts::ValidateAll();
    std::filesystem::remove_all(tmpl);
    int caught = 0;
    for (auto& p : problems)
        if (p.find("ZzCheck/Broken") != std::string::npos &&
            p.find("NoSuchComponentAnywhere") != std::string::npos)
            caught++;
    EXPECT_EQ(caught, 1) << Lines(problems);
}

}  // namespace
}  // namespace eng
