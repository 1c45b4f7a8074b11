/*
 * Checks the simulated device that answers questions about platform, network, countries, device
 * id, permissions and opened links. Settings come in as JSON through Load and LoadJson, or
 * directly through SetSettings. A permission request made in one frame is answered through a
 * callback in a later one, so those tests step frames before they look at results. Requests,
 * opened addresses and launched commands are recorded, and the assertions read these records.
 */
#include <sys/stat.h>

#include "platform/services/DeviceProfile.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

using DeviceProfileTest = ServiceTest;

TEST_F(DeviceProfileTest, DefaultsAreAnOnlineAndroidPhoneInTheUs) {
    EXPECT_TRUE(DeviceProfile::IsAndroid());
    EXPECT_EQ(DeviceProfile::ApiLevel(), 34);
    EXPECT_TRUE(DeviceProfile::NetworkReachable());
    EXPECT_TRUE(DeviceProfile::InternetOnline());
    EXPECT_EQ(DeviceProfile::SimCountryIso(), "us");
    EXPECT_EQ(DeviceProfile::NetworkCountryIso(), "us");
}

TEST_F(DeviceProfileTest, LoadsAProfileFile) {
    const std::string path = Root() + "/device.json";
    // The JSON escape in networkCountry parses to a real escape character, and the value ends in a
    // newline. The log must show [31mjp, with both control characters gone and the printable rest
    // kept.
    WriteText(path, R"({"platform": "android", "apiLevel": 32, "reachable": false, "online": false,
        "simCountry": "vn", "networkCountry": "\u001b[31mjp\n", "permission": "deny",
        "deviceId": "0123456789abcdef", "firebaseDependency": "UnavailableOther",
        "firebaseDelayFrames": 4, "remoteConfigUrl": "file:///x.json", "remoteActivationDelay": 1.5})");
    std::string error;
    ASSERT_TRUE(DeviceProfile::Load(path, error)) << error;
    EXPECT_EQ(DeviceProfile::ApiLevel(), 32);
    EXPECT_FALSE(DeviceProfile::NetworkReachable());
    EXPECT_EQ(DeviceProfile::SimCountryIso(), "vn");
    EXPECT_EQ(DeviceProfile::DeviceId(), "0123456789abcdef");
    EXPECT_EQ(DeviceProfile::Settings().permission, PermissionAnswer::Deny);
    EXPECT_EQ(DeviceProfile::Settings().firebaseDelayFrames, 4);
    // Exact comparison works here because 1.5 has an exact binary form.
    EXPECT_EQ(DeviceProfile::Settings().remoteActivationDelay, 1.5);
    // The country codes reach the log without control characters.
    EXPECT_TRUE(LogMentions("network country [31mjp"));
    // The unsigned type matters: where char is signed, a UTF-8 byte such as 0xC3 would be negative
    // and fail the comparison with 0x20.
    for (const auto& line : LogLines())
        for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
}

TEST_F(DeviceProfileTest, ABadProfileIsRefusedAndChangesNothing) {
    // Each text breaks one rule. A misspelled key is refused too, so a typo in a profile cannot
    // silently leave the default in place, and "34" as text is refused although the number 34
    // would be valid.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "{apiLevel: 3"},
        {"not an object", "[1, 2]"},
        {"wrong type", R"({"apiLevel": "34"})"},
        {"unknown key", R"({"apiLevle": 33})"},
        {"bad platform", R"({"platform": "symbian"})"},
        {"bad permission", R"({"permission": "maybe"})"},
        {"bad headless answer", R"({"permissionWhenHeadless": "ask"})"},
        {"bad device id", R"({"deviceId": "XYZ"})"},
        {"bad dependency", R"({"firebaseDependency": "Sometimes"})"},
        {"no frames", R"({"firebaseDelayFrames": 0})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(DeviceProfile::LoadJson(text, error));
        EXPECT_FALSE(error.empty());
        // 34 and the empty id are the defaults. Nothing is reset between cases, so a value that
        // leaked from one refused profile would also show in the later rounds.
        EXPECT_EQ(DeviceProfile::ApiLevel(), 34);
        EXPECT_TRUE(DeviceProfile::Settings().deviceId.empty());
    }
    std::string error;
    EXPECT_FALSE(DeviceProfile::Load(Root() + "/none.json", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DeviceProfileTest, CountryLookupsCanBeMadeToFail) {
    // SetSettings takes the whole struct, so the test starts from the current settings and changes
    // one field, which keeps the others as they were.
    DeviceSettings d = DeviceProfile::Settings();
    d.countryLookupFails = true;
    DeviceProfile::SetSettings(d);
    EXPECT_THROW(DeviceProfile::SimCountryIso(), std::runtime_error);
    EXPECT_THROW(DeviceProfile::NetworkCountryIso(), std::runtime_error);
}

TEST_F(DeviceProfileTest, DeviceIdIsMadeOncePerDataFolder) {
    const std::string id = DeviceProfile::DeviceId();
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceProfile::DeviceId(), id);

    DeviceProfile::Reset();  // as in a new run: read back from the data folder
    EXPECT_EQ(DeviceProfile::DeviceId(), id);

    // The id belongs to the data folder and not to the process: a new folder gives a new id.
    Paths::SetDataDir(Root() + "/other");
    const std::string other = DeviceProfile::DeviceId();
    EXPECT_NE(other, id);

    // A damaged file gives a fresh valid id instead of garbage.
    WriteText(Root() + "/other/device_id", "not an id\n");
    // Reset sends the next DeviceId call back to the data folder, where it meets the damaged text
    // instead of the id made a moment ago.
    DeviceProfile::Reset();
    const std::string fresh = DeviceProfile::DeviceId();
    EXPECT_EQ(fresh.size(), 16u);
    EXPECT_NE(fresh, "not an id");
    EXPECT_TRUE(LogMentions("device id"));
}

TEST_F(DeviceProfileTest, PermissionAnswersComeFromTheProfileOnALaterFrame) {
    struct Case {
        PermissionAnswer answer;
        bool grantWhenHeadless;
        bool granted;
    };
    // In the first two rows the headless flag contradicts the answer and has no effect: Deny with
    // the flag set is still denied. Only Ask, with no prompter to show a dialog, falls back to the
    // flag.
    const std::vector<Case> cases = {{PermissionAnswer::Grant, false, true},
                                     {PermissionAnswer::Deny, true, false},
                                     {PermissionAnswer::Ask, true, true},
                                     {PermissionAnswer::Ask, false, false}};
    for (const auto& c : cases) {
        DeviceSettings d = DeviceProfile::Settings();
        d.permission = c.answer;
        d.grantWhenHeadless = c.grantWhenHeadless;
        DeviceProfile::SetSettings(d);
        std::vector<std::string> granted, denied;
        DeviceProfile::RequestPermission(
            "android.permission.POST_NOTIFICATIONS",
            [&](const std::string& p) { granted.push_back(p); },
            [&](const std::string& p) { denied.push_back(p); });
        // Pump runs queued main-thread work without moving to a new frame, so this proves that the
        // answer waits for a frame and not just for the queue.
        MainThread::Pump();
        EXPECT_TRUE(granted.empty() && denied.empty());
        Frames(3);
        EXPECT_EQ(granted.size(), c.granted ? 1u : 0u);
        EXPECT_EQ(denied.size(), c.granted ? 0u : 1u);
        // The record list grows over the rounds, so back() is the request of this one, and the
        // final size equals the number of cases.
        const auto& rec = DeviceProfile::PermissionRequests().back();
        EXPECT_EQ(rec.permission, "android.permission.POST_NOTIFICATIONS");
        EXPECT_TRUE(rec.answered);
        EXPECT_EQ(rec.granted, c.granted);
    }
    EXPECT_EQ(DeviceProfile::PermissionRequests().size(), cases.size());
}

TEST_F(DeviceProfileTest, AskModeUsesThePrompterOnce) {
    DeviceProfile::SetPermissionAnswer(PermissionAnswer::Ask);
    std::function<void(bool)> answer;
    int prompts = 0;
    // The prompter only stores the answer function and returns, like a dialog left open. The test
    // calls it later to play the part of the player.
    DeviceProfile::SetPermissionPrompter([&](const std::string&, std::function<void(bool)> a) {
        prompts++;
        answer = std::move(a);
    });
    int granted = 0, denied = 0;
    DeviceProfile::RequestPermission(
        "p", [&](const std::string&) { granted++; }, [&](const std::string&) { denied++; });
    EXPECT_EQ(prompts, 0);  // never inside the caller
    Frame();
    ASSERT_EQ(prompts, 1);
    Frames(30);  // the dialog stays up until the player answers
    EXPECT_EQ(granted + denied, 0);
    // The first answer wins and is only queued: both counts stay 0 until the next Frame, which
    // then reports the denial.
    answer(false);
    answer(true);  // a second tap changes nothing
    EXPECT_EQ(granted + denied, 0);
    Frame();
    EXPECT_EQ(denied, 1);
    EXPECT_EQ(granted, 0);
    // Extra frames give a wrongly queued second answer time to show up.
    Frames(3);
    EXPECT_EQ(granted + denied, 1);
}

TEST_F(DeviceProfileTest, OpensOnlyWebAddressesWithoutAShell) {
    EXPECT_TRUE(DeviceProfile::OpenUrl("https://play.example/store/apps/details?id=a.b"));
    // The scheme is matched without regard to case, and the rest of the address is passed on
    // unchanged.
    EXPECT_TRUE(DeviceProfile::OpenUrl("HTTP://example.test/$(reboot);x"));
    // Refused are the empty address, schemes other than http and https, a space or newline inside,
    // a scheme without a host, and a leading dash, which a command could read as an option.
    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://x.test/",
                            "http://a b.test/", "https:", "http://x\n.test", "-http://x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DeviceProfile::OpenUrl(bad));
    }
    // Only the two accepted addresses are recorded; the refused ones leave no entry here or among
    // the launched commands.
    ASSERT_EQ(DeviceProfile::OpenedUrls().size(), 2u);
    // The address is one argument of xdg-open, never shell text.
    ASSERT_EQ(ProcessLauncher::Launched().size(), 2u);
    EXPECT_EQ(ProcessLauncher::Launched()[1],
              (std::vector<std::string>{"xdg-open", "HTTP://example.test/$(reboot);x"}));
}

}  // namespace
}  // namespace eng::test
