#include "platform/Layout.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/Dirty.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace eng {
namespace {

constexpr int kMaxDepth = 24;

// Where an object made from a layout came from, so it can be cloned and so
// its references resolve against the right part of the tree.
class LayoutSource : public Component {
public:
    std::shared_ptr<const Json> root;  // the expanded tree the node belongs to
    const Json* node = nullptr;
    Ref<GameObject> scope;             // object whose node opened the reference scope
    std::string pathFromScope;         // this object's path below the scope ("" = the scope)
    std::string source;
};

// Expanded layouts by path, with the file they came from: once the resource
// cache lets go of the file (Resources::ClearCache), the layout is read again.
struct Cached {
    std::shared_ptr<const Json> raw;
    Template t;
};
std::map<std::string, Cached, std::less<>> g_cache;
std::vector<std::string>* g_problems = nullptr;

void Problem(const std::string& what) {
    if (g_problems) g_problems->push_back(what);
    else Log::Error("Layout: " + what);
}

// Layout files are outside input: read members without throwing on a wrong type.
std::string Str(const Json& j, const char* key, const char* def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
bool Flag(const Json& j, const char* key) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// The nested layouts being expanded, outermost first, to report cycles.
std::vector<std::string> g_expanding;
struct Expanding {
    explicit Expanding(std::string path) { g_expanding.push_back(std::move(path)); }
    ~Expanding() { g_expanding.pop_back(); }
    Expanding(const Expanding&) = delete;
};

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
        bool merged = false;
        for (auto& b : base["components"])
            if (Str(b, "type", "") == c["type"]) {
                for (auto& [k, v] : c.items()) b[k] = v;
                merged = true;
                break;
            }
        if (!merged) base["components"].push_back(c);
    }
}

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
            Json expanded = ExpandNode(Json{{"name", "_"}, {"children", v}}, depth + 1, where);
            for (auto& c : expanded["children"]) target["children"].push_back(c);
        } else if (k == "override" || k == "layout" || k == "repeat") {
            continue;
        } else {
            target[k] = v;
        }
    }
}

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
            int n = c["repeat"].is_number_integer() ? c["repeat"].get<int>() : -1;
            if (n < 0 || n > 10000) {
                Problem(where + ": bad \"repeat\" count");
                continue;
            }
            for (int i = 0; i < n; i++) {
                Json copy = c;
                copy.erase("repeat");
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
    if (depth > kMaxDepth) {
        Problem(where + ": layouts nest too deep");
        return Json{{"name", Str(node, "name", "Missing")}};
    }
    Json out;
    if (node.contains("layout")) {
        std::string path = Str(node, "layout", "");
        auto raw = Resources::LoadJson(path);
        if (std::find(g_expanding.begin(), g_expanding.end(), path) != g_expanding.end()) {
            std::string chain;
            for (auto& p : g_expanding) chain += p + " -> ";
            Problem(where + ": layout cycle " + chain + path);
            out = Json{{"name", Str(node, "name", "Missing")}};
        } else if (!raw || !raw->is_object()) {
            Problem(where + ": nested layout \"" + path + "\" not found");
            out = Json{{"name", Str(node, "name", "Missing")}};
        } else {
            Expanding inside(path);
            out = ExpandNode(*raw, depth + 1, path);
        }
        out["$scope"] = true;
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

// Expands a whole layout file; a damaged one reports its fault and comes out empty.
std::shared_ptr<const Json> ExpandLayout(const Json& raw, const std::string& path) {
    try {
        Expanding inside(path);
        return std::make_shared<const Json>(ExpandNode(raw, 0, path));
    } catch (const std::exception& e) {
        Problem(path + ": damaged layout: " + e.what());
        return nullptr;
    }
}

bool IsLayoutFile(const Json& j) {
    return j.is_object() && j.contains("name") &&
           (j.contains("components") || j.contains("children") || j.contains("layout"));
}

std::string Capitalized(const char* name) {
    std::string s(name);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

bool IsVec2(const Json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
bool IsPointObject(const Json& j) {
    return j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number();
}
Vec2 ReadVec2(const Json& j, Vec2 def) {
    if (IsVec2(j)) return {j[0].get<float>(), j[1].get<float>()};
    return def;
}

// ---- instantiation ----

struct Pending {
    Component* comp;
    const Json* node;
    GameObject* scope;
};

struct Build {
    std::shared_ptr<const Json> root;
    std::string source;
    std::vector<Pending> comps;
    std::vector<std::function<void()>> refs;
    // For clones: references into the cloned part resolve in the clone, others
    // against the original's scope.
    GameObject* cloneRoot = nullptr;
    GameObject* originalScope = nullptr;
    std::string clonePrefix;  // path of the cloned node below originalScope
};

void ApplyRect(RectTransform& t, const Json& r, const std::string& where) {
    if (!r.is_object()) {
        Problem(where + ": \"rect\" must be an object");
        return;
    }
    for (auto& [k, v] : r.items()) {
        bool vec = k == "anchorMin" || k == "anchorMax" || k == "anchor" || k == "pivot" || k == "pos" ||
                   k == "size";
        if (vec && !IsVec2(v)) {
            Problem(where + ": rect \"" + k + "\" must be [x, y]");
            continue;
        }
        if (k == "anchorMin") t.SetAnchorMin(ReadVec2(v, t.anchorMin()));
        else if (k == "anchorMax") t.SetAnchorMax(ReadVec2(v, t.anchorMax()));
        else if (k == "anchor") {
            Vec2 a = ReadVec2(v, t.anchorMin());
            t.SetAnchors(a, a);
        } else if (k == "stretch") {
            if (!v.is_boolean()) Problem(where + ": rect \"stretch\" must be true or false");
            else if (v.get<bool>()) t.SetAnchors({0, 0}, {1, 1}), t.SetSizeDelta({0, 0});
        } else if (k == "pivot") t.SetPivot(ReadVec2(v, t.pivot()));
        else if (k == "pos") t.SetAnchoredPosition(ReadVec2(v, t.anchoredPosition()));
        else if (k == "size") t.SetSizeDelta(ReadVec2(v, t.sizeDelta()));
        else if (k == "scale") {
            if (v.is_number()) t.SetLocalScale({v.get<float>(), v.get<float>()});
            else if (IsVec2(v)) t.SetLocalScale(ReadVec2(v, t.localScale()));
            else Problem(where + ": rect \"scale\" must be a number or [x, y]");
        } else if (k == "rot") {
            if (v.is_number()) t.SetLocalRotation(v.get<float>());
            else Problem(where + ": rect \"rot\" must be a number");
        } else Problem(where + ": unknown rect field \"" + k + "\"");
    }
}

// Keys an object node may have once nesting and repeats are expanded.
bool KnownNodeKey(const std::string& k) {
    return k == "name" || k == "active" || k == "rect" || k == "components" || k == "children" ||
           k == "$scope";
}

// made receives the new object at once, so a caller can clean up after a throw.
GameObject* BuildNode(Build& b, const Json& node, GameObject* parent, GameObject* scope, const std::string& pathFromScope,
                      bool isRoot, GameObject** made = nullptr) {
    GameObject* g = GameObject::Create(Str(node, "name", "GameObject"), parent);
    if (made) *made = g;
    if (isRoot) g->SetActive(false);  // nothing wakes until the whole tree is bound
    bool opensScope = isRoot || Flag(node, "$scope");
    GameObject* myScope = opensScope ? g : scope;
    std::string myPath = opensScope ? "" : pathFromScope;
    std::string where = b.source + ":" + g->name();
    for (auto& [k, v] : node.items())
        if (!KnownNodeKey(k)) Problem(where + ": unknown key \"" + k + "\"");
    if (node.contains("active") && !node["active"].is_boolean())
        Problem(where + ": \"active\" must be true or false");
    if (!isRoot && node.contains("active") && node["active"].is_boolean()) g->SetActive(node["active"].get<bool>());
    if (node.contains("rect")) ApplyRect(g->transform(), node["rect"], where);
    auto* src = g->AddComponent<LayoutSource>();
    src->root = b.root;
    src->node = &node;
    src->scope = myScope;
    src->pathFromScope = myPath;
    src->source = b.source;
    if (node.contains("components") && !node["components"].is_array()) {
        Problem(where + ": \"components\" must be a list");
    } else if (node.contains("components")) {
        for (auto& c : node["components"]) {
            std::string type = Str(c, "type", "");
            Component* comp = ComponentRegistry::Add(type, g);
            if (!comp) {
                Problem(where + ": unknown component \"" + type + "\"");
                continue;
            }
            b.comps.push_back({comp, &c, myScope});
        }
    }
    if (node.contains("children"))
        for (auto& c : node["children"]) {
            std::string childName = Str(c, "name", "GameObject");
            std::string childPath = Flag(c, "$scope") ? "" : (myPath.empty() ? childName : myPath + "/" + childName);
            BuildNode(b, c, g, myScope, childPath, false);
        }
    return g;
}

class Reader : public Fields {
public:
    Reader(Build& b, Component* c, const Json& node, GameObject* scope) : b_(b), node_(node), scope_(scope) {
        owner_ = c->gameObject();
        where_ = b.source + ":" + owner_->Path() + " " + Str(node, "type", "");
    }
    void Finish() {
        for (auto& [k, v] : node_.items())
            if (k != "type" && !used_.count(k)) Problem(where_ + ": unknown field \"" + k + "\"");
    }

protected:
    const Json* Get(const char* name) override {
        used_.insert(name);
        // "type" names the component in the layout; it is never a field's value.
        if (std::string_view(name) == "type") return nullptr;
        auto it = node_.find(name);
        if (it == node_.end()) return nullptr;
        // {"$asset": "Data/Palettes", "member": "listColor"} takes the value from a data asset.
        if (it->is_object() && it->contains("$asset")) {
            std::string path = Str(*it, "$asset", "");
            auto asset = path.empty() ? nullptr : Resources::LoadJson(path);
            if (!asset) {
                Problem("data asset \"" + path + "\" for \"" + name + "\" not found");
                return nullptr;
            }
            assets_.push_back(asset);
            if (it->contains("member")) {
                std::string m = Str(*it, "member", "");
                if (!asset->is_object() || !asset->contains(m)) {
                    Problem("asset \"" + path + "\" has no member \"" + m + "\"");
                    return nullptr;
                }
                return &(*asset)[m];
            }
            return asset.get();
        }
        return &*it;
    }
    void Problem(const std::string& what) override { ::eng::Problem(where_ + ": " + what); }

    GameObject* Resolve(const std::string& path) {
        // In a clone of an object below its scope, the clone's own components
        // have paths written from the original's scope: what lies in the cloned
        // part resolves in the clone, the rest to the original's objects.
        // Scopes opened inside the clone (nested layouts) resolve as usual.
        if (b_.cloneRoot && b_.originalScope && scope_ == b_.cloneRoot && !b_.clonePrefix.empty()) {
            const std::string& pre = b_.clonePrefix;
            if (path == pre) return b_.cloneRoot;
            if (path.size() > pre.size() && path.compare(0, pre.size(), pre) == 0 && path[pre.size()] == '/')
                return b_.cloneRoot->FindChild(path.substr(pre.size() + 1));
            if (path.empty() || path == ".") return b_.originalScope;
            return b_.originalScope->FindChild(path);
        }
        if (path.empty() || path == ".") return scope_;
        return scope_->FindChild(path);
    }

    void BindRef(const char* name, std::function<bool(GameObject*)> resolve) override {
        const Json* v = Get(name);
        std::string field = name;
        Ref<GameObject> owner(owner_);
        if (!v) {
            std::string def = Capitalized(name);
            b_.refs.push_back([owner, def, resolve] {
                if (!owner) return;
                GameObject* g = owner->FindDescendant(def);
                if (g) resolve(g);
            });
            return;
        }
        if (v->is_null()) return;
        if (!v->is_string()) {
            Problem("\"" + field + "\" must be an object path");
            return;
        }
        std::string path = v->get<std::string>();
        b_.refs.push_back([this_b = &b_, self = *this, path, field, resolve]() mutable {
            GameObject* g = self.Resolve(path);
            if (!g) {
                self.Problem("reference \"" + field + "\" -> \"" + path + "\" matches no object");
                return;
            }
            if (!resolve(g)) self.Problem("reference \"" + field + "\" -> \"" + path + "\" lacks the component");
            (void)this_b;
        });
    }

    void BindRefList(const char* name, std::function<int(const std::vector<GameObject*>&)> resolve) override {
        const Json* v = Get(name);
        if (!v || v->is_null()) return;
        std::vector<std::string> paths;
        std::string childrenOf;
        bool childrenMode = false;
        if (v->is_array()) {
            for (auto& p : *v) {
                if (!p.is_string()) {
                    Problem(std::string("\"") + name + "\" must list object paths");
                    return;
                }
                paths.push_back(p.get<std::string>());
            }
        } else if (v->is_object() && v->contains("pattern") && v->contains("count")) {
            const Json& from_ = v->contains("from") ? (*v)["from"] : Json(0);
            if (!(*v)["pattern"].is_string() || !(*v)["count"].is_number_integer() || !from_.is_number_integer() ||
                (*v)["count"].get<int>() < 0 || (*v)["count"].get<int>() > 10000) {
                Problem(std::string("\"") + name + "\" needs a text \"pattern\" and whole numbers \"count\" and \"from\"");
                return;
            }
            std::string pattern = (*v)["pattern"].get<std::string>();
            int n = (*v)["count"].get<int>();
            int from = from_.get<int>();
            for (int i = 0; i < n; i++) {
                std::string p = pattern;
                for (size_t k; (k = p.find("{i}")) != std::string::npos;) p.replace(k, 3, std::to_string(from + i));
                paths.push_back(p);
            }
        } else if (v->is_object() && v->contains("children") && (*v)["children"].is_string()) {
            childrenMode = true;
            childrenOf = (*v)["children"].get<std::string>();
        } else {
            Problem(std::string("\"") + name + "\" must be a list of paths, a pattern or {\"children\": path}");
            return;
        }
        std::string field = name;
        b_.refs.push_back([self = *this, paths, childrenMode, childrenOf, field, resolve]() mutable {
            std::vector<GameObject*> gs;
            if (childrenMode) {
                GameObject* parent = self.Resolve(childrenOf);
                if (!parent) {
                    self.Problem("\"" + field + "\" -> children of \"" + childrenOf + "\": no such object");
                    return;
                }
                for (auto& c : parent->children()) gs.push_back(c.get());
            } else {
                for (auto& p : paths) {
                    GameObject* g = self.Resolve(p);
                    if (!g) self.Problem("reference \"" + field + "\" -> \"" + p + "\" matches no object");
                    gs.push_back(g);
                }
            }
            int bad = resolve(gs);
            if (bad >= 0) self.Problem("reference \"" + field + "\" entry " + std::to_string(bad) + " lacks the component");
        });
    }

public:
    Build& b_;
    const Json& node_;
    GameObject* scope_;
    std::string where_;
    std::set<std::string> used_;
    std::vector<std::shared_ptr<const Json>> assets_;

    Reader(const Reader&) = default;
    friend class Fields;
    // Template values need the scope to find objects inside this layout.
    friend void BindTemplate(Reader& r, const Json& v, Template& t);
};

// Runs fn; what it throws becomes a problem of the layout (so the validator sees it).
void Reported(const std::string& where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Problem(where + ": " + e.what());
    } catch (...) {
        Problem(where + ": unknown exception");
    }
}

// Binds every field and reference of a built tree; no hook has run yet.
void Bind(Build& b) {
    for (auto& p : b.comps) {
        Reader r(b, p.comp, *p.node, p.scope);
        Reported(r.where_, [&] { p.comp->Serialize(r); });
        r.Finish();
    }
    // References resolve once the whole tree exists (the readers were copied into the closures).
    for (auto& fn : b.refs) Reported(b.source + ": reference", fn);
}

bool ActiveFlag(const Json& node) {
    return !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
}

GameObject* Finish(Build& b, GameObject* root, bool active, std::optional<Vec2> worldPos) {
    Bind(b);
    if (worldPos) root->transform().SetPosition(*worldPos);
    root->SetActive(active);
    MarkDirty();
    return root;
}

// Builds the tree of a node (inactive); a damaged node leaves nothing behind.
GameObject* BuildTree(Build& b, const Json& node, GameObject* parent) {
    GameObject* root = nullptr;
    try {
        return BuildNode(b, node, parent, nullptr, "", true, &root);
    } catch (const std::exception& e) {
        Problem(b.source + ": damaged layout: " + e.what());
    }
    if (root) Engine::Get().DestroyNow(root);
    return nullptr;
}

GameObject* InstantiateNode(std::shared_ptr<const Json> treeRoot, const Json& node, const std::string& source,
                            GameObject* parent, std::optional<Vec2> worldPos) {
    Build b;
    b.root = std::move(treeRoot);
    b.source = source;
    GameObject* root = BuildTree(b, node, parent);
    return root ? Finish(b, root, ActiveFlag(node), worldPos) : nullptr;
}

}  // namespace

// ---- Fields: plain values ----

namespace {
template <class T>
bool ReadNumber(const Json* v, T& out) {
    if (!v || !v->is_number()) return false;
    out = v->get<T>();
    return true;
}
}  // namespace

std::optional<Color> ParseColor(const Json& j) {
    if (j.is_string()) return Color::Parse(j.get<std::string>());
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& x : j)
            if (!x.is_number()) return std::nullopt;
        return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f);
    }
    return std::nullopt;
}

#define FIELD_TYPE_ERROR(kind) Problem(std::string("\"") + name + "\" must be " kind)

void Fields::operator()(const char* name, int& v) {
    const Json* j = Get(name);
    if (j && !(j->is_number_integer() || j->is_boolean())) FIELD_TYPE_ERROR("an integer");
    else if (j) v = j->is_boolean() ? int(j->get<bool>()) : j->get<int>();
}
void Fields::operator()(const char* name, float& v) {
    const Json* j = Get(name);
    if (j && !ReadNumber(j, v)) FIELD_TYPE_ERROR("a number");
}
void Fields::operator()(const char* name, double& v) {
    const Json* j = Get(name);
    if (j && !ReadNumber(j, v)) FIELD_TYPE_ERROR("a number");
}
void Fields::operator()(const char* name, bool& v) {
    const Json* j = Get(name);
    if (j && !j->is_boolean()) FIELD_TYPE_ERROR("true or false");
    else if (j) v = j->get<bool>();
}
void Fields::operator()(const char* name, std::string& v) {
    const Json* j = Get(name);
    if (j && !j->is_string()) FIELD_TYPE_ERROR("a text");
    else if (j) v = j->get<std::string>();
}
void Fields::operator()(const char* name, Vec2& v) {
    const Json* j = Get(name);
    if (!j) return;
    if (IsVec2(*j)) v = ReadVec2(*j, v);
    else if (IsPointObject(*j)) v = {(*j)["x"].get<float>(), (*j)["y"].get<float>()};
    else FIELD_TYPE_ERROR("a point [x, y]");
}
void Fields::operator()(const char* name, Color& v) {
    const Json* j = Get(name);
    if (!j) return;
    if (auto c = ParseColor(*j)) v = *c;
    else FIELD_TYPE_ERROR("a colour \"#RRGGBB[AA]\"");
}
void Fields::operator()(const char* name, SpritePtr& v) {
    const Json* j = Get(name);
    if (!j || j->is_null()) return;
    if (!j->is_string()) {
        FIELD_TYPE_ERROR("a sprite path");
        return;
    }
    v = Resources::LoadSprite(j->get<std::string>());
    if (!v && !j->get<std::string>().empty()) Problem("sprite \"" + j->get<std::string>() + "\" not found");
}
void Fields::operator()(const char* name, Json& v) {
    if (const Json* j = Get(name)) v = *j;
}
void Fields::operator()(const char* name, Template& v) {
    const Json* j = Get(name);
    if (!j || j->is_null()) {
        if (!j) {
            // Left out: a descendant named like the field, as for references.
            if (auto* r = dynamic_cast<Reader*>(this)) {
                std::string def = Capitalized(name);
                Ref<GameObject> owner(owner_);
                Template* out = &v;
                r->b_.refs.push_back([owner, def, out] {
                    if (!owner) return;
                    if (GameObject* g = owner->FindDescendant(def))
                        if (auto* src = g->GetComponent<LayoutSource>())
                            *out = Template(std::shared_ptr<const Json>(src->root, src->node), src->source);
                });
            }
        }
        return;
    }
    if (!j->is_string()) {
        FIELD_TYPE_ERROR("a layout path or an object path");
        return;
    }
    std::string path = j->get<std::string>();
    if (auto* r = dynamic_cast<Reader*>(this)) {
        // An object of this layout first; else a layout by resource path.
        Template* out = &v;
        std::string field = name;
        r->b_.refs.push_back([self = *r, path, out, field]() mutable {
            if (GameObject* g = self.Resolve(path)) {
                if (auto* src = g->GetComponent<LayoutSource>()) {
                    *out = Template(std::shared_ptr<const Json>(src->root, src->node), src->source);
                    return;
                }
            }
            *out = Layouts::Load(path);
            if (!*out) self.Problem("template \"" + field + "\" -> \"" + path + "\" is neither an object nor a layout");
        });
    }
}

template <class T, class F>
static void ReadList(Fields& f, const Json* j, std::vector<T>& out, F conv, const char* name, const char* kind,
                     const std::function<void(const std::string&)>& problem) {
    if (!j) return;
    if (!j->is_array()) {
        problem(std::string("\"") + name + "\" must be a list of " + kind);
        return;
    }
    out.clear();
    for (auto& x : *j) {
        T value{};
        if (!conv(x, value)) {
            problem(std::string("\"") + name + "\" must be a list of " + kind);
            return;
        }
        out.push_back(value);
    }
    (void)f;
}

void Fields::operator()(const char* name, std::vector<int>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, int& o) { if (!x.is_number_integer()) return false; o = x.get<int>(); return true; },
             name, "integers", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<float>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, float& o) { if (!x.is_number()) return false; o = x.get<float>(); return true; },
             name, "numbers", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<bool>& v) {
    const Json* j = Get(name);
    if (!j) return;
    if (!j->is_array()) return Problem(std::string("\"") + name + "\" must be a list of booleans");
    v.clear();
    for (auto& x : *j) {
        if (!x.is_boolean()) return Problem(std::string("\"") + name + "\" must be a list of booleans");
        v.push_back(x.get<bool>());
    }
}
void Fields::operator()(const char* name, std::vector<std::string>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, std::string& o) { if (!x.is_string()) return false; o = x.get<std::string>(); return true; },
             name, "texts", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<Color>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, Color& o) { auto c = ParseColor(x); if (!c) return false; o = *c; return true; },
             name, "colours", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<Vec2>& v) {
    ReadList(*this, Get(name), v, [](const Json& x, Vec2& o) {
        if (x.is_array() && x.size() == 2 && x[0].is_number() && x[1].is_number()) { o = ReadVec2(x, o); return true; }
        if (IsPointObject(x)) { o = {x["x"].get<float>(), x["y"].get<float>()}; return true; }
        return false; }, name, "points", [this](const std::string& s) { Problem(s); });
}
void Fields::operator()(const char* name, std::vector<SpritePtr>& v) {
    std::vector<std::string> paths;
    (*this)(name, paths);
    if (paths.empty()) return;
    v.clear();
    for (auto& p : paths) {
        v.push_back(p.empty() ? nullptr : Resources::LoadSprite(p));
        if (!p.empty() && !v.back()) Problem("sprite \"" + p + "\" not found");
    }
}

// ---- Layouts ----

Template Layouts::Load(std::string_view path) {
    auto raw = Resources::LoadJson(path);
    if (auto it = g_cache.find(path); it != g_cache.end() && it->second.raw == raw) return it->second.t;
    Template t;
    if (raw && IsLayoutFile(*raw)) {
        if (auto expanded = ExpandLayout(*raw, std::string(path))) t = Template(expanded, std::string(path));
    } else if (raw) {
        Problem(std::string(path) + ": not a layout");
    }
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
    if (!t) {
        Log::Error("Layout \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    return Instantiate(t, parent);
}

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
    DIR* d = ::opendir((base + "/" + rel).c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        std::string r = rel.empty() ? n : rel + "/" + n;
        struct stat st {};
        if (::stat((base + "/" + r).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) Walk(base, r, out);
        else if (n.size() > 5 && n.compare(n.size() - 5, 5, ".json") == 0 && n.find(".meta.json") == std::string::npos)
            out.push_back(r.substr(0, r.size() - 5));
    }
    ::closedir(d);
}

std::vector<std::string> Layouts::ValidateAll() {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (auto& dir : Paths::ContentDirs()) {
        std::vector<std::string> files;
        Walk(dir, "", files);
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            if (!seen.insert(f).second) continue;
            auto raw = Resources::LoadJson(f);
            if (!raw) {
                problems.push_back(f + ": not valid JSON");
                continue;
            }
            if (!IsLayoutFile(*raw)) continue;
            for (auto& p : Validate(f)) problems.push_back(p);
        }
    }
    return problems;
}

// ---- registry ----

namespace {
std::map<std::string, ComponentRegistry::Factory>& Registry() {
    static std::map<std::string, ComponentRegistry::Factory> r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory f) { Registry()[type] = std::move(f); }
Component* ComponentRegistry::Add(const std::string& type, GameObject* g) {
    auto it = Registry().find(type);
    return it == Registry().end() ? nullptr : it->second(g);
}
bool ComponentRegistry::Has(const std::string& type) { return Registry().count(type) > 0; }
std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

}  // namespace eng
