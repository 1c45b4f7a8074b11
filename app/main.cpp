// dollivo: the game in a phone-shaped window, or headless with a scenario script.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/Game.h"
#include "app/Runner.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Services.h"
#include "platform/video/HeadlessVideo.h"
#include "platform/video/Window.h"

namespace {

// Values left at their defaults mean "not given": an empty string for the text options and a
// negative seed. The later steps test for exactly that, so a negative --seed counts as no seed.
struct Options {
    bool headless = false;
    std::string script, dataDir, device, clock;
    long long seed = -1;
    int width = 540, height = 960;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: dollivo [--data-dir DIR] [--device FILE] [--seed N] [--size WxH]\n"
                 "       dollivo [--headless] --script FILE [--data-dir DIR] [--device FILE] [--seed N]\n"
                 "               [--size WxH] [--clock \"MM/dd/yyyy HH:mm:ss\"|now]\n"
                 "A script without --headless runs in the window, to see it drawn there.\n");
}

// False means "print the usage and exit with 2", which covers --help as well as bad input. When an
// option is repeated, the last one wins.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't
        // read it again as an option. It fails when the option is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--device") { if (!value(o.device)) return false; }
        else if (a == "--clock") { if (!value(o.clock)) return false; }
        else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seed = std::strtoll(v.c_str(), &end, 10);
            // The number must end where the word ends: "12x" stops at the x and is refused.
            if (!end || *end) return false;
        } else if (a == "--size") {
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 90 ||
                o.height < 160)
                return false;
        } else if (a == "--help" || a == "-h") {
            return false;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return false;
        }
    }
    // Headless has no window to play in, so only a script can drive it.
    if (o.headless && o.script.empty()) return false;
    return true;
}

// The order matters: the log path is built from the data folder, and the log must have its file
// before the clean-up reports to it. The preferences open last, after the leftovers are gone.
void SetUpFolders(const Options& o) {
    if (!o.dataDir.empty()) {
        eng::Paths::SetDataDir(o.dataDir);
        eng::Paths::SetPicturesDir(o.dataDir + "/Pictures");
    } else {
        eng::Paths::SetDataDir(eng::Paths::DefaultDataDir());
    }
    eng::Log::SetFile(eng::Paths::DataDir() + "/dollivo.log");
    // What a run killed in the middle of a write left beside the files.
    const int stale = eng::RemoveStaleTemporaries(eng::Paths::DataDir()) +
                      eng::RemoveStaleTemporaries(eng::Paths::CacheDir());
    if (stale > 0) eng::Log::Info("removed " + std::to_string(stale) + " unfinished temporary files");
    eng::PlayerPrefs::OpenDefault();
}

// The clock stays real for "now" and for a plain window run without --clock. Every other run is
// fixed, so --clock also works in a window without a script.
void SetUpClock(const Options& o) {
    if (o.clock == "now" || (o.script.empty() && o.clock.empty())) return;
    // Scripted runs start from a fixed local time so they repeat exactly.
    eng::DateTime start{2026, 3, 2, 9, 0, 0};
    if (!o.clock.empty()) {
        if (auto t = eng::DateTime::Parse(o.clock)) start = *t;
        else std::fprintf(stderr, "bad --clock value, using the default start time\n");
    }
    // The clock takes seconds since 1970, got as the difference of two totals: a start one day
    // after the epoch gives 86400.
    const eng::DateTime epoch{1970, 1, 1};
    eng::WallClock::SetFixed(double(start.TotalSeconds() - epoch.TotalSeconds()), 0);
}

// Returns 2 when the run can't begin, otherwise the runner's own status. The script is opened
// before the video, so a bad path never opens a window.
int RunScript(const Options& o) {
    std::ifstream script(o.script);
    if (!script) {
        std::fprintf(stderr, "cannot read script %s\n", o.script.c_str());
        return 2;
    }
    std::string error;
    // One of the two is filled. Both are declared out here so that the video outlives the game and
    // the engine's Reset below.
    std::unique_ptr<eng::HeadlessVideo> frame;
    std::unique_ptr<eng::Window> window;
    if (o.headless) {
        frame = eng::HeadlessVideo::Open(o.width, o.height, error);
    } else {
        window = eng::Window::Open("Dollivo", o.width, o.height, error);
        // The script's frames are its time, in the window too.
        eng::Time::SetRealClockSimulated(true);
    }
    if (!frame && !window) {
        std::fprintf(stderr, "dollivo: %s\n", error.c_str());
        return 2;
    }
    app::StartGame();
    app::Runner runner(std::cout);
    // "tests/a/run.txt" gives "tests/a"; a bare file name leaves the runner's folder empty.
    if (auto slash = o.script.rfind('/'); slash != std::string::npos) runner.SetScriptDir(o.script.substr(0, slash));
    int status = runner.Run(script);
    // A quit already requested during the script isn't sent a second time.
    if (!eng::Engine::Get().quitRequested()) eng::Engine::Get().SendQuit();
    // The scenes go while the engine's modules (audio, renderer) still stand,
    // not in the static teardown after them.
    eng::Engine::Get().Reset();
    return status;
}

// Blocks until the player quits. As in RunScript, the engine is reset while the window still
// exists, since the window goes when this function returns.
int RunWindow(const Options& o) {
    std::string error;
    auto window = eng::Window::Open("Dollivo", o.width, o.height, error);
    if (!window) {
        std::fprintf(stderr,
                     "dollivo: %s.\n"
                     "Run it on a desktop, or headless: dollivo --headless --script FILE\n",
                     error.c_str());
        return 2;
    }
    app::StartGame();
    window->RunUntilQuit();
    eng::Engine::Get().Reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    SetUpFolders(o);
    SetUpClock(o);
    // A given seed wins. Without one, a headless run takes 1 and so repeats, while a window run,
    // scripted or not, draws a fresh seed.
    eng::Random::Seed(o.seed >= 0 ? uint64_t(o.seed) : (o.headless ? 1u : uint64_t(std::random_device{}())));
    if (!o.device.empty()) {
        std::string error;
        if (!eng::DeviceProfile::Load(o.device, error)) {
            std::fprintf(stderr, "dollivo: device profile %s: %s\n", o.device.c_str(), error.c_str());
            return 2;
        }
    }
    // Scripts drive the scripted services, in the window too.
    eng::Services::SetWindowMode(o.script.empty());
    int status = o.script.empty() ? RunWindow(o) : RunScript(o);
    // Closed only after either run has reset the engine, so the preferences are still open while
    // the scenes go.
    eng::PlayerPrefs::Close();
    return status;
}
