#include "Host/Cloud/Documents.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Host/Cloud/CloudPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace obrin::host {

namespace {

/// How many damaged documents, or ones without the field, a query reads past before it gives up.
constexpr int mostPassedOver = 4;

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

/// An id that is a number ranks as one, so "9" comes before "10".
auto rankOfId(const std::string& id)
{
    double number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // NaN would rank neither before nor after anything.
    const bool isNumber = !id.empty() && error == std::errc() && end == id.data() + id.size() && !std::isnan(number);
    return rankOf(isNumber ? Value(number) : Value(id));
}

std::string idOf(const std::string& file)
{
    return std::filesystem::path(file).stem();
}

} // namespace

Documents::Documents(const CloudFolder& folder) : folder_(folder)
{
    // The document is taken whole, not copied: a backup may be large.
    bridge_.offer("setValueToFireStore",
                  [this](const Text& collection, const Text& id, Value document, const Text& key) {
                      Director::getInstance()->runInBackground([=, this, document = std::move(document)] {
                          bridge_.answer("finishedUpdateChildren", key, write(collection, id, document));
                      });
                  });
    bridge_.offer("getDocumentWithPath", [this](const Text& collection, const Text& id, const Text& key) {
        Director::getInstance()->runInBackground([=, this] {
            CloudFolder::Reading document = read(collection, id);
            // A failure says why when reading again cannot mend it.
            const Value failure = document.isUnusable ? Value(std::string(unusableDocument)) : Value();
            const bool found = document.value.has_value();
            bridge_.answer("gotValue", std::move(document.value).value_or(failure), key, found);
        });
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
    // The app information is read at every start, as the small document it is.
    const CloudFolder::Kind kind = id == "AppInfo" ? CloudFolder::Kind::AppInformation : CloudFolder::Kind::Document;
    return file && folder_.write(*file, document, kind);
}

CloudFolder::Reading Documents::read(const std::string& collection, const std::string& id) const
{
    const std::optional<std::string> file = fileOf(collection, id);
    if (!file) {
        return {};
    }
    const bool isAppInfo = id == "AppInfo";
    const Value& seed = isAppInfo ? folder_.bundled()["AppInfo"] : Value::null();
    const CloudFolder::Kind kind = isAppInfo ? CloudFolder::Kind::AppInformation : CloudFolder::Kind::Document;
    CloudFolder::Reading document = folder_.readWithReason(*file, seed, kind);
    // A document is a map: sound JSON of any other kind holds nothing that a reader could use.
    if (document.value && !document.value->isNull() && !document.value->isMap()) {
        logWarning("Cannot use %s: it holds no map",
                   isAppInfo ? "the cloud's AppInfo.json" : "a document of the cloud");
        return {.isUnusable = true};
    }
    return document;
}

std::optional<Value> Documents::run(const Query& query) const
{
    const std::optional<std::string> collection = folderOf(query.collection);
    std::optional<std::vector<std::string>> files = collection ? folder_.list(*collection) : std::nullopt;
    if (!files) {
        return std::nullopt;
    }
    // The listing says which to read, so a query costs what it answers with and not what the collection holds.
    std::ranges::stable_sort(*files, {}, [](const std::string& file) { return rankOfId(idOf(file)); });
    if (query.descending) {
        std::ranges::reverse(*files);
    }
    const auto wanted = static_cast<std::size_t>(std::max(query.limit, 0));
    ValueVector documents;
    int passedOver = 0;
    bool anyUnread = false;
    bool anyUnusable = false;
    // Damaged documents, or ones without the field, are passed over, but only a few: each may be large.
    for (auto file = files->begin(); file != files->end() && documents.size() < wanted && passedOver < mostPassedOver;
         ++file) {
        CloudFolder::Reading document = folder_.readWithReason(*file);
        const bool isMap = document.value && document.value->isMap();
        anyUnread = anyUnread || (!document.value && !document.isUnusable);
        // Null is a file that went away meanwhile.
        anyUnusable = anyUnusable || document.isUnusable || (document.value && !document.value->isNull() && !isMap);
        if (isMap && document.value->asMap().has(query.field)) {
            documents.push_back(std::move(*document.value));
        } else {
            ++passedOver;
        }
    }
    // One damaged backup must not put the others out of reach, nor pass for there being none. A document that could
    // not be read may be read later; one that is there and cannot be used answers as a null in its place.
    if (documents.empty() && anyUnread) {
        return std::nullopt;
    }
    if (documents.empty() && anyUnusable) {
        return ValueVector{Value()};
    }
    std::ranges::stable_sort(documents, {}, [&](const Value& document) { return rankOf(document[query.field]); });
    if (query.descending) {
        std::ranges::reverse(documents);
    }
    return documents;
}

} // namespace obrin::host
