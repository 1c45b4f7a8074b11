/*
 * Chooses the data, picture and content folders and supplies the file helpers that work in them.
 * The choices live in process-wide variables, where an empty value means nothing was set and a
 * default is worked out on request. SetDataDir should run before the first DataDir or CacheDir
 * call, which otherwise settles on the default folder and creates it. WriteFileAtomic puts its
 * process id in the name of its temporary, and RemoveStaleTemporaries reads that id back to tell
 * abandoned files from those in use.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
std::string g_data;
std::string g_pictures;
std::vector<std::string> g_content;
}  // namespace

std::string Paths::DefaultDataDir() {
    // An empty variable counts as unset. With XDG_DATA_HOME=/x the result is /x/dollivo; with
    // neither variable set it lies below the current folder.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/dollivo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dollivo";
}
const std::string& Paths::DataDir() {
    if (g_data.empty()) SetDataDir(DefaultDataDir());
    return g_data;
}
void Paths::SetDataDir(const std::string& dir) {
    g_data = dir;
    MakeDirs(g_data, 0700);
}
std::string Paths::CacheDir() {
    std::string dir = DataDir() + "/cache";
    // The mode given to mkdir is cut by the umask and does nothing for a folder that already
    // exists, so the chmod after it sets 0700 in both cases.
    MakeDirs(dir, 0700);
    ::chmod(dir.c_str(), 0700);
    return dir;
}
std::string Paths::PicturesDir() {
    if (!g_pictures.empty()) return g_pictures;
    if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x) return x;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/Pictures";
}
void Paths::SetPicturesDir(const std::string& dir) { g_pictures = dir; }
const std::vector<std::string>& Paths::ContentDirs() {
#if defined(DOLLIVO_CONTENT_DIR) && defined(DOLLIVO_GEN_CONTENT_DIR)
    // An empty list passed to SetContentDirs brings these built-in roots back on the next call.
    if (g_content.empty()) g_content = {DOLLIVO_CONTENT_DIR, DOLLIVO_GEN_CONTENT_DIR};
#endif
    return g_content;
}
void Paths::SetContentDirs(std::vector<std::string> dirs) { g_content = std::move(dirs); }

bool MakeDirs(const std::string& dir, int mode) {
    if (dir.empty()) return false;
    std::string cur;
    std::stringstream ss(dir);
    std::string part;
    if (dir[0] == '/') cur = "/";
    // Builds the path one part at a time, skipping empty parts: "/a//b/" creates "/a" and then
    // "/a/b". Folders that already exist keep their mode.
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur += part;
        if (::mkdir(cur.c_str(), mode_t(mode)) != 0 && errno != EEXIST) return false;
        cur += "/";
    }
    struct stat st {};
    // EEXIST is also what mkdir gives when a plain file has that name, so the final check makes
    // sure the result is a folder.
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
constexpr const char* kTemporary = ".tmp";  // WriteFileAtomic's path + ".tmp" + pid

// The pid of a temporary's name, or 0 when the name is not one.
long TemporaryPid(const std::string& name) {
    // Searches from the end because the target's own name may contain the marker: "a.tmp.tmp42"
    // gives 42. A name that starts with its only marker has no target and is refused.
    const size_t at = name.rfind(kTemporary);
    if (at == std::string::npos || at == 0) return 0;
    const std::string digits = name.substr(at + std::char_traits<char>::length(kTemporary));
    // Nine digits at most keep the number within a 32-bit pid.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}
}  // namespace

int RemoveStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does
        // but belongs to another user. Zero must be ruled out first, since kill would take it as
        // the caller's whole process group.
        const long pid = TemporaryPid(name);
        // A live writer (another copy of the game on this folder) keeps its file.
        if (pid <= 0 || pid == long(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno == EPERM) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // lstat does not follow links, so only regular files are removed, never a link or folder
        // with a matching name.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) removed++;
    }
    ::closedir(d);
    return removed;
}

// The temporary sits beside the target so that the rename stays within one file system and
// replaces the old file in a single step.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, int mode) {
    std::string tmp = path + kTemporary + std::to_string(::getpid());
    // Created afresh with its final mode (a leftover temporary would keep its
    // own), so the bytes are never readable by others.
    std::remove(tmp.c_str());
    const int fd =
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, mode_t(mode));
    if (fd < 0) return false;
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        std::remove(tmp.c_str());
        return false;
    }
    // The order matters: fflush hands the buffer to the system and fsync puts it on disk before
    // the rename makes it visible. Each later step runs even after a failure, but ok cannot become
    // true again.
    bool ok = std::fwrite(data, 1, size, f) == size;
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    std::fclose(f);
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::FILE* OpenPrivateAppend(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "ab");
    // The stream owns the descriptor only if fdopen succeeded, so a failure has to close it here.
    // On success the caller closes the stream.
    if (!f) ::close(fd);
    return f;
}

// out changes only if the file opens; an empty file gives an empty text and true.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace eng
