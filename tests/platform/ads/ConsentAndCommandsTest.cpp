// The consent SDK stand-in (status, form as a dialog, kept across runs) and
// the runner's ad commands.
#include <optional>
#include <string>
#include <vector>

#include "AdStandInTestSupport.h"
#include "platform/ads/AdCommands.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/services/DeviceProfile.h"

namespace adtest {
namespace {

using eng::AdStandIns;
using eng::ConsentInformation;
using eng::ConsentStatus;

class ConsentTest : public AdStandInTest {
  protected:
    // Returns the status as it stands after the update has answered. The callback holds a
    // reference to the local done, so it has to run within the one step here; a call that answered
    // at once would fail the first check.
    ConsentStatus UpdateWith(eng::DebugGeography geography, bool listDevice) {
        eng::ConsentRequestParameters p;
        p.consentDebugSettings.debugGeography = geography;
        // The test geography counts for listed devices alone: a US device with EEA is Required
        // when listed and NotRequired when not.
        if (listDevice)
            p.consentDebugSettings.testDeviceHashedIds = {ConsentInformation::HashedDeviceId()};
        bool done = false;
        ConsentInformation::Update(p, [&](std::optional<eng::FormError> e) {
            EXPECT_FALSE(e);
            done = true;
        });
        EXPECT_FALSE(done);
        Step();
        EXPECT_TRUE(done);
        return ConsentInformation::GetConsentStatus();
    }
    void SetCountry(const std::string& country) {
        // Changes a copy and writes it back whole, so the other settings stay as they were. The
        // fixed id matters because its hash is compared with a literal below.
        auto s = eng::DeviceProfile::Settings();
        s.simCountry = country;
        s.deviceId = "0123456789abcdef";
        eng::DeviceProfile::SetSettings(s);
    }
};

TEST_F(ConsentTest, RequirementFollowsTestGeographyOrTheCountry) {
    struct Case {
        const char* country;
        eng::DebugGeography geography;
        bool listDevice;
        ConsentStatus expected;
    } cases[] = {
        {"us", eng::DebugGeography::EEA, true, ConsentStatus::Required},
        {"us", eng::DebugGeography::EEA, false, ConsentStatus::NotRequired},
        {"de", eng::DebugGeography::Disabled, false, ConsentStatus::Required},
        {"DE", eng::DebugGeography::NotEEA, true, ConsentStatus::NotRequired},
        {"gb", eng::DebugGeography::NotEEA, false, ConsentStatus::Required},
        {"vn", eng::DebugGeography::Disabled, true, ConsentStatus::NotRequired},
    };
    // The rows set the two sources against each other: "gb" with an unlisted NotEEA is still
    // Required by its country, while "DE" with a listed NotEEA is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(int(c.geography)));
        Relaunch();
        SetCountry(c.country);
        EXPECT_EQ(UpdateWith(c.geography, c.listDevice), c.expected);
    }
    // MD5 of the device id, upper-case hex.
    EXPECT_EQ(ConsentInformation::HashedDeviceId(), "4032AF8D61035123906E58E067140CC5");
}

TEST_F(ConsentTest, FormIsADialogAndItsAnswerIsKeptAcrossRuns) {
    SetCountry("fr");
    ASSERT_EQ(UpdateWith(eng::DebugGeography::Disabled, false), ConsentStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    // Without Wait the headless dialog would answer itself during the five seconds below and leave
    // nothing to tap.
    AdStandIns::SetHeadlessConsentAnswer(AdStandIns::ConsentAnswer::Wait);
    std::shared_ptr<eng::ConsentForm> form;
    eng::ConsentForm::Load([&](auto f, auto error) {
        EXPECT_FALSE(error);
        form = f;
    });
    Step();
    ASSERT_NE(form, nullptr);
    int shown = 0;
    form->Show([&](std::optional<eng::FormError> e) {
        EXPECT_FALSE(e);
        shown++;
    });
    Step();
    EXPECT_TRUE(Active("AdStandInConsent/Shade/Dialog/BtDoNotConsent"));
    RunSeconds(5);
    EXPECT_EQ(shown, 0) << "waits for an answer";
    Tap("AdStandInConsent/Shade/Dialog/BtDoNotConsent");
    Step();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Active("AdStandInConsent"));
    // Obtained says that the player answered, not what the answer was; Consented holds the
    // refusal.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(ConsentInformation::Consented(), false);

    Relaunch();  // the SDK keeps its answer on the device
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    // An update in France would give Required again if the kept answer did not come first.
    EXPECT_EQ(UpdateWith(eng::DebugGeography::Disabled, false), ConsentStatus::Obtained);
    // Reset drops the stored answer, so the status goes back to Unknown and not to Required.
    ConsentInformation::Reset();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentTest, HeadlessAnswerAndScriptedErrors) {
    // Headless, the dialog answers itself after a short delay.
    int64_t shownAt = -1;
    // A form built directly can be shown without a load. The dialog is open as soon as Show
    // returns, while the callback waits for the answer.
    eng::ConsentForm form;
    form.Show([&](std::optional<eng::FormError>) { shownAt = Frame(); });
    EXPECT_TRUE(AdStandIns::ConsentDialogOpen());
    RunSeconds(1);
    EXPECT_GT(shownAt, 0);
    EXPECT_EQ(ConsentInformation::Consented(), true);

    ConsentInformation::SetUpdateError(eng::FormError{5, "offline"});
    std::optional<eng::FormError> got;
    ConsentInformation::Update({}, [&](std::optional<eng::FormError> e) { got = e; });
    Step();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Message, "offline");

    // With no form available the load still answers, with a null form and an error, so its caller
    // is not left waiting.
    ConsentInformation::SetFormAvailable(false);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    std::optional<eng::FormError> loadError;
    eng::ConsentForm::Load([&](auto f, auto e) {
        EXPECT_EQ(f, nullptr);
        loadError = e;
    });
    Step();
    EXPECT_TRUE(loadError);
}

// HandleAdCommand returns whether the words were an ad command, not whether they were valid: a
// malformed one gives true and fills error, while "tap" gives false.
TEST_F(ConsentTest, RunnerCommandsScriptTheNextLoadAndCloseTheOpenAd) {
    struct Bad {
        std::vector<std::string> words;
        const char* error;
    } bad[] = {
        {{"ad"}, "usage"},
        {{"ad", "close", "now"}, "usage"},
        {{"ad", "unity", "banner", "fill"}, "unknown ad network unity"},
        {{"ad", "admob", "native", "fill"}, "unknown ad kind native"},
        {{"ad", "admob", "banner", "maybe"}, "unknown ad outcome maybe"},
        {{"ad", "close"}, "no full-screen ad is open"},
    };
    for (const Bad& b : bad) {
        nlohmann::json out = nlohmann::json::object();
        std::string error;
        EXPECT_TRUE(eng::HandleAdCommand(b.words, out, error));
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
    nlohmann::json out = nlohmann::json::object();
    std::string error;
    EXPECT_FALSE(eng::HandleAdCommand({"tap", "X"}, out, error));

    // The outcomes join one queue for the network and kind, and the reply counts what is waiting,
    // hence 4 after the last.
    for (const char* outcome : {"nofill", "fail", "slow", "fill"}) {
        EXPECT_TRUE(eng::HandleAdCommand({"ad", "admob", "interstitial", outcome}, out, error));
        EXPECT_TRUE(error.empty()) << error;
    }
    EXPECT_EQ(out["queued"], 4);
    std::vector<std::string> results;
    // The loads take the scripts in order, but results holds them in order of answer. The nofill,
    // fail and fill scripts answer within the first second as "3", "0" and "ad"; the third load is
    // the slow one and its ad comes last.
    for (int i = 0; i < 4; i++)
        eng::InterstitialAd::Load("any-unit", {}, [&](auto ad, auto e) {
            results.push_back(ad ? "ad" : std::to_string(e->GetCode()));
        });
    RunSeconds(1);
    EXPECT_EQ(results, (std::vector<std::string>{"3", "0", "ad"}));
    RunSeconds(10);
    EXPECT_EQ(results, (std::vector<std::string>{"3", "0", "ad", "ad"}));

    std::shared_ptr<eng::InterstitialAd> ad;
    // The four scripts are used up, so this load gets the default fill.
    eng::InterstitialAd::Load("any-unit", {}, [&](auto a, auto) { ad = a; });
    RunSeconds(1);
    ASSERT_NE(ad, nullptr);
    bool closed = false;
    ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    Step();
    nlohmann::json closeOut = nlohmann::json::object();
    EXPECT_TRUE(eng::HandleAdCommand({"ad", "close"}, closeOut, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(closeOut["closed"], "admob interstitial");
    // The command starts the close and returns; the closed notification follows on the next frame.
    EXPECT_FALSE(closed);
    Step();
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace adtest
