/*
 * Builds the postcard from a content table, the layout's references and a copy of the avatar on
 * the editor canvas. Awake takes the colour lists and font sizes and wires the inputs; Start then
 * picks font 0 and the first cell still active and draws the avatar. Taps on cells go through the
 * same setters as that first choice, so index checks and markers live in one place. Colour filters
 * pass through TintFilter, which numbers them from 1 and takes 0 as none.
 */
#include "editor/PopupPosrtCard.h"

#include <string>

#include "editor/PanelCharacter.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(PopupPosrtCard);

void PopupPosrtCard::Serialize(eng::Fields& f) {
    eng::Json config;
    // The field holds either the table itself or the path of a JSON asset with it. A table that
    // does not parse leaves configPostcard as it was.
    f("configPostcard", config);
    if (config.is_string()) {
        if (auto asset = eng::Resources::LoadJson(config.get<std::string>())) config = *asset;
    }
    if (auto table = ConfigPostcard::FromJson(config)) configPostcard = std::move(*table);
    f("imgPostCard", imgPostCard);
    f("listPart", listPart);
    f("sticker", sticker);
    f("bubleChat", bubleChat);
    f("listPartCanFlip", listPartCanFlip);
    f("imgFilter", imgFilter);
    f("transformChild", itemParent);
    f("slider", slider);
    f("inputText", inputText);
    f("cellPostCard", cellPostCard);
    f("cellFont", cellFont);
    f("bgPC", bgPC);
    f("textHolder", textHolder);
    f("textInput", textInput);
    f("bgOff", bgOff);
    f("white", white);
}

void PopupPosrtCard::Awake() {
    if (SeamlessData* seamless = SeamlessData::instance.get()) {
        listColorFilter = seamless->listColorFilter;
        palettes.listColor = seamless->listColor;
        palettes.listColorSkin = seamless->listColorSkin;
        palettes.listColorFlatBG = seamless->listColorFlatBG;
        palettes.listColorGradientBG = seamless->listColorGradientBG;
    }
    // The sizes must be read before the first FitText shrinks the texts, because they are the
    // upper limit for each later fit.
    if (textInput) wishSize_ = textInput->fontSize();
    if (textHolder) hintSize_ = textHolder->fontSize();
    if (inputText) {
        inputText->SetCharacterLimit(kTextLimit);
        inputText->onValueChanged.Add([this](const std::string&) { FitText(); }, this);
        inputText->onEndEdit.Add([this](const std::string&) { ActionSubmitText(); }, this);
    }
    if (gameObject()->childCount() > 1) {
        float ratio = SeamlessData::RatioWithScale();
        gameObject()->GetChild(1)->transform().SetLocalScale({ratio, ratio});
    }
    if (slider) slider->onValueChanged.Add([this](float) { UpdateOpacityFilter(); }, this);
    // The cell's position in the list is captured as the frame number, so cells must stand in the
    // same order as configPostcard.spritePostCard. Font cells follow fontText in the same way.
    for (size_t i = 0; i < cellPostCard.size(); ++i) {
        eng::Button* bt = cellPostCard[i] ? cellPostCard[i]->GetComponent<eng::Button>() : nullptr;
        if (bt) bt->onClick.Add([this, i] { SetSpritePostCard(int(i)); }, this);
    }
    for (size_t i = 0; i < cellFont.size(); ++i) {
        eng::Button* bt = cellFont[i] ? cellFont[i]->GetComponent<eng::Button>() : nullptr;
        if (bt) bt->onClick.Add([this, i] { SetFontInputText(int(i)); }, this);
    }
    eng::Guard("PopupPosrtCard start position", [&] { TakeStartPosition(); });
}

void PopupPosrtCard::Start() {
    // Runs before the avatar is copied, so a failed copy still leaves a card with frame and font.
    SetStatusPostCard();
    eng::Guard("PopupPosrtCard avatar", [&] {
        PanelCharacter* canvas = PanelCharacter::instance.get();
        if (!canvas) throw AvatarDrawError("no avatar canvas to copy");
        // The record is copied into this popup, and the card draws from that copy.
        dataChar = canvas->GetCharCurrent();
        VelaFirebaseeMysteyBox = dataChar->inMB;
        DrawRecord(*dataChar);
    });
}

void PopupPosrtCard::SetStatusPostCard() {
    // Both ends are included, and numbers without a cell are skipped, so the frame table may be
    // longer than the cell list.
    auto hide = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (i >= 0 && size_t(i) < cellPostCard.size() && cellPostCard[size_t(i)])
                cellPostCard[size_t(i)]->SetActive(false);
    };
    // This season runs to the end of the frame table: with 20 frames the last index hidden is 19.
    // Frames appended to the table therefore belong to it, while the other two seasons have fixed
    // ends.
    if (!Data::Noel_frame())
        hide(ConfigPostcard::kFirstNoel, int(configPostcard.spritePostCard.size()) - 1);
    if (!Data::Normal_frame()) hide(ConfigPostcard::kFirstNormal, ConfigPostcard::kLastNormal);
    if (!Data::Halloween_frame())
        hide(ConfigPostcard::kFirstHalloween, ConfigPostcard::kLastHalloween);
    SetFontInputText(0);
    // Needs the hiding above to be done, since it looks for the first active cell. If cells 0 to 3
    // are hidden, frame 4 is chosen; with no active cell, frame 0 is.
    int first = 0;
    for (size_t i = 0; i < cellPostCard.size(); ++i) {
        if (cellPostCard[i] && cellPostCard[i]->activeSelf()) {
            first = int(i);
            break;
        }
    }
    SetSpritePostCard(first);
    for (auto& obj : bgOff)
        if (obj) obj->SetActive(false);
}

void PopupPosrtCard::ShowMarker(const std::vector<eng::Ref<eng::GameObject>>& cells, int chosen) {
    for (size_t i = 0; i < cells.size(); ++i) {
        eng::GameObject* cell = cells[i].get();
        // The second child of a cell is its marker. Cells without one are skipped, and every other
        // marker is switched off in the same pass.
        if (eng::GameObject* marker = cell ? cell->GetChild(1) : nullptr)
            marker->SetActive(int(i) == chosen);
    }
}

void PopupPosrtCard::SetSpritePostCard(int i) {
    PlaySoundClick();
    const ConfigPostcard& c = configPostcard;
    // The frame table alone decides whether an index is valid. The backdrop and text colour tables
    // may be shorter: with 12 frames and 10 backdrops, index 11 changes the frame and keeps the
    // previous backdrop.
    if (i < 0 || size_t(i) >= c.spritePostCard.size()) {
        eng::Log::Error("PopupPosrtCard: no frame " + std::to_string(i));
        return;
    }
    if (imgPostCard) imgPostCard->SetSprite(c.spritePostCard[size_t(i)]);
    if (bgPC && size_t(i) < c.spriteViewChar.size()) bgPC->SetSprite(c.spriteViewChar[size_t(i)]);
    frameShown_ = i;
    ShowMarker(cellPostCard, i);
    if (size_t(i) < c.colorText.size()) {
        if (textHolder) textHolder->SetColor(c.colorText[size_t(i)]);
        if (textInput) textInput->SetColor(c.colorText[size_t(i)]);
    }
}

void PopupPosrtCard::SetFontInputText(int i) {
    PlaySoundClick();
    if (i < 0 || size_t(i) >= configPostcard.fontText.size()) {
        eng::Log::Error("PopupPosrtCard: no font " + std::to_string(i));
        return;
    }
    const std::string& font = configPostcard.fontText[size_t(i)];
    if (textHolder) textHolder->SetFont(font);
    if (textInput) textInput->SetFont(font);
    ShowMarker(cellFont, i);
    // Another font changes the width of the text, so the fit must be made again after the font is
    // set.
    FitText();
}

void PopupPosrtCard::FitText() {
    // Each fit starts from the layout size, not from the current one, so text that was shrunk can
    // grow back when characters are deleted.
    if (textInput) eng::ShrinkToFitBox(*textInput, wishSize_);
    if (textHolder) eng::ShrinkToFitBox(*textHolder, hintSize_);
}

void PopupPosrtCard::ActionSubmitText() {
    if (inputText && inputText->isFocused()) inputText->DeactivateInputField();
}

void PopupPosrtCard::TintFilter(int k, float alpha) {
    if (!imgFilter) return;
    // Filter k uses entry k - 1: 3 reads listColorFilter[2], and k equal to the list's size is the
    // last valid number. A larger number leaves the current filter in place.
    if (k <= 0) {
        imgFilter->gameObject()->SetActive(false);
        return;
    }
    if (size_t(k) > listColorFilter.size()) {
        eng::Log::Error("PopupPosrtCard: no filter " + std::to_string(k));
        return;
    }
    eng::Color c = listColorFilter[size_t(k - 1)];
    // The list supplies only the hue; its own alpha is replaced.
    c.a = alpha;
    imgFilter->gameObject()->SetActive(true);
    imgFilter->SetColor(c);
}

void PopupPosrtCard::ChangeFilter(int k) {
    // Half the slider value becomes the alpha, so 0.8 gives 0.4. Without a slider the result is
    // the same as with the slider at 1.
    TintFilter(k, slider ? slider->value() * 0.5f : 0.5f);
}

void PopupPosrtCard::UpdateOpacityFilter() {
    if (!imgFilter || !slider) return;
    // Only the alpha changes, and a filter image that is switched off stays off.
    eng::Color c = imgFilter->color();
    c.a = slider->value() * 0.5f;
    imgFilter->SetColor(c);
}

void PopupPosrtCard::ShowFilter(int k, float opacity) {
    // Takes the opacity as the final alpha, without the halving that ChangeFilter applies to the
    // slider.
    TintFilter(k, opacity);
}

void PopupPosrtCard::Filp() {
    eng::Guard("PopupPosrtCard::Filp", [&] { Flip(); });
}

void PopupPosrtCard::SubmitEventPostCard() {
    eng::Guard("PopupPosrtCard::SubmitEventPostCard", [&] {
        const eng::SpritePtr& frame = imgPostCard ? imgPostCard->sprite() : nullptr;
        if (!frame) throw std::runtime_error("no frame shown");
        // The event carries the sprite's name, not its index, so renaming a frame asset changes
        // what is reported.
        if (VelaAnalytics* analytics = VelaAnalytics::Instance())
            analytics->LogEvent("avatar_frame", "frame_id", frame->name());
    });
}

void PopupPosrtCard::PlaySoundClick() {
    if (SeamlessData* seamless = SeamlessData::instance.get()) seamless->PlaySoundClick();
}
