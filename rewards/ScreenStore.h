#pragma once
// The store, a full screen of the home scene: the coin section (a rewarded
// video pays 100 coins) and the daily deal. Made anew at every opening from
// "UI/Edit/ScreenStore" by the home router.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
}  // namespace eng

class SS_Coin;
class SS_DailyDeal;

// The store's content table: the 60 deal items, by sprite.
struct ConfigStore {
    struct DailyDeal {
        std::vector<eng::SpritePtr> items;
    };
    DailyDeal deal;

    // {"deal": {"items": [sprite paths]}}; a missing sprite stays null.
    static ConfigStore FromJson(const eng::Json& data);
};

class ScreenStore : public eng::Behaviour {
  public:
    static eng::Ref<ScreenStore> instance;

    ConfigStore configStore;
    eng::Ref<SS_Coin> coin;          // content
    eng::Ref<SS_DailyDeal> daily;    // content
    eng::Ref<eng::Button> btHome, btSetting;  // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtHome();
    void Setting();

  private:
    eng::Json configStoreData_;  // content: the table's data asset
};
