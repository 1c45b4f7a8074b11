/*
 * Gives Data.cpp the names under which it reads and writes the preference store. The constants
 * belong to the type, so no object is needed, and each is used either whole or as a prefix to
 * which Compose adds numbers. Defaults and value types are not recorded here but in Data.cpp,
 * which also spells out the key "oldRank" itself. Changing a text leaves the old value in the
 * store under a name that is no longer read, and the getter falls back to its default.
 */
#pragma once
// Key texts of the game's stored values. Composite keys are the prefix followed
// by their decimal arguments. Stored data depends on these exact texts.

struct DataKeynames {
    // Economy and progress
    static constexpr const char* countCoint = "countCoint";
    static constexpr const char* countHeart = "countHeart";
    static constexpr const char* oldHeart = "oldHeart";
    // Data::MyRank reads 212349 until a rank is stored.
    static constexpr const char* myRank = "myRank";
    static constexpr const char* points_for_a_rank = "points_for_a_rank";
    static constexpr const char* levelBattleStoryUnlock = "levelBattleStoryUnlock";
    static constexpr const char* count_play_battle = "count_play_battle";
    static constexpr const char* countBattle = "countBattle";
    // Starts at 3, not 0, when nothing is stored.
    static constexpr const char* countRandomSkin = "countRandomSkin";
    static constexpr const char* characterSelected = "characterSelected";
    static constexpr const char* countIdItem = "countIdItem";
    static constexpr const char* countIdCharacter = "countIdCharacter";

    // Days, rewards and timers
    static constexpr const char* countDay = "countDay";
    static constexpr const char* countDayForDaily = "countDayForDaily";
    // An unset day reads as a single space, so a test for empty text does not detect it.
    static constexpr const char* oldDay = "oldDay";
    static constexpr const char* saveDayForDaily = "saveDayForDaily";
    // The accessor is spelled Data::TheFisrtDay; search for that form to find its users.
    static constexpr const char* theFirstDay = "theFirstDay";
    // Used as a prefix only: day 3 is stored under "getRewardDaily3".
    static constexpr const char* getRewardDaily = "getRewardDaily";  // + day
    static constexpr const char* secondsQuit = "secondsQuit";
    static constexpr const char* firstOpenDailyDeal = "firstOpenDailyDeal";
    // Served by Data::secondsQuitSpin, while "secondsQuit" is served by Data::SecondsQuitSpin. The
    // accessors differ only in the case of one letter and have the same type, so a mix-up
    // compiles; their defaults are 86400 and 57600.
    static constexpr const char* secondsQuitMB = "secondsQuitMB";
    // The stored text is shorter than the constant's name, so look for "firstOS" in saved data.
    static constexpr const char* firstOpenSpin = "firstOS";
    // The cell a started box spin stops on, until its prize is stored.
    static constexpr const char* pendingSpinMB = "pendingSpinMB";
    // Level 12 is stored under "first_start_level12".
    static constexpr const char* first_start_level = "first_start_level";  // + level

    // Records and avatar seeds
    static constexpr const char* saveCharacter = "saveCharacter";
    // The final 1 is part of the fixed text, not an appended number.
    static constexpr const char* statusBtShop = "statusBtShop1";
    static constexpr const char* indexRandomDailyDeal = "indexRandomDailyDeal";
    static constexpr const char* premiumItems = "premiumItems";
    static constexpr const char* statusBtLevel = "statusBtLevel";
    static constexpr const char* dataAvatarShop = "dataAvatarShop";
    // Reads as one space when unset, which Data::ReadRecord treats as blank although the string is
    // not empty.
    static constexpr const char* dataAvatarFake = "dataAvatarFake";
    static constexpr const char* dataAvatarMB = "dataAvatarMB";

    // Settings and one-time flags
    static constexpr const char* statusMusic = "statusMusic";
    // Sound and music both read true until false is stored.
    static constexpr const char* statusSound = "statusSound";
    static constexpr const char* is_rated = "is_rated";
    static constexpr const char* showInter = "showInter";
    // Also defaults to true, unlike most flags in this group.
    static constexpr const char* unActiveBtBack = "unActiveBtBack";
    static constexpr const char* showTextColorEye = "showTextColorEye";
    static constexpr const char* showTextColorHair = "showTextColorHair";
    static constexpr const char* firstSavePicture = "firstSavePicture";
    static constexpr const char* first_loading = "first_loading";
    static constexpr const char* photoAccepted = "photoAccepted";
    static constexpr const char* lockProduct8InShop = "lockProduct8InShop";
    static constexpr const char* unlockCharDefault = "unlockCharDefault";
    static constexpr const char* unlockCharDefaultBS = "unlockCharDefaultBS";

    // Ad and notification counters
    static constexpr const char* countInter = "countInter";
    static constexpr const char* countVideo = "countVideo";
    static constexpr const char* countTotalAds = "countTotalAds";
    static constexpr const char* count_noti_receive = "count_noti_receive";
    // A flag that defaults to true, whereas the neighbouring counters are integers starting at 0.
    static constexpr const char* create_noti = "create_noti";

    // Mirrors of remote values
    static constexpr const char* user_win_percentage = "user_win_percentage";
    static constexpr const char* order_of_avatars = "order_of_avatars";
    static constexpr const char* previewItem = "previewItem";
    static constexpr const char* inter_open_tap = "inter_open_tap";
    static constexpr const char* show_battle_when_first_play = "show_battle_when_first_play";
    static constexpr const char* level_start_show_doll_studio_invite =
        "level_start_show_doll_studio_invite";
    static constexpr const char* is_cross_promo_domain = "is_cross_promo_domain";
    // Holds JSON text. Data::Level_difficult returns it raw and Data::GetLevelDifficult parses it.
    static constexpr const char* level_difficult = "level_difficult";
    static constexpr const char* native_exit = "native_exit";
    static constexpr const char* order_level_battle = "order_level_battle";
    static constexpr const char* session_show_rate = "session_show_rate";
    static constexpr const char* show_random_box = "show_random_box";
    static constexpr const char* interval_random_box = "interval_random_box";
    // Defaults to 60, against 300 for interval_random_box.
    static constexpr const char* interval_random_box_ads = "interval_random_box_ads";
    static constexpr const char* show_local_noti = "show_local_noti";
    static constexpr const char* show_mystery_box = "show_mystery_box";
    static constexpr const char* wish_mysterybox = "wish_mysterybox";
    // The capital letter here and in the three frame keys below is part of the stored text.
    static constexpr const char* Show_frame = "Show_frame";
    static constexpr const char* Halloween_frame = "Halloween_frame";
    static constexpr const char* Normal_frame = "Normal_frame";
    static constexpr const char* Noel_frame = "Noel_frame";
    static constexpr const char* update_gdpr = "update_gdpr";
    // Stored as an integer with default 1, so its getter returns a number and not a bool.
    static constexpr const char* show_aoa_first_time = "show_aoa_first_time";

    // Values no screen uses
    static constexpr const char* myScore = "myScore";
    static constexpr const char* time_loading_inter = "time_loading_inter";
    static constexpr const char* time_loading_video = "time_loading_video";
    static constexpr const char* inter_app_open_frequency = "inter_app_open_frequency";
    static constexpr const char* session_show_app_open = "session_show_app_open";
    static constexpr const char* inter_frequency = "inter_frequency";
    static constexpr const char* inter_frequency_gameplay = "inter_frequency_gameplay";
    static constexpr const char* inter_video_frequency = "inter_video_frequency";
    static constexpr const char* check_no_internet = "check_no_internet";
    // The suffix belongs to the key: a value stored under plain "setConfigDefault" is not read.
    static constexpr const char* setConfigDefault = "setConfigDefault_2";
    static constexpr const char* theFirstStartGame = "theFirstStartGame";
    static constexpr const char* idAds = "idAds";
    static constexpr const char* getItemInShop = "getItemInShop";  // + index
    // Template 3 with item 8 gives "status_item_char_box38"; the template number comes first.
    static constexpr const char* status_item_char_box =
        "status_item_char_box";                            // + template + item
    // Holds a whole record as JSON text, not a flag, under keys such as "charItem5". The text
    // shares nothing with the constant's name.
    static constexpr const char* statusItem = "charItem";  // + template

    // Unlock states
    static constexpr const char* status_unlock_part = "status_unlock_part";  // + template + slot
    // + template + slot + item (+ "True"/"False" in the editor's form)
    static constexpr const char* status_unlock_item = "status_unlock_item";
};
