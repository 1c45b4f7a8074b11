/*
 * Starts the services toolkit from one long-lived component and reacts to its two start-up events.
 * Awake settles which copy is the live one; that copy's Start subscribes to the toolkit before
 * calling Initialize, and its OnDestroy takes the subscriptions back. The initialized event counts
 * the day and then listens for push messages. The fetch-done event copies the remote keys into the
 * store first, so ads and cross promotion start after the new values are written. Steps that may
 * throw run under eng::Guard, which keeps one failure from stopping the steps behind it.
 */
#include "startup/FireBaseController.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "ads/AdsController.h"
#include "ads/OrvoCrossController.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartupSignals.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "services/AndroidUtil.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

using VelaToolKit::VelaRemoteConfig;

namespace {

// One row of the remote-key copy: the remote key, read with the row's typed
// getter and written through the row's store accessor.
struct GameKeyRow {
    // Points at a string literal, so it stays valid for the whole run. SaveDataConfig also puts it
    // in the row's guard label.
    const char* remoteKey;
    void (*copy)(const VelaRemoteConfig& rc, const char* key);
};

// The store's setter is a template argument, so each instantiation is a plain function that fits
// GameKeyRow::copy without captured state.
template <void (*Set)(std::string_view)>
void CopyText(const VelaRemoteConfig& rc, const char* key) {
    // A key the configuration does not hold keeps its stored value.
    if (auto v = rc.GetStringCustomConfig(key)) Set(*v);
}
template <void (*Set)(bool)>
void CopyBool(const VelaRemoteConfig& rc, const char* key) {
    // Unlike CopyText, this has no branch for a missing key: whatever the getter returns is
    // written. Only a throw from the getter keeps the stored value, because Set is then not
    // reached.
    Set(rc.GetBoolCustomConfig(key));
}
template <void (*Set)(int32_t)>
void CopyInt(const VelaRemoteConfig& rc, const char* key) {
    Set(rc.GetIntCustomConfig(key));
}

const std::vector<GameKeyRow>& GameKeyTable() {
    // Built on the first call and kept. A remote key and its setter need not share a name:
    // "Xmas_frame" is written through SetNoel_frame.
    static const std::vector<GameKeyRow> rows{
        {"user_win_percentage", CopyText<Data::SetUser_win_percentage>},
        {"order_of_avatars", CopyText<Data::SetOrder_of_avatars>},
        {"preview_item", CopyBool<Data::SetPreviewItem>},
        {"inter_open_tap", CopyBool<Data::SetInter_open_tap>},
        {"show_battle_when_first_play", CopyBool<Data::SetShow_battle_when_first_play>},
        {"level_start_show_doll_studio_invite",
         CopyInt<Data::SetLevel_start_show_doll_studio_invite>},
        {"is_cross_promo_domain", CopyText<Data::SetIs_cross_promo_domain>},
        {"level_difficult", CopyText<Data::SetLevel_difficult>},
        {"native_exit", CopyText<Data::SetNative_exit>},
        {"order_level_battle", CopyText<Data::SetOrder_level_battle>},
        {"session_show_rate", CopyText<Data::SetSession_show_rate>},
        {"show_random_box", CopyBool<Data::SetShow_random_box>},
        {"interval_random_box", CopyInt<Data::SetInterval_random_box>},
        {"interval_random_box_ads", CopyInt<Data::SetInterval_random_box_ads>},
        {"show_local_noti", CopyText<Data::SetShow_local_noti>},
        {"show_mystery_box", CopyBool<Data::SetShow_mystery_box>},
        {"wish_mysterybox", CopyBool<Data::Setwish_mysterybox>},
        {"Show_frame", CopyBool<Data::SetShow_frame>},
        {"Halloween_frame", CopyBool<Data::SetHalloween_frame>},
        {"Normal_frame", CopyBool<Data::SetNormal_frame>},
        {"Xmas_frame", CopyBool<Data::SetNoel_frame>},
        {"update_gdpr", CopyBool<Data::Setupdate_gdpr>},
        {"show_aoa_first_time", CopyInt<Data::Setshow_aoa_first_time>},
    };
    return rows;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// "dd-MM-yyyy" into day, month, year; nothing when the text is not one.
struct DayMonthYear {
    int day, month, year;
};
// Cuts the text at its first dash twice and takes the rest as the year: "05-03-2026" gives 5, then
// 3, then 2026. Widths are not checked, so "5-3-2026" reads the same.
std::optional<DayMonthYear> ParseDate(std::string_view text) {
    int parts[3];
    for (int i = 0; i < 3; i++) {
        const size_t dash = i < 2 ? text.find('-') : text.size();
        // Rejects a missing dash as well as an empty piece. For the year, dash is the length of
        // the remaining text, so an empty year is caught here too.
        if (dash == std::string_view::npos || dash == 0) return std::nullopt;
        const std::string_view piece = text.substr(0, dash);
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        // from_chars stops at the first character that is no digit. Comparing end with the end of
        // the piece refuses "5x" and a year followed by a further dash.
        if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        text = i < 2 ? text.substr(dash + 1) : std::string_view();
    }
    const DayMonthYear date{parts[0], parts[1], parts[2]};
    // Only a day that exists ("31-02-2026" does not).
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31)
        return std::nullopt;
    const eng::DateTime dt{date.year, date.month, date.day};
    // The trip to seconds and back yields a day that exists, so a date whose day number changes on
    // the way was not a real one.
    if (eng::DateTime::FromTotalSeconds(dt.TotalSeconds()).day != date.day) return std::nullopt;
    return date;
}

int64_t DayNumber(const DayMonthYear& d) {
    return eng::DateTime{d.year, d.month, d.day}.DayNumber();
}

void RaiseDailyPopup() {
    // With no live SeamlessData the request is simply dropped.
    if (SeamlessData* s = SeamlessData::instance.get()) s->showPopupDaily = true;
}

std::optional<int32_t> CurrentLaunchNumber() {
    VelaFirebase* fb = VelaFirebase::instance.get();
    if (!fb || !fb->userActiveData) return std::nullopt;
    // Read at the time of the call. The empty result above means "not known yet", which a plain 0
    // could not tell from a real number.
    return fb->userActiveData->UserActiveSession;
}

// Subscription key of the loading overlay's relay.
const char kRelayKey = 0;

}  // namespace

void FireBaseController::Awake() {
    // The first copy to wake stays. A later one leaves before it touches instance or the launch
    // number source, so the live copy's state is kept.
    if (instance && !IsLiveInstance()) {
        // The copy that a new load of "Start" brings.
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    SeamlessData::SetLaunchNumberSource(CurrentLaunchNumber);
}

void FireBaseController::Start() {
    // Keeps a rejected copy from subscribing and initializing a second time, should its Start
    // still run.
    if (!IsLiveInstance()) return;
    if (eng::DeviceProfile::IsAndroid()) DetectCountry();

    VelaFirebase* fb = VelaFirebase::Instance();
    // Subscribed before the start: with Firebase switched off in the settings
    // both events fire inside Initialize. The loading overlay's relay comes
    // first, so its bar starts before the copy, as it subscribed first.
    eng::Ref<FireBaseController> self(this);
    // Filed under its own key, so that removing the handlers stored under this and removing the
    // relay stay separate steps in OnDestroy.
    fb->OnRemoteFetchDoneEvent.Add(StartupSignals::RaiseRemoteFetchDone, &kRelayKey);
    fb->OnFirebaseInitializedEvent.Add(
        [self](bool ok) {
            // The handler holds a Ref, not a bare pointer, and tests it at each call, so an event
            // that comes after the component is gone does nothing.
            if (self) self->OnFirebaseInitialized(ok);
        },
        this);
    fb->OnRemoteFetchDoneEvent.Add(
        [self] {
            if (self) self->OnRemoteFetchDone();
        },
        this);
    fb->Initialize();
}

void FireBaseController::OnDestroy() {
    // Done before the live test because the handle belongs to this very object; 0 means that
    // nothing was registered.
    if (messageHandle_) eng::FirebaseMessaging::RemoveMessageReceived(messageHandle_);
    messageHandle_ = 0;
    // A rejected copy must stop here. The relay key and the launch number source are shared by all
    // copies, so going on would cut them off from the live one.
    if (!IsLiveInstance()) return;
    if (VelaFirebase* fb = VelaFirebase::instance.get()) {
        fb->OnFirebaseInitializedEvent.Remove(this);
        fb->OnRemoteFetchDoneEvent.Remove(this);
        fb->OnRemoteFetchDoneEvent.Remove(&kRelayKey);
    }
    SeamlessData::SetLaunchNumberSource(nullptr);
    // Cleared last, since IsLiveInstance compares against it. A copy that wakes later can then
    // become the live one.
    instance = nullptr;
}

void FireBaseController::DetectCountry() {
    // A failed lookup only costs the log line; the start goes on.
    eng::Guard("FireBaseController::DetectCountry", [] {
        const AndroidActivity::Service phone = AndroidUtil::Activity().GetSystemService("phone");
        const std::string sim = phone.CallString("getSimCountryIso");
        const std::string network = phone.CallString("getNetworkCountryIso");
        eng::Log::Info("Get Sim Operator: " + eng::SanitizeForLog(sim) +
                       " NetWork Contry Code: " + eng::SanitizeForLog(network));
    });
}

// The result is only logged: the day count and the push registration run after a failed start as
// well.
void FireBaseController::OnFirebaseInitialized(bool success) {
    eng::Log::Info(std::string("Init Firebase Success ") + TrueFalse(success));
    // A damaged stored date must not keep push messages away.
    eng::Guard("CountDaySubmitEvent", [this] { CountDaySubmitEvent(); });
    // A repeated event finds the handle set and does not register a second handler, which would
    // count each message twice.
    if (!messageHandle_) {
        eng::Ref<FireBaseController> self(this);
        messageHandle_ =
            eng::FirebaseMessaging::AddMessageReceived([self](const eng::FirebaseMessage& m) {
                if (self) self->FirebaseMessaging_MessageReceived(m);
            });
    }
    eng::Log::Info("________________Start Event Messaging_________________");
}

void FireBaseController::OnRemoteFetchDone() {
    SaveDataConfig();
    eng::Guard("InitAds", [] {
        // Throwing hands the missing facade to the guard, and cross promotion below still gets its
        // turn.
        if (!AdsController::instance) throw std::runtime_error("no ad facade");
        AdsController::instance->InitAds();
    });
    if (OrvoCrossController::instance) OrvoCrossController::instance->InItCross();
    eng::Log::Info("Remote Fetch Done ==>");
}

void FireBaseController::SaveDataConfig() {
    VelaRemoteConfig* rc = VelaRemoteConfig::Instance();
    if (!rc) {
        eng::Log::Error("SaveDataConfig: the remote configuration is not running");
        return;
    }
    // Each row has a guard of its own, so a throw while copying "interval_random_box" does not
    // keep "interval_random_box_ads" from being copied.
    for (const GameKeyRow& row : GameKeyTable())
        eng::Guard(std::string("SaveDataConfig ") + row.remoteKey,
                   [&] { row.copy(*rc, row.remoteKey); });
}

// Keeps two counts. CountDay grows by one for a changed date, CountDayForDaily by the calendar
// days passed. With both stored days at 01-05-2026 and a start on 04-05-2026, the first grows by 1
// and the second by 3.
void FireBaseController::CountDaySubmitEvent() {
    const std::string today = eng::WallClock::Now().Format("dd-MM-yyyy");
    if (!Data::TheFisrtDay()) {
        Data::SetTheFisrtDay(true);
        Data::SetOldDay(today);
        Data::SetCountDay(0);
        Data::SetSaveDayForDaily(today);
        RaiseDailyPopup();
        return;
    }
    // Tests for a different date, not a later one, so a clock set back also adds a play day and
    // raises the popup.
    if (today != Data::OldDay()) {
        Data::SetOldDay(today);
        const int32_t played = Data::CountDay();
        // Stops at the largest int32_t, as adding one there would overflow.
        if (played < std::numeric_limits<int32_t>::max()) Data::SetCountDay(played + 1);
        RaiseDailyPopup();
    }
    const std::string saved = Data::SaveDayForDaily();
    const auto from = ParseDate(saved);
    const auto now = ParseDate(today);
    if (!from || !now) {
        // The calendar counts on from today rather than never again.
        eng::Log::Error("CountDaySubmitEvent: stored day \"" + eng::SanitizeForLog(saved) +
                        "\" is not a date; counting from " + today);
        Data::SetSaveDayForDaily(today);
        return;
    }
    // Whole calendar days between the two local dates: month and year ends
    // count like any other night. A date set back counts nothing and keeps
    // the stored day, so the calendar resumes from it.
    const int64_t days = DayNumber(*now) - DayNumber(*from);
    if (days <= 0) return;
    // Summed in 64 bits and capped before the cast, so a large gap cannot wrap to a negative
    // count.
    const int64_t calendar = int64_t(Data::CountDayForDaily()) + days;
    Data::SetCountDayForDaily(
        int32_t(std::min<int64_t>(calendar, std::numeric_limits<int32_t>::max())));
    // Moves on together with the count; otherwise the next start would add the same days again.
    Data::SetSaveDayForDaily(today);
}

void FireBaseController::SubmitEventClickBt(const std::string& nameBt) {
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("using_element", "element", nameBt);
}

void FireBaseController::FirebaseMessaging_MessageReceived(const eng::FirebaseMessage& message) {
    // The new total is stored before it is reported: with 4 stored, this message saves 5 and sends
    // "5".
    const int32_t count = Data::Count_noti_receive() + 1;
    Data::SetCount_noti_receive(count);
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("notifcation_firebase_receive", "value", std::to_string(count));
    eng::Log::Info("________________MessageReceived_________________");
    if (message.data.empty()) return;
    eng::Log::Info("data:");
    // Only the key picks the action; the value is just logged. A message with both keys asks for
    // both go-tos.
    for (const auto& [key, value] : message.data) {
        eng::Log::Info("  " + eng::SanitizeForLog(key) + ": " + eng::SanitizeForLog(value));
        if (key == "battle") {
            eng::Log::Info("________________Action Go Battle_________________");
            Invoke("GotoBattle", 0.25f, [this] { GotoBattle(); });
        } else if (key == "avatar") {
            eng::Log::Info("________________Action Go Avatar_________________");
            Invoke("GotoAvatar", 0.25f, [this] { GotoAvatar(); });
        }
    }
}

void FireBaseController::GotoBattle() {
    // Calling an empty std::function throws, so a request with no receiver is ignored.
    if (markGoTo) markGoTo(true);
}

void FireBaseController::GotoAvatar() {
    if (markGoTo) markGoTo(false);
}

ENG_REGISTER_COMPONENT(FireBaseController);
