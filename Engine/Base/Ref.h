#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace obrin {

/// Base of everything that is reference counted. Only a Handle and the frame's pool touch the count.
/// Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    friend class HandleBase;
    int references_ = 0;
};

/// The counting half of Handle. It is no template, so a handle to a class that is only declared can be held.
class HandleBase {
protected:
    HandleBase() = default;
    explicit HandleBase(Ref* object);
    HandleBase(const HandleBase& other);
    HandleBase(HandleBase&& other) noexcept;
    HandleBase& operator=(const HandleBase& other);
    HandleBase& operator=(HandleBase&& other) noexcept;
    ~HandleBase();

    Ref* object_ = nullptr;
};

/// An owning pointer. Whatever keeps an object beyond the current frame holds one; arguments and locals stay raw.
template <class T>
class Handle : private HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get())
    {
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

/// Keeps the object alive until the pool is drained, at the end of the frame.
void keepUntilEndOfFrame(Ref* object);
void drainFramePool();

/// A new object, owned by the frame's pool until something takes a handle to it.
template <std::derived_from<Ref> T, class... Arguments>
T* make(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    keepUntilEndOfFrame(object);
    return object;
}

/// Construction in two phases, for classes whose set-up can fail: null when `init(arguments...)` answers false.
template <std::derived_from<Ref> T, class... Arguments>
T* makeAndInit(Arguments&&... arguments)
{
    T* object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

} // namespace obrin
