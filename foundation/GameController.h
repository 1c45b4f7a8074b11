#pragma once
// The editor scene's controller: 1 s after the editor opens it loads the
// "Start" scene in the background, held back, so leaving the editor is
// instant.
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Scene.h"

class GameController : public eng::Behaviour {
  public:
    static constexpr float kPreloadDelay = 1;

    static eng::Ref<GameController> instance;

    std::shared_ptr<eng::AsyncOperation> asyncOperation;  // the preload of "Start"

    void Awake() override;
    void Start() override;

    // Starts the held load of "Start".
    void LoadGame();
    // Leaves the editor for "Start": activates the preload when there is one,
    // else loads behind the overlay; a preload still to come is cancelled.
    void ForceStartGame();
};
