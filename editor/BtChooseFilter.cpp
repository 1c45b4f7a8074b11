/*
 * Reads a filter index from the button's object name and hands it to the save-picture popup on a
 * tap. Awake parses the name and connects the click, and Start then uses the parsed index to
 * colour the swatch from the popup's list.
 */
#include "editor/BtChooseFilter.h"

#include <charconv>
#include <string>

#include "editor/PopupSavePicture.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(BtChooseFilter);

void BtChooseFilter::Serialize(eng::Fields& f) {
    f("popupSavePicture", popupSavePicture);
}

void BtChooseFilter::Awake() {
    const std::string& name = gameObject()->name();
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), indexMe);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what refuses a name like "3a" instead of taking it as 3.
    if (ec != std::errc() || end != name.data() + name.size()) {
        eng::Log::Error("BtChooseFilter: the button name \"" + name + "\" is not a filter index");
        indexMe = 0;
    }
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
}

void BtChooseFilter::Start() {
    PopupSavePicture* popup = popupSavePicture.get();
    eng::GameObject* swatch = gameObject()->FindChild("Swatch");
    eng::Image* image = swatch ? swatch->GetComponent<eng::Image>() : nullptr;
    // Filter 1 uses colour entry 0, so an index equal to the list's size is still valid, and 0 has
    // no colour to show.
    if (!popup || !image || indexMe <= 0 || size_t(indexMe) > popup->listColorFilter.size()) return;
    image->SetColor(popup->listColorFilter[size_t(indexMe - 1)]);
}

void BtChooseFilter::OnTap() {
    PopupSavePicture* popup = popupSavePicture.get();
    if (!popup) return;
    popup->PlaySoundClick();
    popup->ChangeFilter(indexMe);
    popup->SetFocusFilter(gameObject());
}
