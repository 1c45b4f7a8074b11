/*
 * Feeds short scripts to the runner and checks the exit status, the JSON lines it prints and what
 * the engine holds afterwards. Each script goes through Run, which builds its own Runner and hands
 * back the whole output, so tests search that text for fragments. Scenes, frame count and
 * preferences belong to the engine and not to the runner, so a second Run in a test starts from
 * what the first one left. Tests that tap, type or drag first start the renderer and give the
 * target a canvas, a size and an image.
 */
#include "app/Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/support/TestBase.h"

namespace {

// Quotes join words and are dropped, and a backslash keeps a quote as text. An empty pair of
// quotes still yields an empty word, which lets a script expect empty text, while an empty line
// yields no words at all.
TEST(RunnerSplit, WordsAndQuotedText) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"wait 2.5", {"wait", "2.5"}},
        {"  tap   Canvas/BtPlay  ", {"tap", "Canvas/BtPlay"}},
        {"expect A/B text \"Tapped 1\"", {"expect", "A/B", "text", "Tapped 1"}},
        {"expect A text \"\"", {"expect", "A", "text", ""}},
        {"type Field \"say \\\"hi\\\"\"", {"type", "Field", "say \"hi\""}},
        {"", {}},
    };
    for (auto& c : cases) EXPECT_EQ(app::Runner::Split(c.line), c.words) << c.line;
}

class RunnerTest : public testsupport::TestBase {
protected:
    // Shown is created first and so is child 0 of the canvas; the test of refused counts reaches
    // it by that index. Hidden is there for the lookups that must tell active objects from
    // inactive ones.
    void SetUp() override {
        TestBase::SetUp();
        auto* canvas = eng::GameObject::Create("Canvas");
        eng::GameObject::Create("Shown", canvas);
        eng::GameObject::Create("Hidden", canvas)->SetActive(false);
    }
    // The status comes back through the reference and the printed lines as the result. Callers
    // preset status to the value they do not expect, so a pass shows that Run wrote it.
    std::string Run(const std::string& script, int& status) {
        std::ostringstream out;
        std::istringstream in(script);
        app::Runner r(out);
        status = r.Run(in);
        return out.str();
    }
};

// The second argument limits the search to active objects: Canvas/Hidden is null with true and
// found with false. A path that matches nothing gives null either way.
TEST_F(RunnerTest, ResolvePrefersActiveAndMatchesWildcards) {
    EXPECT_NE(app::Runner::Resolve("Canvas/Shown", true), nullptr);
    EXPECT_NE(app::Runner::Resolve("*/Shown", true), nullptr);
    EXPECT_EQ(app::Runner::Resolve("Canvas/Hidden", true), nullptr);
    EXPECT_NE(app::Runner::Resolve("Canvas/Hidden", false), nullptr);
    EXPECT_EQ(app::Runner::Resolve("Canvas/Nothing", false), nullptr);
}

TEST_F(RunnerTest, StopsAtTheFirstFailedExpectation) {
    int status = 0;
    std::string out = Run("expect Canvas/Shown active\nexpect Canvas/Hidden active\nframes 1\n", status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("{\"cmd\":\"expect\",\"ok\":true"), std::string::npos);
    EXPECT_NE(out.find("{\"cmd\":\"expect\",\"ok\":false"), std::string::npos);
    // Had the third command run, its own line would name it; the failed expect must end the script
    // before that.
    EXPECT_EQ(out.find("\"frames\""), std::string::npos);
}

TEST_F(RunnerTest, WaitStepsFixedFramesAndUnknownCommandsFail) {
    int status = 0;
    auto before = eng::Time::frameCount();
    Run("# a comment\nwait 0.5\n", status);
    EXPECT_EQ(status, 0);
    // Half a second is 30 frames of 1/60 s, and the comment line before the wait adds none.
    EXPECT_EQ(eng::Time::frameCount() - before, 30);
    Run("fly away\n", status);
    EXPECT_EQ(status, 1);
    Run("tap Canvas/Nothing\n", status);
    EXPECT_EQ(status, 1);
}

TEST_F(RunnerTest, PrefPrintsStoredTextThatIsNotUtf8WithReplacementCharacters) {
    // The text is joined from two literals because a hex escape takes every hex digit after it, so
    // a c written straight after \xfe would become part of the number. The script below splits its
    // literals for the same reason.
    eng::PlayerPrefs::SetString("broken", std::string("ab\xff\xfe") + "c");
    eng::PlayerPrefs::SetString("fine", "caf\xc3\xa9");
    int status = 1;
    // The third command compares against the same raw bytes, and status 0 shows that it matches:
    // the replacement changes only what is printed.
    std::string out = Run("pref broken\npref fine\npref broken \"ab\xff\xfe" "c\"\n", status);
    EXPECT_EQ(status, 0) << out;
    // Each bad byte becomes its own U+FFFD (EF BF BD), so two bad bytes print as two marks between
    // ab and c. The valid two-byte é passes unchanged.
    EXPECT_NE(out.find("\"value\":\"ab\xef\xbf\xbd\xef\xbf\xbd" "c\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"value\":\"caf\xc3\xa9\""), std::string::npos) << out;
}

TEST_F(RunnerTest, SetprefStoresTextOrRemovesTheKey) {
    eng::PlayerPrefs::SetInt("count", 3);
    int status = 1;
    // With a value setpref stores text, with a name alone it removes the key, and with neither it
    // fails. The word null in a pref check stands for a key that is not there.
    std::string out = Run("setpref record \"{not json\"\nsetpref count\npref record \"{not json\"\n"
                          "pref count null\n",
                          status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(eng::PlayerPrefs::GetString("record", ""), "{not json");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("count"));
    Run("setpref\n", status);
    EXPECT_EQ(status, 1);
}

TEST_F(RunnerTest, SceneLoadsARegisteredSceneByNameAndRefusesAnUnknownOne) {
    eng::SceneManager::Register(0, "Home", [](eng::Scene&) { eng::GameObject::Create("HomeRoot"); });
    eng::SceneManager::Register(3, "Arena", [](eng::Scene&) { eng::GameObject::Create("ArenaRoot"); });
    int status = 1;
    // The expect follows the scene command with no wait between them, so the new scene's objects
    // must exist by the time the next command runs.
    std::string out = Run("scene Arena\nexpect ArenaRoot active\n", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Arena");
    EXPECT_NE(out.find("\"active\":\"Arena\""), std::string::npos) << out;
    EXPECT_EQ(app::Runner::Resolve("Canvas/Shown", false), nullptr);  // the old scene is gone

    // A refused name must leave the current scene loaded, which the last check reads back.
    out = Run("scene Nowhere\n", status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("unknown scene Nowhere"), std::string::npos) << out;
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Arena");
}

// The frame limit equals the wait limit at 60 frames a second: 86400 * 60 = 5184000, so 5184001 is
// the first count refused. Values such as 1e30 do not fit an integer, and converting them
// unchecked is undefined in C++. A negative or nan count gets the usage text instead of the limit.
TEST_F(RunnerTest, CountsBeyondWhatAScriptCanRunAreRefused) {
    struct Case {
        std::string line, error;
    } cases[] = {
        {"frames 1e30", "frames: at most 5184000"},
        {"frames 5184001", "frames: at most 5184000"},
        {"wait 1e300", "wait: at most 86400 seconds"},
        {"clock 1e30", "clock: at most 3162240000 seconds either way"},
        {"clock -1e30", "clock: at most 3162240000 seconds either way"},
        {"drag Canvas/Shown 1e30 0", "drag: at most 100000 pixels either way"},
        {"frames -1", "usage: frames N"},
        {"frames nan", "usage: frames N"},
    };
    ASSERT_TRUE(eng::Renderer::Get().Init(true, 270, 480));
    auto* canvas = app::Runner::Resolve("Canvas", true);
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    // The drag case gets a real target with a size and an image, so its error is about the
    // distance and not about the object.
    canvas->GetChild(0)->transform().SetSizeDelta({400, 400});
    canvas->GetChild(0)->AddComponent<eng::Image>();
    const auto before = eng::Time::frameCount();
    for (auto& c : cases) {
        int status = 0;
        std::string out = Run(c.line + "\n", status);
        EXPECT_EQ(status, 1) << c.line;
        EXPECT_NE(out.find("\"error\":\"" + c.error + "\""), std::string::npos) << c.line << ": " << out;
    }
    // A refusal comes before any work: not one frame may pass in all the cases together.
    EXPECT_EQ(eng::Time::frameCount(), before);
}

// An input field whose object goes away when it takes focus (a popup that
// closes on the tap) or when its edit ends.
class GoesAway : public eng::Behaviour {
public:
    bool onFocus = true;
    void Update() override {
        auto* f = gameObject()->GetComponent<eng::InputField>();
        // The object takes this component with it, so nothing may touch members after this call.
        if (onFocus && f->isFocused()) eng::DestroyImmediate(gameObject());
    }
};

TEST_F(RunnerTest, TypeSaysSoWhenTheTapOrTheEditRemovesTheField) {
    ASSERT_TRUE(eng::Renderer::Get().Init(true, 270, 480));
    // The first pass removes the field as soon as it has focus, before any text goes in; the
    // second lets it take the text and removes it from the end-of-edit event. The runner must
    // notice both and name the right cause.
    for (bool onFocus : {true, false}) {
        auto* canvas = eng::GameObject::Create("Form");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        auto* g = eng::GameObject::Create("Field", canvas);
        g->transform().SetSizeDelta({600, 200});
        g->AddComponent<eng::Image>();
        auto* field = g->AddComponent<eng::InputField>();
        g->AddComponent<GoesAway>()->onFocus = onFocus;
        if (!onFocus) field->onEndEdit.Add([g](const std::string&) { eng::Destroy(g); });
        int status = 0;
        std::string out = Run("type Form/Field Mia\n", status);
        EXPECT_EQ(status, 1) << out;
        const std::string why = onFocus ? "the tap on Form/Field removed its input field"
                                        : "typing into Form/Field removed its input field";
        EXPECT_NE(out.find(why), std::string::npos) << out;
        // Both passes build a Form, so the old one goes now to leave the path Form/Field a single
        // match.
        eng::DestroyImmediate(canvas);
    }
}

}  // namespace
