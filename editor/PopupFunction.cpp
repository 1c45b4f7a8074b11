/*
 * Switches the hub between its archive, create and shop views, gives the create buttons their
 * templates and keeps the template figures moving. Awake wires the buttons, picks the opening tab
 * from SeamlessData and deals out the template names. A tab tap goes through Tap, which changes
 * the view and then the tab icons. OnEnable collects the figures and starts a timed loop in which
 * NextFigure and ReturnIdle schedule each other until OnDisable cancels it.
 */
#include "editor/PopupFunction.h"

#include <string>

#include "editor/BtChooseSkill.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(PopupFunction);

eng::Ref<PopupFunction> PopupFunction::instance;

namespace {

// Keeps empty pieces: "a,,b" gives three parts and an empty text gives one empty part, so the
// result has at least one entry. For the last piece the count passed to substr runs past the end
// and is cut to what is left.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void PopupFunction::Serialize(eng::Fields& f) {
    f("listBtMenu", listBtMenu);
    f("listIconBt", listIconBt);
    f("listViewFunction", listViewFunction);
    f("listTitleFunction", listTitleFunction);
    f("btChooseSkills", btChooseSkills);
    f("btSetting", btSetting);
    f("btDaily", btDaily);
    f("btBack", btBack);
}

void PopupFunction::Awake() {
    instance = this;
    uiControllerStart = UiControllerStart::instance;
    startController = StartController::instance;
    seamlessData = SeamlessData::instance;
    // The table must keep the order of listBtMenu, since button i gets handler i.
    void (PopupFunction::*tabs[])() = {&PopupFunction::OnTapArchive, &PopupFunction::OnTapCreate,
                                       &PopupFunction::OnTapShop};
    for (size_t i = 0; i < listBtMenu.size() && i < 3; ++i)
        if (listBtMenu[i])
            listBtMenu[i]->onClick.Add([this, fn = tabs[i]] { (this->*fn)(); }, this);
    if (btSetting) btSetting->onClick.Add([this] { BtSetting(); }, this);
    if (btDaily) btDaily->onClick.Add([this] { BtDaily(); }, this);
    if (btBack) btBack->onClick.Add([this] { BtBack(); }, this);

    OptionOpenPopupFunction option =
        seamlessData ? seamlessData->optionOpenPopupFunction : OptionOpenPopupFunction::archive;
    if (option == OptionOpenPopupFunction::shop) {
        // A request for the shop counts once: it is replaced by create before the view is shown.
        // The pointer can't be null here, because without SeamlessData the option is archive.
        seamlessData->optionOpenPopupFunction = OptionOpenPopupFunction::create;
        SetOnFunction(kShop);
        SetSpriteBt(kShop);
    } else if (option == OptionOpenPopupFunction::archive) {
        SetOnFunction(kArchive);
        SetSpriteBt(kArchive);
    } else {
        SetOnFunction(kCreate);
    }
    GetNameAvatar();
}

void PopupFunction::SetOnFunction(int view) {
    // Choosing the tab already shown changes nothing. indexOld is -1 at first and after OnDisable,
    // so the next choice gets through.
    if (view == indexOld) return;
    for (auto& v : listViewFunction)
        if (v) v->SetActive(false);
    for (auto& t : listTitleFunction)
        if (t) t->SetActive(false);
    if (view >= 0 && size_t(view) < listViewFunction.size() && listViewFunction[size_t(view)])
        listViewFunction[size_t(view)]->SetActive(true);
    if (view >= 0 && size_t(view) < listTitleFunction.size() && listTitleFunction[size_t(view)])
        listTitleFunction[size_t(view)]->SetActive(true);
    indexOld = view;
}

void PopupFunction::SetSpriteBt(int view) {
    for (auto& icon : listIconBt)
        if (icon) icon->SetActive(false);
    // The icons lie in pairs, selected at 2 * tab and unselected at 2 * tab + 1. Shop is tab 2, so
    // it shows 4 with the unselected 1 and 3.
    std::vector<int> shown;
    switch (view) {
        case kArchive:
            shown = {0, 3, 5};
            break;
        case kShop:
            shown = {1, 3, 4};
            break;
        case kCreate:
            shown = {1, 2, 5};
            break;
        default:
            return;
    }
    for (int i : shown)
        if (size_t(i) < listIconBt.size() && listIconBt[size_t(i)])
            listIconBt[size_t(i)]->SetActive(true);
}

void PopupFunction::GetNameAvatar() {
    std::vector<std::string> parts = Split(Data::Order_of_avatars(), ',');
    // Entry j belongs to button j, and surplus entries are ignored. Too short a list puts all
    // buttons on their defaults, even those already named: with 6 entries and 8 buttons, the loop
    // names 0 to 5, stops at 6, and then all 8 get ErrorGetNameAvatar.
    bool useDefaults = parts.size() < size_t(kMinOrderEntries);
    if (!useDefaults) {
        for (size_t j = 0; j < btChooseSkills.size(); ++j) {
            if (j >= parts.size()) {
                useDefaults = true;
                break;
            }
            if (btChooseSkills[j]) btChooseSkills[j]->SetNameAvatar(parts[j]);
        }
    }
    if (useDefaults)
        for (auto& bt : btChooseSkills)
            if (bt) bt->ErrorGetNameAvatar();
    // One guard per button, so a figure that can't be drawn doesn't keep the others from showing.
    for (auto& bt : btChooseSkills)
        if (bt) eng::Guard("PopupFunction: template figure", [&] { bt->ShowFigure(); });
}

void PopupFunction::PlaySoundClick() {
    if (SeamlessData* seamless = seamlessData.get()) seamless->PlaySoundClick();
}

void PopupFunction::Tap(int view) {
    PlaySoundClick();
    SetOnFunction(view);
    SetSpriteBt(view);
}

void PopupFunction::OnTapArchive() {
    Tap(kArchive);
}
void PopupFunction::OnTapCreate() {
    Tap(kCreate);
}
void PopupFunction::OnTapShop() {
    Tap(kShop);
}
void PopupFunction::OpenTapCreate() {
    OnTapCreate();
}

void PopupFunction::BtSetting() {
    PlaySoundClick();
    if (UiControllerStart* router = uiControllerStart.get()) router->OpenPopupSetting();
}

void PopupFunction::BtDaily() {
    if (UiControllerStart* router = uiControllerStart.get()) router->OpenPopupDaily();
}

void PopupFunction::BtBack() {
    PlaySoundClick();
    UiControllerStart* router = uiControllerStart.get();
    if (!router) return;
    router->OpenPopupStart();
    router->ClosePopupFunction();
}

// ---- figures ----

void PopupFunction::OnEnable() {
    // Null buttons are skipped, so an index in this list can differ from the button's index.
    skeletonAnimation.clear();
    for (auto& bt : btChooseSkills)
        if (bt) skeletonAnimation.push_back(bt->skeletonGraphic);
    // After the buttons' figures woke (they reset their animations then).
    Invoke("NextFigure", 0, [this] { NextFigure(); });
}

void PopupFunction::OnDisable() {
    indexOld = -1;
    // Either timer may be the pending one, so both are cancelled before the figures go idle.
    CancelInvoke("NextFigure");
    CancelInvoke("ReturnIdle");
    SetAllIdle();
}

void PopupFunction::NextFigure() {
    bool ok = eng::Guard("PopupFunction: figure", [&] {
        int n = int(skeletonAnimation.size());
        if (n == 0) return;
        int next = oldIndex;
        // Draws again until the figure differs from the last one: with three figures and oldIndex
        // 1, it ends on 0 or 2. A single figure skips the loop, which could never finish.
        if (n > 1)
            while (next == oldIndex) next = eng::Random::Range(0, n);
        if (!skeletonAnimation[size_t(next)]) throw std::runtime_error("a template figure is gone");
        skeletonAnimation[size_t(next)]->AnimationState().SetAnimation(0, "tweak", true);
        oldIndex = next;
        // The figure moves for 2 seconds and ReturnIdle then waits 0.5, so a new one starts about
        // every 2.5 seconds.
        Invoke("ReturnIdle", kTweakSeconds, [this, next] { ReturnIdle(next); });
    });
    // A failure before the Invoke above leaves no timer running, so the cycle rests with all
    // figures idle until the next OnEnable.
    if (!ok) SetAllIdle();
}

void PopupFunction::ReturnIdle(int figure) {
    bool ok = eng::Guard("PopupFunction: figure", [&] {
        if (figure < 0 || size_t(figure) >= skeletonAnimation.size() ||
            !skeletonAnimation[size_t(figure)])
            throw std::runtime_error("a template figure is gone");
        skeletonAnimation[size_t(figure)]->AnimationState().SetAnimation(0, "idle", true);
        Invoke("NextFigure", kIdleSeconds, [this] { NextFigure(); });
    });
    if (!ok) SetAllIdle();
}

void PopupFunction::SetAllIdle() {
    for (auto& figure : skeletonAnimation)
        if (figure)
            eng::Guard("PopupFunction: idle",
                       [&] { figure->AnimationState().SetAnimation(0, "idle", true); });
}
