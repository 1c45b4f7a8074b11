// The battle-story avatar: the level's preset look, the battle's drawing
// differences, the phased scoring and the result moves.
#include <gtest/gtest.h>

#include <cmath>

#include "battles/story/AvatarBS.h"
#include "battles/story/IPanelBattleStory.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/battles/story/StoryTestSupport.h"

namespace editortest {
namespace {

// Slot numbers. The same number indexes a preset's sprite and colour lists, the avatar's saved
// choices and its drawn layers.
constexpr int kHat = 23, kOutfit = 16, kGlass = 22, kNecklace = 17, kMask = 18, kRightEye = 2,
              kFrontHair = 9, kLeftHand = 25, kSticker = 28;

class AvatarBSTest : public EditorTest {
  protected:
    // Builds a level preset from a template's default look. Only the sprite and colour indexes are
    // copied, so part positions keep the record's own defaults until a test sets them.
    static DataCharacter Preset(int indexChar) {
        DefaultCharacter d;
        auto asset = eng::Resources::LoadJson("Data/DefaultCharacter");
        EXPECT_TRUE(asset);
        if (asset) eng::json::FromJson(*asset, d);
        DataCharacter c;
        c.characterIndex = indexChar;
        c.indexSpritePart = d.listCharacter.at(size_t(indexChar)).indexSpritePart;
        c.indexColorPart = d.listCharacter.at(size_t(indexChar)).indexColorPart;
        return c;
    }
    // Every scoring slot hidden, so a test shows exactly the ones it wants.
    static DataCharacter WithScoring(std::initializer_list<int> shown) {
        DataCharacter c = Preset(0);
        // Slots 25 and 26 are cleared as well, although no test here turns them on; left as the
        // template has them, they could add to the counted parts.
        for (int s : {2, 9, 16, 17, 18, 22, 23, 25, 26}) c.indexSpritePart[size_t(s)] = -1;
        for (int s : shown) c.indexSpritePart[size_t(s)] = 0;
        return c;
    }
    // Stores the presets by level: the first entry is level 1, the second level 2. Call it before
    // MakeAvatar, because the avatar takes its look as it wakes.
    void SetPresets(const std::vector<DataCharacter>& levels) {
        DataLibrary lib;
        lib.listCharacter = levels;
        seamless->dataAvatarBattleStory = eng::json::ToJson(lib).dump();
    }
    // The avatar of a level, woken under the level with the match panel.
    AvatarBS* MakeAvatar(int level, int indexChar = 0) {
        eng::GameObject* root = eng::GameObject::Create("Level");
        // The level stays inactive while it is put together, so nothing wakes before the avatar
        // has its level and template. Switching it on at the end wakes the match panel and the
        // avatar. If it were active from the start, the avatar would wake with the values its
        // layout gives it.
        root->SetActive(false);
        match = root->AddComponent<FakeMatch>();
        match->view = eng::GameObject::Create("ViewPoint", root);
        match->view->transform().SetLocalPosition({400, 800});
        eng::GameObject* g = eng::Layouts::Instantiate("UI/BattleStory/AvatarBS", root);
        if (!g) return nullptr;
        auto* avatar = g->GetComponent<AvatarBS>();
        avatar->level = level;
        avatar->indexChar = indexChar;
        root->SetActive(true);
        return avatar;
    }
    // The zooms are read from the x scale alone.
    static float ScaleOf(AvatarBS& a, int layer) { return a.LayerObject(layer).transform().localScale().x; }
    void SetUp() override {
        EditorTest::SetUp();
        seamless = MakeSeamless();
    }
    SeamlessData* seamless = nullptr;
    FakeMatch* match = nullptr;
};

// ---- the preset ----

TEST_F(AvatarBSTest, WakesInTheLevelsPresetLookWithoutItsStickersAndBackgrounds) {
    // The second preset differs from the first in a sprite, a colour, an offset and a background,
    // so loading the wrong entry shows up in the checks below.
    DataCharacter look = Preset(0);
    look.indexSpritePart[kHat] = 1;
    look.indexSpritePart[30] = 0;
    look.indexColorPart[0] = 2;
    look.positionPart[kHat] = {12, -7};
    SetPresets({Preset(0), look});
    AvatarBS* a = MakeAvatar(2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(AvatarBS::instance.get(), a);
    EXPECT_FALSE(a->setSpriteDefault);
    // Slots 0 to 27 must match the preset exactly, the -1 of an empty slot included. Slot 30 was
    // given a sprite above and must still stay undrawn.
    for (int s = 0; s <= 27; ++s) {
        EXPECT_EQ(a->indexPartSave[size_t(s)], look.indexSpritePart[size_t(s)]) << s;
        EXPECT_EQ(a->indexSaveColor[size_t(s)], look.indexColorPart[size_t(s)]) << s;
    }
    EXPECT_FALSE(a->LayerShown(30)) << "backgrounds are not drawn on the battle avatar";
    EXPECT_EQ(a->LayerObject(kHat).transform().localPosition(), (eng::Vec2{12, -7}));
    EXPECT_TRUE(AvatarView::SameColor(a->LayerImage(0).color(), a->palettes.listColorSkin.at(2)));
    auto home = EventsNamed("event_home");
    // Waking sends each of the two events once, and the first carries the level number in its
    // name.
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(Text(home[0], "event"), "battle_level_2");
    auto start = EventsNamed("battle_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(Text(start[0], "battle_type"), "battle_story");
}

TEST_F(AvatarBSTest, AMissingOrDamagedPresetDrawsTheTemplatesDefaultLook) {
    for (const std::string& text : {std::string("not json"), std::string()}) {
        SCOPED_TRACE(text);
        if (text.empty())
            SetPresets({Preset(0)});  // shorter than the level
        else
            seamless->dataAvatarBattleStory = text;
        // Errors are cleared for each round, so the check at the end sees only what this round's
        // fallback logged.
        errors.clear();
        // Level 3 needs the third entry. The damaged text yields no list at all and the other case
        // holds one preset, so both end in the default look of template 0.
        AvatarBS* a = MakeAvatar(3);
        ASSERT_NE(a, nullptr);
        DataCharacter fallback = Preset(0);
        for (int s = 0; s <= 27; ++s)
            EXPECT_EQ(a->indexPartSave[size_t(s)], fallback.indexSpritePart[size_t(s)]) << s;
        EXPECT_FALSE(errors.empty()) << "the fallback is logged";
        // Destroying the level takes its match panel and avatar along. The step lets that finish
        // before the next round wakes another avatar.
        eng::Destroy(a->gameObject()->parent());
        Step();
    }
}

TEST_F(AvatarBSTest, APendingTintResetAppliesToAnySlotAndMovesThePanelsFocus) {
    SetPresets({Preset(0)});
    AvatarBS* a = MakeAvatar(1);
    ASSERT_NE(a, nullptr);
    std::vector<int> focused;
    // Records each slot the avatar reports when it drops a tint, which is how the panel learns
    // where to move its focus.
    a->onTintReset = [&](int slot) { focused.push_back(slot); };
    a->LayerImage(kOutfit).SetColor(eng::Color{0.5f, 0.2f, 0.2f, 1});
    a->indexSaveColor[kOutfit] = 14;
    // The request works once and names no slot: the next SetSpritePart takes it for whatever slot
    // it draws. Here the outfit loses its tint, its saved colour goes from 14 to -1, and the flag
    // is cleared.
    a->resetColor = true;
    a->SetSpritePart(kOutfit, 1);
    EXPECT_FALSE(a->resetColor);
    EXPECT_TRUE(a->IsUntinted(kOutfit));
    EXPECT_EQ(a->indexSaveColor[kOutfit], -1);
    EXPECT_EQ(focused, std::vector<int>{kOutfit});
    EXPECT_EQ(a->indexPartTry, kOutfit);
    EXPECT_EQ(a->indexSpritePartTry, 1);
    // Redrawing a slot drops the preset's offset for it.
    a->ChangePosPart(kOutfit, 30, 0);
    a->SetSpritePart(kOutfit, 0);
    EXPECT_EQ(a->LayerObject(kOutfit).transform().localPosition(), a->posPartStart);
}

TEST_F(AvatarBSTest, AHandWithoutItsOverlayHidesTheOverlayAndKeepsTheLastChoice) {
    SetPresets({Preset(0)});
    AvatarBS* a = MakeAvatar(1);
    ASSERT_NE(a, nullptr);
    // The overlay for left hand k is entry k of list 45, drawn on layer 36. A hand has none when
    // the overlay list is too short or its entry is empty, so the search tests the length first
    // and never reads past the end.
    const auto& overlays = a->ConfigSprite->listPart.at(45).listSprite;
    int bare = -1;
    for (size_t k = 0; k < a->ConfigSprite->listPart.at(kLeftHand).listSprite.size(); ++k)
        if (k >= overlays.size() || overlays[k].empty()) {
            bare = int(k);
            break;
        }
    if (bare < 0) GTEST_SKIP() << "every left hand of template 0 has its overlay";
    // A choice in another slot is remembered first. Drawing a hand without an overlay must leave
    // that pair, outfit and 3, as it was.
    a->RememberIndexTry(kOutfit, 3);
    a->SetSpritePart(kLeftHand, bare);
    EXPECT_TRUE(a->LayerShown(kLeftHand));
    EXPECT_FALSE(a->LayerShown(36));
    EXPECT_EQ(a->indexPartTry, kOutfit);
    EXPECT_EQ(a->indexSpritePartTry, 3);
}

TEST_F(AvatarBSTest, ABackgroundColourIsKeptButOnlyTheSkinIsDrawn) {
    SetPresets({Preset(0)});
    AvatarBS* a = MakeAvatar(1);
    ASSERT_NE(a, nullptr);
    // The background's colour index is saved although its layer stays hidden. The skin colour
    // below does reach the drawing, and spreads from slot 0 to the hand layer.
    a->SetColorSkinAndBG(30, 1);
    EXPECT_EQ(a->indexSaveColor[30], 1);
    EXPECT_FALSE(a->LayerShown(30));
    a->SetColorSkinAndBG(0, 3);
    EXPECT_TRUE(AvatarView::SameColor(a->LayerImage(kLeftHand).color(), a->palettes.listColorSkin.at(3)));
}

// ---- scoring ----

TEST_F(AvatarBSTest, ScoringCountsTheFirstFiveShownPartsInPhasesOfFour) {
    struct Case {
        std::vector<int> shown;
        std::vector<int> counted;
        int phases;
    };
    // Parts are counted in the avatar's own order, not the order listed under shown. In the last
    // case six parts are on, the count stops at five and the hat is left out. Five parts in groups
    // of four make two phases, four parts make one, and none makes none.
    const Case cases[] = {
        {{}, {}, 0},
        {{kHat, kOutfit, kGlass, kRightEye}, {kRightEye, kOutfit, kGlass, kHat}, 1},
        {{kHat, kOutfit, kGlass, kRightEye, kNecklace, kMask},
         {kRightEye, kOutfit, kNecklace, kMask, kGlass}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown.size()) + " shown");
        DataCharacter look = WithScoring({});
        for (int s : c.shown) look.indexSpritePart[size_t(s)] = 0;
        SetPresets({look});
        AvatarBS* a = MakeAvatar(1);
        ASSERT_NE(a, nullptr);
        // The score is set before scoring starts, because the gains are split from it.
        match->point = 57;
        a->SearchPartOn();
        EXPECT_EQ(a->scoring.partOns, c.counted);
        EXPECT_EQ(a->scoring.countPhase, c.phases);
        RunSeconds(8);
        // The end of the scoring is reported once even with no parts on, so a bare avatar does not
        // leave the match waiting.
        EXPECT_EQ(match->completions, 1);
        EXPECT_EQ(int(match->gains.size()), c.phases);
        int total = 0;
        for (int g : match->gains) total += g;
        EXPECT_EQ(total, c.phases ? 57 : 0) << "the gains add up to the score";
        if (c.phases == 2) {
            // With 57 points and whole-number division, half is 28, so the first gain is 31 to 35.
            // The second phase gets the rest, 22 to 26, which keeps the sum at 57.
            EXPECT_GE(match->gains[0], 3 + 57 / 2);
            EXPECT_LT(match->gains[0], 8 + 57 / 2);
        }
        eng::Destroy(a->gameObject()->parent());
        Step();
    }
}

TEST_F(AvatarBSTest, APhaseZoomsItsPartsOneAfterAnotherAndSendsOneSparkPerPart) {
    // Five parts: a full phase zooms to 1.3 with the hair group, the last
    // phase (one part) to 1.2 with overlays only.
    SetPresets({WithScoring({kFrontHair, kOutfit, kNecklace, kMask, kHat})});
    AvatarBS* a = MakeAvatar(1);
    ASSERT_NE(a, nullptr);
    // The fake panel counts a gain at once. This replacement waits half a second before it calls
    // next, as a counting view would, so the two phases lie apart in time and can be measured
    // separately.
    a->scoring.handGain = [&](int gain, std::function<void()> next) {
        match->gains.push_back(gain);
        a->Invoke("count", 0.5f, next);
    };
    match->point = 20;
    a->SearchPartOn();
    EXPECT_EQ(a->scoring.fxAddPoints.size(), 4u) << "one spark per point of a full phase";
    // The scales are sampled mid-animation, so the run times add up: 0.2 s finds the first part
    // enlarged and 0.7 s the second. A change to the zoom or wait times moves all the later
    // samples.
    RunSeconds(0.2);
    EXPECT_NEAR(ScaleOf(*a, kFrontHair), 1.3f, 0.02f);
    EXPECT_NEAR(ScaleOf(*a, 12), 1.3f, 0.02f) << "the back hair zooms with the front hair";
    EXPECT_NEAR(ScaleOf(*a, kOutfit), 1.f, 0.02f) << "the next part waits its turn";
    RunSeconds(0.5);
    EXPECT_NEAR(ScaleOf(*a, kOutfit), 1.3f, 0.05f);
    EXPECT_NEAR(ScaleOf(*a, kFrontHair), 1.f, 0.02f);
    // Four parts and their waits, then the sparks fly; the gain follows.
    RunSeconds(1.5 + 0.55);
    EXPECT_TRUE(a->scoring.fxAddPoints.empty());
    // The gain 0.45 s after the flight starts; the view counts it for 0.5 s,
    // then the last phase zooms its part.
    RunSeconds(0.4);
    // By now 3.15 s have passed: the first gain has been handed over, its half-second count is
    // done and the hat is zooming.
    ASSERT_EQ(match->gains.size(), 1u);
    EXPECT_NEAR(ScaleOf(*a, kHat), 1.2f, 0.03f) << "the last phase zooms less";
    RunSeconds(3);
    ASSERT_EQ(match->gains.size(), 2u);
    EXPECT_EQ(match->gains[0] + match->gains[1], 20);
    EXPECT_EQ(match->completions, 1);
}

// ---- moves ----

TEST_F(AvatarBSTest, MovesTakeTheAvatarToTheirPlaceAndSize) {
    SetPresets({Preset(0)});
    AvatarBS* a = MakeAvatar(1);
    ASSERT_NE(a, nullptr);
    // Compares the local place and size with a small tolerance, since the moves end on
    // floating-point values.
    auto at = [&](eng::Vec2 p, float scale) {
        EXPECT_NEAR(a->transform().localPosition().x, p.x, 0.5f);
        EXPECT_NEAR(a->transform().localPosition().y, p.y, 0.5f);
        EXPECT_NEAR(a->transform().localScale().x, scale, 0.01f);
    };
    // The moves run in sequence on one avatar, each starting where the last one ended. Every wait
    // must outlast its move, or the place is read on the way. The order also matters for the
    // title: MoveAvatarFirst shows it and MoveAvatarWin hides it again.
    a->MoveAvatarSubmit();
    RunSeconds(0.35);
    at({0, -300}, 1);
    EXPECT_EQ(match->editName, std::vector<bool>{true});
    a->MoveAvatarBackSubmit();
    RunSeconds(0.35);
    at({0, 0}, 1);
    a->MoveAvatarFirst();
    RunSeconds(0.6);
    at({228, 230}, 0.65f);
    EXPECT_TRUE(a->title->activeSelf());
    EXPECT_NEAR(a->title->transform().localScale().x, 1.f, 0.01f);
    EXPECT_EQ(match->editName.back(), false);
    a->MoveAvatarWin();
    RunSeconds(0.7);
    at({0, -300}, 0.85f);
    EXPECT_TRUE(a->FxWin->activeSelf());
    EXPECT_FALSE(a->title->activeSelf());
    EXPECT_NEAR(a->titleWin->transform().localScale().x, 1.f, 0.01f);
    a->MoveAvatarLose();
    RunSeconds(0.3);
    at({-300, -100}, 0.35f);
    // The win effect switched on earlier must be off by the time this move ends.
    a->MoveAvatarToScreenShort();
    RunSeconds(0.4);
    at({0, -325}, 0.65f);
    EXPECT_FALSE(a->FxWin->activeSelf());
    a->SetTextName("Mia");
    for (auto& t : a->listText) EXPECT_EQ(t->text(), "Mia");
}

}  // namespace
}  // namespace editortest
