/*
 * Turns slot numbers and sprite or colour indices into what an avatar's layer images show. A
 * sprite index goes through ShowSprite, which picks a sprite list from the rule and the layer's
 * present tint. A colour index goes through a palette and, for eyes and hair, swaps the sprite as
 * well. The layers must be bound and DataSprite must have loaded a configuration before a sprite
 * can be drawn, and TakeStartPosition must come first too, because drawing a sprite moves its
 * layer to the start position. DrawRecord shows the full order: sprites, eye and hair colours,
 * items, skin and background colours, positions.
 */
#include "editor/AvatarView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "editor/BubbleChat.h"
#include "editor/Item.h"
#include "editor/ItemRoom.h"
#include "editor/Sticker.h"
#include "platform/Guard.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Image.h"

namespace {

// Compared with a squared distance, so it stands for a distance of 1e-5. One channel off by 1/255
// gives about 1.5e-5 squared, which already counts as another colour.
constexpr float kSameColorEpsilon = 1e-10f;

// Guards the arrays of 34 entries before they are indexed by slot. Overlay layers 34-37 are
// refused here although LayerObject accepts them.
void CheckSlot(int s) {
    if (s < 0 || s >= AvatarView::kSlotCount)
        throw AvatarDrawError("slot " + std::to_string(s) + " is not a part slot");
}

// True for slots 1, 2 and 9-15, the same slots that SetValueIndexPartNew gives a variant list.
bool IsEyeOrHair(int s) {
    return s == AvatarView::kLeftEye || s == AvatarView::kRightEye ||
           (s >= AvatarView::kFirstHair && s <= AvatarView::kLastHair);
}

}  // namespace

// ---- tables ----

int AvatarView::SetValueIndexPartNew(int slot) {
    // The eyes map to slot + 33 and the hair slots to slot + 27, so 2 gives 35 and 12 gives 39,
    // which is kBackHairVariant.
    switch (slot) {
        case 1:
            return 34;
        case 2:
            return 35;
        case 9:
            return 36;
        case 10:
            return 37;
        case 11:
            return 38;
        case 12:
            return 39;
        case 13:
            return 40;
        case 14:
            return 41;
        case 15:
            return 42;
        default:
            return 0;
    }
}

// Callers test the result for >= 0 before they use it, since LayerObject throws on -1.
int AvatarView::OverlayLayer(int slot) {
    switch (slot) {
        case kLeftEye:
            return 34;
        case kRightEye:
            return 35;
        case kLeftHand:
            return 36;
        case kRightHand:
            return 37;
        default:
            return -1;
    }
}

// The lists run in the order of the overlay layers, so a list is its layer + 9: the left hand has
// layer 36 and list 45.
int AvatarView::OverlayList(int slot) {
    switch (slot) {
        case kLeftEye:
            return 43;
        case kRightEye:
            return 44;
        case kLeftHand:
            return 45;
        case kRightHand:
            return 46;
        default:
            return -1;
    }
}

std::string AvatarView::ConfigPath(int indexChar, bool mysteryBox) {
    // The index is appended without a separator or padding, so template 3 ends in
    // ConfigSpriteChar3.
    return std::string(mysteryBox
                           ? "DataConfigSpriteMysteyBox/Character/DataCharacter/ConfigSpriteChar"
                           : "DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar") +
           std::to_string(indexChar);
}

void AvatarView::TakeStartPosition() {
    // ResetPosPart sends layers back to this point, so it must be read while layer 0 still stands
    // where the layout put it.
    posPartStart = LayerObject(0).transform().localPosition();
    CacheImage();
}

void AvatarView::CacheImage() {
    // The closest object holding both the layers and the placed items.
    auto holds = [](const eng::GameObject* a, const eng::GameObject* b) {
        // The walk starts at b itself, so an object counts as holding itself.
        for (; b; b = b->parent())
            if (a == b) return true;
        return false;
    };
    // Climbs from the flip group to the first ancestor that also holds itemParent; for two
    // siblings that is their common parent. With no item parent or no common ancestor, the flip
    // group itself is cached.
    eng::GameObject* root = listPartCanFlip.get();
    if (!root) return;
    if (eng::GameObject* items = itemParent.get())
        for (eng::GameObject* a = root; a; a = a->parent())
            if (holds(a, items)) {
                root = a;
                break;
            }
    // The check lets this be called again without stacking a second cache on the same object.
    if (!root->GetComponent<eng::CachedLayer>()) root->AddComponent<eng::CachedLayer>();
}

// ---- configuration and untinted test ----

bool AvatarView::DataSprite(int indexChar, bool mysteryBox) {
    // The old configuration is replaced even when loading fails, so a later SpriteAt throws
    // instead of drawing with the previous template's sprites.
    ConfigSprite = ConfigSpriteCharacterUI::Load(ConfigPath(indexChar, mysteryBox));
    return ConfigSprite != nullptr;
}

bool AvatarView::SameColor(const eng::Color& a, const eng::Color& b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSameColorEpsilon;
}

bool AvatarView::IsUntinted(int layer) const {
    // The tint is read from the image, not from indexSaveColor, so a colour applied without being
    // recorded counts here too.
    return SameColor(LayerImage(layer).color(), white);
}

// ---- layer and list access ----

eng::GameObject& AvatarView::LayerObject(int layer) const {
    // The bound is the number of layers bound to the view, not kLayerCount, so a layout with too
    // few layers is reported here.
    if (layer < 0 || size_t(layer) >= listPart.size() || !listPart[size_t(layer)])
        throw AvatarDrawError("layer " + std::to_string(layer) + " is missing");
    return *listPart[size_t(layer)]->gameObject();
}

eng::Image& AvatarView::LayerImage(int layer) const {
    eng::Image* image = LayerObject(layer).GetComponent<eng::Image>();
    if (!image) throw AvatarDrawError("layer " + std::to_string(layer) + " has no image");
    return *image;
}

bool AvatarView::LayerShown(int layer) const {
    return LayerObject(layer).activeSelf();
}

void AvatarView::ShowLayer(int layer, bool shown) const {
    eng::GameObject& g = LayerObject(layer);
    if (g.activeSelf() != shown) g.SetActive(shown);
}

eng::SpritePtr AvatarView::SpriteAt(int list, int i) const {
    if (!ConfigSprite) throw AvatarDrawError("no sprite configuration");
    if (list < 0 || size_t(list) >= ConfigSprite->listPart.size())
        throw AvatarDrawError("no sprite list " + std::to_string(list));
    const auto& sprites = ConfigSprite->listPart[size_t(list)].listSprite;
    if (i < 0 || size_t(i) >= sprites.size())
        throw AvatarDrawError("sprite " + std::to_string(i) + " is outside list " +
                              std::to_string(list));
    // An empty entry is an empty sprite, not a failure.
    return eng::Resources::LoadSprite(sprites[size_t(i)]);
}

eng::SpritePtr AvatarView::SpriteOrNull(int list, int i) const {
    // A missing configuration still throws; a list or sprite index out of range gives null.
    if (!ConfigSprite) throw AvatarDrawError("no sprite configuration");
    if (list < 0 || size_t(list) >= ConfigSprite->listPart.size()) return nullptr;
    const auto& sprites = ConfigSprite->listPart[size_t(list)].listSprite;
    if (i < 0 || size_t(i) >= sprites.size()) return nullptr;
    return eng::Resources::LoadSprite(sprites[size_t(i)]);
}

const eng::Color& AvatarView::PaletteAt(const std::vector<eng::Color>& palette, int c,
                                        const char* name) {
    // The result refers into the palette itself, so it must not be kept across a change to that
    // vector. The name serves the error message.
    if (c < 0 || size_t(c) >= palette.size())
        throw AvatarDrawError("colour " + std::to_string(c) + " is outside the " + name +
                              " palette");
    return palette[size_t(c)];
}

// ---- sprites ----

int AvatarView::ChooseList(int s, const SpriteRule& rule, bool& resetTint) const {
    // Runs before the caller clears the tint, because the choice depends on the colour the layer
    // still has. It changes no state itself and reports a wanted reset through resetTint.
    bool untinted = IsUntinted(s);
    switch (rule.tintReset) {
        case SpriteRule::TintReset::BackHair:
            // Slot 12 is settled here whatever tintedVariants says: tinted with no reset pending
            // it takes list 39, otherwise its plain list 12.
            if (s == kBackHair) {
                if (untinted || resetColor) {
                    // With setSpriteDefault on, the plain list is still used, but the tint stays
                    // and resetColor remains pending.
                    resetTint = !setSpriteDefault;
                    return kBackHair;
                }
                return kBackHairVariant;
            }
            break;
        case SpriteRule::TintReset::AnySlot:
            if (resetColor) {
                resetTint = !setSpriteDefault;
                return s;
            }
            break;
        case SpriteRule::TintReset::None:
            break;
    }
    // Hands keep their own list even when tinted, since they carry the skin colour and have no
    // variant list. A tinted slot 9 moves from list 9 to list 36.
    if (!rule.tintedVariants || IsHand(s) || untinted) return s;
    return SetValueIndexPartNew(s);
}

bool AvatarView::ShowSprite(int s, int i, const SpriteRule& rule) {
    CheckSlot(s);
    // Recorded before drawing, so the index is kept for slots 28 and 33, which draw no layer, and
    // also stays when a later step throws.
    if (rule.record) indexPartSave[size_t(s)] = i;
    if (s == kSticker || s == kBubbleChat) return true;

    int overlay = OverlayLayer(s);
    // A negative index empties the slot. The layer keeps its tint, sprite and position while
    // hidden, and the try-on pair is left alone.
    if (i < 0) {
        // The overlay goes with its layer: a hidden eye keeps no lashes floating.
        ShowLayer(s, false);
        if (overlay >= 0) ShowLayer(overlay, false);
        return true;
    }

    ShowLayer(s, true);
    // Showing a sprite drops any offset from ChangePosPart, on the overlay as well. Stored
    // positions must therefore be applied after the sprites.
    ResetPosPart(s);

    bool resetTint = false;
    int list = ChooseList(s, rule, resetTint);
    if (resetTint) {
        // Clearing the flag makes one request reset one slot. The callback runs after the tint and
        // the colour index are cleared, so it sees the new state, but before the sprite is set, so
        // it has run even if the sprite lookup throws.
        resetColor = false;
        LayerImage(s).SetColor(white);
        indexSaveColor[size_t(s)] = -1;
        if (rule.onTintReset) rule.onTintReset(s);
    }
    LayerImage(s).SetSprite(SpriteAt(list, i));

    if (s == kLeftEye || s == kRightEye) {
        // An eye must have its second image: a missing entry throws here, before the overlay is
        // shown.
        LayerImage(overlay).SetSprite(SpriteAt(OverlayList(s), i));
        ShowLayer(overlay, true);
    } else if (IsHand(s)) {
        // A hand may lack its second image, so the lookup gives null instead of throwing. The main
        // hand sprite stays drawn and its index recorded, but the skin fill and the try-on pair
        // below are skipped.
        eng::SpritePtr hand = SpriteOrNull(OverlayList(s), i);
        if (!hand) {
            ShowLayer(overlay, false);
            return false;
        }
        ShowLayer(overlay, true);
        LayerImage(overlay).SetSprite(hand);
    }

    if (rule.fillEmptySkin && !LayerImage(kSkin).sprite())
        LayerImage(kSkin).SetSprite(SpriteAt(0, 0));
    // Reached when the whole drawing worked, so ReturnTrySetSprutePart goes back to a sprite that
    // could be shown.
    if (rule.rememberTry) RememberIndexTry(s, i);
    return true;
}

void AvatarView::SetSpritePart(int s, int i) {
    // EditRule is virtual, so a derived view changes how recorded drawing behaves without
    // overriding this method.
    SpriteRule rule = EditRule();
    eng::Guard("SetSpritePart", [&] { ShowSprite(s, i, rule); });
}

void AvatarView::SetValueSaveIndexPart(int s, int i) {
    // Stores without drawing. A slot out of range is ignored here, where the drawing methods
    // throw.
    if (s >= 0 && s < kSlotCount) indexPartSave[size_t(s)] = i;
}

void AvatarView::SetValueSaveIndexPartColor(int s, int c) {
    if (s >= 0 && s < kSlotCount) indexSaveColor[size_t(s)] = c;
}

// ---- colours ----

void AvatarView::TintEyeHair(int s, int v, int c, int sprite) {
    // A negative colour or sprite leaves the layer as it is, so passing -1 does not remove an
    // existing tint.
    if (c < 0 || sprite < 0) return;
    LayerImage(s).SetColor(PaletteAt(palettes.listColor, c, "eye and hair"));
    // For slot 9 with variant list 36, colour 0 shows the sprite from list 9 and colour 14 the
    // same index from list 36. A hidden layer is changed but not shown.
    LayerImage(s).SetSprite(SpriteAt(c == 0 ? s : v, sprite));
}

void AvatarView::ApplyEyeHairColor(int s, int v, int c, bool record) {
    CheckSlot(s);
    if (record) indexSaveColor[size_t(s)] = c;
    // The sprite index comes from indexPartSave, so the slot's sprite must be recorded before its
    // colour is applied.
    TintEyeHair(s, v, c, indexPartSave[size_t(s)]);
}

void AvatarView::SetColorEye(int s, int v, int c) {
    eng::Guard("SetColorEye", [&] { ApplyEyeHairColor(s, v, c, true); });
}

void AvatarView::SetColorHair(int s, int v, int c) {
    ApplyEyeHairColor(s, v, c, true);
}

void AvatarView::ApplySkinOrBackground(int s, int c, const ColorRule& rule) {
    CheckSlot(s);
    if (rule.record) indexSaveColor[size_t(s)] = c;
    // A negative colour is recorded but draws nothing: a background that is showing stays, and
    // hiding it takes ShowSprite with a negative index.
    if (c < 0) return;
    if (s == kSkin) {
        // The colour is looked up once, before any layer changes, so a bad index leaves the skin
        // and both hands matching. The hands' overlay layers are not tinted.
        const eng::Color& skin = PaletteAt(palettes.listColorSkin, c, "skin");
        LayerImage(kSkin).SetColor(skin);
        LayerImage(kLeftHand).SetColor(skin);
        LayerImage(kRightHand).SetColor(skin);
    } else if (s == kFlatBackground && rule.backgrounds) {
        const eng::Color& bg = PaletteAt(palettes.listColorFlatBG, c, "flat background");
        ShowLayer(kFlatBackground, true);
        LayerImage(kFlatBackground).SetColor(bg);
    } else if (s == kGradientBackground && rule.backgrounds) {
        const eng::Color& bg = PaletteAt(palettes.listColorGradientBG, c, "gradient background");
        ShowLayer(kGradientBackground, true);
        LayerImage(kGradientBackground).SetColor(bg);
    }
    // For the colour-only slots the pair holds a colour index where other slots hold a sprite
    // index; ReturnTrySetSprutePart tells them apart by slot.
    if (rule.rememberTry) RememberIndexTry(s, c);
}

void AvatarView::UncoverBackground(int s) {
    // Bottom to top, as the layers stack.
    static constexpr int kStack[] = {AvatarSlots::kFlatBackground, AvatarSlots::kGradientBackground,
                                     AvatarSlots::kSceneBackground, AvatarSlots::kPatternBackground};
    const int* end = std::end(kStack);
    const int* at = std::find(std::begin(kStack), end, s);
    // A slot that is no background is not in the stack and changes nothing. Picking slot 31
    // empties 29 and 32 when they show, and leaves 30, which lies beneath.
    if (at == end) return;
    for (const int* above = at + 1; above != end; ++above) {
        if (!LayerShown(*above)) continue;
        SetSpritePart(*above, -1);
        // These two slots also carry a colour index, so it is set to -1 along with the sprite
        // index; otherwise the record would still name a colour for an emptied background.
        if (*above == kFlatBackground || *above == kGradientBackground)
            eng::Guard("SetColorSkinAndBG", [&] { SetColorSkinAndBG(*above, -1); });
    }
}

void AvatarView::ReplaceColorHair(int m) {
    CheckSlot(m);
    int c = indexSaveColor[size_t(m)];
    for (int h = kFirstHair; h <= kLastHair; ++h) {
        // Hidden hair slots keep their recorded colour as well as their look.
        if (!LayerShown(h)) continue;
        // Follows the rule of TintEyeHair: colour 14 puts slot 10 on list 37, colour 0 on list 10.
        int list = c >= 1 ? SetValueIndexPartNew(h) : h;
        // An empty entry leaves the current sprite in place, while an index outside the list
        // throws and ends the loop, with the earlier slots already changed.
        if (eng::SpritePtr sprite = SpriteAt(list, indexPartSave[size_t(h)]))
            LayerImage(h).SetSprite(sprite);
        if (c >= 0) LayerImage(h).SetColor(PaletteAt(palettes.listColor, c, "eye and hair"));
        indexSaveColor[size_t(h)] = c;
    }
}

// ---- positions ----

void AvatarView::ResetPosPart(int s) {
    CheckSlot(s);
    LayerObject(s).transform().SetLocalPosition(posPartStart);
    int overlay = OverlayLayer(s);
    if (overlay >= 0) LayerObject(overlay).transform().SetLocalPosition(posPartStart);
}

void AvatarView::ChangePosPart(int s, float dx, float dy) {
    CheckSlot(s);
    eng::RectTransform& t = LayerObject(s).transform();
    // The shift adds to the present position, so calls accumulate. The overlay is given the
    // resulting point, not the shift, so it cannot drift from its layer.
    eng::Vec2 p = t.localPosition() + eng::Vec2{dx, dy};
    t.SetLocalPosition(p);
    int overlay = OverlayLayer(s);
    if (overlay >= 0) LayerObject(overlay).transform().SetLocalPosition(p);
}

void AvatarView::GetPosPart() {
    for (int s = 0; s <= 32; ++s) {
        if (s == kSticker) continue;
        // Done first so that the direct access to listPart on the next line has a checked index
        // and a bound layer.
        LayerObject(s);  // throws for a missing layer
        posPartSave[size_t(s)] = listPart[size_t(s)]->GetPos();
    }
}

void AvatarView::ApplyPositions(const std::array<eng::Vec2, kSlotCount>& positions, int lastSlot) {
    // Bounded by lastSlot and by the array size, so a large lastSlot is harmless. With lastSlot 10
    // the eyes' overlays follow below and the hands' do not.
    for (int s = 0; s <= lastSlot && s < kSlotCount; ++s)
        LayerObject(s).transform().SetLocalPosition(positions[size_t(s)]);
    for (int s : {kLeftEye, kRightEye, kLeftHand, kRightHand})
        if (s <= lastSlot)
            LayerObject(OverlayLayer(s)).transform().SetLocalPosition(positions[size_t(s)]);
}

// ---- flip ----

bool AvatarView::IsFlipped() const {
    if (!listPartCanFlip) throw AvatarDrawError("no flip group");
    // The exact comparison works because SetFlipped writes exactly 1 or -1. Any other horizontal
    // scale counts as flipped.
    return listPartCanFlip->transform().localScale().x != 1.f;
}

void AvatarView::SetFlipped(bool flipped) {
    if (!listPartCanFlip) throw AvatarDrawError("no flip group");
    eng::RectTransform& t = listPartCanFlip->transform();
    // Sets a definite state, so repeating it changes nothing, whereas Flip toggles. The vertical
    // scale is kept in both.
    t.SetLocalScale({flipped ? -1.f : 1.f, t.localScale().y});
}

void AvatarView::Flip() {
    if (!listPartCanFlip) throw AvatarDrawError("no flip group");
    eng::RectTransform& t = listPartCanFlip->transform();
    t.SetLocalScale({-t.localScale().x, t.localScale().y});
}

// ---- try-on ----

void AvatarView::TrySetSpritePart(int s, int i) {
    eng::Guard("TrySetSpritePart", [&] {
        if (IsColorOnlySlot(s)) {
            // For slots 0, 30 and 31 the index is a colour. The rule turns off recording and the
            // try-on pair but still draws backgrounds.
            if (i >= 0) ApplySkinOrBackground(s, i, {false, false, true});
            return;
        }
        if (s == kSticker || s == kBubbleChat) return;
        SpriteRule tryRule;
        // With recording and the pair both off, the saved state keeps describing the look before
        // the try-on, which is what ReturnTrySetSprutePart restores. EditRule is not consulted, so
        // a pending tint reset is not used up.
        tryRule.record = false;
        tryRule.rememberTry = false;
        tryRule.fillEmptySkin = false;
        ShowSprite(s, i, tryRule);
    });
}

void AvatarView::ReturnTrySetSprutePart() {
    // A single pair is kept, so this restores the slot drawn last. At the start the pair is -1 and
    // -1, which CheckSlot rejects inside the guard.
    int s = indexPartTry, i = indexSpritePartTry;
    if (IsColorOnlySlot(s)) {
        eng::Guard("ReturnTrySetSprutePart", [&] { SetColorSkinAndBG(s, i); });
    } else {
        SetSpritePart(s, i);
    }
}

// ---- stickers and bubbles ----

eng::SpritePtr AvatarView::ItemSprite(int list, int i) const {
    return SpriteAt(list, i);
}

eng::GameObject* AvatarView::MakeItem(const eng::Template& tmpl, const eng::SpritePtr& sprite) {
    // The template and the parent are checked before anything is made, so these failures leave no
    // stray object.
    if (!tmpl) throw AvatarDrawError("no item template");
    if (!itemParent) throw AvatarDrawError("no item parent");
    eng::GameObject* parent = itemParent.get();
    eng::GameObject* obj = eng::Layouts::Instantiate(tmpl, parent, parent->transform().position());
    if (!obj) throw AvatarDrawError("the item template made nothing");
    if (auto* st = obj->GetComponent<Sticker>())
        st->SetSprite(sprite);
    else if (auto* bc = obj->GetComponent<BubbleChat>())
        bc->SetSprite(sprite);
    return obj;
}

namespace {
// New stickers and bubbles land beside the head rather than on the mouth or
// chest (the view's origin is at the avatar's chest); each next one takes the
// next spot, so they do not pile up. A spot is drawn in towards the head as
// far as the item's size needs to keep it whole in the visible room.
constexpr eng::Vec2 kStickerSpots[] = {{320, 330}, {-320, 330}, {340, 130}, {-340, 130}};
// The index wraps over the spots, so the third bubble takes the first spot again.
constexpr eng::Vec2 kBubbleSpots[] = {{270, 560}, {-270, 560}};

template <size_t N>
void PlaceBesideHead(eng::GameObject& item, const eng::Vec2 (&spots)[N], int index) {
    eng::RectTransform& t = item.transform();
    const eng::Vec2 at = t.localPosition();
    // The index must not be negative; the creators raise their counter from -1 to 0 before the
    // first call. Sticker 4 gives 4 % 4 = 0 and returns to the first spot.
    const eng::Vec2 spot = spots[size_t(index) % N];
    t.SetLocalPosition({at.x + spot.x, at.y + spot.y});
    // Called after the move, since it is given the item's new world position.
    ItemRoom::KeepInside(item, t.position());
}
}  // namespace

void AvatarView::CreateSticker(int s, int i) {
    if (i < 0) return;
    // The sprite and the object come first, so a failure leaves the index and
    // the lists in step with each other.
    eng::SpritePtr sprite = ItemSprite(s, i);
    eng::GameObject* obj = MakeItem(sticker, sprite);
    // The counter starts at -1, so the first sticker gets 0, which is also its place in
    // listSticker. FlipSticker takes that same index.
    ++indexStickerCreate;
    if (auto* st = obj->GetComponent<Sticker>()) st->indexMe = indexStickerCreate;
    PlaceBesideHead(*obj, kStickerSpots, indexStickerCreate);
    listSticker.emplace_back(obj);
    // Pushed together with the object, because SetValueForItem pairs the two lists by position.
    listIndexSpriteItem.push_back(i);
}

void AvatarView::CreateBubbleChat(int s, int i) {
    if (i < 0) return;
    eng::SpritePtr sprite = ItemSprite(s, i);
    eng::GameObject* obj = MakeItem(bubleChat, sprite);
    ++indexBubbleChatCreate;
    if (auto* bc = obj->GetComponent<BubbleChat>()) bc->indexMe = indexBubbleChatCreate;
    PlaceBesideHead(*obj, kBubbleSpots, indexBubbleChatCreate);
    listBubleChat.emplace_back(obj);
    listIndexSpriteBubbleChat.push_back(i);
}

void AvatarView::CreateStickerSave(int i, eng::Vec2 position, bool flip) {
    // CreateSticker returns nothing, so the list size tells whether a sticker was made. Without
    // this check a negative index would move the previous sticker.
    size_t before = listSticker.size();
    CreateSticker(kSticker, i);
    if (listSticker.size() == before) return;
    eng::RectTransform& t = listSticker.back()->transform();
    // Replaces the spot beside the head chosen by CreateSticker; the stored position is used
    // without KeepInside.
    t.SetLocalPosition(position);
    if (flip) t.SetLocalScale({-1.f, 1.f});
}

namespace {
// A flipped bubble mirrors its shape; its text (the first child) is mirrored
// back, so it still reads left to right.
void KeepBubbleTextReadable(eng::GameObject& bubble) {
    eng::GameObject* text = bubble.GetChild(0);
    if (!text) return;
    eng::Vec2 scale = text->transform().localScale();
    // With the bubble at -1 the text gets -1 too, and the two mirrorings cancel. Taking the
    // absolute value first makes repeated calls give the same result.
    float sign = bubble.transform().localScale().x < 0 ? -1.f : 1.f;
    text->transform().SetLocalScale({sign * std::fabs(scale.x), scale.y});
}
}  // namespace

void AvatarView::CreateBubbleChatSave(int i, const std::string& text, eng::Vec2 position,
                                      bool flip) {
    size_t before = listBubleChat.size();
    CreateBubbleChat(kBubbleChat, i);
    // As with stickers, an unchanged size means no bubble was made and there is nothing to fill.
    if (listBubleChat.size() == before) return;
    eng::GameObject& obj = *listBubleChat.back();
    if (auto* bc = obj.GetComponent<BubbleChat>()) bc->SetText(text);
    obj.transform().SetLocalPosition(position);
    if (flip) obj.transform().SetLocalScale({-1.f, 1.f});
    // Must follow the flip, because it reads the bubble's scale.
    KeepBubbleTextReadable(obj);
}

namespace {
void FlipItemAt(std::vector<eng::Ref<eng::GameObject>>& list, int index) {
    if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)]) return;
    eng::RectTransform& t = list[size_t(index)]->transform();
    // Toggles the horizontal direction and sets the vertical scale to 1.
    t.SetLocalScale({-t.localScale().x, 1.f});
}
}  // namespace

void AvatarView::FlipSticker(int index) {
    FlipItemAt(listSticker, index);
}
void AvatarView::FlipBubbleChat(int index) {
    // The text is corrected after the flip, from the bubble's new scale. An index out of range or
    // an empty entry changes nothing in either step.
    FlipItemAt(listBubleChat, index);
    if (index >= 0 && size_t(index) < listBubleChat.size() && listBubleChat[size_t(index)])
        KeepBubbleTextReadable(*listBubleChat[size_t(index)]);
}

void AvatarView::DestroyAllSticker() {
    if (listSticker.empty()) return;
    for (auto& obj : listSticker)
        if (obj) eng::Destroy(obj.get());
    listSticker.clear();
    listIndexSpriteItem.clear();
    // The counter goes back with the lists, so the next sticker gets index 0 and matches its place
    // again.
    indexStickerCreate = -1;
    indexPartSave[kSticker] = -1;
}

void AvatarView::DestroyAllBubbleChat() {
    if (listBubleChat.empty()) return;
    for (auto& obj : listBubleChat)
        if (obj) eng::Destroy(obj.get());
    listBubleChat.clear();
    listIndexSpriteBubbleChat.clear();
    // Reset for the same reason as the sticker counter.
    indexBubbleChatCreate = -1;
    indexPartSave[kBubbleChat] = -1;
}

bool AvatarView::IsItemFlipped(const eng::GameObject& item) {
    return item.transform().localScale().x != 1.f;
}

void AvatarView::SetValueForItem() {
    // Rebuilt from nothing at each call, stickers before bubbles, so GatheredItems returns what
    // the last call collected.
    listItemSave.clear();
    for (size_t k = 0; k < listSticker.size(); ++k) {
        // A gone sticker is skipped but keeps its place in the list, so k still points at the
        // right sprite index for those after it.
        if (!listSticker[k]) continue;
        auto* st = listSticker[k]->GetComponent<Sticker>();
        Item* item = listSticker[k]->GetComponent<Item>();
        if (!item) continue;
        if (st) st->GetValue();
        // Set here from the view's own list; -1 marks an item with no sprite index on file.
        item->indexSprite = k < listIndexSpriteItem.size() ? listIndexSpriteItem[k] : -1;
        listItemSave.emplace_back(item);
    }
    for (size_t k = 0; k < listBubleChat.size(); ++k) {
        if (!listBubleChat[k]) continue;
        auto* bc = listBubleChat[k]->GetComponent<BubbleChat>();
        Item* item = listBubleChat[k]->GetComponent<Item>();
        if (!item) continue;
        if (bc) bc->GetValue();
        item->indexSprite =
            k < listIndexSpriteBubbleChat.size() ? listIndexSpriteBubbleChat[k] : -1;
        listItemSave.emplace_back(item);
    }
}

std::vector<DataItem> AvatarView::GatheredItems() const {
    std::vector<DataItem> out;
    for (const auto& ref : listItemSave) {
        // An item may have gone since it was gathered, so empty references are left out.
        if (!ref) continue;
        DataItem d;
        d.typeItem = ref->typeItem;
        d.indexSprite = ref->indexSprite;
        d.isFlip = ref->isFlip;
        d.position = ref->pos;
        // Other items get an empty text, whatever their Item holds.
        d.text = ref->typeItem == TypeItem::bubbleChat ? ref->text : std::string();
        out.push_back(std::move(d));
    }
    return out;
}

// ---- redrawing a saved record ----

void AvatarView::DrawRecordParts(const DataCharacter& record) {
    SpriteRule rule;
    // Sprites come from the plain lists first; the colour pass below moves coloured eyes and hair
    // to their variants. Recording stays on because that pass reads the sprite indices from
    // indexPartSave.
    rule.tintedVariants = false;
    rule.rememberTry = false;
    for (int s = 0; s <= 32; ++s) {
        if (s == kSticker) continue;
        ShowSprite(s, record.indexSpritePart[size_t(s)], rule);
    }
    for (int s = 0; s <= kLastHair; ++s) {
        if (!IsEyeOrHair(s)) continue;
        // A record with sprite 4 and colour 14 on slot 9 is drawn from list 9 first, then tinted
        // and redrawn from list 36, sprite 4. The colour index itself is not stored in the view.
        int c = record.indexColorPart[size_t(s)];
        // A bad eye colour is contained by the guard and the loop goes on; a bad hair colour
        // throws out of the redraw.
        if (s <= kRightEye) {
            eng::Guard("SetColorEye",
                       [&] { ApplyEyeHairColor(s, SetValueIndexPartNew(s), c, false); });
        } else {
            ApplyEyeHairColor(s, SetValueIndexPartNew(s), c, false);
        }
    }
}

void AvatarView::PlaceRecordItems(const DataCharacter& record) {
    // Two passes, so all stickers are made before the first bubble, whatever their order in the
    // record. Items already on the view are not removed.
    for (const DataItem& item : record.listItem)
        if (item.typeItem == TypeItem::sticker)
            CreateStickerSave(item.indexSprite, item.position, item.isFlip);
    for (const DataItem& item : record.listItem)
        if (item.typeItem == TypeItem::bubbleChat)
            CreateBubbleChatSave(item.indexSprite, item.text, item.position, item.isFlip);
}

void AvatarView::ApplyRecordColors(const DataCharacter& record) {
    ColorRule noRecord{false, false, true};
    // A colour of 0 or more on slot 30 or 31 also shows that background layer, even if its sprite
    // index had hidden it.
    for (int s : {kSkin, kFlatBackground, kGradientBackground})
        ApplySkinOrBackground(s, record.indexColorPart[size_t(s)], noRecord);
}

void AvatarView::DrawRecord(const DataCharacter& record, const std::function<void()>& between) {
    // The result is not tested: without a configuration, the first slot with a sprite to show
    // throws from DrawRecordParts.
    DataSprite(record.characterIndex, record.inMB);
    // Sets the flip but does not undo one, so the view is expected to start unflipped.
    if (record.flip) SetFlipped(true);
    DrawRecordParts(record);
    PlaceRecordItems(record);
    if (between) between();
    ApplyRecordColors(record);
    // Comes last because ShowSprite put each layer it showed back at the start position.
    ApplyPositions(record.positionPart);
}
