/*
 * Runs the last screen of the editor in one of two modes fixed when it wakes: the plain picture
 * with its own filter image, or the postcard, to which filter and flip are passed on. Save, back
 * and flip each play a click, wait for an interstitial and then run their Action method if the
 * screen still exists. Saving goes through the editor canvas; only after it succeeds is the home
 * scene told to open the archive and the game restarted.
 */
#include "editor/PopupSavePicture.h"

#include <string>

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "editor/PopupPosrtCard.h"
#include "foundation/Data.h"
#include "foundation/GameController.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(PopupSavePicture);

eng::Ref<PopupSavePicture> PopupSavePicture::instance;

void PopupSavePicture::Serialize(eng::Fields& f) {
    f("popupPosrtCard", popupPosrtCard);
    f("imgFilter", imgFilter);
    f("slider", slider);
    f("Focus1", Focus1);
    f("btFilters", btFilters);
    f("objFilter", objFilter);
    f("scrollPostCard", scrollPostCard);
    f("objImgFrame", objImgFrame);
    f("viewPostCard", viewPostCard);
    f("scrollFont", scrollFont);
    f("spriteBtSwichF", spriteBtSwichF);
    f("btSwichF", btSwichF);
    f("btSave", btSave);
    f("btBack", btBack);
    f("btFlip", btFlip);
    f("btGallery", btGallery);
    f("btShare", btShare);
}

void PopupSavePicture::Awake() {
    instance = this;
    IPopupSavePicture::Publish(this);
    uiController = UiController::instance;
    panelCharacter = PanelCharacter::instance;
    seamlessData = SeamlessData::instance;
    if (seamlessData) listColorFilter = seamlessData->listColorFilter;
    // This group belongs to the editor canvas, so ActionFlip mirrors the avatar there and not a
    // copy.
    if (panelCharacter) listPartCanFlip = panelCharacter->listPartCanFlip;
    // Read once, before OnEnable shows the strips. ChangeFilter and ActionFlip branch on the same
    // value, so changing it later would need ShowStrips to run again.
    usePostcard = Data::Show_frame();

    auto wire = [this](const eng::Ref<eng::Button>& bt, void (PopupSavePicture::*fn)()) {
        if (bt) bt->onClick.Add([this, fn] { (this->*fn)(); }, this);
    };
    wire(btSave, &PopupSavePicture::BtSave);
    wire(btBack, &PopupSavePicture::BtBack);
    wire(btFlip, &PopupSavePicture::BtFlip);
    if (btSwichF)
        if (auto* bt = btSwichF->GetComponent<eng::Button>())
            bt->onClick.Add([this] { BtSwichFilter(); }, this);
    for (const auto& bt : {btGallery, btShare})
        if (bt)
            bt->onClick.Add(
                [this] {
                    // Only the postcard mode has a frame to report.
                    if (usePostcard && popupPosrtCard) popupPosrtCard->SubmitEventPostCard();
                },
                this);
    if (slider) slider->onValueChanged.Add([this](float) { UpdateOpacityFilter(); }, this);
}

void PopupSavePicture::OnEnable() {
    ShowStrips();
}

void PopupSavePicture::ShowStrips() {
    auto show = [](const eng::Ref<eng::GameObject>& obj, bool on) {
        if (obj) obj->SetActive(on);
    };
    // The plain mode starts with the filter strip and the postcard mode with frames and fonts;
    // there the filters are reached through BtSwichFilter.
    show(objImgFrame, !usePostcard);
    show(objFilter, !usePostcard);
    show(scrollPostCard, usePostcard);
    show(viewPostCard, usePostcard);
    show(btSwichF, usePostcard);
    show(scrollFont, usePostcard);
}

void PopupSavePicture::Start() {
    // The saved avatar being edited, as the panel holds it (the canvas
    // handed it over when it opened).
    if (PanelUI* panel = PanelUI::instance.get()) {
        // A panel that exists settles the question: if it is not editing a saved avatar, the
        // canvas is not asked.
        if (panel->editAvatar) dataChar = panel->dataCharacter;
    } else if (PanelCharacter* canvas = panelCharacter.get()) {
        if (canvas->editAvatar && canvas->dataCharEdit) dataChar = canvas->dataCharEdit;
    }
    // A new avatar has no stored filter, so only the marker is placed, on button 0.
    if (!dataChar) {
        SetFocusFilter(0);
        return;
    }
    eng::Guard("PopupSavePicture: filter of the edited avatar", [&] {
        ChangeFilter(dataChar->indexFilter);
        SetFocusFilter(dataChar->indexFilter);
    });
}

void PopupSavePicture::ChangeFilter(int k) {
    PlaySoundClick();
    // Testing k > 0 first keeps a negative number from turning into a huge size_t. Filters count
    // from 1, so with 8 colours 8 is accepted and 9 is refused, leaving the current choice
    // untouched.
    if (k > 0 && size_t(k) > listColorFilter.size()) {
        eng::Log::Error("PopupSavePicture: no filter " + std::to_string(k));
        return;
    }
    if (!usePostcard) {
        if (k <= 0) {
            if (imgFilter) imgFilter->gameObject()->SetActive(false);
            // No filter in plain mode ends here, with the slider and the opacity left alone. In
            // postcard mode 0 goes on to the card, which hides its own filter image.
            indexFilter_ = k;
            return;
        }
        if (imgFilter) {
            imgFilter->gameObject()->SetActive(true);
            eng::Color c = listColorFilter[size_t(k - 1)];
            // Keeps the present alpha for the moment; UpdateOpacityFilter below sets the final
            // one.
            c.a = imgFilter->color().a;
            imgFilter->SetColor(c);
        }
    }
    // Each newly chosen filter starts at full slider, which is an opacity of 0.5. The direct call
    // sets it even when the layout has no slider.
    if (slider) slider->SetValue(1);
    UpdateOpacityFilter();
    indexFilter_ = k;
    if (usePostcard && popupPosrtCard) popupPosrtCard->ChangeFilter(k);
}

void PopupSavePicture::UpdateOpacityFilter() {
    // The slider is halved so that the avatar shows through: 0.6 gives 0.3. The value is kept even
    // without a filter image.
    opacityFilter_ = (slider ? slider->value() : 1.f) * 0.5f;
    if (imgFilter) {
        eng::Color c = imgFilter->color();
        c.a = opacityFilter_;
        imgFilter->SetColor(c);
    }
}

void PopupSavePicture::SetFocusFilter(int k) {
    // Button numbers equal filter numbers, with button 0 for none, so there is no shift by one as
    // in the colour list. A number without a button leaves the marker where it is.
    if (k < 0 || size_t(k) >= btFilters.size() || !btFilters[size_t(k)]) return;
    SetFocusFilter(btFilters[size_t(k)].get());
}

void PopupSavePicture::SetFocusFilter(eng::GameObject* button) {
    if (!Focus1 || !button) return;
    // Under the button, so the marker scrolls with the strip.
    Focus1->SetParent(button);
    // The position is relative to the parent, so it is reset after the move to the new button.
    Focus1->transform().SetAnchoredPosition({0, 0});
    Focus1->SetAsLastSibling();
}

void PopupSavePicture::BtSwichFilter() {
    PlaySoundClick();
    swichFilter = !swichFilter;
    // While swichFilter is true, frames and fonts show and the filters are hidden; false is the
    // reverse.
    if (objFilter) objFilter->SetActive(!swichFilter);
    if (scrollPostCard) scrollPostCard->SetActive(swichFilter);
    if (scrollFont) scrollFont->SetActive(swichFilter);
    // Sprite 0 goes with the frames and sprite 1 with the filters. With fewer than two sprites the
    // strips still switch and the button keeps its picture.
    if (btSwichF && spriteBtSwichF.size() >= 2) {
        if (auto* img = btSwichF->GetComponent<eng::Image>())
            img->SetSprite(spriteBtSwichF[swichFilter ? 0 : 1]);
    }
}

void PopupSavePicture::BtFlip() {
    PlaySoundClick();
    eng::Ref<PopupSavePicture> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (PopupSavePicture* p = self.get()) p->ActionFlip();
        },
        kInterPlacement);
}

void PopupSavePicture::ActionFlip() {
    if (listPartCanFlip) {
        eng::RectTransform& t = listPartCanFlip->transform();
        // Negating x mirrors the group and keeps its size: 0.8 becomes -0.8, and a second flip
        // restores it.
        t.SetLocalScale({-t.localScale().x, t.localScale().y});
    }
    // The card holds its own copy of the avatar, so it has to be flipped as well to match the
    // canvas.
    if (usePostcard && popupPosrtCard) popupPosrtCard->Filp();
}

void PopupSavePicture::BtSave() {
    // One save per screen: a second tap while the first runs would store
    // the avatar twice.
    if (saving_) return;
    saving_ = true;
    PlaySoundClick();
    if (VelaAnalytics* analytics = VelaAnalytics::Instance()) analytics->LogEvent("doll_save");
    eng::Ref<PopupSavePicture> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (PopupSavePicture* p = self.get()) p->ActionSave();
        },
        kInterPlacement);
}

void PopupSavePicture::ActionSave() {
    if (PanelUI* panel = PanelUI::instance.get()) {
        panel->SubmitEventUseItem();
        panel->SubmitEventChangeColorItem();
    }
    // A missing canvas counts as a failed save, just like SaveData returning false.
    bool saved = panelCharacter && panelCharacter->SaveData();
    if (!saved) {
        // Nothing reached the collection: leaving now would lose the avatar.
        eng::Log::Error("PopupSavePicture: the avatar could not be stored; staying on the screen");
        // Lets the player try again. After a successful save the flag stays set, because the
        // screen is being left.
        saving_ = false;
        if (UiController* router = uiController ? uiController.get() : UiController::instance.get())
            router->CreatePopupNotiNotSaved();
        return;
    }
    if (SeamlessData* seamless = seamlessData.get()) {
        // Must be set before the restart below, since the collection popup takes its opening tab
        // from this cross-scene state.
        seamless->onPopupFunction = true;
        seamless->optionOpenPopupFunction = OptionOpenPopupFunction::archive;
    }
    GameHost::Get().SubmitEventClickBt("button_save");
    // The controller is preferred, and the host does the restart when there is none.
    if (GameController* game = GameController::instance.get())
        game->ForceStartGame();
    else
        GameHost::Get().ForceStartGame();
}

void PopupSavePicture::BtBack() {
    PlaySoundClick();
    eng::Ref<PopupSavePicture> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (PopupSavePicture* p = self.get()) p->ActionBack();
        },
        kInterPlacement);
}

void PopupSavePicture::ActionBack() {
    UiController* router = uiController ? uiController.get() : UiController::instance.get();
    if (!router) {
        eng::Log::Error("PopupSavePicture: no popup router to go back to the editor");
        return;
    }
    // The router is held in a local variable, so the second call needs no member of this popup
    // after it has been closed.
    router->ClosePopupSavePicture();
    router->OnPopupUi();
}

void PopupSavePicture::PlaySoundClick() {
    if (SeamlessData* seamless = seamlessData.get()) seamless->PlaySoundClick();
}

void PopupSavePicture::DelayUseFilter() {
    // The image is switched on first and the stored filter applied after it, so that in plain mode
    // a stored 0 can switch it off again.
    if (imgFilter) imgFilter->gameObject()->SetActive(true);
    if (dataChar) ChangeFilter(dataChar->indexFilter);
}
