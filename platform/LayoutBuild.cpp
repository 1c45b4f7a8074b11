// Building a layout's objects: the tree, its components, their fields and
// references, bound before anything wakes.
#include <set>
#include <string>
#include <vector>

#include "platform/Dirty.h"
#include "platform/Engine.h"
#include "platform/LayoutInternal.h"

namespace eng {
namespace layout_detail {
namespace {

// An ASCII lowercase first letter is raised and nothing else changes: "btSave" gives "BtSave",
// while "Panel", "_x" and "" come back as they are. The result is the object name searched for
// when a layout leaves a reference or template field out.
std::string Capitalized(const char* name) {
    std::string s(name);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

// Keys are applied one by one, so a bad value is reported and skipped while the other keys still
// take effect. A key the layout leaves out keeps the value the transform already has.
void ApplyRect(RectTransform& t, const Json& r, const std::string& where) {
    if (!r.is_object()) {
        Problem(where + ": \"rect\" must be an object");
        return;
    }
    for (auto& [k, v] : r.items()) {
        // These keys need a pair of numbers, so one check covers them before any setter runs.
        // "stretch", "scale" and "rot" take other shapes and check their own values below.
        bool vec = k == "anchorMin" || k == "anchorMax" || k == "anchor" || k == "pivot" || k == "pos" ||
                   k == "size";
        if (vec && !IsVec2(v)) {
            Problem(where + ": rect \"" + k + "\" must be [x, y]");
            continue;
        }
        if (k == "anchorMin") t.SetAnchorMin(ReadVec2(v, t.anchorMin()));
        else if (k == "anchorMax") t.SetAnchorMax(ReadVec2(v, t.anchorMax()));
        else if (k == "anchor") {
            // Both anchors go to one point: [0.5, 1] sets anchorMin and anchorMax to (0.5, 1).
            Vec2 a = ReadVec2(v, t.anchorMin());
            t.SetAnchors(a, a);
        } else if (k == "stretch") {
            // True spreads the anchors from (0, 0) to (1, 1) and zeroes the size delta, so the
            // rect fills its parent; false changes nothing.
            if (!v.is_boolean()) Problem(where + ": rect \"stretch\" must be true or false");
            else if (v.get<bool>()) t.SetAnchors({0, 0}, {1, 1}), t.SetSizeDelta({0, 0});
        } else if (k == "pivot") t.SetPivot(ReadVec2(v, t.pivot()));
        else if (k == "pos") t.SetAnchoredPosition(ReadVec2(v, t.anchoredPosition()));
        else if (k == "size") t.SetSizeDelta(ReadVec2(v, t.sizeDelta()));
        else if (k == "scale") {
            // A single number scales both axes alike: 1.5 gives (1.5, 1.5).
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
    // "$scope" is written by the expansion, which marks the root of a nested layout with it. A key
    // that survives expansion without being listed here, such as "override" on a node that has no
    // "layout", is reported by BuildNode.
    return k == "name" || k == "active" || k == "rect" || k == "components" || k == "children" ||
           k == "$scope";
}

// made receives the new object at once, so a caller can clean up after a throw.
GameObject* BuildNode(Build& b, const Json& node, GameObject* parent, GameObject* scope, const std::string& pathFromScope,
                      bool isRoot, GameObject** made = nullptr) {
    GameObject* g = GameObject::Create(Str(node, "name", "GameObject"), parent);
    if (made) *made = g;
    if (isRoot) g->SetActive(false);  // nothing wakes until the whole tree is bound
    // A scope is the object that reference paths start from. The tree's root and the root of a
    // nested layout each open one, so their own path is "". Inside a nested "Button" the path
    // "Label" therefore means the button's own label, wherever the button sits in the outer
    // layout.
    bool opensScope = isRoot || Flag(node, "$scope");
    GameObject* myScope = opensScope ? g : scope;
    std::string myPath = opensScope ? "" : pathFromScope;
    std::string where = b.source + ":" + g->name();
    for (auto& [k, v] : node.items())
        if (!KnownNodeKey(k)) Problem(where + ": unknown key \"" + k + "\"");
    if (node.contains("active") && !node["active"].is_boolean())
        Problem(where + ": \"active\" must be true or false");
    // The root's flag is left alone here because the root must stay inactive until binding is
    // done; Finish applies it at the end. Other objects can take theirs at once, being under an
    // inactive root.
    if (!isRoot && node.contains("active") && node["active"].is_boolean()) g->SetActive(node["active"].get<bool>());
    if (node.contains("rect")) ApplyRect(g->transform(), node["rect"], where);
    // Records which JSON the object was made from, so that a Template field can later point at a
    // live object. node is a plain pointer into the expanded tree; root, kept beside it, is what
    // keeps that tree alive.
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
            // An unknown type costs only this component: it is reported and the rest of the list
            // is still added.
            Component* comp = ComponentRegistry::Add(type, g);
            if (!comp) {
                Problem(where + ": unknown component \"" + type + "\"");
                continue;
            }
            // The component is queued with its JSON and scope and not read yet. Bind calls
            // Serialize after the whole tree stands, so c must stay valid until then; it points
            // into the layout's JSON, not to a copy.
            b.comps.push_back({comp, &c, myScope});
        }
    }
    if (node.contains("children"))
        for (auto& c : node["children"]) {
            std::string childName = Str(c, "name", "GameObject");
            // Paths grow with '/' from the scope root: "BtClose" under "Panel" becomes
            // "Panel/BtClose", directly under the root it is just "BtClose", and a child that
            // opens its own scope starts again at "".
            std::string childPath = Flag(c, "$scope") ? "" : (myPath.empty() ? childName : myPath + "/" + childName);
            BuildNode(b, c, g, myScope, childPath, false);
        }
    return g;
}

// Reads the fields of one component from its JSON node. Plain values are handed out at once
// through Get; references are queued on the build's refs and resolved after every component has
// been serialized. Closures that look up paths carry a copy of the reader, because Bind's reader
// is gone by the time they run.
class Reader : public Fields {
public:
    Reader(Build& b, Component* c, const Json& node, GameObject* scope) : b_(b), node_(node), scope_(scope) {
        owner_ = c->gameObject();
        where_ = b.source + ":" + owner_->Path() + " " + Str(node, "type", "");
    }
    // Call it after Serialize: a key that Get was not asked for counts as unknown. If the layout
    // says "btClse" and the component binds "btClose", the misspelt key is reported here.
    void Finish() {
        for (auto& [k, v] : node_.items())
            if (k != "type" && !used_.count(k)) Problem(where_ + ": unknown field \"" + k + "\"");
    }

protected:
    // Returns a pointer into the layout's JSON or into a data asset. The name is noted as used
    // before the lookup, so a field with a bad value is not reported a second time as unknown.
    // When an asset or its member can't be found, the problem is reported and the caller sees
    // null, as for a field left out.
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
            // The pointer returned below leads into this asset, so the reader and its copies hold
            // on to it.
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
    void Problem(const std::string& what) override { layout_detail::Problem(where_ + ": " + what); }

    // Turns a path into an object, or null when nothing matches; the callers report that. It is
    // called from the queued closures, when the whole tree exists, so a component may refer to
    // objects built after it.
    GameObject* Resolve(const std::string& path) {
        // In a clone of an object below its scope, the clone's own components
        // have paths written from the original's scope: what lies in the cloned
        // part resolves in the clone, the rest to the original's objects.
        // Scopes opened inside the clone (nested layouts) resolve as usual.
        if (b_.cloneRoot && b_.originalScope && scope_ == b_.cloneRoot && !b_.clonePrefix.empty()) {
            // With the prefix "Panel/Row", the path "Panel/Row" gives the clone itself and
            // "Panel/Row/Icon" finds "Icon" inside it. "Panel/RowB" also starts with the prefix,
            // but the character after it is not '/', so it is looked up from the original's scope.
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

    // A field left out is searched for by name, an explicit null leaves the reference untouched,
    // and a text is a path from the scope. Both lookups wait in the queue until the tree is
    // complete.
    void BindRef(const char* name, std::function<bool(GameObject*)> resolve) override {
        const Json* v = Get(name);
        std::string field = name;
        Ref<GameObject> owner(owner_);
        if (!v) {
            // This search goes down from the component's own object, not from the scope root.
            // Finding nothing is no problem, unlike a written path that fails: the reference
            // simply keeps its value.
            std::string def = Capitalized(name);
            b_.refs.push_back([owner, def, resolve] {
                if (!owner) return;
                GameObject* g = owner->FindDescendant(def);
                if (g) resolve(g);
            });
            return;
        }
        // Writing null in the layout is the way to switch off the search by name.
        if (v->is_null()) return;
        if (!v->is_string()) {
            Problem("\"" + field + "\" must be an object path");
            return;
        }
        std::string path = v->get<std::string>();
        // self is a copy on purpose, since the reader that queued this closure no longer exists
        // when it runs.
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

    // Accepts a list of paths, a numbered pattern, or the children of an object. A list left out
    // or null keeps the vector as it is; there is no search by name here.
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
            // "from" defaults to 0. Both branches yield a temporary, which the const reference
            // keeps alive to the end of this block.
            const Json& from_ = v->contains("from") ? (*v)["from"] : Json(0);
            // The type checks come first, so get<int>() runs on "count" only when all three values
            // have the right type. Counts from 0 to 10000 pass.
            if (!(*v)["pattern"].is_string() || !(*v)["count"].is_number_integer() || !from_.is_number_integer() ||
                (*v)["count"].get<int>() < 0 || (*v)["count"].get<int>() > 10000) {
                Problem(std::string("\"") + name + "\" needs a text \"pattern\" and whole numbers \"count\" and \"from\"");
                return;
            }
            std::string pattern = (*v)["pattern"].get<std::string>();
            int n = (*v)["count"].get<int>();
            int from = from_.get<int>();
            // Pattern "Row{i}/Icon" with count 3 and from 1 gives "Row1/Icon", "Row2/Icon" and
            // "Row3/Icon".
            for (int i = 0; i < n; i++) {
                std::string p = pattern;
                for (size_t k; (k = p.find("{i}")) != std::string::npos;) p.replace(k, 3, std::to_string(from + i));
                paths.push_back(p);
            }
        } else if (v->is_object() && v->contains("children") && (*v)["children"].is_string()) {
            // Only the parent's path is kept now. Its children are read when the reference
            // resolves, in their order under the parent.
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
                    // A path without an object still adds a null, so later entries keep the index
                    // they have in the layout.
                    gs.push_back(g);
                }
            }
            int bad = resolve(gs);
            if (bad >= 0) self.Problem("reference \"" + field + "\" entry " + std::to_string(bad) + " lacks the component");
        });
    }

public:
    // Public because Bind reads where_ and the Template overload queues its work on b_. The build
    // and the JSON node are held by reference, so both must outlive the reader and its copies.
    Build& b_;
    const Json& node_;
    GameObject* scope_;
    std::string where_;
    std::set<std::string> used_;
    std::vector<std::shared_ptr<const Json>> assets_;

    Reader(const Reader&) = default;
    // Template fields resolve object paths through the reader.
    friend class Fields;
};

// Runs fn; what it throws becomes a problem of the layout (so the validator sees it).
void Reported(const std::string& where, const std::function<void()>& fn) {
    // One failing Serialize or reference must not stop the others: Bind wraps each call
    // separately, so its loops carry on after a throw.
    try {
        fn();
    } catch (const std::exception& e) {
        Problem(where + ": " + e.what());
    } catch (...) {
        Problem(where + ": unknown exception");
    }
}

// A missing or malformed flag counts as active; only an explicit false keeps the object inactive.
bool ActiveFlag(const Json& node) {
    return !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
}

}  // namespace

// Works in two passes: every component is serialized first, which fills refs, and then refs runs.
// Resolving during the first pass would make the result depend on the order of components.
void Bind(Build& b) {
    for (auto& p : b.comps) {
        Reader r(b, p.comp, *p.node, p.scope);
        Reported(r.where_, [&] { p.comp->Serialize(r); });
        r.Finish();
    }
    // References resolve once the whole tree exists (the readers were copied into the closures).
    for (auto& fn : b.refs) Reported(b.source + ": reference", fn);
}

// The order matters. Fields are bound and the position is set while the root is still inactive;
// SetActive comes after them, so components wake with their references and final place.
GameObject* Finish(Build& b, GameObject* root, bool active, std::optional<Vec2> worldPos) {
    Bind(b);
    if (worldPos) root->transform().SetPosition(*worldPos);
    root->SetActive(active);
    MarkDirty();
    return root;
}

// Gives back an inactive tree whose components are still unbound; pass it on to Finish. Null means
// the build threw, and the problem has been reported.
GameObject* BuildTree(Build& b, const Json& node, GameObject* parent) {
    GameObject* root = nullptr;
    try {
        return BuildNode(b, node, parent, nullptr, "", true, &root);
    } catch (const std::exception& e) {
        Problem(b.source + ": damaged layout: " + e.what());
    }
    // Reached only after a throw. BuildNode stores the root as soon as it is created, so a
    // half-built tree can be removed here; root is still null if creating it was what failed.
    if (root) Engine::Get().DestroyNow(root);
    return nullptr;
}

// treeRoot owns the JSON, and node may be the whole tree or a part of it. The active flag is read
// from node here because BuildNode leaves the root inactive.
GameObject* InstantiateNode(std::shared_ptr<const Json> treeRoot, const Json& node, const std::string& source,
                            GameObject* parent, std::optional<Vec2> worldPos) {
    Build b;
    b.root = std::move(treeRoot);
    b.source = source;
    GameObject* root = BuildTree(b, node, parent);
    return root ? Finish(b, root, ActiveFlag(node), worldPos) : nullptr;
}

}  // namespace layout_detail

using layout_detail::Capitalized;
using layout_detail::LayoutSource;
using layout_detail::Reader;

// Beside the reader: a template field resolves through the build.
void Fields::operator()(const char* name, Template& v) {
    const Json* j = Get(name);
    if (!j || j->is_null()) {
        // Only a field left out is searched for by name; an explicit null leaves v as it is.
        if (!j) {
            // Left out: a descendant named like the field, as for references.
            if (auto* r = dynamic_cast<Reader*>(this)) {
                std::string def = Capitalized(name);
                Ref<GameObject> owner(owner_);
                // The closure writes through this address later, so the component's field must
                // stay in place until Bind has run the queue.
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
        Problem(std::string("\"") + name + "\" must be a layout path or an object path");
        return;
    }
    std::string path = j->get<std::string>();
    if (auto* r = dynamic_cast<Reader*>(this)) {
        // An object of this layout first; else a layout by resource path.
        Template* out = &v;
        std::string field = name;
        // The choice waits until the tree exists, because a path can name an object built later.
        // The Template made from an object points at that object's node but shares ownership of
        // the whole expanded tree, so it stays usable after the object is gone.
        r->b_.refs.push_back([self = *r, path, out, field]() mutable {
            if (GameObject* g = self.Resolve(path)) {
                // An object without a LayoutSource has no JSON to copy from, so the path is then
                // tried as a layout.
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

}  // namespace eng
