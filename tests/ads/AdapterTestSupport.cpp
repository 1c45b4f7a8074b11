/*
 * Starts the mediator on the game's own network adapters and turns what it relays into one ordered
 * list of text lines that tests can compare. SetUp registers the adapters; StartAds writes the
 * settings, subscribes the recorder and only then initializes, so that steps raised during
 * start-up are kept too. The event handlers and Mark append to seen_, and Seen and SeenSteps
 * filter it by prefix without changing it. Nothing here waits by itself: a test moves the frames
 * on with StepUntil or Run.
 */
#include "AdapterTestSupport.h"

#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

namespace adstest {

void AdapterTest::SetUp() {
    AdsTest::SetUp();
    // AdsTest installed fakes; these tests want the game's own adapters.
    UseAdapters(nullptr, nullptr);
    VelaToolKit::CustomAdmob::Register();
    VelaToolKit::CustomAppLovin::Register();
}

Advertisements* AdapterTest::StartAds(const std::function<void(nlohmann::json&)>& edit,
                                      bool storeConsent) {
    WriteSettings([&](nlohmann::json& j) {
        // These defaults go in before edit runs, so a value that edit sets for the same key wins.
        j["enableLoadingShow"] = false;
        j["debugLog"] = true;
        if (edit) edit(j);
    });
    if (storeConsent) eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* ads = Advertisements::Instance();
    Record(ads);
    ads->Initialize();
    return ads;
}

// Null while the mediator has no object. The component is looked up on each call and not cached,
// so ask again after a relaunch.
VelaToolKit::CustomAdmob* AdapterTest::Admob() const {
    return Advertisements::go ? Advertisements::go->GetComponent<VelaToolKit::CustomAdmob>()
                              : nullptr;
}

VelaToolKit::CustomAppLovin* AdapterTest::Max() const {
    return Advertisements::go ? Advertisements::go->GetComponent<VelaToolKit::CustomAppLovin>()
                              : nullptr;
}

void AdapterTest::Record(Advertisements* ads) {
    // The middle word of a line comes from the list the event stands in, the outer two from the
    // event's data.
    auto add = [this](Advertisements::AdEvent& event, const char* kind) {
        event.Add(
            [this, kind](const AdEventData& d) {
                seen_.push_back(
                    {d.AdPlatForm + " " + kind + " " + d.AdAction, d, eng::Time::time()});
            },
            this);
    };
    for (auto* e :
         {&ads->OnBannerCallLoad, &ads->OnBannerRequest, &ads->OnBannerLoaded,
          &ads->OnBannerLoadFailed, &ads->OnBannerClicked, &ads->OnBannerOpen, &ads->OnBannerPaid})
        add(*e, "banner");
    for (auto* e :
         {&ads->OnInterCallLoad, &ads->OnInterRequest, &ads->OnInterLoaded, &ads->OnInterLoadFailed,
          &ads->OnInterCallShow, &ads->OnInterOpen, &ads->OnInterShowFailed, &ads->OnInterClicked,
          &ads->OnInterClosed, &ads->OnInterPaid})
        add(*e, "inter");
    for (auto* e : {&ads->OnRewardedCallLoad, &ads->OnRewardedRequest, &ads->OnRewardedLoaded,
                    &ads->OnRewardedLoadFailed, &ads->OnRewardedCallShow, &ads->OnRewardedOpen,
                    &ads->OnRewardedShowFailed, &ads->OnRewardedClicked, &ads->OnRewardedClosed,
                    &ads->OnRewardedRecieve, &ads->OnRewardedPaid})
        add(*e, "reward");
    for (auto* e : {&ads->OnAppOpenCallLoad, &ads->OnAppOpenRequest, &ads->OnAppOpenLoaded,
                    &ads->OnAppOpenLoadFailed, &ads->OnAppOpenCallShow, &ads->OnAppOpenOpen,
                    &ads->OnAppOpenShowFailed, &ads->OnAppOpenClicked, &ads->OnAppOpenClosed,
                    &ads->OnAppOpenPaid})
        add(*e, "appopen");
    add(ads->OnNativeCallShow, "native");
    // This event has another signature, so its record is built by hand with only platform and
    // value filled. The line reads "Admob paid Interstitial", which the prefix "Admob inter" does
    // not match.
    ads->OnPaid.Add(
        [this](const std::string& network, const std::string& type, const AdPaidData& d) {
            AdEventData e;
            e.AdPlatForm = network;
            e.AdPaidValue = d.Value;
            seen_.push_back({network + " paid " + type, e, eng::Time::time()});
        },
        this);
}

void AdapterTest::Mark(const std::string& line) {
    seen_.push_back({line, {}, eng::Time::time()});
}

std::vector<std::string> AdapterTest::Seen(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& s : seen_)
        if (s.line.rfind(prefix, 0) == 0) out.push_back(s.line);
    return out;
}

std::vector<SeenStep> AdapterTest::SeenSteps(const std::string& prefix) const {
    std::vector<SeenStep> out;
    for (const auto& s : seen_)
        if (s.line.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

bool AdapterTest::StepUntil(const std::function<bool()>& done, int max) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int i = 0; i < max; i++) {
        if (done()) return true;
        Step();
    }
    return done();
}

void AdapterTest::Run(double seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient such as 59.9999 still gives 60.
    const int frames = int(seconds / dt + 0.5);
    for (int i = 0; i < frames; i++) eng::Engine::Get().Step(dt);
}

std::vector<nlohmann::json> AdapterTest::Extras(const std::string& method) {
    std::vector<nlohmann::json> out;
    // A call without extras yields an empty object, which keeps the indices in step with the
    // calls.
    for (const auto& c : eng::AdStandIns::CallsTo(eng::AdNetwork::AdMob, method))
        out.push_back(c.args.value("extras", nlohmann::json::object()));
    return out;
}

void AdapterTest::QueueLoads(eng::AdNetwork network, eng::AdFormat format, eng::LoadOutcome outcome,
                             int n, double revenue) {
    for (int i = 0; i < n; i++) {
        eng::LoadScript s;
        s.outcome = outcome;
        s.revenue = revenue;
        eng::AdStandIns::ScriptLoad(network, format, s);
    }
}

}  // namespace adstest
