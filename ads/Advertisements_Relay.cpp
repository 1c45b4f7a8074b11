// The relay of adapter reports: each stamps the placement of its kind's
// current request, counts the show in the current level where there is one,
// brings the banner back after a full-screen ad and takes the loading overlay
// away, then raises the mediator's event. Paid impressions also go to
// analytics and Adjust from here.
#include "ads/Advertisements.h"
#include "ads/VelaCommonPopupLoading.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaLevelTracking.h"

void Advertisements::LevelCount(int LevelEvent::*counter) {
    VelaLevelTracking* tracking = VelaLevelTracking::Instance();
    if (tracking && tracking->eventLevelPlay) ++((*tracking->eventLevelPlay).*counter);
}

void Advertisements::OverlayOff() {
    if (auto* overlay = VelaToolKit::VelaCommonPopupLoading::Get()) overlay->HideLoading();
}

// ---- banner ----

void Advertisements::HandleBannerCallLoad(AdEventData data) {
    OnBannerCallLoad(data);
}
void Advertisements::HandleBannerRequest(AdEventData data) {
    OnBannerRequest(data);
}
void Advertisements::HandleBannerLoaded(AdEventData data) {
    LevelCount(&LevelEvent::bannerShow);
    OnBannerLoaded(data);
}
void Advertisements::HandleBannerLoadFailed(AdEventData data) {
    OnBannerLoadFailed(data);
}
void Advertisements::HandleBannerCallShow(AdEventData data) {
    OnBannerCallShow(data);
}
void Advertisements::HandleBannerShow(AdEventData data) {
    OnBannerShow(data);
}
void Advertisements::HandleBannerClicked(AdEventData data) {
    OnBannerClicked(data);
}
void Advertisements::HandleBannerOpen(AdEventData data) {
    OnBannerOpen(data);
}
void Advertisements::HandleBannerPaid(AdEventData data) {
    OnBannerPaid(data);
}

// ---- interstitial ----

void Advertisements::HandleInterstitialCallLoad(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterCallLoad(data);
}
void Advertisements::HandleInterstitialRequest(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterRequest(data);
}
void Advertisements::HandleInterstitialLoaded(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterLoaded(data);
}
void Advertisements::HandleInterstitialLoadFailed(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterLoadFailed(data);
}
void Advertisements::HandleInterstitialCallShow(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterCallShow(data);
}
void Advertisements::HandleInterstitialClicked(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterClicked(data);
}
void Advertisements::HandleInterstitialOpen(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    LevelCount(&LevelEvent::interShow);
    OnInterOpen(data);
    OverlayOff();
}
void Advertisements::HandleInterstitialShowFailed(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    BannerBack();
    OnAdHide(SupportedAdTypes::Interstitial);
    OverlayOff();
    // Raised last, as for app-open ads, so analytics hears of the failure.
    OnInterShowFailed(data);
}
void Advertisements::HandleInterstitialClosed(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    BannerBack();
    OnInterClosed(data);
    OnAdHide(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialPaid(AdEventData data) {
    data.AdPlacement = positionShowInterstitial;
    OnInterPaid(data);
}

// ---- rewarded ----

void Advertisements::HandleRewardedCallLoad(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedCallLoad(data);
}
void Advertisements::HandleRewardedRequest(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedRequest(data);
}
void Advertisements::HandleRewardedLoaded(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedLoaded(data);
}
void Advertisements::HandleRewardedLoadFailed(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedLoadFailed(data);
}
void Advertisements::HandleRewardedCallShow(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedCallShow(data);
}
void Advertisements::HandleRewardedClicked(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedClicked(data);
}
void Advertisements::HandleRewardedRecieve(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedRecieve(data);
}
void Advertisements::HandleRewardedOpen(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedOpen(data);
    OverlayOff();
}
void Advertisements::HandleRewardShowFailed(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    BannerBack();
    OverlayOff();
    OnAdHide(SupportedAdTypes::Rewarded);
    OnRewardedShowFailed(data);
}
void Advertisements::HandleRewardedClosed(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    LevelCount(&LevelEvent::videoReward);
    BannerBack();
    OnRewardedClosed(data);
    OnAdHide(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedPaid(AdEventData data) {
    data.AdPlacement = positionShowRewarded;
    OnRewardedPaid(data);
}

// ---- app-open ----

void Advertisements::HandleAppOpenCallLoad(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenCallLoad(data);
    OverlayOff();
}
void Advertisements::HandleAppOpenRequest(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenRequest(data);
    OverlayOff();
}
void Advertisements::HandleAppOpenLoaded(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenLoaded(data);
}
void Advertisements::HandleAppOpenLoadFailed(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenLoadFailed(data);
}
void Advertisements::HandleAppOpenCallShow(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenCallShow(data);
}
void Advertisements::HandleAppOpenClicked(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenClicked(data);
}
void Advertisements::HandleAppOpenOpen(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenOpen(data);
    OverlayOff();
}
void Advertisements::HandleAppOpenShowFailed(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    BannerBack();
    OverlayOff();
    OnAdHide(SupportedAdTypes::AppOpen);
    OnAppOpenShowFailed(data);
}
void Advertisements::HandleAppOpenClosed(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    LevelCount(&LevelEvent::aoaShow);
    BannerBack();
    OnAppOpenClosed(data);
    OnAdHide(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenPaid(AdEventData data) {
    data.AdPlacement = positionShowAppOpen;
    OnAppOpenPaid(data);
}

// ---- native ----

void Advertisements::HandleNativeCallLoad(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeCallLoad(data);
}
void Advertisements::HandleNativeRequest(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativenRequest(data);
}
void Advertisements::HandleNativeLoaded(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeLoaded(data);
}
void Advertisements::HandleNativeOpen(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeOpen(data);
}
void Advertisements::HandleNativeAdLoadFailed(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeLoadFailed(data);
}
void Advertisements::HandleNativeAdCallShow(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeCallShow(data);
}
void Advertisements::HandleNativeClicked(AdEventData data) {
    data.AdPlacement = positionShowNativeAd;
    OnNativeClicked(data);
}
void Advertisements::HandNativeShowing() {
    LevelCount(&LevelEvent::nativeShow);
    OnNativeShowing();
}

// ---- MREC ----

void Advertisements::HandleMrecCreate(AdEventData data) {
    OnMrecCreate(data);
}
void Advertisements::HandleMrecLoad(AdEventData data) {
    OnMrecLoad(data);
}
void Advertisements::HandleMrecLoaded(AdEventData data) {
    LevelCount(&LevelEvent::mrecShow);
    OnMrecLoaded(data);
}
void Advertisements::HandleMrecLoadFailed(AdEventData data) {
    OnMrecLoadFailed(data);
}
void Advertisements::HandleMrecClicked(AdEventData data) {
    OnMrecClicked(data);
}
void Advertisements::HandleMrecPaid(AdEventData data) {
    OnMrecPaid(data);
}
void Advertisements::HandleMrecOpened(AdEventData data) {
    OnMrecOpened(data);
}
void Advertisements::HandleMrecClosed(AdEventData data) {
    OnMrecClosed(data);
}

// ---- paid impressions ----

void Advertisements::HandlePaidEvent(VelaToolKit::SupportedAdvertisers advertiser,
                                     SupportedAdTypes adType, const AdPaidData& paidData) {
    const std::string network = ToString(advertiser);
    const std::string type = ToString(adType);
    OnPaid(network, type, paidData);
    VelaLevelTracking* tracking = VelaLevelTracking::Instance();
    if (tracking && tracking->eventLevelPlay)
        tracking->eventLevelPlay->revenueInLevel += paidData.Value;
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogAdImpression(network, type, paidData.Mediation, paidData.AdUnit,
                                   paidData.Value, paidData.MicroValue, paidData.CurrencyCode);
    if (VelaToolKit::VelaAdjust* adjust = VelaToolKit::VelaAdjust::Instance())
        adjust->LogRevenue(network, paidData.Mediation, type, paidData.Value, paidData.CurrencyCode,
                           paidData.AdUnit);
}
