// A picture export as the game makes it, on the real picture screen: the
// avatar framed by the screen's camera captured at the game's picture size
// (816 x 1020), encoded and written to a file. Each first export follows a
// part change (a freshly edited avatar); a later export takes the same
// avatar again. The baseline writes the same pixels to a file with
// IMG_SavePNG. File sizes are printed beside the ratios.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Runner.h"
#include "bench/BenchSetup.h"
#include "editor/PanelCharacter.h"
#include "editor/PictureExport.h"
#include "platform/Paths.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Capture.h"
#include "platform/ui/UiTree.h"

namespace {

std::unique_ptr<bench::Game> game;
PanelCharacter* canvas = nullptr;
PictureExport* exporter = nullptr;
std::unique_ptr<bench::TempDir> out;
size_t oursBytes = 0, theirsBytes = 0;

// The editor, then its picture screen.
bool Ready() {
    if (game) return canvas && exporter;
    game = std::make_unique<bench::Game>("export");
    out = std::make_unique<bench::TempDir>("export-files");
    if (!game->ToEditor()) return false;
    eng::GameObject* panel = app::Runner::Resolve("Canvas/PanelMain/PanelCharacter", true);
    canvas = panel ? panel->GetComponent<PanelCharacter>() : nullptr;
    // The camera button shows once the avatar was changed.
    if (!game->Run("tap Canvas/PanelMain/PanelUI/PanelBottom/Grids/ViewPart0/ListBt/BtSprite5") ||
        !game->Run("wait 0.5") || !game->Run("tap Canvas/PanelMain/PanelUI/TopBar/BtCamera") ||
        !game->Run("wait 1"))
        return false;
    eng::GameObject* popup = app::Runner::Resolve("Canvas/PanelMain/PopupSavePicture", true);
    exporter = popup ? popup->GetComponent<PictureExport>() : nullptr;
    return canvas && exporter && exporter->cam;
}

// What PictureExport::Capture does: the camera's region of its root canvas.
eng::Pixels Capture() {
    eng::Canvas* c = exporter->cam->GetComponentInParent<eng::Canvas>();
    c = c ? c->rootCanvas() : nullptr;
    if (!c) return {};
    exporter->OnOffCam(true);
    eng::Canvas::ForceUpdateCanvases();
    eng::Pixels px = eng::Capture::RenderRegion(
        c->gameObject(), eng::UiTree::WorldBounds(exporter->cam.get()), exporter->targetWidth,
        exporter->targetHeight);
    exporter->OnOffCam(false);
    return px;
}

void Export(const std::string& name) {
    const std::vector<uint8_t> png = eng::EncodePng(Capture());
    eng::WriteFileAtomic(out->path() + "/" + name, png.data(), png.size(), 0644);
    oursBytes = png.size();
}

void BM_ExportFirstAfterAnEdit(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError("the picture screen did not open");
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Outfit, hat and glasses cycle through their first items: the avatar
        // differs from the last one exported.
        canvas->SetSpritePart(16, k % 6);
        canvas->SetSpritePart(23, (k / 6) % 4);
        canvas->SetSpritePart(22, (k / 24) % 3);
        k++;
        bench::Step();
        state.ResumeTiming();
        Export("first.png");
    }
    state.counters["pngBytes"] = double(oursBytes);
}

// The first export of a run: no sprite was drawn at the picture's scale yet
// (the screen drawn anew after the caches were emptied).
void BM_ExportFirstOfARun(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError("the picture screen did not open");
    auto& r = eng::Renderer::Get();
    for (auto _ : state) {
        state.PauseTiming();
        r.painter()->ClearCaches();
        r.Invalidate();
        bench::Step();
        state.ResumeTiming();
        Export("first_of_run.png");
    }
    state.counters["pngBytes"] = double(oursBytes);
}

void BM_ExportLater(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError("the picture screen did not open");
    Export("later.png");
    for (auto _ : state) Export("later.png");
    state.counters["pngBytes"] = double(oursBytes);
}

// The same pixels, already captured, written by SDL_image.
void BM_BaselineImgSavePng(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError("the picture screen did not open");
    const eng::Pixels px = Capture();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.width, px.height, 24,
                                                    SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < px.height; y++)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    &px.data[size_t(y) * size_t(px.width) * 3], size_t(px.width) * 3);
    const std::string path = out->path() + "/baseline.png";
    for (auto _ : state) IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    theirsBytes = std::filesystem::file_size(path);
    state.counters["pngBytes"] = double(theirsBytes);
}

BENCHMARK(BM_BaselineImgSavePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFirstAfterAnEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFirstOfARun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportLater)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"first export after an edit / IMG_SavePNG of the same pixels",
          "BM_ExportFirstAfterAnEdit", "BM_BaselineImgSavePng", 0.4},
         {"first export of a run / IMG_SavePNG of the same pixels", "BM_ExportFirstOfARun",
          "BM_BaselineImgSavePng", 0.4},
         {"later export / IMG_SavePNG of the same pixels", "BM_ExportLater",
          "BM_BaselineImgSavePng", 0.4}});
    std::printf("file sizes: ours %zu bytes, IMG_SavePNG %zu bytes\n", oursBytes, theirsBytes);
    game.reset();
    return status;
}
