// Gallery pictures that scenarios saved, read back. CTest runs each test
// after its scenario with DOLLIVO_SCENARIO_DATA set to the scenario's data
// folder. save_to_archive: one file in the "Avatar" album, named by the local
// time, that decodes as a PNG of the capture size. picture_whole: the editor's
// picture and the archive picture view's of one avatar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/editor/SaveTestSupport.h"

namespace editortest {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> AlbumPictures() {
    std::vector<fs::path> pictures;
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    fs::path album = fs::path(data) / "Pictures" / "Avatar";
    if (!fs::is_directory(album)) return pictures;
    for (const auto& e : fs::directory_iterator(album))
        if (e.is_regular_file()) pictures.push_back(e.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

TEST(ScenarioPictureTest, TheGalleryHoldsOneAvatarPictureOfTheCaptureSize) {
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    if (!data || !*data) GTEST_SKIP() << "runs after the save_to_archive scenario";
    const std::vector<fs::path> pictures = AlbumPictures();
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

// The editor's picture shows the whole frame of the avatar: the witch hat's
// dark tip is in the picture's top rows (an empty band above the background,
// or the hat cut at its edge, leaves them light), and the archive's picture
// view, which frames a saved avatar whole, gives the same picture.
TEST(ScenarioPictureTest, TheEditorsPictureIsTheWholeAvatarAsTheArchiveShowsIt) {
    const char* data = std::getenv("DOLLIVO_SCENARIO_DATA");
    if (!data || !*data) GTEST_SKIP() << "runs after the picture_whole scenario";
    const std::vector<fs::path> pictures = AlbumPictures();
    ASSERT_EQ(pictures.size(), 2u);
    auto editor = DecodePng(pictures[0].string());
    auto archive = DecodePng(pictures[1].string());
    ASSERT_TRUE(editor && archive);
    ASSERT_EQ(editor->width, archive->width);
    ASSERT_EQ(editor->height, archive->height);

    const size_t row = size_t(editor->width) * 3;
    int darkest = 3 * 255;
    for (size_t i = 0; i + 2 < row * 16; i += 3)
        darkest = std::min(darkest, editor->rgb[i] + editor->rgb[i + 1] + editor->rgb[i + 2]);
    EXPECT_LT(darkest, 3 * 100) << "no hat in the top 16 rows";

    // Row by row, so a shifted or cut band shows where it is.
    for (int y = 0; y < editor->height; y++) {
        long sum = 0;
        for (size_t i = 0; i < row; i++)
            sum += std::abs(editor->rgb[size_t(y) * row + i] - archive->rgb[size_t(y) * row + i]);
        ASSERT_LT(double(sum) / double(row), 2.0) << "row " << y << " differs";
    }
}

}  // namespace
}  // namespace editortest
