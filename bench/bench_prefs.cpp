// Store writes: PlayerPrefs sets beside a raw SQLite upsert with the same
// pragmas and table, and beside the durable flat-file way to keep one value
// (write a temporary file, fsync it, rename it over the old one), measured in
// the same run. The store does not fsync each write (a commit survives the
// process, not a power cut); the flat file does; the bench prints both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

// Only the first 100 writes of a run on an empty store insert a key; later ones replace a value,
// so the store stays small however many iterations run.
constexpr int kKeys = 100;
const std::string kText(40, 'v');

// The bench's temporary folder, by the name the benchmarks use.
struct TempDir : bench::TempDir {
    TempDir() : bench::TempDir("prefs"), path(bench::TempDir::path()) {}
    const std::string path;
};

// Cycles through the keys: n = 7 gives bench_key_7, and n = 137 gives bench_key_37. Building the
// string is timed in all the benchmarks alike.
std::string Key(int64_t n) {
    return "bench_key_" + std::to_string(n % kKeys);
}

void BM_PlayerPrefsSetInt(benchmark::State& state) {
    TempDir dir;
    eng::PlayerPrefs::Open(dir.path + "/prefs.db");
    int64_t n = 0;
    for (auto _ : state) {
        eng::PlayerPrefs::SetInt(Key(n), int32_t(n));
        ++n;
    }
    // Runs after the loop, so work done on closing is not in the time per write, and before dir
    // goes out of scope and removes the file.
    eng::PlayerPrefs::Close();
}

void BM_PlayerPrefsSetString(benchmark::State& state) {
    TempDir dir;
    eng::PlayerPrefs::Open(dir.path + "/prefs.db");
    int64_t n = 0;
    for (auto _ : state) {
        eng::PlayerPrefs::SetString(Key(n), kText);
        ++n;
    }
    eng::PlayerPrefs::Close();
}

// The baseline: one connection, one prepared upsert, autocommit.
class RawStore {
  public:
    explicit RawStore(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The results of these setup calls are not checked, so a failure here does not stop the
        // benchmark.
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // In WAL mode NORMAL syncs at checkpoints, not at each commit. A Put is therefore cheaper
        // than FlatFileWrite, which syncs every time.
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        // Must come before the prepare below, which compiles against the existing table. WITHOUT
        // ROWID keeps each row in the primary key's own tree, so an upsert updates one tree, not
        // two.
        sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                     "NOT NULL, ival INTEGER NOT NULL DEFAULT 0, tval TEXT) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        // No column list, so ?1 to ?4 follow the table's order: key, kind, ival, tval.
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3, ?4)", -1, &put_,
                           nullptr);
    }
    ~RawStore() {
        // Finalized first, because sqlite3_close refuses to close a connection that still has a
        // prepared statement.
        sqlite3_finalize(put_);
        sqlite3_close(db_);
    }
    void Put(const std::string& key, int kind, int64_t ival, const std::string* text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so key and text must live
        // until the step is done. A temporary from Key(n) does, as it lasts until the whole call
        // ends.
        sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(put_, 2, kind);
        sqlite3_bind_int64(put_, 3, ival);
        if (text) {
            sqlite3_bind_text(put_, 4, text->data(), int(text->size()), SQLITE_STATIC);
        } else {
            // Bindings survive sqlite3_reset, so without this an integer write would reuse the
            // text pointer of an earlier one.
            sqlite3_bind_null(put_, 4);
        }
        // One step runs the whole upsert and, with no open transaction, commits it. The reset then
        // readies the statement for new bindings.
        sqlite3_step(put_);
        sqlite3_reset(put_);
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

void BM_RawSqliteSetInt(benchmark::State& state) {
    TempDir dir;
    // Declared after dir, so it is destroyed first and the database is closed before its directory
    // is removed.
    RawStore raw(dir.path + "/raw.db");
    int64_t n = 0;
    for (auto _ : state) {
        raw.Put(Key(n), 0, n, nullptr);
        ++n;
    }
}

void BM_RawSqliteSetString(benchmark::State& state) {
    TempDir dir;
    RawStore raw(dir.path + "/raw.db");
    int64_t n = 0;
    for (auto _ : state) {
        raw.Put(Key(n), 2, 0, &kText);
        ++n;
    }
}

// The baseline a store must beat by far: the key's value in a file of its own,
// replaced durably at each write.
void FlatFileWrite(const std::string& dir, const std::string& key, const std::string& value) {
    // The temporary file sits in the same directory, so the rename stays within one file system
    // and swaps the file in one step.
    const std::string path = dir + "/" + key, tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    // A short write counts as a failure, just like an error.
    bool ok = ::write(fd, value.data(), value.size()) == ssize_t(value.size());
    // fsync stands on the left of && so that it runs even when the write failed.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    // Renamed only once fully written and synced; otherwise the old value stays in place.
    if (ok) std::rename(tmp.c_str(), path.c_str());
}

void BM_FlatFileSetInt(benchmark::State& state) {
    TempDir dir;
    int64_t n = 0;
    for (auto _ : state) {
        FlatFileWrite(dir.path, Key(n), std::to_string(n));
        ++n;
    }
}

void BM_FlatFileSetString(benchmark::State& state) {
    TempDir dir;
    int64_t n = 0;
    for (auto _ : state) {
        FlatFileWrite(dir.path, Key(n), kText);
        ++n;
    }
}

// main finds the results by joining a prefix such as BM_FlatFile with SetInt or SetString, so
// these names must keep that form.
BENCHMARK(BM_FlatFileSetInt);
BENCHMARK(BM_FlatFileSetString);
BENCHMARK(BM_RawSqliteSetInt);
BENCHMARK(BM_PlayerPrefsSetInt);
BENCHMARK(BM_RawSqliteSetString);
BENCHMARK(BM_PlayerPrefsSetString);

}  // namespace

int main(int argc, char** argv) {
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"SetInt PlayerPrefs / raw sqlite", "BM_PlayerPrefsSetInt", "BM_RawSqliteSetInt", 0},
         {"SetString PlayerPrefs / raw sqlite", "BM_PlayerPrefsSetString", "BM_RawSqliteSetString",
          0},
         {"SetInt PlayerPrefs / flat file write+fsync+rename", "BM_PlayerPrefsSetInt",
          "BM_FlatFileSetInt", 0.05},
         {"SetString PlayerPrefs / flat file write+fsync+rename", "BM_PlayerPrefsSetString",
          "BM_FlatFileSetString", 0.05}});
    // The sides do not keep a value equally: say how each does.
    std::printf(
        "durability: PlayerPrefs and raw sqlite commit each write (WAL, synchronous=NORMAL, no "
        "fsync per write): a killed process loses nothing, a power cut may lose the last "
        "writes; flat file: fsync then rename per write, a power cut loses nothing\n");
    return status;
}
