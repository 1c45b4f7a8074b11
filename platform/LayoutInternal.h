#pragma once
// What the layout files share (LayoutExpand: nesting and repeats; LayoutBuild:
// objects, components and references; LayoutFields: plain field values;
// Layout: the Layouts entry points). Only platform/Layout*.cpp include it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Layout.h"

namespace eng::layout_detail {

// A problem of the layout being read: into the validator's list while
// Layouts::Validate runs, else to the log.
void Problem(const std::string& what);

// Layout files are outside input: read members without throwing on a wrong type.
inline std::string Str(const Json& j, const char* key, const char* def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
inline bool Flag(const Json& j, const char* key) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

inline bool IsVec2(const Json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
inline bool IsPointObject(const Json& j) {
    return j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number();
}
inline Vec2 ReadVec2(const Json& j, Vec2 def) {
    if (IsVec2(j)) return {j[0].get<float>(), j[1].get<float>()};
    return def;
}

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

// ---- expansion (LayoutExpand.cpp) ----

// Expands a whole layout file; a damaged one reports its fault and comes out empty.
std::shared_ptr<const Json> ExpandLayout(const Json& raw, const std::string& path);
bool IsLayoutFile(const Json& j);

// ---- building (LayoutBuild.cpp) ----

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

// Binds every field and reference of a built tree; no hook has run yet.
void Bind(Build& b);
// Binds, places and activates a built tree.
GameObject* Finish(Build& b, GameObject* root, bool active, std::optional<Vec2> worldPos);
// Builds the tree of a node (inactive); a damaged node leaves nothing behind.
GameObject* BuildTree(Build& b, const Json& node, GameObject* parent);
GameObject* InstantiateNode(std::shared_ptr<const Json> treeRoot, const Json& node, const std::string& source,
                            GameObject* parent, std::optional<Vec2> worldPos);

}  // namespace eng::layout_detail
