/*
 * Builds the store's table of deal sprites when the screen wakes, and passes its two buttons on to
 * the home router. Serialize fills configStoreData_ first. Awake then turns it into configStore,
 * whichever of the two forms it came in, and attaches the button handlers. A table that is absent
 * or has the wrong shape leaves the item list empty instead of stopping the screen.
 */
#include "rewards/ScreenStore.h"

#include <string>

#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "rewards/SS_Coin.h"
#include "rewards/SS_DailyDeal.h"

ENG_REGISTER_COMPONENT(ScreenStore);

eng::Ref<ScreenStore> ScreenStore::instance;

ConfigStore ConfigStore::FromJson(const eng::Json& data) {
    ConfigStore config;
    if (!data.is_object()) return config;
    auto deal = data.find("deal");
    if (deal == data.end() || !deal->is_object()) return config;
    auto items = deal->find("items");
    if (items == deal->end() || !items->is_array()) return config;
    for (const auto& s : *items) {
        eng::SpritePtr sprite =
            s.is_string() ? eng::Resources::LoadSprite(s.get<std::string>()) : nullptr;
        // A bad entry is logged but still takes its place as null, because draws refer to items by
        // index. From ["a", 5, "b"] come three entries with a null at 1, so "b" keeps index 2.
        if (!sprite) eng::Log::Error("ConfigStore: no sprite " + s.dump());
        config.deal.items.push_back(std::move(sprite));
    }
    return config;
}

void ScreenStore::Serialize(eng::Fields& f) {
    f("configStore", configStoreData_);
    f("coin", coin);
    f("daily", daily);
    f("btHome", btHome);
    f("btSetting", btSetting);
}

void ScreenStore::Awake() {
    instance = this;
    // The table is named by its data asset path, or written inline.
    if (configStoreData_.is_string()) {
        const std::string path = configStoreData_.get<std::string>();
        if (auto data = eng::Resources::LoadJson(path))
            configStore = ConfigStore::FromJson(*data);
        else
            eng::Log::Error("ScreenStore: no store table " + path);
    } else {
        configStore = ConfigStore::FromJson(configStoreData_);
    }
    if (btHome) btHome->onClick.Add([this] { BtHome(); }, this);
    if (btSetting) btSetting->onClick.Add([this] { Setting(); }, this);
}

void ScreenStore::BtHome() {
    // The deal is told before the router closes the screen it belongs to.
    if (daily) daily->ActionOut();
    if (UiControllerStart* router = UiControllerStart::instance.get()) router->CloseScreenStore();
}

void ScreenStore::Setting() {
    if (UiControllerStart* router = UiControllerStart::instance.get()) router->OpenPopupSetting();
}
