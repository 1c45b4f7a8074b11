#pragma once
// The mystery box: a roulette of boxed avatars. A spin stops on one avatar
// and grants one to three of its prizes the player does not own yet, or the
// whole avatar once every prize is owned. With "wish_mysterybox" on, spins
// after the first are paid by a rewarded video while a cooldown runs; its
// seconds left and the shared quit stamp survive closing and quitting. A spin
// is stored as owed ("pendingSpinMB") when it starts and granted at the next
// opening when the popup went before its prize was stored.
#include <functional>
#include <optional>
#include <vector>

#include "foundation/AnimationPopup.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ConfigMysteryBox.h"
#include "rewards/MysteyRandom.h"

class PopupMysteyBox : public eng::Behaviour {
  public:
    static constexpr int kCooldownSeconds = 86400;
    static constexpr int kNewPopupTimeStop = 30;
    static constexpr float kNewPopupTimeRandom = 5.f;
    static constexpr float kFirstDelay = 0.03f, kDelayStep = 0.03f, kHighlightGap = 0.05f;
    static constexpr float kRewardScaleIn = 0.75f;
    static constexpr int kBoxIdBase = 10000;

    static eng::Ref<PopupMysteyBox> instance;

    ConfigMysteryBox configMysteryBox;                  // content
    std::vector<eng::Ref<MysteyRandom>> mysteyRandoms;  // layout: the roulette cells
    std::vector<eng::SpritePtr> spriteAvatar;           // content: the whole avatars

    eng::Ref<eng::Button> btWishFree, btWishVideo;   // layout
    eng::Ref<AnimationPopup> popupWish;              // layout: the spin panel
    eng::Ref<eng::Text> textTimer;                   // layout
    eng::Ref<eng::GameObject> rewardLack;            // layout: the won items
    std::vector<eng::Ref<eng::GameObject>> imgItem;  // layout: three item slots
    eng::Ref<eng::GameObject> rewardFull;            // layout: the whole avatar
    eng::Ref<eng::Image> imgAvatarFull;              // layout
    // Layout: the buttons of each operation (accept and try sit on both panels).
    eng::Ref<eng::Button> btClose, btSave;
    std::vector<eng::Ref<eng::Button>> btAccept, btTry;

    bool wish_mysterybox = false;
    bool isFreeTurn = false;
    int timeStop = kNewPopupTimeStop;
    int hour = 0, min = 0, sec = 0;
    int secondsQuit = 0;
    float timeRandom = kNewPopupTimeRandom;
    int indexSelected = 0;
    std::vector<int> indexItemReward;
    bool getFullChar = false;
    // The cells the last spin highlighted, in order.
    std::vector<int> highlighted;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void BtWishFree();
    void BtWishVideo();
    void ActionSpin();
    void OnContentRotation();
    void BtAccept();
    void BtSave();
    void BtTry();
    void BtClose();
    void CheckUnlockFullItem();
    bool CharIsGeted();
    void SaveCharBox();
    // A fresh copy of boxed avatar indexSelected from "dataAvatarMB"; nothing
    // when the list is damaged or has no such entry (logged).
    std::optional<DataCharacter> GetDataChar();
    void SearchItem();
    void ShowReward();
    void ShowRewardItem();
    void ShowRewardFullChar();

    // Free or video mode from the switch, the first spin and the countdown.
    void EvaluateMode();
    // "secondsQuitMB" and the shared quit stamp.
    void StoreCountdown();
    // Label text of a countdown, "hh:mm:ss".
    static std::string FormatTime(int hours, int minutes, int seconds);

  private:
    // The roulette's highlight steps, the last one the cell it stops on.
    std::vector<int> PlanRoulette() const;
    std::vector<int> plan_;
    eng::Ref<eng::GameObject> notGranted_;
    eng::Routine RandomBox();
    eng::Routine stopWatch();
    void FreeMode();
    void StartStopWatch();
    void SetSpinInteractable(bool on);
    void ScaleIn(eng::GameObject* panel);
    const CharInBox* SelectedBox() const;
    void LogEvent(const char* name, const char* param = nullptr, const char* value = nullptr);
    void PlaySoundClick();

    eng::RoutineId stopWatch_{};
    bool stopWatchRunning_ = false;
    bool spinning_ = false;
};
