/*
 * Each getter and setter here turns its arguments into a key and makes one call on the preference
 * store. Plain keys get their accessor pairs from the three DATA_ macros, numbered keys are built
 * by Compose, and records travel as JSON text through ReadOrDefault, ReadRecord and WriteRecord.
 * Integer and boolean getters all end in StoredInt, which separates a missing value from a damaged
 * one. The state kept in memory is the set of keys already logged as damaged, so the accessors
 * need no set-up call and no particular order.
 */
#include "foundation/Data.h"

#include <initializer_list>
#include <set>

#include "foundation/DataKeynames.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using eng::PlayerPrefs;
using K = DataKeynames;

namespace {

// Lies outside the 0 and 1 of a real unlock state, so a caller can tell "never written" from
// "locked". Since it is passed to ReadInt as the default, a damaged unlock value reads as -1 too.
constexpr int32_t kUnlockUnset = -1;

// A function-local static is built on first use, so a read made during another file's static
// initialisation still finds a constructed set.
std::set<std::string, std::less<>>& LoggedDamage() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// Folds both fallback cases into one: StoredInt already gives the default for a missing key, and
// value_or supplies it for a damaged one. Code that has to tell the two apart must call StoredInt
// itself.
int32_t ReadInt(std::string_view key, int32_t defaultValue) {
    return Data::StoredInt(key, defaultValue).value_or(defaultValue);
}

// The default passes through the same integer test as a stored value. With a default of true, a
// missing or damaged key becomes 1 and reads true, while a stored 0 or 2 reads false.
bool ReadBool(std::string_view key, bool defaultValue) {
    return ReadInt(key, defaultValue ? 1 : 0) == 1;
}

// Writes just the two values that ReadBool distinguishes; the pair must change together or stored
// flags would flip their meaning.
void WriteBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Prefix followed by each number's decimal text, no separator.
std::string Compose(const char* prefix, std::initializer_list<int> numbers) {
    // Numbers are appended in list order, so Compose("status_unlock_part", {2, 5}) gives
    // "status_unlock_part25". Swapping the arguments addresses a different stored value.
    std::string key = prefix;
    for (int n : numbers) key += std::to_string(n);
    return key;
}

// Record under key, or the record's fresh default when nothing is stored.
template <class T>
T ReadOrDefault(std::string_view key) {
    // The default stands in only when ReadRecord returns nothing, that is for missing or blank
    // text. A ParseError from malformed text passes through to the caller instead of being turned
    // into a default record.
    return Data::ReadRecord<T>(PlayerPrefs::GetString(key)).value_or(T{});
}

// Replaces the whole stored text. To change one member, read the record, edit it and write it
// back, otherwise the other members return to whatever the passed record holds.
template <class T>
void WriteRecord(std::string_view key, const T& record) {
    PlayerPrefs::SetString(key, eng::json::ToText(record));
}

}  // namespace

// Yields the stored number or the default, or nothing on damage. The state returned by the store
// decides which, so a stored number that happens to equal the default still counts as present.
std::optional<int32_t> Data::StoredInt(std::string_view key, int32_t defaultValue) {
    int32_t value = defaultValue;
    auto state = PlayerPrefs::ReadInt(key, value);
    if (state == PlayerPrefs::IntState::kOk) return value;
    if (state == PlayerPrefs::IntState::kMissing) return defaultValue;
    // emplace reports true only when the key was not in the set yet, which limits the log to one
    // line per key however often a getter polls it.
    if (LoggedDamage().emplace(key).second) {
        eng::Log::Error(
            "Data: the stored value of \"" + std::string(key) + "\" is damaged (" +
            (state == PlayerPrefs::IntState::kOtherKind ? "not an integer" : "out of range") +
            "); reading " + std::to_string(defaultValue) + " and keeping it");
    }
    // Nothing has been written back, so the damaged value stays in the store until a setter
    // replaces it, and later reads of it end here again.
    return std::nullopt;
}

// Clears only the log memory, not the store: the next read of a key that is still damaged logs it
// again.
void Data::ResetForTests() {
    LoggedDamage().clear();
}

// Defines a getter and its setter from one key expression, so the two can't drift apart. Name is
// pasted after "Set" with its case kept: oldRank gives SetoldRank. Both must be declared in
// Data.h. The default appears in the getter alone, so changing it affects keys without a readable
// value and leaves stored ones as they are.
#define DATA_INT(Name, key, def)          \
    int32_t Data::Name() {                \
        return ReadInt(key, def);         \
    }                                     \
    void Data::Set##Name(int32_t value) { \
        PlayerPrefs::SetInt(key, value);  \
    }
// Same shape as DATA_INT, but goes through ReadBool and WriteBool so that the store holds 1 or 0.
// A flag declared with default true stays on until its setter stores false.
#define DATA_BOOL(Name, key, def)      \
    bool Data::Name() {                \
        return ReadBool(key, def);     \
    }                                  \
    void Data::Set##Name(bool value) { \
        WriteBool(key, value);         \
    }
// Hands the default to the store's own GetString, so text bypasses StoredInt and its damage log.
// The text is neither trimmed nor parsed here: a default of " " reaches the caller as one space.
#define DATA_TEXT(Name, key, def)                  \
    std::string Data::Name() {                     \
        return PlayerPrefs::GetString(key, def);   \
    }                                              \
    void Data::Set##Name(std::string_view value) { \
        PlayerPrefs::SetString(key, value);        \
    }

// Economy and progress
DATA_INT(CountCoin, K::countCoint, 0)
DATA_INT(CountHeart, K::countHeart, 0)
DATA_INT(OldHeart, K::oldHeart, 0)
DATA_INT(oldRank, "oldRank", 19006)
DATA_INT(MyRank, K::myRank, 212349)
DATA_INT(PointsRank, K::points_for_a_rank, 120)
DATA_INT(LevelBattleStoryUnlock, K::levelBattleStoryUnlock, 0)
DATA_INT(Count_play_battle, K::count_play_battle, 0)
DATA_INT(CountBattle, K::countBattle, 0)
DATA_INT(CountRandomSkin, K::countRandomSkin, 3)
DATA_INT(CharacterSelected, K::characterSelected, 0)
DATA_INT(CountIdItem, K::countIdItem, 0)
DATA_INT(CountIdCharacter, K::countIdCharacter, 0)

// Days, rewards and timers
DATA_INT(CountDay, K::countDay, 0)
DATA_INT(CountDayForDaily, K::countDayForDaily, 0)
DATA_TEXT(OldDay, K::oldDay, " ")
DATA_TEXT(SaveDayForDaily, K::saveDayForDaily, " ")
DATA_BOOL(TheFisrtDay, K::theFirstDay, false)
DATA_INT(SecondsQuitSpin, K::secondsQuit, 57600)
DATA_BOOL(FirstOpenDailyDeal, K::firstOpenDailyDeal, false)
DATA_INT(secondsQuitSpin, K::secondsQuitMB, 86400)
DATA_BOOL(firstOpenSpin, K::firstOpenSpin, false)
DATA_INT(PendingSpinMB, K::pendingSpinMB, -1)

bool Data::GetRewardDaily(int day) {
    // Each day has its own flag, for example "getRewardDaily3" for day 3, so a day that was never
    // written reads false whatever the other days hold.
    return ReadBool(Compose(K::getRewardDaily, {day}), false);
}
void Data::SetRewardDaily(int day, bool value) {
    WriteBool(Compose(K::getRewardDaily, {day}), value);
}
bool Data::GetFirst_start_level(int level) {
    return ReadBool(Compose(K::first_start_level, {level}), false);
}
void Data::SetFirst_start_level(int level, bool value) {
    WriteBool(Compose(K::first_start_level, {level}), value);
}

// Records and avatar seeds
DATA_TEXT(ListCharacter, K::saveCharacter, "")
DATA_TEXT(DataAvatarShop, K::dataAvatarShop, "")
DATA_TEXT(DataAvatarFake, K::dataAvatarFake, " ")
DATA_TEXT(dataAvatarMysteyBox, K::dataAvatarMB, "")

StatusBtShop Data::GetStatusBtShop() {
    // Gives a default-constructed record when none is stored, so callers need no first-run branch.
    // The three other getters built on ReadOrDefault behave alike.
    return ReadOrDefault<StatusBtShop>(K::statusBtShop);
}
void Data::SetStatusBtShop(const StatusBtShop& value) {
    WriteRecord(K::statusBtShop, value);
}
IndexRandomDailyDeal Data::GetDataIndexRandomDD() {
    return ReadOrDefault<IndexRandomDailyDeal>(K::indexRandomDailyDeal);
}
void Data::SetDataIndexRandomDD(const IndexRandomDailyDeal& value) {
    WriteRecord(K::indexRandomDailyDeal, value);
}
DataPremiumitems Data::GetDataPremiumItems() {
    return ReadOrDefault<DataPremiumitems>(K::premiumItems);
}
void Data::SetDataPremiumItems(const DataPremiumitems& value) {
    WriteRecord(K::premiumItems, value);
}
StatusBtLevel Data::GetStatusBtLevelBattle() {
    return ReadOrDefault<StatusBtLevel>(K::statusBtLevel);
}
void Data::SetStatusBtLevelBattle(const StatusBtLevel& value) {
    WriteRecord(K::statusBtLevel, value);
}

// Settings and one-time flags
DATA_BOOL(StatusMusic, K::statusMusic, true)
DATA_BOOL(StatusSound, K::statusSound, true)
DATA_BOOL(IsRated, K::is_rated, false)
DATA_BOOL(ShowInter, K::showInter, false)
DATA_BOOL(UnActiveBtBack, K::unActiveBtBack, true)
DATA_BOOL(ShowTextColorEye, K::showTextColorEye, false)
DATA_BOOL(ShowTextColorHair, K::showTextColorHair, false)
DATA_BOOL(FirstSavePicture, K::firstSavePicture, false)
DATA_BOOL(First_loading, K::first_loading, false)
DATA_BOOL(PhotoAccepted, K::photoAccepted, false)
DATA_BOOL(LockProduct8InShop, K::lockProduct8InShop, false)
DATA_BOOL(UnlockCharDefault, K::unlockCharDefault, false)
DATA_BOOL(UnlockCharDefaultBS, K::unlockCharDefaultBS, false)

// Ad and notification counters
DATA_INT(CountInter, K::countInter, 0)
DATA_INT(CountVideo, K::countVideo, 0)
DATA_INT(CountTotalAds, K::countTotalAds, 0)
DATA_INT(Count_noti_receive, K::count_noti_receive, 0)
DATA_BOOL(Create_noti, K::create_noti, true)

// Mirrors of remote values
DATA_TEXT(User_win_percentage, K::user_win_percentage, "")
DATA_TEXT(Order_of_avatars, K::order_of_avatars, "")
DATA_BOOL(PreviewItem, K::previewItem, false)
DATA_BOOL(Inter_open_tap, K::inter_open_tap, false)
DATA_BOOL(Show_battle_when_first_play, K::show_battle_when_first_play, false)
DATA_INT(Level_start_show_doll_studio_invite, K::level_start_show_doll_studio_invite, 3)
DATA_TEXT(Is_cross_promo_domain, K::is_cross_promo_domain, "")
DATA_TEXT(Level_difficult, K::level_difficult, "")
DATA_TEXT(Native_exit, K::native_exit, "")
DATA_TEXT(Order_level_battle, K::order_level_battle, "")
DATA_TEXT(Session_show_rate, K::session_show_rate, "")
DATA_BOOL(Show_random_box, K::show_random_box, true)
DATA_INT(Interval_random_box, K::interval_random_box, 300)
DATA_INT(Interval_random_box_ads, K::interval_random_box_ads, 60)
DATA_TEXT(Show_local_noti, K::show_local_noti, "")
DATA_BOOL(Show_mystery_box, K::show_mystery_box, false)
DATA_BOOL(wish_mysterybox, K::wish_mysterybox, false)
DATA_BOOL(Show_frame, K::Show_frame, false)
DATA_BOOL(Halloween_frame, K::Halloween_frame, false)
DATA_BOOL(Normal_frame, K::Normal_frame, false)
DATA_BOOL(Noel_frame, K::Noel_frame, false)
DATA_BOOL(update_gdpr, K::update_gdpr, false)
DATA_INT(show_aoa_first_time, K::show_aoa_first_time, 1)

std::optional<ConfigLevelDifficult> Data::GetLevelDifficult() {
    // Parses the text again on every call, so a change made through SetLevel_difficult shows at
    // once. Text that is not a valid record throws rather than giving nothing.
    return ReadRecord<ConfigLevelDifficult>(Level_difficult());
}

// Values no screen uses
DATA_INT(MyScore, K::myScore, 0)
DATA_INT(Time_loading_inter, K::time_loading_inter, 0)
DATA_INT(Time_loading_video, K::time_loading_video, 0)
DATA_INT(Inter_app_open_frequency, K::inter_app_open_frequency, 0)
DATA_INT(Session_show_app_open, K::session_show_app_open, 0)
DATA_INT(Inter_frequency, K::inter_frequency, 0)
DATA_INT(Inter_frequency_gameplay, K::inter_frequency_gameplay, 0)
DATA_INT(Inter_video_frequency, K::inter_video_frequency, 0)
DATA_BOOL(Check_no_internet, K::check_no_internet, false)
DATA_BOOL(SetConfigDefault, K::setConfigDefault, false)
DATA_BOOL(TheFisrtStartGame, K::theFirstStartGame, false)
DATA_TEXT(IdAds, K::idAds, "")

bool Data::GetItemInShop(int index) {
    return ReadBool(Compose(K::getItemInShop, {index}), false);
}
void Data::SetItemInShop(int index, bool value) {
    WriteBool(Compose(K::getItemInShop, {index}), value);
}
bool Data::GetStatusItemCharBox(int indexChar, int indexItem) {
    return ReadBool(Compose(K::status_item_char_box, {indexChar, indexItem}), false);
}
void Data::SetStatusItemCharBox(int indexChar, int indexItem, bool value) {
    WriteBool(Compose(K::status_item_char_box, {indexChar, indexItem}), value);
}
std::optional<DataStatusItem> Data::GetStatusItem(int indexChar) {
    // Passes the optional on instead of using ReadOrDefault, so the caller can see that this
    // template has no record yet.
    return ReadRecord<DataStatusItem>(PlayerPrefs::GetString(Compose(K::statusItem, {indexChar})));
}
void Data::SetStatusItem(int indexChar, const DataStatusItem& value) {
    WriteRecord(Compose(K::statusItem, {indexChar}), value);
}

// Unlock states
int32_t Data::GetStatusPart(int indexChar, int indexPart) {
    return ReadInt(Compose(K::status_unlock_part, {indexChar, indexPart}), kUnlockUnset);
}
void Data::SetStatusPart(int indexChar, int indexPart, int32_t value) {
    PlayerPrefs::SetInt(Compose(K::status_unlock_part, {indexChar, indexPart}), value);
}
int32_t Data::GetStatusPartBS(int indexChar, int indexPart) {
    // Forwards to the editor's accessor so both use one key: a part unlocked in one place reads as
    // unlocked in the other.
    return GetStatusPart(indexChar, indexPart);
}
void Data::SetStatusPartBS(int indexChar, int indexPart, int32_t value) {
    SetStatusPart(indexChar, indexPart, value);
}

namespace {
// Builds the editor's item key: (2, 4, 7, true) gives "status_unlock_item247True" and false gives
// "status_unlock_item247False". The two are separate stored values. The parentheses are needed
// because + binds tighter than ?:.
std::string EditorItemKey(int indexChar, int indexPart, int indexItem, bool fromMysteryBox) {
    return Compose(K::status_unlock_item, {indexChar, indexPart, indexItem}) +
           (fromMysteryBox ? "True" : "False");
}
}  // namespace

int32_t Data::GetStatusItemPart(int indexChar, int indexPart, int indexItem,
                                bool VelaFirebaseeMysteyBox) {
    // The flag picks which of the two values is read, with no fallback to the other: an item
    // stored as a mystery-box grant still reads -1 when asked for with false.
    return ReadInt(EditorItemKey(indexChar, indexPart, indexItem, VelaFirebaseeMysteyBox),
                   kUnlockUnset);
}
void Data::SetStatusItemPart(int indexChar, int indexPart, int indexItem, int32_t value,
                             bool VelaFirebaseeMysteyBox) {
    // Takes the same flag as the getter; writing with one flag and reading with the other misses
    // the value.
    PlayerPrefs::SetInt(EditorItemKey(indexChar, indexPart, indexItem, VelaFirebaseeMysteyBox),
                        value);
}
int32_t Data::GetStatusItemPartBS(int indexChar, int indexPart, int indexItem) {
    // Without the suffix, items 2, 4, 7 use "status_unlock_item247", which neither editor form
    // touches. Unlike parts, an item's battle state is therefore independent of its editor state.
    return ReadInt(Compose(K::status_unlock_item, {indexChar, indexPart, indexItem}), kUnlockUnset);
}
void Data::SetStatusItemPartBS(int indexChar, int indexPart, int indexItem, int32_t value) {
    PlayerPrefs::SetInt(Compose(K::status_unlock_item, {indexChar, indexPart, indexItem}), value);
}
