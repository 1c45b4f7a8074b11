#pragma once
// The free battle's scene host: it preloads the home scene a second after
// the scene starts (held back until the player leaves), returns to it, and
// switches the match panel on and off.
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Scene.h"

class BattleController : public eng::Behaviour {
  public:
    static constexpr float kPreloadDelay = 1.f;

    static eng::Ref<BattleController> instance;

    eng::Ref<eng::GameObject> panelBattle;  // layout: the match panel
    std::shared_ptr<eng::AsyncOperation> asyncOperation;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadGame();
    void ForceStartGame();
    void OnOffPanelBattle(bool status);
};
