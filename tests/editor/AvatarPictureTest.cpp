// The preset look of every template, drawn by the editor canvas from the real
// content through the real renderer and compared with stored pictures.
// Set DOLLIVO_UPDATE_REFS=1 to rewrite the references after an intended change
// of the art or the layouts (and look at them before committing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/PanelCharacter.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Capture.h"
#include "tests/support/TestBase.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 256;  // the 1024-unit avatar frame, a quarter of it per side

std::string RefDir() {
    return std::string(DOLLIVO_TESTS_DIR) + "/editor/ref";
}

// The template is the test's parameter.
class AvatarPictureTest : public testsupport::TestBase, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        ASSERT_TRUE(eng::Renderer::Get().Init(true, 270, 480));
    }

    // The editor canvas opened on template t's preset, with the scene's palettes.
    PanelCharacter* OpenPreset(int t) {
        auto palettes = eng::Resources::LoadJson("Data/Palettes");
        if (!palettes) return nullptr;
        auto* s = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        s->typeViewCharacter = TypeViewCharacter::defaultCharacter;
        s->listColor = eng::ParseColors(*palettes, "listColor");
        s->listColorSkin = eng::ParseColors(*palettes, "listColorSkin");
        s->listColorFlatBG = eng::ParseColors(*palettes, "listColorFlatBG");
        s->listColorGradientBG = eng::ParseColors(*palettes, "listColorGradientBG");
        Data::SetCharacterSelected(t);
        eng::GameObject* root = eng::Layouts::Instantiate("UI/Test/AvatarCanvasTest");
        eng::GameObject* panel = root ? root->FindChild("PanelCharacter") : nullptr;
        return panel ? panel->GetComponent<PanelCharacter>() : nullptr;
    }
};

TEST_P(AvatarPictureTest, PresetMatchesTheReferencePicture) {
    const int t = GetParam();
    PanelCharacter* c = OpenPreset(t);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->ConfigSprite) << "no sprite configuration for template " << t;
    eng::Pixels got = eng::Capture::Render(c->listPartCanFlip.get(), kSize, kSize);
    ASSERT_EQ(got.width, kSize);
    ASSERT_EQ(got.channels, 3);

    const std::string name = "avatar_template" + std::to_string(t);
    const std::string refPath = RefDir() + "/" + name + ".png";
    if (const char* u = std::getenv("DOLLIVO_UPDATE_REFS"); u && *u == '1') {
        auto png = eng::EncodePng(got);
        ASSERT_TRUE(eng::WriteFileAtomic(refPath, png.data(), png.size()));
        GTEST_SKIP() << "reference rewritten: " << refPath;
    }
    std::string bytes;
    ASSERT_TRUE(eng::ReadFile(refPath, bytes)) << "missing reference " << refPath;
    eng::Pixels want = eng::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_EQ(want.width, kSize);
    ASSERT_EQ(want.height, kSize);

    // Resampling may differ by a step here and there; a wrong layer, tint or
    // position changes far more than this.
    double total = 0;
    int strong = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            eng::Color a = got.At(x, y), b = want.At(x, y);
            float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            total += d;
            if (d > 0.25f) strong++;
        }
    double mean = total / (kSize * kSize);
    if (mean > 0.01 || strong > 60) {
        fs::path out = fs::temp_directory_path();
        std::string gotPath = (out / ("dollivo-" + name + "-actual.png")).string();
        std::string wantPath = (out / ("dollivo-" + name + "-expected.png")).string();
        auto a = eng::EncodePng(got), b = eng::EncodePng(want);
        eng::WriteFileAtomic(gotPath, a.data(), a.size());
        eng::WriteFileAtomic(wantPath, b.data(), b.size());
        ADD_FAILURE() << "template " << t << " differs (mean " << mean << ", " << strong
                      << " strong pixels); actual " << gotPath << ", expected " << wantPath;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, AvatarPictureTest, ::testing::Range(0, 6));

}  // namespace
