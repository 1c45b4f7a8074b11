#pragma once
// The match panel of a battle-story level: the preview and the paid name
// edit, the submit, the crowd and the countdown, both scores with
// tap-for-points, the winner (a tie goes to the rival), and the result panel
// with its buttons.
#include <vector>

#include "battles/story/IPanelBattleStory.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

class AvatarFakeStory;
class CreateFxPoin;
class ScreenShotBattleS;
class ViewScore;
class WaitCountDown;

class PanelBattleStory : public eng::Behaviour, public IPanelBattleStory {
  public:
    static constexpr int kBasePoint = 100, kPerEdit = 4, kPerUnlock = 3;
    static constexpr int kNameLimit = 7, kNamePrice = 50, kWinHearts = 100;
    static constexpr float kTapGap = 0.3f;
    static constexpr const char* kResultNotSavedLayout = "UI/BattleStory/NotificationResultNotSaved";

    static eng::Ref<PanelBattleStory> instance;

    // ---- content ----
    eng::Ref<eng::GameObject> btBackpreview, btEditName, btSubmit, boxCoin, boxMode;
    eng::Ref<WaitCountDown> waitCountDown;
    eng::Ref<eng::GameObject> viewComment, uiEnd, contentWin, contentLose, popupEndBattle;
    eng::Ref<eng::GameObject> bgAvatarPlayer, bgAvatarFake, imgV, btBonusPoint, animHandTap;
    eng::Ref<ViewScore> viewPoint_1, viewPoint_2;
    std::vector<eng::Ref<eng::GameObject>> objEditName;
    eng::Ref<eng::InputField> editName;
    eng::Ref<eng::GameObject> confirmEditName;  // the paid rename's offer, hidden while editing
    eng::Ref<CreateFxPoin> createFxPoin;
    eng::Template FxAP;
    eng::Ref<eng::GameObject> mainPanel;  // the rank popup's parent; the scene host when left out
    eng::Ref<ScreenShotBattleS> screenShot;
    eng::Ref<eng::GameObject> popupGetReward;  // the heart popup, shown before the result
    eng::Ref<eng::Text> textPointEnd_1, textPointEnd_2;  // the end-of-battle card's scores
    // The result panel's buttons, each wired to its operation.
    // Next and replay have one button in the win set and one in the loss set.
    std::vector<eng::Ref<eng::Button>> btNextLevel, btReplay;
    eng::Ref<eng::Button> btHome, btBackToSelectLevel, btRank, btGotoAvatar,
        btGotoBattle, btSave, btShare, btEditNameVideo, btEditNameCoin, btClosePopupEndBattle;

    // ---- state ----
    eng::Ref<AvatarFakeStory> avatarFake;
    eng::Vec2 posAvatarPlayer, posAvatarFake;
    int pointAvatar = 0, pointAvatarFake = 0;
    bool userWin = false;
    int countAddPointComplete = 0;
    bool dontUpdatePoint = false, showRate = false, canTap = true, resultShown = false;
    bool editingName = false;  // a paid rename is open until its text is submitted
    bool resultStored = false;
    eng::Ref<eng::GameObject> _popupRank;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // ---- IPanelBattleStory ----
    int PointAvatar() const override { return pointAvatar; }
    eng::GameObject* ViewPoint_1() override;
    void UpdateViewScore_1(int gain, std::function<void()> then) override;
    void CheckAddPointComplete() override;
    void OnOffObjEditName(bool show) override;
    void ActionPreview() override;

    // ---- preview and name ----
    void BtBackPreview();
    void BtStartEditName();
    void BtEditNameBuyVideo();
    void BtEditNameBuyCoin();
    // Opens the name field once per payment: while it is open no rename is
    // sold again.
    void ActionEditName();
    void ActionSubmitText();
    void OffConfirmeditName();

    // ---- submit and match ----
    void BtSubmit();
    void ActionSubmit();
    void MoveBgAvatarFake();
    void MoveBgAvatarPLayer();
    void OnWaiteCount();
    void OnViewComment();
    void OffViewComment();
    void OnAvatarFake();
    static int SetPoint(int countUseItem, int countUnlockItem);
    void SetWinBattle();
    void OnViewScore();
    void OffViewScore();
    void UpdateViewScore_2(int gain, std::function<void()> then);
    void OnImgV();
    void BtBonusPoint();
    void CreateFXBonusCoin();
    void AddPointBonus();
    void SetStatuscanTap();
    void DelaySetUserWin();
    void SetUserWin();
    void MoveBackBgAvatar();

    // ---- result ----
    // The heart popup when the level has one (its closing shows the result), else the result.
    void ShowResult();
    // Stores the whole result once, in one store transaction: the level's
    // star, the next level, the reward items, popupHearts plus the win's
    // hearts and the first-win mark. False when nothing was paid (the
    // player is told).
    bool StoreResult(int popupHearts);
    // Shown once: stores the result first when the heart popup did not.
    void ShowUiEnd();
    void OnPopupWin() { ShowUiEnd(); }
    void BtNextLevel();
    void ActionNext();
    void BtReplay();
    void BtHome();
    void ActionHome();
    void BtBackToSelectLevel();
    void DelayOpenRate();
    void BtRank();
    void OpenPopupRank();
    void GotoAvatar();
    void BtDropDown() { GotoAvatar(); }
    void GotoBattle();
    void BtClosePopupEndBattle();

  private:
    void Show(const eng::Ref<eng::GameObject>& g, bool shown) const;
};
