/*
 * Runs SeamlessData through whole simulated launches of the game and checks what it leaves behind.
 * The fixture registers five scenes, and loading "Start" builds the object with its seed texts
 * plus a recording router. Tests then step the engine and read results from three places: the
 * values stored through Data, the shared event list the routers write to, and the captured log
 * lines. The store outlives an engine reset within a test, so starting the game twice stands for a
 * relaunch on the same install. A derived fixture swaps the content folder to check how the same
 * fields are bound from layout and asset files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Data.h"
#include "foundation/SceneUi.h"
#include "foundation/SeamlessData.h"
#include "foundation/SharedSound.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/services/DeviceProfile.h"
#include "platform/ui/BackKeyHold.h"
#include "tests/support/StoreFaults.h"
#include "tests/support/TestBase.h"

namespace fs = std::filesystem;
using eng::Engine;
using eng::PlayerPrefs;

namespace {

// These values are the indexes under which SetUp registers the scenes, so LoadScene calls and the
// scene column of the back key table depend on them matching.
enum SceneIndex { kStart = 0, kGamePlay = 1, kBattleStory = 2, kBattle = 3, kLoading = 4 };

// A scene's UI controller that writes down what it is asked to open, and opens
// each popup once, as the real routers do.
class TestRouter : public eng::Behaviour, public SceneUi {
  public:
    // The event list is borrowed and must outlive the router. All routers of a test share one
    // list, and the scene prefix tells which of them was asked.
    TestRouter(std::string scene, std::vector<std::string>* events)
        : scene_(std::move(scene)), events_(events) {}
    // Registration happens in Awake, so a router can be found as soon as AddComponent returns,
    // without stepping a frame.
    void Awake() override { SceneUi::Register(scene_, this); }

    void OpenPopupError() override { Open(errorOpen, "OpenPopupError"); }
    void ClosePopupError() override { errorOpen = false; }
    void OpenScreenQuit() override { Open(quitOpen, "OpenScreenQuit"); }
    void CloseScreenQuit() override { quitOpen = false; }
    void OpenPopupRate() override { Open(rateOpen, "OpenPopupRate"); }
    void ClosePopupRate() override { rateOpen = false; }

    bool errorOpen = false, quitOpen = false, rateOpen = false;

  private:
    // Only a change from closed to open is recorded. A key held for several frames therefore
    // leaves one event, and a second event needs a Close call in between.
    void Open(bool& open, const char* what) {
        if (open) return;
        open = true;
        events_->push_back(scene_ + ":" + what);
    }
    std::string scene_;
    std::vector<std::string>* events_;
};

class TestSound : public eng::Behaviour, public SharedSound {
  public:
    // Takes the place of the game's sound object. SeamlessData picks it up in its own start, so
    // this has to exist before that frame runs.
    void Awake() override { SharedSound::Register(this); }
    void PlaySoundClick() override { clicks++; }
    int clicks = 0;
};

// Builds a seed avatar from (slot, item) pairs. Avatar(3, {{17, 7}}) is template 3 wearing item 7
// in slot 17 and nothing elsewhere.
DataCharacter Avatar(int indexChar, std::vector<std::pair<int, int>> sprites) {
    DataCharacter c;
    c.characterIndex = indexChar;
    // -1 marks an empty slot. Zero would not do, because item 0 is a real item number with a
    // status of its own.
    c.indexSpritePart.fill(-1);
    for (auto [slot, item] : sprites) c.indexSpritePart[size_t(slot)] = item;
    return c;
}

// Serialises the avatars as a DataLibrary, the JSON form in which the content carries its seeds.
// The list is taken by value so that it can be moved in.
std::string SeedText(std::vector<DataCharacter> avatars) {
    DataLibrary lib;
    lib.listCharacter = std::move(avatars);
    return eng::json::ToText(lib);
}

// Same layout as Avatar, but as the Character type that the preset looks are made of.
Character Look(int indexChar, std::vector<std::pair<int, int>> sprites) {
    Character c;
    c.characterIndex = indexChar;
    c.indexSpritePart.fill(-1);
    for (auto [slot, item] : sprites) c.indexSpritePart[size_t(slot)] = item;
    return c;
}

// What the "Start" scene's object carries.
struct Content {
    // The four seeds are JSON text that is parsed when used, while the looks are held as a ready
    // object. That is why tests can damage a seed by cutting its text but shorten the looks with
    // resize.
    std::string shop, fake, mysteryBox, battleStory;
    DefaultCharacter looks;
};

// Shop avatars lock slot 16 item 10 + i and share slot 9 item 2 with the looks;
// one more shop avatar, look and battle-story avatar than the one-time unlocks read.
Content FullContent() {
    Content c;
    std::vector<DataCharacter> shop;
    // Nine avatars share six templates, so the item number keeps their keys apart: avatar 1 is
    // template 1 with item 11, and avatar 7 is template 1 again with item 17.
    for (int i = 0; i < 9; i++) shop.push_back(Avatar(i % 6, {{16, 10 + i}, {9, 2}}));
    // Gives one avatar a slot of its own besides the two common ones, to show that the lock covers
    // more than fixed slots.
    shop[0].indexSpritePart[23] = 4;
    // The tenth avatar uses a slot and item found nowhere else, so any status on (3, 17, 7) would
    // prove that the lock read too far.
    shop.push_back(Avatar(3, {{17, 7}}));
    c.shop = SeedText(shop);
    // Slot 9 item 2 collides with the shop avatars on purpose and shows which step ran last. Slot
    // 5 item 1 appears only here and so identifies the preset step alone.
    for (int t = 0; t < 6; t++) c.looks.listCharacter.push_back(Look(t, {{9, 2}, {5, 1}}));
    c.looks.listCharacter.push_back(Look(0, {{22, 9}}));
    std::vector<DataCharacter> story;
    // Slot 0 holds the skin, the same number 3 for all of them, while slot 16 gives each avatar
    // its own item. The last one, a = 20, is template 2 with item 40.
    for (int a = 0; a < 21; a++) story.push_back(Avatar(a % 6, {{0, 3}, {16, 20 + a}}));
    c.battleStory = SeedText(story);
    c.fake = SeedText({Avatar(1, {{16, 1}})});
    c.mysteryBox = SeedText({Avatar(2, {{16, 2}}), Avatar(4, {{16, 3}})});
    return c;
}

class SeamlessDataTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        eng::DeviceProfile::Reset();
        // The lambda reads launch_ when it is called, so a test can change the launch number
        // between runs without registering a new source.
        SeamlessData::SetLaunchNumberSource([this] { return launch_; });
        content_ = FullContent();

        // The callback reads content_ at each load of "Start", so a test edits content_ first and
        // then starts the game. The fields are filled after the component is added and before the
        // first step, so they are in place when its start runs.
        eng::SceneManager::Register(kStart, "Start", [this](eng::Scene&) {
            auto* g = eng::GameObject::Create("SeamlessData");
            auto* sd = g->AddComponent<SeamlessData>();
            sd->dataAvatarShop = content_.shop;
            sd->dataAvatarFake = content_.fake;
            sd->dataAvatarMysteyBox = content_.mysteryBox;
            sd->dataAvatarBattleStory = content_.battleStory;
            sd->defaultCharacter = content_.looks;
            eng::GameObject::Create("UiControllerStart")
                ->AddComponent<TestRouter>("Start", &events_);
        });
        // Makes a scene callback that holds just a router. The name is kept as a raw pointer,
        // which works because the callers pass string literals.
        auto withRouter = [this](const char* scene) {
            return [this, scene](eng::Scene&) {
                eng::GameObject::Create("Router")->AddComponent<TestRouter>(scene, &events_);
            };
        };
        eng::SceneManager::Register(kGamePlay, "GamePlay", withRouter("GamePlay"));
        eng::SceneManager::Register(kBattleStory, "BattleStory", withRouter("BattleStory"));
        eng::SceneManager::Register(kBattle, "Battle", withRouter("Battle"));
        // Left without a router on purpose, for the cases where the back key finds nobody to ask.
        eng::SceneManager::Register(kLoading, "Loading", [](eng::Scene&) {});
    }

    void TearDown() override {
        // Device settings are global, so a test that turns Android off would otherwise affect the
        // next one.
        eng::DeviceProfile::Reset();
        TestBase::TearDown();
    }
    // Info lines apart from warnings and errors.
    void OnLog(eng::LogLevel level, std::string_view line) override {
        (level == eng::LogLevel::Info ? lines_ : errors_).emplace_back(line);
    }

    // A run of the game: a fresh engine and the "Start" scene, first frame done.
    void StartGame() {
        // Clears the engine but not the stored preferences, which is what makes a second call act
        // as a relaunch. Input is reset as well so that a key held in the previous run is not
        // still down.
        Engine::Get().Reset();
        eng::Input::Reset();
        eng::SceneManager::LoadScene(kStart);
        // One frame is enough for the seeds to reach the store, but the one-time seeding waits for
        // a later moment that the tests reach with RunFor.
        Engine::Get().Step(kFrame);
    }

    void PressBack() {
        // The key stays down until ReleaseBack, so frames stepped in between count as holding it.
        eng::Input::InjectKey(eng::KeyCode::Escape, true);
        Engine::Get().Step(kFrame);
    }
    void ReleaseBack() {
        eng::Input::InjectKey(eng::KeyCode::Escape, false);
        Engine::Get().Step(kFrame);
    }

    // Counts whole lines equal to the text. A longer line that merely contains it does not count,
    // unlike in AnyContains.
    int Count(const std::vector<std::string>& lines, std::string_view text) const {
        int n = 0;
        for (auto& l : lines) n += l == text;
        return n;
    }
    bool AnyContains(const std::vector<std::string>& lines, std::string_view text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    Content content_;
    // An empty value stands for a launch number that is not known yet.
    std::optional<int32_t> launch_ = 1;
    std::vector<std::string> events_;
    std::vector<std::string> lines_, errors_;
};

// ---- start-up ----

TEST_F(SeamlessDataTest, FirstCopySurvivesLoadsAndSecondCopyGoesKeepingHandOffs) {
    StartGame();
    SeamlessData* first = SeamlessData::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isAndroid);
    // Three values that one scene leaves for the next. They must still be there after the
    // duplicate has come and gone.
    first->levelBattleStory = 7;
    first->onPopupStart = true;
    first->typeViewCharacter = TypeViewCharacter::characterInShop;

    eng::SceneManager::LoadScene(kGamePlay);
    Engine::Get().Step(kFrame);
    ASSERT_EQ(SeamlessData::instance.get(), first);
    eng::SceneManager::LoadScene(kStart);  // brings a second copy
    // Gives the second copy frames in which to wake up, notice the first one and be removed.
    Engine::Get().RunFrames(2);

    EXPECT_EQ(SeamlessData::instance.get(), first);
    // Looking at the instance alone could not show a leftover duplicate, so the roots of all
    // loaded scenes are searched for the component.
    std::vector<SeamlessData*> live;
    for (eng::Scene* s : eng::SceneManager::LoadedScenes())
        for (auto& root : s->roots())
            if (auto* sd = root->GetComponent<SeamlessData>()) live.push_back(sd);
    EXPECT_EQ(live, std::vector<SeamlessData*>{first});
    EXPECT_EQ(first->levelBattleStory, 7);
    EXPECT_TRUE(first->onPopupStart);
    EXPECT_EQ(first->typeViewCharacter, TypeViewCharacter::characterInShop);
}

TEST_F(SeamlessDataTest, StartSetsSixtyFramesWithoutVSync) {
    // Both settings start at values other than the expected ones, so the result has to come from
    // the start itself.
    eng::Time::SetVSyncCount(1);
    eng::Time::SetTargetFrameRate(30);
    StartGame();
    EXPECT_EQ(eng::Time::vSyncCount(), 0);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
}

TEST_F(SeamlessDataTest, SeedsAreCopiedIntoTheStoreAtEveryStart) {
    // Old values are planted first, to show that the copy overwrites and does not merely fill an
    // empty store.
    Data::SetDataAvatarShop("old shop");
    Data::SetDataAvatarFake("old fake");
    Data::SetdataAvatarMysteyBox("old box");
    StartGame();  // the first frame, well before the one-time unlocks
    EXPECT_EQ(Data::DataAvatarShop(), content_.shop);
    EXPECT_EQ(Data::DataAvatarFake(), content_.fake);
    EXPECT_EQ(Data::dataAvatarMysteyBox(), content_.mysteryBox);

    // Installed content changes between runs; the store follows it.
    content_.shop = SeedText({Avatar(5, {{16, 1}})});
    content_.fake = SeedText({});
    content_.mysteryBox = SeedText({Avatar(0, {{3, 3}})});
    StartGame();
    EXPECT_EQ(Data::DataAvatarShop(), content_.shop);
    EXPECT_EQ(Data::DataAvatarFake(), content_.fake);
    EXPECT_EQ(Data::dataAvatarMysteyBox(), content_.mysteryBox);
}

TEST_F(SeamlessDataTest, ClickGoesToTheSoundObjectAndSnowFollowsTheSwitch) {
    // The objects are built by hand here instead of through StartGame, so that the click can be
    // tried before the component's first frame.
    Engine::Get().Reset();
    auto* sound = eng::GameObject::Create("SoundController")->AddComponent<TestSound>();
    auto* g = eng::GameObject::Create("SeamlessData");
    auto* sd = g->AddComponent<SeamlessData>();
    sd->PlaySoundClick();  // before its start: no sound object taken yet
    EXPECT_EQ(sound->clicks, 0);
    sd->fxSnow = eng::GameObject::Create("FxSnow", g);
    Engine::Get().Step(kFrame);
    sd->PlaySoundClick();
    EXPECT_EQ(sound->clicks, 1);

    sd->SetActiveSnow(false);
    EXPECT_FALSE(sd->fxSnow->activeSelf());
    sd->SetActiveSnow(true);
    EXPECT_TRUE(sd->fxSnow->activeSelf());

    // The sound pointer dangles from here on, so the click count is not read again. The calls
    // below pass simply by returning.
    eng::DestroyImmediate(sound->gameObject());
    sd->PlaySoundClick();  // the sound object is gone: nothing, no crash
    eng::DestroyImmediate(sd->fxSnow.get());
    sd->SetActiveSnow(true);
}

// ---- one-time seeding ----

TEST_F(SeamlessDataTest, FreshInstallIsSeededOnceAfterTheDelayInOrder) {
    StartGame();
    // The delay is bracketed: nothing has happened 0.15 s after the first frame, and everything is
    // done 0.1 s later.
    Engine::Get().RunFor(0.15);
    EXPECT_FALSE(Data::LockProduct8InShop());
    // A status is -1 when nothing is stored for the item, 0 when it is locked and 1 when it is
    // unlocked. The last argument selects the mystery-box form, which keeps separate values.
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), -1);

    Engine::Get().RunFor(0.1);
    EXPECT_TRUE(Data::LockProduct8InShop());
    EXPECT_TRUE(Data::UnlockCharDefault());
    EXPECT_TRUE(Data::UnlockCharDefaultBS());

    // Shop avatars 0 to 8: their items locked in the editor form.
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(Data::GetStatusItemPart(i % 6, 16, 10 + i, false), 0) << "shop avatar " << i;
    EXPECT_EQ(Data::GetStatusItemPart(0, 23, 4, false), 0);
    EXPECT_EQ(Data::GetStatusItemPart(3, 17, 7, false), -1) << "tenth shop avatar";
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, true), -1) << "mystery-box form untouched";

    // Preset looks 0 to 5 run after the shop lock: the shared item ends unlocked.
    for (int t = 0; t < 6; t++) {
        EXPECT_EQ(Data::GetStatusItemPart(t, 9, 2, false), 1) << "template " << t;
        EXPECT_EQ(Data::GetStatusItemPart(t, 5, 1, false), 1) << "template " << t;
    }
    EXPECT_EQ(Data::GetStatusItemPart(0, 22, 9, false), -1) << "seventh look";

    // Battle-story avatars 0 to 19 in the battle form, every skin of their template.
    for (int a = 0; a < 20; a++) {
        EXPECT_EQ(Data::GetStatusItemPartBS(a % 6, 16, 20 + a), 1) << "battle avatar " << a;
        EXPECT_EQ(Data::GetStatusItemPart(a % 6, 16, 20 + a, false), -1) << "editor form";
    }
    // Written as a % 6 like the others: avatar 20 would unlock item 40 of template 2.
    EXPECT_EQ(Data::GetStatusItemPartBS(20 % 6, 16, 40), -1) << "21st battle avatar";
    for (int t = 0; t < 6; t++) {
        // The avatars name only skin 3, yet items 0 to 29 of slot 0 are all unlocked. Item 30
        // marks the end of that range.
        for (int k = 0; k < 30; k++) EXPECT_EQ(Data::GetStatusItemPartBS(t, 0, k), 1);
        EXPECT_EQ(Data::GetStatusItemPartBS(t, 0, 30), -1);
    }

    // The player unlocks a shop item and relocks a preset one; neither the rest
    // of this run nor a second start seeds again.
    Data::SetStatusItemPart(1, 16, 11, 1, false);
    Data::SetStatusItemPart(2, 5, 1, 0, false);
    Data::SetStatusItemPartBS(3, 16, 23, 0);
    Engine::Get().RunFor(1.0);
    StartGame();
    // Long enough to pass the delay again, otherwise a second seeding could not have shown up yet.
    Engine::Get().RunFor(0.5);
    EXPECT_EQ(Data::GetStatusItemPart(1, 16, 11, false), 1);
    EXPECT_EQ(Data::GetStatusItemPart(2, 5, 1, false), 0);
    EXPECT_EQ(Data::GetStatusItemPartBS(3, 16, 23), 0);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// A kill at any write of the first start leaves each step done with its flag
// or not begun without it; the next start then finishes the seeding.
TEST_F(SeamlessDataTest, AKillDuringTheFirstStartNeverLeavesAStepHalfDone) {
    const std::string file = DataDir() + "/prefs.db";
    // Describes one seeding step by its flag, by a count of the keys that only this step writes,
    // and by the count expected once it is complete.
    struct Step {
        const char* name;
        bool (*done)();
        std::function<int()> seeded;  // how many of the step's own keys it wrote
        int keys;
    };
    const Step steps[] = {
        {"shop lock", &Data::LockProduct8InShop,
         [] {
             int n = 0;
             // Counts by slot 16 and leaves out slot 9 item 2, because the preset step later turns
             // that one to 1.
             for (int i = 0; i < 9; i++) n += Data::GetStatusItemPart(i % 6, 16, 10 + i, false) == 0;
             return n;
         },
         9},
        {"preset looks", &Data::UnlockCharDefault,
         [] {
             int n = 0;
             // Slot 5 item 1 is used because no shop avatar has it. Slot 9 item 2 would also be
             // touched by the shop lock.
             for (int t = 0; t < 6; t++) n += Data::GetStatusItemPart(t, 5, 1, false) == 1;
             return n;
         },
         6},
        {"battle avatars", &Data::UnlockCharDefaultBS,
         [] {
             int n = 0;
             // The total is 20 avatar items in slot 16 plus 6 templates times 30 skins in slot 0,
             // so 200 keys with no overlap.
             for (int a = 0; a < 20; a++) n += Data::GetStatusItemPartBS(a % 6, 16, 20 + a) == 1;
             for (int t = 0; t < 6; t++)
                 for (int k = 0; k < 30; k++) n += Data::GetStatusItemPartBS(t, 0, k) == 1;
             return n;
         },
         20 + 180},
    };
    auto check = [&] {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // The rule under test is all or nothing: a set flag goes with the full count, and an
            // unset flag goes with none of the keys.
            EXPECT_EQ(step.seeded(), step.done() ? step.keys : 0);
        }
    };
    // The writes of a first start, and where each step's flag is written.
    std::vector<int> flags;
    int writes = 0;
    // A first run without a kill numbers the writes from zero. The value pushed for a flag is the
    // position of that very write, since the counter moves on afterwards.
    eng::PlayerPrefs::SetWriteObserver([&](std::string_view key) {
        if (key == "lockProduct8InShop" || key == "unlockCharDefault" ||
            key == "unlockCharDefaultBS")
            flags.push_back(writes);
        ++writes;
    });
    StartGame();
    Engine::Get().RunFor(0.3);
    // The observer refers to local variables and must not count the runs that follow, so it is
    // removed before they begin.
    eng::PlayerPrefs::SetWriteObserver(nullptr);
    ASSERT_EQ(flags.size(), 3u);
    // Guards the test itself: fewer writes than the three steps need would mean the measuring run
    // ended before the seeding did.
    ASSERT_GT(writes, 9 + 6 + 200);
    // Around every step's start and end, and every 25th write between.
    std::set<int> at;
    for (int f : flags)
        for (int d = -1; d <= 1; ++d) at.insert(f + d);
    for (int n = 0; n < writes; n += 25) at.insert(n);
    at.insert(writes - 1);
    for (int n : at) {
        // The neighbours of a flag can fall outside the run, for instance one past the last write.
        if (n < 0 || n >= writes) continue;
        SCOPED_TRACE("killed at write " + std::to_string(n));
        // Each kill starts from an empty store, so the write numbers measured above still fit.
        eng::PlayerPrefs::DeleteAll();
        // The result is asserted so that a run which ended in any other way is not taken for a
        // killed one.
        ASSERT_EQ(testsupport::RunKilledAtWrite(file, n,
                                                [&] {
                                                    StartGame();
                                                    Engine::Get().RunFor(0.3);
                                                }),
                  testsupport::FaultEnd::kFaulted);
        check();
        // The next start completes what the kill left.
        StartGame();
        Engine::Get().RunFor(0.3);
        // Here the full count is expected whatever the flags were, since the second start has to
        // finish what was left.
        for (const Step& step : steps) EXPECT_EQ(step.seeded(), step.keys) << step.name;
    }
}

TEST_F(SeamlessDataTest, EachStepRunsOnItsOwnFlag) {
    // An install that already ran the first two steps gets only the third.
    Data::SetLockProduct8InShop(true);
    Data::SetUnlockCharDefault(true);
    StartGame();
    Engine::Get().RunFor(0.3);
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), -1);
    EXPECT_EQ(Data::GetStatusItemPart(0, 9, 2, false), -1);
    EXPECT_EQ(Data::GetStatusItemPartBS(0, 16, 20), 1);
}

TEST_F(SeamlessDataTest, SeedingSurvivesALeaveBeforeTheDelay) {
    StartGame();
    // The scene is left after a single frame, before the delay is over. The pending work has to
    // travel with the surviving object.
    eng::SceneManager::LoadScene(kGamePlay);
    Engine::Get().RunFor(0.3);
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), 0);
    EXPECT_EQ(Data::GetStatusItemPart(0, 9, 2, false), 1);
    EXPECT_EQ(Data::GetStatusItemPartBS(0, 16, 20), 1);
}

TEST_F(SeamlessDataTest, DamagedShopSeedIsNotRetriedAndHoldsNothingElseBack) {
    // Cut off in the middle of the array, so it cannot be parsed.
    content_.shop = "{\"listCharacter\": [";
    StartGame();
    Engine::Get().RunFor(0.3);
    // The flag is set even though nothing was locked. This is what keeps a broken seed from being
    // tried again at each launch.
    EXPECT_TRUE(Data::LockProduct8InShop());
    EXPECT_TRUE(AnyContains(errors_, "LockProductInShop"));
    EXPECT_EQ(Data::GetStatusItemPart(0, 9, 2, false), 1) << "the preset looks still seed";
    EXPECT_EQ(Data::GetStatusItemPartBS(0, 16, 20), 1) << "the battle avatars still seed";

    // The next start brings a good seed: the step whose flag is set stays done.
    content_ = FullContent();
    StartGame();
    Engine::Get().RunFor(0.3);
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), -1);
    // Copying the seed into the store does not depend on the flag, so the good text arrives
    // although the lock is not repeated.
    EXPECT_EQ(Data::DataAvatarShop(), content_.shop);
}

TEST_F(SeamlessDataTest, ShortSeedsSeedWhatTheyHoldAndTheRunGoesOn) {
    std::vector<DataCharacter> shop;
    // Each list is made shorter than its step reads: 4 of 9 shop avatars, 2 of 6 looks and 3 of 20
    // battle avatars.
    for (int i = 0; i < 4; i++) shop.push_back(Avatar(i, {{16, 10 + i}}));
    content_.shop = SeedText(shop);
    content_.looks.listCharacter.resize(2);
    std::vector<DataCharacter> story;
    for (int a = 0; a < 3; a++) story.push_back(Avatar(a, {{16, 20 + a}}));
    content_.battleStory = SeedText(story);
    StartGame();
    Engine::Get().RunFor(0.3);

    // A short list still counts as done. The shortage is reported in the log and does not hold the
    // flag back.
    EXPECT_TRUE(Data::LockProduct8InShop());
    EXPECT_TRUE(Data::UnlockCharDefault());
    EXPECT_TRUE(Data::UnlockCharDefaultBS());
    for (int i = 0; i < 4; i++) EXPECT_EQ(Data::GetStatusItemPart(i, 16, 10 + i, false), 0);
    EXPECT_EQ(Data::GetStatusItemPart(0, 9, 2, false), 1);
    EXPECT_EQ(Data::GetStatusItemPart(1, 9, 2, false), 1);
    // Template 2 has no look left after the resize, and the shop avatars here carry nothing in
    // slot 9, so no step touches this item.
    EXPECT_EQ(Data::GetStatusItemPart(2, 9, 2, false), -1);
    for (int a = 0; a < 3; a++) EXPECT_EQ(Data::GetStatusItemPartBS(a, 16, 20 + a), 1);
    EXPECT_TRUE(AnyContains(errors_, "dataAvatarShop holds 4 entries, 9 expected"));
    EXPECT_TRUE(AnyContains(errors_, "defaultCharacter holds 2 entries, 6 expected"));
    EXPECT_TRUE(AnyContains(errors_, "dataAvatarBattleStory holds 3 entries, 20 expected"));

    PressBack();  // the object still serves the run
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenScreenQuit"});
}

TEST_F(SeamlessDataTest, EmptySkinSlotUnlocksNoSkinInBattles) {
    // Slot 0 stays at -1 in this avatar. Its item in slot 16 is unlocked as usual, but the
    // unlocking of all 30 skins is skipped for its template.
    content_.battleStory = SeedText({Avatar(2, {{16, 5}})});
    StartGame();
    Engine::Get().RunFor(0.3);
    EXPECT_EQ(Data::GetStatusItemPartBS(2, 16, 5), 1);
    EXPECT_EQ(Data::GetStatusItemPartBS(2, 0, 0), -1);
}

// ---- back key ----

struct BackKeyCase {
    const char* name;
    std::optional<std::string> sessionShowRate;  // nothing: not stored
    std::optional<int32_t> launch;               // nothing: not known yet
    bool rated;
    int scene;
    bool showRate;         // what the rate check answers
    // Kept apart from showRate because the two can differ: without a controller the check may
    // answer yes while nothing opens.
    const char* expected;  // the one event, or "" for none
};

TEST_F(SeamlessDataTest, BackKeyOpensRatePopupOrQuitScreen) {
    // The text is split at underscores and a piece must equal the launch number as a whole. "2_5"
    // matches launches 2 and 5, but neither 15 nor 25, and "15_25" does not match 5.
    const std::vector<BackKeyCase> cases = {
        {"listed launch, not rated", "2_5", 5, false, kStart, true, "Start:OpenPopupRate"},
        {"listed launch, rated", "2_5", 5, true, kStart, false, "Start:OpenScreenQuit"},
        {"first piece", "2_5", 2, false, kStart, true, "Start:OpenPopupRate"},
        {"pieces match whole", "2_5", 15, false, kStart, false, "Start:OpenScreenQuit"},
        {"part of a piece", "2_5", 25, false, kStart, false, "Start:OpenScreenQuit"},
        {"launch inside pieces", "15_25", 5, false, kStart, false, "Start:OpenScreenQuit"},
        {"no stored text", std::nullopt, 5, false, kStart, false, "Start:OpenScreenQuit"},
        {"launch not known", "2_5", std::nullopt, false, kStart, false, "Start:OpenScreenQuit"},
        {"editor scene", "3", 3, false, kGamePlay, true, "GamePlay:OpenPopupRate"},
        {"editor scene, quit", "3", 4, false, kGamePlay, false, "GamePlay:OpenScreenQuit"},
        {"battle story", "1_2", 2, false, kBattleStory, true, "BattleStory:OpenPopupRate"},
        {"free battle", "", 2, false, kBattle, false, "Battle:OpenScreenQuit"},
        {"scene without a controller", "2_5", 5, false, kLoading, true, ""},
        {"scene without a controller, quit", "", 5, false, kLoading, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "no stored text" case would read the text left by the case before it.
        PlayerPrefs::DeleteAll();
        if (c.sessionShowRate) Data::SetSession_show_rate(*c.sessionShowRate);
        Data::SetIsRated(c.rated);
        launch_ = c.launch;
        // The run always begins in "Start", because only that scene creates the SeamlessData
        // object. It is then carried into the scene of the case.
        StartGame();
        if (c.scene != kStart) {
            eng::SceneManager::LoadScene(c.scene);
            Engine::Get().Step(kFrame);
        }
        // Cleared after the scene load, so that only what the key press causes is compared.
        events_.clear();
        lines_.clear();
        PressBack();
        std::vector<std::string> expected;
        if (*c.expected) expected.push_back(c.expected);
        EXPECT_EQ(events_, expected);
        // The logged answer is checked even where no event is expected, since in a scene without a
        // controller it is the only trace of the decision.
        EXPECT_EQ(Count(lines_, c.showRate ? "showRate = True" : "showRate = False"), 1);
        EXPECT_EQ(Count(lines_, "Escape"), 1);
        ReleaseBack();
    }
}

TEST_F(SeamlessDataTest, BadSessionShowRateTextsNeverFailTheBackKey) {
    launch_ = 5;
    // Pieces are compared as text and not as numbers: "05", " 5" and "+5" all differ from "5".
    // Empty pieces are passed over, and a piece too long for any integer neither matches nor
    // spoils the "5" after it.
    const std::vector<std::pair<std::string, bool>> texts = {
        {"", false},         {"_", false},
        {"__5__", true},     {"5_", true},
        {"05", false},       {" 5", false},
        {"5 ", false},       {"+5", false},
        {"5.0", false},      {"2,5", false},
        {"abc", false},      {"-5", false},
        {"2__5", true},      {"99999999999999999999_5", true},
        {"\x01\xff", false}, {std::string(4000, '_') + "5", true},
    };
    for (const auto& [text, rate] : texts) {
        // Shortens the 4000-character entry and escapes unprintable bytes, so that a failure
        // message stays readable.
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 30)));
        PlayerPrefs::DeleteAll();
        Data::SetSession_show_rate(text);
        StartGame();
        events_.clear();
        PressBack();
        EXPECT_EQ(events_,
                  std::vector<std::string>{rate ? "Start:OpenPopupRate" : "Start:OpenScreenQuit"});
        ReleaseBack();
    }
    // Stored as an integer by some other writer: read as no text.
    PlayerPrefs::DeleteAll();
    // Converted to text, this would match launch 5 and bring the rate popup. The quit screen shows
    // that the type is respected.
    PlayerPrefs::SetInt("session_show_rate", 5);
    StartGame();
    events_.clear();
    PressBack();
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenScreenQuit"});
}

TEST_F(SeamlessDataTest, HeldBackKeyKeepsOnePopupAndReopensItWhenClosed) {
    StartGame();
    // The cast gives null if something else is registered for the scene, and the assertion below
    // stops the test in that case.
    auto* router = dynamic_cast<TestRouter*>(SceneUi::ForScene("Start"));
    ASSERT_NE(router, nullptr);
    lines_.clear();
    PressBack();
    Engine::Get().RunFrames(3);
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenScreenQuit"});
    // One frame from PressBack and three from RunFrames. The key is handled in each frame, and it
    // is the open popup that swallows the repeats.
    EXPECT_EQ(Count(lines_, "Escape"), 4) << "once per frame while held";

    router->CloseScreenQuit();
    Engine::Get().Step(kFrame);
    EXPECT_EQ(events_.size(), 2u) << "closed while still held: opens again";

    ReleaseBack();
    // Closes the popup once more, now with the key up. The event count stays at 2, so it was the
    // held key that reopened it before.
    router->CloseScreenQuit();
    lines_.clear();
    Engine::Get().RunFrames(3);
    EXPECT_EQ(events_.size(), 2u);
    EXPECT_EQ(Count(lines_, "Escape"), 0);
}

TEST_F(SeamlessDataTest, BackKeyOpensNothingWhileALoadingOverlayShows) {
    StartGame();
    auto* overlay = eng::GameObject::Create("Overlay");
    auto* hold = overlay->AddComponent<eng::BackKeyHold>();
    // The steps build on each other and must keep their order. In the last one a frame follows
    // Destroy so that the overlay is really gone, and its pointers are not used afterwards.
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool opens;
    } steps[] = {
        {"overlay shown", [] {}, false},
        {"hold disabled", [&] { hold->SetEnabled(false); }, true},
        {"hold enabled, overlay hidden", [&] { hold->SetEnabled(true); overlay->SetActive(false); }, true},
        {"overlay shown again", [&] { overlay->SetActive(true); }, false},
        {"overlay destroyed", [&] { eng::Destroy(overlay); Engine::Get().Step(kFrame); }, true},
    };
    for (auto& s : steps) {
        s.apply();
        events_.clear();
        PressBack();
        ReleaseBack();
        // A router that is still open would record nothing in the next round, so the quit screen
        // is closed after each press.
        if (auto* router = SceneUi::ForScene("Start")) router->CloseScreenQuit();
        EXPECT_EQ(events_.size(), s.opens ? 1u : 0u) << s.what;
    }
}

TEST_F(SeamlessDataTest, BackKeyDoesNothingOffAndroid) {
    eng::DeviceSettings s = eng::DeviceProfile::Settings();
    // Changed before the game starts, because the component takes the platform over into isAndroid
    // during the run's start.
    s.android = false;
    eng::DeviceProfile::SetSettings(s);
    StartGame();
    EXPECT_FALSE(SeamlessData::instance->isAndroid);
    lines_.clear();
    PressBack();
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Count(lines_, "Escape"), 0);
}

TEST_F(SeamlessDataTest, FailingRouterAnswersNoRateAndOpensTheQuitScreen) {
    // Behaves like the normal router except that opening the rate popup throws, so the fallback to
    // the quit screen is still recorded.
    struct Throwing : TestRouter {
        using TestRouter::TestRouter;
        void OpenPopupRate() override { throw std::runtime_error("no layout"); }
    };
    // Matches the default launch number 1, which makes the rate popup due and leads into the
    // throwing call.
    Data::SetSession_show_rate("1");
    StartGame();
    // Registered later under the same scene name, so it takes over from the router that "Start"
    // brought.
    eng::GameObject::Create("Other")->AddComponent<Throwing>("Start", &events_);
    lines_.clear();
    PressBack();
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenScreenQuit"});
    // The exception turns the answer into a no, and that is why the quit screen opens instead.
    EXPECT_EQ(Count(lines_, "showRate = False"), 1);
    EXPECT_TRUE(AnyContains(errors_, "no layout"));
}

// ---- delayed rate popup ----

TEST_F(SeamlessDataTest, DelayedRatePopupOutlivesASceneChange) {
    // Asked in a battle, the home scene is back before the call is due.
    StartGame();
    eng::SceneManager::LoadScene(kBattleStory);
    Engine::Get().Step(kFrame);
    // Asked at time zero. Nothing has come after a little over 0.3 s and the popup is there after
    // a little over 0.6 s, so the call falls due between the two checks.
    SeamlessData::instance->DelayShowRate();
    Engine::Get().RunFor(0.3);
    eng::SceneManager::LoadScene(kStart);
    Engine::Get().Step(kFrame);
    EXPECT_TRUE(events_.empty());
    Engine::Get().RunFor(0.3);
    // The event comes from a router that did not exist when the popup was asked for. The router is
    // looked up when the call is due, not when it is made.
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenPopupRate"});
}

TEST_F(SeamlessDataTest, RatePopupNeedsTheHomeScene) {
    StartGame();
    SeamlessData::instance->DelayShowRate();
    eng::SceneManager::LoadScene(kGamePlay);
    // Long enough for the delayed call to fall due while the editor scene is showing.
    Engine::Get().RunFor(0.6);
    EXPECT_TRUE(events_.empty()) << "neither the gone home router nor the editor's";

    SeamlessData::instance->ShowRate();
    EXPECT_TRUE(events_.empty());

    eng::SceneManager::LoadScene(kStart);
    Engine::Get().Step(kFrame);
    // Called directly, without the delay, to show that the home router is the only thing that was
    // lacking.
    SeamlessData::instance->ShowRate();
    EXPECT_EQ(events_, std::vector<std::string>{"Start:OpenPopupRate"});
}

TEST_F(SeamlessDataTest, DispatchFindsOnlyLiveControllersOfKnownScenes) {
    StartGame();
    EXPECT_NE(SceneUi::ForActiveScene(), nullptr);
    EXPECT_EQ(SceneUi::All().size(), 1u);
    eng::SceneManager::LoadScene(kLoading);
    // No frame is stepped after the load, so the old scene's router has to leave the register as
    // part of the load itself.
    EXPECT_EQ(SceneUi::ForActiveScene(), nullptr);
    EXPECT_EQ(SceneUi::ForScene("Start"), nullptr);
    EXPECT_TRUE(SceneUi::All().empty());

    // "Loading" is not among the scene names the register accepts, so the router's Awake is
    // refused with an error instead of being stored.
    auto* stray = eng::GameObject::Create("Stray")->AddComponent<TestRouter>("Loading", &events_);
    EXPECT_EQ(SceneUi::ForActiveScene(), nullptr);
    EXPECT_TRUE(AnyContains(errors_, "no scene \"Loading\" has a UI controller"));
    // The same object is accepted under a known name. ForScene finds it there even though "Battle"
    // is not the active scene.
    SceneUi::Register("Battle", stray);
    ASSERT_EQ(SceneUi::ForScene("Battle"), stray);
    SceneUi::Unregister(stray);
    EXPECT_EQ(SceneUi::ForScene("Battle"), nullptr);
}

// ---- screen helpers ----

TEST_F(SeamlessDataTest, RatioWithScaleShrinksOnlyScreensNarrowerThanNineBySixteen) {
    struct Size {
        int w, h;
        float expected;
    };
    // The factor is the screen's width over height divided by 9/16, capped at 1. For 1080x2400
    // that is 0.45 / 0.5625 = 0.8, for 500x1000 it is 0.5 / 0.5625 = 0.888889, and 1440x1920 with
    // 0.75 stays at 1.
    for (Size s : {Size{540, 960, 1.f}, Size{1080, 1920, 1.f}, Size{1440, 1920, 1.f},
                   Size{1080, 2400, 0.8f}, Size{720, 1600, 0.8f}, Size{500, 1000, 0.888889f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Screen::SetSize(s.w, s.h);
        lines_.clear();
        float v = SeamlessData::RatioWithScale();
        EXPECT_NEAR(v, s.expected, 1e-5);
        ASSERT_EQ(lines_.size(), 1u);
        ASSERT_EQ(lines_[0].rfind("------>>>", 0), 0u) << lines_[0];
        // Skips the nine characters of the prefix. Exact equality is meant here: the logged digits
        // must read back as the same float.
        EXPECT_EQ(std::strtof(lines_[0].c_str() + 9, nullptr), v);
    }
    // The screen size is global, so the size the other tests work with is put back.
    eng::Screen::SetSize(540, 960);
}

TEST_F(SeamlessDataTest, ChangePosWhenTheSafeAreaIsShorterThanTheScreen) {
    eng::Screen::SetSize(1080, 2400);
    eng::Screen::ResetSafeArea();
    EXPECT_FALSE(SeamlessData::ChangePos());
    // Narrower than the screen but of full height, as with a cut-out at the side.
    eng::Screen::SetSafeArea({40, 0, 1000, 2400});
    EXPECT_FALSE(SeamlessData::ChangePos()) << "only the height counts";
    // 2310 of 2400 rows remain, and this missing height is what the function answers to.
    eng::Screen::SetSafeArea({0, 0, 1080, 2310});
    EXPECT_TRUE(SeamlessData::ChangePos());
    eng::Screen::ResetSafeArea();
    eng::Screen::SetSize(540, 960);
}

// ---- seed lookups and the unlock update ----

TEST_F(SeamlessDataTest, SeedLookupsGiveTheEntryOrNothing) {
    StartGame();
    SeamlessData& sd = *SeamlessData::instance;
    auto shop = sd.GetDataCharInShop(3);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->characterIndex, 3);
    // Entry 3 was built with item 10 + 3 in slot 16. In the same way battle-story entry 19 below
    // carries 20 + 19 = 39.
    EXPECT_EQ(shop->indexSpritePart[16], 13);
    auto story = sd.GetDataCharDefaultBS(19);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->indexSpritePart[16], 39);

    // The seeds hold 10 and 21 entries, so indexes 10 and 21 are the first ones past the end.
    EXPECT_FALSE(sd.GetDataCharInShop(10));
    EXPECT_FALSE(sd.GetDataCharInShop(-1));
    EXPECT_FALSE(sd.GetDataCharDefaultBS(21));
    // The shop lookup reads the stored copy and not the component's field, so damaging the store
    // is enough to make it fail.
    Data::SetDataAvatarShop("[1, 2");
    EXPECT_FALSE(sd.GetDataCharInShop(0));
    Data::SetDataAvatarShop("");
    EXPECT_FALSE(sd.GetDataCharInShop(0));
    EXPECT_FALSE(errors_.empty());
}

TEST_F(SeamlessDataTest, ActionUpdateGameUnlocksBoughtShopAvatarsAndTheLibrary) {
    StartGame();
    Engine::Get().RunFor(0.3);  // the shop items are locked now
    StatusBtShop status = Data::GetStatusBtShop();
    // Offers are matched to shop avatars by index. Offer 1 is template 1 with item 11, and offer 8
    // is template 8 % 6 = 2 with item 18.
    status.StatusBts.at(1).buyItem = true;
    status.StatusBts.at(8).buyItem = true;
    Data::SetStatusBtShop(status);
    DataLibrary saved;
    // Neither item has an editor-form status from the seeding, so a 1 below can only come from the
    // saved library.
    saved.listCharacter.push_back(Avatar(4, {{20, 6}, {0, 2}}));
    DataLibrary::SaveCharactersData(saved);

    SeamlessData::instance->ActionUpdateGame();
    EXPECT_EQ(Data::GetStatusItemPart(1, 16, 11, false), 1);
    EXPECT_EQ(Data::GetStatusItemPart(2, 16, 18, false), 1);
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), 0) << "not bought";
    EXPECT_EQ(Data::GetStatusItemPart(4, 20, 6, false), 1);
    EXPECT_EQ(Data::GetStatusItemPart(4, 0, 2, false), 1);
}

TEST_F(SeamlessDataTest, ActionUpdateGameStopsAtTheFirstFailure) {
    StartGame();
    // The seeding delay has not passed here, so the items still have no status and every value
    // found below was written by the update itself.
    StatusBtShop status = Data::GetStatusBtShop();
    status.StatusBts.at(0).buyItem = true;
    status.StatusBts.at(5).buyItem = true;
    Data::SetStatusBtShop(status);
    DataLibrary saved;
    saved.listCharacter.push_back(Avatar(4, {{20, 6}}));
    DataLibrary::SaveCharactersData(saved);
    // A store seed of three avatars: offer 0 is done, offer 5 has no avatar.
    Data::SetDataAvatarShop(SeedText({Avatar(0, {{16, 10}}), Avatar(1, {}), Avatar(2, {})}));

    SeamlessData::instance->ActionUpdateGame();
    EXPECT_EQ(Data::GetStatusItemPart(0, 16, 10, false), 1);
    // The saved library is handled after the shop offers, so a failure at offer 5 leaves it
    // untouched, while the unlock from offer 0 stays.
    EXPECT_EQ(Data::GetStatusItemPart(4, 20, 6, false), -1) << "ended before the library";
}

// The game's own "Start" content: every field bound, every seed long enough.
TEST_F(SeamlessDataTest, InstalledStartContentSeedsWithoutComplaint) {
    // Drops resources cached earlier, so that the layout and its assets are read afresh.
    eng::Resources::ClearCache();
    EXPECT_EQ(eng::Layouts::Validate("UI/Start/SeamlessData"), std::vector<std::string>{});
    // Replaces the fixture's "Start" scene with the real layout, without a router, since no key is
    // pressed here.
    eng::SceneManager::Register(
        kStart, "Start", [](eng::Scene&) { eng::Layouts::Instantiate("UI/Start/SeamlessData"); });
    StartGame();
    SeamlessData* sd = SeamlessData::instance.get();
    ASSERT_NE(sd, nullptr);
    for (auto* palette : {&sd->listColor, &sd->listColorSkin, &sd->listColorFlatBG,
                          &sd->listColorGradientBG, &sd->listColorFilter})
        EXPECT_FALSE(palette->empty());
    EXPECT_GE(sd->defaultCharacter.listCharacter.size(), 6u);
    // Indexes 8 and 19 are the last entries that the one-time steps read, so finding them shows
    // that the seeds are long enough.
    EXPECT_TRUE(sd->GetDataCharInShop(8));
    EXPECT_TRUE(sd->GetDataCharDefaultBS(19));
    EXPECT_FALSE(Data::DataAvatarFake().empty());
    EXPECT_FALSE(Data::dataAvatarMysteyBox().empty());
    Engine::Get().RunFor(0.3);
    EXPECT_TRUE(Data::UnlockCharDefaultBS());
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// ---- content binding ----

class SeamlessDataLayoutTest : public SeamlessDataTest {
  protected:
    void SetUp() override {
        SeamlessDataTest::SetUp();
        content_dir_ = Root() + "/content";
        // Makes the test's own folder the only content source. The cache is cleared after that, or
        // assets loaded from the former folder could still be served.
        eng::Paths::SetContentDirs({content_dir_});
        eng::Resources::ClearCache();
    }
    void Write(const std::string& path, const std::string& text) {
        // Missing folders are created first, because a file stream does not create them. The
        // temporary stream closes at the end of its statement, so the file is complete on return.
        fs::path p = fs::path(content_dir_) / path;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    std::string content_dir_;
};

TEST_F(SeamlessDataLayoutTest, StartLayoutBindsPalettesSeedsAndLooksFromDataAssets) {
    Write("Data/Palettes.json",
          R"({"listColor": ["#FFFFFFFF", "#FF000080"], "listColorSkin": ["#F0C8A0FF"],
              "listColorFlatBG": ["#000000FF"], "listColorGradientBG": [],
              "listColorFilter": ["#00FF00FF", "#0000FFFF"]})");
    // Covers both accepted forms: three seeds are strings that contain JSON, and the fake seed is
    // a nested object.
    eng::Json seeds = {{"dataAvatarShop", content_.shop},
                       {"dataAvatarFake", eng::json::ParseObject(content_.fake)},
                       {"dataAvatarMB", content_.mysteryBox},
                       {"dataAvatarBattleStory", content_.battleStory}};
    Write("Data/Seeds.json", seeds.dump());
    Write("Data/DefaultCharacter.json", eng::json::ToText(content_.looks));
    Write("UI/Start/SeamlessData.json", R"({
        "name": "SeamlessData",
        "components": [{
            "type": "SeamlessData",
            "listColor": {"$asset": "Data/Palettes", "member": "listColor"},
            "listColorSkin": {"$asset": "Data/Palettes", "member": "listColorSkin"},
            "listColorFlatBG": {"$asset": "Data/Palettes", "member": "listColorFlatBG"},
            "listColorGradientBG": {"$asset": "Data/Palettes", "member": "listColorGradientBG"},
            "listColorFilter": {"$asset": "Data/Palettes", "member": "listColorFilter"},
            "dataAvatarShop": {"$asset": "Data/Seeds", "member": "dataAvatarShop"},
            "dataAvatarFake": {"$asset": "Data/Seeds", "member": "dataAvatarFake"},
            "dataAvatarMysteyBox": {"$asset": "Data/Seeds", "member": "dataAvatarMB"},
            "dataAvatarBattleStory": {"$asset": "Data/Seeds", "member": "dataAvatarBattleStory"},
            "defaultCharacter": {"$asset": "Data/DefaultCharacter"}
        }],
        "children": [{"name": "FxSnow"}]
    })");

    EXPECT_EQ(eng::Layouts::Validate("UI/Start/SeamlessData"), std::vector<std::string>{});
    eng::GameObject* g = eng::Layouts::Instantiate("UI/Start/SeamlessData");
    ASSERT_NE(g, nullptr);
    auto* sd = g->GetComponent<SeamlessData>();
    ASSERT_NE(sd, nullptr);
    // The instance is set by the time Instantiate returns, with no frame stepped.
    EXPECT_EQ(SeamlessData::instance.get(), sd);
    ASSERT_EQ(sd->listColor.size(), 2u);
    EXPECT_EQ(sd->listColor[1].r, 1.f);
    EXPECT_EQ(sd->listColor[1].g, 0.f);
    // The alpha byte of "#FF000080" is hex 80, so 128 of 255 or about 0.502.
    EXPECT_NEAR(sd->listColor[1].a, 128 / 255.f, 1e-6);
    EXPECT_EQ(sd->listColorSkin.size(), 1u);
    EXPECT_EQ(sd->listColorFlatBG.size(), 1u);
    EXPECT_TRUE(sd->listColorGradientBG.empty());
    EXPECT_EQ(sd->listColorFilter.size(), 2u);
    EXPECT_EQ(sd->dataAvatarShop, content_.shop);
    // Compared as parsed records, because writing the nested object out as text need not reproduce
    // the original spacing or key order.
    EXPECT_EQ(Data::ReadRecord<DataLibrary>(sd->dataAvatarFake),
              Data::ReadRecord<DataLibrary>(content_.fake))
        << "an inline object reads as its text";
    EXPECT_EQ(sd->dataAvatarMysteyBox, content_.mysteryBox);
    EXPECT_EQ(sd->dataAvatarBattleStory, content_.battleStory);
    EXPECT_EQ(sd->defaultCharacter, content_.looks);
    // The layout names no binding for this field. The component takes it from its child object
    // called "FxSnow".
    EXPECT_EQ(sd->fxSnow.get(), g->FindChild("FxSnow"));
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(SeamlessDataLayoutTest, BadSeedsAndLooksAreReported) {
    // Three kinds of bad value: text that is not JSON, a number where JSON is expected, and a
    // string in place of the looks.
    Write("UI/Start/Bad.json", R"({"name": "SeamlessData", "components": [{
        "type": "SeamlessData", "dataAvatarShop": "not json", "dataAvatarFake": 12,
        "defaultCharacter": "nope"}]})");
    eng::GameObject* g = eng::Layouts::Instantiate("UI/Start/Bad");
    ASSERT_NE(g, nullptr);
    auto* sd = g->GetComponent<SeamlessData>();
    EXPECT_TRUE(AnyContains(errors_, "\"dataAvatarShop\" is not DataLibrary JSON"));
    EXPECT_TRUE(AnyContains(errors_, "\"dataAvatarFake\" must be DataLibrary JSON"));
    EXPECT_TRUE(AnyContains(errors_, "\"defaultCharacter\""));
    // A rejected value leaves the field empty and the object is still created, so the rest of the
    // game meets a missing seed and not a broken one.
    EXPECT_TRUE(sd->dataAvatarFake.empty());
    EXPECT_TRUE(sd->defaultCharacter.listCharacter.empty());
}

}  // namespace
