// The test-device id and the helpers behind it: MD5 through the platform,
// the one-byte-per-unit text, and the random request ids.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "ads/adapters/CustomAdmob.h"
#include "ads/adapters/CustomAppLovin.h"
#include "ads/adapters/DeviceUtility.h"
#include "platform/Guid.h"
#include "platform/Md5.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/services/DeviceProfile.h"

namespace {

using VelaToolKit::DeviceUtility;

// The empty text and "abc" have well-known MD5 values, so a wrong digest shows here before the
// device id is looked at. The third check goes through DeviceUtility, where plain ASCII text must
// reach the hash unchanged.
TEST(DeviceUtilityTest, Md5MatchesTheReferenceDigests) {
    EXPECT_EQ(eng::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(eng::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DeviceUtilityTest, EachUtf16UnitBecomesOneByteAndOthersAQuestionMark) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    // Units are UTF-16, not bytes: é takes two UTF-8 bytes but one unit, hence one question mark,
    // while the emoji lies above U+FFFF and gives two. The malformed text is split into two
    // literals because the hex escape would otherwise take the following b as a digit.
    const Case cases[] = {
        {"a1b2", "a1b2"},
        {"caf\xC3\xA9", "caf?"},         // é: one unit
        {"\xE2\x82\xAC", "?"},           // €: one unit
        {"x\xF0\x9F\x98\x80y", "x??y"},  // an emoji: a surrogate pair
        {"a\xFF"
         "b",
         "a?b"},             // a malformed byte
        {"\xC0\xAF", "??"},  // an overlong form
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceUtility::GetASCIIBytes(c.text), c.bytes) << c.text;
    // The hash runs over the converted bytes, so accented text hashes as if it held the question
    // mark.
    EXPECT_EQ(DeviceUtility::CalculateMD5Hash("caf\xC3\xA9"), eng::Md5Hex("caf?"));
}

TEST(DeviceUtilityTest, TestDeviceIdIsTheUpperCaseMd5OfTheAndroidId) {
    auto settings = eng::DeviceProfile::Settings();
    settings.deviceId = "0123456789abcdef";
    eng::DeviceProfile::SetSettings(settings);
    const std::string id = DeviceUtility::GetTestDeviceId();
    ASSERT_EQ(id.size(), 32u);
    for (char c : id) EXPECT_TRUE(std::isdigit(c) || (c >= 'A' && c <= 'F')) << id;
    std::string lower = eng::Md5Hex("0123456789abcdef");
    for (char& c : lower) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(id, lower);
    // The id the consent SDK recognises as this device.
    EXPECT_EQ(id, eng::ConsentInformation::HashedDeviceId());
    EXPECT_EQ(VelaToolKit::CustomAdmob::GetDeviceID(true), id);
    EXPECT_EQ(VelaToolKit::CustomAppLovin::GetDeviceID(true), id);
    EXPECT_EQ(VelaToolKit::CustomAdmob::GetDeviceID(false), "");
    eng::DeviceProfile::Reset();
}

TEST(DeviceUtilityTest, GuidsAreFreshAndHyphenated) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; i++) {
        const std::string g = eng::NewGuid();
        ASSERT_EQ(g.size(), 36u);
        // Groups of 8, 4, 4, 4 and 12 hex digits put the hyphens at 8, 13, 18 and 23; 32 digits
        // and 4 hyphens make the 36.
        for (size_t k = 0; k < g.size(); k++) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(g[k], '-') << g;
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(g[k]))) << g;
        }
        // This digit opens the third group and holds the GUID version; 4 marks a random one.
        EXPECT_EQ(g[14], '4') << g;
        seen.insert(g);
    }
    // A set drops duplicates, so 50 entries mean 50 different ids.
    EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
