/*
 * Wakes the editor's avatar canvas and later turns it back into a record. Waking follows a fixed
 * order: the library and the cross-scene state are read, the template index, origin and drawing
 * configuration follow from them, then one of four opening views draws the avatar. The editAvatar
 * flag settled by the opening decides whether snapshot and save build a new record in newChar or
 * update dataCharEdit. GetData has to run before SaveData, which adds late values such as the flip
 * and the filter to the snapshot.
 */
#include "editor/PanelCharacter.h"

#include <exception>
#include <string>

#include "editor/IPopupSavePicture.h"
#include "editor/Item.h"
#include "foundation/Data.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"

ENG_REGISTER_COMPONENT(PanelCharacter);

eng::Ref<PanelCharacter> PanelCharacter::instance;

namespace {

template <class T>
const T& EntryAt(const std::vector<T>& list, int index, const char* what) {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number. The exception reaches the guard or catch around the opening view.
    if (index < 0 || size_t(index) >= list.size())
        throw AvatarDrawError(std::string(what) + " " + std::to_string(index) + " does not exist");
    return list[size_t(index)];
}

// A seed list stored as library text; a damaged text is a failure of the view.
DataLibrary ParseLibrary(const std::string& text) {
    // The empty library given for unreadable text makes the following EntryAt throw for whatever
    // index, and that ends the view.
    return Data::ReadRecord<DataLibrary>(text).value_or(DataLibrary{});
}

}  // namespace

void PanelCharacter::Serialize(eng::Fields& f) {
    f("listPart", listPart);
    // The preset may be an inline object or a string naming a JSON resource. If that resource does
    // not load, the value stays a string, the object test below fails and defaultCharacter keeps
    // what it had.
    eng::Json preset;
    f("defaultCharacter", preset);
    if (preset.is_string()) {
        if (auto asset = eng::Resources::LoadJson(preset.get<std::string>())) preset = *asset;
    }
    if (preset.is_object()) eng::json::FromJson(preset, defaultCharacter);
    f("sticker", sticker);
    f("bubleChat", bubleChat);
    f("listPartCanFlip", listPartCanFlip);
    f("white", white);
}

void PanelCharacter::Awake() {
    instance = this;
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        // A damaged library opens like an empty one; saving a new avatar then
        // refuses to overwrite the stored text.
        eng::Log::Error(std::string("PanelCharacter: the saved avatars cannot be read: ") +
                        e.what());
        dataLibrary = DataLibrary{};
    }
    itemParent = gameObject();
    // Comes before the opening views, since the library view moves layers through ChangePosPart.
    eng::Guard("PanelCharacter start position", [&] { TakeStartPosition(); });
    seamlessData = SeamlessData::instance;
    if (seamlessData) {
        IdChar = seamlessData->IdCharacterSelected;
        palettes.listColor = seamlessData->listColor;
        palettes.listColorSkin = seamlessData->listColorSkin;
        palettes.listColorFlatBG = seamlessData->listColorFlatBG;
        palettes.listColorGradientBG = seamlessData->listColorGradientBG;
    } else {
        eng::Log::Error("PanelCharacter: no cross-scene state; opening the template's look");
    }
    // These three calls depend on each other: GetIndexChar needs dataLibrary and IdChar from
    // above, DataSprite needs the index and origin it sets, and the views in DelaySetPanelUI draw
    // with the loaded configuration.
    GetIndexChar();
    DataSprite();
    DelaySetPanelUI();
    if (VelaAnalytics* analytics = VelaFirebase::Analytics()) analytics->LogEvent("Avatar_start");
}

SpriteRule PanelCharacter::EditRule() const {
    SpriteRule rule;
    // Follows the live fields. A saved avatar of template 0 gets the plain rule, but after
    // FallBackToDefault with template 0 selected the reset applies, as editAvatar is false by
    // then.
    if (indexChar == 0 && !editAvatar) rule.tintReset = SpriteRule::TintReset::BackHair;
    return rule;
}

void PanelCharacter::ChangePosPart() {
    if (dataCharEdit) ApplyPositions(dataCharEdit->positionPart);
}

// ---- opening ----

void PanelCharacter::GetIndexChar() {
    TypeViewCharacter mode =
        seamlessData ? seamlessData->typeViewCharacter : TypeViewCharacter::defaultCharacter;
    switch (mode) {
        case TypeViewCharacter::characterInLibrary: {
            editAvatar = true;
            // With no saved avatars the selected template is used and dataCharEdit stays empty.
            // DelaySetPanelUI still enters the library view, which throws for the empty record and
            // ends in FallBackToDefault.
            if (dataLibrary.listCharacter.empty()) {
                editAvatar = false;
                indexChar = Data::CharacterSelected();
                break;
            }
            // An ID without a match leaves indexChar at its earlier value and dataCharEdit empty;
            // here too the library view throws, and the fallback picks the template.
            if (const DataCharacter* found = dataLibrary.FindByID(IdChar)) {
                dataCharEdit = *found;
                indexChar = found->characterIndex;
                // A saved avatar that came from a mystery box needs the mystery-box configuration,
                // so the flag must be set before DataSprite builds the path.
                if (found->inMB) VelaFirebaseeMysteyBox = true;
            }
            break;
        }
        case TypeViewCharacter::characterInMysteyBox:
            indexChar = Data::CharacterSelected();
            VelaFirebaseeMysteyBox = true;
            break;
        case TypeViewCharacter::defaultCharacter:
        case TypeViewCharacter::characterInShop:
        default:
            indexChar = Data::CharacterSelected();
            break;
    }
}

void PanelCharacter::DataSprite() {
    if (!DataSprite(indexChar, VelaFirebaseeMysteyBox))
        eng::Log::Error("PanelCharacter: no sprite configuration at " +
                        ConfigPath(indexChar, VelaFirebaseeMysteyBox));
}

void PanelCharacter::DelaySetPanelUI() {
    panelUI = IPanelUI::Instance();
    TypeViewCharacter mode =
        seamlessData ? seamlessData->typeViewCharacter : TypeViewCharacter::defaultCharacter;
    switch (mode) {
        case TypeViewCharacter::defaultCharacter:
            eng::Guard("ViewCharacterDefault", [&] { ViewCharacterDefault(); });
            break;
        case TypeViewCharacter::characterInLibrary:
            // The library view has its own catch because it can fail halfway, with some layers,
            // items or tints of the record already applied. FallBackToDefault clears these; the
            // other views are merely guarded.
            try {
                ViewCharacterInLibrary();
            } catch (const std::exception& e) {
                eng::Log::Error(std::string("ViewCharacterInLibrary: ") + e.what() +
                                "; opening the template's look");
                FallBackToDefault();
            }
            break;
        case TypeViewCharacter::characterInShop:
            eng::Guard("ViewCharacterInShop", [&] { ViewCharacterInShop(); });
            break;
        case TypeViewCharacter::characterInMysteyBox:
            eng::Guard("ViewCharacterInMysteyBox", [&] { ViewCharacterInMysteyBox(); });
            break;
    }
    // Also after a failed view: the opening is over either way.
    setSpriteDefault = false;
}

void PanelCharacter::ViewCharacterDefault() {
    const Character& preset = EntryAt(defaultCharacter.listCharacter, indexChar, "preset look");
    for (int s = 0; s < kSlotCount; ++s) {
        SetSpritePart(s, preset.indexSpritePart[size_t(s)]);
        int c = preset.indexColorPart[size_t(s)];
        indexSaveColor[size_t(s)] = c;
        // Each slot's colour index is remembered for saving, but this view tints the hair slots
        // alone. The sprite is set first, and the tint call follows for the same slot.
        if (s >= kFirstHair && s <= kLastHair) SetColorHair(s, SetValueIndexPartNew(s), c);
    }
    editAvatar = false;
}

void PanelCharacter::ViewCharacterInLibrary() {
    if (!dataCharEdit) throw AvatarDrawError("no saved avatar with ID " + std::to_string(IdChar));
    // Drawing works from a copy, so changes to dataCharEdit on the way cannot alter the look being
    // rebuilt.
    const DataCharacter record = *dataCharEdit;
    if (panelUI) panelUI->SetEditedCharacter(record);
    for (int s = 0; s < kSlotCount; ++s) {
        SetSpritePart(s, record.indexSpritePart[size_t(s)]);
        int c = record.indexColorPart[size_t(s)];
        // Eyes and hair are tinted slot by slot, right after their sprite. Skin and the two
        // backgrounds take their colours after the loop, through a different call.
        if (s == kLeftEye || s == kRightEye) SetColorEye(s, SetValueIndexPartNew(s), c);
        if (s >= kFirstHair && s <= kLastHair) SetColorHair(s, SetValueIndexPartNew(s), c);
        indexSaveColor[size_t(s)] = c;
    }
    // Two passes create the stickers first and the bubbles second, whatever their order in the
    // record: a list of sticker, bubble, sticker is created as sticker, sticker, bubble.
    for (const DataItem& item : record.listItem)
        if (item.typeItem == TypeItem::sticker)
            CreateStickerSave(item.indexSprite, item.position, item.isFlip);
    for (const DataItem& item : record.listItem)
        if (item.typeItem == TypeItem::bubbleChat)
            CreateBubbleChatSave(item.indexSprite, item.text, item.position, item.isFlip);
    if (record.flip) SetFlipped(true);
    for (int s : {kSkin, kFlatBackground, kGradientBackground})
        SetColorSkinAndBG(s, record.indexColorPart[size_t(s)]);
    ChangePosPart();
}

void PanelCharacter::FallBackToDefault() {
    // Nothing of the damaged record may reach the new avatar: its items and
    // flip go, the layers lose their tints, and the template's own
    // configuration draws the default look.
    editAvatar = false;
    indexChar = Data::CharacterSelected();
    // Guarded separately, so that a failure while clearing does not keep the default look from
    // being drawn.
    eng::Guard("fallback clear", [&] {
        DestroyAllSticker();
        DestroyAllBubbleChat();
        SetFlipped(false);
        for (int layer = 0; layer < kLayerCount; ++layer) LayerImage(layer).SetColor(white);
    });
    // Awake loaded the configuration for the record's template. Since indexChar has changed, it
    // must be loaded again before the default view looks up its sprites.
    DataSprite();
    eng::Guard("ViewCharacterDefault", [&] { ViewCharacterDefault(); });
}

void PanelCharacter::ViewCharacterInShop() {
    DataLibrary shop = ParseLibrary(Data::DataAvatarShop());
    const DataCharacter record = EntryAt(
        shop.listCharacter, seamlessData ? seamlessData->indexCharInShop : 0, "shop avatar");
    for (int s = 0; s < kSlotCount; ++s) {
        SetSpritePart(s, record.indexSpritePart[size_t(s)]);
        indexSaveColor[size_t(s)] = record.indexColorPart[size_t(s)];
    }
    // Of the shop avatar's colours just the back hair's is applied as a tint here; the loop above
    // stores the others for the save.
    SetColorHair(kBackHair, kBackHairVariant, record.indexColorPart[kBackHair]);
    // A shop avatar is a starting point: with the flag off, saving appends a new record instead of
    // looking for one to replace.
    editAvatar = false;
}

void PanelCharacter::ViewCharacterInMysteyBox() {
    if (seamlessData && seamlessData->viewFullCharMB) {
        DataLibrary box = ParseLibrary(Data::dataAvatarMysteyBox());
        const DataCharacter record =
            EntryAt(box.listCharacter, seamlessData->indexCharInMysteyBox, "mystery-box avatar");
        for (int s = 0; s < kSlotCount; ++s) {
            SetSpritePart(s, record.indexSpritePart[size_t(s)]);
            indexSaveColor[size_t(s)] = record.indexColorPart[size_t(s)];
        }
        if (record.flip) SetFlipped(true);
    } else {
        // Without the full-avatar flag the template's preset look is shown, still drawn with the
        // mystery-box configuration that GetIndexChar selected.
        ViewCharacterDefault();
    }
    editAvatar = false;
}

// ---- snapshot and save ----

std::vector<DataItem> PanelCharacter::NumberItems() {
    // Remembers the counter before numbering, so that PanelUI::ActionBack can restore it. The
    // counter holds the next free item ID: at 40, three items get 40, 41 and 42, and 43 is stored.
    oldCountIdItem = Data::CountIdItem();
    std::vector<DataItem> items = GatheredItems();
    for (DataItem& item : items) {
        item.ID = Data::CountIdItem();
        Data::SetCountIdItem(item.ID + 1);
    }
    return items;
}

void PanelCharacter::GetData() {
    if (editAvatar)
        GetDataCharEdit();
    else
        GetDataCharacter();
}

void PanelCharacter::GetDataCharacter() {
    // Item values and part positions are brought up to date first, because the copies further down
    // read them.
    SetValueForItem();
    GetPosPart();
    // Starts from an empty record, so a second picture in the same visit inherits no flip, origin
    // or filter from the first.
    newChar = DataCharacter{};
    std::vector<DataItem> items = NumberItems();
    // Unlike the item counter, this one holds the last ID given out: at 7, the new avatar gets 8
    // and 8 is stored.
    int id = Data::CountIdCharacter() + 1;
    Data::SetCountIdCharacter(id);
    newChar.ID = id;
    newChar.characterIndex = indexChar;
    newChar.name = std::to_string(id);
    newChar.indexSpritePart = indexPartSave;
    newChar.indexColorPart = indexSaveColor;
    newChar.positionPart = posPartSave;
    newChar.listItem = std::move(items);
}

void PanelCharacter::GetDataCharEdit() {
    SetValueForItem();
    GetPosPart();
    std::vector<DataItem> items = NumberItems();
    if (!dataCharEdit) return;
    // ID, name and template index are left alone, so Replace can later find the same avatar in the
    // library.
    dataCharEdit->listItem = std::move(items);
    dataCharEdit->indexSpritePart = indexPartSave;
    dataCharEdit->indexColorPart = indexSaveColor;
    dataCharEdit->positionPart = posPartSave;
}

void PanelCharacter::TakeFilter(DataCharacter& record) const {
    if (auto popup = IPopupSavePicture::Instance()) {
        record.indexFilter = popup->indexFilter();
        record.opacityFilter = popup->opacityFilter();
    }
}

bool PanelCharacter::SaveData() {
    return editAvatar ? SaveDataCharacterEdir() : SaveDataCharacter();
}

bool PanelCharacter::SaveDataCharacter() {
    return eng::Guard("SaveDataCharacter", [&] {
        // Sprites, colours, positions and items come from the last GetDataCharacter; flip, origin
        // and filter are read at the moment of saving.
        newChar.flip = IsFlipped();
        if (VelaFirebaseeMysteyBox) newChar.inMB = true;
        TakeFilter(newChar);
        // Read before anything is written: a library that cannot be read is
        // left as it is rather than replaced by one holding only this avatar.
        DataLibrary library = DataLibrary::GetInstanceFromData();
        library.Append(newChar);
        DataLibrary::SaveCharactersData(library);
    });
}

bool PanelCharacter::SaveDataCharacterEdir() {
    if (!dataCharEdit) return false;
    return eng::Guard("SaveDataCharacterEdir", [&] {
        dataCharEdit->flip = IsFlipped();
        TakeFilter(*dataCharEdit);
        // Throwing leaves the guarded block before the library is written, and the caller receives
        // false.
        if (!dataLibrary.Replace(*dataCharEdit))
            throw AvatarDrawError("the edited avatar is no longer in the library");
        DataLibrary::SaveCharactersData(dataLibrary);
    });
}

DataCharacter PanelCharacter::GetCharCurrent() {
    SetValueForItem();
    GetPosPart();
    DataCharacter record;
    record.flip = IsFlipped();
    record.characterIndex = indexChar;
    record.indexSpritePart = indexPartSave;
    record.indexColorPart = indexSaveColor;
    record.positionPart = posPartSave;
    // Takes the gathered items directly instead of going through NumberItems, which would advance
    // the stored item counter.
    record.listItem = GatheredItems();
    if (VelaFirebaseeMysteyBox) record.inMB = true;
    return record;
}
