#pragma once
// The game's stored values, one static accessor pair per key over the
// preference store. Nothing is cached: every getter reads the store, every
// setter writes it at once. Setters are "Set" + the getter's name.
//
// Booleans are stored as 1/0; only a stored 1 reads true. Unlock states read -1
// when never written. A stored integer of another kind or outside int32 is
// damage: it reads as the default and is logged once per key (the stored
// value is left as it is). Record getters throw eng::json::ParseError when the
// stored text is not a JSON object or a top-level member has the wrong type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/ConfigLevelDifficult.h"
#include "foundation/records/DataPremiumitems.h"
#include "foundation/records/DataStatusItem.h"
#include "foundation/records/IndexRandomDailyDeal.h"
#include "foundation/records/StatusBtLevel.h"
#include "foundation/records/StatusBtShop.h"
#include "platform/JsonRecord.h"

class Data {
  public:
    // Parses a stored record text; nothing for missing or blank text, throws
    // eng::json::ParseError when the text is not a JSON object or a top-level
    // member has the wrong type.
    template <class T>
    static std::optional<T> ReadRecord(std::string_view text) {
        // The search gives npos both for an empty text and for one made up of blanks and line
        // ends, so both count as not stored instead of reaching the parser, which rejects text
        // that is not a JSON object. A lone space gives nothing, while "{}" goes on to be parsed.
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
        // T cannot be deduced from the argument, so a caller names it, as in
        // ReadRecord<StatusBtShop>(text). A parse error is not caught here; a caller that must
        // survive damaged text has to catch it.
        return eng::json::FromStoredText<T>(text);
    }

    // The integer under key; nothing when it is damaged (another kind or out
    // of range, logged once), the default when it is missing.
    static std::optional<int32_t> StoredInt(std::string_view key, int32_t defaultValue);
    // Forgets which damaged keys were logged (a fresh process, for tests).
    static void ResetForTests();

    // Economy and progress. Coins and hearts are moved through Wallet; the
    // setters below are for seeding and tests.
    static int32_t CountCoin();
    // Takes the new total, not an amount to add.
    static void SetCountCoin(int32_t value);
    static int32_t CountHeart();
    static void SetCountHeart(int32_t value);
    static int32_t OldHeart();
    static void SetOldHeart(int32_t value);
    static int32_t oldRank();
    static void SetoldRank(int32_t value);
    static int32_t MyRank();
    static void SetMyRank(int32_t value);
    // Kept under "points_for_a_rank", a text that does not follow from the accessor's name.
    static int32_t PointsRank();
    static void SetPointsRank(int32_t value);
    static int32_t LevelBattleStoryUnlock();
    static void SetLevelBattleStoryUnlock(int32_t value);
    static int32_t Count_play_battle();
    static void SetCount_play_battle(int32_t value);
    static int32_t CountBattle();
    static void SetCountBattle(int32_t value);
    static int32_t CountRandomSkin();
    static void SetCountRandomSkin(int32_t value);
    static int32_t CharacterSelected();
    static void SetCharacterSelected(int32_t value);
    static int32_t CountIdItem();
    static void SetCountIdItem(int32_t value);
    static int32_t CountIdCharacter();
    static void SetCountIdCharacter(int32_t value);

    // Days, rewards and timers
    static int32_t CountDay();
    static void SetCountDay(int32_t value);
    static int32_t CountDayForDaily();
    static void SetCountDayForDaily(int32_t value);
    static std::string OldDay();
    static void SetOldDay(std::string_view value);
    static std::string SaveDayForDaily();
    static void SetSaveDayForDaily(std::string_view value);
    static bool TheFisrtDay();
    static void SetTheFisrtDay(bool value);
    static bool GetRewardDaily(int day);
    static void SetRewardDaily(int day, bool value);
    static int32_t SecondsQuitSpin();  // daily deal ("secondsQuit")
    static void SetSecondsQuitSpin(int32_t value);
    static bool FirstOpenDailyDeal();
    static void SetFirstOpenDailyDeal(bool value);
    static int32_t secondsQuitSpin();  // mystery box ("secondsQuitMB")
    static void SetsecondsQuitSpin(int32_t value);
    static bool firstOpenSpin();
    static void SetfirstOpenSpin(bool value);
    // The roulette cell of a box spin started but not yet granted; -1 none.
    static int32_t PendingSpinMB();
    static void SetPendingSpinMB(int32_t value);
    static bool GetFirst_start_level(int level);
    static void SetFirst_start_level(int level, bool value);

    // Records and avatar seeds
    static std::string ListCharacter();
    // Takes finished text, unlike the record setters below, which take a typed value. Whatever
    // format the list has is up to the caller.
    static void SetListCharacter(std::string_view value);
    // Returns a plain record and not an optional, so the type does not tell the caller whether one
    // was stored. Edits to the result reach the store only through SetStatusBtShop.
    static StatusBtShop GetStatusBtShop();
    static void SetStatusBtShop(const StatusBtShop& value);
    static IndexRandomDailyDeal GetDataIndexRandomDD();
    static void SetDataIndexRandomDD(const IndexRandomDailyDeal& value);
    static DataPremiumitems GetDataPremiumItems();
    static void SetDataPremiumItems(const DataPremiumitems& value);
    static StatusBtLevel GetStatusBtLevelBattle();
    static void SetStatusBtLevelBattle(const StatusBtLevel& value);
    static std::string DataAvatarShop();
    static void SetDataAvatarShop(std::string_view value);
    static std::string DataAvatarFake();
    static void SetDataAvatarFake(std::string_view value);
    static std::string dataAvatarMysteyBox();
    static void SetdataAvatarMysteyBox(std::string_view value);

    // Settings and one-time flags
    static bool StatusMusic();
    static void SetStatusMusic(bool value);
    static bool StatusSound();
    static void SetStatusSound(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);
    // GameController::Start sets this to true whenever it reads false, so a false written earlier
    // lasts only until the editor's controller next starts.
    static bool ShowInter();
    static void SetShowInter(bool value);
    static bool UnActiveBtBack();
    static void SetUnActiveBtBack(bool value);
    static bool ShowTextColorEye();
    static void SetShowTextColorEye(bool value);
    static bool ShowTextColorHair();
    static void SetShowTextColorHair(bool value);
    static bool FirstSavePicture();
    static void SetFirstSavePicture(bool value);
    static bool First_loading();
    static void SetFirst_loading(bool value);
    static bool PhotoAccepted();
    static void SetPhotoAccepted(bool value);
    static bool LockProduct8InShop();
    static void SetLockProduct8InShop(bool value);
    static bool UnlockCharDefault();
    static void SetUnlockCharDefault(bool value);
    static bool UnlockCharDefaultBS();
    static void SetUnlockCharDefaultBS(bool value);

    // Ad and notification counters
    static int32_t CountInter();
    static void SetCountInter(int32_t value);
    static int32_t CountVideo();
    static void SetCountVideo(int32_t value);
    static int32_t CountTotalAds();
    static void SetCountTotalAds(int32_t value);
    static int32_t Count_noti_receive();
    static void SetCount_noti_receive(int32_t value);
    static bool Create_noti();
    static void SetCreate_noti(bool value);

    // Mirrors of remote values
    static std::string User_win_percentage();
    static void SetUser_win_percentage(std::string_view value);
    static std::string Order_of_avatars();
    static void SetOrder_of_avatars(std::string_view value);
    static bool PreviewItem();
    static void SetPreviewItem(bool value);
    static bool Inter_open_tap();
    static void SetInter_open_tap(bool value);
    static bool Show_battle_when_first_play();
    static void SetShow_battle_when_first_play(bool value);
    static int32_t Level_start_show_doll_studio_invite();
    static void SetLevel_start_show_doll_studio_invite(int32_t value);
    // Returns text although the name reads like a flag, as Show_local_noti below also does. A
    // std::string does not convert to bool, so callers have to compare or parse it.
    static std::string Is_cross_promo_domain();
    static void SetIs_cross_promo_domain(std::string_view value);
    // This pair moves the raw text; GetLevelDifficult is the parsed view of it. Text that is not a
    // JSON object therefore fails there, when it is read, and not here.
    static std::string Level_difficult();
    static void SetLevel_difficult(std::string_view value);
    static std::string Native_exit();
    static void SetNative_exit(std::string_view value);
    static std::string Order_level_battle();
    static void SetOrder_level_battle(std::string_view value);
    static std::string Session_show_rate();
    static void SetSession_show_rate(std::string_view value);
    static bool Show_random_box();
    static void SetShow_random_box(bool value);
    static int32_t Interval_random_box();
    static void SetInterval_random_box(int32_t value);
    static int32_t Interval_random_box_ads();
    static void SetInterval_random_box_ads(int32_t value);
    static std::string Show_local_noti();
    static void SetShow_local_noti(std::string_view value);
    static bool Show_mystery_box();
    static void SetShow_mystery_box(bool value);
    static bool wish_mysterybox();
    static void Setwish_mysterybox(bool value);
    static bool Show_frame();
    static void SetShow_frame(bool value);
    static bool Halloween_frame();
    static void SetHalloween_frame(bool value);
    static bool Normal_frame();
    static void SetNormal_frame(bool value);
    static bool Noel_frame();
    static void SetNoel_frame(bool value);
    static bool update_gdpr();
    static void Setupdate_gdpr(bool value);
    // An integer among flags: values other than 0 and 1 are not folded to true or false.
    static int32_t show_aoa_first_time();
    static void Setshow_aoa_first_time(int32_t value);
    // The remote "level_difficult" text parsed; nothing when it is blank.
    static std::optional<ConfigLevelDifficult> GetLevelDifficult();

    // Values no screen uses
    static int32_t MyScore();
    static void SetMyScore(int32_t value);
    static int32_t Time_loading_inter();
    static void SetTime_loading_inter(int32_t value);
    static int32_t Time_loading_video();
    static void SetTime_loading_video(int32_t value);
    static int32_t Inter_app_open_frequency();
    static void SetInter_app_open_frequency(int32_t value);
    static int32_t Session_show_app_open();
    static void SetSession_show_app_open(int32_t value);
    static int32_t Inter_frequency();
    static void SetInter_frequency(int32_t value);
    static int32_t Inter_frequency_gameplay();
    static void SetInter_frequency_gameplay(int32_t value);
    static int32_t Inter_video_frequency();
    static void SetInter_video_frequency(int32_t value);
    static bool Check_no_internet();
    static void SetCheck_no_internet(bool value);
    // A getter, despite its first word: the stored name itself begins with "set", so the matching
    // setter has the word twice. Calling this one changes nothing.
    static bool SetConfigDefault();  // "setConfigDefault_2"
    static void SetSetConfigDefault(bool value);
    static bool TheFisrtStartGame();
    static void SetTheFisrtStartGame(bool value);
    static std::string IdAds();
    static void SetIdAds(std::string_view value);
    static bool GetItemInShop(int index);
    static void SetItemInShop(int index, bool value);
    // Both indexes are plain ints, so swapping them compiles and addresses another entry: (2, 5)
    // is template 2 with item 5, not the reverse.
    static bool GetStatusItemCharBox(int indexChar, int indexItem);
    static void SetStatusItemCharBox(int indexChar, int indexItem, bool value);
    // Nothing when no record is stored for the template.
    static std::optional<DataStatusItem> GetStatusItem(int indexChar);
    // Replaces the whole record of the template. To change one member, start from GetStatusItem,
    // and from a fresh record when that gives nothing.
    static void SetStatusItem(int indexChar, const DataStatusItem& value);

    // Unlock states: -1 never set, 0 locked, 1 unlocked. The editor and the
    // battles share the part key.
    static int32_t GetStatusPart(int indexChar, int indexPart);
    // The state is an integer and not a bool so that a part never written can be told from a
    // locked one. Compare the getter's result with 1: used as a plain condition, -1 would count as
    // true and pass for unlocked.
    static void SetStatusPart(int indexChar, int indexPart, int32_t value);
    // Reads the same entry as GetStatusPart for the same arguments, so a part set to 1 through
    // either setter reads 1 through both getters. Item states are not shared in this way.
    static int32_t GetStatusPartBS(int indexChar, int indexPart);
    static void SetStatusPartBS(int indexChar, int indexPart, int32_t value);
    // Editor form: the key ends in "True" for mystery-box grants, else "False".
    static int32_t GetStatusItemPart(int indexChar, int indexPart, int indexItem,
                                     bool VelaFirebaseeMysteyBox);
    // The flag is part of the key, so one item has two independent states. After writing 1 with
    // true, a read with false still gives what was stored under the "False" key, or -1 if nothing
    // was.
    static void SetStatusItemPart(int indexChar, int indexPart, int indexItem, int32_t value,
                                  bool VelaFirebaseeMysteyBox);
    // Battle form: no suffix.
    static int32_t GetStatusItemPartBS(int indexChar, int indexPart, int indexItem);
    // With no suffix this is a third entry for the same three numbers. Writing 1 here leaves both
    // editor entries as they were, so code that wants the item unlocked everywhere has to write
    // each of them.
    static void SetStatusItemPartBS(int indexChar, int indexPart, int indexItem, int32_t value);
};
