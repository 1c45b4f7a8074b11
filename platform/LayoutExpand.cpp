// Layout expansion: nested layouts, overrides and repeats, into one JSON tree
// per layout file.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/LayoutInternal.h"

namespace eng::layout_detail {
namespace {

// Depth grows by one for a child as well as for a nested layout, so this also limits plain nesting
// of objects. A node at depth 24 is still expanded; one at 25 becomes an empty object with its
// name.
constexpr int kMaxDepth = 24;
// Objects one layout may expand into, nested layouts and repeats included:
// far above any screen, far below what would run the game out of memory.
constexpr int kMaxNodes = 20000;

// Objects made so far by the layout being expanded.
int g_nodes = 0;

// Thrown instead of reported and skipped, so that it ends the whole expansion; ExpandLayout turns
// it into a problem and returns null.
class TooManyObjects : public std::runtime_error {
  public:
    TooManyObjects()
        : std::runtime_error("expands into more than " + std::to_string(kMaxNodes) + " objects") {}
};

// The nested layouts being expanded, outermost first, to report cycles.
std::vector<std::string> g_expanding;
// Removes its path on every way out, also when an exception passes, so a failed layout doesn't
// look like part of a cycle later.
struct Expanding {
    explicit Expanding(std::string path) { g_expanding.push_back(std::move(path)); }
    ~Expanding() { g_expanding.pop_back(); }
    Expanding(const Expanding&) = delete;
};

// Replaces "{i}" in text values at any depth; object keys are left alone. With index "3",
// "Slot{i}" becomes "Slot3".
void Substitute(Json& j, const std::string& index) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (size_t p; (p = s.find("{i}")) != std::string::npos;) s.replace(p, 3, index);
        j = s;
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j) Substitute(v, index);
    }
}

Json ExpandNode(const Json& node, int depth, const std::string& where);

// Merges key by key into base: {"type": "Text", "text": "Play"} changes the text of an existing
// Text and leaves its other fields. A component that matches nothing is appended.
void MergeComponents(Json& base, const Json& extra, const std::string& where) {
    if (!extra.is_array()) {
        Problem(where + ": \"components\" must be a list");
        return;
    }
    if (!base.contains("components")) base["components"] = Json::array();
    if (!base["components"].is_array()) {
        Problem(where + ": \"components\" must be a list");
        return;
    }
    for (auto& c : extra) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(where + ": a component without \"type\"");
            continue;
        }
        // The same type, else the nearest registered base type (the listed
        // subclass then takes its place).
        Json* into = nullptr;
        for (std::string type = c["type"]; !type.empty() && !into; type = ComponentRegistry::BaseOf(type))
            for (auto& b : base["components"])
                if (Str(b, "type", "") == type) {
                    into = &b;
                    break;
                }
        // "type" is copied with the other keys. That is how a listed subclass takes over its
        // base's entry while keeping the fields it doesn't mention.
        if (into)
            for (auto& [k, v] : c.items()) (*into)[k] = v;
        else
            base["components"].push_back(c);
    }
}

// Used for a nesting node's own keys and for each override. "rect" and "components" merge,
// "children" are added after the existing ones, and other keys replace the old value.
void ApplyPatch(Json& target, const Json& patch, int depth, const std::string& where) {
    if (!patch.is_object()) {
        Problem(where + ": an override must be an object");
        return;
    }
    for (auto& [k, v] : patch.items()) {
        if (k == "rect") {
            if (!target.contains("rect")) target["rect"] = Json::object();
            if (!v.is_object() || !target["rect"].is_object()) {
                Problem(where + ": \"rect\" must be an object");
                continue;
            }
            for (auto& [rk, rv] : v.items()) target["rect"][rk] = rv;
        } else if (k == "components") {
            MergeComponents(target, v, where);
        } else if (k == "children") {
            if (!target.contains("children")) target["children"] = Json::array();
            // The new children may nest layouts or repeat, so they are expanded through a
            // throwaway parent, of which only the children are kept.
            Json expanded = ExpandNode(Json{{"name", "_"}, {"children", v}}, depth + 1, where);
            for (auto& c : expanded["children"]) target["children"].push_back(c);
        } else if (k == "override" || k == "layout" || k == "repeat") {
            // ExpandNode and ExpandChildren deal with these keys. Copied into the result, they
            // would be reported as unknown when the tree is built.
            continue;
        } else {
            target[k] = v;
        }
    }
}

// Follows names level by level and takes the first child that matches. It searches the expanded
// tree, so repeated siblings are found by their final names, such as "Slot3". Null when a step
// fails.
Json* FindNode(Json& node, std::string_view path) {
    Json* cur = &node;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        Json* next = nullptr;
        if (cur->contains("children"))
            for (auto& c : (*cur)["children"])
                if (Str(c, "name", "") == head) {
                    next = &c;
                    break;
                }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur;
}

Json ExpandChildren(const Json& list, int depth, const std::string& where) {
    Json out = Json::array();
    if (!list.is_array()) {
        Problem(where + ": \"children\" must be a list");
        return out;
    }
    for (auto& c : list) {
        if (!c.is_object()) {
            Problem(where + ": a child that is not an object");
            continue;
        }
        if (c.contains("repeat")) {
            // A count that isn't a whole number becomes -1 and fails the same range check; 0 is
            // valid and adds no children.
            int n = c["repeat"].is_number_integer() ? c["repeat"].get<int>() : -1;
            if (n < 0 || n > 10000) {
                Problem(where + ": bad \"repeat\" count");
                continue;
            }
            // Checked before any copy is made: with 15000 objects so far, a repeat of 6000 stops
            // here at once.
            if (g_nodes + n > kMaxNodes) throw TooManyObjects();
            for (int i = 0; i < n; i++) {
                Json copy = c;
                copy.erase("repeat");
                // The index goes in before the copy is expanded, so a nested layout's path and
                // override values can use it too.
                Substitute(copy, std::to_string(i));
                out.push_back(ExpandNode(copy, depth + 1, where));
            }
        } else {
            out.push_back(ExpandNode(c, depth + 1, where));
        }
    }
    return out;
}

Json ExpandNode(const Json& node, int depth, const std::string& where) {
    if (++g_nodes > kMaxNodes) throw TooManyObjects();
    if (depth > kMaxDepth) {
        Problem(where + ": layouts nest too deep");
        return Json{{"name", Str(node, "name", "Missing")}};
    }
    Json out;
    if (node.contains("layout")) {
        std::string path = Str(node, "layout", "");
        auto raw = Resources::LoadJson(path);
        // If A nests B and B nests A, the second A is found in the list and reported as "A -> B ->
        // A" instead of recursing.
        if (std::find(g_expanding.begin(), g_expanding.end(), path) != g_expanding.end()) {
            std::string chain;
            for (auto& p : g_expanding) chain += p + " -> ";
            Problem(where + ": layout cycle " + chain + path);
            out = Json{{"name", Str(node, "name", "Missing")}};
        } else if (!raw || !raw->is_object()) {
            Problem(where + ": nested layout \"" + path + "\" not found");
            out = Json{{"name", Str(node, "name", "Missing")}};
        } else {
            // Covers only the expansion of the nested file, so the same layout can be used again
            // by a sibling without counting as a cycle.
            Expanding inside(path);
            out = ExpandNode(*raw, depth + 1, path);
        }
        out["$scope"] = true;
        // The node's own keys go in before the overrides, so an override can also reach children
        // added by this node.
        ApplyPatch(out, node, depth, where);
        if (node.contains("override") && !node["override"].is_object()) {
            Problem(where + ": \"override\" must be an object of paths");
        } else if (node.contains("override")) {
            for (auto& [p, patch] : node["override"].items()) {
                Json* target = p.empty() || p == "." ? &out : FindNode(out, p);
                if (!target) {
                    Problem(where + ": override of \"" + p + "\" matches no object in \"" + path + "\"");
                    continue;
                }
                ApplyPatch(*target, patch, depth, where);
            }
        }
    } else {
        out = node;
        out.erase("children");
        if (node.contains("children")) out["children"] = ExpandChildren(node["children"], depth, where);
    }
    if (!out.contains("name")) out["name"] = "GameObject";
    if (!out["name"].is_string()) {
        Problem(where + ": \"name\" must be a text");
        out["name"] = "GameObject";
    }
    return out;
}

}  // namespace

std::shared_ptr<const Json> ExpandLayout(const Json& raw, const std::string& path) {
    // Each layout counts its objects from zero. The previous count comes back at the end, also
    // after a throw, so an expansion started during another doesn't disturb it.
    struct Count {
        int outer = g_nodes;
        Count() { g_nodes = 0; }
        ~Count() { g_nodes = outer; }
    } count;
    try {
        Expanding inside(path);
        return std::make_shared<const Json>(ExpandNode(raw, 0, path));
    } catch (const std::exception& e) {
        Problem(path + ": damaged layout: " + e.what());
        return nullptr;
    }
}

// A name alone isn't enough, since plain data may have one: {"name": "x", "value": 3} is not a
// layout.
bool IsLayoutFile(const Json& j) {
    return j.is_object() && j.contains("name") &&
           (j.contains("components") || j.contains("children") || j.contains("layout"));
}

}  // namespace eng::layout_detail
