/*
 * Probes the internet with one coroutine per configured address and reports through the caller's
 * callback. CheckConnection numbers the batch and sets the counter, TestURL waits for its GET, and
 * ConnectionFailed counts the failures down. The batch number and availableServers are shared by
 * the probes, so a probe compares its batch with the current one before it touches the counter.
 */
#include "services/ConnectionManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/services/HttpClient.h"
#include "services/PendingRequest.h"
#include "services/VelaCommonConfig.h"

namespace VelaToolKit {

ConnectionManager* ConnectionManager::Instance() {
    if (!instance) {
        eng::GameObject* go = eng::GameObject::Create("ConnectionManager");
        instance = go->AddComponent<ConnectionManager>();
    }
    return instance.get();
}

void ConnectionManager::CheckConnection(CompleteMethod completeMethod) {
    if (!eng::HttpClient::NetworkReachable()) {
        if (completeMethod) completeMethod(ConnectionResult::NetworkCardDisabled);
        return;
    }
    // Stopping the old probes and raising the number both come before the new count is set, so no
    // old probe can lower it.
    StopAllCoroutines();
    const uint64_t batch = ++batch_;
    const auto& urls = VelaCommonConfig::DomainsCheckInternet;
    availableServers = int(urls.size());
    if (urls.empty()) {
        if (completeMethod) completeMethod(ConnectionResult::CannotReachInternet);
        return;
    }
    // The loop walks a copy, so a change to the configured list while probes are being started
    // cannot invalidate the iteration.
    for (const std::string& url : std::vector<std::string>(urls))
        StartCoroutine(TestURL(url, batch, completeMethod));
}

eng::Routine ConnectionManager::TestURL(std::string url, uint64_t batch,
                                        CompleteMethod completeMethod) {
    // A GET that never answers would leave the state stale for ever; it ends
    // as a failure once a normal check interval has passed.
    const double timeout = std::max<double>(VelaCommonConfig::IntervalCheckInternetConnection,
                                            VelaCommonConfig::MinIntervalCheckInternetConnection);
    PendingRequest get(url, timeout);
    const PendingRequest::Answer* answer = get.answer().get();
    co_await eng::WaitUntil([answer] { return answer->done; });
    // A newer batch has its own count and callback, so an outdated probe leaves without touching
    // either.
    if (batch != batch_) co_return;
    if (answer->ok) {
        // Ends the other probes of this batch; this routine finishes below.
        StopAllCoroutines();
        // Cleared before the callback, so a callback that starts another check keeps the count
        // that check sets.
        availableServers = 0;
        if (completeMethod) completeMethod(ConnectionResult::Working);
    } else {
        ConnectionFailed(batch, completeMethod);
    }
}

void ConnectionManager::ConnectionFailed(uint64_t batch, const CompleteMethod& completeMethod) {
    if (batch != batch_) return;
    // With three addresses the counter goes 3, 2, 1, 0, and only the third failure reports.
    availableServers--;
    if (availableServers == 0 && completeMethod)
        completeMethod(ConnectionResult::CannotReachInternet);
}

}  // namespace VelaToolKit

ENG_REGISTER_COMPONENT(VelaToolKit::ConnectionManager);
