#pragma once
// The game's key/value store, with the phone engine's semantics: typed get with
// a default (a key holding another kind reads as the default), set overwrites
// kind and value, has, delete, delete all.
//
// Backed by one SQLite file (WAL journal, synchronous=NORMAL). Every set is its
// own committed transaction, so a killed process loses nothing set before it
// died. A damaged file is moved aside as "<file>.damaged-<stamp>" (with its
// -wal/-shm) and a fresh store is started; nothing is deleted.
//
// Main loop only. The store opens <DataDir>/prefs.db on first use unless Open()
// was called with another file.
#include <cstdint>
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

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is already committed; kept for callers written against the
    // phone engine.
    static void Save() {}
};

}  // namespace eng
