#pragma once
// A weak handle to an interface that a behaviour implements: reads null once
// the behaviour is destroyed, like eng::Ref does for the behaviour itself.
#include <type_traits>

#include "platform/Component.h"
#include "platform/Object.h"

template <class I>
class BehaviourLink {
  public:
    BehaviourLink() = default;
    BehaviourLink(std::nullptr_t) {}
    template <class T>
    BehaviourLink(T* implementer)
        : owner_(static_cast<eng::Behaviour*>(implementer)), iface_(implementer) {
        static_assert(std::is_base_of_v<eng::Behaviour, T> && std::is_base_of_v<I, T>,
                      "the implementer must be a behaviour that implements the interface");
    }

    I* get() const { return owner_ ? iface_ : nullptr; }
    I* operator->() const {
        I* p = get();
        if (!p) throw eng::NullReferenceError();
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    eng::Behaviour* behaviour() const { return owner_.get(); }

  private:
    eng::Ref<eng::Behaviour> owner_;
    I* iface_ = nullptr;
};
