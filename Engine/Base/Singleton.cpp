#include "Engine/Base/Singleton.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace obrin {

namespace {

// Static objects are made before main begins, on its thread.
const std::thread::id mainThread = std::this_thread::get_id();

} // namespace

/// Knows every singleton and who is making which. Its lock is never held while a singleton's own code runs.
class SingletonRegistry {
public:
    static SingletonRegistry& shared()
    {
        // Never destroyed: threads may still ask while the process ends.
        static auto* registry = new SingletonRegistry;
        return *registry;
    }

    void* obtain(SingletonSlot& slot, const SingletonSlot::Recipe& recipe)
    {
        std::unique_lock lock(mutex_);
        while (births_.contains(&slot)) {
            if (void* early = instanceThatCannotBeAwaited(slot)) {
                return early;
            }
            awaited_[std::this_thread::get_id()] = &slot;
            changed_.wait(lock);
            awaited_.erase(std::this_thread::get_id());
        }
        void* instance = slot.ready_.load();
        return instance ? instance : create(slot, recipe, lock);
    }

    void reset()
    {
        drainFramePool();
        shutDownAll();
        // Destructors that keep bringing each other back must not spin for ever.
        constexpr int mostDestructions = 10'000;
        for (int count = 0; count < mostDestructions && destroyYoungest(); ++count) {
            drainFramePool();
            shutDownAll();
        }
    }

private:
    struct Birth {
        std::thread::id maker;
        /// Null while the constructor runs.
        void* instance = nullptr;
    };

    struct Living {
        SingletonSlot* slot;
        const SingletonSlot::Recipe* recipe;
        void* instance;
        bool isShutDown = false;
    };

    void* create(SingletonSlot& slot, const SingletonSlot::Recipe& recipe, std::unique_lock<std::mutex>& lock)
    {
        births_[&slot] = {.maker = std::this_thread::get_id()};
        lock.unlock();
        void* instance = recipe.construct();
        lock.lock();
        births_[&slot].instance = instance;
        lock.unlock();
        recipe.start(instance);
        lock.lock();
        // It counts as born only now, so that it is younger than all that its set-up used.
        births_.erase(&slot);
        living_.push_back({&slot, &recipe, instance});
        slot.ready_.store(instance);
        changed_.notify_all();
        return instance;
    }

    /// The unfinished instance when its maker is this thread or waits for it, so that waiting would never end.
    void* instanceThatCannotBeAwaited(const SingletonSlot& slot)
    {
        const Birth* birth = &births_.at(&slot);
        bool anyConstructed = birth->instance != nullptr;
        for (std::size_t steps = 0; birth->maker != std::this_thread::get_id(); ++steps) {
            const auto wait = awaited_.find(birth->maker);
            if (wait == awaited_.end() || !births_.contains(wait->second) || steps > births_.size()) {
                return nullptr;
            }
            birth = &births_.at(wait->second);
            anyConstructed = anyConstructed || birth->instance;
        }
        if (!anyConstructed) {
            logError("A singleton's constructor needs that singleton: move its set-up to onCreated");
            std::abort();
        }
        // If this one is still in its constructor, another thread of the ring has to give way.
        changed_.notify_all();
        return births_.at(&slot).instance;
    }

    void shutDownAll()
    {
        while (const std::optional<Living> next = nextToShutDown()) {
            next->recipe->shutDown(next->instance);
            drainFramePool();
        }
    }

    std::optional<Living> nextToShutDown()
    {
        const std::lock_guard lock(mutex_);
        const auto next = std::find_if(living_.rbegin(), living_.rend(), [](auto& one) { return !one.isShutDown; });
        if (next == living_.rend()) {
            return std::nullopt;
        }
        next->isShutDown = true;
        return *next;
    }

    bool destroyYoungest()
    {
        std::unique_lock lock(mutex_);
        if (living_.empty()) {
            return false;
        }
        const Living youngest = living_.back();
        living_.pop_back();
        youngest.slot->ready_.store(nullptr);
        lock.unlock();
        youngest.recipe->destroy(youngest.instance);
        return true;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<const SingletonSlot*, Birth> births_;
    std::map<std::thread::id, const SingletonSlot*> awaited_;
    std::vector<Living> living_;
};

void* SingletonSlot::get(const Recipe& recipe)
{
    void* instance = ready_.load(std::memory_order_acquire);
    return instance ? instance : SingletonRegistry::shared().obtain(*this, recipe);
}

void resetSingletons()
{
    SingletonRegistry::shared().reset();
}

bool isMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

} // namespace obrin
