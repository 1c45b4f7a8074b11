#pragma once
// Runs one internet probe batch at a time: a GET of every probe address,
// Working on the first success, CannotReachInternet when all failed. Lives in
// the active scene, so a scene change ends its probes (the next use makes a
// new one).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "services/ConnectionResult.h"

namespace VelaToolKit {

class ConnectionManager : public eng::Behaviour {
  public:
    using CompleteMethod = std::function<void(ConnectionResult)>;

    static ConnectionManager* Instance();

    // Reports at once when the network card is off; otherwise starts a probe
    // per address. A new batch supersedes a pending one: the old batch's
    // probes are stopped and can no longer report.
    void CheckConnection(CompleteMethod completeMethod);

    // Probes of the current batch still pending.
    int availableServers = 0;

  private:
    eng::Routine TestURL(std::string url, uint64_t batch, CompleteMethod completeMethod);
    void ConnectionFailed(uint64_t batch, const CompleteMethod& completeMethod);

    static inline eng::Ref<ConnectionManager> instance;
    uint64_t batch_ = 0;
};

}  // namespace VelaToolKit
