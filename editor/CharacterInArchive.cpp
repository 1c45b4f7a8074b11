/*
 * Draws one saved avatar and hands it to the saved-avatar popup when tapped. Awake copies the
 * shared palettes, SetRecord only stores the record, and Start does the drawing, so the record has
 * to arrive before Start. The tap passes on the name, index and ID that those steps left in the
 * cell.
 */
#include "editor/CharacterInArchive.h"

#include "editor/IPopupEditChar.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"

ENG_REGISTER_COMPONENT(CharacterInArchive);

eng::Ref<CharacterInArchive> CharacterInArchive::instance;

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "é", two bytes long,
// counts as one.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void CharacterInArchive::Serialize(eng::Fields& f) {
    f("listPart", listPart);
    f("sticker", sticker);
    f("bubleChat", bubleChat);
    f("listPartCanFlip", listPartCanFlip);
    f("transformChild", itemParent);
    f("textName", textName);
    f("imgFilter", imgFilter);
    f("white", white);
}

void CharacterInArchive::Awake() {
    instance = this;
    if (SeamlessData* seamless = SeamlessData::instance.get()) {
        listColorFilter = seamless->listColorFilter;
        palettes = {seamless->listColor, seamless->listColorSkin, seamless->listColorFlatBG,
                    seamless->listColorGradientBG};
    }
    eng::Guard("CharacterInArchive start position", [&] { TakeStartPosition(); });
    // Taken before Start shrinks the text, so that fitting begins from the layout's size.
    if (textName) nameSize_ = textName->fontSize();
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OpenPopupEdit(); }, this);
}

// An unsaved "Al" reads "Name", an unsaved "Ann" stays; with saveName set, even an empty name is
// shown as it is.
std::string CharacterInArchive::NameShown(const DataCharacter& record) {
    if (CodePoints(record.name) <= kShortName && !record.saveName) return kPlaceholderName;
    return record.name;
}

void CharacterInArchive::SetRecord(int index, const DataCharacter& record) {
    indexMe = index;
    ID = record.ID;
    dataChar = record;
    hasRecord_ = true;
}

void CharacterInArchive::Start() {
    eng::Guard("CharacterInArchive", [&] {
        // Leaves the lambda before name is set, so nothing is drawn and name stays empty.
        if (!hasRecord_) throw AvatarDrawError("the cell was given no saved avatar");
        VelaFirebaseeMysteyBox = dataChar.inMB;
        DrawRecord(dataChar, [&] {
            name = NameShown(dataChar);
            if (textName) {
                // Ten characters of any width fit the cell.
                textName->SetText(name);
                eng::ShrinkToFit(*textName, nameSize_);
            }
            if (!imgFilter) return;
            // Filter indices start at 1 because 0 means none: index 3 asks for palette entry 2.
            // The record's opacity replaces the palette colour's alpha.
            int k = dataChar.indexFilter;
            if (k <= 0) {
                imgFilter->gameObject()->SetActive(false);
                return;
            }
            eng::Color c = PaletteAt(listColorFilter, k - 1, "filter");
            c.a = dataChar.opacityFilter;
            imgFilter->SetColor(c);
            imgFilter->gameObject()->SetActive(true);
        });
    });
}

void CharacterInArchive::OpenPopupEdit() {
    if (SeamlessData* seamless = SeamlessData::instance.get()) seamless->PlaySoundClick();
    UiControllerStart* router = UiControllerStart::instance.get();
    if (!router) {
        eng::Log::Error("CharacterInArchive: no home popup router");
        return;
    }
    router->OpenPopupEditChar();
    // Looked up only after the router's call, since the popup publishes itself when it wakes.
    BehaviourLink<IPopupEditChar> popup = IPopupEditChar::Instance();
    if (!popup) {
        eng::Log::Error("CharacterInArchive: the saved-avatar popup did not open");
        return;
    }
    // This is the name as shown, so it may be the placeholder. ShowAvatar(false) finds the record
    // by index, so the index is set before it.
    popup->SetName(name);
    popup->SetIndexChar(indexMe);
    popup->SetIdChar(ID);
    popup->ShowAvatar(false);
}
