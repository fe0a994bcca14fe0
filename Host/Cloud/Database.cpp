/*
 * Serves one shared tree of values to bridge calls. Requests that read or change it go through
 * `apply`, which updates the whole file and then compares the new tree with what each observer was
 * last told, reporting the differences. Bridge requests do this in the background and answer when
 * done, while `disconnect` works on the calling thread. `mutex_` guards the observers and the
 * paths to remove, and is not held while the file is read or written.
 */
#include "Host/Cloud/Database.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Host/Cloud/CloudFolder.h"
#include "Host/Cloud/CloudPath.h"

#include <span>
#include <utility>

namespace obrin::host {

namespace {

// The result may point into `tree`, which must therefore outlive it.
const Value& nodeAt(const Value& tree, const CloudPath& path)
{
    const Value* node = &tree;
    for (const std::string& step : path) {
        node = &(*node)[step];
    }
    return *node;
}

/// A branch that is left without values goes too.
void changeAt(Value& node, std::span<const std::string> path, const std::function<void(Value&)>& change)
{
    if (path.empty()) {
        change(node);
        return;
    }
    // Works on a copy of the child, so the result has to be stored back or erased below.
    Value child = node[path.front()];
    changeAt(child, path.subspan(1), change);
    // Removing "a/b" from {a: {b: 1}} turns b into null, so it is erased from a; a is then empty
    // and becomes null, and the root loses it in the same way.
    if (!child.isNull()) {
        node.editMap().set(path.front(), std::move(child));
    } else if (node.isMap()) {
        node.editMap().erase(path.front());
        node = node.asMap().empty() ? Value() : std::move(node);
    }
}

void clear(Value& node)
{
    node = Value();
}

enum class Counting { Set, Add };

auto changeCounters(Counting counting, const Texts& names, const Texts& amounts)
{
    // Captures by copy, since the change runs after the bridge call has returned.
    return [=](Value& node) {
        for (std::size_t index = 0; index < std::min(names.size(), amounts.size()); ++index) {
            // With 5 stored and an amount of "3", Add gives 8 and Set gives 3.
            const std::int64_t start = counting == Counting::Add ? node[names[index]].asInt() : 0;
            node.editMap().set(names[index], start + Value(amounts[index]).asInt());
        }
    };
}

} // namespace

Database::Database(const CloudFolder& folder) : folder_(folder)
{
    offerConnection();
    offerChanges();
    offerObservers();
}

void Database::offerConnection()
{
    bridge_.offer("getIsConnected", [this] { return folder_.isReachable(); });
    bridge_.offer("checkConnected", [this] {
        const bool isConnected = folder_.isReachable();
        if (!isConnected) {
            logWarning("The cloud folder is out of reach, so the game is offline");
        }
        bridge_.answer("gotConnected", isConnected);
    });
    bridge_.offer("onDisconnectRemoveValue", [this](const Text& path) {
        const std::lock_guard lock(mutex_);
        // Only noted until `disconnect` runs; a path given twice is kept once.
        removedOnDisconnect_.insert(path);
    });
    // A folder has no clock of its own, so there is nothing to fetch.
    bridge_.accept<bool>("loadingTimestamp");
    // Seconds with the milliseconds as a fraction: 1500 ms give 1.5.
    bridge_.offer("getServerTimestamp", [] { return static_cast<double>(wallClock::nowMilliseconds()) / 1000; });
    bridge_.offer("testObjectToValue", [this] {
        const Value oneOfEach = ValueMap{{"list", ValueVector{1, 2.5, true, "text"}}};
        bridge_.answer("gotValue", oneOfEach, Text("testObjectToValue"), true);
    });
}

void Database::offerChanges()
{
    bridge_.offer("loadingValue", [this](const Text& path) {
        Director::getInstance()->runInBackground([=, this] {
            const std::optional<Value> value = apply(path);
            // A failed read and an empty place both answer null; the last argument tells them
            // apart.
            bridge_.answer("gotValue", value.value_or(Value()), path, value.has_value());
        });
    });
    bridge_.offer("setValue", [this](const Text& path, const Value& value, const Text& key) {
        // A null value removes the node, because `changeAt` erases a child that ends up null.
        const Change replace = [=](Value& node) { node = value; };
        applyAndAnswer(path, replace, "finishedUpdateChildren", key);
    });
    bridge_.offer("setValue", [this](const Text& path, const Texts& names, const Texts& amounts, const Text& key) {
        applyAndAnswer(path, changeCounters(Counting::Set, names, amounts), "finishedUpdateChildren", key);
    });
    bridge_.offer("transactionPost",
                  [this](const Text& path, const Texts& names, const Texts& amounts, const Text& key) {
                      applyAndAnswer(path, changeCounters(Counting::Add, names, amounts), "finishedTransaction", key);
                  });
    bridge_.offer("removeValue", [this](const Text& path) { applyAndAnswer(path, clear, "removedValue", path); });
}

void Database::offerObservers()
{
    bridge_.offer("startObserver", [this](const Text& path) {
        const std::lock_guard lock(mutex_);
        // Starting again on an observed path forgets what was told, so the next comparison reports
        // its present value anew.
        observed_[path] = std::nullopt;
        Director::getInstance()->runInBackground([=, this] { apply(path); });
    });
    bridge_.offer("removeAllObserver", [this](const Text& path) {
        const std::lock_guard lock(mutex_);
        observed_.erase(path);
    });
}

void Database::disconnect()
{
    std::unique_lock lock(mutex_);
    // Cleared before the removals, so that these observers do not hear of them.
    observed_.clear();
    const std::set<std::string> paths = std::exchange(removedOnDisconnect_, {});
    // `apply` takes the same mutex in `tellObservers`, so holding it across the loop would
    // deadlock.
    lock.unlock();
    for (const std::string& path : paths) {
        apply(path, clear);
    }
}

std::optional<Value> Database::apply(const std::string& path, const Change& change)
{
    const std::optional<CloudPath> steps = parseCloudPath(path);
    if (!steps) {
        return std::nullopt;
    }
    const Value& appInfo = folder_.bundled()["AppInfo"];
    const ValueMap mode = appInfo.isNull() ? ValueMap() : ValueMap{{"AppInfo", appInfo}};
    // Matters only while there is no database file: both branches then start with the bundled app
    // information, or as empty maps without it.
    const Value seed = ValueMap{{"Release", mode}, {"Debug", mode}};
    const auto changeTree = [&](Value& root) {
        if (change) {
            changeAt(root, *steps, change);
        }
    };
    // A change that would take it past what it is read with fails alone, and every later one can still be made.
    const std::optional<Value> tree = folder_.update("Database.json", seed, changeTree, CloudFolder::Kind::Database);
    if (!tree) {
        return std::nullopt;
    }
    tellObservers(*tree);
    return nodeAt(*tree, *steps);
}

void Database::applyAndAnswer(const std::string& path, const Change& change, std::string_view answer,
                              const std::string& key)
{
    // The path, change and key are copied into the task, but `answer` is only a view: its text
    // must outlive the task, as the string literals passed here do.
    Director::getInstance()->runInBackground(
        [=, this] { bridge_.answer(answer, key, apply(path, change).has_value()); });
}

void Database::tellObservers(const Value& tree)
{
    const std::lock_guard lock(mutex_);
    for (auto& [path, told] : observed_) {
        const std::optional<CloudPath> steps = parseCloudPath(path);
        // A path that does not parse counts as null, so its observer is told null once and then
        // nothing more.
        const Value& now = steps ? nodeAt(tree, *steps) : Value::null();
        // Having been told nothing differs from having been told null: a new observer gets a first
        // report even where the tree holds no value.
        if (!told || *told != now) {
            tellChanges(path, told.value_or(Value()), now);
            told = now;
        }
    }
}

// Children are ordered by name, so none ever moves.
void Database::tellChanges(const std::string& path, const Value& before, const Value& after) const
{
    // From {a: 1, b: 2} to {b: 3, c: 4}, this reports a removed with its old value 1, then b
    // changed to 3 and c added with 4, and last the whole new value.
    for (const auto& [name, child] : before.asMap()) {
        if (after[name].isNull()) {
            bridge_.answer("detectChildRemoved", path, child);
        }
    }
    for (const auto& [name, child] : after.asMap()) {
        if (before[name] != child) {
            bridge_.answer(before[name].isNull() ? "detectChildAdded" : "detectChildChanged", path, child);
        }
    }
    bridge_.answer("detectValueChanged", path, after);
}

} // namespace obrin::host
