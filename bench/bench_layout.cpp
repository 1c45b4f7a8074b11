// Layout instantiation: a layout of about 200 objects with components, field
// values and references (paths, default names, a pattern list, a nested
// layout repeated), beside the same tree made in code, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchSetup.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace {

using eng::Fields;
using eng::GameObject;
using eng::Ref;

// Times making and destroying one tree in two ways: from JSON layouts, and by direct calls.
// Content, built first in main, writes both layout texts to a temporary folder and makes that the
// content folder, from which the layout benchmark loads them. MakeInCode repeats the same names,
// sizes and texts by hand, so a change on one side has to be made on the other too. kRows sizes
// both trees, and both benchmarks report an object count by which the two can be compared.
constexpr int kRows = 22;  // 22 rows of 9 objects + 4 = 202 objects

// The names given to f are the keys used in the layout texts, so renaming one means changing the
// JSON as well.
struct BenchLabel : eng::Component {
    std::string text;
    eng::Color color;
    int size = 0;
    void Serialize(Fields& f) override {
        f("text", text);
        f("color", color);
        f("size", size);
    }
};
ENG_REGISTER_COMPONENT(BenchLabel);

// The row's JSON gives paths for price and icon but no label entry, so label is bound through the
// object named Label. MakeInCode assigns all three references itself.
struct BenchRow : eng::Behaviour {
    Ref<BenchLabel> label;  // by default name
    Ref<BenchLabel> price;  // by path
    Ref<GameObject> icon;   // by path
    float weight = 0;
    void Serialize(Fields& f) override {
        f("label", label);
        f("price", price);
        f("icon", icon);
        f("weight", weight);
    }
};
ENG_REGISTER_COMPONENT(BenchRow);

// The list's JSON states header and rows, the latter as a pattern with a count. It has no entry
// for btClose, so that binding depends on the object keeping the name BtClose.
struct BenchRoot : eng::Behaviour {
    Ref<BenchLabel> header;
    Ref<GameObject> btClose;
    std::vector<Ref<BenchRow>> rows;
    void Serialize(Fields& f) override {
        f("header", header);
        f("btClose", btClose);
        f("rows", rows);
    }
};
ENG_REGISTER_COMPONENT(BenchRoot);

// One row of nine objects. A single "anchor" stands for equal minimum and maximum anchors, and
// "stretch" for anchors from 0 to 1 with no extra size; MakeInCode spells both out. The text
// "Item" is a placeholder which the list overrides for each row.
const char* kRowLayout = R"({
  "name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 120]},
  "components": [{"type": "BenchRow", "price": "Price/Value", "icon": "Icon", "weight": 1.5}],
  "children": [
    {"name": "Icon", "rect": {"anchor": [0, 0.5], "pos": [70, 0], "size": [100, 100]},
     "components": [{"type": "BenchLabel", "color": "#FFFFFF"}]},
    {"name": "Label", "rect": {"stretch": true},
     "components": [{"type": "BenchLabel", "text": "Item", "size": 40, "color": "#202020"}]},
    {"name": "Price", "rect": {"anchor": [1, 0.5], "pos": [-90, 0], "size": [160, 60]}, "children": [
      {"name": "Value", "components": [{"type": "BenchLabel", "text": "100", "size": 36}]},
      {"name": "Coin", "rect": {"pos": [-60, 0], "size": [40, 40]}}
    ]},
    {"name": "Badge", "active": false, "rect": {"anchor": [1, 1], "size": [48, 48]}},
    {"name": "Shadow", "rect": {"stretch": true}},
    {"name": "Glow", "rect": {"stretch": true}}
  ]})";

// kRows goes in twice, as the count of the rows pattern and as the repeat number. The two must
// agree, and "Row{i}" must be spelled alike in both, or the pattern would look for rows that are
// not there. The override gives only the label's text; its size and colour are stated in the row
// layout.
std::string ListLayout() {
    return std::string(R"({
  "name": "Bench", "rect": {"size": [1080, 1920], "pos": [540, 960]},
  "components": [{"type": "BenchRoot", "header": "Header",
                  "rows": {"pattern": "List/Row{i}", "count": )") +
           std::to_string(kRows) + R"(}}],
  "children": [
    {"name": "Header", "rect": {"anchor": [0.5, 1], "size": [1080, 200]},
     "components": [{"type": "BenchLabel", "text": "Shop", "size": 64}]},
    {"name": "BtClose", "rect": {"anchor": [1, 1], "size": [120, 120]}},
    {"name": "List", "rect": {"stretch": true}, "children": [
      {"repeat": )" +
           std::to_string(kRows) +
           R"(, "layout": "BenchLayout/Row", "name": "Row{i}",
       "override": {"Label": {"components": [{"type": "BenchLabel", "text": "Item {i}"}]}}}
    ]}
  ]})";
}

// The same tree, made and bound in code.
GameObject* MakeInCode() {
    GameObject* root = GameObject::Create("Bench");
    // The root stays inactive while children, components and references are put in place, and is
    // switched on only when the tree is complete.
    root->SetActive(false);
    root->transform().SetSizeDelta({1080, 1920});
    root->transform().SetAnchoredPosition({540, 960});
    auto* br = root->AddComponent<BenchRoot>();
    GameObject* header = GameObject::Create("Header", root);
    header->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    header->transform().SetSizeDelta({1080, 200});
    auto* hl = header->AddComponent<BenchLabel>();
    hl->text = "Shop";
    hl->size = 64;
    GameObject* close = GameObject::Create("BtClose", root);
    close->transform().SetAnchors({1, 1}, {1, 1});
    close->transform().SetSizeDelta({120, 120});
    GameObject* list = GameObject::Create("List", root);
    list->transform().SetAnchors({0, 0}, {1, 1});
    list->transform().SetSizeDelta({0, 0});
    br->header = hl;
    br->btClose = close;
    for (int i = 0; i < kRows; i++) {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), list);
        // Full width of the list, 120 high, hanging from its top edge. Neither tree gives a row a
        // position of its own, so the rows lie over one another.
        row->transform().SetAnchors({0, 1}, {1, 1});
        row->transform().SetPivot({0.5f, 1});
        row->transform().SetSizeDelta({0, 120});
        auto* r = row->AddComponent<BenchRow>();
        r->weight = 1.5f;
        GameObject* icon = GameObject::Create("Icon", row);
        icon->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        icon->transform().SetAnchoredPosition({70, 0});
        icon->transform().SetSizeDelta({100, 100});
        icon->AddComponent<BenchLabel>()->color = eng::Color::White();
        GameObject* label = GameObject::Create("Label", row);
        label->transform().SetAnchors({0, 0}, {1, 1});
        label->transform().SetSizeDelta({0, 0});
        auto* ll = label->AddComponent<BenchLabel>();
        ll->text = "Item " + std::to_string(i);
        ll->size = 40;
        ll->color = *eng::Color::Parse("#202020");
        GameObject* price = GameObject::Create("Price", row);
        price->transform().SetAnchors({1, 0.5f}, {1, 0.5f});
        price->transform().SetAnchoredPosition({-90, 0});
        price->transform().SetSizeDelta({160, 60});
        GameObject* value = GameObject::Create("Value", price);
        auto* vl = value->AddComponent<BenchLabel>();
        vl->text = "100";
        vl->size = 36;
        GameObject* coin = GameObject::Create("Coin", price);
        coin->transform().SetAnchoredPosition({-60, 0});
        coin->transform().SetSizeDelta({40, 40});
        GameObject* badge = GameObject::Create("Badge", row);
        badge->SetActive(false);
        badge->transform().SetAnchors({1, 1}, {1, 1});
        badge->transform().SetSizeDelta({48, 48});
        for (const char* n : {"Shadow", "Glow"}) {
            GameObject* g = GameObject::Create(n, row);
            g->transform().SetAnchors({0, 0}, {1, 1});
            g->transform().SetSizeDelta({0, 0});
        }
        // Done by hand here, while the layout side has to find these objects by name and path.
        // That lookup is part of what the comparison measures.
        r->label = ll;
        r->price = vl;
        r->icon = icon;
        br->rows.emplace_back(r);
    }
    root->SetActive(true);
    return root;
}

// Counts the object itself plus its whole subtree, without testing whether a child is active, so
// the inactive Badge counts too. A row gives 1 + Icon 1 + Label 1 + Price 3 + Badge 1 + Shadow 1 +
// Glow 1 = 9.
size_t CountObjects(const GameObject* g) {
    size_t n = 1;
    for (auto& c : g->children()) n += CountObjects(c.get());
    return n;
}

struct Content {
    // Must be declared before dir, which is initialised from it: members are built in the order of
    // their declaration.
    bench::TempDir temp{"layout"};
    const std::string dir = temp.path();
    Content() {
        std::filesystem::create_directories(dir + "/BenchLayout");
        // Each stream is a temporary, destroyed at the end of its statement, so the file is
        // flushed and closed before anything loads it. The folder and file name without ".json"
        // form the key "BenchLayout/Row" used in the list.
        std::ofstream(dir + "/BenchLayout/Row.json") << kRowLayout;
        std::ofstream(dir + "/BenchLayout/List.json") << ListLayout();
        eng::Paths::SetContentDirs({dir});
    }
};

void BM_CodeBaseline(benchmark::State& state) {
    eng::Engine::Get().Reset();
    for (auto _ : state) {
        GameObject* g = MakeInCode();
        benchmark::DoNotOptimize(g);
        eng::DestroyImmediate(g);
    }
    // Counted after the loop, so neither this extra tree nor the walk over it is timed.
    state.counters["objects"] = double(CountObjects(MakeInCode()));
    eng::Engine::Get().Reset();
}

void BM_LayoutInstantiate(benchmark::State& state) {
    eng::Engine::Get().Reset();
    // Loaded once, ahead of the loop: the timing covers instantiating a template, not loading it.
    eng::Template t = eng::Layouts::Load("BenchLayout/List");
    if (!t) {
        state.SkipWithError("bench layout did not load");
        return;
    }
    // A trial instance, checked before timing so that a tree with failed bindings is not measured
    // as a fast one. It also takes any work done only at the first instantiation out of the loop.
    GameObject* check = eng::Layouts::Instantiate(t);
    auto* root = check->GetComponent<BenchRoot>();
    // The last row stands for all: it is there only if the pattern ran to its full count. Its
    // price tests binding by path; its label and btClose test binding by default name.
    if (!root || root->rows.size() != size_t(kRows) || !root->rows.back() ||
        !root->rows.back()->price || !root->rows.back()->label || !root->btClose) {
        state.SkipWithError("bench layout bound wrongly");
        return;
    }
    state.counters["objects"] = double(CountObjects(check));
    eng::DestroyImmediate(check);
    // Destruction is timed as well, as in the code baseline, so both sides bear the same cost.
    for (auto _ : state) {
        GameObject* g = eng::Layouts::Instantiate(t);
        benchmark::DoNotOptimize(g);
        eng::DestroyImmediate(g);
    }
    eng::Engine::Get().Reset();
}

BENCHMARK(BM_CodeBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutInstantiate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the benchmarks run, since they load the files it writes, and it lives
    // until they are done.
    Content content;
    return bench::RunWithRatios(argc, argv,
                                {{"layout instantiate / same tree in code (make + destroy)",
                                  "BM_LayoutInstantiate", "BM_CodeBaseline", 0}});
}
