#include "Host/Cloud/Documents.h"

#include "Engine/Scene/Director.h"
#include "Host/Cloud/CloudFolder.h"
#include "Host/Cloud/CloudPath.h"

#include <algorithm>

namespace obrin::host {

namespace {

std::optional<std::string> folderOf(const std::string& collection)
{
    return parseCloudPath(collection) ? std::optional("Documents/" + collection) : std::nullopt;
}

std::optional<std::string> fileOf(const std::string& collection, const std::string& id)
{
    const std::optional<std::string> folder = folderOf(collection);
    const bool isOneStep = parseCloudPath(id) == CloudPath{id};
    return folder && isOneStep ? std::optional(*folder + '/' + id + ".json") : std::nullopt;
}

/// Numbers come before texts.
auto rankOf(const Value& value)
{
    return std::tuple(value.isString(), value.isString() ? 0 : value.asDouble(), value.asString());
}

} // namespace

Documents::Documents(const CloudFolder& folder) : folder_(folder)
{
    bridge_.offer("setValueToFireStore",
                  [this](const Text& collection, const Text& id, const Value& document, const Text& key) {
                      Director::getInstance()->runInBackground([=, this] {
                          bridge_.answer("finishedUpdateChildren", key, write(collection, id, document));
                      });
                  });
    bridge_.offer("getDocumentWithPath", [this](const Text& collection, const Text& id, const Text& key) {
        answerWith(key, [=, this] { return read(collection, id); });
    });
    bridge_.offer("getOrderedValueFromFireStore",
                  [this](const Text& collection, const Text& field, bool descending, int limit, const Text& key) {
                      answerWith(key, [=, this] { return run({collection, field, descending, limit}); });
                  });
}

void Documents::answerWith(const std::string& key, const std::function<std::optional<Value>()>& request) const
{
    Director::getInstance()->runInBackground([=, this] {
        std::optional<Value> result = request();
        const bool found = result.has_value();
        bridge_.answer("gotValue", std::move(result).value_or(Value()), key, found);
    });
}

bool Documents::write(const std::string& collection, const std::string& id, const Value& document) const
{
    const std::optional<std::string> file = fileOf(collection, id);
    return file && folder_.write(*file, document);
}

std::optional<Value> Documents::read(const std::string& collection, const std::string& id) const
{
    const std::optional<std::string> file = fileOf(collection, id);
    const Value& seed = id == "AppInfo" ? folder_.bundled()["AppInfo"] : Value::null();
    return file ? folder_.read(*file, seed) : std::nullopt;
}

std::optional<Value> Documents::run(const Query& query) const
{
    const std::optional<std::string> collection = folderOf(query.collection);
    const auto files = collection ? folder_.list(*collection) : std::nullopt;
    if (!files) {
        return std::nullopt;
    }
    ValueVector documents;
    bool anyDamaged = false;
    for (const std::string& file : *files) {
        std::optional<Value> document = folder_.read(file);
        if (!document || !document->isMap()) {
            anyDamaged = true;
        } else if (document->asMap().has(query.field)) {
            documents.push_back(std::move(*document));
        }
    }
    // One damaged backup must not put the others out of reach, nor pass for there being none.
    if (anyDamaged && documents.empty()) {
        return std::nullopt;
    }
    std::ranges::stable_sort(documents, {}, [&](const Value& document) { return rankOf(document[query.field]); });
    if (query.descending) {
        std::ranges::reverse(documents);
    }
    documents.resize(std::min(documents.size(), static_cast<std::size_t>(std::max(query.limit, 0))));
    return documents;
}

} // namespace obrin::host
