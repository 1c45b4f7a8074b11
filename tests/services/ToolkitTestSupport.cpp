/*
 * Gives the service tests a content folder of their own, a fixed clock and exact searches through
 * the log. The base fixture lists the test folder ahead of the game's content, while the tracking
 * fixture drops the game's content altogether. Tracking tests then call Boot, which writes the
 * settings, subscribes to the Firebase events and initializes, noting the frame of each event and
 * whether it came during the call.
 */
#include "ToolkitTestSupport.h"

#include <algorithm>

#include "platform/services/FirebaseRemoteConfig.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"

namespace toolkit_test {

void ToolkitTest::SetUp() {
    TestBase::SetUp();
    ASSERT_TRUE(eng::MakeDirs(Root() + "/content"));
    // The folder and the clock are set up before the relaunch, which puts that folder into the
    // content list.
    eng::WallClock::SetFixed(kNow, kOffset);
    Relaunch();
}

void ToolkitTest::Relaunch() {
    TestBase::Relaunch();
    std::vector<std::string> dirs{Root() + "/content"};
    const auto& game = eng::Paths::ContentDirs();
    dirs.insert(dirs.end(), game.begin(), game.end());
    // The list is rebuilt at each relaunch, so the flag is what keeps a test on its own content
    // afterwards.
    eng::Paths::SetContentDirs(onlyTestContent_ ? std::vector<std::string>{dirs.front()} : dirs);
    // Time then moves only when a test moves it, however many frames run.
    eng::WallClock::SetFollowFrames(false);
}

void ToolkitTest::UseOnlyTestContent() {
    onlyTestContent_ = true;
    eng::Paths::SetContentDirs({Root() + "/content"});
    // Assets already loaded from the game's folders would otherwise still be served.
    eng::Resources::ClearCache();
}

void ToolkitTest::WriteAsset(const std::string& name, const std::string& json) {
    const std::string path = Root() + "/content/" + name + ".json";
    // The name may contain subfolders, so the parent folder is made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    eng::Resources::ClearCache();
}

bool ToolkitTest::HasLine(const std::string& line) const {
    return IndexOf(line) >= 0;
}

int ToolkitTest::CountLine(const std::string& line) const {
    const auto& lines = LogLines();
    return int(std::count(lines.begin(), lines.end(), line));
}

// Gives the first exact match, or -1 when the line is missing, so a test that compares the order
// of two lines should also know that both exist.
int ToolkitTest::IndexOf(const std::string& line) const {
    const auto& lines = LogLines();
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : int(it - lines.begin());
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
    // Without settings of its own a test gets the probe address as the only domain to check. Both
    // assets are written before the instance is first asked for here.
    WriteAsset("CommonSettingsData",
               commonSettings.empty()
                   ? std::string(R"({"DomainsCheckInternet": [")") + kProbe + R"("]})"
                   : commonSettings);
    WriteAsset("FirebaseSettingsData", firebaseSettings);
    VelaFirebase* fb = VelaFirebase::Instance();
    // Subscribed before Initialize, so that an event fired during the call is recorded too.
    fb->OnFirebaseInitializedEvent.Add([this](bool ok) {
        initialized_.push_back({eng::Time::frameCount(), ok});
        if (insideInitialize_) firedInside_.push_back("initialized");
    });
    fb->OnRemoteFetchDoneEvent.Add([this] {
        fetchDone_.push_back(eng::Time::frameCount());
        if (insideInitialize_) firedInside_.push_back("fetchDone");
    });
    bootFrame_ = eng::Time::frameCount();
    // Marks the span of the call, which lets the handlers tell events fired inside it from those
    // of later frames.
    insideInitialize_ = true;
    fb->Initialize();
    insideInitialize_ = false;
}

void TrackingTest::SetServer(const std::string& json) {
    const std::string path = Root() + "/server.json";
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    // A local file plays the server, so fetches need no network.
    eng::FirebaseRemoteConfig::SetServerUrl("file://" + path);
}

// These helpers build the whole colored log line, since HasLine and the other searches match
// complete lines only.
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
