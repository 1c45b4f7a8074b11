#pragma once
// Stand-in of the mobile-ads SDK (the AdMob network): initialisation with the
// status of each mediation adapter, the request configuration, ad requests
// with text extras, and the records its ads and banners report with. The ads
// themselves are in FullScreenAd.h and BannerView.h, the consent SDK in
// ConsentInformation.h. Every notification arrives on the main loop on a
// later frame than the call; see AdStandIns.h for scripting outcomes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State InitializationState = State::Ready;
    std::string Description;
    int Latency = 0;  // milliseconds
};

struct InitializationStatus {
    // Adapter class name -> status, in the SDK's order.
    std::vector<std::pair<std::string, AdapterStatus>> AdapterStatusMap;
};

enum class MaxAdContentRating { Unspecified = 0, G = 1, PG = 2, T = 3, MA = 4 };
enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };
enum class TagForUnderAgeOfConsent { Unspecified = -1, False = 0, True = 1 };

struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// One ad request; extras are text pairs, a key set again replaces its value.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> Extras;

    AdRequest& AddExtra(const std::string& key, const std::string& value);
    // The value of an extra, or nothing.
    std::optional<std::string> Extra(const std::string& key) const;
};

// Banner sizes in density-independent pixels.
struct AdSize {
    enum class Type { Standard = 0, SmartBanner = 1, AnchoredAdaptive = 2 };
    static constexpr int FullWidth = -1;

    int Width = 320;
    int Height = 50;
    Type AdType = Type::Standard;

    static AdSize Banner();
    static AdSize SmartBanner();
    // The anchored adaptive size for the current orientation at this width
    // (dp; FullWidth for the screen's width).
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition { Top = 0, Bottom = 1 };

struct AdapterResponseInfo {
    std::string AdSourceName;
    std::string AdSourceId;
    std::string AdapterClassName;
    int64_t LatencyMillis = 0;
};

struct ResponseInfo {
    std::string ResponseId;
    std::string MediationAdapterClassName;
    // The adapter that served the ad; none for a failed request.
    std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;

    const std::optional<AdapterResponseInfo>& GetLoadedAdapterResponseInfo() const {
        return LoadedAdapterResponseInfo;
    }
    std::string GetResponseId() const { return ResponseId; }
    std::string ToString() const;
};

struct AdError {
    int Code = 0;
    std::string Domain;
    std::string Message;

    int GetCode() const { return Code; }
    std::string GetDomain() const { return Domain; }
    std::string GetMessage() const { return Message; }
};

struct LoadAdError : AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kNoFill = 3;
    static constexpr int kNetworkError = 2;
    ResponseInfo Response;

    const ResponseInfo& GetResponseInfo() const { return Response; }
    std::string ToString() const;
};

struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    PrecisionType Precision = PrecisionType::Estimated;
    int64_t Value = 0;  // micros of the currency
    std::string CurrencyCode = "USD";
};
const char* ToString(AdValue::PrecisionType precision);

struct Reward {
    std::string Type = "coins";
    double Amount = 1;
};

class MobileAds {
  public:
    static void Initialize(std::function<void(const InitializationStatus&)> done);
    static bool Initialized();
    static void SetRequestConfiguration(const RequestConfiguration& config);
    static const RequestConfiguration& GetRequestConfiguration();
    static void SetiOSAppPauseOnBackground(bool pause);
    // The SDK raises its ad notifications on the main loop once this is on.
    // The stand-in has no threads of its own, so its notifications come on
    // the main loop either way; the switch is recorded.
    static void RaiseAdEventsOnMainThread(bool on);
    static bool RaisesAdEventsOnMainThread();

    // --- control (tests, runner) ---
    // The status the initialisation reports (default: one ready adapter).
    static void SetInitializationStatus(InitializationStatus status);
};

}  // namespace eng
