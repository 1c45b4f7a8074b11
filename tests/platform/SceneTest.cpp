// Scenes: registration by index and name, asynchronous loads with held
// activation, persistent objects, and held loads dropped with their scene.
#include <gtest/gtest.h>

#include "platform/Routine.h"
#include "tests/platform/CoreTestSupport.h"

namespace eng::coretest {
namespace {

// Each scene is one root with a recorder, named after the scene.
void Build(Scene& s) {
    // The names come from the scene, so one builder serves all three scenes and a test can tell by
    // name whose objects exist.
    GameObject* root = GameObject::Create(s.name() + "Root");
    root->AddComponent<Recorder>();
    GameObject::Create(s.name() + "Child", root)->AddComponent<Recorder>();
}

class SceneTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register(0, "Home", Build);
        SceneManager::Register(1, "Battle", Build);
        SceneManager::Register(2, "Shop", Build);
        SceneManager::LoadScene(0);
        // Lets the objects of Home get their first frame; Take() then empties the log, so a test
        // sees just what it causes itself.
        Step();
        Take();
    }
};

TEST_F(SceneTest, RegistryByIndexAndName) {
    EXPECT_EQ(SceneManager::IndexOf("Battle"), 1);
    // Misses are answered with a value, -1 for a name and "" for an index, and not with a failure.
    EXPECT_EQ(SceneManager::IndexOf("Nowhere"), -1);
    EXPECT_EQ(SceneManager::NameOf(2), "Shop");
    EXPECT_EQ(SceneManager::NameOf(9), "");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    ASSERT_NE(GameObject::Find("HomeRoot/HomeChild"), nullptr);
    EXPECT_EQ(GameObject::Find("HomeChild")->scene(), SceneManager::GetActiveScene());

    SceneManager::LoadScene(2);  // by index, at once
    // No Step lies between the load and this check: the old objects are gone and the new ones
    // present when LoadScene returns.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_NE(GameObject::Find("ShopRoot"), nullptr);
}

TEST_F(SceneTest, HeldLoadWaitsAtNineTenthsUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Battle");
    op->allowSceneActivation = false;
    std::vector<std::string> atCompleted;
    op->completed = [&] {
        Record("completed");
        // Keeps the name of the active scene at the moment of the callback, to show that the
        // switch comes before the completion.
        atCompleted.push_back(SceneManager::ActiveSceneName());
    };
    EXPECT_EQ(op->buildIndex(), 1);
    float last = op->progress();
    // Progress must grow in each of the first three steps, and has reached 0.9 after them.
    for (int i = 0; i < 3; i++) {
        Step();
        EXPECT_GT(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // However long the load is held, it stays at 0.9, unfinished, with the old scene still active.
    Step(100);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_TRUE(atCompleted.empty());
    Take();

    op->allowSceneActivation = true;
    // One step is enough, since all that was left to do was the activation.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
    EXPECT_EQ(atCompleted, (Lines{"Battle"}));
    // The old scene goes with its hooks; the new one wakes, then the load completes,
    // then the new objects start in that same frame.
    EXPECT_EQ(Take(),
              (Lines{"HomeRoot.OnDisable", "HomeChild.OnDisable", "HomeRoot.OnDestroy",
                     "HomeChild.OnDestroy", "BattleRoot.Awake", "BattleRoot.OnEnable",
                     "BattleChild.Awake", "BattleChild.OnEnable", "completed", "BattleRoot.Start",
                     "BattleChild.Start", "BattleRoot.Update", "BattleChild.Update",
                     "BattleRoot.LateUpdate", "BattleChild.LateUpdate"}));
    Step(5);
    EXPECT_EQ(Only("completed").size(), 0u);  // once
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsOthersAreDestroyed) {
    GameObject* keep = Make("Keeper");
    GameObject* keepChild = Make("KeeperChild", keep);
    keep->AddComponent<Recorder>();
    // The child is passed on purpose: both objects must end up in the persistent scene, because a
    // root can't stay behind without its child.
    SceneManager::DontDestroyOnLoad(keepChild);  // takes its root along
    EXPECT_EQ(keep->scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(keepChild->scene(), &SceneManager::PersistentScene());
    // References that turn false on destruction, so the survival of both objects can be asked
    // after the load.
    Ref<GameObject> keepRef(keep), homeRef(GameObject::Find("HomeRoot"));

    // Routines and delayed calls: the persistent ones go on, the scene's die.
    struct Ticker : Behaviour {
        int ticks = 0, calls = 0;
        Routine Run() {
            for (;;) {
                ticks++;
                co_await NextFrame();
            }
        }
        // Starts one endless routine and one repeating call, so both kinds of pending work are
        // checked across the load.
        void Begin() {
            StartCoroutine(Run());
            InvokeRepeating("call", 0.1f, 0.1f, [this] { calls++; });
        }
    };
    auto* keptTicker = keep->AddComponent<Ticker>();
    auto* sceneTicker = homeRef->AddComponent<Ticker>();
    keptTicker->Begin();
    sceneTicker->Begin();
    Step();
    Take();

    auto op = SceneManager::LoadSceneAsync(1);
    // Three steps bring the load to 0.9 and the fourth activates it, as nothing holds it.
    Step(4);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(homeRef);
    EXPECT_EQ(Only("Keeper.OnDisable"), Lines{});
    EXPECT_EQ(Only("HomeRoot.OnDestroy").size(), 1u);
    EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), keepChild);
    // Just the root of Battle: the kept object belongs to the persistent scene and isn't listed
    // here.
    EXPECT_EQ(SceneManager::GetActiveScene()->roots().size(), 1u);
    // Two routines were running; the one left is that of the kept object.
    EXPECT_EQ(Engine::Get().RoutineCount(), 1u);
    int ticks = keptTicker->ticks, calls = keptTicker->calls;
    // Half a second leaves room for several calls at an interval of 0.1 s, so both counters must
    // rise.
    Engine::Get().RunFor(0.5);
    EXPECT_GT(keptTicker->ticks, ticks);
    EXPECT_GT(keptTicker->calls, calls);

    // And through a second load.
    SceneManager::LoadScene(2);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(Only("Keeper.OnDestroy"), Lines{});
}

TEST_F(SceneTest, HeldLoadOwnedByAnUnloadedSceneIsDropped) {
    auto held = SceneManager::LoadSceneAsync("Battle");
    held->allowSceneActivation = false;
    bool heldCompleted = false;
    held->completed = [&] { heldCompleted = true; };
    // Enough steps for the held load to be waiting at its limit before the second load begins.
    Step(5);
    // Not held, so it activates and unloads Home, the scene that was active when the held load was
    // made. That cancels the held one.
    auto other = SceneManager::LoadSceneAsync("Shop");
    Step(4);
    ASSERT_TRUE(other->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
    EXPECT_TRUE(held->cancelled());

    // Allowing a cancelled load must not bring it back: ten steps later it is neither done nor has
    // its callback run.
    held->allowSceneActivation = true;  // too late: it went with Home
    Step(10);
    EXPECT_FALSE(held->isDone());
    EXPECT_FALSE(heldCompleted);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");

    // A held load made by the new scene is still good.
    auto fresh = SceneManager::LoadSceneAsync("Home");
    fresh->allowSceneActivation = false;
    Step(5);
    EXPECT_FALSE(fresh->cancelled());
    fresh->allowSceneActivation = true;
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
}

TEST_F(SceneTest, UnknownScenesAreReportedNotLoaded) {
    // An unknown name still gives an operation, already cancelled, so the caller can ask it
    // without a null check.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->cancelled());
    SceneManager::LoadScene(42);
    Step(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    // One error for the unknown name and one for the unknown index.
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(SceneTest, FailingBuilderLeavesALoadedScene) {
    // Throws after creating one object, to show what becomes of a scene that is half built.
    SceneManager::Register(3, "Broken", [](Scene&) {
        GameObject::Create("Partial");
        throw std::runtime_error("builder failed");
    });
    auto op = SceneManager::LoadSceneAsync(3);
    Step(5);
    // The failure is logged, yet the load counts as done and the scene becomes active with
    // whatever was made before the throw. Code waiting on the operation therefore isn't left
    // hanging.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Broken");
    EXPECT_NE(GameObject::Find("Partial"), nullptr);
    EXPECT_TRUE(Logged("builder failed"));
}

}  // namespace
}  // namespace eng::coretest
