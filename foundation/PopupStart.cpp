/*
 * Connects the home menu's buttons to the router and the loading controller, and keeps a pulse
 * moving from button to button. The pulse is a loop of callbacks: AnimForBt grows one button,
 * ResetAnimBt shrinks it, and a timer named "AnimForBt" begins the next round. OnEnable starts the
 * loop once ListBtNormal has chosen the visible buttons, and OnDisable breaks it. What the next
 * screen should show is left in SeamlessData before that screen is opened.
 */
#include "foundation/PopupStart.h"

#include <stdexcept>

#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/LoadingController.h"
#include "foundation/SeamlessData.h"
#include "foundation/SoundController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/services/DeviceProfile.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(PopupStart);

eng::Ref<PopupStart> PopupStart::instance;

namespace {

void HomeEvent(const char* what) {
    GameAnalytics::LogEvent("event_home", "event", what);
}

UiControllerStart* Router() {
    return UiControllerStart::instance.get();
}

void SetActive(const eng::Ref<eng::GameObject>& g, bool active) {
    if (g) g->SetActive(active);
}

}  // namespace

void PopupStart::Serialize(eng::Fields& f) {
    f("_transformBtStart", _transformBtStart);
    f("listBt", listBt);
    f("listBt2", listBt2);
    f("objMysteyBox", objMysteyBox);
    f("btStart", btStart);
    f("btShop", btShop);
    f("btRank", btRank);
    f("btBattle", btBattle);
    f("btDaily", btDaily);
    f("btStore", btStore);
    f("btSetting", btSetting);
    f("btMysteryBox", btMysteryBox);
}

void PopupStart::Awake() {
    instance = this;
    // Takes a list because one action may have several buttons; the method pointer is captured by
    // value, as the handlers outlive this call.
    auto wire = [this](std::vector<eng::Ref<eng::Button>>& buttons, void (PopupStart::*fn)()) {
        for (auto& b : buttons)
            if (b) b->onClick.Add([this, fn] { (this->*fn)(); }, this);
    };
    wire(btStart, &PopupStart::BtStart);
    wire(btShop, &PopupStart::BtShop);
    wire(btRank, &PopupStart::BtRank);
    wire(btBattle, &PopupStart::BtBattle);
    wire(btDaily, &PopupStart::BtDaily);
    wire(btStore, &PopupStart::BtStore);
    wire(btSetting, &PopupStart::BtSetting);
    wire(btMysteryBox, &PopupStart::BtMysteryBox);
}

void PopupStart::OnEnable() {
    // A consent form may have left the game halted.
    if (eng::Time::timeScale() == 0) eng::Time::SetTimeScale(1);
    ListBtNormal();
    SeamlessData* sd = SeamlessData::instance.get();
    // The request is used up below, so the daily popup opens once for it and not at each return to
    // the menu.
    if (sd && sd->showPopupDaily) {
        if (UiControllerStart* router = Router()) router->OpenPopupDaily();
        sd->showPopupDaily = false;
    }
    AnimForBt();
}

void PopupStart::OnDisable() {
    // A pulse step still pending would run beside the one the next enable starts.
    CancelInvoke("AnimForBt");
    // Goes through both lists, since the stored flag that picks the pulsing one may have changed
    // since the pulse began. A tween cut short would leave its button enlarged, hence the reset to
    // 1.
    for (auto* list : {&listBt, &listBt2})
        for (auto& bt : *list)
            if (bt) {
                eng::Tweens::Kill(bt->transform());
                bt->transform().SetLocalScale({1, 1});
            }
}

void PopupStart::OnDestroy() {
    // A newer menu may have taken instance over in its Awake; this one then leaves it alone.
    if (instance.get() == this) instance = nullptr;
}

void PopupStart::PlaySoundClick() {
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundClick();
}

void PopupStart::BtStart() {
    HomeEvent("avatar");
    PlaySoundClick();
    // The choice is written before OpenPopupFunction runs, so it is in place when the hub opens.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->optionOpenPopupFunction = OptionOpenPopupFunction::create;
    if (UiControllerStart* router = Router()) {
        router->OpenPopupFunction();
        router->ClosePopupStart();
    }
}

void PopupStart::BtShop() {
    HomeEvent("shop");
    PlaySoundClick();
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->optionOpenPopupFunction = OptionOpenPopupFunction::shop;
    if (UiControllerStart* router = Router()) {
        router->OpenPopupFunction();
        router->ClosePopupStart();
    }
}

void PopupStart::BtRank() {
    HomeEvent("rank");
    PlaySoundClick();
    if (UiControllerStart* router = Router()) router->OpenPopupRank();
}

void PopupStart::BtBattle() {
    PlaySoundClick();
    if (Data::UnActiveBtBack()) Data::SetUnActiveBtBack(false);
    // An unlock value of 0 gives level 0; with any other value the draw covers the whole range of
    // kBattleStoryLevels, whatever the unlock value is.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->levelBattleStory =
            Data::LevelBattleStoryUnlock() == 0 ? 0 : eng::Random::Range(0, kBattleStoryLevels);
    LoadScene();
}

void PopupStart::LoadScene() {
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(SceneType::BattleStory);
}

void PopupStart::BtDaily() {
    PlaySoundClick();
    if (UiControllerStart* router = Router()) router->OpenPopupDaily();
}

void PopupStart::BtStore() {
    PlaySoundClick();
    if (UiControllerStart* router = Router()) router->OpenScreenStore();
}

void PopupStart::BtSetting() {
    PlaySoundClick();
    if (UiControllerStart* router = Router()) router->OpenPopupSetting();
}

void PopupStart::BtMysteryBox() {
    PlaySoundClick();
    if (UiControllerStart* router = Router()) router->OpenMysteyBox();
}

void PopupStart::BtOpenURL(const std::string& url) {
    eng::DeviceProfile::OpenUrl(url);
}

void PopupStart::OnSnow() {
    // Anything thrown here is swallowed, so a failure of the snow effect does not reach the
    // caller.
    try {
        SeamlessData::instance->SetActiveSnow(true);
    } catch (...) {
    }
}

void PopupStart::OffSnow() {
    try {
        SeamlessData::instance->SetActiveSnow(false);
    } catch (...) {
    }
}

// Grows the button to 1.07 and hands over to ZoomIn, which shrinks it to 0.92 and calls back. The
// timer is shorter than the tween, 0.47 s against 0.7 s, so the turn comes while the scale is
// still moving. The pair goes on until _transformBtStart is empty.
void PopupStart::ZoomOut() {
    if (!_transformBtStart) return;
    eng::Tweens::Scale(_transformBtStart->transform(), 1.07f, 0.7f).SetEase(eng::Ease::Linear);
    Invoke("ZoomIn", 0.47f, [this] { ZoomIn(); });
}

void PopupStart::ZoomIn() {
    if (!_transformBtStart) return;
    eng::Tweens::Scale(_transformBtStart->transform(), 0.92f, 1.4f).SetEase(eng::Ease::Linear);
    Invoke("ZoomOut", 0.97f, [this] { ZoomOut(); });
}

void PopupStart::ListBtNormal() {
    const bool withBox = Data::Show_mystery_box();
    for (auto& bt : listBt) SetActive(bt, withBox);
    for (auto& bt : listBt2) SetActive(bt, !withBox);
    SetActive(objMysteyBox, withBox);
    // Has to follow the loops above, because the first two buttons of listBt stay visible in both
    // layouts. With four of them and no box, 0 and 1 show, 2 and 3 are hidden, and the whole of
    // listBt2 shows.
    for (size_t i = 0; i < listBt.size() && i < 2; i++) SetActive(listBt[i], true);
}

// Reads the stored flag at each call, so two steps of one pulse can get different lists.
std::vector<eng::Ref<eng::GameObject>>& PopupStart::PulseButtons() {
    return Data::Show_mystery_box() ? listBt : listBt2;
}

void PopupStart::AnimForBt() {
    auto& list = PulseButtons();
    const int count = int(list.size());
    // With no button there is nothing to pulse; with one it is always that one.
    if (count == 0) return StopPulse();
    try {
        int index = 0;
        // Draws again until the button differs from the last one: with three buttons and oldIndex
        // 1 the result is 0 or 2. With a single button this loop might never end, hence the test.
        if (count > 1) {
            do index = eng::Random::Range(0, count);
            while (index == oldIndex);
        }
        oldIndex = index;
        eng::GameObject* bt = list[size_t(index)].get();
        // Thrown to reach the handler below: an empty entry stops the pulse until the menu is
        // enabled again.
        if (!bt) throw eng::NullReferenceError();
        // The callback holds this reference and the index, not the button, so ResetAnimBt looks
        // the button up afresh.
        eng::Ref<PopupStart> self(this);
        eng::Tweens::Scale(bt->transform(), eng::Vec2{kPulseScale, kPulseScale}, kPulseUpSeconds)
            .SetEase(eng::Ease::OutBounce)
            .OnComplete([self, index] {
                if (self) self->ResetAnimBt(index);
            });
    } catch (...) {
        StopPulse();
    }
}

void PopupStart::ResetAnimBt(int index) {
    try {
        auto& list = PulseButtons();
        // The index was drawn before the growing tween ran; the list may have switched or the
        // button gone since, and then the pulse stops.
        if (index < 0 || index >= int(list.size()) || !list[size_t(index)])
            throw std::out_of_range("pulse button");
        eng::Ref<PopupStart> self(this);
        // Back at normal size, a named timer starts the next round instead of a direct call. That
        // gives the pause of kPulseGapSeconds and lets CancelInvoke end the loop.
        eng::Tweens::Scale(list[size_t(index)]->transform(), eng::Vec2{1, 1}, kPulseDownSeconds)
            .SetEase(eng::Ease::OutBounce)
            .OnComplete([self] {
                if (self)
                    self->Invoke("AnimForBt", kPulseGapSeconds,
                                 [p = self.get()] { p->AnimForBt(); });
            });
    } catch (...) {
        StopPulse();
    }
}

// Ends the loop by dropping the waiting round and puts the buttons of the current list back to
// scale 1. The next OnEnable starts it anew.
void PopupStart::StopPulse() {
    CancelInvoke("AnimForBt");
    for (auto& bt : PulseButtons())
        if (bt) {
            eng::Tweens::Kill(bt->transform());
            bt->transform().SetLocalScale({1, 1});
        }
}
