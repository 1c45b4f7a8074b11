#pragma once
// One drawn avatar: the 38 layer images inside one flippable group, the
// stickers and bubbles placed on it, and the per-slot state (sprite index,
// colour index, position). Every avatar of the game (editor canvas, archive
// cell, saved-avatar popup, postcard, battle avatars) draws through these
// methods; a view states how it differs through the rule options instead of
// copying the drawing code. A view is a plain part of its component: the
// component binds the layout references into the public fields and calls the
// methods.
//
// Slots 0-33 are layers 0-33; layers 34-37 carry the second image of the two
// eyes and the two hands. Slots 28 (sticker) and 33 (bubble) never show a
// layer: stickers and bubbles are objects of their own, made as children of
// itemParent so that they do not flip with the avatar.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/AvatarSlots.h"
#include "editor/PartChar.h"
#include "foundation/records/ConfigSpriteCharacterUI.h"
#include "foundation/records/DataCharacter.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Resources.h"

class Item;

namespace eng {
class Image;
}

// A drawing step that cannot go on: no configuration, an index outside a list
// or a palette, a layer missing from the layout. The step that throws it has
// changed nothing; what earlier steps drew stays.
class AvatarDrawError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The colour palettes a view tints with (copied from the cross-scene state).
struct AvatarPalettes {
    std::vector<eng::Color> listColor;            // eyes and hair
    std::vector<eng::Color> listColorSkin;        // slot 0 and the hands
    std::vector<eng::Color> listColorFlatBG;      // slot 30
    std::vector<eng::Color> listColorGradientBG;  // slot 31
};

// How a view shows a sprite on a slot. The defaults are the plain rule; each
// view changes what it does differently.
struct SpriteRule {
    // Where a pending tint reset applies.
    enum class TintReset {
        None,
        // Slot 12 only, with its own list choice (the editor on template 0
        // while a new avatar is made).
        BackHair,
        // Any slot whose drawing finds resetColor set (the battle story).
        AnySlot,
    };

    bool record = true;          // write the slot's sprite index
    bool rememberTry = true;     // keep (slot, sprite) as the try-on pair once drawn
    bool fillEmptySkin = true;   // give an empty skin layer the first skin sprite
    bool tintedVariants = true;  // a tinted layer takes the slot's variant list
    TintReset tintReset = TintReset::None;
    // Called after a reset cleared a slot's tint (the battle panel moves its
    // colour focus).
    std::function<void(int slot)> onTintReset;
};

class AvatarView {
  public:
    static constexpr int kSlotCount = AvatarSlots::kSlotCount;
    static constexpr int kLayerCount = AvatarSlots::kLayerCount;
    static constexpr int kListCount = AvatarSlots::kListCount;
    static constexpr int kSkin = AvatarSlots::kSkin, kLeftEye = AvatarSlots::kLeftEye,
                         kRightEye = AvatarSlots::kRightEye, kFirstHair = AvatarSlots::kFirstHair,
                         kBackHair = AvatarSlots::kBackHair, kLastHair = AvatarSlots::kLastHair,
                         kLeftHand = AvatarSlots::kLeftHand, kRightHand = AvatarSlots::kRightHand,
                         kSticker = AvatarSlots::kSticker,
                         kFlatBackground = AvatarSlots::kFlatBackground,
                         kGradientBackground = AvatarSlots::kGradientBackground,
                         kBubbleChat = AvatarSlots::kBubbleChat;
    static constexpr int kBackHairVariant = AvatarSlots::kBackHairVariant;

    virtual ~AvatarView() = default;

    // ---- tables ----
    // The tinted variant list of a slot; 0 for a slot that has none.
    static int SetValueIndexPartNew(int slot);
    // The overlay layer of a slot (34-37), or -1.
    static int OverlayLayer(int slot);
    // The sprite list of an overlay layer's slot (43-46), or -1.
    static int OverlayList(int slot);
    // Resource path of a template's drawing configuration.
    static std::string ConfigPath(int indexChar, bool mysteryBox);
    static bool IsHand(int slot) { return slot == kLeftHand || slot == kRightHand; }
    static bool IsColorOnlySlot(int slot) {
        return slot == kSkin || slot == kFlatBackground || slot == kGradientBackground;
    }

    // ---- layout and content (set by the owning component) ----
    std::vector<eng::Ref<PartChar>> listPart;   // the 38 layers
    eng::Ref<eng::GameObject> listPartCanFlip;  // the group holding the layers
    eng::Ref<eng::GameObject> itemParent;       // where stickers and bubbles go
    eng::Template sticker;
    eng::Template bubleChat;
    eng::Color white = eng::Color::White();
    AvatarPalettes palettes;
    std::shared_ptr<const ConfigSpriteCharacterUI> ConfigSprite;

    // ---- state ----
    std::array<int32_t, kSlotCount> indexPartSave{};
    std::array<int32_t, kSlotCount> indexSaveColor{};
    std::array<eng::Vec2, kSlotCount> posPartSave{};
    eng::Vec2 posPartStart{};
    bool setSpriteDefault = true;
    bool resetColor = false;
    int indexSpritePartTry = -1;
    int indexPartTry = -1;

    std::vector<eng::Ref<eng::GameObject>> listSticker;
    std::vector<eng::Ref<eng::GameObject>> listBubleChat;
    std::vector<int> listIndexSpriteItem;
    std::vector<int> listIndexSpriteBubbleChat;
    int indexStickerCreate = -1;
    int indexBubbleChatCreate = -1;
    std::vector<eng::Ref<Item>> listItemSave;

    // Takes the start position from layer 0 and caches the image (call once
    // the layers are bound).
    void TakeStartPosition();
    // Draws the layers, stickers and bubbles as one cached image, rebuilt
    // only where a part changed (on the object holding them all).
    void CacheImage();

    // ---- configuration and untinted test ----
    // Loads the configuration of a template; false (and no configuration)
    // when the path yields none.
    bool DataSprite(int indexChar, bool mysteryBox);
    // True when the layer's colour equals white.
    bool IsUntinted(int layer) const;
    static bool SameColor(const eng::Color& a, const eng::Color& b);

    // ---- sprites ----
    // Shows sprite i on slot s by the rule; throws AvatarDrawError at the step
    // that fails. Returns false when a hand's overlay sprite was missing (the
    // overlay layer is hidden and the later steps are skipped).
    bool ShowSprite(int s, int i, const SpriteRule& rule);
    // The view's own rule for recorded drawing (SetSpritePart).
    virtual SpriteRule EditRule() const { return {}; }
    // Shows and records sprite i on slot s by EditRule; a failure ends it.
    void SetSpritePart(int s, int i);
    void SetValueSaveIndexPart(int s, int i);
    void SetValueSaveIndexPartColor(int s, int c);

    // ---- colours ----
    // Eye or hair colour c on slot s with variant list v: tints the layer and
    // shows its sprite from the plain list (c == 0) or the variant list (c >= 1).
    // The sprite index is the slot's recorded one.
    void ApplyEyeHairColor(int s, int v, int c, bool record);
    // The same with an explicit sprite index, recording nothing.
    void TintEyeHair(int s, int v, int c, int sprite);
    // Eye form: a failure ends it quietly.
    void SetColorEye(int s, int v, int c);
    // Hair form: a failure reaches the caller.
    virtual void SetColorHair(int s, int v, int c);
    struct ColorRule {
        bool record = true;       // write the slot's colour index
        bool rememberTry = true;  // keep (slot, colour) as the try-on pair
        bool backgrounds = true;  // slots 30 and 31 are drawn too
    };
    // Skin or background colour c on slot s; throws on a colour outside its palette.
    void ApplySkinOrBackground(int s, int c, const ColorRule& rule);
    virtual void SetColorSkinAndBG(int s, int c) { ApplySkinOrBackground(s, c, ColorRule{}); }
    // Gives the colour of slot m to every shown hair slot.
    void ReplaceColorHair(int m);
    // Every background fills the whole frame: a pick of background slot s
    // empties the background slots stacked above it, so the pick shows.
    void UncoverBackground(int s);

    // ---- positions ----
    void ResetPosPart(int s);
    void ChangePosPart(int s, float dx, float dy);
    // Records the layer positions of slots 0-32 (not 28), truncated toward zero.
    void GetPosPart();
    // Puts the layers of slots 0..lastSlot at stored positions and each overlay
    // layer at its slot's position.
    void ApplyPositions(const std::array<eng::Vec2, kSlotCount>& positions, int lastSlot = 32);

    // ---- flip ----
    bool IsFlipped() const;
    void SetFlipped(bool flipped);
    void Flip();

    // ---- try-on ----
    void TrySetSpritePart(int s, int i);
    virtual void ReturnTrySetSprutePart();
    void RememberIndexTry(int s, int i) {
        indexPartTry = s;
        indexSpritePartTry = i;
    }

    // ---- stickers and bubbles ----
    // From an item button: sprite i of list s (nothing for a negative i).
    void CreateSticker(int s, int i);
    void CreateBubbleChat(int s, int i);
    // From a record: at the stored position, flipped when asked.
    void CreateStickerSave(int i, eng::Vec2 position, bool flip);
    void CreateBubbleChatSave(int i, const std::string& text, eng::Vec2 position, bool flip);
    void FlipSticker(int index);
    void FlipBubbleChat(int index);
    void DestroyAllSticker();
    void DestroyAllBubbleChat();
    // Fills the Item of every placed sticker, then every bubble, into listItemSave.
    void SetValueForItem();
    // The gathered items as record entries, in listItemSave order, without IDs.
    std::vector<DataItem> GatheredItems() const;
    static bool IsItemFlipped(const eng::GameObject& item);

    // ---- redrawing a saved record on a fresh view ----
    // Steps of the redraw, callable one by one by views that interleave their
    // own parts or draw two copies.
    void DrawRecordParts(const DataCharacter& record);
    void PlaceRecordItems(const DataCharacter& record);
    void ApplyRecordColors(const DataCharacter& record);
    // The whole redraw; between() runs after the items, before the colours.
    void DrawRecord(const DataCharacter& record, const std::function<void()>& between = {});

    // ---- layer access (bounds-checked) ----
    eng::GameObject& LayerObject(int layer) const;
    eng::Image& LayerImage(int layer) const;
    bool LayerShown(int layer) const;
    void ShowLayer(int layer, bool shown) const;
    // Sprite i of list k; throws when there is no configuration or no such entry.
    eng::SpritePtr SpriteAt(int list, int i) const;
    // Sprite i of list k, or null when the entry is empty or missing.
    eng::SpritePtr SpriteOrNull(int list, int i) const;
    static const eng::Color& PaletteAt(const std::vector<eng::Color>& palette, int c,
                                       const char* name);

  private:
    eng::GameObject* MakeItem(const eng::Template& tmpl, const eng::SpritePtr& sprite);
    eng::SpritePtr ItemSprite(int list, int i) const;
    int ChooseList(int s, const SpriteRule& rule, bool& resetTint) const;
};
