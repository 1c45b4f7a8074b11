// Sprites decoded ahead on the engine's workers load exactly as sprites read
// on first use, damaged ones included, and a cache cleared mid-way drops them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/render/PngEncoder.h"
#include "tests/support/TestBase.h"

namespace eng::test {
namespace {

// Builds a content folder with twelve sound sprites, one with a side file, and one cut short, so
// both tests meet good and refused images.
class SpritePreloadTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        dir_ = Root() + "/content";
        std::filesystem::create_directories(dir_ + "/Art");
        for (int i = 0; i < kCount; i++) {
            std::vector<uint8_t> px(size_t(16 + i) * 9 * 4);
            // The value wraps at 256 and starts at i, so neighbouring bytes differ and each sprite
            // has its own pixels. A mix-up between two workers' results would show.
            for (size_t k = 0; k < px.size(); k++) px[k] = uint8_t(k * 7 + size_t(i));
            Write("Art/s" + std::to_string(i) + ".png", EncodePng(px.data(), 16 + i, 9, 4));
        }
        std::ofstream(dir_ + "/Art/s1.meta.json") << R"({"w": 40, "h": 30, "x": 2, "y": 3})";
        std::vector<uint8_t> cut = EncodePng(std::vector<uint8_t>(64, 1).data(), 4, 4, 4);
        // A PNG ends with a 12-byte IEND chunk, so losing 20 bytes also cuts into the chunk before
        // it.
        cut.resize(cut.size() - 20);
        Write("Art/cut.png", cut);
        Paths::SetContentDirs({dir_});
    }
    void Write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_ + "/" + rel, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> PixelsOf(const SpritePtr& s) {
        auto* surf = static_cast<SDL_Surface*>(s->surface());
        std::vector<uint8_t> out;
        for (int y = 0; y < surf->h; y++) {
            // Rows are stepped by pitch, which may be wider than the pixels, and only w * 4 bytes
            // are kept, so padding never enters the comparison.
            const auto* row = static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch;
            out.insert(out.end(), row, row + surf->w * 4);
        }
        return out;
    }
    static constexpr int kCount = 12;
    std::string dir_;
};

TEST_F(SpritePreloadTest, PreloadedSpritesEqualSpritesReadOnFirstUse) {
    std::vector<std::string> paths = Resources::SpritesIn("Art");
    // Twelve sprites and the cut one; the .meta.json file must not be listed.
    ASSERT_EQ(paths.size(), size_t(kCount + 1));
    EXPECT_EQ(paths.front(), "Art/cut");
    std::vector<SpritePtr> direct;
    for (const auto& p : paths) direct.push_back(Resources::LoadSprite(p));
    // The pointers in direct keep the first sprites for comparison, while the emptied cache makes
    // the preload decode them again.
    Resources::ClearCache();

    Resources::Preload(paths);
    // Some are taken while the workers still decode, the rest once they are done.
    SpritePtr early = Resources::LoadSprite(paths[3]);
    Resources::FinishPreloads();
    for (size_t i = 0; i < paths.size(); i++) {
        SCOPED_TRACE(paths[i]);
        SpritePtr s = Resources::LoadSprite(paths[i]);
        ASSERT_EQ(bool(s), bool(direct[i]));
        if (!s) continue;
        EXPECT_EQ(s->size(), direct[i]->size());
        EXPECT_EQ(s->trim(), direct[i]->trim());
        EXPECT_EQ(PixelsOf(s), PixelsOf(direct[i]));
    }
    // Compares pointers: finishing the preloads must not replace a sprite that was already handed
    // out.
    EXPECT_EQ(Resources::LoadSprite(paths[3]), early);
    // The PNG is 17 by 9, so 40 by 30 can only come from the side file.
    EXPECT_EQ(Resources::LoadSprite("Art/s1")->size(), (Vec2{40, 30}));
    EXPECT_TRUE(Logged("Sprite Art/cut is refused")) << testing::PrintToString(LogLines());
}

TEST_F(SpritePreloadTest, ClearingTheCacheDropsWhatWasAskedForAhead) {
    Resources::Preload(Resources::SpritesIn("Art"));
    // No FinishPreloads comes first, so decoding may still be under way when the cache is cleared.
    Resources::ClearCache();
    // Asked again after the clear, they decode from the files again.
    std::filesystem::remove(dir_ + "/Art/s2.png");
    // With its file gone, s2 could only come from the dropped preload, so null proves the drop; s5
    // still has its file and loads.
    EXPECT_EQ(Resources::LoadSprite("Art/s2"), nullptr);
    EXPECT_NE(Resources::LoadSprite("Art/s5"), nullptr);
}

}  // namespace
}  // namespace eng::test
