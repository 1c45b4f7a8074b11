/*
 * Keeps a registration token per data folder and passes tokens and injected messages to registered
 * handlers. Adding a handler or injecting something only queues work through PostLater; SendToken
 * and Deliver then look handlers up by handle, so one removed in the meantime is skipped. Messages
 * with no handler to take them are held until the first one is added. All of this shares the
 * single State object g.
 */
#include "platform/services/FirebaseMessaging.h"

#include <cctype>
#include <random>

#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
namespace sd = services_detail;

constexpr const char* kTokenFile = "messaging_token";

struct State {
    std::vector<std::pair<FirebaseMessaging::Handle, FirebaseMessaging::TokenHandler>>
        tokenHandlers;
    std::vector<std::pair<FirebaseMessaging::Handle, FirebaseMessaging::MessageHandler>>
        messageHandlers;
    // One counter serves both handler lists, so a token handler and a message handler do not share
    // a handle between resets.
    FirebaseMessaging::Handle next = 1;
    std::vector<FirebaseMessage> injected;
    std::vector<FirebaseMessage> waiting;  // arrived before any message handler
    // The data folder the cached token belongs to; a different current folder makes CurrentToken
    // read again.
    std::string tokenFolder;
    std::string token;
};
State g;

// The 64 characters of the alphabet match the range 0 to 63. The result is 22 + 7 + 134 = 163
// characters long.
std::string MakeToken() {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device rd;
    std::uniform_int_distribution<int> pick(0, 63);
    std::string t;
    for (int i = 0; i < 22; i++) t.push_back(alphabet[pick(rd)]);
    t += ":APA91b";
    for (int i = 0; i < 134; i++) t.push_back(alphabet[pick(rd)]);
    return t;
}

// Tries the cached token, then the file, then makes a new one. If the file cannot be written, the
// new token is still cached and used.
const std::string& CurrentToken() {
    if (g.tokenFolder == Paths::DataDir() && !g.token.empty()) return g.token;
    const std::string path = sd::DataFile(kTokenFile);
    std::string text;
    if (ReadFile(path, text)) {
        // Trailing whitespace, such as a final newline, is not part of the token. A file holding
        // only whitespace counts as empty and gets a new token.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
    }
    if (text.empty()) {
        text = MakeToken();
        if (!WriteFileAtomic(path, text.data(), text.size()))
            Log::Warning("messaging: cannot store the registration token");
    }
    g.tokenFolder = Paths::DataDir();
    g.token = text;
    return g.token;
}

bool TokenHandlerLive(FirebaseMessaging::Handle h) {
    for (auto& [id, fn] : g.tokenHandlers)
        if (id == h) return true;
    return false;
}

void SendToken(FirebaseMessaging::Handle h, const std::string& token) {
    for (auto& [id, fn] : g.tokenHandlers)
        if (id == h) {
            auto handler = fn;  // the handler may remove itself
            Guard("messaging token handler", [&] { handler(token); });
            // Leaving at once matters: the handler may have changed the list, which would
            // invalidate the loop's iterators.
            return;
        }
}

void Deliver(const FirebaseMessage& message) {
    if (g.messageHandlers.empty()) {
        g.waiting.push_back(message);
        return;
    }
    // Works from a copy of the handles, so a handler added during delivery does not get this
    // message and one removed before its turn is skipped.
    std::vector<FirebaseMessaging::Handle> ids;
    for (auto& [id, fn] : g.messageHandlers) ids.push_back(id);
    for (auto h : ids)
        for (auto& [id, fn] : g.messageHandlers)
            if (id == h) {
                auto handler = fn;
                Guard("messaging message handler", [&] { handler(message); });
                // Ends the inner loop before it touches iterators the handler may have
                // invalidated; the outer loop runs over its own copy.
                break;
            }
}

std::string Describe(const FirebaseMessage& m) {
    std::string text = "messaging: message from " + SanitizeForLog(m.from);
    if (m.data.empty()) return text + " without data";
    text += " with data";
    for (const auto& [k, v] : m.data) text += " " + SanitizeForLog(k) + "=" + SanitizeForLog(v);
    return text;
}

}  // namespace

FirebaseMessaging::Handle FirebaseMessaging::AddTokenReceived(TokenHandler handler) {
    const Handle h = g.next++;
    g.tokenHandlers.emplace_back(h, std::move(handler));
    sd::PostLater([h] {
        // The liveness test comes first so that a removed handler does not cause a token to be
        // read or created.
        if (TokenHandlerLive(h)) SendToken(h, CurrentToken());
    });
    Log::Info("messaging: registration token requested");
    return h;
}

void FirebaseMessaging::RemoveTokenReceived(Handle handle) {
    std::erase_if(g.tokenHandlers, [&](const auto& p) { return p.first == handle; });
}

FirebaseMessaging::Handle FirebaseMessaging::AddMessageReceived(MessageHandler handler) {
    const Handle h = g.next++;
    // Must be read before the handler is added, or the list would never look empty.
    const bool first = g.messageHandlers.empty();
    g.messageHandlers.emplace_back(h, std::move(handler));
    if (first && !g.waiting.empty()) {
        std::vector<FirebaseMessage> waiting = std::move(g.waiting);
        g.waiting.clear();
        // If the handlers are gone by the time this runs, Deliver puts the messages back into the
        // waiting list.
        sd::PostLater([waiting] {
            for (const auto& m : waiting) Deliver(m);
        });
    }
    return h;
}

void FirebaseMessaging::RemoveMessageReceived(Handle handle) {
    std::erase_if(g.messageHandlers, [&](const auto& p) { return p.first == handle; });
}

void FirebaseMessaging::InjectMessage(FirebaseMessage message) {
    if (message.from.empty()) message.from = "/topics/dollivo";
    // The message is not yet in the list, hence the + 1: the first one injected without an id
    // becomes "0:1".
    if (message.messageId.empty()) message.messageId = "0:" + std::to_string(g.injected.size() + 1);
    Log::Info(Describe(message));
    g.injected.push_back(message);
    sd::PostLater([message] { Deliver(message); });
}

void FirebaseMessaging::InjectToken(const std::string& token) {
    // Called for its side effect: it ties the cache to the current data folder. Otherwise the next
    // CurrentToken could discard the new token and reread the file.
    CurrentToken();
    g.token = token;
    if (!WriteFileAtomic(sd::DataFile(kTokenFile), token.data(), token.size()))
        Log::Warning("messaging: cannot store the registration token");
    Log::Info("messaging: registration token refreshed");
    std::vector<Handle> ids;
    for (auto& [id, fn] : g.tokenHandlers) ids.push_back(id);
    sd::PostLater([ids, token] {
        for (auto h : ids) SendToken(h, token);
    });
}

std::string FirebaseMessaging::Token() {
    return CurrentToken();
}
const std::vector<FirebaseMessage>& FirebaseMessaging::Injected() {
    return g.injected;
}
void FirebaseMessaging::Reset() {
    // The token file remains, so the next request in the same folder reads the stored token again.
    g = State{};
}

}  // namespace eng
