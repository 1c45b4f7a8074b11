/*
 * Gives a bench temporary storage, drives the real game by text commands, and turns benchmark
 * times into ratios. Game owns a DataFolder, which owns a TempDir, so the store and pictures live
 * in a folder that goes away with the object. Commands pass through Game::Run, and the navigation
 * methods and RunScript are built on it. RunWithRatios is independent of Game: its reporter
 * collects times by benchmark name while the table prints, then each ratio is looked up from them.
 */
#include "bench/BenchSetup.h"

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "app/Runner.h"
#include "foundation/SeamlessData.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/services/Services.h"
#include "platform/video/HeadlessVideo.h"

namespace bench {
namespace {

// No interstitial fills on the road, so every continuation runs at once.
const char* const kNoInterstitials[] = {
    "ad admob interstitial nofill",    "ad admob interstitial nofill",
    "ad admob interstitial nofill",    "ad admob interstitial nofill",
    "ad admob interstitial nofill",    "ad admob interstitial nofill",
    "ad applovin interstitial nofill", "ad applovin interstitial nofill",
};

}  // namespace

TempDir::TempDir(const std::string& name) {
    std::string tmpl = "/tmp/dollivo-bench-" + name + "-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
    // writable buffer.
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : "/tmp";
}

TempDir::~TempDir() {
    // The fallback is the shared folder itself, not one made here, so it must not be emptied.
    if (path_ == "/tmp") return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

DataFolder::DataFolder(const std::string& name) : dir_(name) {
    eng::Paths::SetDataDir(dir_.path());
    eng::Paths::SetPicturesDir(dir_.path() + "/Pictures");
    eng::PlayerPrefs::Open(dir_.path() + "/prefs.db");
}

// dir_ is destroyed after this body, so the store is already closed when its folder is removed.
DataFolder::~DataFolder() {
    eng::Engine::Get().Reset();
    eng::PlayerPrefs::Close();
}

void LoadPalettes(SeamlessData& s) {
    auto palettes = eng::Resources::LoadJson("Data/Palettes");
    if (!palettes) return;
    s.listColor = eng::ParseColors(*palettes, "listColor");
    s.listColorSkin = eng::ParseColors(*palettes, "listColorSkin");
    s.listColorFlatBG = eng::ParseColors(*palettes, "listColorFlatBG");
    s.listColorGradientBG = eng::ParseColors(*palettes, "listColorGradientBG");
    s.listColorFilter = eng::ParseColors(*palettes, "listColorFilter");
}

// Defined here so that the header needs only a forward declaration; runner keeps company with
// out_, which is declared before runner_ and so outlives it.
struct Game::Runner {
    explicit Runner(std::ostream& out) : runner(out) {}
    app::Runner runner;
};

Game::Game(const std::string& name, int width, int height) : folder_(name) {
    std::string error;
    video_ = eng::HeadlessVideo::Open(width, height, error);
    // Without video, runner_ stays null: ok() is false and every Run returns false.
    if (!video_) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return;
    }
    // As a scripted run of the executable: scripted services, a fixed clock
    // and seed, so every run takes the same road.
    eng::Services::ResetAll();
    eng::Services::SetWindowMode(false);
    eng::WallClock::SetFixed(double(eng::DateTime{2026, 3, 2, 9, 0, 0}.TotalSeconds() -
                                    eng::DateTime{1970, 1, 1}.TotalSeconds()),
                             0);
    eng::Random::Seed(1);
    app::StartGame();
    runner_ = std::make_unique<Runner>(out_);
    for (const char* line : kNoInterstitials) Run(line);
}

Game::~Game() {
    if (!eng::Engine::Get().quitRequested()) eng::Engine::Get().SendQuit();
    // The scenes go while the runner and video still exist; folder_, declared first, is destroyed
    // last.
    eng::Engine::Get().Reset();
    runner_.reset();
    video_.reset();
}

bool Game::Run(const std::string& line) {
    // Emptied for each command, so a trace shows only the output of the one that failed.
    out_.str({});
    const bool ok = runner_ && runner_->runner.Execute(line);
    if (!ok && std::getenv("BENCH_TRACE")) std::fprintf(stderr, "bench: %s", out_.str().c_str());
    return ok;
}

bool Game::RunScript(const std::string& path, std::string* failed) {
    std::ifstream script(path);
    bool ok = bool(script);
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line[0] == '#') continue;
        // A failure doesn't stop the script: later lines still run, but only the first failing one
        // is stored. If the file can't be opened, failed is left untouched.
        if (!Run(line) && ok) {
            ok = false;
            if (failed) *failed = line;
        }
    }
    return ok;
}

bool Game::ToHome() {
    // The start-up app-open ad, when one filled, closes by its button.
    if (!Run("wait 8.5")) return false;
    // The result is ignored, so a start without an ad goes on.
    Run("ad close");
    return Run("wait 1") &&
           Run("tap Canvas/PanelMain/PopupDaily/Panel/BtClose") && Run("wait 1") &&
           Run("expect Canvas/PanelMain/PopupStart active");
}

bool Game::ToEditor() {
    return ToHome() && HomeToEditor();
}

bool Game::HomeToEditor() {
    return Run("tap Canvas/PanelMain/PopupStart/Menu/BtStart") && Run("wait 0.5") &&
           Run("tap Canvas/PanelMain/PopupFunction/Views/ViewCreate/Grid/0") && Run("wait 3") &&
           Run("expect Canvas/PanelMain/PanelCharacter active");
}

void Step(int frames) {
    eng::Engine::Get().RunFrames(frames);
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Plain text, so the ratio lines after the table start clean.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    // Skips aggregates and failed runs; a repeated name keeps its last time. Times are in each
    // benchmark's own unit, so both sides of a ratio need the same one: 2 ms over 1000 us would
    // give 0.002.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                time[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> time;
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    eng::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        auto a = reporter.time.find(r.ours), b = reporter.time.find(r.base);
        // A benchmark left out by a filter, or one that failed, has no time, so its ratio is
        // skipped.
        if (a == reporter.time.end() || b == reporter.time.end() || b->second <= 0) continue;
        const double ratio = a->second / b->second;
        // With a goal of 12, times of 25 and 2 print 12.500 and MISSED; a miss doesn't change the
        // exit status.
        if (r.goal <= 0)
            std::printf("ratio %s: %.3f\n", r.label.c_str(), ratio);
        else
            std::printf("ratio %s: %.3f (goal <= %.2f)%s\n", r.label.c_str(), ratio, r.goal,
                        ratio <= r.goal ? "" : "  MISSED");
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
