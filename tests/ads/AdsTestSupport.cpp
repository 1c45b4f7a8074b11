#include "AdsTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Services.h"
#include "platform/ui/Screen.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace adstest {

using VelaToolKit::SupportedAdvertisers;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::vector<std::string> CallsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

void FakeAds::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                            const std::vector<VelaToolKit::PlatformSettings>& platformSettings) {
    initializeCalls++;
    platforms = platformSettings;
    Calls().push_back(name + ".InitializeAds " + ToString(consent) + " " + ToString(ccpaConsent));
}

void FakeAds::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
    Calls().push_back(name + ".UpdateConsent " + ToString(consent) + " " + ToString(ccpaConsent));
}

void FakeAds::ShowBuiltInConsentWindow(ConsentPopupClosed closed) {
    Calls().push_back(name + ".ShowBuiltInConsentWindow");
    consentClosed = std::move(closed);
}

void AdsTest::SetUp() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mediator-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    ASSERT_TRUE(eng::MakeDirs(root_ + "/data"));
    ASSERT_TRUE(eng::MakeDirs(root_ + "/content"));
    eng::Paths::SetDataDir(root_ + "/data");
    savedContent_ = eng::Paths::ContentDirs();
    std::vector<std::string> dirs{root_ + "/content"};
    dirs.insert(dirs.end(), savedContent_.begin(), savedContent_.end());
    eng::Paths::SetContentDirs(dirs);

    eng::Log::SetQuiet(true);
    eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    eng::Time::SetRealClockSimulated(true);
    eng::WallClock::SetFollowFrames(false);
    ASSERT_TRUE(eng::PlayerPrefs::Open(root_ + "/data/prefs.db"));

    auto fake = [](const char* network) {
        return [network](eng::GameObject* host) -> VelaToolKit::ICustomAds* {
            auto* a = host->AddComponent<FakeAds>();
            a->name = network;
            return a;
        };
    };
    savedAdmob_ = Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, fake("Admob"));
    savedAppLovin_ =
        Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, fake("AppLovin"));
    WriteAsset("CommonSettingsData", R"({"DomainsCheckInternet": ["https://probe.example/"]})");
    Relaunch();
}

void AdsTest::Relaunch() {
    eng::Engine::Get().Reset();
    eng::Time::Reset();
    eng::Time::SetTimeScale(1);
    eng::MainThread::Clear();
    eng::Services::ResetAll();
    eng::Services::SetWindowMode(false);
    eng::Screen::SetSize(540, 960);
    eng::Resources::ClearCache();
    ResetStatics();
    Calls().clear();
    lines_.clear();
}

void AdsTest::TearDown() {
    eng::Engine::Get().Reset();
    eng::Services::ResetAll();
    eng::MainThread::Clear();
    ResetStatics();
    Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, savedAdmob_);
    Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, savedAppLovin_);
    eng::PlayerPrefs::Close();
    eng::Log::SetSink(nullptr);
    eng::Log::SetQuiet(false);
    eng::WallClock::SetFollowFrames(true);
    eng::Paths::SetContentDirs(savedContent_);
    eng::Resources::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void AdsTest::ResetStatics() {
    Advertisements::ResetForTests();
    VelaFirebase::ResetForTests();
    VelaCommon::ResetForTests();
    VelaCommonConst::ResetForTests();
    VelaCommonConfig::ResetForTests();
}

void AdsTest::WriteAsset(const std::string& name, const std::string& json) {
    const std::string path = root_ + "/content/" + name + ".json";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    eng::Resources::ClearCache();
}

nlohmann::json AdsTest::DefaultSettings() {
    auto mediation = [](int advertiser, const char* name, int order) {
        nlohmann::json m = {{"advertiser", advertiser}, {"advertiserName", name}};
        const char* kinds[] = {"bannerSettings",  "interstitialSettings", "rewardedSettings",
                               "appOpenSettings", "nativeSettings",       "mrecSettings"};
        for (int k = 0; k < 6; k++) m[kinds[k]] = {{"adType", k + 1}, {"order", order}};
        return m;
    };
    auto platform = [](const std::string& prefix) {
        nlohmann::json p = {{"platform", 0}, {"enabled", true}};
        for (const char* id : {"appId", "idBanner", "idInterstitial", "idRewarded", "idAppOpen",
                               "idNative", "idMrec"})
            p[id] = {{"id", prefix + "-" + id}, {"displayName", id}, {"notRequired", false}};
        return p;
    };
    return {
        {"mediationSettings", {mediation(0, "Admob", 1), mediation(1, "AppLovin", 2)}},
        {"advertiserSettings",
         {{{"advertiser", 0},
           {"useSDK", true},
           {"useGDPR", false},
           {"platformSettings", {platform("local-admob")}}},
          {{"advertiser", 1},
           {"useSDK", true},
           {"useGDPR", false},
           {"platformSettings", {platform("local-applovin")}}}}},
        {"consentCanvas", "Ads/ConsentCanvas"},
        {"consentPopup", "Ads/ConsentPopup"},
    };
}

void AdsTest::WriteSettings(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = DefaultSettings();
    if (edit) edit(j);
    WriteAsset("AdSettingsData", j.dump(1));
}

FakeAds* AdsTest::Adapter(const std::string& network) const {
    if (!Advertisements::go) return nullptr;
    for (FakeAds* a : Advertisements::go->GetComponents<FakeAds>())
        if (a->name == network) return a;
    return nullptr;
}

Advertisements* AdsTest::Start() {
    Advertisements* ads = Advertisements::Instance();
    ads->Initialize();
    return ads;
}

VelaToolKit::VelaRemoteConfig* AdsTest::Remote(bool fetchSuccess) {
    VelaFirebase* fb = VelaFirebase::Instance();
    if (!fb->remoteConfig)
        fb->remoteConfig = fb->gameObject()->AddComponent<VelaToolKit::VelaRemoteConfig>();
    fb->remoteConfig->IsFetchSuccess = fetchSuccess;
    return fb->remoteConfig.get();
}

void AdsTest::SetOffline(bool offline) {
    VelaCommon::Instance()->Initialize();
    eng::DeviceProfile::SetOnline(!offline);
    VelaCommonConfig::EnableNetworkReachable = true;
    VelaCommon::instance->connectionResult =
        offline ? VelaToolKit::ConnectionResult::CannotReachInternet
                : VelaToolKit::ConnectionResult::Working;
}

bool AdsTest::HasLine(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int AdsTest::CountLine(const std::string& line) const {
    return int(std::count(lines_.begin(), lines_.end(), line));
}

bool AdsTest::Mentions(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace adstest
