#pragma once
// Base of everything in the object tree, and the weak handle that reads null
// once its object is destroyed.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace eng {

// Thrown when code goes through a handle whose object is gone.
class NullReferenceError : public std::runtime_error {
public:
    NullReferenceError() : std::runtime_error("object reference is null or destroyed") {}
};

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    std::weak_ptr<char> WeakLife() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            p_ = p;
            life_ = static_cast<const Object*>(p)->WeakLife();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : p_(o.raw_unchecked()), life_(o.life()) {}

    T* get() const { return p_ && !life_.expired() ? p_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    T* raw_unchecked() const { return p_; }
    const std::weak_ptr<char>& life() const { return life_; }

private:
    T* p_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace eng
