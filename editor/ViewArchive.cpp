#include "editor/ViewArchive.h"

#include <exception>
#include <utility>

#include "editor/CharacterInArchive.h"
#include "editor/IPopupEditChar.h"
#include "editor/SetScaleUI.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(ViewArchive);

eng::Ref<ViewArchive> ViewArchive::instance;

void ViewArchive::Serialize(eng::Fields& f) {
    f("popupFunction", popupFunction);
    f("viewPhoto", viewPhoto);
    f("circleRotation", circleRotation);
    f("setScaleUI", setScaleUI);
    f("btOpenCreate", btOpenCreate);
}

void ViewArchive::Awake() {
    instance = this;
    ReadLibrary();
    if (btOpenCreate) {
        btOpenCreate->SetActive(false);
        if (auto* bt = btOpenCreate->GetComponent<eng::Button>())
            bt->onClick.Add(
                [this] {
                    if (IPopupFunction* hub = popupFunction.get()) hub->OpenTapCreate();
                },
                this);
    }
}

void ViewArchive::Start() {
    Invoke("CreateCharacterView", kBuildDelay, [this] { CreateCharacterView(); });
}

void ViewArchive::ReadLibrary() {
    try {
        dataLibrary = DataLibrary::GetInstanceFromData();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ViewArchive: the saved avatars cannot be read: ") + e.what());
        dataLibrary = DataLibrary{};
    }
}

void ViewArchive::HideCircle() {
    if (circleRotation) circleRotation->SetActive(false);
}

void ViewArchive::CreateCharacterView() {
    if (!eng::Guard("ViewArchive::CreateCharacterView", [&] { Build(); })) HideCircle();
}

void ViewArchive::Build() {
    if (dataLibrary.listCharacter.empty()) {
        if (btOpenCreate) btOpenCreate->SetActive(true);
    } else {
        eng::Template cell = eng::Layouts::Load(kCellLayout);
        if (!cell) throw std::runtime_error(std::string("no layout ") + kCellLayout);
        for (size_t i = 0; i < dataLibrary.listCharacter.size(); ++i) {
            eng::GameObject* obj =
                eng::Layouts::Instantiate(cell, viewPhoto.get(), eng::Vec2{0, 0});
            if (!obj) throw std::runtime_error("the archive cell made nothing");
            listCreate.emplace_back(obj);
            if (auto* c = obj->GetComponent<CharacterInArchive>())
                c->SetRecord(int(i), dataLibrary.listCharacter[i]);
        }
        SeamlessData* seamless = SeamlessData::instance.get();
        if (seamless && seamless->optionOpenPopupFunction == OptionOpenPopupFunction::archive) {
            seamless->optionOpenPopupFunction = OptionOpenPopupFunction::create;
            if (seamless->showBattleInvite)
                if (UiControllerStart* router = UiControllerStart::instance.get())
                    router->OpenPopupBattleInvite();
        }
        if (auto callback = std::exchange(callBackCreateCharView, nullptr)) callback();
    }
    HideCircle();
    if (setScaleUI) setScaleUI->SetScaleViewArchive();
}

void ViewArchive::ReloadView() {
    eng::Guard("ViewArchive::ReloadView", [&] {
        for (auto& cell : listCreate)
            if (cell) eng::Destroy(cell.get());
        listCreate.clear();
        ReadLibrary();
        CreateCharacterView();
        if (btOpenCreate) btOpenCreate->SetActive(false);
    });
    HideCircle();
}

void ViewArchive::DelayReloadView() {
    if (circleRotation) circleRotation->SetActive(true);
    Invoke("ReloadView", kReloadDelay, [this] { ReloadView(); });
}

void ViewArchive::ShowCharBox(int ID) {
    callBackCreateCharView = [this, ID] {
        UiControllerStart* router = UiControllerStart::instance.get();
        if (!router) return;
        router->OpenPopupEditChar();
        BehaviourLink<IPopupEditChar> popup = IPopupEditChar::Instance();
        if (!popup) {
            eng::Log::Error("ViewArchive: the saved-avatar popup did not open");
            return;
        }
        popup->SetIdChar(ID);
        popup->SetIndexChar(int(dataLibrary.listCharacter.size()) - 1);
        popup->ShowAvatar(true);
    };
}
