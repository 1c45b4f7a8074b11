#pragma once
// Firebase Cloud Messaging stand-in: a registration token (made once per data
// folder and never logged) and push messages injected by tests or the
// scenario runner. Handlers run on the main loop, on a later frame. As with
// the SDK, a handler added late still receives the token, and messages that
// arrive before any message handler wait for the first one.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct FirebaseMessage {
    std::string from;
    std::string messageId;
    std::vector<std::pair<std::string, std::string>> data;  // in the order sent
};

class FirebaseMessaging {
  public:
    using Handle = uint64_t;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const FirebaseMessage& message)>;

    static Handle AddTokenReceived(TokenHandler handler);
    static void RemoveTokenReceived(Handle handle);
    static Handle AddMessageReceived(MessageHandler handler);
    static void RemoveMessageReceived(Handle handle);

    // --- control for tests and the scenario runner ---
    static void InjectMessage(FirebaseMessage message);
    // A refreshed token, sent to every token handler.
    static void InjectToken(const std::string& token);
    static std::string Token();
    static const std::vector<FirebaseMessage>& Injected();
    static void Reset();
};

}  // namespace eng
