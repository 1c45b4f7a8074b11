#pragma once
// Helpers shared by the ad SDK stand-ins (not for game code).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/AdStandIns.h"
#include "platform/ads/MobileAds.h"

namespace eng::ads_detail {

// Runs fn on the next frame, or on the first frame at which the real clock
// has advanced by seconds, unless the ad stand-ins were reset in between.
void Later(std::function<void()> fn);
void AfterReal(double seconds, std::function<void()> fn);
uint64_t Generation();
void BumpGeneration();

// Resets of the single SDKs, run by AdStandIns::Reset.
void ResetMobileAds();
void ResetConsent();
void ResetMaxSdk();

// Mobile-ads records of the stand-in: a response (naming the ad source when
// filled), the load error of a scripted outcome, the paid value of an
// impression (revenue in dollars; < 0: the default).
ResponseInfo MakeResponse(bool filled, const std::string& adSource);
LoadAdError MakeLoadError(LoadOutcome outcome);
AdValue MakeValue(double revenue);

// The hashed id the mobile-ads SDKs use for a test device: the MD5 of the
// Android id, as 32 upper-case hex digits.
std::string HashedDeviceId(const std::string& androidId);

}  // namespace eng::ads_detail
