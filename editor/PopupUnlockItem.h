#pragma once
// The popup that offers one locked item for coins or for a rewarded video,
// with an optional try-on. It is a child of the panel's layout, shown and
// hidden rather than made.
#include <string>

#include "foundation/BehaviourLink.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class CountCoin;

// What a panel offers the popup: the editor's panel around it, or the free
// battle's panel when the popup serves it (modeBattle), which hands itself
// over when it opens the popup.
class IUnlockItemPanel {
  public:
    virtual ~IUnlockItemPanel() = default;
    virtual void UnlockItemByCoin(int slot, int item) = 0;
    virtual void UnlockItemByVideo(int slot, int item) = 0;
    virtual void ReturnTryOn() = 0;
    virtual void OnBtWhenSUI() = 0;
};

class PopupUnlockItem : public eng::Behaviour {
  public:
    static constexpr int kDefaultPrice = 50;
    static constexpr float kCloseDelay = 0.3f;

    BehaviourLink<IUnlockItemPanel> uiGamePlay;
    BehaviourLink<IUnlockItemPanel> uiGamePlayBattle;
    eng::Ref<CountCoin> countCoin;
    eng::Ref<eng::Text> textPriceItem, textTitle;
    eng::Ref<eng::Button> btClose;
    int priceItem = kDefaultPrice;
    int indexPart = 0;
    int indexSprite = 0;
    bool modeBattle = false;
    eng::Ref<eng::Button> unlockByCoin;
    eng::Ref<eng::Button> unlockByVideo;
    bool previewItem = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void SetValue(int slot, int item);
    void BtUnlockByCoin();
    void BtUnlockByVideo();
    void BtClose();
    void OffMe();
    void UpdateCoin();

  private:
    IUnlockItemPanel* Panel() const;
    void RestorePanelButtons();
};
