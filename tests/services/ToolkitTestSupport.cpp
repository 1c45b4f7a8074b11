#include "ToolkitTestSupport.h"

#include <algorithm>

#include "platform/services/FirebaseRemoteConfig.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"

namespace toolkit_test {

void ToolkitTest::SetUp() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vela-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    ASSERT_TRUE(eng::MakeDirs(root_ + "/data"));
    ASSERT_TRUE(eng::MakeDirs(root_ + "/content"));
    eng::Paths::SetDataDir(root_ + "/data");
    savedContent_ = eng::Paths::ContentDirs();
    std::vector<std::string> dirs{root_ + "/content"};
    dirs.insert(dirs.end(), savedContent_.begin(), savedContent_.end());
    eng::Paths::SetContentDirs(dirs);
    eng::Resources::ClearCache();

    eng::Log::SetQuiet(true);
    eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    eng::Time::SetRealClockSimulated(true);
    eng::WallClock::SetFixed(kNow, kOffset);
    eng::WallClock::SetFollowFrames(false);
    ASSERT_TRUE(eng::PlayerPrefs::Open(root_ + "/data/prefs.db"));
    Relaunch();
}

void ToolkitTest::Relaunch() {
    eng::Engine::Get().Reset();
    eng::Time::Reset();
    eng::Time::SetTimeScale(1);
    eng::MainThread::Clear();
    eng::Services::ResetAll();
    eng::Services::SetWindowMode(false);
    eng::Resources::ClearCache();
    ResetToolkit();
}

void ToolkitTest::TearDown() {
    eng::Engine::Get().Reset();
    eng::Services::ResetAll();
    eng::MainThread::Clear();
    ResetToolkit();
    eng::PlayerPrefs::Close();
    eng::Log::SetSink(nullptr);
    eng::Log::SetQuiet(false);
    eng::WallClock::SetFollowFrames(true);
    eng::WallClock::UseSystem();
    eng::Paths::SetContentDirs(savedContent_);
    eng::Resources::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void ToolkitTest::ResetToolkit() {
    VelaFirebase::ResetForTests();
    VelaCommon::ResetForTests();
    VelaCommonConst::ResetForTests();
    VelaCommonConfig::ResetForTests();
}

void ToolkitTest::UseOnlyTestContent() {
    eng::Paths::SetContentDirs({root_ + "/content"});
    eng::Resources::ClearCache();
}

void ToolkitTest::WriteAsset(const std::string& name, const std::string& json) {
    const std::string path = root_ + "/content/" + name + ".json";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    eng::Resources::ClearCache();
}

bool ToolkitTest::HasLine(const std::string& line) const {
    return IndexOf(line) >= 0;
}

int ToolkitTest::CountLine(const std::string& line) const {
    return int(std::count(lines_.begin(), lines_.end(), line));
}

int ToolkitTest::IndexOf(const std::string& line) const {
    auto it = std::find(lines_.begin(), lines_.end(), line);
    return it == lines_.end() ? -1 : int(it - lines_.begin());
}

bool ToolkitTest::Mentions(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void TrackingTest::SetUp() {
    ToolkitTest::SetUp();
    UseOnlyTestContent();
}

std::string TrackingTest::DefaultSettings() {
    return R"({
  "debugMode": true, "enableFirebase": true, "enableRemoteConfig": true,
  "enableAnalytics": true, "enableFCM": true, "enableAdjust": true,
  "notificationPermissionsAndroid": true,
  "CustomRemoteConfigs": [
    {"key": "show_random_box", "value": "True"},
    {"key": "interval_random_box", "value": "300"},
    {"key": "session_show_rate", "value": "2_5_8"}
  ],
  "CustomAdjustEvents": [
    {"eventName": "campaign_first_open", "androidToken": "tok_first", "iosToken": ""},
    {"eventName": "general_user_active", "androidToken": "tok_active", "iosToken": ""},
    {"eventName": "item_unlock", "androidToken": "tok_unlock", "iosToken": "ios"},
    {"eventName": "ad_inter_call_show", "androidToken": "tok_inter", "iosToken": ""}
  ]
})";
}

void TrackingTest::Boot(const std::string& firebaseSettings, const std::string& commonSettings) {
    WriteAsset("CommonSettingsData",
               commonSettings.empty()
                   ? std::string(R"({"DomainsCheckInternet": [")") + kProbe + R"("]})"
                   : commonSettings);
    WriteAsset("FirebaseSettingsData", firebaseSettings);
    VelaFirebase* fb = VelaFirebase::Instance();
    fb->OnFirebaseInitializedEvent.Add([this](bool ok) {
        initialized_.push_back({eng::Time::frameCount(), ok});
        if (insideInitialize_) firedInside_.push_back("initialized");
    });
    fb->OnRemoteFetchDoneEvent.Add([this] {
        fetchDone_.push_back(eng::Time::frameCount());
        if (insideInitialize_) firedInside_.push_back("fetchDone");
    });
    bootFrame_ = eng::Time::frameCount();
    insideInitialize_ = true;
    fb->Initialize();
    insideInitialize_ = false;
}

void TrackingTest::SetServer(const std::string& json) {
    const std::string path = Root() + "/server.json";
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    eng::FirebaseRemoteConfig::SetServerUrl("file://" + path);
}

std::string Green(const std::string& tag, const std::string& msg) {
    return "[<color=green>" + tag + "</color>] <color=white>" + msg + "</color>";
}
std::string Yellow(const std::string& tag, const std::string& msg) {
    return "[<color=yellow>" + tag + "</color>] <color=white>" + msg + "</color>";
}
std::string White(const std::string& msg) {
    return "<color=white>" + msg + "</color>";
}

}  // namespace toolkit_test
