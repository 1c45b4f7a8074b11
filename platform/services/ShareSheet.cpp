/*
 * Settles the outcome of a share at once, records it, and reports it through a callback on a later
 * frame. The outcome is the preset result unless the named file is missing. A folder is opened
 * only for a successful share of a file in window mode.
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

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void ShareSheet::Share(const ShareRequest& request, Callback done) {
    ShareResult result = g_result;
    if (!request.file.empty() && !IsFile(request.file)) {
        Log::Warning("share: no file " + SanitizeForLog(request.file));
        result = ShareResult::NotShared;
    } else if (result == ShareResult::Shared && !request.file.empty() && Services::WindowMode()) {
        const size_t slash = request.file.rfind('/');
        // "/a/b.png" opens "/a" and "b.png" opens ".". For "/b.png" the part before the slash is
        // empty, so the root is used instead.
        const std::string folder = slash == std::string::npos ? "." : request.file.substr(0, slash);
        ProcessLauncher::Launch({"xdg-open", folder.empty() ? "/" : folder});
    }
    g_shares.push_back({request, result});
    // The result is captured by value, so a SetResult call before the callback runs does not alter
    // it.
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
    g_result = ShareResult::Shared;
}

}  // namespace eng
