// The ad toolkit's vocabulary: enumerations, error-message cut, the settings
// asset and the ad-order text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdOrder.h"
#include "ads/AdSettings.h"
#include "ads/Advertisements.h"
#include "ads/BannerPosition.h"
#include "ads/BannerType.h"
#include "ads/LoadAdsType.h"
#include "ads/MobileAdsConstants.h"
#include "ads/MrecPosition.h"
#include "ads/NativeAdComponentType.h"
#include "ads/SupportedAdTypes.h"
#include "ads/SupportedAdvertisers.h"
#include "ads/SupportedPlatforms.h"
#include "ads/UserConsent.h"
#include "platform/Log.h"

namespace {

using namespace VelaToolKit;

// Every member prints as its name, parses back from it, and has its value.
template <class E, size_t N>
void ExpectMembers(const std::vector<std::pair<std::string, int>>& expected,
                   const VelaToolKit::detail::EnumNames<E, N>& table) {
    // A fatal check, because the loop below indexes the expected list up to N and would read past
    // the end of a shorter one. A member added to the enum's name table therefore needs a row in
    // the list too.
    ASSERT_EQ(expected.size(), N);
    // Rows are compared by position, so the order of the name table is checked as well as its
    // contents.
    for (size_t i = 0; i < N; i++) {
        EXPECT_EQ(table[i].second, expected[i].first);
        EXPECT_EQ(static_cast<int>(table[i].first), expected[i].second);
    }
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        // The enum value is built from the literal number in the list, not from the table.
        // Renumbering a member therefore fails here, which matters because the settings asset
        // stores these enums as numbers.
        const E e = static_cast<E>(value);
        EXPECT_EQ(ToString(e), name);
        // Minus one is no member's value in these lists, so a TryParse that returns true without
        // writing its result is caught by the comparison below.
        E parsed = static_cast<E>(-1);
        ASSERT_TRUE(TryParse(name, parsed));
        EXPECT_EQ(static_cast<int>(parsed), value);
    }
    // Any other text names no member and leaves the value alone.
    E keep = static_cast<E>(expected[0].second);
    // Matching is exact: "none" and "admob" differ from a member in case alone, " Admob" and
    // "Banner " by one space, and "42" shows that digits are not taken as a value.
    for (const char* bad : {"", "none", "42", " Admob", "Banner ", "admob"}) {
        const bool member = std::find_if(expected.begin(), expected.end(), [&](const auto& p) {
                                return p.first == bad;
                            }) != expected.end();
        if (!member) {
            EXPECT_FALSE(TryParse(bad, keep)) << bad;
        }
    }
    // Checked after all the refused texts, so a single one that wrote to its output would show.
    EXPECT_EQ(static_cast<int>(keep), expected[0].second);
    // A value outside the enum prints as its decimal number instead of failing; 99 lies above the
    // highest value listed in this test, which is 8.
    EXPECT_EQ(ToString(static_cast<E>(99)), "99");
}

// A fatal check inside the helper returns from the helper alone, so the enums after a failing one
// are still tested.
TEST(AdEnums, NamesAndValues) {
    ExpectMembers<SupportedAdvertisers>({{"Admob", 0}, {"AppLovin", 1}},
                                        kSupportedAdvertisersNames);
    ExpectMembers<SupportedAdTypes>({{"None", 0},
                                     {"Banner", 1},
                                     {"Interstitial", 2},
                                     {"Rewarded", 3},
                                     {"AppOpen", 4},
                                     {"Native", 5},
                                     {"MREC", 6}},
                                    kSupportedAdTypesNames);
    ExpectMembers<SupportedPlatforms>({{"Android", 0}, {"iOS", 1}, {"Windows", 2}},
                                      kSupportedPlatformsNames);
    ExpectMembers<UserConsent>({{"Unset", 0}, {"Accept", 1}, {"Deny", 2}}, kUserConsentNames);
    ExpectMembers<BannerType>({{"None", 0}, {"Banner", 1}, {"SmartBanner", 2}, {"Adaptive", 3}},
                              kBannerTypeNames);
    ExpectMembers<BannerPosition>({{"Top", 0}, {"Bottom", 1}}, kBannerPositionNames);
    // Zero is the bottom centre here, while zero in BannerPosition is the top, so the numbers of
    // the two settings can't be exchanged.
    ExpectMembers<MrecPosition>({{"BottomCenter", 0},
                                 {"TopCenter", 1},
                                 {"TopLeft", 2},
                                 {"TopRight", 3},
                                 {"BottomLeft", 4},
                                 {"BottomRight", 5},
                                 {"Centered", 6},
                                 {"CenterLeft", 7},
                                 {"CenterRight", 8}},
                                kMrecPositionNames);
    ExpectMembers<NativeAdComponentType>({{"Image", 0},
                                          {"Icon", 1},
                                          {"AdChoices", 2},
                                          {"HeadlineText", 3},
                                          {"BodyText", 4},
                                          {"AdvertiserText", 5},
                                          {"CTA", 6},
                                          {"Store", 7},
                                          {"Price", 8}},
                                         kNativeAdComponentTypeNames);
    ExpectMembers<LoadAdsType>({{"Automatic", 0}, {"Manual", 1}}, kLoadAdsTypeNames);
    ExpectMembers<MobileAdsConstants>({{"UserConsent", 0},
                                       {"CcpaConsent", 1},
                                       {"USE_ADMOB", 2},
                                       {"USE_NATIVE_AD", 3},
                                       {"USE_MREC_AD", 4},
                                       {"USE_APPLOVIN", 5},
                                       {"USE_ATT", 6}},
                                      kMobileAdsConstantsNames);
}

TEST(ConvertErrorMessage, CutsAtNinetyCharactersNeverInsideOne) {
    EXPECT_EQ(Advertisements::ConvertErrorMessage(""), "");
    // The cut adds no dots or other mark: 120 characters become exactly the first 90.
    const std::string long120(120, 'x');
    EXPECT_EQ(Advertisements::ConvertErrorMessage(long120), std::string(90, 'x'));
    const std::string short89(89, 'y');
    EXPECT_EQ(Advertisements::ConvertErrorMessage(short89), short89);
    // The limit is inclusive, so a text of exactly 90 characters comes back whole.
    EXPECT_EQ(Advertisements::ConvertErrorMessage(std::string(90, 'z')), std::string(90, 'z'));

    // Characters, not bytes: 100 two-byte letters keep 90 of them.
    std::string accents;
    // Each round adds one letter of two bytes, 200 bytes in all. Ninety letters are 180 bytes,
    // while a cut by bytes would stop at 90 bytes, after 45 letters.
    for (int i = 0; i < 100; i++) accents += "\xC3\xA9";
    const std::string cut = Advertisements::ConvertErrorMessage(accents);
    EXPECT_EQ(cut.size(), 180u);
    EXPECT_EQ(cut, accents.substr(0, 180));
    // A four-byte character on the boundary is kept whole or left out whole.
    const std::string emoji = std::string(89, 'a') + "\xF0\x9F\x98\x80" + "tail";
    // The 89 letters and the four-byte character make 90 characters in 89 + 4 = 93 bytes, so
    // "tail" is what goes.
    EXPECT_EQ(Advertisements::ConvertErrorMessage(emoji), emoji.substr(0, 93));
    const std::string after = std::string(90, 'a') + "\xF0\x9F\x98\x80";
    // Here the four-byte character is the 91st, and none of its bytes may remain.
    EXPECT_EQ(Advertisements::ConvertErrorMessage(after), std::string(90, 'a'));
    // Malformed bytes count as one character each and are cut like any other.
    const std::string broken = std::string(88, 'b') + "\xE2\x82" + "cd";
    // The 88 letters and the two malformed bytes fill the 90 places. If the pair counted as one
    // character, the "c" would still be there.
    EXPECT_EQ(Advertisements::ConvertErrorMessage(broken), std::string(88, 'b') + "\xE2\x82");
}

TEST(AdSettingsAsset, NewAssetValues) {
    // These starting values also serve as the fallback when an asset is read: the next test gets
    // 10 retries and the adaptive banner back from fields it can't use.
    const AdSettings s;
    EXPECT_TRUE(s.mediationSettings.empty());
    EXPECT_TRUE(s.advertiserSettings.empty());
    EXPECT_EQ(s.consentCanvas, "");
    EXPECT_EQ(s.consentPopup, "");
    // The flags are joined into one check, so a failure tells that one of them is on but not
    // which.
    EXPECT_FALSE(s.enableTestAllDevices || s.debugMode || s.debugLog || s.enableATT ||
                 s.useAdmobNativeAd || s.useMrecAd);
    EXPECT_EQ(s.nativePopupText,
              "We will use your data to provide a better and personalized ad experience.");
    EXPECT_EQ(s.externalFileUrl, "Paste your external config file url here");
    // The braced list needs one common type, so an interval of another type can't simply be added
    // to it. The collapsible banner's interval from the start is checked apart below, because it
    // begins at 0 and not 5.
    for (float v : {s.IntervalAppOpenFromStart, s.IntervalBetweenAppOpen,
                    s.IntervalBetweenAppOpenInterstitial, s.IntervalBetweenAppOpenRewarded,
                    s.IntervalInterstitialFromStart, s.IntervalBetweenInterstitial,
                    s.IntervalBetweenInterstitialRewarded, s.IntervalBetweenInterstitialAppOpen,
                    s.intervalBetweenCollapsibleBanner})
        EXPECT_EQ(v, 5);
    EXPECT_FALSE(s.RemoveNativeAdsWhenRemoveAds);
    EXPECT_EQ(s.MaxRetryLoadAd, 10);
    EXPECT_EQ(s.WaitAdditionRetryLoadAd, 0);
    EXPECT_TRUE(s.enableLoadingShow);
    EXPECT_EQ(s.timeLoadingShow, 1);
    EXPECT_FALSE(s.disableAutoShowAppOpenWhenAppPause);
    EXPECT_EQ(s.bannerType, BannerType::Adaptive);
    EXPECT_EQ(s.bannerPosition, BannerPosition::Bottom);
    EXPECT_FALSE(s.useAdmobCollapsibleBanner || s.showCollapsibleBannerOnRefresh ||
                 s.hideBannerWhenShowAppOpen || s.hideBannerWhenShowInterstitial ||
                 s.hideBannerWhenShowRewarded);
    EXPECT_EQ(s.intervalCollapsibleBannerFromStart, 0);
    EXPECT_EQ(s.loadAdsType, LoadAdsType::Automatic);
    EXPECT_FALSE(s.appOpenLoadManual || s.rewardLoadManual || s.interLoadManual ||
                 s.mrecLoadManual || s.nativeLoadManual);
    EXPECT_EQ(s.mrecPosition, MrecPosition::BottomCenter);

    // An id created without a name counts as not required, and giving it a name makes it required.
    EXPECT_TRUE(AdvertiserId().notRequired);
    EXPECT_FALSE(AdvertiserId("Banner").notRequired);
    const AdvertiserSettings a;
    EXPECT_FALSE(a.useSDK);
    EXPECT_TRUE(a.platformSettings.empty());
}

TEST(AdSettingsAsset, ReadingIsLenientAndBadEnumValuesFallBack) {
    eng::Log::SetQuiet(true);
    // A root that is not an object gives a null pointer, not an asset with starting values, so
    // callers have to test the result.
    EXPECT_EQ(AdSettings::FromJson(eng::json::Json::array()), nullptr);
    auto s = AdSettings::FromJson(eng::json::Json::parse(R"({
        "MaxRetryLoadAd": "ten", "timeLoadingShow": 2.5, "bannerType": 9, "bannerPosition": 0,
        "mrecPosition": -1, "loadAdsType": 1, "unknownField": true,
        "mediationSettings": [{"advertiser": 1, "advertiserName": "AppLovin",
                               "rewardedSettings": {"adType": 3, "order": 4}}],
        "advertiserSettings": [{"advertiser": 1, "useSDK": true,
                                "platformSettings": [{"platform": 1}, {"platform": 0,
                                  "idBanner": {"id": "b"}}]}]})"));
    // The switch is static and outlasts this test, so it is set back straight after the parse.
    eng::Log::SetQuiet(false);
    ASSERT_NE(s, nullptr);
    // The text "ten" is not a number, so the field keeps its 10, and the fields after it are still
    // read.
    EXPECT_EQ(s->MaxRetryLoadAd, 10);
    EXPECT_EQ(s->timeLoadingShow, 2.5f);
    // BannerType ends at 3, so 9 falls back to the new asset's Adaptive and not to 0, which would
    // mean None. The -1 for the MREC position goes the same way.
    EXPECT_EQ(s->bannerType, BannerType::Adaptive);
    // The starting value is Bottom, so Top proves that a valid 0 is really read and not taken for
    // an absent field.
    EXPECT_EQ(s->bannerPosition, BannerPosition::Top);
    EXPECT_EQ(s->mrecPosition, MrecPosition::BottomCenter);
    EXPECT_EQ(s->loadAdsType, LoadAdsType::Manual);

    EXPECT_EQ(s->GetAdvertiserSettings(SupportedAdvertisers::Admob), nullptr);
    MediationSettings* m = s->GetAdvertiserSettings(SupportedAdvertisers::AppLovin);
    ASSERT_NE(m, nullptr);
    // The order comes from the "rewardedSettings" block. A kind without a block, like the banner,
    // still has settings with order 0, while None has no settings at all.
    EXPECT_EQ(m->For(SupportedAdTypes::Rewarded)->Order(), 4);
    EXPECT_EQ(m->For(SupportedAdTypes::Banner)->Order(), 0);
    EXPECT_EQ(m->For(SupportedAdTypes::None), nullptr);
    // The rows keep the order of the text and are not indexed by platform number: iOS (1) comes
    // first and Android (0) second, so the banner id is found at index 1.
    const auto platforms = s->GetPlaftormSettings(SupportedAdvertisers::AppLovin);
    ASSERT_EQ(platforms.size(), 2u);
    EXPECT_EQ(platforms[1].idBanner.id, "b");
    EXPECT_TRUE(s->GetPlaftormSettings(SupportedAdvertisers::Admob).empty());
}

TEST(AdSettingsAsset, ShippedAssetUsesPlaceholdersOnly) {
    auto s = AdSettings::Load();
    ASSERT_NE(s, nullptr);
    for (auto network : {SupportedAdvertisers::Admob, SupportedAdvertisers::AppLovin}) {
        // Two separate lists are looked up here: this one holds a network's ids per platform, the
        // one below its mediation settings. A network needs a row in both.
        const AdvertiserSettings* a = s->FindAdvertiserSettings(network);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(s->GetAdvertiserSettings(network), nullptr);
        ASSERT_FALSE(a->platformSettings.empty());
        EXPECT_EQ(a->platformSettings[0].platform, SupportedPlatforms::Android);
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means the id begins with "local-". The first platform row of each network is the one
        // examined.
        for (const AdvertiserId* id :
             {&a->platformSettings[0].appId, &a->platformSettings[0].idBanner,
              &a->platformSettings[0].idInterstitial, &a->platformSettings[0].idRewarded,
              &a->platformSettings[0].idAppOpen})
            EXPECT_EQ(id->id.rfind("local-", 0), 0u) << id->id;
    }
    EXPECT_FALSE(eng::Layouts::Load(s->consentCanvas).node() == nullptr);
    EXPECT_FALSE(eng::Layouts::Load(s->consentPopup).node() == nullptr);
}

TEST(AdOrderText, ReadsNamesAndRefusesWhatIsNotAnOrder) {
    AdOrder o;
    std::string error;
    // An empty object is a valid order: each list is optional and stays empty when its key is
    // absent.
    ASSERT_TRUE(AdOrder::FromText("{}", o, error));
    for (const auto* list : {&o.OrderBanner, &o.OrderInterstitial, &o.OrderReward, &o.OrderAppOpen,
                             &o.OrderNative, &o.OrderMrec})
        EXPECT_TRUE(list->empty());

    std::vector<std::string> skipped;
    ASSERT_TRUE(AdOrder::FromText(
        R"({"OrderInterstitial": ["AppLovin", "Admob"], "OrderReward": [], "OrderBanner":
            ["Unity", 0, "Admob"], "OrderMrec": null, "Other": 1})",
        o, error, &skipped));
    // The order of the text is kept and not sorted by enum value, as AppLovin is 1 and Admob is 0.
    EXPECT_EQ(o.OrderInterstitial,
              (std::vector{SupportedAdvertisers::AppLovin, SupportedAdvertisers::Admob}));
    EXPECT_EQ(o.OrderBanner, std::vector{SupportedAdvertisers::Admob});
    // Skipped entries are reported as they stand in the JSON, the text with its quotes and the
    // number without. The 0 is skipped although it is Admob's value, because an order takes names
    // alone. Neither the null list nor the unknown key is reported.
    EXPECT_EQ(skipped, (std::vector<std::string>{"\"Unity\"", "0"}));
    // Writing gives all six lists in a fixed order, so the null list comes out as an empty one and
    // the unknown key is gone.
    EXPECT_EQ(o.ToText(), R"({"OrderBanner":["Admob"],"OrderInterstitial":["AppLovin","Admob"],)"
                          R"("OrderReward":[],"OrderAppOpen":[],"OrderNative":[],"OrderMrec":[]})");

    // A text in place of a list refuses the whole order, unlike null, which reads as empty, or an
    // unknown name, which is skipped.
    for (const char* bad : {"", "not json", "[1]", R"({"OrderReward": "Admob"})"}) {
        // Parsing goes into a copy, so that the comparison below can show a refused text leaves
        // the earlier order in place.
        AdOrder keep = o;
        error.clear();
        EXPECT_FALSE(AdOrder::FromText(bad, keep, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(keep.OrderInterstitial, o.OrderInterstitial);
    }
}

}  // namespace
