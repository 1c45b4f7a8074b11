// The hub's archive with a growing collection: opening it (the grid built and
// every cell drawn) with 100 and with 1000 saved avatars, and one frame of the
// archive scrolled half-way with 10 and with 1000. The smaller collection is
// each measure's baseline: opening should grow with the collection, no faster,
// and a frame should hardly grow at all.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/CharacterInArchive.h"
#include "editor/ViewArchive.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"

namespace {

// Open turns the build delay into frames at 60 a second, so a change here must be matched there.
constexpr float kFrame = 1.0f / 60.0f;

// A missing or non-array entry gives an empty list. A colour that can't be parsed is left out,
// which moves the later ones down: with the second of three bad, the third lands at index 1.
std::vector<eng::Color> Palette(const eng::Json& palettes, const char* name) {
    std::vector<eng::Color> out;
    if (auto it = palettes.find(name); it != palettes.end() && it->is_array())
        for (const auto& c : *it)
            if (auto color = eng::ParseColor(c)) out.push_back(*color);
    return out;
}

// A collection of n avatars of every template, each dressed a little differently.
void StoreCollection(int n) {
    // The collection is built in memory and saved once, after the loop, so the cost of saving is
    // not paid for each avatar.
    DataLibrary library;
    for (int i = 0; i < n; ++i) {
        DataCharacter c;
        c.ID = i + 1;
        c.characterIndex = i % 6;
        c.indexSpritePart.fill(-1);
        c.indexColorPart.fill(-1);
        // The listed slots alternate between sprites 0 and 1, and the rest stay at -1. For avatar
        // 3, slot 0 gets 1, slot 1 gets 0 and slot 16 gets 1.
        for (int slot : {0, 1, 2, 5, 6, 9, 16}) c.indexSpritePart[size_t(slot)] = (i + slot) % 2;
        c.name = "Avatar " + std::to_string(i);
        c.saveName = true;
        c.indexFilter = i % 4;
        c.opacityFilter = 0.5f;
        library.Append(c);
    }
    DataLibrary::SaveCharactersData(library);
}

// The one environment that all the archive benchmarks share: a temporary data folder, the headless
// renderer, the palettes and a canvas. Open and Close put a hub on that canvas and take it away,
// so the collection must be stored before Open is called.
class Home {
  public:
    Home() {
        char tmpl[] = "/tmp/dollivo-bench-archive-XXXXXX";
        if (::mkdtemp(tmpl)) dir_ = tmpl;
        // The data folder is set before the preferences are opened, since their database lies
        // inside it.
        eng::Paths::SetDataDir(dir_);
        eng::PlayerPrefs::Open(dir_ + "/prefs.db");
        eng::Renderer::Get().Init(true, 1080, 1920);
        seamless = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        if (auto palettes = eng::Resources::LoadJson("Data/Palettes")) {
            seamless->listColor = Palette(*palettes, "listColor");
            seamless->listColorSkin = Palette(*palettes, "listColorSkin");
            seamless->listColorFlatBG = Palette(*palettes, "listColorFlatBG");
            seamless->listColorGradientBG = Palette(*palettes, "listColorGradientBG");
            seamless->listColorFilter = Palette(*palettes, "listColorFilter");
        }
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
    }
    ~Home() {
        // The engine is reset while the preferences are still open, and the folder goes last
        // because it holds their database. The error code keeps remove_all from throwing out of
        // the destructor.
        eng::Engine::Get().Reset();
        eng::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::Get().Step(kFrame);
    }
    // The hub on its archive tab, run until its grid is built and every cell drew.
    bool Open() {
        // Chosen before the layout is instantiated, so the hub finds the archive tab already
        // selected when its components start.
        seamless->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
        hub = eng::Layouts::Instantiate("UI/Edit/PopupFunction", canvas);
        // The delay in frames plus three spare ones for building and drawing: a delay of 0.5 s
        // would give 33 frames.
        Frames(int(ViewArchive::kBuildDelay * 60) + 3);
        return hub && ViewArchive::instance && !ViewArchive::instance->listCreate.empty();
    }
    void Close() {
        // Destroyed at once rather than at the end of a frame, so the next Open never shares the
        // canvas with an old hub.
        eng::Engine::Get().DestroyNow(hub);
        hub = nullptr;
    }

    SeamlessData* seamless = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* hub = nullptr;

  private:
    std::string dir_;
};

Home* g_home = nullptr;

// Times Open alone: the collection is stored before the loop, and the hub is torn down with the
// clock paused.
void BM_OpenArchive(benchmark::State& state) {
    StoreCollection(int(state.range(0)));
    for (auto _ : state) {
        if (!g_home->Open()) state.SkipWithError("the archive did not build");
        state.PauseTiming();
        g_home->Close();
        state.ResumeTiming();
    }
}

void BM_ScrolledArchiveFrame(benchmark::State& state) {
    StoreCollection(int(state.range(0)));
    if (!g_home->Open()) {
        state.SkipWithError("the archive did not build");
        return;
    }
    // The scroll view sits on the parent of viewPhoto, not on viewPhoto itself.
    auto* scroll = ViewArchive::instance->viewPhoto->parent()->GetComponent<eng::ScrollRect>();
    if (!scroll) {
        state.SkipWithError("the archive has no scroll view");
        g_home->Close();
        return;
    }
    scroll->SetNormalizedPosition({0, 0.5f});
    // Two untimed frames absorb the jump to the middle, so the loop measures only the small
    // scrolls.
    Home::Frames(2);
    int k = 0;
    for (auto _ : state) {
        // A small scroll every frame, so the grid is drawn again.
        scroll->SetNormalizedPosition({0, ++k % 2 ? 0.501f : 0.5f});
        Home::Frames(1);
    }
    g_home->Close();
}

// The argument becomes part of the benchmark's name, as in BM_OpenArchive/100, and main looks the
// times up by these names.
BENCHMARK(BM_OpenArchive)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrolledArchiveFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Prints the usual console table and also keeps each successful run's time per iteration by name,
// for the ratios printed at the end. Aggregates and failed runs are left out; a repeated run
// overwrites the earlier time.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                time[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints nothing if either time is missing, as when a filter left one benchmark out, or if the
    // base is not positive. The goal is only shown next to the result: 30 ms over 3 ms prints
    // 10.00 and leaves the exit code alone.
    void PrintRatio(const char* what, const std::string& name, const std::string& base,
                    double goal) const {
        auto n = time.find(name), b = time.find(base);
        if (n == time.end() || b == time.end() || b->second <= 0) return;
        std::printf("ratio %s: %.2f (goal <= %.0f)\n", what, n->second / b->second, goal);
    }
    std::map<std::string, double> time;
};

}  // namespace

// Home must exist before the benchmarks run, since they reach it through g_home, and it is torn
// down only when main returns.
int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    Home home;
    g_home = &home;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("opening the archive, 1000 avatars / 100", "BM_OpenArchive/1000",
                        "BM_OpenArchive/100", 12);
    reporter.PrintRatio("scrolled archive frame, 1000 avatars / 10", "BM_ScrolledArchiveFrame/1000",
                        "BM_ScrolledArchiveFrame/10", 2);
    g_home = nullptr;
    benchmark::Shutdown();
    return 0;
}
