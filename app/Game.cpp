#include "app/Game.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

// A small scene that shows the window and the runner working until the
// game's own scenes are in: a button that counts taps and a turning star.
class DemoScene : public eng::Behaviour {
public:
    void Serialize(eng::Fields& f) override {
        f("label", label_);
        f("btPlay", button_);
        f("star", star_);
    }
    void Awake() override {
        if (button_) button_->onClick.Add([this] { OnTap(); }, this);
        if (star_)
            eng::Tweens::Rotate(star_->transform(), 360, 4, eng::RotateMode::FastBeyond360)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Incremental);
    }

private:
    void OnTap() {
        taps_++;
        if (label_) label_->SetText("Tapped " + std::to_string(taps_));
    }
    eng::Ref<eng::Text> label_;
    eng::Ref<eng::Button> button_;
    eng::Ref<eng::GameObject> star_;
    int taps_ = 0;
};
ENG_REGISTER_COMPONENT(DemoScene);

}  // namespace

void StartGame() {
    eng::Engine::Get().AddHook(eng::Phase::Services, [] { eng::Services::Pump(); });
    eng::SceneManager::Register(0, "Demo", [](eng::Scene&) { eng::Layouts::Instantiate("UI/Demo/DemoScene"); });
    eng::SceneManager::LoadScene(0);
}

}  // namespace app
