// Drawing the editor's avatar: a full avatar (every slot showing a sprite,
// the flat background on top of the other backgrounds; tinted hair, skin and
// background) on the 1080 x 1920 headless screen,
// drawn again where it changed after one slot or tint change or a step of a
// dragged sticker, drawn whole
// unchanged, and beside it, in the same run, a plain blit of the same pixels
// drawn whole (the avatar captured once into one sprite and drawn as a
// single image).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchSetup.h"
#include "editor/PanelCharacter.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Image.h"

namespace {

// One editor canvas with a full avatar, and a baseline canvas with the same
// pixels as one sprite; only one of them is shown at a time.
class Scene {
  public:
    Scene() : folder_("avatar") {
        eng::Renderer::Get().Init(true, 1080, 1920);
        bench::LoadPalettes(*eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>());
        Data::SetCharacterSelected(0);
        avatarRoot = eng::Layouts::Instantiate("UI/Test/AvatarCanvasTest");
        eng::GameObject* panel = avatarRoot ? avatarRoot->FindChild("PanelCharacter") : nullptr;
        canvas = panel ? panel->GetComponent<PanelCharacter>() : nullptr;
        if (!canvas) return;
        for (int slot = 1; slot <= 32; ++slot)
            if (slot != AvatarView::kSticker) canvas->SetSpritePart(slot, 0);
        canvas->SetColorHair(9, 36, 14);
        canvas->ReplaceColorHair(9);
        canvas->SetColorSkinAndBG(0, 4);
        // The flat background picked, as the panel does: the backgrounds
        // stacked above it are emptied, so its tint shows.
        canvas->UncoverBackground(AvatarView::kFlatBackground);
        canvas->SetColorSkinAndBG(30, 3);
        canvas->CreateSticker(AvatarView::kSticker, 0);
        eng::Canvas::ForceUpdateCanvases();

        // The baseline: the same 1024 x 1024 pixels, once, at the same place.
        eng::GameObject* group = canvas->listPartCanFlip.get();
        eng::Vec2 corners[4];
        group->transform().GetWorldCorners(corners);
        int w = int(corners[2].x - corners[0].x + 0.5f),
            h = int(corners[2].y - corners[0].y + 0.5f);
        eng::SpritePtr flat = eng::Capture::RenderToSprite(group, w, h);
        blitRoot = eng::GameObject::Create("BlitCanvas");
        blitRoot->AddComponent<eng::Canvas>();
        blitRoot->AddComponent<eng::CanvasScaler>();
        eng::GameObject* image = eng::GameObject::Create("Avatar", blitRoot);
        image->AddComponent<eng::Image>()->SetSprite(flat);
        eng::Canvas::ForceUpdateCanvases();
        image->transform().SetPosition(group->transform().position());
        image->transform().SetSizeDelta(group->transform().size());
        blitRoot->SetActive(false);
    }
    void ShowAvatar(bool avatar) {
        avatarRoot->SetActive(avatar);
        blitRoot->SetActive(!avatar);
        eng::Renderer::Get().Render(true);
    }

    PanelCharacter* canvas = nullptr;
    eng::GameObject* avatarRoot = nullptr;
    eng::GameObject* blitRoot = nullptr;

  private:
    bench::DataFolder folder_;
};

Scene* g_scene = nullptr;

void BM_AvatarAfterSlotChange(benchmark::State& state) {
    g_scene->ShowAvatar(true);
    int k = 0;
    for (auto _ : state) {
        g_scene->canvas->SetSpritePart(16, ++k % 2);  // the outfit
        eng::Renderer::Get().Render();
    }
}

void BM_AvatarAfterTintChange(benchmark::State& state) {
    g_scene->ShowAvatar(true);
    int k = 0;
    for (auto _ : state) {
        g_scene->canvas->SetColorSkinAndBG(30, 1 + ++k % 2);  // the flat background
        eng::Renderer::Get().Render();
    }
}

void BM_AvatarStickerDragged(benchmark::State& state) {
    g_scene->ShowAvatar(true);
    eng::GameObject* sticker = g_scene->canvas->listSticker.at(0).get();
    int k = 0;
    for (auto _ : state) {
        ++k;
        sticker->transform().SetLocalPosition({float(k % 40) * 4, float(k % 40) * 3});
        eng::Renderer::Get().Render();
    }
}

// A frame drawn whole: an unchanged frame is not drawn at all.
void RedrawWhole() {
    eng::Renderer::Get().Invalidate();
    eng::Renderer::Get().Render();
}

void BM_AvatarUnchanged(benchmark::State& state) {
    g_scene->ShowAvatar(true);
    for (auto _ : state) RedrawWhole();
}

void BM_PlainBlitBaseline(benchmark::State& state) {
    g_scene->ShowAvatar(false);
    for (auto _ : state) RedrawWhole();
}

BENCHMARK(BM_PlainBlitBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarAfterSlotChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarAfterTintChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarStickerDragged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Scene scene;
    if (!scene.canvas) {
        std::fprintf(stderr, "the editor canvas could not be made from the content\n");
        return 1;
    }
    g_scene = &scene;
    std::vector<bench::Ratio> ratios;
    for (const char* name : {"BM_AvatarUnchanged", "BM_AvatarAfterSlotChange",
                             "BM_AvatarAfterTintChange", "BM_AvatarStickerDragged"})
        ratios.push_back({std::string(name + 3) + " / plain blit", name, "BM_PlainBlitBaseline", 0});
    const int status = bench::RunWithRatios(argc, argv, ratios);
    g_scene = nullptr;
    return status;
}
