#pragma once
// The store's coin section: each rewarded video of its button pays 100
// coins with a coin burst, and the balance label catches up as it lands.
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class CountCoin;
class FxCoin;
class ScreenStore;

class SS_Coin : public eng::Behaviour {
  public:
    static constexpr int kCoinsPerVideo = 100;
    static constexpr float kUpdateDelay = 0.45f;

    eng::Ref<ScreenStore> screenStore;
    eng::Ref<FxCoin> createCoinFlyVideo;  // content
    eng::Ref<CountCoin> countCoin;        // content
    eng::Ref<eng::Button> btVideo;        // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtVideo();
    void ActionAddCoin();
    void UpdateCoin();

  private:
    eng::Ref<eng::GameObject> notGranted_;
};
