#include "platform/PlayerPrefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/WallClock.h"

namespace eng {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// An open connection with its prepared statements. An empty path also tells Run that there is no
// file to replace.
struct Store {
    Db db;  // declared first: destroyed after the statements
    Stmt get, put, has, del, delAll;
    std::string path;  // empty when running in memory
};

std::unique_ptr<Store> g_store;
// Bumped whenever another store takes g_store's place, so an open transaction
// can tell that its store (and its uncommitted writes) went away.
uint64_t g_generation = 0;
// Path() returns a reference, so its empty answer needs an object that outlives the call.
const std::string kEmpty;

// The open transaction scope, if any (scopes nest by joining; one at a time).
struct TxState {
    int depth = 0;
    bool failed = false;  // a write failed or a nested scope was abandoned
    uint64_t generation = 0;
    std::vector<std::function<void()>> afterCommit;
};
TxState g_tx;

std::function<void(std::string_view)> g_writeObserver;

void Install(std::unique_ptr<Store> store) {
    g_store = std::move(store);
    ++g_generation;
}

// Resets a statement after use so the next call starts clean and bound
// buffers (which are not copied) are released before the caller's go away.
struct ResetOnExit {
    sqlite3_stmt* s;
    ~ResetOnExit() {
        // A SELECT left standing on its row would keep a read transaction open.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

bool IsDamage(int rc) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool FileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

// "/a/b/prefs.db" gives "/a/b", "/prefs.db" gives "/", and a bare "prefs.db" gives an empty
// string, which Open takes as no directory to make.
std::string ParentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why opening failed; `damaged` when the file itself is unreadable as a store.
struct OpenFailure {
    int rc = SQLITE_OK;
    bool damaged = false;
    std::string message;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A false result has two meanings, told apart by rc: not OK means the check could not run, OK
// means it ran and found faults. A sound database answers with the single row "ok"; faults come as
// rows of other text.
bool QuickCheckOk(sqlite3* db, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    Stmt s(raw);
    if (rc != SQLITE_OK) return false;
    bool ok = true;
    int rows = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ++rows;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        if (!text || std::string_view(text) != "ok") ok = false;
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return ok && rows > 0;
}

// Returns null with `why` filled in on failure. The early returns drop the local store, which
// finalizes the statements made so far and closes the connection.
std::unique_ptr<Store> OpenStore(const std::string& file, OpenFailure& why) {
    auto store = std::make_unique<Store>();
    sqlite3* raw = nullptr;
    // Created for the player only; the journal files take the store's mode.
    if (file != ":memory:") {
        // A null handle is passed over here; the SQLite open below decides whether the file can be
        // used.
        if (std::FILE* f = OpenPrivateAppend(file)) std::fclose(f);
    }
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must still be closed,
    // so it is owned before rc is looked at.
    store->db.reset(raw);
    auto fail = [&](int code, bool damaged) {
        why.rc = code;
        why.damaged = damaged || IsDamage(code);
        // Copied into a string at once, because the message belongs to the connection that closes
        // when the caller returns.
        why.message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail(rc, false);
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 1000 ms for a lock held by another connection before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(raw, 1000);

    // The first statement that reads the file, so content that is no database shows up here as
    // SQLITE_NOTADB and counts as damage. An in-memory database keeps its own journal mode and
    // still answers OK.
    if ((rc = Exec(raw, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, false);
    if ((rc = Exec(raw, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, false);
    if (!QuickCheckOk(raw, rc)) {
        if (rc != SQLITE_OK) return fail(rc, false);
        why.rc = SQLITE_CORRUPT;
        why.damaged = true;
        why.message = "integrity check failed";
        return nullptr;
    }
    // Ints live in ival with tval NULL; floats and strings live in tval with ival 0. An existing
    // table is left as it is, whatever its columns, until the prepares below test it.
    rc = Exec(raw,
              "CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
              " ival INTEGER NOT NULL DEFAULT 0, tval TEXT) WITHOUT ROWID");
    if (rc != SQLITE_OK) return fail(rc, false);

    struct {
        Stmt* slot;
        const char* sql;
    } statements[] = {
        {&store->get, "SELECT kind, ival, tval FROM prefs WHERE key = ?1"},
        {&store->put, "INSERT OR REPLACE INTO prefs(key, kind, ival, tval) VALUES(?1, ?2, ?3, ?4)"},
        {&store->has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&store->del, "DELETE FROM prefs WHERE key = ?1"},
        {&store->delAll, "DELETE FROM prefs"},
    };
    for (auto& st : statements) {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v3(raw, st.sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        st.slot->reset(s);
        // A table of another shape (an older or foreign file) cannot be read
        // as this store: treat it like a damaged file.
        if (rc != SQLITE_OK) return fail(rc, (rc & 0xff) == SQLITE_ERROR);
    }
    if (file != ":memory:") store->path = file;
    return store;
}

// Renames the file and its WAL companions out of the way. Returns the new
// name, or empty when the main file could not be moved.
std::string MoveAside(const std::string& path) {
    std::string stamp = WallClock::Now().Format("yyyyMMdd-HHmmss");
    std::string aside = path + ".damaged-" + stamp;
    // A second damaged file within the same second gets "-2" after the stamp, the next "-3", so an
    // earlier copy is not overwritten.
    for (int n = 2; FileExists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    // A main file that does not exist is no failure: its companions are still moved and the name
    // is returned.
    if (FileExists(path) && std::rename(path.c_str(), aside.c_str()) != 0) return {};
    // A leftover -wal could be taken for the journal of the new file of the same name. With the
    // suffix kept at the end, SQLite still pairs the moved files.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path + suffix;
        if (FileExists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    return aside;
}

void UseMemoryStore() {
    OpenFailure why;
    Install(OpenStore(":memory:", why));
    if (!g_store) Log::Error("PlayerPrefs: cannot start an in-memory store: " + why.message);
}

// Opens a fresh store in place of a damaged one at path.
bool ReplaceDamaged(const std::string& path, const std::string& reason) {
    Install(nullptr);
    std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("PlayerPrefs: store " + path + " is damaged (" + reason +
                   ") and could not be moved aside; keeping values in memory for this run");
        UseMemoryStore();
        return false;
    }
    Log::Error("PlayerPrefs: store " + path + " is damaged (" + reason + "); moved to " + aside +
               ", starting a fresh store");
    OpenFailure why;
    Install(OpenStore(path, why));
    if (g_store) return true;
    Log::Error("PlayerPrefs: cannot create " + path + ": " + why.message +
               "; keeping values in memory for this run");
    UseMemoryStore();
    return false;
}

Store* Current() {
    // The result is ignored because a false return normally leaves an in-memory store to work
    // with.
    if (!g_store) PlayerPrefs::OpenDefault();
    return g_store.get();
}

bool InScope() {
    return g_tx.depth > 0;
}

// Runs one statement against the store. A store found damaged while running
// is replaced by a fresh one and the operation is tried once more there;
// inside a transaction it is not, since the scope's earlier writes went with
// the damaged file.
int Run(const char* what, const std::function<int(Store&)>& op) {
    Store* s = Current();
    if (!s) return SQLITE_CANTOPEN;
    int rc = op(*s);
    if (IsDamage(rc) && !s->path.empty()) {
        std::string path = s->path;
        ReplaceDamaged(path, sqlite3_errstr(rc));
        if (InScope()) {
            g_tx.failed = true;
            s = nullptr;
        } else if ((s = g_store.get())) {
            rc = op(*s);
        }
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        Log::Error(std::string("PlayerPrefs: ") + what +
                   " failed: " + (s ? sqlite3_errmsg(s->db.get()) : sqlite3_errstr(rc)));
    }
    return rc;
}

// sqlite3_bind_text binds NULL for a null pointer; keys and texts may be
// empty views without storage.
const char* Chars(std::string_view v) {
    return v.data() ? v.data() : "";
}

int BindKey(sqlite3_stmt* s, std::string_view key) {
    return sqlite3_bind_text(s, 1, Chars(key), int(key.size()), SQLITE_STATIC);
}

struct Row {
    bool found = false;
    // Matches no Kind, so an unfilled row never passes a type test.
    int kind = -1;
    int64_t ival = 0;
    std::string tval;
};

// An absent key and a failed read both come back with found false, so the getters return the
// default for either.
Row Fetch(std::string_view key) {
    Row row;
    Run("read", [&](Store& st) {
        sqlite3_stmt* s = st.get.get();
        ResetOnExit reset{s};
        // Run may call this twice; the retry must not keep values from the first attempt.
        row = {};
        BindKey(s, key);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            row.found = true;
            row.kind = sqlite3_column_int(s, 0);
            row.ival = sqlite3_column_int64(s, 1);
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            // The text is SQLite's until the reset, so it is copied here. Using the byte count
            // keeps embedded zero bytes.
            if (text) row.tval.assign(text, size_t(sqlite3_column_bytes(s, 2)));
            return SQLITE_OK;
        }
        return rc;
    });
    return row;
}

// Called before every write. Inside a scope that already failed (or whose
// store was replaced) the write is refused: it could only land outside the
// scope, committed on its own.
bool WriteAllowed(std::string_view key) {
    if (g_writeObserver) g_writeObserver(key);
    if (!InScope()) return true;
    if (g_tx.generation != g_generation) g_tx.failed = true;
    return !g_tx.failed;
}

// Notes a failed write in the open scope, so that Commit rolls back.
bool WriteDone(bool ok) {
    if (!ok && InScope()) g_tx.failed = true;
    return ok;
}

bool Put(std::string_view key, int kind, int64_t ival, std::string_view tval, bool hasText) {
    if (!WriteAllowed(key)) return false;
    int rc = Run("write", [&](Store& st) {
        sqlite3_stmt* s = st.put.get();
        ResetOnExit reset{s};
        BindKey(s, key);
        sqlite3_bind_int(s, 2, kind);
        sqlite3_bind_int64(s, 3, ival);
        if (hasText) {
            sqlite3_bind_text(s, 4, Chars(tval), int(tval.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(s, 4);
        }
        return sqlite3_step(s);
    });
    return WriteDone(rc == SQLITE_DONE);
}

int StepOnce(sqlite3_stmt* s) {
    ResetOnExit reset{s};
    return sqlite3_step(s);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Close();
    if (auto dir = ParentDir(path); !dir.empty()) MakeDirs(dir, 0700);
    OpenFailure why;
    Install(OpenStore(path, why));
    if (g_store) return true;
    if (why.damaged) return ReplaceDamaged(path, why.message);
    Log::Error("PlayerPrefs: cannot open " + path + ": " + why.message +
               "; keeping values in memory for this run");
    UseMemoryStore();
    return false;
}

bool PlayerPrefs::OpenDefault() {
    return Open(Paths::DataDir() + "/prefs.db");
}

void PlayerPrefs::Close() {
    Install(nullptr);
}

bool PlayerPrefs::IsOpen() {
    return g_store != nullptr;
}

// The reference holds only until the store is closed or replaced.
const std::string& PlayerPrefs::Path() {
    return g_store ? g_store->path : kEmpty;
}

PlayerPrefs::IntState PlayerPrefs::ReadInt(std::string_view key, int32_t& value) {
    Row row = Fetch(key);
    if (!row.found) return IntState::kMissing;
    if (row.kind != kInt) return IntState::kOtherKind;
    // SetInt stores only int32 values; a wider one comes from a damaged or
    // foreign file and must not be cut to its low bits.
    if (row.ival < std::numeric_limits<int32_t>::min() ||
        row.ival > std::numeric_limits<int32_t>::max())
        return IntState::kOutOfRange;
    value = int32_t(row.ival);
    return IntState::kOk;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t value = defaultValue;
    return ReadInt(key, value) == IntState::kOk ? value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Row row = Fetch(key);
    if (!row.found || row.kind != kFloat) return defaultValue;
    float value = defaultValue;
    const char* end = row.tval.data() + row.tval.size();
    auto [ptr, ec] = std::from_chars(row.tval.data(), end, value);
    // The whole text has to parse: "1.5" is accepted, while "1.5x" stops at the x and gives the
    // default.
    return ec == std::errc() && ptr == end ? value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Row row = Fetch(key);
    if (!row.found || row.kind != kString) return std::string(defaultValue);
    return std::move(row.tval);
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    return Put(key, kInt, value, {}, false);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    // Shortest text that reads back as the same float.
    char buf[32];
    // 32 bytes exceed the shortest form of any float, so ec needs no check.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return Put(key, kFloat, 0, std::string_view(buf, size_t(ptr - buf)), true);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Put(key, kString, 0, value, true);
}

// Ignores the kind: a key holding a string is present here while GetInt still returns its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    bool found = false;
    Run("read", [&](Store& st) {
        sqlite3_stmt* s = st.has.get();
        ResetOnExit reset{s};
        BindKey(s, key);
        int rc = sqlite3_step(s);
        found = rc == SQLITE_ROW;
        return rc == SQLITE_ROW ? SQLITE_OK : rc;
    });
    return found;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (!WriteAllowed(key)) return;
    int rc = Run("delete", [&](Store& st) {
        sqlite3_stmt* s = st.del.get();
        ResetOnExit reset{s};
        BindKey(s, key);
        return sqlite3_step(s);
    });
    WriteDone(rc == SQLITE_DONE);
}

void PlayerPrefs::DeleteAll() {
    if (!WriteAllowed("*")) return;
    int rc = Run("delete all", [](Store& st) { return StepOnce(st.delAll.get()); });
    WriteDone(rc == SQLITE_DONE);
}

namespace {

// Rolls back the open SQL transaction of the scope's own store, if still there.
void RollbackScope() {
    if (g_tx.generation != g_generation || !g_store) return;
    sqlite3* db = g_store->db.get();
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
}

void EndScope() {
    g_tx.depth = 0;
    g_tx.failed = false;
    g_tx.afterCommit.clear();
}

}  // namespace

PlayerPrefs::Transaction::Transaction() {
    if (g_tx.depth++ > 0) return;
    outer_ = true;
    g_tx.failed = false;
    g_tx.afterCommit.clear();
    Store* s = Current();
    g_tx.generation = g_generation;
    if (!s) {
        g_tx.failed = true;
        return;
    }
    int rc = Exec(s->db.get(), "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: cannot begin a transaction: ") +
                   sqlite3_errmsg(s->db.get()));
        g_tx.failed = true;
    }
}

PlayerPrefs::Transaction::~Transaction() {
    if (!open_) return;
    if (!outer_) {
        // Leaving a joined scope early abandons the whole outer one.
        g_tx.failed = true;
        --g_tx.depth;
        return;
    }
    RollbackScope();
    EndScope();
}

bool PlayerPrefs::Transaction::Commit() {
    if (!open_) return false;
    open_ = false;
    if (!outer_) {
        --g_tx.depth;
        return !g_tx.failed;
    }
    bool ok = !g_tx.failed && g_tx.generation == g_generation && g_store;
    if (ok) {
        int rc = Exec(g_store->db.get(), "COMMIT");
        if (rc != SQLITE_OK) {
            Log::Error(std::string("PlayerPrefs: commit failed: ") +
                       sqlite3_errmsg(g_store->db.get()));
            ok = false;
        }
    }
    auto after = std::move(g_tx.afterCommit);
    if (!ok) {
        RollbackScope();
        Log::Error("PlayerPrefs: a transaction failed; none of its writes were kept");
    }
    EndScope();
    if (ok) {
        for (auto& fn : after) Guard("PlayerPrefs after commit", fn);
    }
    return ok;
}

bool PlayerPrefs::InTransaction() {
    return InScope();
}

void PlayerPrefs::AfterCommit(std::function<void()> fn) {
    if (!fn) return;
    if (InScope()) {
        g_tx.afterCommit.push_back(std::move(fn));
    } else {
        Guard("PlayerPrefs after commit", fn);
    }
}

void PlayerPrefs::SetWriteObserver(std::function<void(std::string_view key)> observer) {
    g_writeObserver = std::move(observer);
}

}  // namespace eng
