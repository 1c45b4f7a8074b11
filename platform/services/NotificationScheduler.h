#pragma once
// The platform side of local notifications: channels and scheduled
// notifications, kept in "notifications.json" in the data folder so they
// survive restarts. Nothing is shown on the desktop; the scenario runner lists them.
#include <string>
#include <vector>

#include "platform/WallClock.h"

namespace eng {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    DateTime fireTime;  // local
};

class NotificationScheduler {
  public:
    // Adds a channel, or renames an existing one (its importance stays, as
    // on the phone). Throws std::invalid_argument for an empty id.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules a notification and returns its id. Throws
    // std::invalid_argument when the channel was never registered.
    static int Schedule(const std::string& title, const std::string& body, const DateTime& fireTime,
                        const std::string& channelId);

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> List();
    // Forgets what was read, so the next call reads the data folder again.
    static void Reset();
};

}  // namespace eng
