/*
 * DropBox and ResetPosBox keep each other going: a flight's end hides the box and schedules the
 * next drop, until a tap sets tapped_, stops the cycle and loads the other scene. Start reads the
 * interval and looks up the popups once, and LateUpdate uses that list to hide the box's image
 * without touching the flight.
 */
#include "foundation/BoxMode.h"

#include <algorithm>

#include "foundation/Data.h"
#include "foundation/GameAnalytics.h"
#include "foundation/LoadingController.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(BoxMode);

void BoxMode::Serialize(eng::Fields& f) {
    f("btBox", btBox);
    f("posStart", posStart);
    f("posEnd", posEnd);
    f("timeStartDrop", timeStartDrop);
    f("timeDelay", timeDelay);
    f("timeMove", timeMove);
    f("VelaFirebaseeBattle", VelaFirebaseeBattle);
    f("popupsOver", popupsOver);
}

void BoxMode::Awake() {
    if (auto* bt = btBox ? btBox->GetComponent<eng::Button>() : nullptr)
        bt->onClick.Add([this] { BtClickBox(); }, this);
}

void BoxMode::Start() {
    // The remote value replaces the layout's delay, with negatives raised to 0. It counts from the
    // end of a flight, so a delay of 30 with timeMove 20 starts flights 50 s apart; the first
    // waits timeStartDrop instead.
    timeDelay = float(std::max(0, Data::Interval_random_box()));
    Invoke("DropBox", timeStartDrop, [this] { DropBox(); });
    if (eng::GameObject* screen = gameObject()->parent())
        for (const std::string& path : popupsOver) {
            if (eng::GameObject* popup = screen->FindChild(path))
                popups_.emplace_back(popup);
            else
                eng::Log::Error("BoxMode: no popup " + path);
        }
}

// A popup counts only when its parents are active as well, and one destroyed since Start is passed
// over.
bool BoxMode::UnderAPopup() const {
    for (const auto& popup : popups_)
        if (popup && popup->activeInHierarchy()) return true;
    return false;
}

void BoxMode::LateUpdate() {
    // Hidden from view only: the flight and its timings go on as they were.
    if (!btBox) return;
    if (auto* img = btBox->GetComponent<eng::Image>()) {
        const bool seen = !UnderAPopup();
        if (img->enabled() != seen) img->SetEnabled(seen);
    }
}

// The cast turns a negative path into a huge index, so the single size check rejects both ends of
// the range.
void BoxMode::PutAtStart(int path) {
    if (btBox && size_t(path) < posStart.size() && posStart[size_t(path)])
        btBox->transform().SetPosition(posStart[size_t(path)]->transform().position());
}

void BoxMode::DropBox() {
    // The early returns schedule no further drop, so finding the remote switch off ends the cycle
    // until DropBox is called again.
    if (!Data::Show_random_box() || tapped_) return;
    if (!btBox || posStart.size() < kPaths || posEnd.size() < kPaths) {
        eng::Log::Error("BoxMode: the box or its paths are missing");
        return;
    }
    // One index picks both ends, so start and end with the same position in their lists belong
    // together.
    const int p = eng::Random::Range(0, kPaths);
    eng::GameObject* end = posEnd[size_t(p)].get();
    if (!end || !posStart[size_t(p)]) return;
    btBox->SetActive(true);
    PutAtStart(p);
    flight_ = eng::Tweens::Move(btBox->transform(), end->transform().position(), timeMove)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([this] { ResetPosBox(true); });
    GameAnalytics::LogEvent("random_box_appear", "random_box_type", BoxType());
}

// The box is hidden before it is moved, so the jump back to the start is not seen.
void BoxMode::ResetPosBox(bool loop) {
    if (btBox) btBox->SetActive(false);
    PutAtStart(0);
    if (loop) Invoke("DropBox", timeDelay, [this] { DropBox(); });
}

void BoxMode::PLaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}

void BoxMode::BtClickBox() {
    if (tapped_) return;
    // Nothing here clears the flag again, so further taps during the scene load do nothing and a
    // late DropBox returns at once.
    tapped_ = true;
    GameAnalytics::LogEvent("random_box_show", "random_box_type", BoxType());
    PLaySoundClick();
    // A tap has to stop both halves of the cycle: the running flight, whose completion would
    // schedule another, and a drop already waiting.
    flight_.Kill();
    CancelInvoke("DropBox");
    ResetPosBox(false);
    SeamlessData* sd = SeamlessData::instance.get();
    LoadingController* loading = LoadingController::instance.get();
    if (!loading) {
        eng::Log::Error("BoxMode: no loading controller");
        return;
    }
    // The target is written to SeamlessData before the load starts, so it is in place for the next
    // scene. For the story, an unlock value of 20 is stored as level 19.
    if (VelaFirebaseeBattle) {
        if (sd) {
            sd->optionOpenPopupFunction = OptionOpenPopupFunction::create;
            sd->onPopupFunction = true;
        }
        loading->LoadToScene(SceneType::Start);
    } else {
        // With every level open the last one waits; there is none past it.
        if (sd)
            sd->levelBattleStory = std::clamp(Data::LevelBattleStoryUnlock(), 0, kLastLevelIndex);
        loading->LoadToScene(SceneType::BattleStory);
    }
}
