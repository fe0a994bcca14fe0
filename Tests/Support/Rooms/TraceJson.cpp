/*
 * Turns one room test written as JSON into a run, and its outcome back into JSON. traceCase reads
 * the hook call, then the title's set-up, runs them in a RoomWorld that lasts for that case alone,
 * and flattens the trace into one object. The readers throw on a missing or malformed field, and
 * traceCase turns the exception into an error object, so a bad case does not stop its caller.
 */
#include "Tests/Support/Rooms/TraceJson.h"

#include "Tests/Support/Rooms/RoomWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace obrin {
namespace {

// The only spellings of a hook that readCall accepts, so a new Hook needs an entry here before a
// case can name it.
const std::map<std::string, Hook> hooksByName{
    {"touch", Hook::Touch},       {"item", Hook::Item}, {"arrow", Hook::Arrow},   {"back", Hook::Back},
    {"itemBack", Hook::ItemBack}, {"hint", Hook::Hint}, {"answer", Hook::Answer},
};

void require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

// Recurses through objects and arrays. Whole numbers stay integers, other numbers become doubles,
// and null ends as an empty Value.
Value toValue(const Json& json)
{
    if (json.is_object()) {
        ValueMap map;
        for (const auto& [key, entry] : json.items())
            map.set(key, toValue(entry));
        return map;
    }
    if (json.is_array()) {
        ValueVector list;
        for (const Json& entry : json)
            list.push_back(toValue(entry));
        return list;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    return json.is_number() ? Value(json.get<double>()) : Value();
}

// An absent field gives an empty Value. The type must match exactly, so an explicit null is
// refused and not taken as absent.
Value field(const Json& roomCase, const std::string& name, Json::value_t type)
{
    if (!roomCase.contains(name))
        return {};
    require(roomCase[name].type() == type, '"' + name + "\" is of the wrong type");
    return toValue(roomCase[name]);
}

// Compares whole names, so that a stage may hold underscores itself: stage "a_1" with title
// "a_1_2" gives 2.
int columnOf(const std::string& title, const std::string& stage)
{
    for (int column = 0; column < 3; ++column) {
        if (title == stage + '_' + std::to_string(column))
            return column;
    }
    throw std::invalid_argument("\"title\" must be the stage with _0, _1 or _2");
}

RoomSetup readSetup(const Json& roomCase)
{
    constexpr auto list = Json::value_t::array;
    constexpr auto object = Json::value_t::object;

    RoomSetup setup{
        .stage = roomCase.at("stage"),
        .flags = field(roomCase, "flags", list).asVector(),
        .items = field(roomCase, "items", list).asVector(),
        .temporaryFlags = field(roomCase, "temporaryFlags", object).asMap(),
        .otherFlags = field(roomCase, "otherFlags", object).asMap(),
        .passcode = field(roomCase, "passcode", Json::value_t::string).asString(),
        .backData = field(roomCase, "backData", object).asMap(),
        .itemData = field(roomCase, "itemData", object).asMap(),
    };
    require(!setup.stage.empty() && setup.stage.find_first_of("/.") == std::string::npos, "\"stage\" is no stage key");
    setup.column = columnOf(roomCase.value("title", setup.stage + "_0"), setup.stage);

    const Value answers = field(roomCase, "answers", object);
    for (const auto& [path, answer] : answers.asMap()) {
        const std::size_t slash = path.find('/');
        require(slash != std::string::npos, "an answer's name must read <back>/<entry>");
        // Splits at the first slash: "2/5" puts the answer under entry "5" of back "2". This edits
        // the backData read above, so the entry's other keys stay and an "answer" already there is
        // replaced.
        ValueMap& entry = setup.backData.edit(path.substr(0, slash)).editMap().edit(path.substr(slash + 1)).editMap();
        entry.set("answer", ValueMap{{"answer", answer}});
    }
    return setup;
}

HookCall readCall(const Json& roomCase)
{
    const std::string hook = roomCase.at("hook");
    const int view = roomCase.value("showType", 0);
    require(hooksByName.contains(hook), "there is no hook \"" + hook + '"');
    require(view >= 0 && view <= static_cast<int>(ShowType::ItemPopUp), "\"showType\" must be from 0 to 7");

    return {
        .hook = hooksByName.at(hook),
        .key = roomCase.at("key"),
        .back = roomCase.value("back", 1),
        .id = roomCase.value("id", 0),
        .view = static_cast<ShowType>(view),
        .children = roomCase.value("children", std::vector<std::string>()),
        .timeLimit = roomCase.value("seconds", 120.0),
    };
}

// The result is still in seconds, rounded to three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
double toMilliseconds(double seconds)
{
    return std::round(seconds * 1000) / 1000;
}

Json toJson(const ValueMap& numbers)
{
    // Starts as an object, so that an empty map is written as {} and not as null.
    Json object = Json::object();
    for (const auto& [key, number] : numbers)
        object[key] = number.asInt();
    return object;
}

Json toJson(const RoomTrace& trace)
{
    Json sounds = Json::array();
    for (const RecordingAudio::Sound& sound : trace.sounds)
        sounds.push_back({sound.name, toMilliseconds(sound.time)});

    Json flags = Json::array();
    // Whole ids are written as integers, 12 and not 12.0; an id such as 12.5 keeps its fraction.
    for (double id : trace.state.flags)
        flags.push_back(id == std::floor(id) ? Json(static_cast<int>(id)) : Json(id));

    // Without a completion, "done" and "doneAt" are null, which a reader can tell from a "done" of
    // false.
    const bool completed = !trace.completions.empty();
    return {
        {"sounds", sounds},
        {"pictures", trace.pictures},
        {"visible", trace.visible},
        {"done", completed ? Json(trace.completions.front()) : Json()},
        {"doneAt", completed ? Json(toMilliseconds(trace.completedAt)) : Json()},
        {"cleared", trace.cleared},
        {"back", trace.state.back},
        {"flags", flags},
        {"temporaryFlags", toJson(trace.state.temporaryFlags)},
        {"otherFlags", toJson(trace.state.otherFlags)},
        {"items", trace.state.items},
        {"warps", trace.state.warps},
        {"warpTypes", trace.state.warpTypes},
        {"passcode", trace.state.passcode},
    };
}

} // namespace

Json traceCase(const Json& roomCase)
{
    try {
        require(roomCase.is_object(), "a case must be a JSON object");
        const HookCall call = readCall(roomCase);
        // The RoomWorld is a temporary that dies with this statement, and call() returns a
        // reference, so toJson has to copy the trace within it.
        return toJson(RoomWorld(readSetup(roomCase)).call(call));
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

} // namespace obrin
