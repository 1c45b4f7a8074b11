/*
 * Checks the PlayerPrefs store on a real file: what each kind of value reads back as, what happens
 * to a damaged file, and which writes survive a scope left early or a killed process. Most tests
 * change prefs.db through the static PlayerPrefs calls, close and reopen it, then compare. The
 * damage tests edit the file's bytes or rows directly, so the store has to be closed before they
 * touch it. The crash tests fork a writer and judge it from the parent by the file it leaves.
 * Errors() and Logged() show whether a problem was reported, so healthy runs also assert that no
 * error was logged.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TestBase.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

// Gives each test the path of prefs.db in the data directory and a way to find the files moved
// aside from it. The store is static, so a test that needs a closed or reopened file does that
// itself.
class PlayerPrefsTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        dir_ = DataDir();
        file_ = dir_ + "/prefs.db";
    }

    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            std::string name = e.path().filename().string();
            // Searching backwards from position 0 makes rfind a plain "starts with" test. The -wal
            // and -shm side files are skipped so that one damaged database counts as one copy even
            // if its side files were moved along.
            if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                out.push_back(e.path());
            }
        }
        return out;
    }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadBytes(const fs::path& path) {
        std::string out;
        eng::ReadFile(path.string(), out);
        return out;
    }

    std::string dir_, file_;
};

// Reads every kind of a key with sentinel defaults.
struct Reading {
    bool has;
    int32_t i;
    float f;
    std::string s;
};
// Defaults that no table case stores, so a returned default cannot be taken for a stored value.
// -7.5 is exact in binary, which lets the float be compared with EXPECT_EQ.
constexpr int32_t kIntDef = -7;
constexpr float kFloatDef = -7.5f;
const char* const kTextDef = "def";

// Asks all three getters about the same key, so one reading shows both the stored kind and that
// the other kinds fall back. After SetInt("k", 42) it is {true, 42, -7.5, "def"}.
Reading Read(std::string_view key) {
    return {PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, kIntDef),
            PlayerPrefs::GetFloat(key, kFloatDef), PlayerPrefs::GetString(key, kTextDef)};
}

// One row of the table: actions run on an emptied store, then key is read and compared field by
// field with expected.
struct SemanticsCase {
    const char* name;
    std::function<void()> actions;
    std::string key;
    Reading expected;
};

TEST_F(PlayerPrefsTest, SemanticsTable) {
    // The length is given because a plain C string would end at the NUL after "a". All 26 bytes,
    // quotes and SQL included, must come back.
    const std::string nulText("a\0b'\"; DROP TABLE prefs;--", 26);
    // Holds UTF-8 sequences of two, three and four bytes, and serves as both key and value in its
    // case.
    const std::string unicode =
        "h\xC3\xA9llo \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x80";
    const std::vector<SemanticsCase> cases = {
        {"missing key reads defaults", [] {}, "absent", {false, kIntDef, kFloatDef, kTextDef}},
        {"int", [] { PlayerPrefs::SetInt("k", 42); }, "k", {true, 42, kFloatDef, kTextDef}},
        {"int min",
         [] { PlayerPrefs::SetInt("k", INT32_MIN); },
         "k",
         {true, INT32_MIN, kFloatDef, kTextDef}},
        {"int max",
         [] { PlayerPrefs::SetInt("k", INT32_MAX); },
         "k",
         {true, INT32_MAX, kFloatDef, kTextDef}},
        {"float", [] { PlayerPrefs::SetFloat("k", 0.1f); }, "k", {true, kIntDef, 0.1f, kTextDef}},
        {"float max",
         [] { PlayerPrefs::SetFloat("k", 3.4028235e38f); },
         "k",
         {true, kIntDef, 3.4028235e38f, kTextDef}},
        {"float denormal",
         [] { PlayerPrefs::SetFloat("k", 1e-45f); },
         "k",
         {true, kIntDef, 1e-45f, kTextDef}},
        {"string", [] { PlayerPrefs::SetString("k", "x"); }, "k", {true, kIntDef, kFloatDef, "x"}},
        {"empty string is a value, not the default",
         [] { PlayerPrefs::SetString("k", ""); },
         "k",
         {true, kIntDef, kFloatDef, ""}},
        {"int then string overwrites the kind",
         [] {
             // The key holds one value of one kind: after the second set the integer must read as
             // the default, not as the old 1.
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetString("k", "t");
         },
         "k",
         {true, kIntDef, kFloatDef, "t"}},
        {"string then float overwrites the kind",
         [] {
             PlayerPrefs::SetString("k", "t");
             PlayerPrefs::SetFloat("k", 2.5f);
         },
         "k",
         {true, kIntDef, 2.5f, kTextDef}},
        {"overwrite value",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetInt("k", 2);
         },
         "k",
         {true, 2, kFloatDef, kTextDef}},
        {"delete removes only that key",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetInt("other", 2);
             PlayerPrefs::DeleteKey("k");
         },
         "k",
         {false, kIntDef, kFloatDef, kTextDef}},
        {"key survives deleting another",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetInt("other", 2);
             PlayerPrefs::DeleteKey("other");
         },
         "k",
         {true, 1, kFloatDef, kTextDef}},
        {"delete all",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetString("j", "v");
             PlayerPrefs::DeleteAll();
         },
         "k",
         {false, kIntDef, kFloatDef, kTextDef}},
        {"unicode text and key",
         [&] { PlayerPrefs::SetString(unicode, unicode); },
         unicode,
         {true, kIntDef, kFloatDef, unicode}},
        {"text with NUL and SQL is stored verbatim",
         [&] { PlayerPrefs::SetString("k", nulText); },
         "k",
         {true, kIntDef, kFloatDef, nulText}},
        {"empty key", [] { PlayerPrefs::SetInt("", 5); }, "", {true, 5, kFloatDef, kTextDef}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the key "k" and one file, so anything left by the case before would show
        // up in this reading.
        PlayerPrefs::DeleteAll();
        c.actions();
        Reading r = Read(c.key);
        EXPECT_EQ(r.has, c.expected.has);
        EXPECT_EQ(r.i, c.expected.i);
        EXPECT_EQ(r.f, c.expected.f);
        EXPECT_EQ(r.s, c.expected.s);
        // Values survive closing the store.
        PlayerPrefs::Close();
        // The second reading is compared with the first, not with the table, so a failure here
        // points at saving or loading and not at the meaning of the calls.
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        Reading again = Read(c.key);
        EXPECT_EQ(again.has, r.has);
        EXPECT_EQ(again.i, r.i);
        EXPECT_EQ(again.f, r.f);
        EXPECT_EQ(again.s, r.s);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, DefaultArgumentsAndSpecialFloats) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");

    // -0.0f equals 0.0f, so a plain comparison would miss a lost sign. The default of 1 is
    // positive, so falling back to it fails too.
    PlayerPrefs::SetFloat("neg0", -0.0f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("neg0", 1.f)));
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so only isnan can check it. The default here is 0, which would
    // fail.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, OpensDefaultFileLazily) {
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("lazy", 3);  // first use opens <DataDir>/prefs.db
    EXPECT_EQ(PlayerPrefs::Path(), file_);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("lazy"), 3);
}

// A way to spoil the store. damage is called with the store closed and the directory empty, and
// must leave a file at the given path with no connection open on it.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& file)> damage;
};

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<DamageCase> cases = {
        {"not a database",
         [](const std::string& f) {
             // These bytes lack the SQLite header, so the file is no database from its very start.
             // The stray -wal file beside it must not stop the fresh store from working.
             WriteBytes(f, std::string(8192, 'g'));
             WriteBytes(f + "-wal", "garbage wal");
         }},
        {"overwritten pages",
         [](const std::string& f) {
             ASSERT_TRUE(PlayerPrefs::Open(f));
             // Enough rows to make the file much longer than the 16384 bytes that the overwrite
             // below reaches, so the junk replaces pages in use.
             for (int i = 0; i < 2000; ++i) {
                 PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
             }
             PlayerPrefs::Close();
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Leaves the first 4096 bytes, with the database header, intact and replaces bytes
             // 4096 to 16383. The file still looks like a database at its head, so the damage lies
             // deeper than in the first case.
             io.seekp(4096);
             std::string junk(3 * 4096, '\xA5');
             io.write(junk.data(), std::streamsize(junk.size()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        // Copies left by the previous case would break the count of one below. The store is closed
        // first so that no open connection loses its file.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        ClearLog();
        c.damage(file_);
        // Taken after the damage and before Open, which is when the file gets moved.
        std::string before = ReadBytes(file_);

        ASSERT_TRUE(PlayerPrefs::Open(file_));
        // Reads work on the fresh store and writes persist.
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        EXPECT_TRUE(PlayerPrefs::SetInt("after", 9));
        PlayerPrefs::Close();
        // The second open proves that the write reached the file. It must also accept the fresh
        // store: moving that aside too would make two copies.
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);

        auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), before) << "the damaged file must be kept as it was";
        EXPECT_FALSE(Errors().empty()) << "the move must be reported";
    }
}

TEST_F(PlayerPrefsTest, TableOfAnotherShapeIsMovedAside) {
    PlayerPrefs::Close();
    fs::remove(file_);
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetString("keep", "me");
    PlayerPrefs::Close();
    std::string good = ReadBytes(file_);
    ASSERT_FALSE(good.empty());
    // Rename the column "kind" inside the schema text: same length, so the
    // file stays a valid database whose table no longer fits.
    auto pos = good.find("kind INTEGER");
    // SQLite keeps the text of CREATE TABLE in the file, so the column can be found by a byte
    // search. If the store's schema spells this column differently, the test stops here instead of
    // passing without any change made.
    ASSERT_NE(pos, std::string::npos);
    good.replace(pos, 4, "sort");
    WriteBytes(file_, good);

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    EXPECT_EQ(DamagedCopies().size(), 1u);
    EXPECT_FALSE(Errors().empty());
}

// Reads exactly n bytes unless the pipe closes first.
bool ReadFull(int fd, void* buf, size_t n) {
    // A pipe read may return fewer bytes than asked, so the pointer and the remaining count move
    // on until n is used up. On false the buffer may be partly filled and must not be used.
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        ssize_t r = ::read(fd, p, n);
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

TEST_F(PlayerPrefsTest, KilledWriterLosesNothingThatWasSet) {
    // An SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a new one.
    PlayerPrefs::Close();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child leaves through _exit, so it never returns into the test runner or runs the
        // parent's exit handlers. Codes 2, 3 and 4 tell a failed open, a failed set and a failed
        // report apart in the status message below.
        if (!PlayerPrefs::Open(file_)) ::_exit(2);
        for (int32_t i = 0; i < 1000000; ++i) {
            std::string k = std::to_string(i);
            bool ok = PlayerPrefs::SetInt("i" + k, i) && PlayerPrefs::SetString("s" + k, "v" + k);
            if (!ok) ::_exit(3);
            // The number is sent only after both sets have returned true, so each number in the
            // pipe stands for two writes that must survive. Writes this small to a pipe are
            // atomic, so a kill cannot leave half a number.
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // last changes only after a whole number has arrived, and -1 means none did. The parent has
    // closed its write end by now; otherwise the reads after the kill would wait for an end of
    // file that never comes.
    int32_t last = -1, got = 0;
    while (last < 300 && ReadFull(fds[0], &got, sizeof got)) last = got;
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    // Waiting first means the child can add no more reports, so the drain that follows finds the
    // true last one.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Reports written before the kill are still in the pipe.
    while (ReadFull(fds[0], &got, sizeof got)) last = got;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
    ASSERT_GE(last, 300);

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(DamagedCopies().empty());
    // Checks each pair up to the last report. A pair written after it may or may not be there, so
    // nothing is asserted about it.
    for (int32_t i = 0; i <= last; ++i) {
        std::string k = std::to_string(i);
        ASSERT_EQ(PlayerPrefs::GetInt("i" + k, -1), i) << "lost int " << i << " of " << last;
        ASSERT_EQ(PlayerPrefs::GetString("s" + k), "v" + k) << "lost text " << i;
    }
    EXPECT_TRUE(Errors().empty());
}


// The three writes of one grant: a flag, a balance and a record.
void WriteGroup() {
    // The crash test expects exactly three stopping points, one for each set here, so adding or
    // removing a write means changing its counts too.
    PlayerPrefs::Transaction tx;
    PlayerPrefs::SetInt("bought", 1);
    PlayerPrefs::SetInt("coins", 50);
    PlayerPrefs::SetString("items", "[7]");
    tx.Commit();
}

// Whole (all three new) or absent (all three as before the group).
void ExpectWholeOrAbsent() {
    // A missing "bought" reads as 0, so the flag alone decides which balance and record must go
    // with it. A flag of 1 beside 100 coins is a half-kept group and fails.
    const bool whole = PlayerPrefs::GetInt("bought") == 1;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), whole ? 50 : 100);
    EXPECT_EQ(PlayerPrefs::GetString("items"), whole ? "[7]" : "[]");
}

void SeedGroup() {
    // Also removes "bought", which the group check takes as the sign that nothing was kept.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("coins", 100);
    PlayerPrefs::SetString("items", "[]");
}

TEST_F(PlayerPrefsTest, TransactionCommitsAllOrNothing) {
    SeedGroup();
    {
        PlayerPrefs::Transaction tx;
        PlayerPrefs::SetInt("coins", 50);
        EXPECT_TRUE(PlayerPrefs::InTransaction());
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 50) << "reads inside see the scope's writes";
        PlayerPrefs::DeleteKey("items");
        // Left without Commit: as if the game stopped here.
    }
    EXPECT_FALSE(PlayerPrefs::InTransaction());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("items"), "[]");

    WriteGroup();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("bought"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 50);
    EXPECT_EQ(PlayerPrefs::GetString("items"), "[7]");

    // A plain set after a scope is committed on its own again.
    PlayerPrefs::SetInt("after", 3);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerPrefsTest, NestedScopesJoinTheOuterOne) {
    SeedGroup();
    {
        PlayerPrefs::Transaction outer;
        {
            PlayerPrefs::Transaction inner;
            PlayerPrefs::SetInt("coins", 1);
            // The inner commit reports success, yet the 1 is gone below, because only the
            // outermost commit makes writes last.
            EXPECT_TRUE(inner.Commit());
        }
        // The inner commit kept nothing yet: the outer scope is abandoned.
    }
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);

    // Starts as true so that the false expected below can only come from Commit.
    bool outerResult = true;
    {
        PlayerPrefs::Transaction outer;
        PlayerPrefs::SetInt("bought", 1);
        {
            PlayerPrefs::Transaction inner;  // left early: the whole reward goes
            PlayerPrefs::SetInt("coins", 1);
        }
        // Written after the inner scope has already failed the whole, so this write must vanish as
        // well, and the outer Commit returns false.
        PlayerPrefs::SetString("items", "[7]");
        outerResult = outer.Commit();
    }
    EXPECT_FALSE(outerResult);
    EXPECT_FALSE(PlayerPrefs::HasKey("bought"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("items"), "[]");
    EXPECT_TRUE(Logged("none of its writes were kept"));
}

TEST_F(PlayerPrefsTest, AFailedScopeRollsBackAndIsReported) {
    SeedGroup();
    const std::string other = dir_ + "/other.db";
    bool committed = true;
    {
        PlayerPrefs::Transaction tx;
        PlayerPrefs::SetInt("coins", 50);
        // The store goes away under the scope (a damaged file is replaced the
        // same way): later writes must not land outside it.
        ASSERT_TRUE(PlayerPrefs::Open(other));
        EXPECT_FALSE(PlayerPrefs::SetInt("bought", 1));
        committed = tx.Commit();
    }
    EXPECT_FALSE(committed);
    // This asks other.db, which is the open store now. The rejected write must not have landed
    // there; the old file is checked after the reopen.
    EXPECT_FALSE(PlayerPrefs::HasKey("bought"));
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(PlayerPrefsTest, AfterCommitRunsOnlyForKeptWrites) {
    std::vector<std::string> ran;
    PlayerPrefs::AfterCommit([&] { ran.push_back("plain"); });
    EXPECT_EQ(ran, std::vector<std::string>{"plain"}) << "outside a scope it runs at once";
    {
        PlayerPrefs::Transaction tx;
        // The scope ends without Commit, so its callback must be discarded and not held for the
        // next scope.
        PlayerPrefs::AfterCommit([&] { ran.push_back("dropped"); });
    }
    {
        PlayerPrefs::Transaction tx;
        {
            PlayerPrefs::Transaction inner;
            PlayerPrefs::AfterCommit([&] { ran.push_back("kept"); });
            inner.Commit();
        }
        EXPECT_EQ(ran.size(), 1u) << "nothing runs before the outer commit";
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"plain", "kept"}));
}

TEST_F(PlayerPrefsTest, AScopeIsWholeOrAbsentWhereverItStops) {
    // Aborted in this process at every write, then killed in a child at every
    // write: after reopening the group is never half there.
    const int aborted = testsupport::ForEachWrite(
        [&](int n) {
            // Seeded anew for each n, so every run starts from 100 coins, "[]" and no flag,
            // whatever the run before left.
            SeedGroup();
            return testsupport::AbortAtWrite(n, WriteGroup);
        },
        [&](int) {
            // Reopening makes the checks read what the file holds, not what the aborted connection
            // still had pending.
            PlayerPrefs::Close();
            ASSERT_TRUE(PlayerPrefs::Open(file_));
            EXPECT_FALSE(PlayerPrefs::HasKey("bought"));
            ExpectWholeOrAbsent();
        });
    EXPECT_EQ(aborted, 3);
    const int killed = testsupport::ForEachWrite(
        [&](int n) {
            SeedGroup();
            // The child writes to the same file, so the checks after it also cover recovery from a
            // connection that was never closed.
            return testsupport::RunKilledAtWrite(file_, n, WriteGroup);
        },
        [&](int) {
            EXPECT_TRUE(DamagedCopies().empty());
            ExpectWholeOrAbsent();
        });
    EXPECT_EQ(killed, 3);
    ExpectWholeOrAbsent();
    EXPECT_EQ(PlayerPrefs::GetInt("bought"), 1) << "the unkilled run commits";
}

TEST_F(PlayerPrefsTest, IntegersOfAnotherKindOrOutOfRangeReadAsTheDefault) {
    PlayerPrefs::SetString("text", "500");
    PlayerPrefs::SetInt("ok", -3);
    PlayerPrefs::Close();
    {
        // A wider integer than the store writes, as a damaged or foreign file has.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        // SetInt takes 32 bits, so these rows need raw SQL. 4294967303 is 2^32 + 7 and would wrap
        // to 7; -2147483649 is one below INT32_MIN and would wrap to 2147483647. The state from
        // ReadInt is what tells the wrapped 7 from the default 7.
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO prefs(key, kind, ival) VALUES('wide', 0, 4294967303),"
                               " ('low', 0, -2147483649)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    using S = PlayerPrefs::IntState;
    const struct {
        const char* key;
        S state;
    } cases[] = {{"ok", S::kOk}, {"none", S::kMissing}, {"text", S::kOtherKind},
                 {"wide", S::kOutOfRange}, {"low", S::kOutOfRange}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int32_t value = 99;
        EXPECT_EQ(PlayerPrefs::ReadInt(c.key, value), c.state);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 7), c.state == S::kOk ? -3 : 7);
    }
}

}  // namespace
