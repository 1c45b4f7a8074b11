// The picture that the save_to_archive scenario saved to the gallery, read
// back: one file in the "Avatar" album, named by the local time, that decodes
// as a PNG of the capture size. CTest runs it after the scenario with
// DOLLIVO_SCENARIO_DATA set to the scenario's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/editor/SaveTestSupport.h"

namespace editortest {
namespace {

namespace fs = std::filesystem;

TEST(ScenarioPictureTest, TheGalleryHoldsOneAvatarPictureOfTheCaptureSize) {
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    if (!data || !*data) GTEST_SKIP() << "runs after the save_to_archive scenario";
    fs::path album = fs::path(data) / "Pictures" / "Avatar";
    ASSERT_TRUE(fs::is_directory(album)) << album;
    std::vector<fs::path> pictures;
    for (const auto& e : fs::directory_iterator(album))
        if (e.is_regular_file()) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(std::regex_match(pictures[0].filename().string(),
                                 std::regex(R"(avatar_\d{14}\.png)")))
        << pictures[0].filename();
    auto png = DecodePng(pictures[0].string());
    ASSERT_TRUE(png) << pictures[0] << " does not decode";
    // The capture size the screen's layout gives.
    auto layout = eng::Resources::LoadJson("UI/Edit/PopupSavePicture");
    ASSERT_TRUE(layout);
    const eng::Json* capture = nullptr;
    for (const auto& c : (*layout)["components"])
        if (c.value("type", "") == "SavePicture") capture = &c;
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(png->width, capture->value("targetWidth", 0));
    EXPECT_EQ(png->height, capture->value("targetHeight", 0));
}

}  // namespace
}  // namespace editortest
