/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file in the data folder. Each public call except Reset starts with Load, which reads the file
 * only when the data folder differs from the one in memory. Calls that change something write the
 * whole state back through Save. A channel has to be registered before anything can be scheduled
 * on it.
 */
#include "platform/services/NotificationScheduler.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
namespace sd = services_detail;
using nlohmann::ordered_json;

constexpr const char* kFile = "notifications.json";
constexpr const char* kStamp = "yyyy-MM-ddTHH:mm:ss";

struct State {
    std::string folder;  // data folder the state was read from
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> list;
};
State g;

bool ParseStamp(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c catches trailing text: "2030-05-01T10:00:00" fills six fields and passes, while
    // the same text with a final "Z" fills seven and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6)
        return false;
    out = DateTime{y, mo, d, h, mi, s};
    return mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h < 24 && mi < 60 && s < 60;
}

void Load() {
    // A change of data folder drops the state in memory and reads the new folder's file. The
    // folder is noted before reading, so a missing or unreadable file is not tried again on every
    // call.
    if (g.folder == Paths::DataDir()) return;
    g = State{};
    g.folder = Paths::DataDir();
    auto store = sd::LoadStore(kFile);
    if (!store) return;
    try {
        g.nextId = store->value("nextId", 1);
        // Entries are added one by one, so an exception keeps those read before the bad one and
        // skips the rest, including all notifications if a channel was bad.
        for (const auto& c : store->value("channels", ordered_json::array())) {
            NotificationChannel ch;
            ch.id = c.at("id").get<std::string>();
            ch.name = c.value("name", "");
            ch.description = c.value("description", "");
            // Importance is stored as its number, so renumbering the enum would change the meaning
            // of existing files.
            ch.importance = NotificationImportance(c.value("importance", 3));
            g.channels.push_back(ch);
        }
        for (const auto& n : store->value("notifications", ordered_json::array())) {
            ScheduledNotification sn;
            sn.id = n.at("id").get<int>();
            sn.channelId = n.at("channel").get<std::string>();
            sn.title = n.value("title", "");
            sn.body = n.value("body", "");
            if (!ParseStamp(n.at("fireTime").get<std::string>(), sn.fireTime))
                throw std::runtime_error("bad fire time");
            g.list.push_back(sn);
            // Keeps new ids above all loaded ones even if the stored counter lags: with nextId 5
            // and a stored id 7, the next id is 8.
            g.nextId = std::max(g.nextId, sn.id + 1);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("notifications: stored list unreadable, kept what was valid: ") +
                   e.what());
    }
}

void Save() {
    ordered_json j;
    j["nextId"] = g.nextId;
    j["channels"] = ordered_json::array();
    for (const auto& c : g.channels)
        j["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", int(c.importance)}});
    j["notifications"] = ordered_json::array();
    for (const auto& n : g.list)
        j["notifications"].push_back({{"id", n.id},
                                      {"channel", n.channelId},
                                      {"title", n.title},
                                      {"body", n.body},
                                      {"fireTime", n.fireTime.Format(kStamp)}});
    sd::SaveStore(kFile, j);
}

}  // namespace

void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) throw std::invalid_argument("notification channel id is empty");
    Load();
    // Registering a known id updates its name and description only; the importance stays as first
    // registered.
    for (auto& c : g.channels)
        if (c.id == channel.id) {
            c.name = channel.name;
            c.description = channel.description;
            Save();
            return;
        }
    g.channels.push_back(channel);
    Save();
}

int NotificationScheduler::Schedule(const std::string& title, const std::string& body,
                                    const DateTime& fireTime, const std::string& channelId) {
    Load();
    bool known = false;
    for (const auto& c : g.channels) known = known || c.id == channelId;
    // Thrown before an id is taken or anything is stored, so a refused call leaves the state
    // unchanged.
    if (!known) throw std::invalid_argument("no notification channel " + channelId);
    ScheduledNotification n{g.nextId++, channelId, title, body, fireTime};
    // The stored stamp has whole seconds only. Dropping the fraction here keeps the entry in
    // memory equal to the one read back: 10:15:30.750 becomes 10:15:30.
    n.fireTime.millisecond = 0;
    g.list.push_back(n);
    Save();
    return n.id;
}

std::vector<NotificationChannel> NotificationScheduler::Channels() {
    Load();
    return g.channels;
}

std::vector<ScheduledNotification> NotificationScheduler::List() {
    Load();
    return g.list;
}

void NotificationScheduler::Reset() {
    // The file is left alone. The folder name is cleared as well, so the next call reads the
    // stored state again.
    g = State{};
}

}  // namespace eng
