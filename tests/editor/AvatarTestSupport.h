#pragma once
// A clean engine and store for each avatar test, over a small content set of
// its own: sprite configurations whose every sprite is a tiny PNG named after
// its list and index ("AvatarTest/A/L12_3": list 12, sprite 3; the
// mystery-box configurations use set "B"), and preset looks the tests choose.
// The real content folders stay behind it, so the real layouts load.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/AvatarView.h"
#include "editor/IPanelUI.h"
#include "editor/IPopupSavePicture.h"
#include "editor/PanelCharacter.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/render/PngEncoder.h"
#include "platform/ui/Image.h"
#include "tests/editor/Looks.h"
#include "tests/support/TestBase.h"

namespace avatartest {

namespace fs = std::filesystem;

// Sprites per list in the test configurations. List 43 (left eye overlay) is
// one short, list 45 has an empty entry at 1 and list 46 only two entries, so
// the overlay rules have something to find missing.
inline int TestListSize(int list) {
    switch (list) {
        case 28:
            return 3;  // stickers
        case 33:
            return 2;  // bubbles
        case 43:
            return 3;
        case 46:
            return 2;
        default:
            return 4;
    }
}

inline std::string TestSpritePath(const std::string& set, int list, int i) {
    return "AvatarTest/" + set + "/L" + std::to_string(list) + "_" + std::to_string(i);
}

// The test palettes; entry 0 of the eye-and-hair palette is not white, so a
// tint by colour 0 shows.
inline const std::vector<eng::Color>& TestListColor() {
    static const std::vector<eng::Color> c = {
        {0.9f, 0.8f, 0.7f, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    return c;
}
inline const std::vector<eng::Color>& TestSkin() {
    static const std::vector<eng::Color> c = {
        {1, 0.9f, 0.8f, 1}, {0.8f, 0.6f, 0.5f, 1}, {0.5f, 0.3f, 0.2f, 1}};
    return c;
}
inline const std::vector<eng::Color>& TestFlat() {
    static const std::vector<eng::Color> c = {
        {1, 0.8f, 0.9f, 1}, {0.8f, 0.9f, 1, 1}, {0.9f, 1, 0.8f, 1}};
    return c;
}
inline const std::vector<eng::Color>& TestGradient() {
    static const std::vector<eng::Color> c = {
        {0.2f, 0.2f, 0.4f, 1}, {0.4f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.2f, 1}};
    return c;
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

inline void WritePng(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::vector<uint8_t> px(2 * 2 * 4, 200);
    auto bytes = eng::EncodePng(px.data(), 2, 2, 4);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A sprite configuration of set "A" (normal) or "B" (mystery box). Template t
// has t extra sprites in list 0, so tests can tell the templates apart.
inline eng::Json TestConfig(const std::string& set, int t) {
    eng::Json listPart = eng::Json::array();
    for (int k = 0; k < AvatarView::kListCount; ++k) {
        eng::Json sprites = eng::Json::array();
        int n = TestListSize(k) + (k == 0 ? t : 0);
        for (int i = 0; i < n; ++i) {
            if (k == 45 && i == 1)
                sprites.push_back("");
            else
                sprites.push_back(TestSpritePath(set, k, i % TestListSize(k)));
        }
        listPart.push_back({{"unlockPart", true}, {"listSprite", sprites}});
    }
    return eng::Json{{"listPart", listPart}};
}

using editortest::Look;

// The editor panel as the canvas and its items see it.
class FakePanel : public eng::Behaviour, public IPanelUI {
  public:
    void Awake() override { IPanelUI::Publish(this); }
    void SetEditedCharacter(const DataCharacter& record) override {
        edited = record;
        editAvatar = true;
    }
    void SetFlipTarget(TypeItem type, int index) override {
        typeFlip = type;
        flipIndex = index;
        flipCalls++;
    }
    std::optional<DataCharacter> edited;
    bool editAvatar = false;
    TypeItem typeFlip = TypeItem::sticker;
    int flipIndex = -1;
    int flipCalls = 0;
};

class FakeSavePicture : public eng::Behaviour, public IPopupSavePicture {
  public:
    void Awake() override { IPopupSavePicture::Publish(this); }
    int indexFilter() const override { return filter; }
    float opacityFilter() const override { return opacity; }
    int filter = 0;
    float opacity = 0;
};

class AvatarTest : public testsupport::TestBase {
  protected:
    // The test sprites and configurations, written once for the suite.
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/dollivo-avatar-content-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        contentDir() = tmpl;
        fs::path root = contentDir();
        for (const std::string set : {"A", "B"})
            for (int k = 0; k < AvatarView::kListCount; ++k)
                for (int i = 0; i < TestListSize(k); ++i)
                    WritePng(root / (TestSpritePath(set, k, i) + ".png"));
        for (int t = 0; t < 6; ++t) {
            WriteText(root / (AvatarView::ConfigPath(t, false) + ".json"),
                      eng::json::Dump(TestConfig("A", t)));
            WriteText(root / (AvatarView::ConfigPath(t, true) + ".json"),
                      eng::json::Dump(TestConfig("B", t)));
        }
    }
    static void TearDownTestSuite() { fs::remove_all(contentDir()); }
    static std::string& contentDir() {
        static std::string d;
        return d;
    }

    void SetUp() override {
        TestBase::SetUp();
        // The test content before the build's (the base starts each test on
        // the build's folders alone).
        std::vector<std::string> dirs = {contentDir()};
        for (const std::string& d : eng::Paths::ContentDirs()) dirs.push_back(d);
        eng::Paths::SetContentDirs(dirs);
        eng::Resources::ClearCache();
        // Presets: template t shows sprite t % 4 on a few slots, with a hair colour.
        DefaultCharacter presets;
        for (int t = 0; t < 6; ++t) {
            DataCharacter look =
                Look(t, {{0, 0}, {1, 1}, {2, 1}, {5, 2}, {9, t % 4}, {12, 1}, {16, 0}, {25, 0}});
            look.indexColorPart[0] = 1;
            look.indexColorPart[9] = 2;
            Character c;
            c.characterIndex = t;
            c.indexSpritePart = look.indexSpritePart;
            c.indexColorPart = look.indexColorPart;
            presets.listCharacter.push_back(c);
        }
        WriteText(fs::path(contentDir()) / "Data/DefaultCharacter.json",
                  eng::json::ToText(presets));
    }
    void OnLog(eng::LogLevel level, std::string_view line) override {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    }

    // The cross-scene state as the editor finds it.
    SeamlessData* MakeSeamless(TypeViewCharacter mode, int idSelected = 0) {
        auto* g = eng::GameObject::Create("SeamlessData");
        auto* s = g->AddComponent<SeamlessData>();
        s->typeViewCharacter = mode;
        s->IdCharacterSelected = idSelected;
        s->listColor = TestListColor();
        s->listColorSkin = TestSkin();
        s->listColorFlatBG = TestFlat();
        s->listColorGradientBG = TestGradient();
        return s;
    }
    FakePanel* MakePanel() { return eng::GameObject::Create("PanelUI")->AddComponent<FakePanel>(); }

    // The editor canvas inside its test canvas; it draws its opening view now.
    PanelCharacter* OpenCanvas() {
        eng::GameObject* root = eng::Layouts::Instantiate("UI/Test/AvatarCanvasTest");
        if (!root) return nullptr;
        eng::GameObject* panel = root->FindChild("PanelCharacter");
        return panel ? panel->GetComponent<PanelCharacter>() : nullptr;
    }

    // A fresh view over the shared layer layout, drawing nothing yet, with the
    // configuration of template t.
    std::unique_ptr<AvatarView> MakeView(int t = 0, bool mysteryBox = false) {
        auto view = std::make_unique<AvatarView>();
        eng::GameObject* root = eng::GameObject::Create("View");
        eng::GameObject* layers = eng::Layouts::Instantiate("UI/Edit/AvatarLayers", root);
        if (!layers) return nullptr;
        for (int k = 0; k < AvatarView::kLayerCount; ++k) {
            eng::GameObject* g = layers->FindChild("Layer" + std::to_string(k));
            view->listPart.emplace_back(g ? g->GetComponent<PartChar>() : nullptr);
        }
        view->listPartCanFlip = layers;
        view->itemParent = root;
        view->sticker = eng::Layouts::Load("UI/Edit/Sticker");
        view->bubleChat = eng::Layouts::Load("UI/Edit/BubbleChat");
        view->palettes = {TestListColor(), TestSkin(), TestFlat(), TestGradient()};
        view->TakeStartPosition();
        view->DataSprite(t, mysteryBox);
        return view;
    }

    // What layer k shows: the sprite path, "" for an image without sprite.
    static std::string SpriteOf(const AvatarView& v, int layer) {
        const auto& s = v.LayerImage(layer).sprite();
        return s ? s->path() : std::string();
    }
    static std::string A(int list, int i) { return TestSpritePath("A", list, i); }
    static std::string B(int list, int i) { return TestSpritePath("B", list, i); }
    static eng::Color ColorOf(const AvatarView& v, int layer) {
        return v.LayerImage(layer).color();
    }
    static bool Shown(const AvatarView& v, int layer) { return v.LayerShown(layer); }

    std::vector<std::string> errors;
};

}  // namespace avatartest
