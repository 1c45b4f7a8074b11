#pragma once
// A label that shows the stored heart balance when it first runs.
#include "platform/Component.h"
#include "platform/Object.h"

class ViewCoin : public eng::Behaviour {
  public:
    static eng::Ref<ViewCoin> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the balance on this object's text.
    void UpdateCoin();
};
