#pragma once

#include "Host/Bridge.h"
#include "Host/Cloud/CloudFolder.h"

namespace obrin::host {

/// What a failed read of one document answers with in place of its value, when the document is there and cannot be
/// used: it is damaged, holds no map, or more than it may. Reading it again gives the same, where a read that found
/// nothing may succeed later.
inline constexpr std::string_view unusableDocument = "unusable";

/// The document store: one file a document, as "Documents/<collection>/<id>.json" in the cloud folder.
///
/// An ordered query reads its documents in the order of their ids, numbers by their value, and no more than it answers
/// with: the game names the documents that it orders so that their ids sort as the field does (a backup's id is the
/// date of its time stamp, and backups lie days apart). What it answers with is ordered by the field. When all it read
/// are documents that cannot be used (damaged, or more than a file of the cloud may hold), it answers with a null, a
/// document that is there and holds nothing to use, rather than with nothing, as if there were none.
class Documents {
public:
    explicit Documents(const CloudFolder& folder);

private:
    struct Query {
        std::string collection;
        std::string field;
        bool descending = false;
        int limit = 0;
    };

    bool write(const std::string& collection, const std::string& id, const Value& document) const;
    /// Null for a document that is not there.
    CloudFolder::Reading read(const std::string& collection, const std::string& id) const;
    std::optional<Value> run(const Query& query) const;
    void answerWith(const std::string& key, const std::function<std::optional<Value>()>& request) const;

    const CloudFolder& folder_;
    Bridge bridge_{"FireBaseBridge"};
};

} // namespace obrin::host
