/*
 * Checks a picture and its names, writes the bytes to disk under a name not yet taken, and reports
 * the outcome. The disk work happens inside the SaveImage call itself; only the callback is posted
 * for later. Each call also leaves a record in a shared list, which Saves exposes, and a forced
 * failure text, while set, stops a save before its input is looked at.
 */
#include "platform/services/Gallery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
std::vector<GallerySave> g_saves;
std::string g_failure;

// Album and file name each have to be a single path component, since they are joined into a path
// with "/". The cap of 200 bytes leaves room for a suffix such as " (12)" and an added ".png".
bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

bool HasPngSignature(const std::vector<uint8_t>& data) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data.size() > 8 && std::memcmp(data.data(), sig, 8) == 0;
}

// write may take only part of the buffer, so the loop advances by what was accepted. A call
// interrupted by a signal is repeated rather than counted as a failure.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Writes to a temporary file and links it under the first free name, so an
// existing picture is never replaced and a half-written file never shows.
bool SaveUnique(const std::vector<uint8_t>& png, const std::string& dir, const std::string& stem,
                const std::string& ext, std::string& path, std::string& error) {
    // The temporary file sits in the album folder itself because a hard link cannot cross file
    // systems.
    std::string tmp = dir + "/.pending-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        error = "cannot write into " + dir + ": " + std::strerror(errno);
        return false;
    }
    // The data is flushed to disk before any final name is linked to it.
    bool ok = WriteAll(fd, png.data(), png.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        error = std::string("cannot write the picture: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    ::chmod(tmp.c_str(), 0644);
    for (int n = 0; n < 10000; n++) {
        const std::string candidate =
            dir + "/" + stem + (n == 0 ? "" : " (" + std::to_string(n) + ")") + ext;
        // link fails with EEXIST when the name is taken, so testing and claiming a name are one
        // step. With "cat.png" and "cat (1).png" present, n = 2 yields "cat (2).png".
        if (::link(tmp.c_str(), candidate.c_str()) == 0) {
            ::unlink(tmp.c_str());
            path = candidate;
            return true;
        }
        if (errno != EEXIST) {
            error = "cannot save " + candidate + ": " + std::strerror(errno);
            ::unlink(tmp.c_str());
            return false;
        }
    }
    ::unlink(tmp.c_str());
    error = "too many pictures named " + stem;
    return false;
}

}  // namespace

GalleryPermission Gallery::SaveImage(const std::vector<uint8_t>& png, const std::string& album,
                                     const std::string& fileName, Callback done) {
    GallerySave rec{album, fileName, {}, false, {}};
    std::string ext;
    std::string stem = fileName;
    // Splits at the last dot: "a.b.png" gives "a.b" and ".png". A name whose only dot comes first
    // counts as having no extension, so ".cat" is saved as ".cat.png".
    if (const size_t dot = fileName.rfind('.'); dot != std::string::npos && dot > 0) {
        ext = fileName.substr(dot);
        stem = fileName.substr(0, dot);
    } else {
        ext = ".png";
    }

    if (!g_failure.empty()) {
        rec.error = g_failure;
    } else if (!SafeName(album) || !SafeName(fileName)) {
        rec.error = "invalid album or file name";
    } else if (!HasPngSignature(png)) {
        rec.error = "not a PNG picture";
    } else {
        const std::string dir = Paths::PicturesDir() + "/" + album;
        if (!MakeDirs(dir, 0755))
            rec.error = "cannot create the album folder " + dir;
        else
            rec.success = SaveUnique(png, dir, stem, ext, rec.path, rec.error);
    }
    if (!rec.success) Log::Warning("gallery: " + SanitizeForLog(rec.error));

    g_saves.push_back(rec);
    // The lambda holds its own copy of the record, so a Reset before the callback runs does not
    // affect what is reported.
    services_detail::PostLater([done = std::move(done), rec] {
        if (done) done(rec.success, rec.success ? rec.path : rec.error);
    });
    // Granted is returned even when the save failed; success or failure is told only by the record
    // and the callback.
    return GalleryPermission::Granted;
}

const std::vector<GallerySave>& Gallery::Saves() {
    return g_saves;
}
void Gallery::SetFailure(std::string error) {
    g_failure = std::move(error);
}
void Gallery::Reset() {
    g_saves.clear();
    g_failure.clear();
}

}  // namespace eng
