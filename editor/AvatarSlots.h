#pragma once
// The numbers the avatar's slots, layers, sprite lists and colour palettes are
// known by. The game and the art generator both build on them, so the art's
// lists and the game's reading of them cannot drift apart. Plain constants
// only: the generator includes this without the game's libraries.
namespace AvatarSlots {

// Slots 0-33 are the avatar's parts; layers 34-37 carry the second image of
// the two eyes and the two hands.
inline constexpr int kSlotCount = 34;
inline constexpr int kLayerCount = 38;
// Sprite lists of a configuration: 0-33 one per slot, 34-42 the tinted
// variants of slots 1, 2 and 9-15, 43-46 the overlays of slots 1, 2, 25, 26.
inline constexpr int kListCount = 47;
inline constexpr int kFirstTintList = 34;
inline constexpr int kFirstOverlayList = 43;

inline constexpr int kSkin = 0;
inline constexpr int kLeftEye = 1;
inline constexpr int kRightEye = 2;
inline constexpr int kFirstHair = 9;
inline constexpr int kBackHair = 12;
inline constexpr int kLastHair = 15;
inline constexpr int kLeftHand = 25;
inline constexpr int kRightHand = 26;
inline constexpr int kNeonSticker = 27;
inline constexpr int kSticker = 28;
inline constexpr int kSceneBackground = 29;
inline constexpr int kFlatBackground = 30;
inline constexpr int kGradientBackground = 31;
inline constexpr int kPatternBackground = 32;
inline constexpr int kBubbleChat = 33;
inline constexpr int kBackHairVariant = 39;

// Slots up to this one take a colour by the eye form (skin and both eyes);
// the others by the hair form.
inline constexpr int kLastEyeFormSlot = kRightEye;
// Grids of slots below this one open the eye palette, the others the hair one.
inline constexpr int kFirstHairPaletteSlot = 9;
// The slots a random look empties before drawing.
inline constexpr int kLastRandomClearedSlot = kNeonSticker;
// Usage reports cover slots 1-33 (items) and 1-26 (colours).
inline constexpr int kLastUsageSlot = kBubbleChat;
inline constexpr int kLastColorUsageSlot = kRightHand;

// The eye-and-hair palette: colour 0 is white (no colour), 1-11 the eye
// colours, 12 on the hair colours.
inline constexpr int kFirstEyeColor = 1;
inline constexpr int kFirstHairColor = 12;
// The hair palette's row: button 0 is no colour, button k is colour k + 11.
inline constexpr int kHairButtonOffset = kFirstHairColor - 1;

}  // namespace AvatarSlots
