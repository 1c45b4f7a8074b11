#pragma once
// Where the game keeps its files. Set once at start-up (--data-dir); tests
// point it at their own temporary folder.
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

class Paths {
public:
    // The data folder: preference store, logs, notification and service files.
    static const std::string& DataDir();
    static void SetDataDir(const std::string& dir);
    // Private cache folder inside the data folder, created with mode 0700.
    static std::string CacheDir();
    // Pictures folder: <data>/Pictures when headless or when the data folder
    // was given, else $XDG_PICTURES_DIR or ~/Pictures.
    static std::string PicturesDir();
    static void SetPicturesDir(const std::string& dir);
    // Resource roots, searched in order (hand-authored content first).
    static const std::vector<std::string>& ContentDirs();
    static void SetContentDirs(std::vector<std::string> dirs);
    // Default data folder: $XDG_DATA_HOME/dollivo or ~/.local/share/dollivo.
    static std::string DefaultDataDir();
};

// Creates a folder and its parents; returns false on failure.
bool MakeDirs(const std::string& dir, int mode = 0755);
// Writes bytes to path through a temporary file and a rename. The file is
// created with mode (before the umask): only the player can read it unless a
// caller asks for more.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, int mode = 0600);
// Removes the temporaries of WriteFileAtomic in dir (not its subfolders) that
// a process which no longer runs left behind; returns how many went.
int RemoveStaleTemporaries(const std::string& dir);
// Opens path for appending, creating it with mode 0600; nullptr on failure.
std::FILE* OpenPrivateAppend(const std::string& path);
bool ReadFile(const std::string& path, std::string& out);

}  // namespace eng
