#include "app/Runner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "foundation/UiControllerStart.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ads/AdCommands.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/services/ServiceCommands.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LabelCheck.h"
#include "platform/ui/Reachability.h"
#include "platform/ui/Text.h"
#include "platform/ui/Touch.h"

namespace app {

using nlohmann::ordered_json;
constexpr float kFrame = 1.0f / 60.0f;
// At kFrame per step this is 10 seconds of game time.
constexpr int kSceneLoadFrames = 600;

// Splits at spaces and tabs. Double quotes keep blanks inside a word, and a backslash escapes the
// next character only within quotes. The any flag lets "" count as an empty word. For example, a"b
// c"d is the single word ab cd, and an unclosed quote runs to the end of the line.
std::vector<std::string> Runner::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size()) cur.push_back(line[++i]);
            else if (c == '"') quoted = false;
            else cur.push_back(c);
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ' || c == '\t') {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur.push_back(c);
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return words;
}

eng::GameObject* Runner::Resolve(const std::string& path, bool activeOnly) {
    return eng::FindByPath(path, activeOnly);
}

// Steps up to n frames and stops early once the engine has been asked to quit.
void Runner::Frames(int n) {
    for (int i = 0; i < n && !eng::Engine::Get().quitRequested(); i++) eng::Engine::Get().Step(kFrame);
}

// Prints one result line and returns its ok field, so a result without that field counts as a
// failure. The flush in std::endl puts each result out before the next command runs.
bool Runner::Emit(ordered_json j) {
    bool ok = j.value("ok", false);
    // Stored text is not always valid UTF-8; it prints with replacement characters.
    out_ << j.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << std::endl;
    return ok;
}

// An inactive or dying object ends the walk, so its whole subtree is left out; parents are listed
// before their children.
static void CollectPaths(const eng::GameObject* g, std::vector<std::string>& out) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    out.push_back(g->Path());
    for (auto& c : g->children()) CollectPaths(c.get(), out);
}

// The object's own components come first: an input field gives what was entered, not the text of
// some child label.
static std::string TextOf(eng::GameObject* g) {
    if (auto* t = g->GetComponent<eng::Text>()) return t->text();
    if (auto* f = g->GetComponent<eng::InputField>()) return f->text();
    if (auto* t = g->GetComponentInChildren<eng::Text>(true)) return t->text();
    return {};
}

// The runner's commands, one row each. A handler reads its words, adds what it
// reports to the output line and returns an error text ("" when it passed).
namespace {

using Call = Runner::Call;
using Handler = std::string (*)(Call&);
struct Command {
    const char* name;
    Handler run;
};

// A script runs frame by frame; a day of frames is far beyond any scenario
// and keeps the count an int.
constexpr double kMaxFrames = 60.0 * 60 * 60 * 24;
// A hundred years either way for the wall clock; a screen's worth many
// times over for a drag.
constexpr double kMaxClockSeconds = 100 * 366.0 * 24 * 3600;
constexpr double kMaxDrag = 100000;

std::string Wait(Call& c) {
    double s = 0;
    if (!c.need(1) || !c.number(1, s) || s < 0) return "usage: wait SECONDS";
    if (s * 60 > kMaxFrames) return "wait: at most " + std::to_string(int(kMaxFrames / 60)) + " seconds";
    c.Frames(int(std::lround(s * 60.0)));
    return {};
}

std::string FramesCmd(Call& c) {
    double n = 0;
    if (!c.need(1) || !c.number(1, n) || n < 0) return "usage: frames N";
    if (n > kMaxFrames) return "frames: at most " + std::to_string(int(kMaxFrames));
    c.Frames(int(n));
    return {};
}

// tap PATH, drag PATH DX DY, type PATH TEXT.
std::string Touch(Call& c) {
    const std::string& cmd = c.words[0];
    if (!c.need(1)) return "usage: " + cmd + " PATH ...";
    c.j["path"] = c.words[1];
    const eng::TouchPoint touch = eng::FindTouchPoint(c.words[1]);
    if (!touch.error.empty()) return touch.error;
    double dx = 0, dy = 0;
    if (cmd == "drag") {
        if (!c.need(3) || !c.number(2, dx) || !c.number(3, dy)) return "usage: drag PATH DX DY";
        if (std::fabs(dx) > kMaxDrag || std::fabs(dy) > kMaxDrag)
            return "drag: at most " + std::to_string(int(kMaxDrag)) + " pixels either way";
    }
    // The field is looked up before the tap: the tap may destroy its object.
    eng::Ref<eng::InputField> field;
    if (cmd == "type") {
        if (!c.need(2)) return "usage: type PATH TEXT";
        field = touch.target->GetComponent<eng::InputField>();
        if (!field) return "no input field at " + c.words[1];
    }
    c.j["hit"] = touch.hit ? touch.hit->Path() : "";
    c.j["at"] = {touch.at.x, touch.at.y};  // screen pixels, y up
    eng::PressAndRelease(touch.at, [&c] { c.Frames(1); }, {float(dx), float(dy)}, cmd == "drag" ? 12 : 0);
    if (cmd != "type") return {};
    if (!field) return "the tap on " + c.words[1] + " removed its input field";
    eng::Input::InjectText(c.words[2]);
    c.Frames(1);
    eng::Input::InjectKey(eng::KeyCode::Return, true);
    c.Frames(1);
    eng::Input::InjectKey(eng::KeyCode::Return, false);
    c.Frames(1);
    if (!field) return "typing into " + c.words[1] + " removed its input field";
    c.j["text"] = field->text();
    return {};
}

std::string Key(Call& c) {
    if (!c.need(1) || (c.words[1] != "back" && c.words[1] != "backspace")) return "usage: key back|backspace";
    // backspace: deletes the last character of the focused input field.
    const eng::KeyCode key = c.words[1] == "back" ? eng::KeyCode::Escape : eng::KeyCode::Backspace;
    eng::Input::InjectKey(key, true);
    c.Frames(1);
    eng::Input::InjectKey(key, false);
    c.Frames(1);
    return {};
}

std::string Pause(Call&) {
    eng::Engine::Get().SendFocus(false);
    eng::Engine::Get().SendPause(true);
    return {};
}

std::string Resume(Call& c) {
    eng::Engine::Get().SendPause(false);
    eng::Engine::Get().SendFocus(true);
    c.Frames(1);
    return {};
}

std::string Quit(Call& c) {
    eng::Engine::Get().SendQuit();
    c.Quit();
    return {};
}

std::string Clock(Call& c) {
    double s = 0;
    if (!c.need(1) || !c.number(1, s)) return "usage: clock +SECONDS";
    if (std::fabs(s) > kMaxClockSeconds)
        return "clock: at most " + std::to_string((long long)kMaxClockSeconds) + " seconds either way";
    eng::WallClock::Advance(s);
    c.j["now"] = eng::WallClock::Now().ToString();
    return {};
}

// expect PATH whole: the label shows all of its text in the reference size,
// with no line cut off below, no word broken and none running past its sides.
std::string WholeText(Call& c) {
    eng::GameObject* g = Runner::Resolve(c.words[1], true);
    if (!g) return "no active object at " + c.words[1];
    auto* label = g->GetComponent<eng::Text>();
    if (!label) return "no text at " + c.words[1];
    c.j["text"] = label->text();
    return eng::LabelCheck::Fit(label, 1);
}

std::string Expect(Call& c) {
    if (!c.need(2)) return "usage: expect PATH active|inactive|whole|text \"...\"";
    c.j["path"] = c.words[1];
    const std::string& what = c.words[2];
    if (what == "active") return Runner::Resolve(c.words[1], true) ? "" : "not active";
    if (what == "inactive") return Runner::Resolve(c.words[1], true) ? "active" : "";
    if (what == "whole") return WholeText(c);
    if (what != "text") return "unknown expectation " + what;
    if (!c.need(3)) return "usage: expect PATH text \"...\"";
    eng::GameObject* g = Runner::Resolve(c.words[1], false);
    if (!g) return "no object at " + c.words[1];
    std::string t = TextOf(g);
    c.j["text"] = t;
    return t == c.words[3] ? "" : "text differs";
}

// Every control under PATH must take a tap at its centre.
std::string Reachable(Call& c) {
    if (!c.need(1)) return "usage: reachable PATH";
    c.j["path"] = c.words[1];
    eng::GameObject* g = Runner::Resolve(c.words[1], true);
    if (!g) return "no active object at " + c.words[1];
    const auto controls = eng::Reachability::Controls(g);
    c.j["checked"] = controls.size();
    ordered_json bad = ordered_json::array();
    for (const eng::Unreachable& u : eng::Reachability::CheckAll(g))
        bad.push_back({{"path", u.path}, {"hit", u.hit}, {"why", u.why}});
    if (!bad.empty()) {
        c.j["unreachable"] = bad;
        return "controls a tap does not reach";
    }
    if (controls.empty()) return "no control under " + c.words[1];
    return {};
}

// Every label under PATH must be readable against its backdrop and fit its rect.
std::string Labels(Call& c) {
    if (!c.need(1)) return "usage: labels PATH";
    c.j["path"] = c.words[1];
    eng::GameObject* g = Runner::Resolve(c.words[1], true);
    if (!g) return "no active object at " + c.words[1];
    c.j["checked"] = eng::LabelCheck::Labels(g).size();
    ordered_json bad = ordered_json::array();
    for (const eng::LabelProblem& p : eng::LabelCheck::CheckAll(g)) {
        ordered_json e = {{"path", p.path}, {"text", p.text}, {"why", p.why}};
        if (p.why == "contrast") {
            e["ratio"] = std::round(p.contrast * 100) / 100;
            e["ink"] = p.ink.ToHex();
            e["backdrop"] = p.backdrop.ToHex();
        }
        bad.push_back(e);
    }
    if (!bad.empty()) {
        c.j["problems"] = bad;
        return "labels a player cannot read whole";
    }
    return {};
}

std::string Pref(Call& c) {
    if (!c.need(1)) return "usage: pref KEY [VALUE]";
    const std::string& key = c.words[1];
    c.j["key"] = key;
    if (!eng::PlayerPrefs::HasKey(key)) {
        c.j["value"] = nullptr;
    } else {
        const std::string probe = "\x01\x02";
        std::string s = eng::PlayerPrefs::GetString(key, probe);
        if (s != probe) c.j["value"] = s;
        else if (int v = eng::PlayerPrefs::GetInt(key, INT32_MIN); v != INT32_MIN) c.j["value"] = v;
        else c.j["value"] = eng::PlayerPrefs::GetFloat(key, 0);
    }
    // pref KEY VALUE: an expectation on the stored value (a number or a text;
    // "" or null for a key that is not stored).
    if (c.need(2)) {
        const auto& v = c.j["value"];
        std::string got = v.is_string() ? v.get<std::string>() : v.is_null() ? "" : v.dump();
        if (got != c.words[2] && !(v.is_null() && c.words[2] == "null")) return "value differs";
    }
    return {};
}

// setpref KEY TEXT stores the text (a damaged record, say); setpref KEY
// removes the key.
std::string SetPref(Call& c) {
    if (!c.need(1)) return "usage: setpref KEY [TEXT]";
    c.j["key"] = c.words[1];
    if (c.need(2)) {
        if (!eng::PlayerPrefs::SetString(c.words[1], c.words[2])) return "not stored";
        c.j["value"] = c.words[2];
    } else {
        eng::PlayerPrefs::DeleteKey(c.words[1]);
        c.j["value"] = nullptr;
    }
    return {};
}

// setint KEY N stores an integer (progress a scenario starts from).
std::string SetInt(Call& c) {
    double n = 0;
    if (!c.need(2) || !c.number(2, n) || n != std::trunc(n) || std::fabs(n) > 2147483647.0)
        return "usage: setint KEY N";
    if (!eng::PlayerPrefs::SetInt(c.words[1], int32_t(n))) return "not stored";
    c.j["key"] = c.words[1];
    c.j["value"] = int32_t(n);
    return {};
}

// Loads a scene by its registered name as the game does, and waits for it.
std::string SceneCmd(Call& c) {
    if (!c.need(1)) return "usage: scene NAME";
    c.j["scene"] = c.words[1];
    if (eng::SceneManager::IndexOf(c.words[1]) < 0) return "unknown scene " + c.words[1];
    auto op = eng::SceneManager::LoadSceneAsync(c.words[1]);
    for (int i = 0; i < kSceneLoadFrames && !op->isDone() && !op->cancelled(); i++) c.Frames(1);
    if (!op->isDone()) return "scene " + c.words[1] + " did not load";
    c.j["active"] = eng::SceneManager::ActiveSceneName();
    return {};
}

// Opens the rank list popup over the home menu; no screen of the game does.
std::string RankList(Call& c) {
    UiControllerStart* home = UiControllerStart::instance.get();
    if (!home) return "the rank list opens over the home menu";
    home->OpenPopupRankList();
    c.Frames(1);
    if (!home->_popupRankList) return "the rank list did not open";
    return {};
}

std::string Tree(Call& c) {
    std::vector<std::string> paths;
    for (auto* s : eng::SceneManager::LoadedScenes())
        for (auto& r : s->roots()) CollectPaths(r.get(), paths);
    c.j["paths"] = paths;
    return {};
}

std::string Screenshot(Call& c) {
    if (!c.need(1)) return "usage: screenshot FILE";
    c.j["file"] = c.words[1];
    eng::Renderer::Get().Render(true);
    return eng::Renderer::Get().SaveScreenshot(c.words[1]) ? "" : "could not write " + c.words[1];
}

const Command kCommands[] = {
    {"wait", Wait},
    {"frames", FramesCmd},
    {"tap", Touch},
    {"drag", Touch},
    {"type", Touch},
    {"key", Key},
    {"pause", Pause},
    {"resume", Resume},
    {"quit", Quit},
    {"clock", Clock},
    {"expect", Expect},
    {"reachable", Reachable},
    {"labels", Labels},
    {"pref", Pref},
    {"setpref", SetPref},
    {"setint", SetInt},
    {"scene", SceneCmd},
    {"ranklist", RankList},
    {"tree", Tree},
    {"screenshot", Screenshot},
};

// What the table does not name goes to the service and ad commands.
std::string Delegated(Call& c) {
    // A data file named by a script is looked up beside the script when the
    // working folder has none (scenario tests run in a scratch folder).
    auto& words = c.words;
    if (words[0] == "remote" && words.size() == 2 && !words[1].empty() && words[1][0] != '/' &&
        !c.scriptDir().empty() && !std::ifstream(words[1]))
        words[1] = c.scriptDir() + "/" + words[1];
    std::string error;
    nlohmann::json extra = nlohmann::json::object();
    if (!eng::HandleServiceCommand(words, extra, error) && !eng::HandleAdCommand(words, extra, error))
        return "unknown command " + words[0];
    for (auto& [k, v] : extra.items()) c.j[k] = v;
    return error;
}

}  // namespace

bool Runner::Call::number(size_t i, double& v) const {
    try {
        size_t used = 0;
        v = std::stod(words[i], &used);
        return used == words[i].size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

bool Runner::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    auto words = Split(line);
    if (words.empty() || words[0][0] == '#') return true;
    ordered_json j;
    j["cmd"] = words[0];
    j["ok"] = true;
    Call call{*this, words, j};
    Handler run = Delegated;
    for (const Command& c : kCommands)
        if (words[0] == c.name) run = c.run;
    const std::string error = run(call);
    if (!error.empty()) {
        j["ok"] = false;
        j["error"] = error;
    }
    return Emit(j);
}

// Returns 1 at the first failed command, leaving the rest unread, and 0 at the end of the script
// or after a quit.
int Runner::Run(std::istream& script) {
    std::string line;
    while (!quit_ && std::getline(script, line)) {
        if (!Execute(line)) return 1;
        // The game may ask to quit by itself during a command; the script then ends as a success.
        if (eng::Engine::Get().quitRequested()) quit_ = true;
    }
    return 0;
}

}  // namespace app
