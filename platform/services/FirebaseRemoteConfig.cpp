/*
 * Fetches a JSON object of settings over HTTP, keeps its values as text and serves them with local
 * defaults as fallback. FetchAsync fills only the fetched set; ActivateAsync copies it to the
 * active set, which is what GetValue reads first. Both sets, their serials and the fetch times are
 * saved per data folder, so Load has to run before g.stored is used. Each fetch outcome passes
 * through Finish, which updates the status, saves and then calls back. ConfigValue converts the
 * text to a type only when asked.
 */
#include "platform/services/FirebaseRemoteConfig.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
namespace sd = services_detail;
using nlohmann::ordered_json;

constexpr const char* kFile = "remote_config.json";

// The part of the state that is written to disk. Fetched values await activation when
// fetchedSerial is above 0 and differs from activeSerial.
struct Stored {
    std::map<std::string, std::string> active;
    int64_t activeSerial = 0;
    std::map<std::string, std::string> fetched;
    int64_t fetchedSerial = 0;  // 0: nothing fetched yet
    double lastRequest = -1;    // Unix seconds of the last request sent
    double lastSuccess = -1;    // Unix seconds of the last successful fetch
    LastFetchStatus lastStatus = LastFetchStatus::Failure;
    FetchFailureReason lastReason = FetchFailureReason::Invalid;
    double throttledEnd = 0;
};

// Apart from stored, these fields live in memory only, so defaults, settings and the server
// throttle must be set again in each run.
struct State {
    std::string folder;
    Stored stored;
    std::map<std::string, std::string> defaults;
    // Keeps registration order and repeated keys, both of which the map loses.
    std::vector<std::pair<std::string, std::string>> defaultsInOrder;
    double serverThrottleUntil = 0;
    ConfigSettings settings;
    // Counts requests actually sent, not fetches answered from the cache or refused early. Info
    // reports Pending while it is above 0.
    int inFlight = 0;
    std::vector<RemoteFetchRecord> records;
};
State g;

const char* StatusWord(LastFetchStatus s) {
    return s == LastFetchStatus::Success   ? "success"
           : s == LastFetchStatus::Pending ? "pending"
                                           : "failure";
}
const char* ReasonWord(FetchFailureReason r) {
    return r == FetchFailureReason::Throttled ? "throttled"
           : r == FetchFailureReason::Error   ? "error"
                                              : "invalid";
}

// Throws if a value is not a string; Load catches that and moves the file aside.
std::map<std::string, std::string> TextMap(const ordered_json& j) {
    std::map<std::string, std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = it.value().get<std::string>();
    return out;
}

// Returns at once while the data folder is unchanged. The folder is noted before reading, so a
// missing or unreadable file is not tried again on every call, and the stored values are reset
// first so that none carry over from the previous folder.
void Load() {
    if (g.folder == Paths::DataDir()) return;
    g.folder = Paths::DataDir();
    g.stored = Stored{};
    auto j = sd::LoadStore(kFile);
    if (!j) return;
    try {
        // Filled separately and moved into g at the end, so an exception halfway leaves the
        // defaults and not a mixture.
        Stored st;
        st.active = TextMap(j->value("active", ordered_json::object()));
        st.activeSerial = j->value("activeSerial", int64_t(0));
        st.fetched = TextMap(j->value("fetched", ordered_json::object()));
        st.fetchedSerial = j->value("fetchedSerial", int64_t(0));
        st.lastRequest = j->value("lastRequest", -1.0);
        st.lastSuccess = j->value("lastSuccess", -1.0);
        const std::string status = j->value("lastStatus", "failure");
        st.lastStatus = status == "success" ? LastFetchStatus::Success : LastFetchStatus::Failure;
        const std::string reason = j->value("lastReason", "invalid");
        st.lastReason = reason == "throttled" ? FetchFailureReason::Throttled
                        : reason == "error"   ? FetchFailureReason::Error
                                              : FetchFailureReason::Invalid;
        st.throttledEnd = j->value("throttledEnd", 0.0);
        g.stored = std::move(st);
    } catch (const std::exception& e) {
        Log::Error(std::string("remote config: stored values unreadable: ") + e.what());
        sd::MoveAside(kFile);
    }
}

void Save() {
    const Stored& st = g.stored;
    ordered_json j;
    j["active"] = st.active;
    j["activeSerial"] = st.activeSerial;
    j["fetched"] = st.fetched;
    j["fetchedSerial"] = st.fetchedSerial;
    j["lastRequest"] = st.lastRequest;
    j["lastSuccess"] = st.lastSuccess;
    j["lastStatus"] = StatusWord(st.lastStatus);
    j["lastReason"] = ReasonWord(st.lastReason);
    j["throttledEnd"] = st.throttledEnd;
    sd::SaveStore(kFile, j);
}

// Takes an index because g.records may reallocate between the start and the end of a fetch. Saving
// comes before the callback, so the outcome is already handed to storage when the caller reacts to
// it.
void Finish(size_t record, LastFetchStatus status, FetchFailureReason reason,
            const FirebaseRemoteConfig::Done& done) {
    g.stored.lastStatus = status;
    g.stored.lastReason = reason;
    // The index can be out of range once Reset has emptied the records.
    if (record < g.records.size()) {
        g.records[record].status = status;
        g.records[record].reason = reason;
    }
    Save();
    if (done)
        done(status == LastFetchStatus::Success ? TaskStatus::Completed : TaskStatus::Faulted);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Being noreturn lets BooleanValue end with this call and no return statement.
[[noreturn]] void Bad(const std::string& text, const char* type) {
    throw ConfigFormatError("remote config value \"" + SanitizeForLog(text) + "\" is not " + type);
}

}  // namespace

// Surrounding whitespace and one leading plus are allowed: " +42 " gives 42. Empty text, "4.0" and
// numbers beyond 64 bits throw ConfigFormatError, while a Static value gives 0.
int64_t ConfigValue::LongValue() const {
    if (source_ == ValueSource::Static) return 0;
    std::string_view s = Trim(text_);
    // from_chars does not accept a leading plus, so it is removed by hand.
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    int64_t v = 0;
    // Without the last test "+-5" would lose its plus and be read as -5.
    if (s.empty() || s.front() == '+' || (plus && s.front() == '-')) Bad(text_, "an integer");
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text: "12abc" parses as 12 but stops short of the end.
    if (ec != std::errc() || end != s.data() + s.size()) Bad(text_, "an integer");
    return v;
}

// Accepts forms such as "1e3" (1000) and "-.5" (-0.5). The special words below are matched with
// exact case, and a value out of range for a double throws.
double ConfigValue::DoubleValue() const {
    if (source_ == ValueSource::Static) return 0;
    std::string_view s = Trim(text_);
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    std::string_view digits = s;
    // The minus is skipped only for the check of the first character; s keeps it for parsing.
    // After a plus it is not skipped, so "+-5" is refused.
    if (!plus && !digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // from_chars also takes "inf" and "nan" spellings that the phone does not.
    if (digits.empty() ||
        !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        Bad(text_, "a number");
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) Bad(text_, "a number");
    return v;
}

// Ignores case and surrounding whitespace, so " TRUE " is true. Other text, including "1" and an
// empty string, throws.
bool ConfigValue::BooleanValue() const {
    if (source_ == ValueSource::Static) return false;
    std::string lower(Trim(text_));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    Bad(text_, "true or false");
}

ConfigDefault::ConfigDefault(double value) {
    char buf[64];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // double, so 0.1 becomes "0.1" regardless of locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    text_ = ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

// Replaces the whole earlier set. The new defaults apply at once; only the callback waits for a
// later frame.
void FirebaseRemoteConfig::SetDefaultsAsync(
    const std::vector<std::pair<std::string, ConfigDefault>>& defaults, Done done) {
    g.defaults.clear();
    g.defaultsInOrder.clear();
    for (const auto& [key, value] : defaults) {
        g.defaults[key] = value.Text();
        g.defaultsInOrder.emplace_back(key, value.Text());
    }
    sd::PostLater([done = std::move(done)] {
        if (done) done(TaskStatus::Completed);
    });
}

void FirebaseRemoteConfig::SetConfigSettingsAsync(const ConfigSettings& settings, Done done) {
    g.settings = settings;
    sd::PostLater([done = std::move(done)] {
        if (done) done(TaskStatus::Completed);
    });
}

ConfigSettings FirebaseRemoteConfig::Settings() {
    return g.settings;
}

// The checks run in order: fresh cache, server throttle, minimum interval, address, connectivity.
// Only a fetch that passes them all is sent and updates lastRequest, so a refused call does not
// extend the interval.
void FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds, Done done) {
    Load();
    Stored& st = g.stored;
    const double now = WallClock::UnixNow();
    const std::string url = DeviceProfile::Settings().remoteConfigUrl;
    const size_t record = g.records.size();
    // Added before any check, so refused and cached fetches are listed too, with no address filled
    // in.
    g.records.push_back({});

    // Posts outcomes that are already known, so done does not run inside FetchAsync.
    auto later = [record, done](LastFetchStatus status, FetchFailureReason reason) {
        sd::PostLater([=] { Finish(record, status, reason, done); });
    };
    // With an expiration of 3600, a success 600 seconds ago is reused. An expiration of 0 skips
    // the cache but not the throttling below.
    if (st.fetchedSerial > 0 && st.lastSuccess >= 0 && cacheExpirationSeconds > 0 &&
        now - st.lastSuccess < cacheExpirationSeconds) {
        // A success has no failure reason, and Invalid fills that place.
        later(LastFetchStatus::Success, FetchFailureReason::Invalid);
        return;
    }
    if (g.serverThrottleUntil > now) {
        st.throttledEnd = g.serverThrottleUntil;
        later(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        return;
    }
    const double interval = double(g.settings.minimumFetchIntervalInMilliseconds) / 1000.0;
    // Measured from the last request sent, whether or not it succeeded. With an interval of 60 s
    // and a request at 1000, a call at 1030 is refused with an end time of 1060, and a call at
    // 1060 goes through.
    if (interval > 0 && st.lastRequest >= 0 && now - st.lastRequest < interval) {
        st.throttledEnd = st.lastRequest + interval;
        later(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        return;
    }
    if (url.empty()) {
        Log::Warning("remote config: no server address in the device profile");
        later(LastFetchStatus::Failure, FetchFailureReason::Error);
        return;
    }
    if (!DeviceProfile::NetworkReachable() || !DeviceProfile::InternetOnline()) {
        later(LastFetchStatus::Failure, FetchFailureReason::Error);
        return;
    }

    const double timeout = double(g.settings.fetchTimeoutInMilliseconds) / 1000.0;
    g.records[record].url = url;
    g.records[record].timeout = timeout;
    st.lastRequest = now;
    g.inFlight++;
    // Saved before sending, so the request time counts towards the interval even if the program
    // ends before the answer arrives.
    Save();
    const uint64_t gen = sd::Generation();
    HttpClient::Get(
        url,
        [record, done, gen](const HttpResponse& resp) {
            // An answer from an earlier generation is dropped: it changes no state and done is not
            // called.
            if (gen != sd::Generation()) return;
            g.inFlight--;
            if (!resp.ok()) {
                Log::Warning("remote config: fetch failed: " + SanitizeForLog(resp.error));
                Finish(record, LastFetchStatus::Failure, FetchFailureReason::Error, done);
                return;
            }
            const auto body = json::ParseBounded<ordered_json>(resp.body);
            if (body.is_discarded() || !body.is_object()) {
                Log::Warning("remote config: the server's answer is not a JSON object");
                Finish(record, LastFetchStatus::Failure, FetchFailureReason::Error, done);
                return;
            }
            std::map<std::string, std::string> values;
            for (auto it = body.begin(); it != body.end(); ++it) {
                // A null leaves the key out, so after activation GetValue falls back to the
                // default for it.
                if (it->is_null()) continue;
                // Strings are stored without quotes and other values as JSON text, so true becomes
                // "true" and 1.5 becomes "1.5", ready for the ConfigValue conversions.
                values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
            }
            Stored& s = g.stored;
            s.fetched = std::move(values);
            // One above both serials, so the new set always differs from the active one: fetched 3
            // and active 3 give 4, and a second fetch before activation gives 5.
            s.fetchedSerial = std::max(s.fetchedSerial, s.activeSerial) + 1;
            s.lastSuccess = WallClock::UnixNow();
            Finish(record, LastFetchStatus::Success, FetchFailureReason::Invalid, done);
        },
        timeout);
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    Load();
    auto activate = [done = std::move(done)] {
        // Loads again because the data folder may have changed since the call. Freshness is also
        // judged here, so a fetch that finishes during the delay is included.
        Load();
        Stored& st = g.stored;
        const bool fresh = st.fetchedSerial > 0 && st.fetchedSerial != st.activeSerial;
        if (fresh) {
            // Replaces the active set as a whole: a key the server no longer sends disappears. It
            // is a copy because the fetched set is saved as well.
            st.active = st.fetched;
            st.activeSerial = st.fetchedSerial;
            Save();
        }
        if (done) done(fresh);
    };
    const double delay = DeviceProfile::Settings().remoteActivationDelay;
    if (delay > 0)
        sd::PostAfterRealLater(delay, std::move(activate));
    else
        sd::PostLater(std::move(activate));
}

// An active value wins over a default. A key found in neither gives a Static value, which converts
// to 0 or false instead of throwing.
ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) {
    Load();
    if (auto it = g.stored.active.find(key); it != g.stored.active.end())
        return ConfigValue(it->second, ValueSource::Remote);
    if (auto it = g.defaults.find(key); it != g.defaults.end())
        return ConfigValue(it->second, ValueSource::Default);
    return ConfigValue({}, ValueSource::Static);
}

ConfigInfo FirebaseRemoteConfig::Info() {
    Load();
    ConfigInfo info;
    const Stored& st = g.stored;
    // Without a successful fetch the time is the Unix epoch, not the internal marker -1.
    info.fetchTime = sd::UtcFromUnix(st.lastSuccess >= 0 ? st.lastSuccess : 0);
    info.lastFetchStatus = g.inFlight > 0 ? LastFetchStatus::Pending : st.lastStatus;
    info.lastFetchFailureReason = st.lastReason;
    info.throttledEndTime = sd::UtcFromUnix(st.throttledEnd);
    return info;
}

void FirebaseRemoteConfig::SetServerUrl(const std::string& url) {
    DeviceSettings d = DeviceProfile::Settings();
    d.remoteConfigUrl = url;
    DeviceProfile::SetSettings(d);
}

// Compared with the current Unix time, so 0 or a past time lifts the throttle. A fetch answered
// from the cache succeeds even while it is active.
void FirebaseRemoteConfig::SetServerThrottle(double untilUnixSeconds) {
    g.serverThrottleUntil = untilUnixSeconds;
}

const std::vector<std::pair<std::string, std::string>>& FirebaseRemoteConfig::RegisteredDefaults() {
    return g.defaultsInOrder;
}

void FirebaseRemoteConfig::SetActivationDelay(double realSeconds) {
    DeviceSettings d = DeviceProfile::Settings();
    // Zero and negative delays are stored as 0, which makes ActivateAsync use an ordinary later
    // frame.
    d.remoteActivationDelay = realSeconds > 0 ? realSeconds : 0;
    DeviceProfile::SetSettings(d);
}

const std::vector<RemoteFetchRecord>& FirebaseRemoteConfig::Fetches() {
    return g.records;
}

void FirebaseRemoteConfig::Reset() {
    // Also clears the remembered folder, so the next Load reads the saved file again; the file
    // itself is not removed.
    g = State{};
}

}  // namespace eng
