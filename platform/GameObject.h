#pragma once
// A screen object: name, active flag, parent, children in sibling order (which
// is draw order), a rect transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Transform.h"

namespace eng {

class Component;
class Behaviour;
class Scene;

class GameObject : public Object {
public:
    // Makes an object under parent, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Finds an active object by name or by '/'-separated path from a root.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves the object under another parent (or to the scene's roots). With
    // worldPositionStays the world position is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    Scene* scene() const { return scene_; }

    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by '/'-separated path of names ("A/B/C"); "*" matches any one name.
    GameObject* FindChild(std::string_view path) const;
    // First descendant with this name, depth first.
    GameObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    std::string Path() const;

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The roles (Component::Role) of the components it has had: a bit that is
    // not set is none of them.
    uint8_t componentRoles() const { return componentRoles_; }

    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RecomputeActive();
    void PropagateActive(bool active);
    std::unique_ptr<GameObject> DetachFromParent();
    void SetSceneRecursive(Scene* s);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;  // inside DestroyNow
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint8_t componentRoles_ = 0;
    RectTransform transform_;
};

// Destroys at the end of the frame (delay > 0: that many game seconds later).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
// Destroys now, with the disable and destroy hooks.
void DestroyImmediate(GameObject* obj);

}  // namespace eng
