#pragma once
// HTTP GETs (http, https, file) on a libcurl multi handle that the main loop
// polls once a frame. Time-outs are kept on eng::Time's real clock, so a
// headless run is deterministic. Results always arrive through Poll on a
// later frame than the Get call; a cancelled request never calls back.
// Only in window mode does an http(s) address that no script (HttpResponder)
// answers reach the network; headless it answers 200 with an empty body while
// the device profile is online.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class HttpResult {
    Success,
    ConnectionError,     // no network, unreachable host, time-out, transport failure
    ProtocolError,       // the server answered with a status of 400 or more
    DataProcessingError  // the answer could not be taken in (e.g. too large)
};

struct HttpResponse {
    std::string url;
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;  // HTTP status; 0 for file:// and failed transfers
    std::string body;
    std::string error;  // empty on success
    bool timedOut = false;

    bool ok() const { return result == HttpResult::Success && error.empty(); }
};

struct HttpCall {
    std::string url;
    double timeout = 0;
    int64_t frame = 0;
};

class HttpClient {
  public:
    using Id = uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts a GET. timeoutSeconds <= 0 means no time-out of its own.
    static Id Get(const std::string& url, Callback done, double timeoutSeconds = 0);
    // Stops a request; its callback is never called. False when it had ended.
    static bool Cancel(Id id);
    static bool Pending(Id id);
    static size_t PendingCount();

    // Advances transfers, applies time-outs and delivers finished results.
    static void Poll();

    // The device's network reachability (from the device profile).
    static bool NetworkReachable();

    // While held, requests stay in flight, neither answered nor timed out
    // (tests that raise the start-up signals by hand). Reset releases.
    static void SetHeld(bool held);

    // Every Get so far (for tests).
    static const std::vector<HttpCall>& Calls();
    // Cancels everything without callbacks, forgets the calls and releases a hold.
    static void Reset();
};

}  // namespace eng
