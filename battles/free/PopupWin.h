#pragma once
// The free battle's result popup: the title of the result, the hearts to
// collect (100 for a win, 10 for a loss) and a rewarded video that triples
// them. Collecting flies hearts to the counter box, counts the balance up
// and leads to the end screen; the hearts are paid once whichever way.
#include <functional>
#include <string>
#include <vector>

#include "battles/free/CountUp.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class CreateCoinFly;

class PopupWin : public eng::Behaviour {
  public:
    static constexpr int kWinHearts = 100, kLoseHearts = 10, kVideoTimes = 3;
    static constexpr float kShowButtons = 0.45f, kButtonsSeconds = 0.45f;
    static constexpr float kBoxSeconds = 0.25f, kBoxOutX = 300;
    static constexpr float kCountAfter = 1.3f, kCloseAfterCollect = 3.6f;
    static constexpr float kCloseAfterCount = 3.f;
    // How long after a video's close its reward may still arrive.
    static constexpr float kRewardGrace = 0.1f;

    // The count-up of coin hearts: the step and the wait between steps.
    using CountUpStep = ::CountUpStep;
    static CountUpStep StepFor(int coin);

    static eng::Ref<PopupWin> instance;

    // ---- layout ----
    eng::Ref<eng::Image> title;
    eng::Ref<eng::Text> textHeart, textHeartBonus, textHeartBonus1, textCoin;
    eng::Ref<eng::GameObject> viewBt, viewHeart;
    eng::Ref<eng::Button> btGetCoin, btBonusCoin, btClose;
    eng::Ref<CreateCoinFly> createHeartFly;
    std::vector<eng::SpritePtr> spriteTile;  // [0] win, [1] loss
    std::vector<eng::Ref<eng::GameObject>> posCreateCoin;

    // ---- state ----
    float viewHeartX = 0;
    int heartCurrent = 0, coinCurrent = 0;
    bool userWin = false;
    int heartBonus = kLoseHearts;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void BtGetCoin();
    // The plain reward, also paid by the error popup when no video was ready.
    void GetCoinWhenNoAds();
    void BtBonusCoin();
    // A rewarded video closed: without its reward the plain reward is paid.
    void OnVideoClosed();
    bool paid() const { return paid_; }

    void ShowBtCLose();
    void OffTitle();
    void AddHeart(int heart);
    void AddCoin(int coin);
    void UpdateCoinLast();
    void CallBackClose();

    eng::Routine waitUpdateHeart(int coin, std::function<void()> callBack);
    eng::Routine waitUpdateCoin(int coin, std::function<void()> callBack);

  private:
    void SetButtons(bool on);
    // Pays hearts once: the box slides out, hearts fly from posCreateCoin[posIndex],
    // the balance counts up kCountAfter later and the popup closes closeAfter after that.
    void Collect(const char* countName, int posIndex, int hearts, float closeAfter);
    void SlideBox(float x, std::function<void()> then);
    void FlyHearts(int posIndex);
    void Pulse(bool in);
    bool paid_ = false;
    bool videoPending_ = false;
};
