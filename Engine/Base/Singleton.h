#pragma once

#include <atomic>

namespace obrin {

/// Where one singleton lives. See Singleton.
class SingletonSlot {
public:
    struct Recipe {
        void* (*construct)();
        void (*start)(void*);
        void (*shutDown)(void*);
        void (*destroy)(void*);
    };

    void* get(const Recipe& recipe);

private:
    friend class SingletonRegistry;
    std::atomic<void*> ready_ = nullptr;
};

/// A process-wide object made on first use, from any thread: `class AudioManager : public Singleton<AudioManager>`.
///
/// Set-up that reaches other singletons belongs in a public `void onCreated()`. It runs once the instance can be
/// found, so two of them may refer to each other; other threads wait until it has returned.
/// A public `void onShutdown()` runs while all singletons still exist: the place to end threads and let go of nodes.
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
            .shutDown = [](void* instance) { static_cast<T*>(instance)->onShutdown(); },
            .destroy = [](void* instance) { delete static_cast<T*>(instance); },
        };
        return static_cast<T*>(slot.get(recipe));
    }

    void onCreated() {}
    void onShutdown() {}

protected:
    Singleton() = default;
    ~Singleton() = default;
};

/// Ends every singleton as if the process had ended: first all `onShutdown` calls, then the destructors, both with the
/// youngest first. One that a destructor brings back is ended too. Tests restart the game with it. Main thread only.
void resetSingletons();

/// Whether this is the thread that started the program, where the scenes, their frames and the frame's pool live.
bool isMainThread();

} // namespace obrin
