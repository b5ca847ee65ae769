#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// Anything that can be held by a Handle or own subscriptions, timers and tweens. Main thread only.
class Object {
public:
    /// Shared between an object and its handles, and freed by whichever goes last.
    struct Lifeline {
        Object* object;
        int users;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// An owner that never dies, for what must last the whole run.
    static Object& forever();

    Lifeline* lifeline() const;
    static void release(Lifeline* lifeline);
    [[noreturn]] static void failDeadHandle(bool wasSet);

protected:
    /// Kills every handle ahead of the destructor.
    void cutLifeline();

private:
    mutable Lifeline* lifeline_ = nullptr;
};

/// A weak reference that tests false once its object is gone. Using it then throws a Fault rather than dangling.
/// It can be a member while T is only forward-declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : lifeline_(object ? object->lifeline() : nullptr) { retain(); }
    Handle(T& object) : Handle(&object) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}
    Handle(const Handle& other) : lifeline_(other.lifeline_) { retain(); }
    Handle(Handle&& other) noexcept : lifeline_(std::exchange(other.lifeline_, nullptr)) {}
    ~Handle() {
        if (lifeline_) Object::release(lifeline_);
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    explicit operator bool() const { return lifeline_ && lifeline_->object; }
    /// Null when empty or dead.
    T* get() const { return lifeline_ ? static_cast<T*>(lifeline_->object) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) Object::failDeadHandle(lifeline_ != nullptr);
        return *get();
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    void retain() {
        if (lifeline_) ++lifeline_->users;
    }

    Object::Lifeline* lifeline_ = nullptr;
};
