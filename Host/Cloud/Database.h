#pragma once

#include "Host/Bridge.h"

#include <set>

namespace obrin::host {

class CloudFolder;

/// The database: one tree of values, kept as "Database.json" in the cloud folder.
/// Observers learn of another installation's changes with this one's next request.
class Database {
public:
    explicit Database(const CloudFolder& folder);

    /// Removes what was to go when the connection ends.
    void disconnect();

private:
    using Change = std::function<void(Value& node)>;

    void offerConnection();
    void offerChanges();
    void offerObservers();

    /// Changes the value at the path and gives the result; nothing for a failure. Without a change it only reads.
    std::optional<Value> apply(const std::string& path, const Change& change = {});
    void applyAndAnswer(const std::string& path, const Change& change, std::string_view answer, const std::string& key);
    void tellObservers(const Value& tree);
    void tellChanges(const std::string& path, const Value& before, const Value& after) const;

    const CloudFolder& folder_;
    std::mutex mutex_;
    /// What the observer of each path was last told; nothing at first.
    std::map<std::string, std::optional<Value>> observed_;
    std::set<std::string> removedOnDisconnect_;
    Bridge bridge_{"FireBaseBridge"};
};

} // namespace obrin::host
