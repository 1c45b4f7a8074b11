/*
 * Saves pictures and shares files through services that answer by callback on a later frame, and
 * checks the answer, the files on disk and the recorded calls together. The gallery fixture's Save
 * starts a request, steps frames until the callback has run and leaves the answer in the fixture's
 * fields, so a test reads those right after each Save. The share tests collect answers in a vector
 * and step frames by hand. Saves() and Shares() list requests in call order, which is why the
 * tests can index them.
 */
#include <filesystem>

#include "platform/services/Gallery.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/ServiceTestSupport.h"
#include "platform/services/ShareSheet.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// The eight signature bytes of a PNG, a first chunk length of 13 and then the tag; there is no
// picture in it. The tag is the last byte, so reading a file's last byte tells which save wrote
// it.
std::vector<uint8_t> Png(uint8_t tag) {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, tag};
}

class GalleryTest : public ServiceTest {
  protected:
    // Saves and steps frames until the callback; records its frame.
    void Save(const std::vector<uint8_t>& png, const std::string& album, const std::string& name) {
        const int64_t called = Time::frameCount();
        // Cleared for each save, or the answer to an earlier one would end the wait below at once.
        done = false;
        // Granted is expected even for saves that go on to fail: the return value speaks of
        // permission only, and success or failure comes through the callback.
        EXPECT_EQ(Gallery::SaveImage(png, album, name,
                                     [&](bool ok, const std::string& what) {
                                         done = true;
                                         success = ok;
                                         result = what;
                                         frame = Time::frameCount();
                                     }),
                  GalleryPermission::Granted);
        EXPECT_FALSE(done);
        // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
        // with the success and result of the save before.
        ASSERT_GT(RunUntil([&] { return done; }, 10), 0);
        EXPECT_GT(frame, called);
    }
    bool done = false, success = false;
    std::string result;
    int64_t frame = -1;
};

TEST_F(GalleryTest, SavesIntoTheAlbumAndNeverOverwrites) {
    Save(Png(1), "Avatar", "avatar_20240502170000");
    ASSERT_TRUE(success) << result;
    const std::string first = Root() + "/Pictures/Avatar/avatar_20240502170000.png";
    EXPECT_EQ(result, first);

    Save(Png(2), "Avatar", "avatar_20240502170000");
    ASSERT_TRUE(success) << result;
    EXPECT_EQ(result, Root() + "/Pictures/Avatar/avatar_20240502170000 (1).png");
    // A name that already ends in .png counts as the same name as one without it, so this third
    // save gets (2) and not a doubled extension.
    Save(Png(3), "Avatar", "avatar_20240502170000.png");
    EXPECT_EQ(result, Root() + "/Pictures/Avatar/avatar_20240502170000 (2).png");

    EXPECT_EQ(ReadText(first).back(), char(1));  // the first picture is intact
    EXPECT_EQ(ReadText(result).back(), char(3));
    // No temporary file is left behind.
    int files = 0;
    // Three saves must leave exactly three entries; a leftover temporary would make it four.
    for (const auto& e : fs::directory_iterator(Root() + "/Pictures/Avatar")) {
        (void)e;
        files++;
    }
    EXPECT_EQ(files, 3);
    ASSERT_EQ(Gallery::Saves().size(), 3u);
    // The record keeps the name as it was asked for, without the " (1)" that the file on disk
    // received.
    EXPECT_EQ(Gallery::Saves()[1].fileName, "avatar_20240502170000");
    EXPECT_TRUE(Gallery::Saves()[1].success);
}

TEST_F(GalleryTest, FailuresAreReportedThroughTheCallback) {
    Gallery::SetFailure("storage full");
    Save(Png(1), "Avatar", "a");
    EXPECT_FALSE(success);
    EXPECT_EQ(result, "storage full");
    // With the failure still set, the saves below would fail whatever their input and prove
    // nothing about it.
    Gallery::SetFailure("");

    // Three bytes that do not begin with the PNG signature.
    Save({1, 2, 3}, "Avatar", "a");
    EXPECT_FALSE(success);
    Save(Png(1), "Avatar", "../escape");
    EXPECT_FALSE(success);
    // The album is checked as well as the name: as a path, ".." would lead out of the pictures
    // folder.
    Save(Png(1), "..", "a");
    EXPECT_FALSE(success);
    EXPECT_FALSE(fs::exists(Root() + "/escape.png"));

    // The pictures folder cannot be made: a file stands in its way.
    WriteText(Root() + "/blocked", "x");
    // No album folder can be made beneath a regular file, so this failure comes from the file
    // system and not from the arguments.
    Paths::SetPicturesDir(Root() + "/blocked");
    Save(Png(1), "Avatar", "a");
    EXPECT_FALSE(success);
    EXPECT_FALSE(result.empty());
    // Failed saves are recorded too, so the newest entry belongs to this one.
    EXPECT_FALSE(Gallery::Saves().back().success);
}

using ShareSheetTest = ServiceTest;

TEST_F(ShareSheetTest, SharesAFileAndReportsOnALaterFrame) {
    const std::string file = Root() + "/data/cache/shared img.png";
    WriteText(file, "png");
    std::vector<ShareResult> results;
    ShareSheet::Share({file, "Dollivo!", "https://store.test/x"},
                      [&](ShareResult r, const std::string&) { results.push_back(r); });
    // Pumping the main thread's queue is not enough to deliver the answer; it takes a whole frame.
    MainThread::Pump();
    EXPECT_TRUE(results.empty());
    Frame();
    EXPECT_EQ(results, std::vector<ShareResult>{ShareResult::Shared});
    ASSERT_EQ(ShareSheet::Shares().size(), 1u);
    EXPECT_EQ(ShareSheet::Shares()[0].request.title, "Dollivo!");
    EXPECT_EQ(ShareSheet::Shares()[0].request.text, "https://store.test/x");
    EXPECT_TRUE(ProcessLauncher::Launched().empty());  // headless: only recorded

    // A file that is not there, or a player who closes the sheet.
    ShareSheet::Share({Root() + "/none.png", "", ""},
                      [&](ShareResult r, const std::string&) { results.push_back(r); });
    ShareSheet::SetResult(ShareResult::NotShared);
    ShareSheet::Share({file, "", ""},
                      [&](ShareResult r, const std::string&) { results.push_back(r); });
    // Both pending shares are answered within this one frame, in the order they were made.
    Frame();
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Shared, ShareResult::NotShared,
                                                 ShareResult::NotShared}));
}

TEST_F(ShareSheetTest, WindowModeRevealsTheFilesFolderAndSharesOnlyWhenThatWorked) {
    const std::string file = Root() + "/data/cache/shared img.png";
    WriteText(file, "png");
    Services::SetWindowMode(true);  // still test mode: recorded, not started
    std::vector<ShareResult> results;
    auto done = [&](ShareResult r, const std::string&) { results.push_back(r); };
    ShareSheet::Share({file, "", ""}, done);
    ASSERT_EQ(ProcessLauncher::Launched().size(), 1u);
    // The command is a list of arguments, so a path with a space stays whole. The folder that
    // holds the file is opened, not the file itself.
    EXPECT_EQ(ProcessLauncher::Launched()[0],
              (std::vector<std::string>{"xdg-open", Root() + "/data/cache"}));
    // No xdg-open, or one that fails.
    ProcessLauncher::SetRecordedOutcome(false);
    ShareSheet::Share({file, "", ""}, done);
    EXPECT_TRUE(results.empty()) << "on a later frame";
    Frame();
    // The first share's callback had not run when the outcome was switched to failure, yet it
    // still reports Shared: its result was settled when it was launched.
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Shared, ShareResult::NotShared}));
    ASSERT_EQ(ShareSheet::Shares().size(), 2u);
    EXPECT_EQ(ShareSheet::Shares()[0].result, ShareResult::Shared);
    EXPECT_EQ(ShareSheet::Shares()[1].result, ShareResult::NotShared);
}

}  // namespace
}  // namespace eng::test
