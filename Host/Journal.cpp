#include "Host/Journal.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <algorithm>

namespace obrin::host {

namespace {

/// Mark-up around a value at most, beside its key and its text: its tags, its key's tags, its indent and line end.
constexpr std::size_t markupOfAValue = 64;

/// At least as many bytes as a text takes in a property list, where each mark that has to be escaped takes five.
std::size_t writtenSize(std::string_view text)
{
    return text.size() + 4 * static_cast<std::size_t>(std::ranges::count_if(text, [](char letter) {
                             const auto code = static_cast<unsigned char>(letter);
                             return letter == '&' || letter == '<' || letter == '>' ||
                                    (code < 0x20 && code != '\t' && code != '\n');
                         }));
}

/// At least as many bytes as the value takes in a property list at `depth`, and the values it counts as.
struct Size {
    std::size_t bytes = 0;
    std::size_t values = 0;

    Size& operator+=(const Size& other)
    {
        bytes += other.bytes;
        values += other.values;
        return *this;
    }
};

Size writtenSize(const Value& value, std::size_t depth)
{
    Size size{markupOfAValue + 2 * depth, 1};
    if (value.isMap()) {
        for (const auto& [key, entry] : value.asMap()) {
            size.bytes += writtenSize(key);
            size += writtenSize(entry, depth + 1);
        }
    } else if (value.isVector()) {
        for (const Value& entry : value.asVector()) {
            size += writtenSize(entry, depth + 1);
        }
    } else {
        size.bytes += writtenSize(value.asString());
    }
    return size;
}

} // namespace

Journal::Journal(std::string_view fileName, std::size_t largestText)
    : path_(FileSystem::getInstance()->writablePath().append("Host/").append(fileName)), largestText_(largestText)
{
}

void Journal::edit(const std::function<void(ValueMap& contents)>& change)
{
    const std::lock_guard lock(mutex_);
    load();
    change(contents_.editMap());
    save();
}

void Journal::append(std::string_view key, Value entry, std::size_t mostEntries)
{
    const std::lock_guard lock(mutex_);
    load();
    ValueMap& contents = contents_.editMap();
    ValueVector list = std::move(contents.edit(key).editVector());
    list.push_back(std::move(entry));
    contents.set(key, ValueVector());

    // Beside the rest of the journal, the latest entries that fit within what it is read with.
    Size kept = writtenSize(contents_, 0);
    const std::size_t newest = list.size();
    std::size_t first = newest;
    while (first > 0 && newest - first < mostEntries) {
        Size withIt = kept;
        withIt += writtenSize(list[first - 1], 2);
        if (withIt.bytes > largestText_ || withIt.values > mostValuesOfAFile) {
            logWarning("%s holds only its latest %d entries under %s, as many as it may hold", path_, newest - first,
                       key);
            break;
        }
        kept = withIt;
        --first;
    }
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
    contents.set(key, std::move(list));
    save();
}

void Journal::load()
{
    if (contents_.isNull()) {
        contents_ = FileSystem::getInstance()->readMap(path_);
    }
}

void Journal::save()
{
    FileSystem::getInstance()->queueWrite(path_, contents_);
}

} // namespace obrin::host
