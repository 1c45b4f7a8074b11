// Off-screen capture of a panel, compared with a stored reference picture.
// Set DOLLIVO_UPDATE_REFS=1 to rewrite the reference after an intended change.
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/render/PngEncoder.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest {
namespace {

using namespace eng;

// Renders UI subtrees off screen and checks the pixels against a stored PNG, against known
// colours, through files in the cache directory and against the normal screen frame. Panel builds
// the scene shared by the reference test and the screen test, and ReadBytes loads both the
// reference and the cached file. The reference test can also rewrite its picture, and on a
// mismatch it saves both pictures to the temporary directory.
std::string RefDir() {
    return std::string(DOLLIVO_TESTS_DIR) + "/platform/render/ref";
}

// Returns false and leaves out untouched when the file can't be read.
bool ReadBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::string s;
    if (!ReadFile(path, s)) return false;
    out.assign(s.begin(), s.end());
    return true;
}

class CaptureTest : public UiTest {
  protected:
    // A panel of 400 x 400 units: background, a gradient sprite, a radial fill,
    // a rotated square and a label; and a red image outside it.
    GameObject* Panel() {
        GameObject* canvas = MakeCanvas();
        // Created before the panel and as large as the canvas, so it lies behind and around it. A
        // capture that took in siblings or missed the panel's bounds would pick up its red.
        MakeImage(canvas, "Outside", {0, 0}, {1080, 1920}, {1, 0, 0, 1});
        GameObject* panel =
            MakeImage(canvas, "Panel", {100, 300}, {400, 400}, {0.95f, 0.9f, 0.8f, 1});
        auto* grad = MakeImage(panel, "Gradient", {-100, 100}, {160, 160})->GetComponent<Image>();
        grad->SetSprite(MakeSprite(32, 32, [](int x, int y) {
            // The centre of a 32 pixel square is at 15.5. Pixel (16, 16) is about 0.7 away and
            // opaque; (0, 16) is more than 15 away and fully transparent, which gives a hard-edged
            // disc.
            float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            float a = std::sqrt(dx * dx + dy * dy) < 15 ? 1.f : 0.f;
            return Color{x / 31.f, 0.3f, y / 31.f, a};
        }));
        auto* pie = MakeImage(panel, "Pie", {100, 100}, {160, 160}, {0.1f, 0.6f, 0.2f, 1})
                        ->GetComponent<Image>();
        pie->SetType(Image::Type::Filled);
        pie->SetFillMethod(Image::FillMethod::Radial360);
        pie->SetFillAmount(0.7f);
        GameObject* diamond =
            MakeImage(panel, "Diamond", {-100, -100}, {110, 110}, {0.2f, 0.3f, 0.9f, 0.8f});
        diamond->transform().SetLocalRotation(45);
        GameObject* label = GameObject::Create("Label", panel);
        label->transform().SetAnchoredPosition({100, -100});
        label->transform().SetSizeDelta({180, 120});
        auto* t = label->AddComponent<Text>();
        t->SetText("Hi!");
        t->SetFontSize(72);
        t->SetColor({0.1f, 0.1f, 0.1f, 1});
        t->SetAlignment(TextAnchor::MiddleCenter);
        return panel;
    }
};

TEST_F(CaptureTest, PanelMatchesTheReferencePicture) {
    GameObject* panel = Panel();
    // 400 units go into 64 pixels, 6.25 units to a pixel. Without the alpha argument the result
    // has three channels.
    Pixels got = Capture::Render(panel, 64, 64);
    ASSERT_EQ(got.width, 64);
    ASSERT_EQ(got.channels, 3);
    std::string refPath = RefDir() + "/capture_panel.png";
    if (const char* u = std::getenv("DOLLIVO_UPDATE_REFS"); u && *u == '1') {
        auto png = EncodePng(got);
        ASSERT_TRUE(WriteFileAtomic(refPath, png.data(), png.size()));
        // The skip ends the test here, so a picture just written is not compared with itself and
        // the run doesn't count as a pass.
        GTEST_SKIP() << "reference rewritten: " << refPath;
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(refPath, bytes)) << "missing reference " << refPath;
    Pixels want = DecodePng(bytes);
    // Both sizes must hold before the loop, which reads the two pictures at the same coordinates.
    ASSERT_EQ(want.width, 64);
    ASSERT_EQ(want.height, 64);
    // Font rasterisers differ a little between machines: a small mean error
    // and a few strongly different pixels are tolerated.
    double total = 0;
    int strong = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            Color a = got.At(x, y), b = want.At(x, y);
            // A pixel's error is its worst channel: (0.95, 0.9, 0.8) against (0.9, 0.6, 0.8) gives
            // 0.3, which also counts as strong.
            float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            total += d;
            if (d > 0.2f) strong++;
        }
    double mean = total / (64 * 64);
    // The two limits catch different faults. A faint shift over the whole picture raises the mean,
    // while 41 pixels that are off by 0.25 give a mean of only 0.0025 and are caught by the count.
    if (mean > 0.01 || strong > 40) {
        auto dir = std::filesystem::temp_directory_path();
        std::string gotPath = (dir / "dollivo-capture_panel-actual.png").string();
        std::string wantPath = (dir / "dollivo-capture_panel-expected.png").string();
        auto a = EncodePng(got), b = EncodePng(want);
        WriteFileAtomic(gotPath, a.data(), a.size());
        WriteFileAtomic(wantPath, b.data(), b.size());
        // This failure doesn't end the test, so the check for red below still runs.
        ADD_FAILURE() << "capture differs (mean " << mean << ", " << strong
                      << " strong pixels); actual " << gotPath << ", expected " << wantPath;
    }
    // Nothing outside the panel got in: no pure red anywhere.
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            // The gradient can't trip this even where its red is strong, because its green stays
            // at 0.3.
            Color c = got.At(x, y);
            ASSERT_FALSE(c.r > 0.98f && c.g < 0.02f && c.b < 0.02f) << x << "," << y;
        }
}

TEST_F(CaptureTest, AlphaPngAndFilesInThePrivateCache) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = GameObject::Create("Empty", canvas);
    panel->transform().SetSizeDelta({400, 400});
    // The parent draws nothing itself. At 20 units to a pixel the dot covers pixels 5 to 14 both
    // ways, so (10, 10) is inside it and (0, 0) is empty.
    MakeImage(panel, "Dot", {0, 0}, {200, 200}, {0, 0, 1, 0.5f});
    Pixels px = Capture::Render(panel, 20, 20, true);
    ASSERT_EQ(px.channels, 4);
    EXPECT_NEAR(px.At(0, 0).a, 0, 1e-6f);       // nothing drawn: transparent
    EXPECT_NEAR(px.At(10, 10).a, 0.5f, 0.01f);  // half-transparent blue, not darkened
    // Premultiplied colour would read 0.5 here instead of 1.
    EXPECT_NEAR(px.At(10, 10).b, 1.0f, 0.02f);

    auto png = Capture::RenderToPng(panel, 20, 20);
    ASSERT_GT(png.size(), 8u);
    // A PNG signature is eight bytes long and has the letter P second; the size check above makes
    // this index valid.
    EXPECT_EQ(png[1], 'P');
    std::string path = Capture::WriteToCache("shared img.png", png);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, Paths::CacheDir() + "/shared img.png");
    struct stat st {};
    ASSERT_EQ(::stat(Paths::CacheDir().c_str(), &st), 0);
    // The mask drops the file type bits. 0700 gives access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadBytes(path, back));
    EXPECT_EQ(back, png);
    Pixels decoded = DecodePng(back);
    EXPECT_EQ(decoded.width, 20);
    // Overwriting replaces the file; no temporary is left behind.
    ASSERT_FALSE(
        Capture::WriteToCache("shared img.png", Capture::RenderToPng(panel, 10, 10)).empty());
    // Expecting exactly one file also relies on the directory holding none when the test starts.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(Paths::CacheDir()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    // A name that climbs out of the directory is refused, reported by an empty path.
    EXPECT_TRUE(Capture::WriteToCache("../escape.png", png).empty());
}

TEST_F(CaptureTest, CaptureLeavesTheScreenFrameIntact) {
    GameObject* panel = Panel();
    // Compared byte for byte with the frame after the capture, so render state left behind by it
    // shows up if it alters what is drawn.
    Pixels before = Frame();
    Capture::Render(panel, 128, 128);
    Pixels after = Frame();
    EXPECT_EQ(before.data, after.data);
    SpritePtr shot = Capture::RenderToSprite(panel, 32, 32);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixelWidth(), 32);
}

}  // namespace
}  // namespace uitest
