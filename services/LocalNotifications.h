#pragma once
// The seven local reminders: scheduled once per install, at the first pause
// or quit of the application. Titles, bodies and days are scene content.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/WallClock.h"

class LocalNotifications : public eng::Behaviour {
  public:
    static constexpr int kReminders = 7;

    // Titles and bodies of the two reminder sets, entry i for reminder i.
    std::vector<std::string> listTitleD7;
    std::vector<std::string> listContentD7;
    std::vector<std::string> listTitleD30;
    std::vector<std::string> listContentD30;
    // Days after now of the D30 reminders 1 to 6 (entry 0 is not used: the
    // first reminder of either set comes an hour after scheduling).
    std::vector<int> listDayD30{1, 3, 5, 7, 10, 14, 30};
    std::string ID_channel = "channel_id";

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // Registers the channel and schedules the chosen set. A failure (a set
    // with fewer than seven texts) ends the scheduling; what was scheduled
    // stays.
    void CreateNoti();
    // One notification on ID_channel at fireTime (local); a failure is logged
    // and dropped.
    void CustomNotiAndroidd(const eng::DateTime& fireTime, const std::string& title,
                            const std::string& content);
    // There are no iOS notifications in this game.
    void CustomNotiIOS() {}

  private:
    // Schedules once per install.
    void ScheduleOnce();
};
