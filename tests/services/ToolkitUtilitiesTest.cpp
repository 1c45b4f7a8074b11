// The toolkit's utility pieces: override switches, the lazy persistent
// singleton, enumeration helpers and the layer indices.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "services/EnumUtils.h"
#include "services/PersistentLazySingleton.h"
#include "services/PhysicsHelper.h"
#include "services/ToggleType.h"
#include "tests/support/TestBase.h"

namespace utilities_test {

// Counts its own Awake calls, so a test can tell one creation from several. The base Awake runs
// first and the count goes up even on a copy that is about to be removed, which is why wakes is
// read per object.
class Tracker : public PersistentLazySingleton<Tracker> {
  public:
    int wakes = 0;
    void Awake() override {
        PersistentLazySingleton::Awake();
        wakes++;
    }
};

enum class Colour { Red = 4, Green = 7, Blue = 9 };

}  // namespace utilities_test

// The specialisation has to sit in the global namespace beside its primary template, so the test
// namespace closes and reopens around it. It must also come before the first EnumUtils call on
// Colour. The values 4, 7 and 9 leave gaps, so a helper that picked by index or by range would
// return a number that is no member.
template <>
struct EnumMembers<utilities_test::Colour> {
    static constexpr std::array values{utilities_test::Colour::Red, utilities_test::Colour::Green,
                                       utilities_test::Colour::Blue};
};

namespace utilities_test {
namespace {

using namespace VelaToolKit;

// The singleton lives in statics that outlast a single test. It is reset after the base has set up
// and again before the base tears down, so no test inherits an instance or the destroyed mark from
// another.
class UtilitiesTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        Tracker::ResetForTests();
    }
    void TearDown() override {
        Tracker::ResetForTests();
        TestBase::TearDown();
    }
};

TEST_F(UtilitiesTest, EveryToggleFormOverridesOnlyWhileEnabled) {
    EXPECT_TRUE(BoolToggle(true, true).Handle(false));
    EXPECT_FALSE(BoolToggle(false, true).Handle(false));
    EXPECT_EQ(IntToggle(true, 7).Handle(3), 7);
    EXPECT_EQ(IntToggle(false, 7).Handle(3), 3);
    // 1 << 40 does not fit in 32 bits, so a switch that narrowed its value would fail here.
    EXPECT_EQ(LongToggle(true, int64_t(1) << 40).Handle(1), int64_t(1) << 40);
    EXPECT_EQ(LongToggle(false, 5).Handle(-1), -1);
    EXPECT_EQ(FloatToggle(true, 0.5f).Handle(2.f), 0.5f);
    EXPECT_EQ(FloatToggle(false, 0.5f).Handle(2.f), 2.f);
    EXPECT_EQ(DoubleToggle(true, 0.25).Handle(1.0), 0.25);
    EXPECT_EQ(DoubleToggle(false, 0.25).Handle(1.0), 1.0);
    EXPECT_EQ(StringToggle(true, "forced").Handle("given"), "forced");
    EXPECT_EQ(StringToggle(false, "forced").Handle("given"), "given");
    // A new switch is off, and switching it on later takes effect.
    StringToggle t;
    EXPECT_EQ(t.Handle("given"), "given");
    t.enabled = true;
    EXPECT_EQ(t.Handle("given"), "") << "its value is still the default";
}

TEST_F(UtilitiesTest, SingletonIsMadeOnceOnAnObjectThatOutlivesSceneLoads) {
    Tracker* first = Tracker::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Tracker");
    EXPECT_EQ(first->gameObject()->scene(), &eng::SceneManager::PersistentScene());
    EXPECT_EQ(Tracker::Instance(), first);
    EXPECT_EQ(first->wakes, 1);

    // A second copy removes itself.
    auto* other = eng::GameObject::Create("Copy");
    other->AddComponent<Tracker>();
    Frames(1);
    EXPECT_EQ(other->GetComponent<Tracker>(), nullptr);
    EXPECT_EQ(Tracker::Instance(), first);
}

TEST_F(UtilitiesTest, SingletonIsNotMadeAgainAfterQuitting) {
    Tracker* first = Tracker::Instance();
    ASSERT_NE(first, nullptr);
    eng::Engine::Get().SendQuit();
    // The order matters: quit is announced first and the object destroyed second, which leaves
    // singletonDestroyed set. The log is cleared after that, so the message can only come from the
    // next Instance call.
    eng::DestroyImmediate(first->gameObject());
    EXPECT_TRUE(Tracker::singletonDestroyed);
    ClearLog();
    EXPECT_EQ(Tracker::Instance(), nullptr);
    EXPECT_TRUE(
        Logged("[Singleton] Singleton was already destroyed by quiting game. Returning null"));
    EXPECT_EQ(eng::GameObject::Find("Tracker"), nullptr) << "no new object was made";
}

TEST_F(UtilitiesTest, EnumHelpersAnswerMembersOnly) {
    EXPECT_EQ(EnumUtils::GetDefaultEnum<Colour>(), Colour::Red);
    std::set<Colour> drawn;
    // With even odds, the chance that 200 draws miss one of three members is about 3 * (2/3)^200,
    // practically zero. Comparing whole sets also catches a value outside the enumeration.
    for (int i = 0; i < 200; i++) drawn.insert(EnumUtils::GetRandomEnum<Colour>());
    EXPECT_EQ(drawn, (std::set<Colour>{Colour::Red, Colour::Green, Colour::Blue}));
    // Drawn with the game's random source, so a seed repeats the draws.
    eng::Random::Seed(11);
    const Colour a = EnumUtils::GetRandomEnum<Colour>();
    eng::Random::Seed(11);
    EXPECT_EQ(EnumUtils::GetRandomEnum<Colour>(), a);
}

TEST_F(UtilitiesTest, LayersAreTheEnginesIndices) {
    PhysicsHelper::Init();
    EXPECT_EQ(PhysicsHelper::LAYER_DEFAULT, 0);
    EXPECT_EQ(PhysicsHelper::LAYER_LAND, -1) << "the game has no such layer";
    EXPECT_STREQ(PhysicsHelper::TAG_NURSE, "Nurse");
}

}  // namespace
}  // namespace utilities_test
