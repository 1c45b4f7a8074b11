/*
 * Pins down how the Data accessors map onto the PlayerPrefs store: the key text, the stored kind,
 * the default, and the rule that reading never writes. Three tables pair accessors with their
 * keys, and loops run the same checks over each row, usually writing through one side (Data or
 * PlayerPrefs) and reading through the other. Further tests cover keys built from arguments and
 * records kept as JSON text, including damaged text. The expected keys are spelled out as literals
 * because values already stored can be found only under exactly those texts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Data.h"
#include "foundation/DataKeynames.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/TestBase.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

class DataTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        dir_ = DataDir();
    }

    // Rows in the store file, counted through a connection of its own.
    int StoredRowCount() const {
        sqlite3* db = nullptr;
        // Stays -1 if the file can't be opened or queried, so a failure can't pass for an empty
        // store.
        int count = -1;
        // Read-only, so a missing file is reported as a failure and not created by the check.
        if (sqlite3_open_v2((dir_ + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW) {
                count = sqlite3_column_int(s, 0);
            }
            sqlite3_finalize(s);
        }
        // Runs even after a failed open, since SQLite usually hands back a handle then too;
        // closing null does nothing. The statement is finalized first because an open one would
        // keep the connection from closing.
        sqlite3_close(db);
        return count;
    }

    std::string dir_;
};

// One row per integer setting. Plain function pointers are enough because these accessors take no
// key arguments.
struct IntKey {
    const char* key;
    int32_t def;
    int32_t (*get)();
    void (*set)(int32_t);
};
// The accessors deal in bool, but the store holds an integer under the key, as
// BoolKeysAreStoredAsOneOrZero checks.
struct BoolKey {
    const char* key;
    bool def;
    bool (*get)();
    void (*set)(bool);
};
// def may be a single space, which is a different default from the empty text.
struct TextKey {
    const char* key;
    const char* def;
    std::string (*get)();
    void (*set)(std::string_view);
};

// Accessor and key names often differ, so take the key from the row. SecondsQuitSpin and
// secondsQuitSpin differ only in the case of one letter, yet use "secondsQuit" and "secondsQuitMB"
// with different defaults. show_aoa_first_time belongs here and not among the flags: it is an
// integer that defaults to 1.
const std::vector<IntKey> kIntKeys = {
    {"countCoint", 0, &Data::CountCoin, &Data::SetCountCoin},
    {"countHeart", 0, &Data::CountHeart, &Data::SetCountHeart},
    {"oldHeart", 0, &Data::OldHeart, &Data::SetOldHeart},
    {"oldRank", 19006, &Data::oldRank, &Data::SetoldRank},
    {"myRank", 212349, &Data::MyRank, &Data::SetMyRank},
    {"points_for_a_rank", 120, &Data::PointsRank, &Data::SetPointsRank},
    {"levelBattleStoryUnlock", 0, &Data::LevelBattleStoryUnlock, &Data::SetLevelBattleStoryUnlock},
    {"count_play_battle", 0, &Data::Count_play_battle, &Data::SetCount_play_battle},
    {"countBattle", 0, &Data::CountBattle, &Data::SetCountBattle},
    {"countRandomSkin", 3, &Data::CountRandomSkin, &Data::SetCountRandomSkin},
    {"characterSelected", 0, &Data::CharacterSelected, &Data::SetCharacterSelected},
    {"countIdItem", 0, &Data::CountIdItem, &Data::SetCountIdItem},
    {"countIdCharacter", 0, &Data::CountIdCharacter, &Data::SetCountIdCharacter},
    {"countDay", 0, &Data::CountDay, &Data::SetCountDay},
    {"countDayForDaily", 0, &Data::CountDayForDaily, &Data::SetCountDayForDaily},
    {"secondsQuit", 57600, &Data::SecondsQuitSpin, &Data::SetSecondsQuitSpin},
    {"secondsQuitMB", 86400, &Data::secondsQuitSpin, &Data::SetsecondsQuitSpin},
    {"countInter", 0, &Data::CountInter, &Data::SetCountInter},
    {"countVideo", 0, &Data::CountVideo, &Data::SetCountVideo},
    {"countTotalAds", 0, &Data::CountTotalAds, &Data::SetCountTotalAds},
    {"count_noti_receive", 0, &Data::Count_noti_receive, &Data::SetCount_noti_receive},
    {"level_start_show_doll_studio_invite", 3, &Data::Level_start_show_doll_studio_invite,
     &Data::SetLevel_start_show_doll_studio_invite},
    {"interval_random_box", 300, &Data::Interval_random_box, &Data::SetInterval_random_box},
    {"interval_random_box_ads", 60, &Data::Interval_random_box_ads,
     &Data::SetInterval_random_box_ads},
    {"show_aoa_first_time", 1, &Data::show_aoa_first_time, &Data::Setshow_aoa_first_time},
    {"myScore", 0, &Data::MyScore, &Data::SetMyScore},
    {"time_loading_inter", 0, &Data::Time_loading_inter, &Data::SetTime_loading_inter},
    {"time_loading_video", 0, &Data::Time_loading_video, &Data::SetTime_loading_video},
    {"inter_app_open_frequency", 0, &Data::Inter_app_open_frequency,
     &Data::SetInter_app_open_frequency},
    {"session_show_app_open", 0, &Data::Session_show_app_open, &Data::SetSession_show_app_open},
    {"inter_frequency", 0, &Data::Inter_frequency, &Data::SetInter_frequency},
    {"inter_frequency_gameplay", 0, &Data::Inter_frequency_gameplay,
     &Data::SetInter_frequency_gameplay},
    {"inter_video_frequency", 0, &Data::Inter_video_frequency, &Data::SetInter_video_frequency},
};

// SetConfigDefault is a getter despite its name; its setter is SetSetConfigDefault. Flags that
// default to true need care, since a missing key and a stored 0 read differently for them.
const std::vector<BoolKey> kBoolKeys = {
    {"theFirstDay", false, &Data::TheFisrtDay, &Data::SetTheFisrtDay},
    {"firstOpenDailyDeal", false, &Data::FirstOpenDailyDeal, &Data::SetFirstOpenDailyDeal},
    {"firstOS", false, &Data::firstOpenSpin, &Data::SetfirstOpenSpin},
    {"statusMusic", true, &Data::StatusMusic, &Data::SetStatusMusic},
    {"statusSound", true, &Data::StatusSound, &Data::SetStatusSound},
    {"is_rated", false, &Data::IsRated, &Data::SetIsRated},
    {"showInter", false, &Data::ShowInter, &Data::SetShowInter},
    {"unActiveBtBack", true, &Data::UnActiveBtBack, &Data::SetUnActiveBtBack},
    {"showTextColorEye", false, &Data::ShowTextColorEye, &Data::SetShowTextColorEye},
    {"showTextColorHair", false, &Data::ShowTextColorHair, &Data::SetShowTextColorHair},
    {"firstSavePicture", false, &Data::FirstSavePicture, &Data::SetFirstSavePicture},
    {"first_loading", false, &Data::First_loading, &Data::SetFirst_loading},
    {"photoAccepted", false, &Data::PhotoAccepted, &Data::SetPhotoAccepted},
    {"lockProduct8InShop", false, &Data::LockProduct8InShop, &Data::SetLockProduct8InShop},
    {"unlockCharDefault", false, &Data::UnlockCharDefault, &Data::SetUnlockCharDefault},
    {"unlockCharDefaultBS", false, &Data::UnlockCharDefaultBS, &Data::SetUnlockCharDefaultBS},
    {"create_noti", true, &Data::Create_noti, &Data::SetCreate_noti},
    {"previewItem", false, &Data::PreviewItem, &Data::SetPreviewItem},
    {"inter_open_tap", false, &Data::Inter_open_tap, &Data::SetInter_open_tap},
    {"show_battle_when_first_play", false, &Data::Show_battle_when_first_play,
     &Data::SetShow_battle_when_first_play},
    {"show_random_box", true, &Data::Show_random_box, &Data::SetShow_random_box},
    {"show_mystery_box", false, &Data::Show_mystery_box, &Data::SetShow_mystery_box},
    {"wish_mysterybox", false, &Data::wish_mysterybox, &Data::Setwish_mysterybox},
    {"Show_frame", false, &Data::Show_frame, &Data::SetShow_frame},
    {"Halloween_frame", false, &Data::Halloween_frame, &Data::SetHalloween_frame},
    {"Normal_frame", false, &Data::Normal_frame, &Data::SetNormal_frame},
    {"Noel_frame", false, &Data::Noel_frame, &Data::SetNoel_frame},
    {"update_gdpr", false, &Data::update_gdpr, &Data::Setupdate_gdpr},
    {"check_no_internet", false, &Data::Check_no_internet, &Data::SetCheck_no_internet},
    {"setConfigDefault_2", false, &Data::SetConfigDefault, &Data::SetSetConfigDefault},
    {"theFirstStartGame", false, &Data::TheFisrtStartGame, &Data::SetTheFisrtStartGame},
};

// Three rows default to one space and the others to the empty text, so a caller testing for
// "nothing stored" can't use empty() on all of them.
const std::vector<TextKey> kTextKeys = {
    {"oldDay", " ", &Data::OldDay, &Data::SetOldDay},
    {"saveDayForDaily", " ", &Data::SaveDayForDaily, &Data::SetSaveDayForDaily},
    {"saveCharacter", "", &Data::ListCharacter, &Data::SetListCharacter},
    {"dataAvatarShop", "", &Data::DataAvatarShop, &Data::SetDataAvatarShop},
    {"dataAvatarFake", " ", &Data::DataAvatarFake, &Data::SetDataAvatarFake},
    {"dataAvatarMB", "", &Data::dataAvatarMysteyBox, &Data::SetdataAvatarMysteyBox},
    {"user_win_percentage", "", &Data::User_win_percentage, &Data::SetUser_win_percentage},
    {"order_of_avatars", "", &Data::Order_of_avatars, &Data::SetOrder_of_avatars},
    {"is_cross_promo_domain", "", &Data::Is_cross_promo_domain, &Data::SetIs_cross_promo_domain},
    {"level_difficult", "", &Data::Level_difficult, &Data::SetLevel_difficult},
    {"native_exit", "", &Data::Native_exit, &Data::SetNative_exit},
    {"order_level_battle", "", &Data::Order_level_battle, &Data::SetOrder_level_battle},
    {"session_show_rate", "", &Data::Session_show_rate, &Data::SetSession_show_rate},
    {"show_local_noti", "", &Data::Show_local_noti, &Data::SetShow_local_noti},
    {"idAds", "", &Data::IdAds, &Data::SetIdAds},
};

// The default is checked first, because the set that follows creates the key. Since reading stores
// nothing, a default changed later still reaches installs that never set the value.
TEST_F(DataTest, IntKeysHaveTheirTextKindAndDefault) {
    for (const auto& k : kIntKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.def);
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key)) << "reading the default must not store it";
        k.set(-12345);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, 0), -12345) << "stored under another key or kind";
        EXPECT_EQ(k.get(), -12345);
        // Stored by another writer: read straight from the store, no cache.
        PlayerPrefs::SetInt(k.key, 77);
        EXPECT_EQ(k.get(), 77);
        // A text under the key is another kind and reads as the default.
        PlayerPrefs::SetString(k.key, "77");
        // The text "77" is not converted to the number: a value of the wrong kind counts as
        // missing.
        EXPECT_EQ(k.get(), k.def);
    }
}

// The fallback -9 is neither 0 nor 1, so a missing key can't pass for a stored flag. False is
// written as 0, not by removing the key, which matters for flags that default to true.
TEST_F(DataTest, BoolKeysAreStoredAsOneOrZero) {
    for (const auto& k : kBoolKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.def);
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key));
        k.set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -9), 1);
        EXPECT_TRUE(k.get());
        k.set(false);
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -9), 0);
        EXPECT_FALSE(k.get());
    }
}

TEST_F(DataTest, OnlyAStoredOneReadsTrue) {
    struct Case {
        int32_t stored;
        bool expected;
    };
    // The 2 and -1 tell "equals 1" apart from the usual "is not zero".
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {INT32_MAX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // With a default of true, a stored 2 that reads false shows that the value was compared
        // and not replaced by the default.
        PlayerPrefs::SetInt("statusMusic", c.stored);  // default true
        EXPECT_EQ(Data::StatusMusic(), c.expected);
        PlayerPrefs::SetInt("is_rated", c.stored);  // default false
        EXPECT_EQ(Data::IsRated(), c.expected);
        // The flags with a number in their key follow the same rule.
        PlayerPrefs::SetInt("getRewardDaily3", c.stored);
        EXPECT_EQ(Data::GetRewardDaily(3), c.expected);
    }
}

TEST_F(DataTest, TextKeysHaveTheirTextAndDefault) {
    for (const auto& k : kTextKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.get(), k.def);
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key));
        // The two escaped bytes are one accented letter in UTF-8, so this also shows that
        // non-ASCII text survives unchanged.
        k.set("t\xC3\xA9xt");
        EXPECT_EQ(PlayerPrefs::GetString(k.key, "missing"), "t\xC3\xA9xt");
        EXPECT_EQ(k.get(), "t\xC3\xA9xt");
        k.set("");
        // The check has force for the rows whose default is a space; for the others the two texts
        // are equal.
        EXPECT_EQ(k.get(), "") << "a stored empty text is not the default";
    }
}

TEST_F(DataTest, KeyNameConstants) {
    struct Case {
        const char* constant;
        const char* text;
    };
    // The four whose names differ from their texts, and a sample of the rest.
    const Case cases[] = {
        {DataKeynames::firstOpenSpin, "firstOS"},
        {DataKeynames::statusItem, "charItem"},
        {DataKeynames::statusBtShop, "statusBtShop1"},
        {DataKeynames::setConfigDefault, "setConfigDefault_2"},
        {DataKeynames::countCoint, "countCoint"},
        {DataKeynames::status_unlock_item, "status_unlock_item"},
        {DataKeynames::status_unlock_part, "status_unlock_part"},
        {DataKeynames::Noel_frame, "Noel_frame"},
        {DataKeynames::dataAvatarMB, "dataAvatarMB"},
    };
    // Compares the characters, not the pointers. A changed constant would leave the values stored
    // under the old text unread.
    for (const auto& c : cases) EXPECT_STREQ(c.constant, c.text);
}

// The key is the base name followed by the arguments in decimal. Template 2, slot 16, item 5 gives
// "status_unlock_item" + "2" + "16" + "5", and the editor's form then adds "False" or "True". A
// negative argument keeps its sign: -1 and 3 end in "-13".
TEST_F(DataTest, CompositeKeysJoinDecimalArgumentsWithoutSeparator) {
    struct Case {
        const char* key;
        std::function<void()> write;  // stores 1 (or true)
        std::function<int32_t()> read;
        int32_t fresh;  // what the getter gives before any write
    };
    // In SetStatusItemPart the value to store is the fourth argument, ahead of the flag that goes
    // into the key. Status getters give -1 when nothing is stored, flag getters give 0.
    const std::vector<Case> cases = {
        {"status_unlock_item2165False", [] { Data::SetStatusItemPart(2, 16, 5, 1, false); },
         [] { return Data::GetStatusItemPart(2, 16, 5, false); }, -1},
        {"status_unlock_item2165True", [] { Data::SetStatusItemPart(2, 16, 5, 1, true); },
         [] { return Data::GetStatusItemPart(2, 16, 5, true); }, -1},
        {"status_unlock_item2165", [] { Data::SetStatusItemPartBS(2, 16, 5, 1); },
         [] { return Data::GetStatusItemPartBS(2, 16, 5); }, -1},
        {"status_unlock_part312", [] { Data::SetStatusPart(3, 12, 1); },
         [] { return Data::GetStatusPart(3, 12); }, -1},
        {"status_unlock_part033", [] { Data::SetStatusPartBS(0, 33, 1); },
         [] { return Data::GetStatusPartBS(0, 33); }, -1},
        {"status_unlock_part-13", [] { Data::SetStatusPart(-1, 3, 1); },
         [] { return Data::GetStatusPart(-1, 3); }, -1},
        {"getRewardDaily6", [] { Data::SetRewardDaily(6, true); },
         [] { return int32_t(Data::GetRewardDaily(6)); }, 0},
        {"first_start_level12", [] { Data::SetFirst_start_level(12, true); },
         [] { return int32_t(Data::GetFirst_start_level(12)); }, 0},
        {"getItemInShop4", [] { Data::SetItemInShop(4, true); },
         [] { return int32_t(Data::GetItemInShop(4)); }, 0},
        {"status_item_char_box122", [] { Data::SetStatusItemCharBox(1, 22, true); },
         [] { return int32_t(Data::GetStatusItemCharBox(1, 22)); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts from an empty store, so the first read shows the fresh value and a hit
        // under the key can come only from this case's write.
        PlayerPrefs::DeleteAll();
        EXPECT_EQ(c.read(), c.fresh);
        c.write();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -9), 1) << "not stored under the expected key";
        EXPECT_EQ(c.read(), 1);
        // Stored values of other writers are read back as they are.
        PlayerPrefs::SetInt(c.key, 0);
        // For the status getters a stored 0 is a value of its own, distinct from the -1 of a
        // missing key.
        EXPECT_EQ(c.read(), 0);
    }

    PlayerPrefs::DeleteAll();
    DataStatusItem record;
    record.listItems[2].unlock = false;
    Data::SetStatusItem(5, record);
    EXPECT_TRUE(PlayerPrefs::HasKey("charItem5"));
    EXPECT_EQ(Data::GetStatusItem(5), record);
    // Another index is another key, and a record with nothing stored is reported as absent, not as
    // a default one.
    EXPECT_EQ(Data::GetStatusItem(4), std::nullopt);
}

// "0" + "1" + "23" and "0" + "12" + "3" both give "0123", so a write to one item shows up on the
// other. A separator would keep them apart, but would also change the key texts under which
// existing values are stored.
TEST_F(DataTest, CompositeItemKeysCollideAsStored) {
    // Slot 1 item 23 and slot 12 item 3 of template 0 share one key text.
    Data::SetStatusItemPart(0, 1, 23, 1, false);
    EXPECT_EQ(Data::GetStatusItemPart(0, 12, 3, false), 1);
    Data::SetStatusItemPartBS(0, 12, 3, 0);
    EXPECT_EQ(Data::GetStatusItemPartBS(0, 1, 23), 0);
    // The editor's form and the battles' form never meet.
    EXPECT_EQ(Data::GetStatusItemPart(0, 1, 23, false), 1);
    // The "True" key was never written, so it is unaffected by the "False" one.
    EXPECT_EQ(Data::GetStatusItemPart(0, 1, 23, true), -1);
    // Editor and battles share the part key.
    Data::SetStatusPart(4, 7, 0);
    EXPECT_EQ(Data::GetStatusPartBS(4, 7), 0);
}

// Repeats the main defaults as literals, independent of the tables above, so a wrong edit to a
// table row can't hide a changed default here.
TEST_F(DataTest, FreshInstallReads) {
    EXPECT_EQ(Data::CountCoin(), 0);
    EXPECT_EQ(Data::CountHeart(), 0);
    EXPECT_EQ(Data::CountRandomSkin(), 3);
    EXPECT_EQ(Data::MyRank(), 212349);
    EXPECT_EQ(Data::oldRank(), 19006);
    EXPECT_TRUE(Data::StatusMusic());
    EXPECT_TRUE(Data::StatusSound());
    EXPECT_TRUE(Data::UnActiveBtBack());
    EXPECT_TRUE(Data::Show_random_box());
    EXPECT_EQ(Data::Interval_random_box(), 300);
    for (int t = 0; t < 6; ++t) {
        for (int slot = 0; slot < 34; ++slot) {
            // ASSERT stops at the first wrong value; the loops make 6 * 34 * (2 + 3 * 3) = 2244
            // reads, and one mistake could fail them all.
            ASSERT_EQ(Data::GetStatusPart(t, slot), -1);
            ASSERT_EQ(Data::GetStatusPartBS(t, slot), -1);
            for (int item = 0; item < 3; ++item) {
                ASSERT_EQ(Data::GetStatusItemPart(t, slot, item, false), -1);
                ASSERT_EQ(Data::GetStatusItemPart(t, slot, item, true), -1);
                ASSERT_EQ(Data::GetStatusItemPartBS(t, slot, item), -1);
            }
        }
    }
}

// Two kinds of getter meet here: the shop, daily deal, premium and level getters build a default
// record when nothing is stored, while GetLevelDifficult and GetStatusItem return nullopt, which
// the caller has to check.
TEST_F(DataTest, RecordGettersGiveFreshDefaultsWithoutStoringThem) {
    StatusBtShop shop = Data::GetStatusBtShop();
    // Must hold before entry 5 is indexed on the next line.
    ASSERT_EQ(shop.StatusBts.size(), 10u);
    EXPECT_EQ(shop.StatusBts[5], StatusBt(false, false, false, 4, 0, 2, 0, 0, 260, 100));
    EXPECT_EQ(Data::GetDataIndexRandomDD().indexRandoms,
              (std::vector<int32_t>{1, 10, 17, 22, 35, 55}));
    EXPECT_TRUE(Data::GetDataPremiumItems().nameItems.empty());
    EXPECT_EQ(Data::GetStatusBtLevelBattle().statusLevels.size(), 40u);
    EXPECT_EQ(Data::GetLevelDifficult(), std::nullopt);
    EXPECT_EQ(Data::GetStatusItem(0), std::nullopt);
    for (const char* key : {"statusBtShop1", "indexRandomDailyDeal", "premiumItems",
                            "statusBtLevel", "level_difficult", "charItem0"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }

    // Blank text counts as nothing stored.
    PlayerPrefs::SetString("statusBtShop1", "");
    EXPECT_EQ(Data::GetStatusBtShop(), StatusBtShop());
    PlayerPrefs::SetString("level_difficult", "  ");
    // Text of nothing but spaces is treated like empty text and does not raise the parse error
    // that damaged text does.
    EXPECT_EQ(Data::GetLevelDifficult(), std::nullopt);
}

TEST_F(DataTest, RecordsRoundTripThroughTheirKeys) {
    StatusBtShop shop;
    shop.StatusBts[2].buyItem = true;
    shop.StatusBts[2].countVideoBuyItem = 1;
    Data::SetStatusBtShop(shop);
    EXPECT_EQ(Data::GetStatusBtShop(), shop);
    // rfind from position 0 makes this a prefix match: it fixes the member names, their order and
    // the first entry's values without spelling out the whole list. The edited entry, number 2,
    // lies beyond the prefix and is covered by the comparison above.
    EXPECT_EQ(
        PlayerPrefs::GetString("statusBtShop1")
            .rfind(R"({"StatusBts":[{"buyItem":false,"buyTryOut":false,"buySave":false,)"
                   R"("limitVideoBuyItem":2,"countVideoBuyItem":0,"limitVideoBuyTryOrSave":2,)"
                   R"("countVideoBuyTryOut":0,"countVideoBuySave":0,"coinBuyItem":200,)"
                   R"("coinTryOrSave":70},)",
                   0),
        0u);

    IndexRandomDailyDeal deal;
    deal.indexRandoms = {0, 59, 3, 4, 5, 6};
    Data::SetDataIndexRandomDD(deal);
    // The whole text is compared, so the compact form without spaces is fixed as well.
    EXPECT_EQ(PlayerPrefs::GetString("indexRandomDailyDeal"), R"({"indexRandoms":[0,59,3,4,5,6]})");
    EXPECT_EQ(Data::GetDataIndexRandomDD(), deal);

    DataPremiumitems premium;
    premium.nameItems = {"f_hair_3", "outfit_12"};
    Data::SetDataPremiumItems(premium);
    EXPECT_EQ(PlayerPrefs::GetString("premiumItems"), R"({"nameItems":["f_hair_3","outfit_12"]})");
    EXPECT_EQ(Data::GetDataPremiumItems(), premium);

    StatusBtLevel levels;
    levels.statusLevels[0].win = true;
    Data::SetStatusBtLevelBattle(levels);
    EXPECT_EQ(Data::GetStatusBtLevelBattle(), levels);

    // This key is written as raw text and read as a record. The same text stays available through
    // Data::Level_difficult().
    Data::SetLevel_difficult(R"({"levelDifficults":[{"level_difficult":"Hard"}]})");
    auto difficulty = Data::GetLevelDifficult();
    ASSERT_TRUE(difficulty.has_value());
    ASSERT_EQ(difficulty->levelDifficults.size(), 1u);
    EXPECT_EQ(difficulty->levelDifficults[0].level_difficult, "Hard");
}

// Runs ten damaged texts against seven keys. A getter must throw eng::json::ParseError and leave
// the stored text alone, not fall back to defaults, which a later save would write over the
// player's data.
TEST_F(DataTest, DamagedRecordTextRaisesTheTypedErrorThatGuardsDrop) {
    struct Case {
        const char* key;
        const char* member;  // the record's top-level list
        std::function<void()> read;
    };
    const std::vector<Case> cases = {
        {"statusBtShop1", "StatusBts", [] { Data::GetStatusBtShop(); }},
        {"indexRandomDailyDeal", "indexRandoms", [] { Data::GetDataIndexRandomDD(); }},
        {"premiumItems", "nameItems", [] { Data::GetDataPremiumItems(); }},
        {"statusBtLevel", "statusLevels", [] { Data::GetStatusBtLevelBattle(); }},
        {"level_difficult", "levelDifficults", [] { Data::GetLevelDifficult(); }},
        {"charItem3", "listItems", [] { Data::GetStatusItem(3); }},
        {"saveCharacter", "listCharacter", [] { DataLibrary::GetInstanceFromData(); }},
    };
    // The switch outlives the loop and is turned back on the last line. The checks between are
    // EXPECTs, which carry on after a failure; an ASSERT would leave the test before that line.
    eng::Log::SetQuiet(true);
    for (const auto& c : cases) {
        // Opens the record with its real list name, so most of the damage sits where the reader
        // expects the list.
        const std::string m = std::string("{\"") + c.member + "\":";
        std::string deep = m;
        for (int i = 0; i < 500; ++i) deep += "{\"a\":";
        // The prefix opens one brace and the loop 500, so 501 are closed. The text is balanced
        // JSON and is rejected for its content, not for being cut short.
        deep += "1" + std::string(501, '}');
        // The entries of the wrong kind depend on the record: [1, 2, 3] would be a valid list for
        // indexRandoms, so the two records with plain values get objects and the others get
        // numbers. Wrapping the literals in std::string makes == compare text and not addresses.
        const std::vector<std::string> damaged = {
            m + "{}}",                         // wrong type: object
            m + "7}",                          // wrong type: number
            m + "\"text\"}",                   // wrong type: text
            m + "true}",                       // wrong type: bool
            c.key == std::string("indexRandomDailyDeal") || c.key == std::string("premiumItems")
                ? m + "[{}, {}]}"              // entries of the wrong kind
                : m + "[1, 2, 3]}",
            m + "[",                           // truncated
            "not json",
            "[1,2,3]",
            m + "[\"\xff\xfe\"]}",             // invalid UTF-8
            deep,                              // deep nesting
        };
        for (const auto& text : damaged) {
            // Cut to 40 characters because the deeply nested text runs to about 3000.
            SCOPED_TRACE(std::string(c.key) + " <- " + text.substr(0, 40));
            PlayerPrefs::SetString(c.key, text);
            EXPECT_THROW(c.read(), eng::json::ParseError);
            // The same read inside Guard: the error is caught there and shows up as a false
            // result.
            EXPECT_FALSE(eng::Guard("read record", c.read));
            // Nothing is replaced: the damaged text stays for inspection.
            EXPECT_EQ(PlayerPrefs::GetString(c.key), text);
        }
        // A short or empty list is a record, not damage.
        PlayerPrefs::SetString(c.key, m + "[]}");
        EXPECT_NO_THROW(c.read()) << c.key;
    }
    eng::Log::SetQuiet(false);
}

// The two lists behave differently. A short listItems is filled up to the size of a default
// record, while a short statusLevels keeps its stored length.
TEST_F(DataTest, ShortStoredListsReadWithTheirFixedSizes) {
    PlayerPrefs::SetString("charItem3", "{\"listItems\":[{}]}");
    ASSERT_TRUE(Data::GetStatusItem(3));
    EXPECT_EQ(Data::GetStatusItem(3)->listItems.size(), DataStatusItem{}.listItems.size());
    PlayerPrefs::SetString("statusBtLevel", "{\"statusLevels\":[{}]}");
    // One stored entry gives one, not the 40 of a default record, so code that indexes this list
    // has to check its size.
    EXPECT_EQ(Data::GetStatusBtLevelBattle().statusLevels.size(), 1u);
}

// HasKey asks the running store; this test asks the file, after calling the getters from the
// tables and those that take arguments or return records. A new getter has to be added here to be
// covered.
TEST_F(DataTest, ReadingEveryDefaultLeavesTheStoreEmpty) {
    for (const auto& k : kIntKeys) k.get();
    for (const auto& k : kBoolKeys) k.get();
    for (const auto& k : kTextKeys) k.get();
    Data::GetRewardDaily(0);
    Data::GetFirst_start_level(1);
    Data::GetItemInShop(2);
    Data::GetStatusItemCharBox(0, 1);
    Data::GetStatusItem(0);
    Data::GetStatusPart(0, 1);
    Data::GetStatusPartBS(0, 1);
    Data::GetStatusItemPart(0, 1, 2, false);
    Data::GetStatusItemPart(0, 1, 2, true);
    Data::GetStatusItemPartBS(0, 1, 2);
    Data::GetStatusBtShop();
    Data::GetDataIndexRandomDD();
    Data::GetDataPremiumItems();
    Data::GetStatusBtLevelBattle();
    Data::GetLevelDifficult();
    // Zero also means that the file was opened and the table found, since a failure would give -1.
    EXPECT_EQ(StoredRowCount(), 0);
    // The count itself is sound.
    Data::SetCountCoin(1);
    // One write shows up through a second connection with no explicit save, so the zero above was
    // not just data waiting to be written.
    EXPECT_EQ(StoredRowCount(), 1);
}

}  // namespace
