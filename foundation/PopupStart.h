#pragma once
// The home menu of the "Start" scene: the buttons to the editor hub, the
// shop, the ranking, the battle story, the daily reward, the store, the
// settings and the mystery box. It comes in two button layouts, with the
// mystery box ("show_mystery_box") and without it, and keeps one button of
// the shown layout pulsing for attention.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"

class PopupStart : public eng::Behaviour {
  public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseUpSeconds = 0.8f;
    static constexpr float kPulseDownSeconds = 0.5f;
    static constexpr float kPulseGapSeconds = 0.5f;
    static constexpr int kBattleStoryLevels = 20;

    static eng::Ref<PopupStart> instance;

    eng::Ref<eng::GameObject> _transformBtStart;     // content: the start button
    std::vector<eng::Ref<eng::GameObject>> listBt;   // content: the layout with the mystery box
    std::vector<eng::Ref<eng::GameObject>> listBt2;  // content: the layout without it
    eng::Ref<eng::GameObject> objMysteyBox;          // content
    int oldIndex = 0;

    // Content: the buttons of each operation (a button may appear in both layouts).
    std::vector<eng::Ref<eng::Button>> btStart, btShop, btRank, btBattle, btDaily, btStore,
        btSetting, btMysteryBox;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BtStart();
    void BtShop();
    void BtRank();
    void BtBattle();
    void LoadScene();
    void BtDaily();
    void BtStore();
    void BtSetting();
    void BtMysteryBox();
    void BtOpenURL(const std::string& url);
    void OnSnow();
    void OffSnow();

    // The start button's breathing loop; nothing here starts it.
    void ZoomOut();
    void ZoomIn();

    void ListBtNormal();
    // The attention pulse over the buttons of the shown layout.
    void AnimForBt();
    void ResetAnimBt(int index);

  private:
    // The buttons of the shown layout.
    std::vector<eng::Ref<eng::GameObject>>& PulseButtons();
    // Every button back to scale 1 and no further pulse step.
    void StopPulse();
    void PlaySoundClick();
};
