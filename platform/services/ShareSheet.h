#pragma once
// The system share sheet. On the desktop there is no sheet: in window mode
// the shared file's folder is opened (Shared once xdg-open ran, NotShared
// when it is missing or fails); headless the request is only recorded.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

struct ShareRequest {
    std::string file;  // may be empty (text only)
    std::string title;
    std::string text;
};

struct ShareRecord {
    ShareRequest request;
    ShareResult result = ShareResult::Unknown;
};

class ShareSheet {
  public:
    using Callback = std::function<void(ShareResult result, const std::string& target)>;

    // The callback runs on a later frame. A file that does not exist is not
    // shared (NotShared).
    static void Share(const ShareRequest& request, Callback done);

    static const std::vector<ShareRecord>& Shares();
    // The result reported for shares that can be made (e.g. NotShared for a
    // player who closes the sheet). Shared by default.
    static void SetResult(ShareResult result);
    static void Reset();
};

}  // namespace eng
