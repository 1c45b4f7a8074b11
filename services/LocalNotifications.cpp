/*
 * Schedules a set of local reminders when the application pauses or quits. Both hooks lead to
 * ScheduleOnce, which tests and clears a stored flag before CreateNoti registers the channel and
 * passes each reminder to CustomNotiAndroidd. A stored setting picks which set of texts and days
 * is used.
 */
#include "services/LocalNotifications.h"

#include "foundation/Data.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/services/NotificationScheduler.h"

namespace {

// In seconds, since the delays built from it go to AddSeconds.
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

}  // namespace

void LocalNotifications::Serialize(eng::Fields& f) {
    f("listTitleD7", listTitleD7);
    f("listContentD7", listContentD7);
    f("listTitleD30", listTitleD30);
    f("listContentD30", listContentD30);
    f("listDayD30", listDayD30);
    f("ID_channel", ID_channel);
}

void LocalNotifications::Awake() {
    // No duplicate guard: every copy outlives scene loads, and the stored
    // flag keeps the scheduling to one.
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void LocalNotifications::OnApplicationPause(bool pause) {
    if (pause) ScheduleOnce();
}

void LocalNotifications::OnApplicationQuit() {
    ScheduleOnce();
}

void LocalNotifications::ScheduleOnce() {
    if (!Data::Create_noti()) return;
    // Cleared first: a failed scheduling is not tried again.
    Data::SetCreate_noti(false);
    CreateNoti();
}

void LocalNotifications::CreateNoti() {
    eng::Guard("LocalNotifications::CreateNoti", [this] {
        // Comes before the loop because Android, from version 8 on, drops notifications posted to
        // a channel that does not exist.
        eng::NotificationScheduler::RegisterChannel({ID_channel, "Default Channel",
                                                     "Generic notifications",
                                                     eng::NotificationImportance::Default});
        // Any stored text other than "D7" selects the D30 set.
        const bool d7 = Data::Show_local_noti() == "D7";
        const auto& titles = d7 ? listTitleD7 : listTitleD30;
        const auto& bodies = d7 ? listContentD7 : listContentD30;
        for (int i = 0; i < kReminders; i++) {
            double after = kHour;
            // For i = 2 the D7 set waits 3 days (259200 seconds), while the D30 set reads entry 2,
            // by default 5 days (432000 seconds).
            if (i > 0) after = d7 ? (i + 1) * kDay : listDayD30.at(i) * kDay;
            const eng::DateTime fireTime = eng::WallClock::Now().AddSeconds(after);
            // A short list makes at() throw, which leaves the loop: with five titles, reminders 0
            // to 4 are scheduled and the last two are not.
            CustomNotiAndroidd(fireTime, titles.at(i), bodies.at(i));
        }
        eng::Log::Info("=======> create noti <=========");
    });
}

void LocalNotifications::CustomNotiAndroidd(const eng::DateTime& fireTime, const std::string& title,
                                            const std::string& content) {
    // This inner guard keeps a failed Schedule call from ending the loop in CreateNoti, so later
    // reminders are still tried.
    eng::Guard("LocalNotifications::CustomNotiAndroidd",
               [&] { eng::NotificationScheduler::Schedule(title, content, fireTime, ID_channel); });
}

ENG_REGISTER_COMPONENT(LocalNotifications);
