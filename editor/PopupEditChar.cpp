/*
 * Shows one saved avatar in a small and a large view and lets the player rename, delete, re-edit,
 * filter, flip and save it. ShowAvatar copies the record into dataChar and DrawAvatar draws both
 * views from that copy. Filter and flip choices in the picture view stay in members and in the
 * large view until ActionSave writes them to the store. Several buttons pass through
 * AfterInterstitial, which runs the matching Action method once the ad step calls back. Deleting
 * and saving read the store afresh before they change it.
 */
#include "editor/PopupEditChar.h"

#include <exception>
#include <string>

#include "editor/ViewArchive.h"
#include "foundation/GameHost.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneType.h"
#include "foundation/StartController.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

ENG_REGISTER_COMPONENT(PopupEditChar);

eng::Ref<PopupEditChar> PopupEditChar::instance;

namespace {

// The first `limit` code points of a UTF-8 text.
std::string CutCodePoints(const std::string& text, size_t limit) {
    // Counts the bytes that start a code point and cuts just before the first one over the limit,
    // so no character is split. With limit 2, "aéb" is the bytes a, C3, A9, b; the cut falls at b
    // and "aé" remains.
    size_t points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and aren't counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (points == limit) return text.substr(0, i);
        ++points;
    }
    return text;
}

void OnClick(const eng::Ref<eng::Button>& button, PopupEditChar* popup,
             void (PopupEditChar::*action)()) {
    // A button missing from the layout is skipped; the rest of the popup still gets wired.
    if (eng::Button* b = button.get())
        b->onClick.Add([popup, action] { (popup->*action)(); }, popup);
}

}  // namespace

void PopupEditChar::Serialize(eng::Fields& f) {
    f("listPart", avatar.listPart);
    f("listPartBig", avatarBig.listPart);
    f("textName", textName);
    f("sticker", avatar.sticker);
    f("bubleChat", avatar.bubleChat);
    f("transformChild", avatar.itemParent);
    f("transformChildBig", avatarBig.itemParent);
    f("popupConfirm", popupConfirm);
    f("popupSavePicture", popupSavePicture);
    f("popupMain", popupMain);
    f("listPartCanFlip", avatar.listPartCanFlip);
    f("listPartCanFlipBig", avatarBig.listPartCanFlip);
    f("imgFilter", imgFilter);
    f("slider", slider);
    f("imgFilterView", imgFilterView);
    f("Focus1", Focus1);
    f("listBtFilter", listBtFilter);
    f("white", avatar.white);
    f("btClose", btClose);
    f("btEditName", btEditName);
    f("btDelete", btDelete);
    f("btYes", btYes);
    f("btNo", btNo);
    f("btEditAvatar", btEditAvatar);
    f("btCamera", btCamera);
    f("btClosePopupSave", btClosePopupSave);
    f("btFlip", btFlip);
    f("btSave", btSave);
}

void PopupEditChar::Awake() {
    instance = this;
    IPopupEditChar::Publish(this);
    // Serialize fills these three for the small view only, so the large view borrows them before
    // anything is drawn.
    avatarBig.sticker = avatar.sticker;
    avatarBig.bubleChat = avatar.bubleChat;
    avatarBig.white = avatar.white;

    seamlessData = SeamlessData::instance;
    if (SeamlessData* seamless = seamlessData.get()) {
        // Taken before the filter buttons are set up at the end of Awake, since their swatches are
        // coloured from this list.
        listColorFilter = seamless->listColorFilter;
        avatar.palettes = {seamless->listColor, seamless->listColorSkin, seamless->listColorFlatBG,
                           seamless->listColorGradientBG};
        avatarBig.palettes = avatar.palettes;
    }
    uiControllerStart = UiControllerStart::instance;
    if (eng::InputField* field = textName.get()) {
        field->SetCharacterLimit(kNameLimit);
        field->onEndEdit.Add([this](const std::string&) { ActionSubmitText(); }, this);
    }
    ReadLibrary();
    // Each view has its own guard, so a failure in the small one doesn't keep the large one from
    // taking its positions.
    eng::Guard("PopupEditChar start position", [&] { avatar.TakeStartPosition(); });
    eng::Guard("PopupEditChar start position", [&] { avatarBig.TakeStartPosition(); });

    OnClick(btClose, this, &PopupEditChar::BtClose);
    OnClick(btEditName, this, &PopupEditChar::BtEditName);
    OnClick(btDelete, this, &PopupEditChar::BtDelete);
    OnClick(btYes, this, &PopupEditChar::BtYes);
    OnClick(btNo, this, &PopupEditChar::BtNo);
    OnClick(btEditAvatar, this, &PopupEditChar::BtEditAvatar);
    OnClick(btCamera, this, &PopupEditChar::BtCamera);
    OnClick(btClosePopupSave, this, &PopupEditChar::BtClosePopupSave);
    OnClick(btFlip, this, &PopupEditChar::BtFlip);
    OnClick(btSave, this, &PopupEditChar::BtSave);
    if (eng::Slider* s = slider.get())
        s->onValueChanged.Add([this](float) { UpdateOpacityFilter(); }, this);
    // Button k selects filter k. Button 0 stands for no filter, so button 1 wears
    // listColorFilter[0].
    for (size_t k = 0; k < listBtFilter.size(); ++k) {
        eng::GameObject* bt = listBtFilter[k].get();
        if (!bt) continue;
        if (auto* button = bt->GetComponent<eng::Button>())
            button->onClick.Add([this, k] { ChangeFilter(int(k)); }, this);
        // Each button after the first wears its filter's colour.
        eng::GameObject* swatch = bt->FindChild("Swatch");
        auto* image = swatch ? swatch->GetComponent<eng::Image>() : nullptr;
        if (image && k >= 1 && k <= listColorFilter.size()) image->SetColor(listColorFilter[k - 1]);
    }
}

void PopupEditChar::OnDestroy() {
    // Cleared only while it still points here; a popup that woke later has put itself in instance
    // and must stay.
    if (instance.get() == this) instance = nullptr;
}

// Replaces the whole in-memory library. A pointer got from FindByID before this call is no longer
// valid after it.
void PopupEditChar::ReadLibrary() {
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        // Shown like an empty library: nothing is found, so nothing is written over the store.
        eng::Log::Error(std::string("PopupEditChar: the saved avatars cannot be read: ") +
                        e.what());
        dataLibrary = DataLibrary{};
    }
}

void PopupEditChar::PlaySoundClick() {
    // Guarded so that a failing sound can't stop the button's real action, which follows it in the
    // handlers.
    eng::Guard("PopupEditChar click sound", [&] {
        if (SeamlessData* seamless = seamlessData.get()) seamless->PlaySoundClick();
    });
}

// ---- showing ----

void PopupEditChar::ShowAvatar(bool byId) {
    // The record is found by IdChar or by its place in the list. Only the search by ID refreshes
    // name; by index, name keeps the value it had. A negative index or one past the end counts as
    // no record.
    const DataCharacter* record = nullptr;
    if (byId) {
        record = dataLibrary.FindByID(IdChar);
        if (record) name = record->name;
    } else if (indexChar >= 0 && size_t(indexChar) < dataLibrary.listCharacter.size()) {
        record = &dataLibrary.listCharacter[size_t(indexChar)];
    }
    if (!record) {
        // The avatar left the store after the archive was built: nothing to
        // draw; the actions then find nothing to change.
        eng::Log::Error("PopupEditChar: no saved avatar " + std::to_string(IdChar));
        dataChar = DataCharacter{};
        dataChar.ID = IdChar;
        SetNameField(false);
        return;
    }
    // A copy, so it stays valid when dataLibrary is read again.
    dataChar = *record;
    VelaFirebaseeMysteyBox = dataChar.inMB;
    avatar.DataSprite(dataChar.characterIndex, VelaFirebaseeMysteyBox);
    // Both views draw from the same sprite configuration, so it is copied after DataSprite and
    // before DrawAvatar.
    avatarBig.ConfigSprite = avatar.ConfigSprite;
    DrawAvatar();
}

void PopupEditChar::DrawAvatar() {
    ApplyFilterView();
    AvatarView* both[] = {&avatar, &avatarBig};
    for (AvatarView* view : both) {
        // Each copy on its own: a step that fails on one copy leaves the
        // other and the rest of the popup working.
        eng::Guard("PopupEditChar flip", [&] {
            if (dataChar.flip) view->SetFlipped(true);
        });
        eng::Guard("PopupEditChar parts", [&] { view->DrawRecordParts(dataChar); });
    }
    // Items go to the small view only; the large one gets its own in BtCamera.
    eng::Guard("PopupEditChar items", [&] { avatar.PlaceRecordItems(dataChar); });
    for (AvatarView* view : both) {
        eng::Guard("PopupEditChar colours", [&] { view->ApplyRecordColors(dataChar); });
        eng::Guard("PopupEditChar positions", [&] { view->ApplyPositions(dataChar.positionPart); });
    }
    // Set without notifying, because filling the field from the record is not an edit by the
    // player.
    if (eng::InputField* field = textName.get()) field->SetTextWithoutNotify(name);
    SetNameField(false);
}

void PopupEditChar::ApplyFilterView() {
    eng::Image* view = imgFilterView.get();
    if (!view) return;
    int k = dataChar.indexFilter;
    // Index 0 means no filter and index k uses entry k - 1. With three colours, 3 takes the last
    // entry, while 4 is logged and the filter is hidden.
    if (k <= 0 || size_t(k) > listColorFilter.size()) {
        if (k > 0) eng::Log::Error("PopupEditChar: no filter " + std::to_string(k));
        view->gameObject()->SetActive(false);
        return;
    }
    eng::Color c = listColorFilter[size_t(k - 1)];
    // The stored opacity is used as it is; UpdateOpacityFilter has already halved the slider value
    // before it was saved.
    c.a = dataChar.opacityFilter;
    view->SetColor(c);
    view->gameObject()->SetActive(true);
}

// ---- renaming ----

void PopupEditChar::SetNameField(bool open) {
    eng::InputField* field = textName.get();
    if (!field) return;
    field->SetInteractable(open);
    if (open) field->ActivateInputField();
}

void PopupEditChar::BtEditName() {
    PlaySoundClick();
    ActionEditName();
}

void PopupEditChar::ActionEditName() {
    SetNameField(true);
}

// Runs when the name field reports the end of an edit. It changes the record inside dataLibrary,
// stores the library and reads it back; if the record is gone, the text is dropped.
void PopupEditChar::ActionSubmitText() {
    SetNameField(false);
    DataCharacter* record = dataLibrary.FindByID(dataChar.ID);
    if (!record) return;
    record->saveName = true;
    // Cut once more in code points, so the stored name keeps to kNameLimit whatever the field let
    // through.
    record->name = CutCodePoints(textName ? textName->text() : std::string(), kNameLimit);
    eng::Guard("PopupEditChar rename", [&] {
        DataLibrary::SaveCharactersData(dataLibrary);
        ReadLibrary();
    });
}

// ---- deleting ----

void PopupEditChar::BtDelete() {
    PlaySoundClick();
    if (popupConfirm) popupConfirm->SetActive(true);
}

void PopupEditChar::BtYes() {
    PlaySoundClick();
    AfterInterstitial(kPlacementEditAvatar, &PopupEditChar::ActionYes);
}

void PopupEditChar::ActionYes() {
    eng::Guard("PopupEditChar delete", [&] {
        DataLibrary stored = DataLibrary::GetInstanceFromData();
        if (stored.Delete(dataChar.ID)) DataLibrary::SaveCharactersData(stored);
    });
    // The confirmation closes even if the deletion failed.
    if (popupConfirm) popupConfirm->SetActive(false);
    PlaySoundClick();
    ActionClose();
}

void PopupEditChar::BtNo() {
    PlaySoundClick();
    AfterInterstitial(kPlacementEditAvatar, &PopupEditChar::ActionNo);
}

void PopupEditChar::ActionNo() {
    if (popupConfirm) popupConfirm->SetActive(false);
}

// ---- editing again ----

void PopupEditChar::BtEditAvatar() {
    PlaySoundClick();
    AfterInterstitial(kPlacementEditAvatar, &PopupEditChar::ActionEditAvatar);
}

void PopupEditChar::ActionEditAvatar() {
    if (SeamlessData* seamless = seamlessData.get()) {
        // The ID and the view type are set before the editor is opened, because they tell it which
        // avatar was chosen.
        seamless->IdCharacterSelected = dataChar.ID;
        seamless->typeViewCharacter = TypeViewCharacter::characterInLibrary;
    }
    // The start controller has priority; loading the scene directly is the fallback when there is
    // none.
    if (StartController* start = StartController::instance.get())
        start->ForceStartGame();
    else if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(SceneType::GamePlay);
    else
        eng::Log::Error("PopupEditChar: nothing can open the editor");
}

// ---- picture view ----

void PopupEditChar::BtCamera() {
    GameHost::Get().SubmitEventClickBt("button_camera");
    PlaySoundClick();
    if (popupSavePicture) popupSavePicture->SetActive(true);
    if (popupMain) popupMain->SetActive(false);
    // The large copy gets the record's items on the first visit only; later
    // visits would stack a second set on top.
    if (!itemsOnBig_) {
        // Set before the attempt, so a placement that fails halfway isn't repeated over the items
        // already there.
        itemsOnBig_ = true;
        eng::Guard("PopupEditChar items", [&] { avatarBig.PlaceRecordItems(dataChar); });
    }
    eng::Guard("PopupEditChar colours", [&] { avatar.ApplyRecordColors(dataChar); });
    eng::Guard("PopupEditChar colours", [&] { avatarBig.ApplyRecordColors(dataChar); });
    ChangeFilter(dataChar.indexFilter);
    // Sets the recorded direction outright instead of toggling, which also undoes a flip left
    // unsaved on an earlier visit.
    eng::Guard("PopupEditChar flip", [&] { avatarBig.SetFlipped(dataChar.flip); });
    FocusFilter(dataChar.indexFilter);
}

// Moves the single focus marker onto button k. The position is relative to the parent, so it is
// zeroed after SetParent; as last sibling the marker is drawn over the button's other children.
void PopupEditChar::FocusFilter(int k) {
    if (!Focus1 || k < 0 || size_t(k) >= listBtFilter.size()) return;
    eng::GameObject* button = listBtFilter[size_t(k)].get();
    if (!button) return;
    Focus1->SetParent(button);
    Focus1->transform().SetAnchoredPosition({0, 0});
    Focus1->SetAsLastSibling();
}

// Applies a choice to the preview and remembers it for ActionSave. Zero or less hides the filter;
// a number beyond the colours returns before indexFilter changes, so the last valid choice is what
// gets saved.
void PopupEditChar::ChangeFilter(int k) {
    FocusFilter(k);
    eng::Image* filter = imgFilter.get();
    if (k <= 0) {
        if (filter) filter->gameObject()->SetActive(false);
    } else {
        if (size_t(k) > listColorFilter.size()) {
            eng::Log::Error("PopupEditChar: no filter " + std::to_string(k));
            return;
        }
        if (filter) {
            filter->gameObject()->SetActive(true);
            // This overwrites the alpha as well, so UpdateOpacityFilter has to come after it.
            filter->SetColor(listColorFilter[size_t(k - 1)]);
        }
        // Set silently because UpdateOpacityFilter is called right below; a notification would run
        // it a second time.
        if (slider) slider->SetValueWithoutNotify(1);
        UpdateOpacityFilter();
    }
    indexFilter = k;
}

void PopupEditChar::UpdateOpacityFilter() {
    // Half the slider value, so a filter stays translucent: 1 gives 0.5 and 0.4 gives 0.2. Without
    // a slider it counts as 1.
    opacityFilter = (slider ? slider->value() : 1.f) * 0.5f;
    if (eng::Image* filter = imgFilter.get()) {
        eng::Color c = filter->color();
        c.a = opacityFilter;
        filter->SetColor(c);
    }
}

void PopupEditChar::DelaySetFilter() {
    // Activated first, since ChangeFilter has the last word and hides it again when the record has
    // no filter.
    if (imgFilter) imgFilter->gameObject()->SetActive(true);
    ChangeFilter(dataChar.indexFilter);
}

void PopupEditChar::BtFlip() {
    PlaySoundClick();
    // Turns the large view only; dataChar is untouched, and the new direction is kept if
    // ActionSave runs.
    eng::Guard("PopupEditChar flip", [&] { avatarBig.Flip(); });
}

void PopupEditChar::BtClosePopupSave() {
    PlaySoundClick();
    if (popupSavePicture) popupSavePicture->SetActive(false);
    if (popupMain) popupMain->SetActive(true);
}

void PopupEditChar::BtSave() {
    PlaySoundClick();
    AfterInterstitial(kPlacementSave, &PopupEditChar::ActionSave);
    GameHost::Get().SubmitEventClickBt("button_save");
}

// Writes flip, filter and opacity onto a freshly read record, so its other fields, such as a name
// changed meanwhile, are kept as stored.
void PopupEditChar::ActionSave() {
    bool saved = false;
    eng::Guard("PopupEditChar save", [&] {
        dataLibrary = DataLibrary::GetInstanceFromData();
        const DataCharacter* stored = dataLibrary.FindByID(IdChar);
        if (!stored) {
            eng::Log::Error("PopupEditChar: the avatar " + std::to_string(IdChar) +
                            " is no longer saved");
            // Leaves the guarded step only; the popup is still closed below, with saved false.
            return;
        }
        dataCharEdit = *stored;
        dataCharEdit.flip = avatarBig.IsFlipped();
        dataCharEdit.indexFilter = indexFilter;
        dataCharEdit.opacityFilter = opacityFilter;
        dataLibrary.Replace(dataCharEdit);
        DataLibrary::SaveCharactersData(dataLibrary);
        // Reached only after the store was written, so an exception on the way leaves it false and
        // the archive isn't reloaded.
        saved = true;
    });
    Close();
    if (saved)
        eng::Guard("PopupEditChar archive", [] {
            if (ViewArchive* archive = ViewArchive::instance.get()) archive->ReloadView();
        });
}

// ---- closing ----

void PopupEditChar::BtClose() {
    PlaySoundClick();
    ActionClose();
}

void PopupEditChar::ActionClose() {
    // Reloaded on each close through here, so the archive picks up a new name or a deletion. The
    // guard makes sure a failure there doesn't keep the popup open.
    eng::Guard("PopupEditChar archive", [] {
        if (ViewArchive* archive = ViewArchive::instance.get()) archive->ReloadView();
    });
    Close();
}

void PopupEditChar::Close() {
    eng::Guard("PopupEditChar close", [&] {
        UiControllerStart* router = uiControllerStart.get();
        // The controller may not have existed yet when Awake looked for it, so it is looked up
        // again.
        if (!router) router = UiControllerStart::instance.get();
        if (router) router->ClosePopupEditChar();
    });
}

void PopupEditChar::AfterInterstitial(const char* placement, void (PopupEditChar::*then)()) {
    // The callback may come after the popup has been destroyed. Going through the reference
    // instead of this lets it notice that and do nothing.
    eng::Ref<PopupEditChar> self(this);
    GameHost::Get().ShowInter(
        [self, then] {
            if (PopupEditChar* popup = self.get()) (popup->*then)();
        },
        placement);
}
