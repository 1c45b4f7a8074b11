/*
 * Feeds damaged or hostile-sized JSON and PNG input to the platform's readers and checks that they
 * refuse it through their normal failure path. The first test drives the bounded JSON parser
 * directly; the fixture tests then send the same kind of text through stored records, content
 * assets, service files and device profiles. The sprite tests load damaged files by name and read
 * the log for the reason, while the last one builds its broken PNGs in memory from a good one.
 * Ordinary input is checked beside the bad, so a reader that refused everything would fail too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/JsonParse.h"
#include "platform/JsonRecord.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/render/PngEncoder.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/ServiceSupport.h"
#include "tests/support/TestBase.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Damaged content kept as it was found: a sprite declaring 30000x30000 pixels,
// one whose header alone asks for gigabytes, and a 106-byte one whose text
// chunk declares 2 GB (the decoder it replaced waited on it for minutes).
std::string DamagedDir() {
    return std::string(DOLLIVO_TESTS_DIR) + "/platform/damaged";
}

// levels of open, then inner, then the closes.
std::string Deep(int levels, const std::string& open, const std::string& close,
                 const std::string& inner = "") {
    std::string text;
    // The size is known in advance, so the loops append without regrowing the text: 100000 levels
    // of "[" and "]" reserve 200000 bytes.
    text.reserve(size_t(levels) * (open.size() + close.size()) + inner.size());
    for (int i = 0; i < levels; i++) text += open;
    text += inner;
    for (int i = 0; i < levels; i++) text += close;
    return text;
}

// Smallest record the JSON readers can fill. Visit ties each key to its field, and "list" is the
// key under which the deep text below puts its brackets.
struct Rec {
    int32_t n = 0;
    std::vector<int32_t> list;
    template <class V>
    void Visit(V& v) {
        v("n", n);
        v("list", list);
    }
};

TEST(BoundedJsonTest, DeepOrHugeTextsAreRefusedAndOrdinaryOnesParse) {
    // Both sides of each bound matter. The long text is two quotes around kMaxTextBytes letters,
    // so it is two bytes over. In the bracket case an escaped quote sits between the two runs, so
    // a depth count that took it for the end of the text would go on to count 1000 open braces.
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    } cases[] = {
        {"arrays 100000 deep", Deep(100000, "[", "]"), false},
        {"objects 10000 deep", Deep(10000, "{\"a\":", "}", "1"), false},
        {"just over the nesting bound", Deep(json::kMaxNesting + 1, "[", "]"), false},
        {"at the nesting bound", Deep(json::kMaxNesting, "[", "]"), true},
        {"too long", "\"" + std::string(json::kMaxTextBytes, 'x') + "\"", false},
        {"brackets inside texts do not nest",
         "{\"a\": \"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}", true},
        {"an ordinary record", R"({"n": 3, "list": [1, 2]})", true},
        {"not JSON", "{\"n\": ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const auto j = json::ParseBounded(c.text, &why);
        EXPECT_EQ(!j.is_discarded(), c.parses);
        // The reason must be filled exactly when parsing fails; a successful parse leaves it
        // empty.
        EXPECT_EQ(why.empty(), c.parses) << why;
    }
}

class BoundedInputTest : public testsupport::TestBase {
  protected:
    void TearDown() override {
        // The profile is reached through static calls, so it outlives the fixture and would carry
        // over into the next test without this reset.
        DeviceProfile::Reset();
        TestBase::TearDown();
    }
    void WriteText(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a reader opens the path.
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(BoundedInputTest, EveryReaderTakesADeepTextForDamage) {
    const std::string deep = "{\"list\": " + Deep(100000, "[", "]") + "}";

    // A stored record.
    EXPECT_THROW(json::FromStoredText<Rec>(deep), json::ParseError);
    EXPECT_THROW(json::FromText<Rec>(deep), json::ParseError);

    // A content asset: missing, with an error.
    const std::string content = Root() + "/content";
    WriteText(content + "/Data/Deep.json", deep);
    Paths::SetContentDirs({content});
    EXPECT_EQ(Resources::LoadJson("Data/Deep"), nullptr);
    EXPECT_TRUE(Logged("Data/Deep is not valid JSON")) << testing::PrintToString(LogLines());

    // A stand-in's file: moved aside, never parsed.
    WriteText(DataDir() + "/notifications.json", deep);
    EXPECT_FALSE(services_detail::LoadStore("notifications.json"));
    EXPECT_TRUE(fs::exists(DataDir() + "/notifications.json.damaged"));

    // A device profile.
    std::string error;
    EXPECT_FALSE(DeviceProfile::LoadJson(deep, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(BoundedInputTest, OversizedSpritesAreRefusedFromTheirHeader) {
    Paths::SetContentDirs({DamagedDir()});
    for (const char* name : {"Huge", "HeaderBomb"}) {
        SCOPED_TRACE(name);
        // Both names expect the same message, so a line left from the first sprite would let the
        // second pass unnoticed.
        ClearLog();
        EXPECT_EQ(Resources::LoadSprite(name), nullptr);
        EXPECT_TRUE(Logged("is too large")) << testing::PrintToString(LogLines());
        std::ifstream in(DamagedDir() + "/" + name + ".png", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // Rules out a missing or stubby file, whose empty decode would say nothing about the
        // declared size.
        ASSERT_GE(bytes.size(), kPngHeaderBytes);
        EXPECT_TRUE(DecodePng(bytes).data.empty());
    }
    // A picture of the game's own size still reads.
    const std::vector<uint8_t> png = EncodePng(std::vector<uint8_t>(1680 * 4 * 4, 200).data(), 1680, 4, 4);
    const Pixels back = DecodePng(png);
    EXPECT_EQ(back.width, 1680);
    EXPECT_EQ(back.height, 4);
}


TEST_F(BoundedInputTest, ASpriteWithAChunkPastTheEndLoadsAsNullAtOnce) {
    Paths::SetContentDirs({DamagedDir()});
    EXPECT_EQ(Resources::LoadSprite("ChunkPastEnd"), nullptr);
    EXPECT_TRUE(Logged("Sprite ChunkPastEnd is refused: the PNG chunk tEXt runs past the end"))
        << testing::PrintToString(LogLines());
}

TEST_F(BoundedInputTest, PngChunksMustLieInsideTheFile) {
    const std::vector<uint8_t> good = EncodePng(std::vector<uint8_t>(8 * 8 * 4, 90).data(), 8, 8, 4);
    ASSERT_TRUE(PngRefusal(good.data(), good.size()).empty());
    // Copies the good picture and overwrites four bytes, high byte first as PNG stores lengths:
    // 0x80000000 becomes 80 00 00 00.
    auto withLength = [&](size_t at, uint32_t length) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; i++) b[at + size_t(i)] = uint8_t(length >> (24 - 8 * i));
        return b;
    };
    // Each chunk spends 12 bytes on length, type and checksum, and the header holds 13 more, so
    // the next chunk's length field starts at byte 33.
    const size_t idat = 8 + 12 + 13;  // after the signature and the header chunk
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut before the end marker", {good.begin(), good.end() - 12}},
        {"cut inside a chunk's checksum", {good.begin(), good.begin() + long(idat) + 10}},
        {"a length past the end", withLength(idat, uint32_t(good.size()))},
        {"a length over 2^31", withLength(idat, 0x80000000u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(PngRefusal(c.bytes.data(), c.bytes.size()), "");
        EXPECT_TRUE(DecodePng(c.bytes).data.empty());
    }
    // Bytes after the end marker change nothing.
    std::vector<uint8_t> trailing = good;
    trailing.insert(trailing.end(), 5, 0);
    EXPECT_EQ(DecodePng(trailing).width, 8);
}

}  // namespace
}  // namespace eng::test
