#pragma once
// A component base that makes its one instance on first use: an object named
// after the type, kept across scene loads. Once the instance was destroyed
// (the game is quitting) it is not made again.
#include <string>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace VelaToolKit::detail {
// The class's own name, without namespaces.
std::string SingletonObjectName(const std::type_info& type);
// The warning of a use after the instance was destroyed.
void WarnSingletonDestroyed();
}  // namespace VelaToolKit::detail

template <class T>
class PersistentLazySingleton : public eng::Behaviour {
  public:
    static T* Instance() {
        if (singletonDestroyed) {
            VelaToolKit::detail::WarnSingletonDestroyed();
            return nullptr;
        }
        if (!instance) {
            auto* obj =
                eng::GameObject::Create(VelaToolKit::detail::SingletonObjectName(typeid(T)));
            obj->AddComponent<T>();  // its Awake sets instance
            eng::SceneManager::DontDestroyOnLoad(obj);
        }
        return instance.get();
    }

    void Awake() override {
        if (!instance && !singletonDestroyed) {
            instance = static_cast<T*>(this);
            return;
        }
        if (instance.get() != this) eng::Destroy(this);
    }

    void OnDestroy() override {
        if (instance.get() != this) return;
        singletonDestroyed = true;
        instance = nullptr;
    }

    // A fresh process (tests).
    static void ResetForTests() {
        instance = nullptr;
        singletonDestroyed = false;
    }

    static inline eng::Ref<T> instance;
    static inline bool singletonDestroyed = false;
};
