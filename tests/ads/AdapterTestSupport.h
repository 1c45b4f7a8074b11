#pragma once
// Network adapter tests: the game's own AdMob and AppLovin MAX adapters over
// the SDK stand-ins, started by the mediator on written settings, with every
// ad step the mediator relays recorded in order (with the game time it came
// at), so a test can read what each network reported and when.
#include <functional>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "ads/Advertisements.h"
#include "ads/adapters/CustomAdmob.h"
#include "ads/adapters/CustomAppLovin.h"
#include "platform/ads/AdStandIns.h"

namespace adstest {

struct SeenStep {
    std::string line;  // "Admob inter call_load", or a mark the test wrote
    AdEventData data;
    double time = 0;  // game time
};

class AdapterTest : public AdsTest {
  protected:
    void SetUp() override;

    // Writes the settings (loading overlay off, debug lines on; edit may
    // change them), stores an accepted consent unless told not to, starts
    // the mediator and records its ad events.
    Advertisements* StartAds(const std::function<void(nlohmann::json&)>& edit = nullptr,
                             bool storeConsent = true);
    VelaToolKit::CustomAdmob* Admob() const;
    VelaToolKit::CustomAppLovin* Max() const;

    // A mark in the step record (a continuation, a reward).
    void Mark(const std::string& line);
    // The recorded lines that begin with prefix ("Admob inter"), in order.
    std::vector<std::string> Seen(const std::string& prefix) const;
    std::vector<SeenStep> SeenSteps(const std::string& prefix) const;
    // Drops what was recorded so far.
    void ClearSeen() { seen_.clear(); }

    // Frames until done() holds; false when it never did within max frames.
    static bool StepUntil(const std::function<bool()>& done, int max = 600);
    // Frames of dt seconds for the given span of game (and real) time.
    static void Run(double seconds, float dt = kFrame);

    // The extras of every ad request the mobile-ads stand-in got for a method
    // ("InterstitialAd.Load", "BannerView.LoadAd").
    static std::vector<nlohmann::json> Extras(const std::string& method);
    // Queues n load outcomes of a kind on a network.
    static void QueueLoads(eng::AdNetwork network, eng::AdFormat format, eng::LoadOutcome outcome,
                           int n, double revenue = -1);

  private:
    void Record(Advertisements* ads);
    std::vector<SeenStep> seen_;
};

}  // namespace adstest
