#pragma once
// What the three ad SDK stand-ins (mobile ads, its consent SDK, MAX) share:
// scripted outcomes per unit id, the record of every call, the one
// full-screen test ad that can be open at a time, the banner strips on
// screen and the consent dialog. Nothing here reaches the network.
//
// Every notification reaches the game on the main loop, on a later frame
// than the call that caused it (MainThread), and every delay is measured on
// Time::realtimeSinceStartup(), which headless runs simulate.
//
// Scripts: each unit id has a queue of load outcomes and a queue of show
// outcomes; so has each (network, kind), for loads of any unit of that kind
// (the runner's `ad NETWORK KIND OUTCOME`). A load takes from its unit's
// queue first, then from its kind's, else it fills after kLoadDelay. A load
// made while the device profile is offline takes no script and fails with a
// network error after kLoadDelay; ads loaded before still show.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AdNetwork { AdMob = 0, AppLovin = 1 };
enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3 };

// Lower-case words, as the runner writes them ("admob", "appopen").
const char* ToString(AdNetwork network);
const char* ToString(AdFormat format);
bool ParseAdNetwork(std::string_view word, AdNetwork& out);
bool ParseAdFormat(std::string_view word, AdFormat& out);

enum class LoadOutcome {
    Fill,          // an ad, after the delay
    NoFill,        // a no-fill error, after the delay
    Error,         // an internal error, after the delay
    Slow,          // an ad, after kSlowLoadDelay
    NeverAnswers,  // no completion at all
    NetworkError   // no connection, after the delay
};

inline bool IsLoadFailure(LoadOutcome outcome) {
    return outcome == LoadOutcome::NoFill || outcome == LoadOutcome::Error ||
           outcome == LoadOutcome::NetworkError;
}

struct LoadScript {
    LoadOutcome outcome = LoadOutcome::Fill;
    double delay = -1;     // real seconds; < 0: kLoadDelay (kSlowLoadDelay when Slow)
    std::string adSource;  // "" : the network's own test source
    double revenue = -1;   // per impression, in US dollars; < 0: kRevenue
};

enum class ShowOutcome {
    // The test ad as a player sees it: an interstitial or app-open ad stays
    // until its close button is tapped; a rewarded ad counts down
    // kRewardCountdown, rewards, then offers its close button.
    Interactive,
    // Opens, rewards (rewarded ads) after rewardAfter and closes after
    // closeAfter, by itself.
    Complete,
    FailToShow,
    // Opens and stays; only CloseFullScreen (the runner's `ad close`) ends it,
    // without a reward.
    NeverCloses
};

struct ShowScript {
    ShowOutcome outcome = ShowOutcome::Interactive;
    double rewardAfter = -1;  // Complete: real seconds from open; < 0: kAutoCloseDelay
    double closeAfter = -1;   // Complete: real seconds from open; < 0: same as the reward
};

struct AdCall {
    AdNetwork network = AdNetwork::AdMob;
    std::string method;  // "InterstitialAd.Load", "MaxSdk.ShowBanner", ...
    std::string unit;    // ad-unit id, when the call names one
    nlohmann::json args;
    int64_t frame = 0;
};

// How a full-screen show reaches the SDK that started it. Each runs on a
// later frame than the step that caused it; any may be empty.
struct FullScreenHooks {
    std::function<void()> opened;
    std::function<void()> impression;  // right after opened
    std::function<void()> rewarded;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failed;
};

struct OpenFullScreenAd {
    AdNetwork network = AdNetwork::AdMob;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    ShowOutcome outcome = ShowOutcome::Interactive;
    bool opened = false;    // the opened notification went out
    bool rewarded = false;  // the reward notification went out
    bool closable = false;  // the close button is offered
    bool closing = false;   // closed, the notification is on its way
    double openedAt = 0;    // real time of the opened notification
    double rewardAt = 0;    // Interactive rewarded: real time of the reward
};

struct BannerStrip {
    uint64_t id = 0;
    AdNetwork network = AdNetwork::AdMob;
    bool top = false;
    float heightPx = 0;
    float widthPx = 0;  // 0: the screen's width
    std::function<void()> clicked;
    // The strip goes away with its owner (a banner nobody holds any more).
    std::weak_ptr<const void> owner;
    bool owned = false;
};

class AdStandIns {
  public:
    static constexpr double kLoadDelay = 0.5;      // real seconds
    static constexpr double kSlowLoadDelay = 10;   // real seconds
    static constexpr double kRewardCountdown = 5;  // real seconds
    static constexpr double kAutoCloseDelay = 1;   // real seconds
    static constexpr double kConsentAnswerDelay = 0.5;
    static constexpr double kRevenue = 0.0015;  // US dollars per impression

    // --- scripts ---
    static void ScriptLoad(AdNetwork network, const std::string& unit, LoadScript script);
    static void ScriptLoad(AdNetwork network, AdFormat format, LoadScript script);
    static void ScriptShow(AdNetwork network, const std::string& unit, ShowScript script);
    static void ScriptShow(AdNetwork network, AdFormat format, ShowScript script);
    // The outcome of a load or show of this unit: its own queue, its kind's,
    // else the default (a load while offline: NetworkError, queues untouched).
    static LoadScript TakeLoad(AdNetwork network, AdFormat format, const std::string& unit);
    static ShowScript TakeShow(AdNetwork network, AdFormat format, const std::string& unit);
    static size_t QueuedLoads(AdNetwork network, AdFormat format);
    // The default when no script is queued (Fill after kLoadDelay; Interactive).
    static void SetDefaultLoad(LoadScript script);
    static void SetDefaultShow(ShowScript script);
    // Real seconds a load of this script takes.
    static double DelayOf(const LoadScript& script);

    // --- calls ---
    static void Record(AdNetwork network, std::string method, std::string unit = {},
                       nlohmann::json args = nlohmann::json::object());
    static const std::vector<AdCall>& Calls();
    static std::vector<AdCall> CallsTo(AdNetwork network, std::string_view method);
    static size_t CountCalls(AdNetwork network, std::string_view method);

    // --- the full-screen test ad ---
    // Starts showing one. False (and nothing shown) when another is open or
    // on its way; the caller reports that as a show failure. FailToShow is
    // accepted and answered through hooks.failed.
    static bool Present(AdNetwork network, AdFormat format, const std::string& unit,
                        const ShowScript& script, FullScreenHooks hooks);
    static const std::optional<OpenFullScreenAd>& FullScreen();
    static bool FullScreenOpen();
    // The close button, or the runner's `ad close`: closes the open ad
    // (a rewarded ad closed before its reward gives none). False when none is
    // open or it is already closing.
    static bool CloseFullScreen();
    // A tap on the ad itself.
    static void ClickFullScreen();

    // --- banner strips drawn on screen ---
    static uint64_t ShowBannerStrip(BannerStrip strip);
    static void HideBannerStrip(uint64_t id);
    // The strips on screen (strips whose owner is gone are dropped).
    static const std::vector<BannerStrip>& BannerStrips();

    // --- the consent dialog ---
    enum class ConsentAnswer { Consent, DoNotConsent, Wait };
    // Shows the dialog; done(consented) runs on a later frame once it is
    // answered. In the window the player answers; otherwise the headless
    // answer applies after kConsentAnswerDelay (Wait: only AnswerConsent).
    static void ShowConsentDialog(std::function<void(bool consented)> done);
    static bool ConsentDialogOpen();
    // Answers the open dialog as a tap on one of its buttons would.
    static bool AnswerConsent(bool consented);
    static void SetHeadlessConsentAnswer(ConsentAnswer answer);

    // Pixels per density-independent pixel of the screen (a 360 dp wide phone).
    static float Density();

    // Clears scripts, calls, the open ad, banners and dialogs of every ad
    // stand-in (called by Services::ResetAll). Callbacks on their way never run.
    static void Reset();

    // --- used by the on-screen objects ---
    // Keeps the on-screen objects in step with the state above.
    static void SyncScreen();
};

}  // namespace eng
