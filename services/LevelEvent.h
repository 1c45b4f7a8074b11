/*
 * Collects the figures of a level session in one plain record whose counters start at zero.
 */
#pragma once
// One tracked level session. Amounts of -1 are not tracked.
#include <string>

struct LevelEvent {
    std::string levelName;
    std::string levelMode;
    // The unset mark is -1 rather than 0, because 0 is a real amount.
    int resourceAmount = -1;
    int resourceAmountType2 = -1;
    bool isFirstTimeStart = false;
    bool isFirstTimeEnd = false;
    int resourceIn = 0;
    int resourceOut = 0;
    int resourceInType2 = 0;
    int resourceOutType2 = 0;
    int result = 0;
    int isWin = 0;
    int playTime = 0;  // seconds
    int interShow = 0;
    int videoReward = 0;
    int bannerShow = 0;
    int nativeShow = 0;
    int mrecShow = 0;
    int aoaShow = 0;
    double revenueInLevel = 0;
};
