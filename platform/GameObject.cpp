/*
 * Keeps the tree of screen objects, where each object is owned by its parent's child list or, as a
 * root, by its scene's list; parent_ and scene_ are plain back pointers. Changes of flag or parent
 * end in RecomputeActive, which works out the effective state and, if it changed, has
 * PropagateActive send Awake, OnEnable and OnDisable down the subtree. Attach sends the same first
 * hooks when the object is already active. Hooks may destroy or move objects, so these walks use
 * Ref handles and check again after each call. Destroying is left to Engine.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Dirty.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still sees its object.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        raw->SetSceneRecursive(parent->scene_);
    } else {
        Scene* s = SceneManager::GetActiveScene();
        s->roots_.push_back(std::move(obj));
        raw->SetSceneRecursive(s);
    }
    // Reads the parent and the scene, so it must follow both. The new object has no components
    // yet, so no hook runs here.
    raw->RecomputeActive();
    MarkDirty();
    return raw;
}

// Matches one path part per level and goes on to later siblings when the rest of the path fails:
// for "A/B" with two objects A, the second is tried if the first has no B. An inactive or pending
// object hides everything below it.
static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        if (head != "*" && g->name() != head) continue;
        if (slash == std::string_view::npos) return g.get();
        if (GameObject* r = FindIn(g->children(), path.substr(slash + 1))) return r;
    }
    return nullptr;
}

static GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        if (g->name() == name) return g.get();
        if (GameObject* r = FindByName(g->children(), name)) return r;
    }
    return nullptr;
}

// With a slash the path must start at a root; without one the name may match at any depth. The
// first loaded scene with a match wins.
GameObject* GameObject::Find(std::string_view p) {
    for (Scene* s : SceneManager::LoadedScenes()) {
        GameObject* r = p.find('/') != std::string_view::npos ? FindIn(s->roots(), p) : FindByName(s->roots(), p);
        if (r) return r;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkDirty();
    RecomputeActive();
}

// An object is active only if its own flag is set and its parent is active; a root needs a loaded
// scene instead. Switching on a child under an inactive parent therefore runs no hook until the
// parent is switched on and calls this for the child.
void GameObject::RecomputeActive() {
    bool now = activeSelf_ && !destroyPending_ &&
               (parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->loaded_));
    if (now != activeInHierarchy_) PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
    // Stored before the hooks run, so that a hook sees the new state, and one that flips it back
    // is noticed by the comparisons below.
    activeInHierarchy_ = active;
    Engine& e = Engine::Get();
    Ref<GameObject> self(this);
    // Hooks may destroy or re-parent; iterate over handles.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& cr : comps) {
        auto* b = dynamic_cast<Behaviour*>(cr.get());
        if (!b) continue;
        if (active) {
            // self is tested first, since members of a destroyed object must not be read. If a
            // hook switched the object off, the nested call has already dealt with its components.
            if (!self || !activeInHierarchy_) return;
            if (!b->awoken_) {
                b->awoken_ = true;
                e.CallHook(b, "Awake", [b] { b->Awake(); });
            }
            // Awake may have destroyed or disabled the behaviour, or enabled it through a nested
            // call, so everything is tested again, cr before b is touched.
            if (cr && b->enabled_ && !b->enabledCalled_ && activeInHierarchy_) {
                b->enabledCalled_ = true;
                e.CallHook(b, "OnEnable", [b] { b->OnEnable(); });
            }
        } else {
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                e.CallHook(b, "OnDisable", [b] { b->OnDisable(); });
            }
            // Deactivating ends the routines but leaves delayed calls queued.
            if (cr) e.StopRoutines(b);
        }
    }
    if (!self || activeInHierarchy_ != active) return;
    std::vector<Ref<GameObject>> kids;
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids) {
        // A child that a hook moved elsewhere was already recomputed by SetParent.
        if (!k || !self || k->parent_ != this) continue;
        k->RecomputeActive();
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    componentRoles_ |= raw->roles_;
    components_.push_back(std::move(c));
    MarkDirty();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        Engine& e = Engine::Get();
        // Registered before Awake, so behaviours made inside Awake come later in the Start order.
        // On an inactive object Awake waits for PropagateActive.
        e.Register(b);
        if (activeInHierarchy_) {
            Ref<Component> cr(raw);
            b->awoken_ = true;
            e.CallHook(b, "Awake", [b] { b->Awake(); });
            if (cr && b->enabled_ && activeInHierarchy_ && !b->enabledCalled_) {
                b->enabledCalled_ = true;
                e.CallHook(b, "OnEnable", [b] { b->OnEnable(); });
            }
        }
    }
}

// Passes ownership to the caller, who must store the pointer or let it delete the object. parent_
// and scene_ keep their old values.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<GameObject> self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && parent) return;
    // Moving an object under itself or a descendant would make the subtree own itself and cut it
    // off from the scene.
    if (parent && (parent == this || parent->IsChildOf(this))) return;
    // Read before the move, while the old parent still determines it.
    Vec2 world = transform_.position();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        SetSceneRecursive(parent->scene_);
    } else {
        Scene* s = scene_ ? scene_ : SceneManager::GetActiveScene();
        s->roots_.push_back(std::move(self));
        SetSceneRecursive(s);
    }
    if (worldPositionStays) transform_.SetPosition(world);
    MarkDirty();
    MarkGroupsChanged();
    // Comes last because it can run hooks, which need to find the tree complete.
    RecomputeActive();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // The clamp is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == cur) return;
    auto self = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    list.insert(list.begin() + index, std::move(self));
    MarkDirty();
}
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first match at each level and does not go back: with two children A, "A/B" looks only
// in the first. Inactive objects are found too, and an empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyPending_ && (head == "*" || c->name_ == head)) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Direct children are compared before any is entered, so a direct child wins over a deeper match
// under an earlier sibling.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyPending_) return c.get();
    for (auto& c : children_)
        if (GameObject* r = c->FindDescendant(name)) return r;
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Destroy(GameObject* obj, float delay) {
    if (obj) Engine::Get().QueueDestroy(obj, delay);
}
void Destroy(Component* c) {
    if (c) Engine::Get().QueueDestroy(c);
}
// obj is normally freed on return. During a destroy of obj or of an ancestor the call does
// nothing, and the outer one frees it.
void DestroyImmediate(GameObject* obj) {
    if (obj) Engine::Get().DestroyNow(obj);
}

}  // namespace eng
