/*
 * Runs GET requests side by side without blocking the main loop. Get settles at once how a request
 * will be answered: by an immediate result, a script or a curl transfer. Poll then moves curl
 * forward, fills in results that have become due, applies time-outs and hands finished requests to
 * their callbacks. All of it works on one shared State, where a request stays in the map until it
 * is delivered, cancelled or dropped by a reset.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpResponder.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/Services.h"

namespace eng {
namespace {

// A remote configuration or a probe page is small; anything far bigger is a
// misconfigured address, not something to hold in memory.
constexpr size_t kMaxBody = 16u << 20;

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// Curl keeps raw pointers to this object and its error buffer while a transfer runs, so it must
// not move in memory; the map therefore holds it through a unique_ptr.
struct Request {
    HttpClient::Id id = 0;
    std::string url;
    double timeout = 0;
    double startReal = 0;
    int64_t startFrame = 0;
    HttpClient::Callback done;

    std::optional<HttpResponse> result;  // known, waiting for delivery
    std::optional<HttpScript> script;
    std::unique_ptr<CURL, EasyDeleter> easy;
    bool tooLarge = false;
    std::string body;
    char errbuf[CURL_ERROR_SIZE] = {};
};

struct State {
    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::map<HttpClient::Id, std::unique_ptr<Request>> requests;
    std::vector<HttpCall> calls;
    HttpClient::Id next = 1;
    bool held = false;

    // Runs before the members are destroyed, so every transfer is removed from the multi handle
    // while that handle still exists.
    ~State() { DropAll(); }
    // An easy handle has to leave the multi handle before it is cleaned up. Calling this for a
    // request without a transfer does nothing.
    void Detach(Request& r) {
        if (r.easy && multi) curl_multi_remove_handle(multi.get(), r.easy.get());
        r.easy.reset();
    }
    void DropAll() {
        for (auto& [id, r] : requests) Detach(*r);
        requests.clear();
    }
};

State& S() {
    static State s;
    return s;
}

// Creates the multi handle on first use. The global curl set-up is tried once per run, and if it
// failed, every later call returns null.
CURLM* Multi() {
    auto& s = S();
    if (!s.multi) {
        static const bool init = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!init) return nullptr;
        s.multi.reset(curl_multi_init());
    }
    return s.multi.get();
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    const size_t n = size * count;
    // The size is checked before appending, so the body never grows past kMaxBody. Returning 0
    // makes curl end with a write error, and tooLarge lets CollectCurl tell that apart from a
    // connection failure.
    if (r->body.size() + n > kMaxBody) {
        r->tooLarge = true;
        return 0;  // aborts the transfer
    }
    r->body.append(data, n);
    return n;
}

HttpResponse Failure(const std::string& url, HttpResult result, std::string error) {
    HttpResponse resp;
    resp.url = url;
    resp.result = result;
    resp.error = std::move(error);
    return resp;
}

// A status of 400 or more is an error but keeps its body. Anything lower counts as success,
// including the 0 that curl reports for file addresses.
HttpResponse FromStatus(const std::string& url, long status, std::string body) {
    HttpResponse resp;
    resp.url = url;
    resp.status = status;
    resp.body = std::move(body);
    if (status >= 400) {
        resp.result = HttpResult::ProtocolError;
        resp.error = "HTTP error " + std::to_string(status);
    } else {
        resp.result = HttpResult::Success;
    }
    return resp;
}

// Sets up a transfer and adds it to the multi handle; the data starts to move in CollectCurl. No
// curl time limit is set here, because Poll measures the request's own time-out on the game clock.
bool StartCurl(Request& r) {
    CURLM* multi = Multi();
    if (!multi) return false;
    CURL* e = curl_easy_init();
    if (!e) return false;
    r.easy.reset(e);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a web address cannot redirect to a local file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Dollivo");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errbuf);
    // Lets CollectCurl get from a finished easy handle back to its request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        r.easy.reset();
        return false;
    }
    return true;
}

// Moves all transfers forward without waiting and turns the finished ones into results. Callbacks
// are not run here; Poll does that afterwards.
void CollectCurl() {
    auto& s = S();
    if (!s.multi) return;
    int running = 0;
    curl_multi_perform(s.multi.get(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi.get(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Request* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        if (!r) continue;
        // The code is copied out now because the message becomes invalid once Detach removes the
        // handle.
        const CURLcode code = msg->data.result;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(r->easy.get(), CURLINFO_RESPONSE_CODE, &status);
            r->result = FromStatus(r->url, status, std::move(r->body));
        } else if (r->tooLarge) {
            r->result = Failure(r->url, HttpResult::DataProcessingError, "Response too large");
        } else {
            // The error buffer holds the more specific text but can be empty; the general text for
            // the code then stands in.
            std::string text = r->errbuf[0] ? r->errbuf : curl_easy_strerror(code);
            r->result = Failure(r->url, HttpResult::ConnectionError, std::move(text));
        }
        s.Detach(*r);
    }
}

}  // namespace

HttpClient::Id HttpClient::Get(const std::string& url, Callback done, double timeoutSeconds) {
    auto& s = S();
    auto r = std::make_unique<Request>();
    r->id = s.next++;
    r->url = url;
    r->timeout = timeoutSeconds > 0 ? timeoutSeconds : 0;
    r->startReal = Time::realtimeSinceStartup();
    r->startFrame = Time::frameCount();
    r->done = std::move(done);
    s.calls.push_back({url, r->timeout, r->startFrame});

    const std::string scheme = services_detail::UrlScheme(url);
    const bool web = scheme == "http" || scheme == "https";
    // The order of these cases matters. The profile's network state is checked before the scripts,
    // so a scripted web address still fails while the device is offline, whereas file addresses
    // skip that check. Even a result known here waits in the map for Poll.
    if (scheme != "file" && !web) {
        r->result = Failure(url, HttpResult::ConnectionError, "Unsupported protocol");
    } else if (web && (!DeviceProfile::NetworkReachable() || !DeviceProfile::InternetOnline())) {
        r->result = Failure(url, HttpResult::ConnectionError, "Cannot resolve destination host");
    } else if (auto script = HttpResponder::Find(url)) {
        // The request keeps its own copy of the script, so changing or removing the script later
        // does not affect a request already started.
        r->script = std::move(script);
    } else if (web && (!Services::WindowMode() || Services::TestMode())) {
        // Headless runs never touch the real network, so they repeat exactly:
        // an online profile means every unscripted address answers 200.
        r->result = FromStatus(url, 200, "");
    } else if (!StartCurl(*r)) {
        r->result = Failure(url, HttpResult::ConnectionError, "Cannot start the request");
    }
    const Id id = r->id;
    s.requests.emplace(id, std::move(r));
    return id;
}

bool HttpClient::Cancel(Id id) {
    auto& s = S();
    auto it = s.requests.find(id);
    if (it == s.requests.end()) return false;
    s.Detach(*it->second);
    s.requests.erase(it);
    return true;
}

bool HttpClient::Pending(Id id) {
    return S().requests.count(id) != 0;
}
size_t HttpClient::PendingCount() {
    return S().requests.size();
}

void HttpClient::Poll() {
    auto& s = S();
    if (s.held || s.requests.empty()) return;
    CollectCurl();

    const double now = Time::realtimeSinceStartup();
    for (auto& [id, r] : s.requests) {
        if (r->result) continue;
        // -1 stands for no deadline. Time is counted from the Get call, and a hold does not stop
        // that clock, so a request may time out on the first Poll after its release.
        const double deadline = r->timeout > 0 ? r->startReal + r->timeout : -1;
        if (r->script) {
            const HttpScript& sc = *r->script;
            const double answerAt = sc.kind == HttpScript::Kind::Slow   ? r->startReal + sc.delay
                                    : sc.kind == HttpScript::Kind::Hang ? -1
                                                                        : r->startReal;
            // The due times are compared with each other, not only with now, so a late frame does
            // not change the outcome. With a time-out of 2 s, a delay of 1 s is answered even if
            // the next Poll comes after 5 s; a delay of 2 s or more times out.
            if (answerAt >= 0 && now >= answerAt && (deadline < 0 || answerAt < deadline)) {
                if (sc.kind == HttpScript::Kind::Fail)
                    r->result = Failure(r->url, HttpResult::ConnectionError, sc.error);
                else
                    r->result = FromStatus(r->url, sc.status, sc.body);
                continue;
            }
        }
        if (deadline >= 0 && now >= deadline) {
            s.Detach(*r);
            r->result = Failure(r->url, HttpResult::ConnectionError, "Request timeout");
            r->result->timedOut = true;
        }
    }

    // Deliver in start order; a callback may cancel or start other requests.
    const int64_t frame = Time::frameCount();
    // The ids are gathered first because callbacks may change the map. Ids only grow and the map
    // is sorted by them, which gives the start order.
    std::vector<Id> ready;
    for (auto& [id, r] : s.requests)
        if (r->result && r->startFrame < frame) ready.push_back(id);
    for (Id id : ready) {
        auto it = s.requests.find(id);
        // An earlier callback in this round has cancelled or dropped this request.
        if (it == s.requests.end()) continue;
        // The request leaves the map before its callback runs, so inside the callback Pending is
        // already false for it, and a Reset there cannot destroy the request being delivered.
        std::unique_ptr<Request> r = std::move(it->second);
        s.requests.erase(it);
        if (r->done) {
            const HttpResponse resp = std::move(*r->result);
            Guard("http callback", [&] { r->done(resp); });
        }
    }
}

bool HttpClient::NetworkReachable() {
    return DeviceProfile::NetworkReachable();
}

const std::vector<HttpCall>& HttpClient::Calls() {
    return S().calls;
}

void HttpClient::SetHeld(bool held) {
    S().held = held;
}

// The id counter is not reset, so an id from before can never match a later request.
void HttpClient::Reset() {
    auto& s = S();
    s.DropAll();
    s.calls.clear();
    s.held = false;
}

}  // namespace eng
