#pragma once
// Start-up notices that the services toolkit raises for the game foundation,
// which must not depend on it. The services side relays
// VelaFirebase::OnRemoteFetchDoneEvent here (subscribe the relay before its
// own handler, so the loading overlay keeps its place in the order).
#include "platform/Event.h"

class StartupSignals {
  public:
    // Fires once per run: the remote configuration was applied or given up.
    static inline eng::Event<> OnRemoteFetchDoneEvent;

    // The relay, as a plain function for subscription.
    static void RaiseRemoteFetchDone() { OnRemoteFetchDoneEvent(); }
};
