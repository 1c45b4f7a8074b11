/*
 * Records the game's calls on a banner and keeps at most one strip on screen for it: the strip
 * exists while an ad is loaded and the view is neither hidden nor destroyed. LoadAd takes a
 * scripted outcome and finishes on a timer; a filled load, Show, Hide and Destroy all end in
 * UpdateStrip, which alone adds or removes the strip. Load and impression callbacks hold the view
 * weakly and compare load numbers, so a dropped or destroyed view, or a load that a newer one
 * replaced, reports nothing.
 */
#include "platform/ads/BannerView.h"

#include "platform/Screen.h"
#include "platform/ads/AdStandInSupport.h"
#include "platform/ads/AdStandIns.h"

namespace eng {

std::shared_ptr<BannerView> BannerView::Create(const std::string& unit, AdSize size,
                                               AdPosition position) {
    // The view must be owned by a shared_ptr: otherwise weak_from_this is empty and no load would
    // ever complete.
    return std::make_shared<BannerView>(unit, size, position);
}

BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position) {
    AdStandIns::Record(AdNetwork::AdMob, "BannerView.Create", unit_,
                       {{"width", size.Width},
                        {"height", size.Height},
                        {"type", int(size.AdType)},
                        {"position", position == AdPosition::Top ? "Top" : "Bottom"}});
}

float BannerView::GetHeightInPixels() const {
    // A height of 50 on a screen 1080 pixels wide, density 3, gives 150 pixels.
    return float(size_.Height) * AdStandIns::Density();
}

float BannerView::GetWidthInPixels() const {
    if (size_.Width == AdSize::FullWidth) return float(Screen::width());
    return float(size_.Width) * AdStandIns::Density();
}

void BannerView::LoadAd(const AdRequest& request) {
    nlohmann::json extras = nlohmann::json::object();
    for (const auto& [k, v] : request.Extras) extras[k] = v;
    AdStandIns::Record(AdNetwork::AdMob, "BannerView.LoadAd", unit_, {{"extras", extras}});
    // A call on a destroyed view is still recorded, but takes no script from the queue.
    if (destroyed_) return;
    // Makes any earlier load still under way stale, even when this one never answers.
    const uint64_t load = ++load_;
    const LoadScript script = AdStandIns::TakeLoad(AdNetwork::AdMob, AdFormat::Banner, unit_);
    if (script.outcome == LoadOutcome::NeverAnswers) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    ads_detail::AfterReal(AdStandIns::DelayOf(script), [weak, load, script] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || self->load_ != load) return;
        // A failure leaves loaded_ as it was, so a banner from an earlier load stays on screen.
        if (IsLoadFailure(script.outcome)) {
            const LoadAdError error = ads_detail::MakeLoadError(script.outcome);
            self->response_ = error.Response;
            self->OnBannerAdLoadFailed(error);
            return;
        }
        self->loaded_ = true;
        self->response_ = ads_detail::MakeResponse(true, script.adSource);
        self->revenue_ = script.revenue;
        self->impressionDue_ = true;
        // Runs before the loaded event, so a handler finds the strip already in place.
        self->UpdateStrip();
        self->OnBannerAdLoaded();
    });
}

void BannerView::Show() {
    AdStandIns::Record(AdNetwork::AdMob, "BannerView.Show", unit_);
    // Before a load has filled this only clears the flag; the strip then appears with the fill.
    hidden_ = false;
    UpdateStrip();
}

void BannerView::Hide() {
    AdStandIns::Record(AdNetwork::AdMob, "BannerView.Hide", unit_);
    hidden_ = true;
    UpdateStrip();
}

void BannerView::Destroy() {
    AdStandIns::Record(AdNetwork::AdMob, "BannerView.Destroy", unit_);
    destroyed_ = true;
    UpdateStrip();
}

void BannerView::UpdateStrip() {
    const bool want = loaded_ && !hidden_ && !destroyed_;
    if (!want) {
        if (strip_) AdStandIns::HideBannerStrip(strip_);
        strip_ = 0;
        return;
    }
    if (!strip_) {
        std::weak_ptr<BannerView> weak = weak_from_this();
        BannerStrip s;
        s.network = AdNetwork::AdMob;
        s.top = position_ == AdPosition::Top;
        s.heightPx = GetHeightInPixels();
        // 0 stands for the screen's width, so a full-width strip stores no pixel count.
        s.widthPx = size_.Width == AdSize::FullWidth ? 0 : GetWidthInPixels();
        s.owner = weak;
        s.owned = true;
        // A strong pointer here would let the strip list keep the view alive after the game has
        // dropped it.
        s.clicked = [weak] {
            ads_detail::Later([weak] {
                auto self = weak.lock();
                if (self && !self->destroyed_) self->OnAdClicked();
            });
        };
        strip_ = AdStandIns::ShowBannerStrip(std::move(s));
    }
    // A banner that fills while hidden returns above with the flag still set, so its impression
    // waits for Show.
    if (!impressionDue_) return;
    // A newly loaded banner counts an impression once it is on screen.
    impressionDue_ = false;
    std::weak_ptr<BannerView> weak = weak_from_this();
    const uint64_t load = load_;
    ads_detail::Later([weak, load] {
        auto self = weak.lock();
        // Checked again because the game may have hidden the banner or begun another load since
        // this was posted; the impression is then lost, as the flag is already cleared.
        if (!self || self->destroyed_ || self->load_ != load || !self->onScreen()) return;
        self->OnAdImpressionRecorded();
        // The impression handler may have destroyed the view, and then no paid event follows.
        if (self->destroyed_) return;
        self->OnAdPaid(ads_detail::MakeValue(self->revenue_));
    });
}

}  // namespace eng
