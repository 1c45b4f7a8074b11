#pragma once
// Layouts are data: JSON trees of objects that components are bound to.
//
//   {"name": "PopupSetting", "active": true,
//    "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//             "pos": [0,0], "size": [0,0], "scale": [1,1], "rot": 0},
//    "components": [{"type": "Image", "sprite": "Sprites/UI/panel"},
//                   {"type": "PopupSetting", "btClose": "Panel/BtClose"}],
//    "children": [ ... ]}
//
// A child {"layout": "UI/Common/Button", "name": ..., "rect": ..., "active": ...,
// "components": [{"type": "Text", "text": "Play"}], "override": {"Label": {...}}}
// nests another layout: listed components merge into the nested root's
// component of the same type, or take the place of the one of their registered
// base type (or are added), "override" patches descendants by
// path. A child {"repeat": 7, ...} stands for 7 siblings; "{i}" in any text of
// it becomes the index.
//
// Components bind their fields in Serialize(Fields&). Reference fields name
// objects by path inside the layout ("" or "." is the layout root); a
// reference left out binds to the descendant named like the field with a
// capital first letter (btSave -> BtSave), or stays null.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace eng {

// A layout or a part of one, ready to be instantiated.
class Template {
public:
    Template() = default;
    Template(std::shared_ptr<const Json> node, std::string source)
        : node_(std::move(node)), source_(std::move(source)) {}
    explicit operator bool() const { return bool(node_); }
    const Json* node() const { return node_.get(); }
    const std::shared_ptr<const Json>& shared() const { return node_; }
    const std::string& source() const { return source_; }

private:
    std::shared_ptr<const Json> node_;  // fully expanded (nesting and repeats resolved)
    std::string source_;
};

class Layouts {
public:
    // Loads and expands a layout by resource path; empty when missing or damaged.
    static Template Load(std::string_view path);
    // Makes the objects of a template under parent (or as a scene root). The new
    // root keeps the layout's root name. Returns null when the template is empty.
    static GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Template& t, GameObject* parent, Vec2 worldPosition);
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Makes a copy of a live object that was made from a layout (its layout
    // state, with the original's active flag). Null for objects made in code.
    static GameObject* Clone(GameObject* original, GameObject* parent);
    static GameObject* Clone(GameObject* original, GameObject* parent, Vec2 worldPosition);

    // Validation: instantiates every layout found in the content folders (off
    // screen, no hooks run) and returns one line per problem: unknown
    // component, unknown field, unresolved reference, bad value.
    static std::vector<std::string> ValidateAll();
    // Resource paths of the layouts in the content folders (and of the JSON
    // files there that do not parse), sorted per folder.
    static std::vector<std::string> List();
    static std::vector<std::string> Validate(std::string_view path);
};

// Component factories by type name.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject*)>;
    static void Register(const std::string& type, Factory f, const std::string& base = "");
    static Component* Add(const std::string& type, GameObject* g);
    static bool Has(const std::string& type);
    // The type a registered subclass stands in for in nested layouts, or "".
    static std::string BaseOf(const std::string& type);
    static std::vector<std::string> Types();
};

#define ENG_COMPONENT_CAT2(a, b) a##b
#define ENG_COMPONENT_CAT(a, b) ENG_COMPONENT_CAT2(a, b)
// Registers a component type under its class name; put it in the type's .cpp.
#define ENG_REGISTER_COMPONENT(T)                                                           \
    static const bool ENG_COMPONENT_CAT(eng_registered_, __LINE__) = [] {                    \
        ::eng::ComponentRegistry::Register(#T, [](::eng::GameObject* g) -> ::eng::Component* { \
            return g->AddComponent<T>();                                                     \
        });                                                                                  \
        return true;                                                                         \
    }()
// Registers T as a subclass of the registered type Base: listed in a nested
// layout, T replaces the nested root's Base and keeps its fields.
#define ENG_REGISTER_COMPONENT_OF(T, Base)                                                    \
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);                    \
    static const bool ENG_COMPONENT_CAT(eng_registered_, __LINE__) = [] {                    \
        ::eng::ComponentRegistry::Register(                                                  \
            #T, [](::eng::GameObject* g) -> ::eng::Component* { return g->AddComponent<T>(); }, \
            #Base);                                                                          \
        return true;                                                                         \
    }()

// What a component's Serialize sees: set plain fields at once, references after
// the whole tree exists.
class Fields {
public:
    virtual ~Fields() = default;

    void operator()(const char* name, int& v);
    void operator()(const char* name, float& v);
    void operator()(const char* name, double& v);
    void operator()(const char* name, bool& v);
    void operator()(const char* name, std::string& v);
    void operator()(const char* name, Vec2& v);
    void operator()(const char* name, Color& v);
    void operator()(const char* name, SpritePtr& v);
    void operator()(const char* name, Template& v);  // a layout path, or an object path in this layout
    void operator()(const char* name, Json& v);      // raw data (inline, or a data asset path)
    void operator()(const char* name, std::vector<int>& v);
    void operator()(const char* name, std::vector<float>& v);
    void operator()(const char* name, std::vector<bool>& v);
    void operator()(const char* name, std::vector<std::string>& v);
    void operator()(const char* name, std::vector<Color>& v);
    void operator()(const char* name, std::vector<Vec2>& v);
    void operator()(const char* name, std::vector<SpritePtr>& v);
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void operator()(const char* name, E& v) {
        int i = static_cast<int>(v);
        (*this)(name, i);
        v = static_cast<E>(i);
    }
    // References: to an object, or to a component of type T on it.
    template <class T>
    void operator()(const char* name, Ref<T>& ref) {
        BindRef(name, [&ref](GameObject* g) -> bool {
            if constexpr (std::is_same_v<T, GameObject>) {
                ref = g;
                return true;
            } else {
                T* c = g ? g->GetComponent<T>() : nullptr;
                ref = c;
                return c != nullptr;
            }
        });
    }
    template <class T>
    void operator()(const char* name, std::vector<Ref<T>>& refs) {
        BindRefList(name, [&refs](const std::vector<GameObject*>& gs) -> int {
            refs.clear();
            int bad = -1;
            for (size_t i = 0; i < gs.size(); i++) {
                if constexpr (std::is_same_v<T, GameObject>) {
                    refs.emplace_back(gs[i]);
                } else {
                    T* c = gs[i] ? gs[i]->template GetComponent<T>() : nullptr;
                    if (!c && bad < 0) bad = int(i);
                    refs.emplace_back(c);
                }
            }
            return bad;
        });
    }

    // The component being bound.
    GameObject* owner() const { return owner_; }

protected:
    // Returns the JSON value of the field, or null when the layout leaves it out.
    virtual const Json* Get(const char* name) = 0;
    virtual void Problem(const std::string& what) = 0;
    // Resolve a single reference (resolve returns false when the object lacks the component).
    virtual void BindRef(const char* name, std::function<bool(GameObject*)> resolve) = 0;
    // Resolve a list (resolve returns the first index that lacked the component, or -1).
    virtual void BindRefList(const char* name, std::function<int(const std::vector<GameObject*>&)> resolve) = 0;
    GameObject* owner_ = nullptr;
};

// Reads a colour from "#RRGGBB[AA]" or [r, g, b, a] (0..1).
std::optional<Color> ParseColor(const Json& j);
// The colours of the list obj[key] (palettes); entries that are no colour are left out.
std::vector<Color> ParseColors(const Json& obj, std::string_view key);

}  // namespace eng
