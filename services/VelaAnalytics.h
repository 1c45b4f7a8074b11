#pragma once
// The analytics facade: every event goes to Firebase Analytics once Firebase
// is initialised (earlier events are not sent there, nor queued) and is
// handed to Adjust, which tracks the events that have a token.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/AdEventData.h"
#include "services/AdsTrackingEvent.h"
#include "services/AnalyticsParams.h"
#include "services/LevelTrackingMode.h"
#include "services/LevelTrackingProperty.h"

class VelaLevelTracking;

class VelaAnalytics : public eng::Behaviour {
  public:
    // VelaFirebase::Analytics, cached on first use (null before the bootstrap ran).
    static VelaAnalytics* Instance();

    // Basic forms; nothing happens while analytics is off.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const std::string& paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const char* paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, int64_t paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue);
    void LogEvent(const std::string& eventName, const VelaToolKit::TextParams& dicParams);
    // Adjust only, and sent even while analytics is off.
    void LogObjectParamEvent(const std::string& eventName,
                             const VelaToolKit::ObjectParams& paramObj);
    void LogAdjustEvent(const std::string& eventName, const std::string& paramName,
                        const VelaToolKit::ParamValue& paramValue);
    void LogAdjustEvent(const std::string& eventName, const VelaToolKit::ObjectParams& parameters);
    // AppsFlyer is not part of this build; these do nothing.
    void LogAppsFlyerEvent(const std::string&, const std::string&, const VelaToolKit::ParamValue&) {
    }
    void LogAppsFlyerEvent(const std::string&, const VelaToolKit::ObjectParams&) {}

    // Named events.
    void LoadingStart();
    void LoadingEnd();
    void TutorialBegin();
    void TutorialComplete();
    void TutorialStep(int step);
    void SettingSound(int value);
    void SettingMusic(int value);
    void SettingVibrate(int value);
    void RateShow(const std::string& position);
    void RateNotNow();
    void RateSubmit(int star);
    void SpendVirtualCurrency(int64_t value, const std::string& currencyName,
                              const std::string& itemName);
    void EarnVirtualCurrency(int64_t value, const std::string& currencyName,
                             const std::string& source);
    void CampaignLevelUp(int level);
    void CampaignLevelComplete(int level);
    void CampaignAdTotalView(int value);
    void CampaignAdInterView(int value);
    void CampaignAdVideoView(int value);
    void CampaignDay();
    void CampaignSession();
    void CampaignFirstOpen();
    void GeneralUserActive();
    void CrossFrameShow(const std::string& position);
    void CrossListShow(const std::string& position);
    void CrossFrameClick(const std::string& position, const std::string& packageName);
    void CrossListClick(const std::string& position, const std::string& packageName);
    void FunnelUser(const std::string& checkpoint);

    // One ad step: kind + "_" + the record's action word, nine parameters.
    void ADSEvent(VelaToolKit::AdsTrackingEvent adEventKey, const AdEventData& adEventData);
    // Firebase only: the network's impression event, then "ad_impression".
    void LogAdImpression(const std::string& network, const std::string& adType,
                         const std::string& mediation, const std::string& adUnit, double value,
                         double microValue, const std::string& currencyCode);

    // "level_start" / "level_end" of the tracker's current record; each
    // first-time and win check runs once and its answer goes to both sinks.
    void LevelStartEvent(VelaLevelTracking& tracking);
    void LevelEndEvent(VelaLevelTracking& tracking);

    // User properties (Firebase only).
    void SetUserPropertiesData(VelaToolKit::LevelTrackingProperty property,
                               const std::string& value);
    void SetPropertyDay();
    void SetPropertySession();
    void SetPropertyUserActive();
    void SetPropertyLevel(int currentLevel);
    void SetPropertyMode(VelaToolKit::LevelTrackingMode levelModeType);

    // "TRUE" the first time for this name (the marker is then set), else "FALSE".
    std::string IsAdFirst(const std::string& eventName);
    std::string IsCheckPointFirst(const std::string& checkpoint);
    // "TRUE" / "FALSE" from VelaCommon::IsInternetAvailability.
    static std::string IsInternetAvailability();

    bool IsFirebaseInitialized = false;
    bool EnableAnalytics = false;
    bool EnableDebug = false;

    const std::vector<int> campaignValidArray{1, 3, 8, 10, 15, 20};
    const std::vector<int> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> campaignSessionValid{1, 2, 3, 4, 5};

    static inline eng::Ref<VelaAnalytics> instance;

  private:
    void HandToAdjust(const std::string& eventName, const std::string& paramName,
                      const VelaToolKit::ParamValue& value);
    void HandToAdjust(const std::string& eventName, const VelaToolKit::ObjectParams& params);
    void SendFirebaseSuccessLine();
    // "day" and "session" first, then extra; to both sinks.
    void LogStructured(const std::string& eventName, const VelaToolKit::ObjectParams& extra);
    void SendBoth(const std::string& eventName, const VelaToolKit::ObjectParams& params);
    void LogValue(const std::string& eventName, const std::string& paramName,
                  const VelaToolKit::ParamValue& value);
    static bool Contains(const std::vector<int>& list, int value);
    static int UserActiveDay();
    static int UserActiveSession();
};
