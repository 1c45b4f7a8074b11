// Whole loop steps (Engine::Step: updates, tweens and the render) on the
// headless screen, each beside a baseline measured in the same run:
// - the editor's avatar after one part change, beside the same frame's draw
//   calls replayed through SDL (clear and plain copies, no UI tree), and that
//   frame composed whole by our compositor;
// - an unchanged step, and a menu whose button pulses under a full-screen dim
//   overlay, beside the same step drawing the whole screen.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "editor/PanelCharacter.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Looks up one named colour list; an absent name or a value that isn't an array gives an empty
// list, and unreadable colours are dropped without leaving a gap.
std::vector<eng::Color> Palette(const eng::Json& palettes, const char* name) {
    std::vector<eng::Color> out;
    if (auto it = palettes.find(name); it != palettes.end() && it->is_array())
        for (const auto& c : *it)
            if (auto color = eng::ParseColor(c)) out.push_back(*color);
    return out;
}

// One pass of the engine's loop, used both to settle a new scene and as the work being timed.
void Step() {
    eng::Engine::Get().RunFrames(1);
}

// A temporary data folder that lasts as long as the scene holding it. Its destructor also resets
// the engine, so each benchmark starts without the objects of the one before. The paths and
// preferences it sets are global, so only one may live at a time.
class Folder {
  public:
    Folder() {
        char tmpl[] = "/tmp/dollivo-bench-frame-XXXXXX";
        if (::mkdtemp(tmpl)) dir_ = tmpl;
        eng::Paths::SetDataDir(dir_);
        eng::PlayerPrefs::Open(dir_ + "/prefs.db");
    }
    ~Folder() {
        // Objects go first, while the preferences are still open; the database is closed before
        // its folder is deleted.
        eng::Engine::Get().Reset();
        eng::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

// The editor canvas with a full avatar on the 540 x 960 screen.
struct Editor {
    // Declared first so that the data folder and preferences are ready before the constructor's
    // body builds the scene.
    Folder folder;
    PanelCharacter* canvas = nullptr;

    // Fills the palettes, builds the canvas from its layout and dresses it. If the layout or its
    // panel is missing, canvas stays null, and each benchmark checks for that before its loop.
    Editor() {
        eng::Renderer::Get().Init(true, 540, 960);
        auto* s = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        if (auto palettes = eng::Resources::LoadJson("Data/Palettes")) {
            s->listColor = Palette(*palettes, "listColor");
            s->listColorSkin = Palette(*palettes, "listColorSkin");
            s->listColorFlatBG = Palette(*palettes, "listColorFlatBG");
            s->listColorGradientBG = Palette(*palettes, "listColorGradientBG");
        }
        Data::SetCharacterSelected(0);
        eng::GameObject* root = eng::Layouts::Instantiate("UI/Test/AvatarCanvasTest");
        eng::GameObject* panel = root ? root->FindChild("PanelCharacter") : nullptr;
        canvas = panel ? panel->GetComponent<PanelCharacter>() : nullptr;
        if (!canvas) return;
        for (int slot = 1; slot <= 32; ++slot)
            if (slot != AvatarView::kSticker) canvas->SetSpritePart(slot, 0);
        canvas->SetColorHair(9, 36, 14);
        canvas->SetColorSkinAndBG(0, 4);
        // Three untimed steps let the new scene start and draw, keeping that first work out of the
        // measurements.
        for (int i = 0; i < 3; i++) Step();
    }
};

// The sprite index runs 1, 0, 1, 0, so every iteration differs from the last and the step has a
// real change to draw.
void BM_EditorStepAfterPartChange(benchmark::State& state) {
    Editor editor;
    if (!editor.canvas) return state.SkipWithError("no editor canvas in the content");
    int k = 0;
    for (auto _ : state) {
        editor.canvas->SetSpritePart(16, ++k % 2);  // the outfit
        Step();
    }
}

// The frame's recorded draw calls as plain SDL copies and fills: each
// texture made once as a straight-alpha SDL texture of the same pixels.
void BM_EditorFrameReplayedThroughSdl(benchmark::State& state) {
    Editor editor;
    if (!editor.canvas) return state.SkipWithError("no editor canvas in the content");
    auto& r = eng::Renderer::Get();
    // Invalidating makes the next step draw the whole screen, so the calls read below describe a
    // full frame and not just a changed area.
    r.Invalidate();
    Step();
    SDL_Renderer* sdl = r.sdl();
    // Holds one SDL texture for each source texture, however often the frame draws it. A first
    // lookup inserts a null pointer, which is the sign to create the texture.
    std::map<const eng::Texture*, SDL_Texture*> made;
    struct Call {
        SDL_Texture* tex;
        SDL_Rect dst;
        uint32_t color;
    };
    std::vector<Call> calls;
    for (const eng::DrawOp& op : r.shownFrame()) {
        // Positions are cut to whole pixels: 10.7 becomes 10.
        SDL_Rect d{int(op.dst[0]), int(op.dst[1]), int(op.dst[2]), int(op.dst[3])};
        if (op.kind == eng::DrawOp::Kind::Fill) {
            calls.push_back({nullptr, d, op.color});
            continue;
        }
        // Only fills and copies with an image are replayed; other kinds of call are skipped, so
        // they count neither in the time nor in drawCalls.
        if (op.kind != eng::DrawOp::Kind::Copy || !op.tex || !op.tex->image) continue;
        SDL_Texture*& t = made[op.tex];
        if (!t) {
            const auto* px = pixman_image_get_data(op.tex->image);
            // Pixman stores colours multiplied by alpha, while SDL's blend mode expects them
            // straight, so each channel is divided by alpha again. Pixel 0x80400000 has alpha 128
            // and red 64; 64 * 255 / 128 gives 127, so it becomes 0x807F0000. The loop reads the
            // rows back to back, which needs a stride of exactly w * 4 bytes.
            std::vector<uint32_t> straight(size_t(op.tex->w) * size_t(op.tex->h));
            for (size_t i = 0; i < straight.size(); i++) {
                uint32_t p = px[i], a = p >> 24;
                // Zero alpha gives 0 instead of dividing by zero, and the cap at 255 keeps a
                // channel larger than its alpha from spilling into the next one.
                auto ch = [&](int s) { return a ? std::min(255u, ((p >> s) & 255) * 255 / a) : 0u; };
                straight[i] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
            }
            t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  op.tex->w, op.tex->h);
            SDL_UpdateTexture(t, nullptr, straight.data(), op.tex->w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        // The null texture of a fill tells the two sorts apart in the timed loop, so a copy's
        // colour of 0 is never read.
        calls.push_back({t, d, 0});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls) {
            if (c.tex) {
                SDL_RenderCopy(sdl, c.tex, nullptr, &c.dst);
                continue;
            }
            // The colour is packed with red in the top byte and alpha in the lowest. An opaque
            // fill such as 0x000000FF needs no blending; 0x00000073 has alpha 115 and does.
            SDL_SetRenderDrawBlendMode(sdl, (c.color & 255) == 255 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, Uint8(c.color >> 24), Uint8(c.color >> 16),
                                   Uint8(c.color >> 8), Uint8(c.color));
            SDL_RenderFillRect(sdl, &c.dst);
        }
        // SDL may queue draw commands; flushing makes each iteration pay for its own drawing
        // instead of leaving it to a later one.
        SDL_RenderFlush(sdl);
    }
    state.counters["drawCalls"] = double(calls.size());
    // The map holds plain pointers, so the textures have to be destroyed by hand.
    for (auto& [k, t] : made) SDL_DestroyTexture(t);
}

// The same frame composed whole from its recorded calls.
void BM_EditorFrameComposedWhole(benchmark::State& state) {
    Editor editor;
    if (!editor.canvas) return state.SkipWithError("no editor canvas in the content");
    // Needs no step of its own: the frame replayed is the one left by the steps in Editor's
    // constructor.
    for (auto _ : state) eng::Renderer::Get().ReplayShown();
}

// A menu: a full-screen picture, a column of labelled buttons, one of them
// pulsing, and a full-screen dim overlay over them all.
struct Menu {
    Folder folder;
    eng::GameObject* pulsing = nullptr;
    // Builds the picture first and the overlay last, so that the overlay covers everything. The
    // six buttons stand 200 units apart, from y = 500 down to -500, and each is 140 high.
    Menu() {
        eng::Renderer::Get().Init(true, 540, 960);
        auto* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        auto* back = eng::GameObject::Create("Back", canvas);
        back->transform().SetSizeDelta({1080, 1920});
        back->AddComponent<eng::Image>()->SetColor({0.9f, 0.7f, 0.8f, 1});
        for (int i = 0; i < 6; i++) {
            auto* b = eng::GameObject::Create("Bt" + std::to_string(i), canvas);
            b->transform().SetSizeDelta({500, 140});
            b->transform().SetAnchoredPosition({0, 500 - float(i) * 200});
            b->AddComponent<eng::Image>()->SetColor({0.3f, 0.5f, 1, 1});
            auto* label = eng::GameObject::Create("Label", b);
            // Anchored to all four corners with no extra size, the label takes exactly the size of
            // its button.
            label->transform().SetAnchors({0, 0}, {1, 1});
            label->transform().SetSizeDelta({0, 0});
            auto* t = label->AddComponent<eng::Text>();
            t->SetText("Button " + std::to_string(i));
            t->SetFontSize(50);
            t->SetAlignment(eng::TextAnchor::MiddleCenter);
            if (i == 0) {
                pulsing = b;
                // Loops without end, so the pulse never stops during the timing. The button swings
                // between its 500 x 140 size and 550 x 154.
                eng::Tweens::Scale(b->transform(), 1.1f, 0.6f).SetLoops(-1, eng::LoopType::Yoyo);
            }
        }
        auto* dim = eng::GameObject::Create("Dim", canvas);
        dim->transform().SetSizeDelta({1080, 1920});
        dim->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0.45f});
        for (int i = 0; i < 3; i++) Step();
    }
};

// The tween alone makes the change here: each step advances the pulse and draws what it touched.
void BM_MenuStepWithPulse(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) Step();
}

void BM_MenuStepUnchanged(benchmark::State& state) {
    Menu menu;
    // Stops the pulse, then takes one untimed step to draw whatever the tween changed last, so the
    // timed steps find nothing to do.
    eng::Tweens::Kill(menu.pulsing->transform());
    Step();
    for (auto _ : state) Step();
}

// The baseline for the two menu benchmarks above. The pulse still runs, and the invalidation is
// repeated for every step because it serves for one drawing only.
void BM_MenuStepRedrawnWhole(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        eng::Renderer::Get().Invalidate();
        Step();
    }
}

// Times are reported in each benchmark's own unit, so two that are divided by each other in main
// must share one: milliseconds for the editor, microseconds for the menu.
BENCHMARK(BM_EditorFrameReplayedThroughSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFrameComposedWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStepAfterPartChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuStepRedrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuStepWithPulse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuStepUnchanged)->Unit(benchmark::kMicrosecond);

// Passes the runs on to the console and remembers the time per iteration of each one that
// succeeded, so main can compare them when all are done.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                time[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> time;
};

}  // namespace

// Each benchmark builds and drops its own scene, so nothing is set up here and a bad argument ends
// the program before any engine work.
int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Stays silent when a filter has left out either benchmark. The goal is for the reader only: 3
    // ms against 6 ms prints 0.500 beside its goal, and missing the goal doesn't change the exit
    // code.
    auto ratio = [&](const char* label, const char* ours, const char* base, double goal) {
        auto a = reporter.time.find(ours), b = reporter.time.find(base);
        if (a == reporter.time.end() || b == reporter.time.end() || b->second <= 0) return;
        std::printf("ratio %s: %.3f (goal <= %.2f)\n", label, a->second / b->second, goal);
    };
    ratio("editor step after a part change / its frame replayed through SDL",
          "BM_EditorStepAfterPartChange", "BM_EditorFrameReplayedThroughSdl", 0.6);
    ratio("editor frame composed whole / replayed through SDL", "BM_EditorFrameComposedWhole",
          "BM_EditorFrameReplayedThroughSdl", 1.0);
    ratio("unchanged step / step redrawn whole", "BM_MenuStepUnchanged", "BM_MenuStepRedrawnWhole",
          0.02);
    ratio("step with a pulsing button / step redrawn whole", "BM_MenuStepWithPulse",
          "BM_MenuStepRedrawnWhole", 0.10);
    benchmark::Shutdown();
    return 0;
}
