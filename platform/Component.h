#pragma once
// Components and behaviours. Behaviours get the engine's hooks: Awake and
// OnEnable at creation (an inactive object wakes when first activated), Start
// before the first Update, Update / LateUpdate / FixedUpdate per frame,
// OnDisable on every deactivation, OnDestroy when destroyed, and the
// application's pause, focus and quit notices.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace eng {

class Routine;
class Fields;
using RoutineId = uint64_t;

class Component : public Object {
public:
    ~Component() override = default;
    GameObject* gameObject() const { return owner_; }
    RectTransform& transform() const { return owner_->transform(); }
    template <class T>
    T* GetComponent() const { return owner_->GetComponent<T>(); }
    // Binds the fields a layout may set (see Layout.h). Default: none.
    virtual void Serialize(Fields&) {}

    // What the UI's walks look for, as bits the components set when made, so
    // a drawn frame tests a bit where it would cast every component.
    enum Role : uint8_t {
        kRoleGraphic = 1,
        kRoleCanvas = 2,
        kRoleGroup = 4,
        kRoleMask = 8,
        kRoleCachedLayer = 16,
        kRoleScaler = 32,
        kRoleFitter = 64,
        kRoleLayoutGroup = 128,
    };
    uint8_t roles() const { return roles_; }

protected:
    void AddRole(uint8_t role) { roles_ |= role; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    uint8_t roles_ = 0;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

    // Delayed calls by name, in game time; they keep running while the object is
    // inactive and die with it.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Routines run on the main loop; stopped by handle, by StopAllCoroutines, on
    // deactivation and on destroy.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base's per-frame hooks mark that they ran: a behaviour that does not
    // override one is left out of that phase from then on.
    virtual void Update() { baseHooks_ |= kBaseUpdate; }
    virtual void LateUpdate() { baseHooks_ |= kBaseLateUpdate; }
    virtual void FixedUpdate() { baseHooks_ |= kBaseFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    enum : uint8_t { kBaseUpdate = 1, kBaseLateUpdate = 2, kBaseFixedUpdate = 4 };
    uint8_t baseHooks_ = 0;
};

}  // namespace eng
