#pragma once

#include <atomic>

namespace obrin {

/// Where one singleton lives. See Singleton.
class SingletonSlot {
public:
    struct Recipe {
        void* (*construct)();
        void (*start)(void*);
        void (*destroy)(void*);
    };

    void* get(const Recipe& recipe);

private:
    friend void resetSingletons();
    std::atomic<void*> ready_ = nullptr;
    void* starting_ = nullptr;
};

/// A process-wide object made on first use, from any thread: `class AudioManager : public Singleton<AudioManager>`.
///
/// Set-up that reaches other singletons belongs in a public `void onCreated()`. It runs once the instance can be
/// found, so two of them may refer to each other; other threads wait until it has returned.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        static constinit SingletonSlot slot;
        static constexpr SingletonSlot::Recipe recipe{
            .construct = []() -> void* { return new T; },
            .start = [](void* instance) { static_cast<T*>(instance)->onCreated(); },
            .destroy = [](void* instance) { delete static_cast<T*>(instance); },
        };
        return static_cast<T*>(slot.get(recipe));
    }

    void onCreated() {}

protected:
    Singleton() = default;
    ~Singleton() = default;
};

/// Destroys every singleton, the youngest first, as if the process had ended. Tests restart the game with it.
void resetSingletons();

} // namespace obrin
