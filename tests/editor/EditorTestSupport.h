#pragma once
// The editor scene as the game makes it, over the real content: the
// "GamePlay" canvas whose router makes the editor panel and the avatar
// canvas, the cross-scene state with the real palettes, analytics switched on
// and recorded, and a host that stands in for the ad facade and the scene
// change. Each test has its own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "editor/BtChange_Sprite_Part.h"
#include "editor/BtCreateBubbleChat.h"
#include "editor/BtCreateSticker.h"
#include "editor/BtSelectPart.h"
#include "foundation/GameHost.h"
#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "editor/ViewPart.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/VelaAnalytics.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/TestBase.h"

namespace editortest {

namespace fs = std::filesystem;

using testsupport::FakeHost;

class EditorTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        eng::Random::Seed(7);
        eng::Screen::SetSize(540, 960);
        host = std::make_shared<FakeHost>();
        GameHost::Fake(host);
        MakeAnalytics();
    }
    // The test's cross-scene state carries no avatar seeds, which its
    // one-time seeding reports; the editor's own errors are kept.
    void OnLog(eng::LogLevel level, std::string_view line) override {
        if (level == eng::LogLevel::Error && line.find("SeamlessData:") == std::string_view::npos)
            errors.emplace_back(line);
    }
    // Analytics as it runs once Firebase is up, kept across scene loads.
    static void MakeAnalytics() {
        eng::SceneManager::DontDestroyOnLoad(testsupport::MakeAnalytics()->gameObject());
    }
    // A later visit of the editor on the same store: a fresh engine.
    static void NewVisit() {
        eng::Engine::Get().Reset();
        MakeAnalytics();
    }

    static std::vector<eng::Color> Palette(const char* name) {
        std::vector<eng::Color> out;
        auto palettes = eng::Resources::LoadJson("Data/Palettes");
        if (!palettes) return out;
        if (auto it = palettes->find(name); it != palettes->end() && it->is_array())
            for (const auto& c : *it)
                if (auto color = eng::ParseColor(c)) out.push_back(*color);
        return out;
    }

    // The cross-scene state as the editor finds it.
    SeamlessData* MakeSeamless(TypeViewCharacter mode = TypeViewCharacter::defaultCharacter,
                               int idSelected = 0) {
        auto* s = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        s->typeViewCharacter = mode;
        s->IdCharacterSelected = idSelected;
        s->listColor = Palette("listColor");
        s->listColorSkin = Palette("listColorSkin");
        s->listColorFlatBG = Palette("listColorFlatBG");
        s->listColorGradientBG = Palette("listColorGradientBG");
        return s;
    }

    // Opens the editor scene's canvas and lets its router make the panel and
    // the avatar canvas; a few frames later the grids are built and marked.
    PanelUI* OpenEditor(int frames = 30) {
        if (!SeamlessData::instance) MakeSeamless();
        // The editor's own scene, so that code which asks for the active
        // scene's name finds "GamePlay".
        eng::SceneManager::Register(
            1, "GamePlay", [](eng::Scene&) { eng::Layouts::Instantiate("UI/GamePlay/Canvas"); });
        eng::SceneManager::LoadScene(1);
        if (!UiController::instance) return nullptr;
        Step(frames);
        return PanelUI::instance.get();
    }

    static void Step(int frames = 1) { Frames(frames); }

    static PanelUI& Panel() { return *PanelUI::instance; }
    static PanelCharacter& Canvas() { return *PanelCharacter::instance; }

    // Shows the grid of a slot as its tab does and lets it build.
    static ViewPart* ShowGrid(int slot) {
        Panel().OnViewPart(slot);
        Step(3);
        return Panel().listViewPart.at(size_t(slot)).get();
    }
    static BtChange_Sprite_Part* SpriteButton(int slot, int item) {
        ViewPart* grid = Panel().listViewPart.at(size_t(slot)).get();
        return item < int(grid->listBtSprite.size()) ? grid->listBtSprite[size_t(item)].get()
                                                     : nullptr;
    }
    static BtSelectPart* Tab(int slot) {
        eng::GameObject* tab = Panel().gameObject()->FindChild("PanelBottom/TabStrip/ListTab/Tab" +
                                                               std::to_string(slot));
        return tab ? tab->GetComponent<BtSelectPart>() : nullptr;
    }

    // The first item of a slot whose configuration default is locked (or
    // unlocked), or -1.
    static int FirstItemWithDefault(int slot, bool unlocked) {
        const auto& flags = Panel().ConfigSprite->listPart.at(size_t(slot)).statusUnlockItem;
        for (size_t k = 0; k < flags.size(); ++k)
            if (flags[k] == unlocked) return int(k);
        return -1;
    }

    // ---- analytics ----
    static std::string Text(const eng::AnalyticsEvent& e, const std::string& param) {
        return Param(e, param);
    }
    std::string ItemName(int slot, int item) const {
        return Panel().ItemName(Panel().characterIndex, slot, item);
    }

    // ---- the real event system ----
    // Runs runner commands (tap PATH, drag PATH DX DY, ...); fails the test
    // on the first failing one.
    void Run(const std::vector<std::string>& lines) {
        std::ostringstream out;
        app::Runner runner(out);
        for (const auto& line : lines)
            ASSERT_TRUE(runner.Execute(line)) << line << ": " << out.str();
    }
    static std::string PanelPath(const std::string& rest) {
        return "Canvas/PanelMain/PanelUI/" + rest;
    }

    std::shared_ptr<FakeHost> host;
    std::vector<std::string> errors;
};

}  // namespace editortest
