/*
 * Checks how records turn into JSON text and back through the JsonRecord functions. The records
 * Inner and Outer list their members in a Visit method, and ToText and FromText work from that
 * list, so each test builds a record, converts it and compares either the text or the reread
 * record. Writing is held to exact bytes, while reading is lenient about members but strict about
 * the text being one JSON object. The default values matter: a member that the input omits or
 * gives in the wrong kind keeps the value it was constructed with.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/JsonRecord.h"

namespace {

using eng::Vec2;
namespace json = eng::json;

enum class Shade : int32_t { none = 0, light = 1, dark = 2 };

struct Inner {
    int32_t count = 4;
    float ratio = 0.25f;
    bool on = true;
    std::string label = "in";

    // One listing serves both directions: the visitor receives each key with a non-const
    // reference, so it can read the member or assign to it. The order of these calls is the order
    // of members in the written text.
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("ratio", ratio);
        v("on", on);
        v("label", label);
    }
    // Floats are compared exactly here, so a round trip passes only if the text restores the same
    // float values.
    bool operator==(const Inner&) const = default;
};

// Members deliberately out of alphabetical order: the order is the format.
struct Outer {
    int32_t zeta = 7;
    std::string name = "x";
    Inner inner;
    std::vector<Inner> list;
    // The defaults differ from entry to entry, which lets the lenient cases show which entries
    // were overwritten and which were kept.
    std::array<int32_t, 3> fixed{1, 2, 3};
    std::array<Vec2, 2> points{Vec2{1, 2}, Vec2{3, 4}};
    Shade shade = Shade::light;
    std::vector<std::string> tags;
    std::vector<bool> flags;
    float alpha = 1.f;

    template <class V>
    void Visit(V& v) {
        v("zeta", zeta);
        v("name", name);
        v("inner", inner);
        v("list", list);
        v("fixed", fixed);
        v("points", points);
        v("shade", shade);
        v("tags", tags);
        v("flags", flags);
        v("alpha", alpha);
    }
    bool operator==(const Outer&) const = default;
};

TEST(JsonRecordTest, NestedRecordRoundTripsByteForByte) {
    Outer rec;
    rec.zeta = -3;
    // The quote must come out escaped, while the three bytes of the UTF-8 check mark pass through
    // unescaped.
    rec.name = "Mi\"a \xE2\x9C\x93";
    rec.inner = {9, 0.1f, false, ""};
    rec.list = {{1, 1.5f, true, "a"}, {2, -0.3f, false, "b"}};
    rec.fixed = {5, 0, -1};
    rec.points = {Vec2{0.1f, -2.f}, Vec2{100.f, 1e-3f}};
    rec.shade = Shade::dark;
    rec.tags = {"Sprites/Char0/Hair/f_hair_3", ""};
    rec.flags = {true, false, true};
    rec.alpha = 0.7f;

    const std::string expected =
        R"({"zeta":-3,"name":"Mi\"a ✓","inner":{"count":9,"ratio":0.1,"on":false,"label":""},)"
        R"("list":[{"count":1,"ratio":1.5,"on":true,"label":"a"},)"
        R"({"count":2,"ratio":-0.3,"on":false,"label":"b"}],"fixed":[5,0,-1],)"
        R"("points":[{"x":0.1,"y":-2.0},{"x":100.0,"y":0.001}],"shade":2,)"
        R"("tags":["Sprites/Char0/Hair/f_hair_3",""],"flags":[true,false,true],"alpha":0.7})";
    const std::string text = json::ToText(rec);
    EXPECT_EQ(text, expected);

    Outer back = json::FromText<Outer>(text);
    EXPECT_EQ(back, rec);
    EXPECT_EQ(json::ToText(back), expected);
}

TEST(JsonRecordTest, WritesDeclarationOrderWhateverOrderWasRead) {
    // The keys arrive in reverse. Reading goes by key, and writing follows Visit again, so count
    // comes first in the result.
    Inner rec = json::FromText<Inner>(R"({"label":"l","on":false,"ratio":2.5,"count":1})");
    EXPECT_EQ(json::ToText(rec), R"({"count":1,"ratio":2.5,"on":false,"label":"l"})");
}

TEST(JsonRecordTest, FloatsUseTheShortestFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal rounds to 16777216 and that is
    // the text expected. 1e-45f becomes the smallest positive float, and 3.4028235e38f is the
    // largest finite one.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.f, "1.0"},
        {-0.5f, "-0.5"},
        {100.f, "100.0"},
        {0.f, "0.0"},
        {16777217.f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {123.456f, "123.456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Inner rec;
        rec.ratio = c.value;
        std::string text = json::ToText(rec);
        // The comma pins the end of the number: without it a longer text such as 0.10000000149
        // would also match 0.1. It relies on ratio not being the last member of Inner.
        EXPECT_NE(text.find(std::string("\"ratio\":") + c.text + ","), std::string::npos) << text;
        float back = json::FromText<Inner>(text).ratio;
        // Comparing bytes is stricter than ==, which would accept -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << "not the same float";
    }
}

TEST(JsonRecordTest, LenientReadingTable) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(Outer&)> expect;  // edits a fresh record into the expected one
    };
    // An empty lambda means the input must leave the defaults as they are. For example, 4294967296
    // does not fit int32_t, so zeta stays 7, while 3.0 has no fraction and is accepted as 3.
    const std::vector<Case> cases = {
        {"empty object keeps construction values", "{}", [](Outer&) {}},
        {"unknown members are ignored", R"({"nope":1,"zeta":3,"more":{"a":[1]}})",
         [](Outer& o) { o.zeta = 3; }},
        {"text where a number is expected", R"({"zeta":"3"})", [](Outer&) {}},
        {"number where a text is expected", R"({"name":5})", [](Outer&) {}},
        {"null members", R"({"name":null,"zeta":null,"inner":null})", [](Outer&) {}},
        {"int out of range", R"({"zeta":4294967296})", [](Outer&) {}},
        {"whole float into an int", R"({"zeta":3.0})", [](Outer& o) { o.zeta = 3; }},
        {"fraction into an int", R"({"zeta":3.5})", [](Outer&) {}},
        {"bool from a number", R"({"inner":{"on":0}})", [](Outer&) {}},
        {"integer into a float", R"({"alpha":2})", [](Outer& o) { o.alpha = 2.f; }},
        {"array where an object is expected", R"({"inner":[1,2]})", [](Outer&) {}},
        {"object where a list is expected", R"({"list":{"count":1}})", [](Outer&) {}},
        {"nested record missing members", R"({"inner":{"count":11}})",
         [](Outer& o) { o.inner.count = 11; }},
        {"shorter fixed array keeps the rest", R"({"fixed":[9]})",
         [](Outer& o) {
             o.fixed = {9, 2, 3};
         }},
        {"longer fixed array is cut", R"({"fixed":[9,8,7,6,5]})",
         [](Outer& o) {
             o.fixed = {9, 8, 7};
         }},
        {"wrong entry in a fixed array", R"({"fixed":[9,"x",7]})",
         [](Outer& o) {
             // The bad entry is skipped without shifting the others: index 1 keeps its default 2
             // and the 7 still lands at index 2.
             o.fixed = {9, 2, 7};
         }},
        {"point with one member", R"({"points":[{"x":5}]})",
         [](Outer& o) {
             // Only x was given, so y keeps the 2 of the default point {1, 2}; the second point is
             // not touched.
             o.points[0] = Vec2{5, 2};
         }},
        {"list entries of the wrong kind become new entries", R"({"list":[{"count":1},5]})",
         [](Outer& o) {
             // The entry 5 is not an object, yet it still takes a place in the list as a default
             // Inner with count 4.
             o.list.resize(2);
             o.list[0].count = 1;
         }},
        {"list replaces, it is not merged", R"({"tags":["a"],"flags":[false]})",
         [](Outer& o) {
             o.tags = {"a"};
             o.flags = {false};
         }},
        {"enum from its integer", R"({"shade":0})", [](Outer& o) { o.shade = Shade::none; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outer expected;
        c.expect(expected);
        Outer got;
        ASSERT_NO_THROW(got = json::FromText<Outer>(c.text));
        EXPECT_EQ(got, expected);
    }
}

TEST(JsonRecordTest, TextThatIsNotAnObjectThrowsParseError) {
    // Several of these are valid JSON, such as 42, null and [1,2], but their top level is not an
    // object. The last one starts with a complete object and fails on what follows it.
    const char* cases[] = {"",   "   ",  "not json", "{\"zeta\":",        "[1,2]",
                           "42", "null", "\"text\"", "{\"a\":1} trailing"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(json::FromText<Outer>(text), json::ParseError);
    }
    // One typed error that generic guards also catch.
    static_assert(std::is_base_of_v<std::runtime_error, json::ParseError>);
    Outer rec;
    // The rule also holds for a value that is already parsed, where no text parser is involved.
    EXPECT_THROW(json::FromJson(json::Json::array(), rec), json::ParseError);
}

TEST(JsonRecordTest, InvalidUtf8IsWrittenWithoutThrowing) {
    Inner rec;
    // The bytes FF and FE never occur in UTF-8. The space after them also ends the hex escape,
    // which would otherwise swallow the e of "end".
    rec.label = "bad \xFF\xFE end";
    std::string text;
    ASSERT_NO_THROW(text = json::ToText(rec));
    // Only the absence of an exception is checked; the label need not come back with its original
    // bytes.
    EXPECT_NO_THROW(json::FromText<Inner>(text));
}

}  // namespace
