#pragma once
// The mobile-ads SDK's banner view: made for a unit, a size and a position,
// it loads on LoadAd, is visible once loaded unless hidden, and is drawn as a
// strip of its reported height at the top or bottom of the screen. Reports
// through its events; a destroyed view reports nothing.
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/ads/MobileAds.h"

namespace eng {

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    static std::shared_ptr<BannerView> Create(const std::string& unit, AdSize size,
                                              AdPosition position);

    Event<> OnBannerAdLoaded;
    Event<const LoadAdError&> OnBannerAdLoadFailed;
    Event<> OnAdClicked;
    Event<> OnAdImpressionRecorded;
    Event<const AdValue&> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    const ResponseInfo& GetResponseInfo() const { return response_; }

    const std::string& unitId() const { return unit_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool hidden() const { return hidden_; }
    bool destroyed() const { return destroyed_; }
    // Drawn on screen now.
    bool onScreen() const { return strip_ != 0; }

    BannerView(std::string unit, AdSize size, AdPosition position);

  private:
    void UpdateStrip();

    std::string unit_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    double revenue_ = 0;
    uint64_t load_ = 0;  // the current load; earlier answers are dropped
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impressionDue_ = false;
    uint64_t strip_ = 0;
};

}  // namespace eng
