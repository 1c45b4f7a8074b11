// The editor's avatar drawn as one cached image: after each kind of edit the
// frame and the pictures taken of it must hold what drawing every layer,
// sticker and bubble one by one gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "editor/BubbleChat.h"
#include "editor/PanelCharacter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Capture.h"
#include "platform/ui/UiTree.h"
#include "tests/editor/AvatarTestSupport.h"

namespace avatartest {
namespace {

size_t Differing(const eng::Pixels& a, const eng::Pixels& b) {
    if (a.data.size() != b.data.size()) return size_t(-1);
    size_t n = 0;
    for (size_t i = 0; i < a.data.size(); i++) n += a.data[i] != b.data[i];
    return n;
}

class AvatarCacheTest : public AvatarTest {
  protected:
    void SetUp() override {
        AvatarTest::SetUp();
        ASSERT_TRUE(eng::Renderer::Get().Init(true, 270, 480));
    }

    // Every slot showing a sprite, tinted, with two stickers and a bubble.
    PanelCharacter* FullAvatar() {
        MakeSeamless(TypeViewCharacter::defaultCharacter);
        MakePanel();
        PanelCharacter* c = OpenCanvas();
        if (!c) return nullptr;
        for (int slot = 1; slot <= 32; ++slot)
            if (slot != AvatarView::kSticker && slot != AvatarView::kBubbleChat)
                c->SetSpritePart(slot, 0);
        c->SetColorHair(9, 36, 2);
        c->SetColorSkinAndBG(0, 1);
        c->CreateSticker(28, 0);
        c->CreateSticker(28, 1);
        c->CreateBubbleChat(33, 1);
        c->listSticker[1]->transform().SetLocalPosition({-250, -250});
        c->listBubleChat[0]->transform().SetLocalPosition({200, 250});
        eng::Engine::Get().RunFrames(1);
        return c;
    }

    // The frame, the canvas's picture and the save screen's kind of picture
    // (the root canvas inside the avatar's rect), cached and drawn one by one.
    void ExpectSameAsUncached(PanelCharacter* c, const char* what) {
        SCOPED_TRACE(what);
        auto* cache = c->gameObject()->GetComponent<eng::CachedLayer>();
        ASSERT_NE(cache, nullptr);
        eng::Renderer& r = eng::Renderer::Get();
        eng::GameObject* root = c->gameObject()->parent();
        struct Shots {
            eng::Pixels frame, picture, region;
        };
        auto take = [&] {
            r.Render();
            eng::Canvas::ForceUpdateCanvases();
            return Shots{r.ReadPixels(false), eng::Capture::Render(c->gameObject(), 204, 255, true),
                         eng::Capture::RenderRegion(root, eng::UiTree::WorldBounds(c->gameObject()),
                                                    408, 510)};
        };
        Shots cached = take();
        cache->SetEnabled(false);
        r.Invalidate();
        Shots plain = take();
        cache->SetEnabled(true);
        r.Invalidate();
        r.Render();
        // The frame's background is opaque black: blending the image in one
        // step gives the same colours as blending each layer.
        EXPECT_EQ(Differing(cached.frame, plain.frame), 0u);
        EXPECT_EQ(Differing(cached.picture, plain.picture), 0u);
        EXPECT_EQ(Differing(cached.region, plain.region), 0u);
    }
};

TEST_F(AvatarCacheTest, EveryEditLeavesTheSamePixelsAsDrawingEachLayer) {
    PanelCharacter* c = FullAvatar();
    ASSERT_NE(c, nullptr);
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"as drawn", [] {}},
        {"hair colour", [&] { c->SetColorHair(9, 36, 3); }},
        {"skin colour", [&] { c->SetColorSkinAndBG(0, 2); }},
        {"background colour", [&] { c->SetColorSkinAndBG(30, 2); }},
        {"outfit", [&] { c->SetSpritePart(16, 1); }},
        {"outfit hidden", [&] { c->SetSpritePart(16, -1); }},
        {"part moved", [&] { c->ChangePosPart(5, 12, -8); }},
        {"flipped", [&] { c->Flip(); }},
        {"sticker moved",
         [&] {
             c->listSticker[0]->transform().SetLocalPosition({90, -40});
         }},
        {"sticker flipped", [&] { c->FlipSticker(0); }},
        {"bubble text", [&] { c->listBubleChat[0]->GetComponent<BubbleChat>()->SetText("Hey!"); }},
        {"sticker added", [&] { c->CreateSticker(28, 2); }},
        {"stickers removed", [&] { c->DestroyAllSticker(); }},
    };
    for (const Case& k : cases) {
        k.edit();
        eng::Engine::Get().RunFrames(1);
        ExpectSameAsUncached(c, k.what);
    }
}

TEST_F(AvatarCacheTest, ADraggedStickerRedrawsOnlyItsPlaceInTheImage) {
    PanelCharacter* c = FullAvatar();
    ASSERT_NE(c, nullptr);
    eng::Renderer& r = eng::Renderer::Get();
    auto* cache = c->gameObject()->GetComponent<eng::CachedLayer>();
    ASSERT_TRUE(cache && cache->screen);
    const uint64_t whole = uint64_t(cache->screen->tex.w) * uint64_t(cache->screen->tex.h);
    eng::GameObject* s = c->listSticker[0].get();
    // The second step keeps the layers under the sticker composed; from then
    // on a step redraws the sticker's old and new place from that.
    for (int i = 1; i <= 6; i++) {
        s->transform().SetLocalPosition({float(i) * 10, float(i) * 6});
        eng::Engine::Get().RunFrames(1);
        EXPECT_GT(r.stats().layerPixels, 0u);
        if (i > 2) EXPECT_LT(r.stats().layerPixels, whole / 2) << "step " << i;
        ExpectSameAsUncached(c, "dragged");
    }
    EXPECT_TRUE(cache->screen->below);
    // A change under the sticker drops what was kept.
    c->SetSpritePart(16, 1);
    eng::Engine::Get().RunFrames(1);
    EXPECT_FALSE(cache->screen->below);
    ExpectSameAsUncached(c, "outfit after the drag");
}

TEST_F(AvatarCacheTest, EveryViewOverTheLayersCachesThemWithTheItems) {
    auto view = MakeView();
    ASSERT_NE(view, nullptr);
    // The items' parent holds the layers: the cache sits there.
    eng::GameObject* items = view->itemParent.get();
    EXPECT_NE(items->GetComponent<eng::CachedLayer>(), nullptr);
    EXPECT_EQ(view->listPartCanFlip->GetComponent<eng::CachedLayer>(), nullptr);
    // A second call adds no second cache.
    view->CacheImage();
    EXPECT_EQ(items->GetComponents<eng::CachedLayer>().size(), 1u);
}

}  // namespace
}  // namespace avatartest
