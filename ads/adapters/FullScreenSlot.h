#pragma once
// What a network adapter keeps for one full-screen kind (interstitial,
// rewarded, app-open): its unit, the source of its last ad, the real time of
// its last show, its last failure and paid records, and the state of its loads (in flight, retry
// count and delay, a load waiting for the connection, given up until focus).
#include <array>
#include <string>

#include "ads/AdLoadFailedData.h"
#include "ads/AdPaidData.h"
#include "ads/SupportedAdTypes.h"

namespace VelaToolKit {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

inline constexpr FullScreenKind kFullScreenKinds[] = {
    FullScreenKind::Interstitial, FullScreenKind::Rewarded, FullScreenKind::AppOpen};

struct FullScreenSlot {
    FullScreenSlot(SupportedAdTypes t, const char* reload) : type(t), reloadName(reload) {}

    SupportedAdTypes type;
    const char* reloadName;  // the delayed call of its next load
    std::string id;          // ad-unit id
    std::string adSource;    // who served the last ad
    float timeShow = 0;      // real time of the last show or close
    int retry = 0;
    float reloadTime = 0;
    bool retryDue = false;    // a retry for the per-frame step to schedule
    bool lockReload = false;  // asked while offline: loads when the connection returns
    bool loading = false;
    bool gaveUp = false;  // no retry was left: loads again at the next focus
    bool subscribed = false;
    bool openedDue = false, closedDue = false;  // SDK notices for the next frame
    AdLoadFailedData loadFailed;                // of the last failed load
    AdPaidData paidData;                        // of the last paid impression

    // Counts one more retry and sets its delay, addition + factor *
    // 2^min(6, retry); false (and given up) when none is left.
    bool CountRetry(int maxRetry, float addition, float factor);
};

// The three slots of an adapter, by kind.
struct FullScreenSlots {
    std::array<FullScreenSlot, 3> slots{
        FullScreenSlot(SupportedAdTypes::Interstitial, "LoadInterstitial"),
        FullScreenSlot(SupportedAdTypes::Rewarded, "LoadRewardedVideo"),
        FullScreenSlot(SupportedAdTypes::AppOpen, "LoadAppOpenAd"),
    };
    FullScreenSlot& operator[](FullScreenKind k) { return slots[size_t(k)]; }
    const FullScreenSlot& operator[](FullScreenKind k) const { return slots[size_t(k)]; }
    // The slot of an ad type; null for the banner and the other kinds.
    FullScreenSlot* Find(SupportedAdTypes type) {
        for (FullScreenSlot& s : slots)
            if (s.type == type) return &s;
        return nullptr;
    }
    const FullScreenSlot* Find(SupportedAdTypes type) const {
        return const_cast<FullScreenSlots*>(this)->Find(type);
    }
    // The per-frame step of the offline lock: offline, retries start over;
    // back online, a load asked while offline runs unless an ad is ready.
    template <class IsReady, class DoLoad>
    void StepOfflineLock(bool online, IsReady ready, DoLoad load) {
        for (FullScreenKind kind : kFullScreenKinds) {
            FullScreenSlot& s = (*this)[kind];
            if (!online) {
                s.retry = 0;
            } else if (s.lockReload) {
                s.lockReload = false;
                if (!ready(kind)) load(kind);
            }
        }
    }
};

}  // namespace VelaToolKit
