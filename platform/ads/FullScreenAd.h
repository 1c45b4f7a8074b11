#pragma once
// The mobile-ads SDK's full-screen ads: interstitial, rewarded and app-open.
// Load(unit, request, done) answers done(ad, none) or done(none, error) after
// the unit's scripted delay; a loaded ad can be shown once, draws the test ad
// above the game and reports through its events (paid, impression, opened,
// closed, failed to show, clicked). A destroyed ad, or one nobody holds any
// more, reports nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/ads/AdStandIns.h"
#include "platform/ads/MobileAds.h"

namespace eng {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;

    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

    // Loaded, not destroyed and not shown yet.
    bool CanShowAd() const;
    void Destroy();
    bool destroyed() const { return destroyed_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& unitId() const { return unit_; }

  protected:
    FullScreenAd(AdFormat format, std::string unit, ResponseInfo response, double revenue);
    void ShowAd(std::function<void(const Reward&)> onReward);
    // Loads one ad of a kind and answers on a later frame.
    template <class T>
    static void LoadAd(AdFormat format, const std::string& unit, const AdRequest& request,
                       std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done);

  private:
    AdFormat format_;
    std::string unit_;
    ResponseInfo response_;
    double revenue_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback done);
    void Show();

    InterstitialAd(std::string unit, ResponseInfo response, double revenue)
        : FullScreenAd(AdFormat::Interstitial, std::move(unit), std::move(response), revenue) {}
};

class RewardedAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback done);
    // The handler runs when the reward is earned.
    void Show(std::function<void(const Reward&)> onReward);
    Reward GetRewardItem() const { return {}; }

    RewardedAd(std::string unit, ResponseInfo response, double revenue)
        : FullScreenAd(AdFormat::Rewarded, std::move(unit), std::move(response), revenue) {}
};

class AppOpenAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback done);
    void Show();

    AppOpenAd(std::string unit, ResponseInfo response, double revenue)
        : FullScreenAd(AdFormat::AppOpen, std::move(unit), std::move(response), revenue) {}
};

}  // namespace eng
