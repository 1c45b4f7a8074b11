#pragma once
// The game's key/value store, with the phone engine's semantics: typed get with
// a default (a key holding another kind reads as the default), set overwrites
// kind and value, has, delete, delete all.
//
// Backed by one SQLite file (WAL journal, synchronous=NORMAL). A set outside a
// Transaction is its own committed transaction, so a killed process loses
// nothing set before it died; sets inside one commit together or not at all. A damaged file is moved aside as "<file>.damaged-<stamp>" (with its
// -wal/-shm) and a fresh store is started; nothing is deleted.
//
// Main loop only. The store opens <DataDir>/prefs.db on first use unless Open()
// was called with another file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
  public:
    // Opens (or creates) the store file at path, closing any open store.
    // Returns false when the file could not be used; the store then runs in
    // memory for this run so that the game goes on (the error is logged).
    static bool Open(const std::string& path);
    static bool OpenDefault();
    static void Close();
    static bool IsOpen();
    // File of the open store (empty when closed or running in memory).
    static const std::string& Path();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Setters return false when the value could not be stored (logged).
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);

    // How a stored integer reads, for callers that treat a key of another
    // kind or a value outside int32 as damage (GetInt reads both as the default).
    enum class IntState { kMissing, kOk, kOtherKind, kOutOfRange };
    static IntState ReadInt(std::string_view key, int32_t& value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is already committed; kept for callers written against the
    // phone engine.
    static void Save() {}

    // Several writes that belong together (a reward and its cost). Every set
    // and delete made while a scope is open commits at Commit() or not at all:
    // a kill, a scope left without Commit (an exception, an early return) or a
    // failed write rolls all of them back. Reads inside see the scope's writes.
    // A scope opened inside another joins it: only the outermost commits, and
    // a nested scope left without Commit rolls the whole outer scope back.
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when every write so far is kept (for a nested scope: so far
        // nothing failed; the outermost scope decides). False, logged and
        // rolled back when a write or the commit failed.
        bool Commit();

      private:
        bool open_ = true;
        bool outer_ = false;
    };
    static bool InTransaction();
    // Runs fn once the writes made so far are committed: at once outside a
    // scope, after the outermost Commit inside one; dropped on a rollback.
    static void AfterCommit(std::function<void()> fn);

    // Fault injection for tests: called with the key before every write
    // (set or delete; "*" for delete all). It may throw to abort the write's
    // scope, or end the process to simulate a kill. Empty to remove.
    static void SetWriteObserver(std::function<void(std::string_view key)> observer);
};

}  // namespace eng
