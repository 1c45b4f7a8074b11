// The hub's archive with a growing collection: opening it (the grid built and
// every cell drawn) with 100 and with 1000 saved avatars, and one frame of the
// archive scrolled half-way with 10 and with 1000. The smaller collection is
// each measure's baseline: opening should grow with the collection, no faster,
// and a frame should hardly grow at all.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/CharacterInArchive.h"
#include "editor/ViewArchive.h"
#include "bench/BenchSetup.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"

namespace {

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

class Home {
  public:
    Home() : folder_("archive") {
        eng::Renderer::Get().Init(true, 1080, 1920);
        seamless = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        bench::LoadPalettes(*seamless);
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
    }
    static void Frames(int n) { bench::Step(n); }
    // The hub on its archive tab, run until its grid is built and every cell drew.
    bool Open() {
        seamless->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
        hub = eng::Layouts::Instantiate("UI/Edit/PopupFunction", canvas);
        Frames(int(ViewArchive::kBuildDelay * 60) + 3);
        return hub && ViewArchive::instance && !ViewArchive::instance->listCreate.empty();
    }
    void Close() {
        eng::Engine::Get().DestroyNow(hub);
        hub = nullptr;
    }

    SeamlessData* seamless = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* hub = nullptr;

  private:
    bench::DataFolder folder_;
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

}  // namespace

int main(int argc, char** argv) {
    Home home;
    g_home = &home;
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"opening the archive, 1000 avatars / 100", "BM_OpenArchive/1000", "BM_OpenArchive/100",
          12},
         {"scrolled archive frame, 1000 avatars / 10", "BM_ScrolledArchiveFrame/1000",
          "BM_ScrolledArchiveFrame/10", 2}});
    g_home = nullptr;
    return status;
}
