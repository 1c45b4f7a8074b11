/*
 * Turns one already split command line into calls on the service classes. HandleServiceCommand
 * picks the branch by the first word, and the helpers check their arguments before they change any
 * service. Results go into the caller's JSON object and problems into the error text, while the
 * return value only tells whether the command was recognised.
 */
#include "platform/services/ServiceCommands.h"

#include <cstdlib>
#include <memory>
#include <variant>

#include "platform/JsonParse.h"
#include "platform/Paths.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/NotificationScheduler.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/ShareSheet.h"

namespace eng {
namespace {

bool NoArguments(const std::vector<std::string>& words, std::string& error) {
    if (words.size() == 1) return true;
    error = words[0] + " takes no arguments";
    return false;
}

// The file is read and parsed here only to check it; the server gets its URL, not its content. On
// any error the earlier server address stays in force.
void Remote(const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 2) {
        error = "usage: remote FILE";
        return;
    }
    std::string text;
    if (!ReadFile(words[1], text)) {
        error = "cannot read " + words[1];
        return;
    }
    const auto j = json::ParseBounded<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) {
        error = words[1] + " is not a JSON object";
        return;
    }
    // realpath makes the path absolute, as FileUrl needs, and allocates the result with malloc,
    // hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> full(::realpath(words[1].c_str(), nullptr),
                                                     &std::free);
    if (!full) {
        error = "cannot resolve " + words[1];
        return;
    }
    FirebaseRemoteConfig::SetServerUrl(services_detail::FileUrl(full.get()));
}

void Push(const std::vector<std::string>& words, nlohmann::json& out, std::string& error) {
    FirebaseMessage message;
    // A bad pair returns before InjectMessage, so a message is sent whole or not at all. With no
    // pairs, a message with empty data is sent and "push" is 0.
    for (size_t i = 1; i < words.size(); i++) {
        // Splits at the first '=' only: "url=a=b" gives key "url" and value "a=b", and "k=" gives
        // an empty value. "=x" is refused because its key would be empty. Repeated keys are all
        // kept.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "push expects KEY=VALUE, got " + words[i];
            return;
        }
        message.data.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    // The count must be read before the message is moved away.
    out["push"] = message.data.size();
    FirebaseMessaging::InjectMessage(std::move(message));
}

nlohmann::json NotificationList() {
    // Made an array explicitly, so that an empty list prints as [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : NotificationScheduler::List())
        list.push_back({{"id", n.id},
                        {"channel", n.channelId},
                        {"title", n.title},
                        {"body", n.body},
                        {"fireTime", n.fireTime.Format("yyyy-MM-ddTHH:mm:ss")}});
    return list;
}

// Parameters as a list of {"name", "value"}: their order is part of the event.
nlohmann::json EventList() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : FirebaseAnalytics::Events()) {
        nlohmann::json params = nlohmann::json::array();
        for (const auto& p : e.params)
            std::visit(
                [&](const auto& v) {
                    // Visiting the variant keeps the JSON type: text stays a string, and numbers
                    // stay integer or floating point.
                    params.push_back({{"name", p.name}, {"value", v}});
                },
                p.value);
        list.push_back({{"event", e.name}, {"params", params}});
    }
    return list;
}

}  // namespace

bool HandleServiceCommand(const std::vector<std::string>& words, nlohmann::json& out,
                          std::string& error) {
    // Cleared first, so a caller can reuse the same string and take an empty one as success.
    error.clear();
    if (words.empty()) return false;
    const std::string& cmd = words[0];
    if (cmd == "remote") {
        Remote(words, error);
    } else if (cmd == "push") {
        Push(words, out, error);
    } else if (cmd == "offline" || cmd == "online") {
        if (NoArguments(words, error)) DeviceProfile::SetOnline(cmd == "online");
    } else if (cmd == "notifications") {
        if (NoArguments(words, error)) out["notifications"] = NotificationList();
    } else if (cmd == "analytics") {
        if (NoArguments(words, error)) out["events"] = EventList();
    } else if (cmd == "share") {
        if (words.size() == 2 && (words[1] == "shared" || words[1] == "notshared"))
            ShareSheet::SetResult(words[1] == "shared" ? ShareResult::Shared : ShareResult::NotShared);
        else
            error = "usage: share shared|notshared";
    } else {
        // An unknown command leaves out untouched and error empty, so the caller can try it
        // elsewhere.
        return false;
    }
    return true;
}

}  // namespace eng
