/*
 * Has the services write their files under a permissive umask and reads the permission bits back
 * from disk. Files in the game's data folder must be 0600 and folders made there 0700, while saved
 * pictures keep the usual rights. The last two tests cover the temporaries of atomic writes: one
 * left under the name about to be used, and those of processes that have ended. The fixture
 * changes the umask of the whole process, so TearDown has to put it back.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/PlayerPrefs.h"
#include "platform/services/Adjust.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/Gallery.h"
#include "platform/services/NotificationScheduler.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/ServiceTestSupport.h"
#include "platform/ui/Capture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Drops the file type and keeps the twelve permission bits, so a stray setuid, setgid or sticky
// bit also fails a comparison. If stat fails, the zeroed struct gives 0, which matches no expected
// mode.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The usual desktop umask, so a file only ends up private if it is created so.
class PrivateFilesTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // umask returns the mask it replaces, kept here for TearDown. With 022, a file created
        // with 0666 becomes 0644 and a folder created with 0777 becomes 0755, the modes expected
        // below for pictures.
        oldMask_ = ::umask(022);
    }
    // The log and the store may still have files open in the test's folders, so they are let go
    // before the base class tears down.
    void TearDown() override {
        Log::SetFile("");
        PlayerPrefs::Close();
        ::umask(oldMask_);
        ServiceTest::TearDown();
    }
    mode_t oldMask_ = 0;
};

TEST_F(PrivateFilesTest, EveryFileInAnOpenDataFolderIsThePlayersOnly) {
    // A data folder the player made with the usual rights.
    ASSERT_EQ(::chmod(Data().c_str(), 0755), 0);
    Log::SetFile(Data() + "/dollivo.log");
    Log::Info("a line for the log file");
    // The store stays open until TearDown: SQLite normally deletes the -wal journal when the last
    // connection closes, and the list of expected files below includes it.
    ASSERT_TRUE(PlayerPrefs::Open(Data() + "/prefs.db"));
    PlayerPrefs::SetInt("coins", 5);
    FirebaseAnalytics::LogEvent("start");
    Adjust::TrackEvent(AdjustEvent("tok"));
    EXPECT_FALSE(DeviceProfile::DeviceId().empty());
    FirebaseMessaging::AddTokenReceived([](const std::string&) {});
    Frames(2);
    NotificationScheduler::RegisterChannel({"daily", "Daily", "", {}});
    NotificationScheduler::Schedule("Title", "Body", WallClock::Now().AddSeconds(60), "daily");
    // Served from outside the data folder, since the walk below demands 0600 of every file it
    // meets.
    const std::string served = Root() + "/server/remote.json";
    WriteText(served, R"({"ratio": 0.25})");
    FirebaseRemoteConfig::SetServerUrl(services_detail::FileUrl(served));
    // Empty until the callback runs, so the wait ends on an answer of false as well as true.
    std::optional<bool> activated;
    // Activation is started from the fetch's callback, so it cannot run before the fetch has
    // finished.
    FirebaseRemoteConfig::FetchAsync(0, [&](TaskStatus) {
        FirebaseRemoteConfig::ActivateAsync([&](bool a) { activated = a; });
    });
    ASSERT_GT(RunUntil([&] { return activated.has_value(); }, 1000), 0);
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    EXPECT_FALSE(Capture::WriteToCache("shared.png", png).empty());
    bool saved = false;
    Gallery::SaveImage(png, "Avatar", "avatar.png", [&](bool ok, const std::string&) { saved = ok; });
    // saved turns true only on success, so a failed save runs out of frames here and stops the
    // test.
    ASSERT_GT(RunUntil([&] { return saved; }, 10), 0);

    // Every kind of file the game keeps is there, with the journal of the store.
    for (const char* name : {"dollivo.log", "prefs.db", "prefs.db-wal", "analytics.jsonl",
                             "adjust.jsonl", "device_id", "messaging_token", "notifications.json",
                             "remote_config.json", "cache/shared.png"})
        EXPECT_TRUE(fs::exists(Data() + "/" + name)) << name;
    int files = 0;
    // The iterator visits what lies inside the folder but not the folder itself, whose mode is
    // checked on its own after the loop.
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            EXPECT_EQ(ModeOf(path), 0700u) << path;
        } else {
            EXPECT_EQ(ModeOf(path), 0600u) << path;
            files++;
        }
    }
    // At least the ten names listed above; the store may keep further side files, and those must
    // be private too.
    EXPECT_GE(files, 10);
    EXPECT_EQ(ModeOf(Data()), 0755u);  // the player's own folder is left as it was

    // A saved picture is the player's to show: the pictures folder keeps normal rights.
    EXPECT_EQ(ModeOf(Root() + "/Pictures/Avatar"), 0755u);
    EXPECT_EQ(ModeOf(Root() + "/Pictures/Avatar/avatar.png"), 0644u);
}

TEST_F(PrivateFilesTest, AFolderTheGameMakesIsPrivate) {
    // Neither level of this path exists yet, so SetDataDir has to create it; under this umask a
    // plain mkdir with 0777 would leave 0755.
    const std::string fresh = Root() + "/fresh/dollivo";
    Paths::SetDataDir(fresh);
    EXPECT_EQ(ModeOf(fresh), 0700u);
    EXPECT_EQ(ModeOf(Paths::CacheDir()), 0700u);
    // The store creates its missing parent folder, and keeps it private even outside the data
    // folder.
    ASSERT_TRUE(PlayerPrefs::Open(Root() + "/other/prefs.db"));
    EXPECT_EQ(ModeOf(Root() + "/other"), 0700u);
    EXPECT_EQ(ModeOf(Root() + "/other/prefs.db"), 0600u);
}

TEST_F(PrivateFilesTest, AWriteNeverInheritsTheRightsOfALeftoverTemporaryFile) {
    // A temporary file left behind by a run that died mid-write, readable by all.
    const std::string path = Data() + "/notes.json";
    // Pids are reused, so a dead run's temporary can bear the very name this process will use.
    // Opening an existing file ignores the mode given for creation: written in place and renamed,
    // it would carry its 0644 over to notes.json.
    const std::string leftover = path + ".tmp" + std::to_string(::getpid());
    WriteText(leftover, "half");
    ASSERT_EQ(::chmod(leftover.c_str(), 0644), 0);
    ASSERT_TRUE(WriteFileAtomic(path, "{}", 2));
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ReadText(path), "{}");
    EXPECT_FALSE(fs::exists(leftover));
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A pid no process has now: a child that has ended and been reaped.
long EndedPid() {
    // The child leaves through _exit, which skips exit handlers and does not flush the output
    // buffers copied from the parent. The wait matters as well: until it is reaped, an ended child
    // still holds its pid and would look alive.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return long(child);
}

TEST_F(PrivateFilesTest, TemporariesOfAKilledWriterGoAndEverythingElseStays) {
    const std::string dir = Root() + "/left";
    ASSERT_TRUE(MakeDirs(dir, 0700));
    const std::string dead = std::to_string(EndedPid());
    const std::string gone[] = {"remote_config.json.tmp" + dead, "shared img.png.tmp" + dead};
    // Each name fails just one condition for removal. Pid 1 is the init process, which is there as
    // long as the system runs.
    const std::string kept[] = {
        "remote_config.json",
        "notes.tmp",                                              // no pid
        "x.tmp12ab",                                              // not a pid
        "prefs.db.tmp" + std::to_string(::getpid()),              // this run's own
        "y.tmp1",                                                 // a live process
    };
    for (const auto& n : gone) ASSERT_TRUE(WriteFileAtomic(dir + "/" + n, "x", 1));
    for (const auto& n : kept) ASSERT_TRUE(WriteFileAtomic(dir + "/" + n, "x", 1));
    // The name fits and the pid is dead, so only being a folder saves it; that is why the count
    // below is 2 and not 3.
    ASSERT_TRUE(MakeDirs(dir + "/folder.tmp" + dead));
    EXPECT_EQ(RemoveStaleTemporaries(dir), 2);
    for (const auto& n : gone) EXPECT_FALSE(fs::exists(dir + "/" + n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir + "/" + n)) << n;
    EXPECT_TRUE(fs::is_directory(dir + "/folder.tmp" + dead));
    // A missing folder counts as nothing to remove, not as an error.
    EXPECT_EQ(RemoveStaleTemporaries(Root() + "/no-such-folder"), 0);
}

}  // namespace
}  // namespace eng::test
