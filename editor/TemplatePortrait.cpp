/*
 * Draws a template's preset avatar off screen and keeps the sprite for later calls. Get looks in
 * the cache first; on a miss Draw turns the preset into a record, dresses a temporary tree of
 * layers with it through AvatarView and renders that tree. A preload step registered at program
 * start asks for the first six templates ahead of use. Failed drawings are not cached, so the next
 * Get tries again.
 */
#include "editor/TemplatePortrait.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "editor/AvatarView.h"
#include "foundation/SeamlessData.h"
#include "foundation/SpritePreload.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Capture.h"

namespace {

constexpr int kTemplateCount = 6;

// The map is built at the first call, so it does not depend on the order in which static objects
// are initialised.
std::map<int, eng::SpritePtr>& Cache() {
    static std::map<int, eng::SpritePtr> cache;
    return cache;
}

// The scene's palettes; the content's own before the cross-scene state exists.
AvatarPalettes Palettes() {
    if (SeamlessData* seamless = SeamlessData::instance.get())
        return {seamless->listColor, seamless->listColorSkin, seamless->listColorFlatBG,
                seamless->listColorGradientBG};
    auto palettes = eng::Resources::LoadJson("Data/Palettes");
    if (!palettes) return {};
    return {eng::ParseColors(*palettes, "listColor"), eng::ParseColors(*palettes, "listColorSkin"),
            eng::ParseColors(*palettes, "listColorFlatBG"), eng::ParseColors(*palettes, "listColorGradientBG")};
}

eng::SpritePtr Draw(int indexChar) {
    auto presets = eng::Resources::LoadJson("Data/DefaultCharacter");
    if (!presets) return nullptr;
    DefaultCharacter looks;
    eng::json::FromJson(*presets, looks);
    // An index without a preset gives null: with six presets, 0 to 5 can be drawn and 6 cannot.
    if (indexChar < 0 || size_t(indexChar) >= looks.listCharacter.size()) return nullptr;
    const Character& preset = looks.listCharacter[size_t(indexChar)];
    DataCharacter record;
    record.characterIndex = indexChar;
    record.indexSpritePart = preset.indexSpritePart;
    record.indexColorPart = preset.indexColorPart;
    // A figure stands on its own: no backdrop.
    for (int s = 29; s <= 32; ++s) record.indexSpritePart[size_t(s)] = -1;
    record.indexColorPart[AvatarView::kFlatBackground] = -1;
    record.indexColorPart[AvatarView::kGradientBackground] = -1;

    eng::GameObject* root = eng::GameObject::Create("TemplatePortrait");
    // Destroys the temporary tree on every way out, an exception included. It is declared before
    // the view, so the view, which points into the tree, is gone first.
    struct Drop {
        eng::GameObject* g;
        ~Drop() { eng::DestroyImmediate(g); }
    } drop{root};
    eng::GameObject* layers = eng::Layouts::Instantiate("UI/Edit/AvatarLayers", root);
    if (!layers) return nullptr;
    AvatarView view;
    for (int k = 0; k < AvatarView::kLayerCount; ++k) {
        eng::GameObject* g = layers->FindChild("Layer" + std::to_string(k));
        // A missing layer still takes a null entry, so that position k in listPart remains layer
        // k.
        view.listPart.emplace_back(g ? g->GetComponent<PartChar>() : nullptr);
    }
    view.listPartCanFlip = layers;
    view.itemParent = root;
    view.palettes = Palettes();
    // Start positions are taken while the layers still stand as the layout placed them, before the
    // record is drawn.
    view.TakeStartPosition();
    view.DrawRecord(record);
    return eng::Capture::RenderToSprite(layers, TemplatePortrait::kSize, TemplatePortrait::kSize);
}

// The hub's figures are drawn ahead, not on the tap that opens it.
const bool g_drawnAhead = [] {
    SpritePreload::AddPicture([] {
        for (int t = 0; t < kTemplateCount; ++t) TemplatePortrait::Get(t);
    });
    return true;
}();

}  // namespace

eng::SpritePtr TemplatePortrait::Get(int indexChar) {
    auto& cache = Cache();
    if (auto it = cache.find(indexChar); it != cache.end() && it->second) return it->second;
    eng::SpritePtr sprite;
    // An exception is logged and becomes a null sprite, so one broken preset does not stop the
    // preload loop from drawing the others.
    try {
        sprite = Draw(indexChar);
    } catch (const std::exception& e) {
        eng::Log::Error("TemplatePortrait " + std::to_string(indexChar) + ": " + e.what());
    }
    if (sprite) cache[indexChar] = sprite;
    return sprite;
}

void TemplatePortrait::ClearCache() {
    Cache().clear();
}
