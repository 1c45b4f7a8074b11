/*
 * Records each share request and reports its result to the callback later, never from inside
 * Share. In window mode a share with an existing file opens that file's folder through
 * ProcessLauncher, and the result depends on how the opener ended. Other shares take the preset
 * result, or NotShared when the file is missing.
 */
#include "platform/services/ShareSheet.h"

#include <sys/stat.h>

#include "platform/Log.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/Services.h"

namespace eng {
namespace {
std::vector<ShareRecord> g_shares;
ShareResult g_result = ShareResult::Shared;
unsigned g_generation = 0;  // a reset drops the records a pending share would fill in

// stat follows symbolic links, so a link to a regular file counts; a folder or a missing path does
// not.
bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void ShareSheet::Share(const ShareRequest& request, Callback done) {
    // Copied now, so a later SetResult does not change a share already under way.
    ShareResult result = g_result;
    if (!request.file.empty() && !IsFile(request.file)) {
        Log::Warning("share: no file " + SanitizeForLog(request.file));
        result = ShareResult::NotShared;
    } else if (result == ShareResult::Shared && !request.file.empty() && Services::WindowMode()) {
        // The desktop's share is showing the file's folder: shared only when
        // the opener ran (no xdg-open, or one that fails, shares nothing).
        const size_t slash = request.file.rfind('/');
        // "/pics/a.png" gives "/pics" and "a.png" gives ".". "/a.png" gives an empty folder, which
        // is passed on as "/" below.
        const std::string folder = slash == std::string::npos ? "." : request.file.substr(0, slash);
        // The callback finds its record by index, since a reference could dangle when g_shares
        // grows.
        const size_t index = g_shares.size();
        const unsigned generation = g_generation;
        g_shares.push_back({request, ShareResult::Unknown});
        ProcessLauncher::Launch({"xdg-open", folder.empty() ? "/" : folder},
                                [done = std::move(done), index, generation](bool ran) {
                                    const ShareResult r = ran ? ShareResult::Shared : ShareResult::NotShared;
                                    if (!ran) Log::Warning("share: the file's folder could not be opened");
                                    // After a Reset the same index may belong to a newer share, so
                                    // the size check alone is not enough. The callback below still
                                    // runs either way.
                                    if (generation == g_generation && index < g_shares.size())
                                        g_shares[index].result = r;
                                    if (done) done(r, "");
                                });
        return;
    }
    g_shares.push_back({request, result});
    services_detail::PostLater([done = std::move(done), result] {
        if (done) done(result, "");
    });
}

const std::vector<ShareRecord>& ShareSheet::Shares() {
    return g_shares;
}
void ShareSheet::SetResult(ShareResult result) {
    g_result = result;
}
void ShareSheet::Reset() {
    g_shares.clear();
    g_generation++;
    g_result = ShareResult::Shared;
}

}  // namespace eng
