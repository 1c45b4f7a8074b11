/*
 * Turns layout JSON into object trees, copies live objects that came from a layout, and checks
 * layouts for problems. Loading expands a file into a Template that is kept by path; instantiating
 * hands that template's node to InstantiateNode, while cloning and validation drive BuildTree
 * themselves. Problems met on the way go through one function, which logs them or, while Validate
 * runs, collects them in its list. That switch and the cache are plain globals without a lock.
 */
#include "platform/Layout.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/Engine.h"
#include "platform/LayoutInternal.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace eng {
namespace {

// Expanded layouts by path, with the file they came from: once the resource
// cache lets go of the file (Resources::ClearCache), the layout is read again.
struct Cached {
    std::shared_ptr<const Json> raw;
    Template t;
};
// The transparent comparator lets Load look up a string_view without building a string.
std::map<std::string, Cached, std::less<>> g_cache;
// Non-null only while Validate runs; it then points at that call's local list.
std::vector<std::string>* g_problems = nullptr;

}  // namespace

namespace layout_detail {
void Problem(const std::string& what) {
    if (g_problems) g_problems->push_back(what);
    else Log::Error("Layout: " + what);
}
}  // namespace layout_detail

using namespace layout_detail;

Template Layouts::Load(std::string_view path) {
    auto raw = Resources::LoadJson(path);
    // A hit needs the very same JSON object, not equal text. The entry holds its own reference to
    // raw, so the address cannot be reused by a newer file while the entry lives.
    if (auto it = g_cache.find(path); it != g_cache.end() && it->second.raw == raw) return it->second.t;
    Template t;
    if (raw && IsLayoutFile(*raw)) {
        if (auto expanded = ExpandLayout(*raw, std::string(path))) t = Template(expanded, std::string(path));
    } else if (raw) {
        Problem(std::string(path) + ": not a layout");
    }
    // Failed loads are kept too, as an empty template, so an unchanged damaged file is reported
    // once. During validation nothing is stored: its problems went to the list, and a cached
    // failure would keep a later Load from logging them.
    if (!g_problems) g_cache[std::string(path)] = {raw, t};
    return t;
}

GameObject* Layouts::Instantiate(const Template& t, GameObject* parent) {
    if (!t) return nullptr;
    return InstantiateNode(t.shared(), *t.node(), t.source(), parent, std::nullopt);
}
GameObject* Layouts::Instantiate(const Template& t, GameObject* parent, Vec2 worldPosition) {
    if (!t) return nullptr;
    return InstantiateNode(t.shared(), *t.node(), t.source(), parent, worldPosition);
}
GameObject* Layouts::Instantiate(std::string_view path, GameObject* parent) {
    Template t = Load(path);
    // Also reached when the file exists but is no layout or could not be expanded.
    if (!t) {
        Log::Error("Layout \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    return Instantiate(t, parent);
}

// Rebuilds the original from the layout node it was made from, so changes made to it or its
// children at run time are not copied; only its name and active flag are carried over.
static GameObject* CloneImpl(GameObject* original, GameObject* parent, std::optional<Vec2> pos) {
    if (!original) return nullptr;
    auto* src = original->GetComponent<LayoutSource>();
    if (!src || !src->node) {
        Log::Error("Cannot clone '" + original->name() + "': it was not made from a layout");
        return nullptr;
    }
    Build b;
    b.root = src->root;
    b.source = src->source;
    GameObject* root = BuildTree(b, *src->node, parent);
    if (!root) return nullptr;
    b.cloneRoot = root;
    b.originalScope = src->scope.get();
    b.clonePrefix = src->pathFromScope;
    root->SetName(original->name());
    // The clone stands where the original stands in its scope, so a clone of
    // the clone resolves its references the same way.
    if (b.originalScope && !b.clonePrefix.empty()) {
        // Moves each object of the clone from the clone's own scope to the original's. With a
        // clonePrefix of "Panel/Item", the root gets that path and its child "Label" gets
        // "Panel/Item/Label".
        std::function<void(GameObject*, const std::string&)> adopt = [&](GameObject* g, const std::string& rel) {
            auto* s = g->GetComponent<LayoutSource>();
            if (!s || s->scope.get() != root) return;  // a nested layout's own scope
            s->scope = b.originalScope;
            s->pathFromScope = rel.empty() ? b.clonePrefix : b.clonePrefix + "/" + rel;
            for (auto& c : g->children()) adopt(c.get(), rel.empty() ? c->name() : rel + "/" + c->name());
        };
        adopt(root, "");
    }
    return Finish(b, root, original->activeSelf(), pos);
}
GameObject* Layouts::Clone(GameObject* original, GameObject* parent) { return CloneImpl(original, parent, std::nullopt); }
GameObject* Layouts::Clone(GameObject* original, GameObject* parent, Vec2 pos) { return CloneImpl(original, parent, pos); }

std::vector<std::string> Layouts::Validate(std::string_view path) {
    std::vector<std::string> problems;
    g_problems = &problems;
    auto raw = Resources::LoadJson(path);
    if (raw && IsLayoutFile(*raw)) {
        if (auto expanded = ExpandLayout(*raw, std::string(path))) {
            Build b;
            b.root = expanded;
            b.source = std::string(path);
            // Built inactive and never woken: no game code runs.
            GameObject* holder = GameObject::Create("__validate");
            // Must come before BuildTree, so that the tree is built under an inactive parent.
            holder->SetActive(false);
            if (BuildTree(b, *expanded, holder)) Bind(b);
            Engine::Get().DestroyNow(holder);
        }
    } else if (raw) {
        problems.push_back(std::string(path) + ": not a layout");
    } else {
        problems.push_back(std::string(path) + ": no such layout, or not valid JSON");
    }
    g_problems = nullptr;
    return problems;
}

static void Walk(const std::string& base, const std::string& rel, std::vector<std::string>& out) {
    // An empty rel opens base itself; a folder that cannot be opened adds nothing.
    DIR* d = ::opendir((base + "/" + rel).c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        std::string r = rel.empty() ? n : rel + "/" + n;
        struct stat st {};
        if (::stat((base + "/" + r).c_str(), &st) != 0) continue;
        // "UI/Popup.json" is listed as "UI/Popup", the form LoadJson takes. The length test skips
        // a file named just ".json".
        if (S_ISDIR(st.st_mode)) Walk(base, r, out);
        else if (n.size() > 5 && n.compare(n.size() - 5, 5, ".json") == 0 && n.find(".meta.json") == std::string::npos)
            out.push_back(r.substr(0, r.size() - 5));
    }
    ::closedir(d);
}

std::vector<std::string> Layouts::List() {
    std::vector<std::string> layouts;
    std::set<std::string> seen;
    for (auto& dir : Paths::ContentDirs()) {
        std::vector<std::string> files;
        Walk(dir, "", files);
        // readdir gives no fixed order, so sorting keeps the result stable between runs.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            // A path found in several folders is listed once, at its place in the first.
            if (!seen.insert(f).second) continue;
            auto raw = Resources::LoadJson(f);
            // Files that fail to load stay in the list so that ValidateAll can report them; valid
            // JSON that is no layout is left out.
            if (!raw || IsLayoutFile(*raw)) layouts.push_back(f);
        }
    }
    return layouts;
}

std::vector<std::string> Layouts::ValidateAll() {
    std::vector<std::string> problems;
    for (auto& f : List()) {
        if (!Resources::LoadJson(f)) {
            problems.push_back(f + ": not valid JSON");
            continue;
        }
        for (auto& p : Validate(f)) problems.push_back(p);
    }
    return problems;
}

}  // namespace eng
