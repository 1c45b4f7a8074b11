// Whole loop steps (Engine::Step: updates, tweens and the render) on the real
// screens, headless at 540 x 960, each beside a baseline measured in the same
// run:
// - the editor after one part change, beside every draw call of that frame
//   (a cached avatar's calls one by one) copied flat through SDL;
// - the settled editor's unchanged step, and the home menu's step with its
//   pulsing button, each beside the same screen's step drawn whole.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/Runner.h"
#include "bench/BenchSetup.h"
#include "editor/PanelCharacter.h"
#include "platform/render/LayerImage.h"
#include "platform/render/Renderer.h"

namespace {

enum class Where { Home, Editor };

// The real game, on the home menu first, then on the editor (one run a
// process: the benchmarks of home are registered first).
std::unique_ptr<bench::Game> game;

bench::Game* On(Where where) {
    static Where at = Where::Home;
    static bool there = false;
    if (!game) {
        game = std::make_unique<bench::Game>("frame");
        there = game->ToHome();
        bench::Step(60);
    }
    if (there && at != where) {
        at = where;
        there = where == Where::Editor && game->HomeToEditor();
        bench::Step(60);
    }
    return there ? game.get() : nullptr;
}

PanelCharacter* EditorCanvas() {
    eng::GameObject* g = app::Runner::Resolve("Canvas/PanelMain/PanelCharacter", true);
    return g ? g->GetComponent<PanelCharacter>() : nullptr;
}

void RedrawnWhole() {
    eng::Renderer::Get().Invalidate();
    bench::Step();
}

void BM_EditorStepAfterPartChange(benchmark::State& state) {
    PanelCharacter* canvas = On(Where::Editor) ? EditorCanvas() : nullptr;
    if (!canvas) return state.SkipWithError("the editor did not open");
    int k = 0;
    for (auto _ : state) {
        canvas->SetSpritePart(16, ++k % 2);  // the outfit
        bench::Step();
    }
}

// Every call of the frame after a part change, the cached avatar's own calls
// included, as plain SDL copies and fills of straight-alpha textures.
void BM_EditorFrameCopiedFlatThroughSdl(benchmark::State& state) {
    PanelCharacter* canvas = On(Where::Editor) ? EditorCanvas() : nullptr;
    if (!canvas) return state.SkipWithError("the editor did not open");
    canvas->SetSpritePart(16, 1);
    bench::Step();
    auto& r = eng::Renderer::Get();
    std::vector<const eng::DrawOp*> flat;
    for (const eng::DrawOp& op : r.shownFrame()) {
        if (op.layer)
            for (const eng::DrawOp& inner : op.layer->ops) flat.push_back(&inner);
        else
            flat.push_back(&op);
    }
    SDL_Renderer* sdl = r.sdl();
    std::map<const eng::Texture*, SDL_Texture*> made;
    struct Call {
        SDL_Texture* tex;
        SDL_Rect src, dst;
        uint32_t color;
    };
    std::vector<Call> calls;
    for (const eng::DrawOp* op : flat) {
        SDL_Rect d{int(op->dst[0]), int(op->dst[1]), int(op->dst[2]), int(op->dst[3])};
        if (op->kind == eng::DrawOp::Kind::Fill || !op->tex) {
            calls.push_back({nullptr, {}, d, op->kind == eng::DrawOp::Kind::Fill ? op->color : 0});
            continue;
        }
        if (!op->tex->image) continue;
        SDL_Texture*& t = made[op->tex];
        if (!t) {
            const auto* px = pixman_image_get_data(op->tex->image);
            const int w = op->tex->w, h = op->tex->h;
            std::vector<uint32_t> straight(size_t(w) * size_t(h));
            for (size_t i = 0; i < straight.size(); i++) {
                uint32_t p = px[i], a = p >> 24;
                auto ch = [&](int s) { return a ? std::min(255u, ((p >> s) & 255) * 255 / a) : 0u; };
                straight[i] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
            }
            t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            SDL_UpdateTexture(t, nullptr, straight.data(), w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        SDL_Rect s = op->hasSrc ? SDL_Rect{op->src[0], op->src[1], op->src[2], op->src[3]}
                                : SDL_Rect{0, 0, op->tex->w, op->tex->h};
        calls.push_back({t, s, d, 0});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls) {
            if (c.tex) {
                SDL_RenderCopy(sdl, c.tex, &c.src, &c.dst);
                continue;
            }
            SDL_SetRenderDrawBlendMode(sdl, (c.color & 255) == 255 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, Uint8(c.color >> 24), Uint8(c.color >> 16),
                                   Uint8(c.color >> 8), Uint8(c.color));
            SDL_RenderFillRect(sdl, &c.dst);
        }
        SDL_RenderFlush(sdl);
    }
    state.counters["drawCalls"] = double(calls.size());
    for (auto& [k, t] : made) SDL_DestroyTexture(t);
    r.Invalidate();
}

void BM_EditorStepUnchanged(benchmark::State& state) {
    if (!On(Where::Editor)) return state.SkipWithError("the editor did not open");
    for (auto _ : state) bench::Step();
}

void BM_EditorStepRedrawnWhole(benchmark::State& state) {
    if (!On(Where::Editor)) return state.SkipWithError("the editor did not open");
    for (auto _ : state) RedrawnWhole();
}

void BM_HomeStepWithPulse(benchmark::State& state) {
    if (!On(Where::Home)) return state.SkipWithError("the home menu did not open");
    for (auto _ : state) bench::Step();
    state.counters["damagedPixels"] = double(eng::Renderer::Get().stats().damagedPixels);
}

void BM_HomeStepRedrawnWhole(benchmark::State& state) {
    if (!On(Where::Home)) return state.SkipWithError("the home menu did not open");
    for (auto _ : state) RedrawnWhole();
}

BENCHMARK(BM_HomeStepRedrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeStepWithPulse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorFrameCopiedFlatThroughSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStepAfterPartChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStepRedrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorStepUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"editor step after a part change / its calls copied flat through SDL",
          "BM_EditorStepAfterPartChange", "BM_EditorFrameCopiedFlatThroughSdl", 0.6},
         {"editor unchanged step / editor step redrawn whole", "BM_EditorStepUnchanged",
          "BM_EditorStepRedrawnWhole", 0.02},
         {"home step with its pulse / home step redrawn whole", "BM_HomeStepWithPulse",
          "BM_HomeStepRedrawnWhole", 0.10}});
    game.reset();  // while the engine's modules still stand
    return status;
}
