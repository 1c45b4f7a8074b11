/*
 * Holds one shared state for scripted outcomes, recorded calls, the open full-screen ad, the
 * banner strips and the consent dialog, and moves it on in steps posted to the main loop. A show
 * passes from Present to Opened, then to its reward and to Closed, with the SDK's hooks run on the
 * way. Timers of an ad or a dialog carry its session number and do nothing once that number has
 * moved on. Later and AfterReal also compare a generation number, so Reset silences whatever is
 * still pending. SyncScreen follows the changes that alter what is shown.
 */
#include "platform/ads/AdStandIns.h"

#include <openssl/evp.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "platform/MainThread.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ads/AdStandInSupport.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Services.h"

namespace eng {
namespace {

using Key = std::pair<int, std::string>;  // network, unit id ("" + kind for kind queues)

// Reset replaces this whole struct, so a new field is cleared without further code; a value that
// must survive a Reset has to be carried over there, as the two session numbers are.
struct State {
    std::map<Key, std::deque<LoadScript>> loads;
    std::map<Key, std::deque<ShowScript>> shows;
    LoadScript defaultLoad;
    ShowScript defaultShow;
    std::vector<AdCall> calls;

    // Set from Present until Closed, which includes the wait before the opened notification and
    // the wait between closing and closed. Present refuses a second ad for all of that time.
    std::optional<OpenFullScreenAd> fullScreen;
    FullScreenHooks hooks;
    uint64_t session = 0;  // bumped for every full-screen ad

    std::vector<BannerStrip> banners;
    // Starts at 1 because BannerView uses 0 for "no strip".
    uint64_t nextBanner = 1;

    bool consentOpen = false;
    // Moves on both when a dialog is shown and when it is answered, so a headless answer timed for
    // one dialog cannot answer the next.
    uint64_t consentSession = 0;
    std::function<void(bool)> consentDone;
    AdStandIns::ConsentAnswer headlessAnswer = AdStandIns::ConsentAnswer::Consent;
};

State& S() {
    static State s;
    return s;
}

// Kept outside State, since Reset assigns a fresh State and pending callbacks must still see a
// changed number.
uint64_t g_generation = 1;

// The prefixes keep the two sorts of queue apart in one map: a unit whose id is "rewarded" gives
// "unit:rewarded", while the kind gives "kind:rewarded".
Key UnitKey(AdNetwork n, const std::string& unit) {
    return {int(n), "unit:" + unit};
}
Key KindKey(AdNetwork n, AdFormat f) {
    return {int(n), std::string("kind:") + ToString(f)};
}

template <class T>
std::optional<T> Pop(std::map<Key, std::deque<T>>& queues, const Key& key) {
    // Looks up with find so that asking does not create a queue. A drained queue stays in the map,
    // hence the separate test for empty.
    auto it = queues.find(key);
    if (it == queues.end() || it->second.empty()) return std::nullopt;
    T v = std::move(it->second.front());
    it->second.pop_front();
    return v;
}

// True when a player is there to answer the consent dialog; a window run in test mode gets the
// headless answer instead.
bool Interactive() {
    return Services::WindowMode() && !Services::TestMode();
}

// Runs a hook of the current full-screen ad, if it is still that ad.
void RunHook(uint64_t session, std::function<void()> FullScreenHooks::*member) {
    State& s = S();
    if (s.session != session) return;
    // Calls a copy, so the callable outlives a Reset made from inside the hook, which would
    // destroy the stored one.
    auto fn = s.hooks.*member;
    if (fn) fn();
}

void Opened(uint64_t session) {
    State& s = S();
    if (s.session != session || !s.fullScreen) return;
    // Refers into the shared state, so it must not be used once the hooks below have run: they
    // call outside code that may reset that state.
    OpenFullScreenAd& ad = *s.fullScreen;
    ad.opened = true;
    ad.openedAt = Time::realtimeSinceStartup();
    // A scripted Complete show times itself (see Present); an interactive one
    // counts down to its reward, or offers its close button at once.
    if (ad.outcome == ShowOutcome::Interactive) {
        if (ad.format == AdFormat::Rewarded) {
            ad.rewardAt = ad.openedAt + AdStandIns::kRewardCountdown;
            ads_detail::AfterReal(AdStandIns::kRewardCountdown, [session] {
                State& st = S();
                // The session stays the same between CloseFullScreen and Closed, so closing is
                // tested too; without it an ad closed just before the countdown ends would still
                // give its reward.
                if (st.session != session || !st.fullScreen || st.fullScreen->closing) return;
                st.fullScreen->rewarded = true;
                st.fullScreen->closable = true;
                RunHook(session, &FullScreenHooks::rewarded);
                AdStandIns::SyncScreen();
            });
        } else {
            ad.closable = true;
        }
    }
    AdStandIns::SyncScreen();
    RunHook(session, &FullScreenHooks::opened);
    RunHook(session, &FullScreenHooks::impression);
}

void Closed(uint64_t session) {
    State& s = S();
    if (s.session != session || !s.fullScreen) return;
    // The hooks are taken out and the state is cleared before the closed hook runs, so that hook
    // can present the next ad at once. Bumping the session makes the old ad's remaining timers
    // stale. RunHook would not work here, as the stored hooks are already empty.
    FullScreenHooks hooks = std::move(s.hooks);
    s.hooks = {};
    s.fullScreen.reset();
    s.session++;
    AdStandIns::SyncScreen();
    if (hooks.closed) hooks.closed();
}

}  // namespace

namespace ads_detail {

void Later(std::function<void()> fn) {
    // The number is taken when the callback is posted, not when it runs; a Reset in between makes
    // the two differ and the callback is dropped.
    const uint64_t gen = g_generation;
    MainThread::Post([gen, fn = std::move(fn)] {
        if (gen == g_generation) fn();
    });
}

void AfterReal(double seconds, std::function<void()> fn) {
    const uint64_t gen = g_generation;
    MainThread::PostAfterReal(std::max(0.0, seconds), [gen, fn = std::move(fn)] {
        if (gen == g_generation) fn();
    });
}

uint64_t Generation() {
    return g_generation;
}
void BumpGeneration() {
    g_generation++;
}

std::string HashedDeviceId(const std::string& androidId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // On failure the result is an empty string, not a partial hash.
    if (!EVP_Digest(androidId.data(), androidId.size(), digest, &len, EVP_md5(), nullptr))
        return "";
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < len; i++) {
        // High half of the byte first, so 0x3F becomes "3F"; the 16 bytes of an MD5 give 32
        // digits.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace ads_detail

const char* ToString(AdNetwork network) {
    return network == AdNetwork::AppLovin ? "applovin" : "admob";
}

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appopen";
        case AdFormat::Banner:
            return "banner";
    }
    return "interstitial";
}

// Compares with the words ToString gives, so both directions share one spelling. The match is
// exact, and out is left alone when nothing matches.
bool ParseAdNetwork(std::string_view word, AdNetwork& out) {
    for (AdNetwork n : {AdNetwork::AdMob, AdNetwork::AppLovin})
        if (word == ToString(n)) {
            out = n;
            return true;
        }
    return false;
}

bool ParseAdFormat(std::string_view word, AdFormat& out) {
    for (AdFormat f :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner})
        if (word == ToString(f)) {
            out = f;
            return true;
        }
    return false;
}

void AdStandIns::ScriptLoad(AdNetwork network, const std::string& unit, LoadScript script) {
    S().loads[UnitKey(network, unit)].push_back(std::move(script));
}
void AdStandIns::ScriptLoad(AdNetwork network, AdFormat format, LoadScript script) {
    S().loads[KindKey(network, format)].push_back(std::move(script));
}
void AdStandIns::ScriptShow(AdNetwork network, const std::string& unit, ShowScript script) {
    S().shows[UnitKey(network, unit)].push_back(script);
}
void AdStandIns::ScriptShow(AdNetwork network, AdFormat format, ShowScript script) {
    S().shows[KindKey(network, format)].push_back(script);
}

LoadScript AdStandIns::TakeLoad(AdNetwork network, AdFormat format, const std::string& unit) {
    State& s = S();
    if (!DeviceProfile::NetworkReachable() || !DeviceProfile::InternetOnline()) {
        LoadScript offline;
        offline.outcome = LoadOutcome::NetworkError;
        return offline;
    }
    // With NoFill queued for the unit and Slow for its kind, the first load gets NoFill, the
    // second Slow and the third the default.
    if (auto v = Pop(s.loads, UnitKey(network, unit))) return *v;
    if (auto v = Pop(s.loads, KindKey(network, format))) return *v;
    return s.defaultLoad;
}

ShowScript AdStandIns::TakeShow(AdNetwork network, AdFormat format, const std::string& unit) {
    State& s = S();
    if (auto v = Pop(s.shows, UnitKey(network, unit))) return *v;
    if (auto v = Pop(s.shows, KindKey(network, format))) return *v;
    return s.defaultShow;
}

// Counts the kind's queue alone; scripts queued for single units are not included.
size_t AdStandIns::QueuedLoads(AdNetwork network, AdFormat format) {
    auto it = S().loads.find(KindKey(network, format));
    return it == S().loads.end() ? 0 : it->second.size();
}

void AdStandIns::SetDefaultLoad(LoadScript script) {
    S().defaultLoad = std::move(script);
}
void AdStandIns::SetDefaultShow(ShowScript script) {
    S().defaultShow = script;
}

// An explicit delay wins over the outcome, and 0 counts as explicit: Slow with delay 2 takes 2
// seconds, Slow with delay -1 takes 10.
double AdStandIns::DelayOf(const LoadScript& script) {
    if (script.delay >= 0) return script.delay;
    return script.outcome == LoadOutcome::Slow ? kSlowLoadDelay : kLoadDelay;
}

void AdStandIns::Record(AdNetwork network, std::string method, std::string unit,
                        nlohmann::json args) {
    S().calls.push_back(
        {network, std::move(method), std::move(unit), std::move(args), Time::frameCount()});
}

// Refers to the live list, which Record may reallocate, so copy entries that must outlast another
// call.
const std::vector<AdCall>& AdStandIns::Calls() {
    return S().calls;
}

std::vector<AdCall> AdStandIns::CallsTo(AdNetwork network, std::string_view method) {
    std::vector<AdCall> out;
    for (const auto& c : S().calls)
        if (c.network == network && c.method == method) out.push_back(c);
    return out;
}

size_t AdStandIns::CountCalls(AdNetwork network, std::string_view method) {
    size_t n = 0;
    for (const auto& c : S().calls)
        if (c.network == network && c.method == method) n++;
    return n;
}

bool AdStandIns::Present(AdNetwork network, AdFormat format, const std::string& unit,
                         const ShowScript& script, FullScreenHooks hooks) {
    State& s = S();
    if (s.fullScreen) return false;
    // Tested after the open-ad check, so a scripted failure is still refused while another ad is
    // up. It sets neither fullScreen nor the session, which leaves the way free for another
    // Present right away.
    if (script.outcome == ShowOutcome::FailToShow) {
        auto failed = std::move(hooks.failed);
        ads_detail::Later([failed] {
            if (failed) failed("The ad could not be shown.");
        });
        return true;
    }
    s.session++;
    const uint64_t session = s.session;
    OpenFullScreenAd ad;
    ad.network = network;
    ad.format = format;
    ad.unit = unit;
    ad.outcome = script.outcome;
    s.fullScreen = ad;
    s.hooks = std::move(hooks);
    SyncScreen();
    // Posted rather than called, so the caller has Present's result before any hook runs.
    ads_detail::Later([session] { Opened(session); });
    if (script.outcome == ShowOutcome::Complete) {
        // Timed from the open notification, which comes one frame from now.
        const double reward = script.rewardAfter >= 0 ? script.rewardAfter : kAutoCloseDelay;
        // With both values unset, reward and close come 1 second after opening; rewardAfter 3
        // alone puts both at 3. With rewardAfter 5 and closeAfter 2 the ad closes at 2 and the
        // reward is dropped, because Closed has bumped the session. At equal times the reward has
        // to run first for the same reason, so its timer is posted first.
        const double close = script.closeAfter >= 0 ? std::max(script.closeAfter, 0.0) : reward;
        ads_detail::Later([session, format, reward, close] {
            if (format == AdFormat::Rewarded)
                ads_detail::AfterReal(reward, [session] {
                    State& st = S();
                    if (st.session != session || !st.fullScreen || st.fullScreen->closing) return;
                    st.fullScreen->rewarded = true;
                    RunHook(session, &FullScreenHooks::rewarded);
                });
            ads_detail::AfterReal(close, [session] {
                State& st = S();
                if (st.session != session || !st.fullScreen || st.fullScreen->closing) return;
                st.fullScreen->closing = true;
                Closed(session);
            });
        });
    }
    return true;
}

const std::optional<OpenFullScreenAd>& AdStandIns::FullScreen() {
    return S().fullScreen;
}

bool AdStandIns::FullScreenOpen() {
    return S().fullScreen.has_value();
}

// Does not look at closable, which is how `ad close` can end a NeverCloses ad; a caller acting for
// the player must test closable first. The ad stays in fullScreen until Closed runs, and a second
// call before then returns false.
bool AdStandIns::CloseFullScreen() {
    State& s = S();
    if (!s.fullScreen || s.fullScreen->closing) return false;
    s.fullScreen->closing = true;
    s.fullScreen->closable = false;
    const uint64_t session = s.session;
    ads_detail::Later([session] { Closed(session); });
    SyncScreen();
    return true;
}

void AdStandIns::ClickFullScreen() {
    State& s = S();
    if (!s.fullScreen || s.fullScreen->closing) return;
    const uint64_t session = s.session;
    // The click is dropped if the ad has closed by the time this runs.
    ads_detail::Later([session] { RunHook(session, &FullScreenHooks::clicked); });
}

uint64_t AdStandIns::ShowBannerStrip(BannerStrip strip) {
    State& s = S();
    strip.id = s.nextBanner++;
    s.banners.push_back(std::move(strip));
    SyncScreen();
    // Read back after SyncScreen, so the new strip must still be the last one; an owned strip
    // therefore needs a live owner when it is passed in.
    return s.banners.back().id;
}

void AdStandIns::HideBannerStrip(uint64_t id) {
    auto& b = S().banners;
    const size_t before = b.size();
    b.erase(std::remove_if(b.begin(), b.end(), [id](const BannerStrip& s) { return s.id == id; }),
            b.end());
    // An unknown id, 0 included, removes nothing and causes no redraw.
    if (b.size() != before) SyncScreen();
}

const std::vector<BannerStrip>& AdStandIns::BannerStrips() {
    auto& b = S().banners;
    // Dead strips are dropped on reading, as nothing announces an owner's end. The owned flag is
    // needed because a weak_ptr that was never set also counts as expired, and strips without an
    // owner would vanish.
    b.erase(std::remove_if(b.begin(), b.end(),
                           [](const BannerStrip& s) { return s.owned && s.owner.expired(); }),
            b.end());
    return b;
}

void AdStandIns::ShowConsentDialog(std::function<void(bool consented)> done) {
    State& s = S();
    s.consentOpen = true;
    s.consentSession++;
    // Replaces the callback of a dialog that is still open; the earlier one then never runs.
    s.consentDone = std::move(done);
    SyncScreen();
    if (Interactive() || s.headlessAnswer == ConsentAnswer::Wait) return;
    const bool consented = s.headlessAnswer == ConsentAnswer::Consent;
    const uint64_t session = s.consentSession;
    ads_detail::AfterReal(kConsentAnswerDelay, [session, consented] {
        if (S().consentSession == session) AnswerConsent(consented);
    });
}

bool AdStandIns::ConsentDialogOpen() {
    return S().consentOpen;
}

// Clears the dialog before posting the answer, so a second tap finds nothing open, returns false
// and cannot answer twice.
bool AdStandIns::AnswerConsent(bool consented) {
    State& s = S();
    if (!s.consentOpen) return false;
    s.consentOpen = false;
    s.consentSession++;
    auto done = std::move(s.consentDone);
    s.consentDone = nullptr;
    SyncScreen();
    ads_detail::Later([done, consented] {
        if (done) done(consented);
    });
    return true;
}

// Read when a dialog is shown; changing it afterwards does not affect the one already open.
void AdStandIns::SetHeadlessConsentAnswer(ConsentAnswer answer) {
    S().headlessAnswer = answer;
}

float AdStandIns::Density() {
    // A screen 1080 pixels wide gives 3 pixels per dp.
    return float(Screen::width()) / 360.0f;
}

void AdStandIns::Reset() {
    // Comes first, so that callbacks posted by the resets below belong to the new generation and
    // still run.
    ads_detail::BumpGeneration();
    State& s = S();
    // Carried over the fresh State and moved on by one; starting again from 0 would let a later ad
    // or dialog reuse a number that was already handed out.
    const uint64_t session = s.session + 1;
    const uint64_t consentSession = s.consentSession + 1;
    s = State{};
    s.session = session;
    s.consentSession = consentSession;
    ads_detail::ResetMobileAds();
    ads_detail::ResetConsent();
    ads_detail::ResetMaxSdk();
    SyncScreen();
}

}  // namespace eng
