// Layouts as data: nesting with overrides, repeats, field and reference
// binding (paths, default names, lists), instantiation order, clones of
// objects inside a layout, and the validator's reports on broken layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Layout.h"
#include "platform/Paths.h"
#include "tests/platform/CoreTestSupport.h"

namespace eng::coretest {
namespace {

// Test components, registered under names no game type uses.
struct LtText : Component {
    std::string text;
    Color color = Color::White();
    int size = 10;
    // The strings are the keys a layout uses for these fields. A key that is not passed to f here
    // counts as an unknown field, as the misspelt "txet" in the validator cases shows.
    void Serialize(Fields& f) override {
        f("text", text);
        f("color", color);
        f("size", size);
    }
};
ENG_REGISTER_COMPONENT(LtText);

struct LtImage : Component {
    SpritePtr sprite;
    void Serialize(Fields& f) override { f("sprite", sprite); }
};
ENG_REGISTER_COMPONENT(LtImage);

struct LtButton : Behaviour {
    std::string label;
    Ref<LtText> text;  // left out in the layouts: the child "Text"
    // Not passed to Serialize, so a layout cannot set it. It holds whether the reference was
    // already bound when Awake ran, which cannot be told afterwards.
    bool textAtAwake = false;
    void Serialize(Fields& f) override {
        f("label", label);
        f("text", text);
    }
    void Awake() override {
        textAtAwake = bool(text);
        // The line holds the object's name at the moment of the call, for example "BtSave.Awake",
        // so the log shows both which objects woke and in what order.
        Record(gameObject()->name() + ".Awake");
    }
};
ENG_REGISTER_COMPONENT(LtButton);

struct LtCell : Behaviour {
    Ref<LtText> title;
    Ref<GameObject> icon;  // left out: the child "Icon"
    // A copy taken in Awake. Later checks compare it with the overridden text, which proves that
    // the override was applied before Awake and not after it.
    std::string titleAtAwake;
    void Serialize(Fields& f) override {
        f("title", title);
        f("icon", icon);
    }
    void Awake() override {
        titleAtAwake = title ? title->text : "(none)";
        Record(gameObject()->name() + ".Awake");
    }
};
ENG_REGISTER_COMPONENT(LtCell);

// The template object of the shop, cloned at run time.
struct LtItem : Behaviour {
    Ref<LtText> label;     // inside the template
    Ref<GameObject> self;  // the template itself
    Ref<GameObject> tab;   // outside it, in the same layout
    Ref<GameObject> root;  // the layout root
    Ref<GameObject> icon;  // left out: the child "Icon"
    // The keys match the member names; icon is the one meant to be left out, so that it binds
    // through its default name.
    void Serialize(Fields& f) override {
        f("label", label);
        f("self", self);
        f("tab", tab);
        f("root", root);
        f("icon", icon);
    }
    void Awake() override { Record(gameObject()->name() + ".Awake"); }
};
ENG_REGISTER_COMPONENT(LtItem);

struct LtShop : Behaviour {
    // A layout gives the mode as an integer, not as a name: the validator case with "two" expects
    // the complaint that it must be an integer.
    enum class Mode { A, B, C };
    Ref<LtButton> btSave;  // left out: "BtSave"
    Ref<GameObject> panel;
    Ref<LtText> firstTitle;
    Ref<GameObject> missingThing;  // left out, and nothing is named so
    std::vector<Ref<LtCell>> cells, lastTwo;
    std::vector<Ref<GameObject>> tabs, rows;
    // The plain fields start at values unlike those the fixture test expects, so a field that was
    // never bound fails its check. Speed, for instance, starts at 0 and must arrive as 2.5.
    float speed = 0;
    bool flag = false;
    Vec2 offset;
    Color tint;
    Mode mode = Mode::A;
    std::vector<int> prices, assetPrices;
    Template cellTemplate, cellLayout;
    bool boundAtAwake = false;

    void Serialize(Fields& f) override {
        f("btSave", btSave);
        f("panel", panel);
        f("firstTitle", firstTitle);
        f("missingThing", missingThing);
        f("cells", cells);
        f("lastTwo", lastTwo);
        f("tabs", tabs);
        f("rows", rows);
        f("speed", speed);
        f("flag", flag);
        f("offset", offset);
        f("tint", tint);
        f("mode", mode);
        f("prices", prices);
        f("assetPrices", assetPrices);
        f("cellTemplate", cellTemplate);
        f("cellLayout", cellLayout);
    }
    void Awake() override {
        // The size test must precede cells[2], since && stops there when the list is shorter.
        // missingThing is left out of the condition because it is expected to stay empty.
        boundAtAwake = btSave && panel && firstTitle && cells.size() == 3 && cells[2] &&
                       speed == 2.5f && bool(cellTemplate);
        Record(gameObject()->name() + ".Awake");
    }
};
ENG_REGISTER_COMPONENT(LtShop);

std::string FixtureDir() {
    return std::string(DOLLIVO_TESTS_DIR) + "/platform/fixtures";
}

class LayoutTest : public CoreTest {
  protected:
    // savedDirs_ is filled before the first ASSERT because gtest calls TearDown even when SetUp
    // fails, and TearDown restores the directories from it. The cache is cleared after the switch
    // so that content loaded under the earlier directories is not reused for the same path.
    void SetUp() override {
        CoreTest::SetUp();
        savedDirs_ = Paths::ContentDirs();
        std::string tmpl = (std::filesystem::temp_directory_path() / "layout-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of tmpl, and tmp_
        // can take the name only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp_ = tmpl;
        Paths::SetContentDirs({FixtureDir(), tmp_});
        Resources::ClearCache();
    }
    void TearDown() override {
        CoreTest::TearDown();
        Paths::SetContentDirs(savedDirs_);
        Resources::ClearCache();
        // With an error_code, remove_all reports a failure through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }
    // Writes <tmp>/<path>.json.
    void Write(const std::string& path, const std::string& json) {
        auto file = std::filesystem::path(tmp_) / (path + ".json");
        // Paths may contain folders: Write("Bad/Leaf", ...) needs the folder Bad to exist before
        // the stream can create Leaf.json in it.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before a test loads it.
        std::ofstream(file) << json;
    }
    // Matches part of a message, so a case passes as long as the wanted problem is among those
    // reported, whatever else is listed.
    static bool Has(const std::vector<std::string>& problems, const std::string& text) {
        for (auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (auto& l : lines) out += "  " + l + "\n";
        return out;
    }

    std::vector<std::string> savedDirs_;
    std::string tmp_;
};

TEST_F(LayoutTest, FixtureLayoutsValidateClean) {
    // The same fixtures are checked by path and then through the scan of all content. ValidateAll
    // must also accept LayoutTest/Data, which is no layout, without reporting it.
    auto problems = Layouts::Validate("LayoutTest/Shop");
    EXPECT_TRUE(problems.empty()) << Join(problems);
    problems = Layouts::ValidateAll();
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // Validation runs no game code and leaves nothing behind.
    EXPECT_TRUE(HookLog().empty());
    EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());
}

TEST_F(LayoutTest, InstantiateBuildsNestedOverriddenAndRepeatedObjects) {
    GameObject* shop = Layouts::Instantiate("LayoutTest/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Errors().empty()) << Join(Errors());
    EXPECT_EQ(shop->name(), "Shop");
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(shop->scene(), SceneManager::GetActiveScene());

    // Repeat: three cells from one nested layout, each with its own override.
    GameObject* grid = shop->FindChild("Panel/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 3u);
    for (int i = 0; i < 3; i++) {
        GameObject* cell = grid->GetChild(size_t(i));
        EXPECT_EQ(cell->name(), "Cell" + std::to_string(i));
        auto* c = cell->GetComponent<LtCell>();
        ASSERT_NE(c, nullptr);
        // All three cells have a child called Title, so this shows that a reference resolves
        // within its own nested layout and not to the first match in the shop.
        EXPECT_EQ(c->title.get(), cell->FindChild("Title")->GetComponent<LtText>());
        // The text comes from the override at the site with the repeat index filled in, so cell 2
        // must have seen "Item 2" by its Awake.
        EXPECT_EQ(c->titleAtAwake, "Item " + std::to_string(i));
        EXPECT_EQ(c->icon.get(), cell->FindChild("Icon"));
        EXPECT_EQ(cell->transform().sizeDelta(), Vec2(160, 160));
    }

    // Nested layout renamed at the site, its component merged, a child overridden.
    GameObject* save = shop->FindChild("BtSave");
    ASSERT_NE(save, nullptr);
    auto* button = save->GetComponent<LtButton>();
    ASSERT_NE(button, nullptr);
    // An override for a component that the nested layout already has must change that component.
    // Adding a second one would make this count 2.
    EXPECT_EQ(save->GetComponents<LtButton>().size(), 1u);
    EXPECT_EQ(button->label, "Save");
    ASSERT_TRUE(button->text);
    EXPECT_EQ(button->text->text, "Save");
    EXPECT_EQ(button->text->size, 32);  // untouched by the override
    EXPECT_TRUE(button->textAtAwake);
    EXPECT_EQ(save->transform().sizeDelta(), Vec2(200, 80));
    EXPECT_EQ(save->transform().anchoredPosition(), Vec2(0, -400));
    // FindChild has to find inactive objects too, or this line and the next would call activeSelf
    // on null.
    EXPECT_EQ(shop->FindChild("Panel/Tabs/B")->activeSelf(), false);
    EXPECT_EQ(shop->FindChild("Panel/Template")->activeSelf(), false);
}

TEST_F(LayoutTest, FieldsAndReferencesBindBeforeAwakeParentFirst) {
    GameObject* shop = Layouts::Instantiate("LayoutTest/Shop");
    ASSERT_NE(shop, nullptr);
    auto* s = shop->GetComponent<LtShop>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->boundAtAwake);
    // Awake runs down the tree from the root; the inactive template sleeps.
    EXPECT_EQ(Only(".Awake"),
              (Lines{"Shop.Awake", "Cell0.Awake", "Cell1.Awake", "Cell2.Awake", "BtSave.Awake"}));

    GameObject* grid = shop->FindChild("Panel/Grid");
    EXPECT_EQ(s->btSave.get(),
              shop->FindChild("BtSave")->GetComponent<LtButton>());  // btSave -> BtSave
    EXPECT_EQ(s->panel.get(), shop->FindChild("Panel"));
    EXPECT_EQ(s->firstTitle.get(), grid->FindChild("Cell0/Title")->GetComponent<LtText>());
    // A reference that was left out and whose default name matches nothing stays empty without
    // being a fault: the same layout validates with no problems. A path that is written out and
    // matches nothing is reported.
    EXPECT_FALSE(s->missingThing);
    ASSERT_EQ(s->cells.size(), 3u);
    for (size_t i = 0; i < 3; i++)
        EXPECT_EQ(s->cells[i].get(), grid->GetChild(i)->GetComponent<LtCell>());
    // The list starts at the second cell, so entry 0 is cells[1] and entry 1 is cells[2].
    ASSERT_EQ(s->lastTwo.size(), 2u);
    EXPECT_EQ(s->lastTwo[0].get(), s->cells[1].get());
    EXPECT_EQ(s->lastTwo[1].get(), s->cells[2].get());
    ASSERT_EQ(s->tabs.size(), 2u);
    EXPECT_EQ(s->tabs[1].get(), shop->FindChild("Panel/Tabs/B"));
    ASSERT_EQ(s->rows.size(), 3u);
    EXPECT_EQ(s->rows[0].get(), grid->GetChild(0));

    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->offset, Vec2(3, 4));
    // Alpha comes from an 8-bit value, 128 / 255 or about 0.502, hence the tolerance; red is full
    // and compares exactly.
    EXPECT_NEAR(s->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(s->tint.r, 1.f);
    EXPECT_EQ(s->mode, LtShop::Mode::C);
    EXPECT_EQ(s->prices, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(s->assetPrices, (std::vector<int>{5, 6, 7}));

    // A template field: an object of this layout, or a layout by path.
    ASSERT_TRUE(s->cellTemplate);
    // A template is a handle to the JSON node that describes the object, so its name can be read
    // without instantiating anything.
    EXPECT_EQ((*s->cellTemplate.node())["name"], "Template");
    ASSERT_TRUE(s->cellLayout);
    // This copy is made from the nested layout itself, not from its use in the shop. It therefore
    // has the plain name "Cell" and the text "cell" instead of the repeat's "Cell0" and "Item 0".
    // The last argument is checked against position(), not anchoredPosition().
    GameObject* extra = Layouts::Instantiate(s->cellLayout, grid, Vec2(50, 60));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name(), "Cell");
    EXPECT_EQ(extra->GetComponent<LtCell>()->titleAtAwake, "cell");
    EXPECT_NEAR(extra->transform().position().x, 50, 1e-3);
    EXPECT_NEAR(extra->transform().position().y, 60, 1e-3);
}

TEST_F(LayoutTest, InstancesAreIndependent) {
    GameObject* a = Layouts::Instantiate("LayoutTest/Shop");
    GameObject* b = Layouts::Instantiate("LayoutTest/Shop");
    ASSERT_TRUE(a && b);
    // Both shops hold the same names, so a lookup that searched the whole scene could bind b's
    // panel to a's object.
    EXPECT_EQ(b->GetComponent<LtShop>()->panel.get(), b->FindChild("Panel"));
    EXPECT_EQ(a->GetComponent<LtShop>()->panel.get(), a->FindChild("Panel"));
    Destroy(a);
    Step();
    // Checked once a has been destroyed and a step has run: b's cells must not depend on anything
    // that belonged to a.
    EXPECT_TRUE(b->GetComponent<LtShop>()->cells[0]);
}

// Shared by the clone and the clone of the clone. It returns void because ASSERT_NE needs that,
// and a failed ASSERT leaves only this function, so the calling test goes on.
void ExpectItemRefs(GameObject* clone, GameObject* shop) {
    auto* item = clone->GetComponent<LtItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->label.get(), clone->FindChild("Label")->GetComponent<LtText>())
        << "inside: the clone's own";
    EXPECT_EQ(item->self.get(), clone);
    EXPECT_EQ(item->icon.get(), clone->FindChild("Icon"));
    EXPECT_EQ(item->tab.get(), shop->FindChild("Panel/Tabs/A")) << "outside: the original's";
    EXPECT_EQ(item->root.get(), shop);
}

TEST_F(LayoutTest, CloneOfATemplateObjectResolvesInsideToTheCloneOutsideToTheOriginal) {
    GameObject* shop = Layouts::Instantiate("LayoutTest/Shop");
    ASSERT_NE(shop, nullptr);
    GameObject* tmpl = shop->FindChild("Panel/Template");
    GameObject* grid = shop->FindChild("Panel/Grid");
    // Empties the log of the lines from building the shop, so that the later checks see only what
    // the clones cause.
    Take();

    GameObject* clone = Layouts::Clone(tmpl, grid);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(Errors().empty()) << Join(Errors());
    EXPECT_NE(clone, tmpl);
    EXPECT_EQ(clone->name(), "Template");
    EXPECT_EQ(clone->parent(), grid);
    EXPECT_FALSE(clone->activeSelf());  // the original's flag
    // Awake is held back while the clone is inactive. It runs on SetActive(true), and since the
    // name is set before that, the line reads "Item0.Awake".
    EXPECT_TRUE(HookLog().empty());
    clone->SetName("Item0");
    clone->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Item0.Awake"}));
    ExpectItemRefs(clone, shop);

    // A clone of the clone resolves the same way.
    GameObject* again = Layouts::Clone(clone, grid, Vec2(123, 456));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->name(), "Item0");
    ExpectItemRefs(again, shop);
    EXPECT_NEAR(again->transform().position().x, 123, 1e-3);
    EXPECT_NEAR(again->transform().position().y, 456, 1e-3);

    // A nested layout's root clones with its own scope and its overrides.
    GameObject* cell = Layouts::Clone(grid->GetChild(1), shop);
    ASSERT_NE(cell, nullptr);
    auto* c = cell->GetComponent<LtCell>();
    EXPECT_EQ(c->title.get(), cell->FindChild("Title")->GetComponent<LtText>());
    EXPECT_EQ(c->titleAtAwake, "Item 1");

    // The whole layout clones too.
    GameObject* shop2 = Layouts::Clone(shop, nullptr);
    ASSERT_NE(shop2, nullptr);
    EXPECT_EQ(shop2->GetComponent<LtShop>()->panel.get(), shop2->FindChild("Panel"));
    EXPECT_TRUE(Errors().empty()) << Join(Errors());

    // Objects made in code have no layout to clone from.
    EXPECT_EQ(Layouts::Clone(Make("Plain"), nullptr), nullptr);
    EXPECT_EQ(Layouts::Clone(nullptr, nullptr), nullptr);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(LayoutTest, MissingLayoutIsNullNotACrash) {
    EXPECT_FALSE(Layouts::Load("LayoutTest/NoSuchLayout"));
    EXPECT_EQ(Layouts::Instantiate("LayoutTest/NoSuchLayout"), nullptr);
    // A default-constructed Template refers to no node and gives null, just like a path that
    // cannot be loaded.
    EXPECT_EQ(Layouts::Instantiate(Template{}), nullptr);
    EXPECT_EQ(Layouts::Instantiate("../../etc/passwd"), nullptr);
    EXPECT_FALSE(Layouts::Load("LayoutTest/Data"));  // data, not a layout
    // The JSON stops in the middle of a list. The last check then shows that none of the failed
    // calls left a partly built object in the scene.
    Write("Broken/Truncated", "{\"name\": \"X\", \"children\": [");
    EXPECT_EQ(Layouts::Instantiate("Broken/Truncated"), nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());
}

TEST_F(LayoutTest, LayoutCycleIsReportedNotAStackOverflow) {
    Write("Cyc/A", R"({"name": "A", "children": [{"layout": "Cyc/B"}]})");
    // The leaf comes after the nesting that closes the cycle, so finding it later proves that the
    // rest of B is still built once that one child is refused.
    Write("Cyc/B", R"({"name": "B", "children": [{"layout": "Cyc/A"}, {"name": "Leaf"}]})");
    // Eight self-nestings per level would be billions of objects without the check.
    Write("Cyc/Self", R"({"name": "S", "children": [{"repeat": 8, "layout": "Cyc/Self"}]})");
    auto problems = Layouts::Validate("Cyc/A");
    EXPECT_TRUE(Has(problems, "layout cycle Cyc/A -> Cyc/B -> Cyc/A")) << Join(problems);
    problems = Layouts::Validate("Cyc/Self");
    EXPECT_TRUE(Has(problems, "layout cycle")) << Join(problems);
    // At most one report for each of the eight repeats: the search must stop at the first
    // self-nesting instead of following every copy further down.
    EXPECT_LE(problems.size(), 8u);

    GameObject* a = Layouts::Instantiate("Cyc/A");  // made as far as it goes, with an error
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->FindChild("B/Leaf"), nullptr);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(LayoutTest, LayoutsTooLargeOrTooDeepAreRefusedWhole) {
    // The extra directory is needed for RepeatBomb only. TearDown puts the saved list back, so
    // other tests do not see it.
    Paths::SetContentDirs({FixtureDir(), tmp_, std::string(DOLLIVO_TESTS_DIR) + "/platform/damaged"});
    std::string deep;
    // The closing loop must run as often as this one. The text is then well-formed JSON, and its
    // depth alone is the reason for the refusal.
    for (int i = 0; i < 100000; i++) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 100000; i++) deep += "]}";
    Write("Big/Deep", deep);
    // Nested layouts count with the layout that holds them: 150 x 150 objects.
    Write("Big/Cell", R"({"name": "Cell", "children": [{"name": "Dot", "repeat": 150}]})");
    // Each file alone describes 151 objects. Together they give 1 + 150 x 151 = 22651, above the
    // limit of 20000, so the count has to include nested content.
    Write("Big/Grid", R"({"name": "Grid", "children": [{"layout": "Big/Cell", "repeat": 150}]})");
    // The accepted counterpart: 1 + 100 x 151 = 15101 objects stay below the limit.
    Write("Big/Fine", R"({"name": "Fine", "children": [{"layout": "Big/Cell", "repeat": 100}]})");
    // RepeatBomb, found in damaged content: 95 bytes that would be 10000 x 10000 objects.
    for (const char* path : {"RepeatBomb", "Big/Deep", "Big/Grid"}) {
        SCOPED_TRACE(path);
        // Without this, an error left by the previous path would satisfy the check on Errors() for
        // the current one.
        ClearLog();
        EXPECT_EQ(Layouts::Instantiate(path), nullptr);
        EXPECT_FALSE(Errors().empty());
        EXPECT_FALSE(Layouts::Validate(path).empty());
    }
    EXPECT_TRUE(Has(Layouts::Validate("RepeatBomb"), "more than 20000 objects"));
    // Must come before Big/Fine is built, since that adds a root. It shows that a refused layout
    // leaves no partial tree.
    EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());

    GameObject* fine = Layouts::Instantiate("Big/Fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->childCount(), 100u);
}

// One broken layout per case and the problem the validator must report.
struct BadCase {
    // A label for failure messages only; expect is the piece of text that must occur in one of the
    // reported problems.
    const char* what;
    const char* json;
    const char* expect;
};

TEST_F(LayoutTest, ValidatorReportsEachKindOfFault) {
    // The override case nests this layout. It has to load, so that the unmatched name "Ghost" is
    // the fault and not a missing file.
    Write("Bad/Leaf", R"({"name": "Leaf", "children": [{"name": "Inside"}]})");
    // Each entry is written to its own file. In "pattern entry missing", for example, Cell{i} with
    // count 2 expands to Cell0 and Cell1; only Cell0 exists, so the report must name Cell1. Where
    // a component lookup fails, the object itself is present, which separates "lacks the
    // component" from "matches no object".
    const BadCase cases[] = {
        {"unknown component", R"({"name": "X", "components": [{"type": "NoSuchComponent"}]})",
         R"(unknown component "NoSuchComponent")"},
        {"unknown field", R"({"name": "X", "components": [{"type": "LtText", "txet": "a"}]})",
         R"(unknown field "txet")"},
        {"unresolved reference",
         R"({"name": "X", "components": [{"type": "LtCell", "title": "Nope"}]})",
         R"("title" -> "Nope" matches no object)"},
        {"reference without the component",
         R"({"name": "X", "components": [{"type": "LtCell", "title": "Icon"}], "children": [{"name": "Icon"}]})",
         "lacks the component"},
        {"reference of the wrong type",
         R"({"name": "X", "components": [{"type": "LtCell", "title": 5}]})",
         R"("title" must be an object path)"},
        {"integer", R"({"name": "X", "components": [{"type": "LtText", "size": "big"}]})",
         R"("size" must be an integer)"},
        {"colour", R"({"name": "X", "components": [{"type": "LtText", "color": 5}]})",
         R"("color" must be a colour)"},
        {"number", R"({"name": "X", "components": [{"type": "LtShop", "speed": "fast"}]})",
         R"("speed" must be a number)"},
        {"enum", R"({"name": "X", "components": [{"type": "LtShop", "mode": "two"}]})",
         R"("mode" must be an integer)"},
        {"list", R"({"name": "X", "components": [{"type": "LtShop", "prices": [1, "x"]}]})",
         R"("prices" must be a list of integers)"},
        {"point",
         R"({"name": "X", "components": [{"type": "LtShop", "offset": {"x": "a", "y": 1}}]})",
         R"("offset" must be a point)"},
        {"pattern entry missing",
         R"({"name": "X", "components": [{"type": "LtShop", "cells": {"pattern": "Cell{i}", "count": 2}}],
             "children": [{"name": "Cell0", "components": [{"type": "LtCell"}]}]})",
         R"("cells" -> "Cell1" matches no object)"},
        {"pattern of the wrong type",
         R"({"name": "X", "components": [{"type": "LtShop", "cells": {"pattern": 5, "count": 2}}]})",
         R"("cells" needs a text "pattern")"},
        {"children of nothing",
         R"({"name": "X", "components": [{"type": "LtShop", "rows": {"children": "Nope"}}]})",
         R"(children of "Nope")"},
        {"list entry without the component",
         R"({"name": "X", "components": [{"type": "LtShop", "cells": ["A"]}], "children": [{"name": "A"}]})",
         "entry 0 lacks the component"},
        {"missing nested layout", R"({"name": "X", "children": [{"layout": "Bad/Nope"}]})",
         R"(nested layout "Bad/Nope" not found)"},
        {"override of nothing",
         R"({"name": "X", "children": [{"layout": "Bad/Leaf", "override": {"Ghost": {"active": false}}}]})",
         R"(override of "Ghost" matches no object)"},
        {"damaged rect", R"({"name": "X", "children": [], "rect": {"stretch": "yes"}})",
         R"("stretch" must be true or false)"},
        {"rect value", R"({"name": "X", "children": [], "rect": {"pos": [1]}})",
         R"(rect "pos" must be [x, y])"},
        {"name of the wrong type", R"({"name": "X", "children": [{"name": 5}]})",
         R"("name" must be a text)"},
        {"repeat count", R"({"name": "X", "children": [{"repeat": "x", "name": "R"}]})",
         R"(bad "repeat" count)"},
        {"missing sprite",
         R"({"name": "X", "components": [{"type": "LtImage", "sprite": "Nope/none"}]})",
         R"(sprite "Nope/none" not found)"},
        {"missing data asset",
         R"({"name": "X", "components": [{"type": "LtShop", "prices": {"$asset": "Bad/NoData"}}]})",
         R"(data asset "Bad/NoData")"},
        {"misspelt key", R"({"name": "X", "components": [], "chidren": [{"name": "Lost"}]})",
         R"(unknown key "chidren")"},
        {"components not a list", R"({"name": "X", "components": {"type": "LtText"}})",
         R"("components" must be a list)"},
    };
    int n = 0;
    for (const BadCase& c : cases) {
        // Numbering from 0 lets the loop after ValidateAll rebuild the same paths from n.
        std::string path = "Bad/Case" + std::to_string(n++);
        Write(path, c.json);
        std::vector<std::string> problems;
        ASSERT_NO_THROW(problems = Layouts::Validate(path)) << c.what;
        EXPECT_TRUE(Has(problems, c.expect)) << c.what << ": wanted " << c.expect << ", got\n"
                                             << Join(problems);
        EXPECT_TRUE(Has(problems, path)) << c.what << ": problems name the layout";
        // The same fault does not stop an instantiation either.
        GameObject* g = nullptr;
        ASSERT_NO_THROW(g = Layouts::Instantiate(path)) << c.what;
        // Instantiation may give an object or null for a faulty layout, and both are accepted. The
        // object is removed at once because the scene is checked for roots after the loop with no
        // step in between.
        if (g) DestroyImmediate(g);
    }
    EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());

    // ValidateAll finds them all, plus files that are not JSON at all.
    Write("Bad/NotJson", "{\"name\": ");
    auto all = Layouts::ValidateAll();
    // The colon after the number keeps "Bad/Case1" from being satisfied by a problem reported for
    // "Bad/Case10".
    for (int i = 0; i < n; i++) EXPECT_TRUE(Has(all, "Bad/Case" + std::to_string(i) + ":")) << i;
    EXPECT_TRUE(Has(all, "Bad/NotJson: not valid JSON"));
    EXPECT_FALSE(Has(all, "LayoutTest/"));  // the good fixtures stay clean
    EXPECT_TRUE(Has(Layouts::Validate("Bad/DoesNotExist"), "no such layout"));
    // Asking for this file by path is an error, although the scan of all content passes over it in
    // silence, as the check for "LayoutTest/" shows.
    EXPECT_TRUE(Has(Layouts::Validate("LayoutTest/Data"), "not a layout"));
}

}  // namespace
}  // namespace eng::coretest
