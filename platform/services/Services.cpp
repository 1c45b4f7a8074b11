/*
 * Holds the two run-mode flags and passes the per-frame step and the reset on to the individual
 * services. The flags are independent: code that starts real work has to check both, as
 * ProcessLauncher does.
 */
#include "platform/services/Services.h"

#include "platform/ads/AdStandIns.h"
#include "platform/services/Adjust.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/Gallery.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "platform/services/NotificationScheduler.h"
#include "platform/services/ProcessLauncher.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/ShareSheet.h"

namespace eng {
namespace {
bool g_window = false;
bool g_test = false;
}  // namespace

void Services::Pump() {
    HttpClient::Poll();
    ProcessLauncher::Reap();
}

void Services::ResetAll() {
    // Raised before anything is cleared, so callbacks already queued through PostLater or
    // PostAfterRealLater are dropped when they come due.
    services_detail::BumpGeneration();
    // Test mode stays on after the reset until SetTestMode(false) is called. The window flag is
    // not touched.
    g_test = true;
    HttpClient::Reset();
    HttpResponder::Clear();
    DeviceProfile::Reset();
    ProcessLauncher::Reset();
    Gallery::Reset();
    ShareSheet::Reset();
    NotificationScheduler::Reset();
    FirebaseApp::Reset();
    FirebaseAnalytics::Reset();
    FirebaseRemoteConfig::Reset();
    FirebaseMessaging::Reset();
    Adjust::Reset();
    AdStandIns::Reset();
}

void Services::SetWindowMode(bool window) {
    g_window = window;
}
bool Services::WindowMode() {
    return g_window;
}
void Services::SetTestMode(bool test) {
    g_test = test;
}
bool Services::TestMode() {
    return g_test;
}

}  // namespace eng
