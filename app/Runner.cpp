/*
 * Runs a text script against the engine, one command per line, and prints one JSON object for each
 * command. Run reads the lines, and Execute splits each into words, acts on the engine and hands
 * its result to Emit, whose return value decides whether the script goes on. Time moves only when
 * a command steps frames through Frames, so a script has to wait for effects that take longer than
 * the command itself. Words that Execute does not know go to the service commands and then to the
 * ad commands.
 */
#include "app/Runner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ads/AdCommands.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/services/ServiceCommands.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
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

bool Runner::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    auto words = Split(line);
    // Blank lines and # lines succeed without printing. A quoted empty first word is no problem,
    // since indexing a std::string at its size yields a null character.
    if (words.empty() || words[0][0] == '#') return true;
    const std::string& cmd = words[0];
    ordered_json j;
    j["cmd"] = cmd;
    j["ok"] = true;
    // Keeps the fields gathered so far, prints them with the error and returns false, so returning
    // its result ends the command and the script.
    auto fail = [&](const std::string& why) {
        j["ok"] = false;
        j["error"] = why;
        return Emit(j);
    };
    // Counts arguments without the command word: need(2) wants three words.
    auto need = [&](size_t n) { return words.size() >= n + 1; };
    // The whole word must be a finite number. stod alone would accept 5x as 5, so the used length
    // is compared; words with no number make it throw, and inf and nan are refused.
    auto number = [&](size_t i, double& v) {
        try {
            size_t used = 0;
            v = std::stod(words[i], &used);
            return used == words[i].size() && std::isfinite(v);
        } catch (...) {
            return false;
        }
    };

    if (cmd == "wait") {
        double s = 0;
        if (!need(1) || !number(1, s) || s < 0) return fail("usage: wait SECONDS");
        // Rounds to whole frames: 0.5 s is 30 frames, and 0.02 s is 1.2, so one frame.
        Frames(int(std::lround(s * 60.0)));
    } else if (cmd == "frames") {
        double n = 0;
        if (!need(1) || !number(1, n) || n < 0) return fail("usage: frames N");
        // Fractions are cut off: 2.9 steps two frames.
        Frames(int(n));
    } else if (cmd == "tap" || cmd == "drag" || cmd == "type") {
        if (!need(1)) return fail("usage: " + cmd + " PATH ...");
        j["path"] = words[1];
        const eng::TouchPoint touch = eng::FindTouchPoint(words[1]);
        if (!touch.error.empty()) return fail(touch.error);
        eng::GameObject* g = touch.target;
        double dx = 0, dy = 0;
        if (cmd == "drag" && (!need(3) || !number(2, dx) || !number(3, dy))) return fail("usage: drag PATH DX DY");
        if (cmd == "type" && !need(2)) return fail("usage: type PATH TEXT");
        // Recorded before the press, since the tap may destroy the object. It may differ from the
        // named target and does not fail the command by itself.
        j["hit"] = touch.hit ? touch.hit->Path() : "";
        // The callback lets the engine run a frame between the stages of the touch. The offset
        // stays zero except for a drag.
        eng::PressAndRelease(touch.at, [this] { Frames(1); }, {float(dx), float(dy)}, cmd == "drag" ? 12 : 0);
        if (cmd == "type") {
            // The tap above comes first, then the text, then Return pressed and released, with a
            // frame after each. The text reported is what the field holds afterwards, which may
            // differ from what was typed.
            auto* field = g->GetComponent<eng::InputField>();
            if (!field) return fail("no input field at " + words[1]);
            eng::Input::InjectText(words[2]);
            Frames(1);
            eng::Input::InjectKey(eng::KeyCode::Return, true);
            Frames(1);
            eng::Input::InjectKey(eng::KeyCode::Return, false);
            Frames(1);
            j["text"] = field->text();
        }
    } else if (cmd == "key") {
        if (!need(1) || (words[1] != "back" && words[1] != "backspace"))
            return fail("usage: key back|backspace");
        // backspace: deletes the last character of the focused input field.
        const eng::KeyCode key = words[1] == "back" ? eng::KeyCode::Escape : eng::KeyCode::Backspace;
        // Press and release fall in separate frames, so code that polls keys once per frame can
        // see both.
        eng::Input::InjectKey(key, true);
        Frames(1);
        eng::Input::InjectKey(key, false);
        Frames(1);
    } else if (cmd == "pause") {
        // Focus goes before the pause, and resume undoes them in reverse order. Pausing steps no
        // frame; resuming steps one.
        eng::Engine::Get().SendFocus(false);
        eng::Engine::Get().SendPause(true);
    } else if (cmd == "resume") {
        eng::Engine::Get().SendPause(false);
        eng::Engine::Get().SendFocus(true);
        Frames(1);
    } else if (cmd == "quit") {
        eng::Engine::Get().SendQuit();
        // Ends Run's loop after this command's own result has been printed.
        quit_ = true;
    } else if (cmd == "clock") {
        double s = 0;
        if (!need(1) || !number(1, s)) return fail("usage: clock +SECONDS");
        // Moves the wall clock without stepping a frame; negative amounts are accepted too.
        eng::WallClock::Advance(s);
        j["now"] = eng::WallClock::Now().ToString();
    } else if (cmd == "expect") {
        if (!need(2)) return fail("usage: expect PATH active|inactive|text \"...\"");
        j["path"] = words[1];
        const std::string& what = words[2];
        if (what == "active") {
            if (!Resolve(words[1], true)) return fail("not active");
        } else if (what == "inactive") {
            // Also passes when nothing exists at the path, because only an active object counts
            // against it.
            if (Resolve(words[1], true)) return fail("active");
        } else if (what == "text") {
            if (!need(3)) return fail("usage: expect PATH text \"...\"");
            // Inactive objects are accepted here, so a hidden label can be checked as well.
            eng::GameObject* g = Resolve(words[1], false);
            if (!g) return fail("no object at " + words[1]);
            std::string t = TextOf(g);
            // Stored before the comparison, so a failed check shows the actual text.
            j["text"] = t;
            if (t != words[3]) return fail("text differs");
        } else {
            return fail("unknown expectation " + what);
        }
    } else if (cmd == "reachable") {
        // Every control under PATH must take a tap at its centre.
        if (!need(1)) return fail("usage: reachable PATH");
        j["path"] = words[1];
        eng::GameObject* g = Resolve(words[1], true);
        if (!g) return fail("no active object at " + words[1]);
        const auto controls = eng::Reachability::Controls(g);
        j["checked"] = controls.size();
        ordered_json bad = ordered_json::array();
        for (const eng::Unreachable& u : eng::Reachability::CheckAll(g))
            bad.push_back({{"path", u.path}, {"hit", u.hit}, {"why", u.why}});
        if (!bad.empty()) {
            j["unreachable"] = bad;
            return fail("controls a tap does not reach");
        }
        // Without this, a path with no controls would pass with nothing checked.
        if (controls.empty()) return fail("no control under " + words[1]);
    } else if (cmd == "pref") {
        if (!need(1)) return fail("usage: pref KEY [VALUE]");
        const std::string& key = words[1];
        j["key"] = key;
        if (!eng::PlayerPrefs::HasKey(key)) {
            j["value"] = nullptr;
        } else {
            const std::string probe = "\x01\x02";
            // The stored type is not known, so it is probed: a default that comes back means the
            // value was not read as that type. Text is tried first, then integer, then float.
            std::string s = eng::PlayerPrefs::GetString(key, probe);
            if (s != probe) j["value"] = s;
            else if (int v = eng::PlayerPrefs::GetInt(key, INT32_MIN); v != INT32_MIN) j["value"] = v;
            else j["value"] = eng::PlayerPrefs::GetFloat(key, 0);
        }
        // pref KEY VALUE: an expectation on the stored value (a number or a text;
        // "" or null for a key that is not stored).
        if (need(2)) {
            const auto& v = j["value"];
            // Numbers are compared by their JSON text, so a stored 5 matches the word 5. A missing
            // key matches either an empty word or null.
            std::string got = v.is_string() ? v.get<std::string>() : v.is_null() ? "" : v.dump();
            if (got != words[2] && !(v.is_null() && words[2] == "null")) return fail("value differs");
        }
    } else if (cmd == "setpref") {
        // setpref KEY TEXT stores the text (a damaged record, say); setpref KEY
        // removes the key.
        if (!need(1)) return fail("usage: setpref KEY [TEXT]");
        j["key"] = words[1];
        if (need(2)) {
            if (!eng::PlayerPrefs::SetString(words[1], words[2])) return fail("not stored");
            j["value"] = words[2];
        } else {
            eng::PlayerPrefs::DeleteKey(words[1]);
            j["value"] = nullptr;
        }
    } else if (cmd == "scene") {
        // Loads a scene by its registered name as the game does, and waits for it.
        if (!need(1)) return fail("usage: scene NAME");
        j["scene"] = words[1];
        if (eng::SceneManager::IndexOf(words[1]) < 0) return fail("unknown scene " + words[1]);
        auto op = eng::SceneManager::LoadSceneAsync(words[1]);
        // Loading advances only with the frames, so they are stepped here. A cancelled load leaves
        // the loop early and then fails the isDone test.
        for (int i = 0; i < kSceneLoadFrames && !op->isDone() && !op->cancelled(); i++) Frames(1);
        if (!op->isDone()) return fail("scene " + words[1] + " did not load");
        j["active"] = eng::SceneManager::ActiveSceneName();
    } else if (cmd == "tree") {
        std::vector<std::string> paths;
        for (auto* s : eng::SceneManager::LoadedScenes())
            for (auto& r : s->roots()) CollectPaths(r.get(), paths);
        j["paths"] = paths;
    } else if (cmd == "screenshot") {
        if (!need(1)) return fail("usage: screenshot FILE");
        j["file"] = words[1];
        // Draws first, so that the saved image shows the present state.
        eng::Renderer::Get().Render(true);
        if (!eng::Renderer::Get().SaveScreenshot(words[1])) return fail("could not write " + words[1]);
    } else {
        // A data file named by a script is looked up beside the script when the
        // working folder has none (scenario tests run in a scratch folder).
        if (cmd == "remote" && words.size() == 2 && !words[1].empty() && words[1][0] != '/' &&
            !scriptDir_.empty() && !std::ifstream(words[1]))
            words[1] = scriptDir_ + "/" + words[1];
        std::string error;
        nlohmann::json extra = nlohmann::json::object();
        // The ad commands are tried only if the service commands return false; a command that
        // neither takes is unknown.
        if (!eng::HandleServiceCommand(words, extra, error) &&
            !eng::HandleAdCommand(words, extra, error))
            return fail("unknown command " + cmd);
        // Merged before the error test, so a failed command still prints the fields it gathered.
        for (auto& [k, v] : extra.items()) j[k] = v;
        if (!error.empty()) return fail(error);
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
