// A small title that has every gadget group, supplement and kind of touch area, played once for each field of the
// title format at each value that no real title holds: by taps, drags, a shake and the passing of time. The stage may
// log a warning; it must not crash, trip a sanitizer, hold the player for longer than a real room's longest animation,
// take more than a moment over a frame, or stop playing the rest of the room.
//
// Each field meets the extremes of its kind. OBRIN_SWEEP=all adds the rarer extremes, gives every field those of
// every kind, and plays a hundred titles with several fields broken at once.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/AnimateLayer.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Runtime/StageTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>

namespace obrin {
namespace {

/// The telephone of the cinema and of the book house rings through its five sounds for 19 s: the longest that any
/// tap of a real room holds the player (Tests/Rooms/Cases). A real title's own durations and delays are at most 2 s.
constexpr double longestRealAnimation = 19.0;
/// Of wall time; the sanitizers slow the game down some times over.
#ifdef __SANITIZE_ADDRESS__
constexpr double longestFrame = 10.0;
#else
constexpr double longestFrame = 2.0;
#endif
constexpr int longList = 50'000;
/// Of the game clock. Long frames run every step all the same, and are more than a real title has.
constexpr double stepSeconds = 0.1;

/// What a field holds, and so which extremes it meets.
enum class Kind {
    Number,
    Text,
    List,
    /// A map keyed by flag, angle or state numbers.
    Keyed,
};

struct Field {
    /// The file's member of the title, then keys and list indexes: "backs/1/rotateSprites/sprites/0/angle".
    const char* path;
    Kind kind = Kind::Number;
};

/// The title's fields, as the format and the readers name them. A touch area of back 1 is "touches/1/N", N its cell.
const Field fields[]{
    // The stage and the back.
    {"stage/codingVersion"},
    {"stage/bgm", Kind::Text},
    {"backs/1/fileName", Kind::Text},
    {"backs/1/fileNameWithFlag/flag"},
    {"backs/1/fileNameWithFlags", Kind::List},
    {"backs/1/fileNameWithFlags/0/flags", Kind::List},
    {"backs/1/arrow_left/warpID"},
    {"backs/1/arrow_left/replaceType"},
    {"backs/1/arrow_left/setTemporaryFlag/value"},
    {"backs/1/arrow_left/setOtherFlags", Kind::List},
    {"backs/1/arrow_left/closeSwitches"},
    {"backs/1/customActionKey", Kind::Text},
    {"backs/1/playSE", Kind::Text},
    {"backs/1/volume"},
    {"backs/1/bgm/volume"},
    {"backs/1/bgm/needFlagID"},
    {"backs/1/shakeMap/enFlagID"},
    {"backs/1/shakeMap/getItemIDs", Kind::List},
    // Supplements.
    {"backs/1/supplements", Kind::Keyed},
    {"backs/1/supplements/-1", Kind::List},
    {"backs/1/supplements_remove", Kind::Keyed},
    {"backs/1/zOrders", Kind::List},
    {"backs/1/zOrders/0/value"},
    {"backs/1/coverNames", Kind::List},
    {"backs/1/supplements_temporary", Kind::List},
    {"backs/1/supplements_temporary/0/zOrder"},
    {"backs/1/supplements_temporary/0/value"},
    {"backs/1/supplements_temporary/0/dynamic"},
    {"backs/1/supplements_other", Kind::List},
    {"backs/1/supplements_other/0/value"},
    {"backs/1/supplements_custom", Kind::List},
    {"backs/1/supplements_custom/0/x"},
    {"backs/1/supplements_custom/0/pos_y"},
    {"backs/1/supplements_custom/0/scale"},
    {"backs/1/supplements_custom/0/scale_x"},
    {"backs/1/supplements_custom/0/rotation"},
    {"backs/1/supplements_custom/0/color", Kind::Text},
    {"backs/1/supplements_custom/0/opacity"},
    {"backs/1/supplements_custom/0/zOrder"},
    {"backs/1/supplements_custom/0/clipName", Kind::Text},
    {"backs/1/supplements_custom/0/needFlagIDs", Kind::List},
    {"backs/1/anchorSprites/sprites", Kind::List},
    {"backs/1/anchorSprites/sprites/0/pos_x"},
    {"backs/1/anchorSprites/sprites/0/opacity"},
    {"backs/1/anchorSprites/name", Kind::Text},
    {"backs/1/clippingNodes", Kind::List},
    {"backs/1/clippingNodes/0/supplements", Kind::List},
    // Particles.
    {"backs/1/particles", Kind::List},
    {"backs/1/particles/1/copyIndex"},
    {"backs/1/particles/0/duration"},
    {"backs/1/particles/0/disableFlagID"},
    {"backs/1/particles/0/x"},
    {"backs/1/particles/0/var_x"},
    {"backs/1/particles/0/zOrder"},
    {"backs/1/particles/0/max"},
    {"backs/1/particles/0/lifeSpan"},
    {"backs/1/particles/0/var_life"},
    {"backs/1/particles/0/speed"},
    {"backs/1/particles/0/var_speed"},
    {"backs/1/particles/0/angle"},
    {"backs/1/particles/0/gravity_y"},
    {"backs/1/particles/0/startSize"},
    {"backs/1/particles/0/var_finishSize"},
    {"backs/1/particles/0/startSpin"},
    {"backs/1/particles/0/blendFuncSource"},
    {"backs/1/particles/0/blendFuncDestination"},
    {"backs/1/particles/0/startColorRed"},
    {"backs/1/particles/0/startColorAlpha"},
    {"backs/1/particles/0/finishColorAlphaVar"},
    // Labels.
    {"backs/1/labelSupplements/fontSize"},
    {"backs/1/labelSupplements/outlineWidth"},
    {"backs/1/labelSupplements/textColor", Kind::Text},
    {"backs/1/labelSupplements/labels", Kind::List},
    {"backs/1/labelSupplements/labels/0/x"},
    {"backs/1/labelSupplements/labels/0/strings", Kind::List},
    {"backs/1/labelSupplements/labels/0/stringsWithFlag/flag"},
    {"backs/1/labelSupplements/labels/0/stringsWithFlag/values", Kind::List},
    {"backs/1/labelSupplements/labels/0/rotation"},
    {"backs/1/labelSupplements/labels/0/zOrder"},
    {"backs/1/labelSupplements/labels/0/textColorV", Kind::Text},
    // Switches.
    {"backs/1/switchSprites/sprites", Kind::List},
    {"backs/1/switchSprites/sprites/0/count"},
    {"backs/1/switchSprites/sprites/0/minIndex"},
    {"backs/1/switchSprites/sprites/0/index"},
    {"backs/1/switchSprites/sprites/0/addType"},
    {"backs/1/switchSprites/sprites/0/supplements", Kind::Keyed},
    {"backs/1/switchSprites/answer/answer", Kind::Text},
    {"backs/1/switchSprites/answer/delay"},
    {"backs/1/switchSprites/answer/enFlagID"},
    {"backs/1/switchSprites/answer/warpID"},
    {"backs/1/switchSprites/answer/replaceType"},
    {"backs/1/switchSprites/disableFlagID"},
    {"backs/1/switchSprites/volume"},
    // Dials.
    {"backs/1/rotateSprites/sprites", Kind::List},
    {"backs/1/rotateSprites/sprites/0/angle"},
    {"backs/1/rotateSprites/sprites/0/maxAngle"},
    {"backs/1/rotateSprites/sprites/0/duration"},
    {"backs/1/rotateSprites/sprites/0/index"},
    {"backs/1/rotateSprites/sprites/0/autoReverse/delay"},
    // Sliders.
    {"backs/1/sliderSprites/duration"},
    {"backs/1/sliderSprites/sprites", Kind::List},
    {"backs/1/sliderSprites/sprites/0/positions", Kind::List},
    {"backs/1/sliderSprites/sprites/0/positions/1/x"},
    {"backs/1/sliderSprites/sprites/0/supplements", Kind::Keyed},
    // Order pieces.
    {"backs/1/orderSprites/animate"},
    {"backs/1/orderSprites/sprites", Kind::List},
    {"backs/1/orderSprites/sprites/0/index/default"},
    {"backs/1/orderSprites/sprites/0/index/withFlag/index"},
    {"backs/1/orderSprites/sprites/0/distance/y"},
    {"backs/1/orderSprites/setItem", Kind::List},
    {"backs/1/orderSprites/setItem/0/setIndex"},
    {"backs/1/orderSprites/setItem/0/needItemID"},
    // Changing pictures.
    {"backs/1/changingSprites/delay"},
    {"backs/1/changingSprites/duration"},
    {"backs/1/changingSprites/deflection"},
    {"backs/1/changingSprites/startFlags", Kind::List},
    {"backs/1/changingSprites/sprites", Kind::List},
    {"backs/1/changingSprites/sprites/0/indexs", Kind::List},
    {"backs/1/changingSprites/sprites/0/indexs/1"},
    // Drag pieces.
    {"backs/1/dragSprites/sprites", Kind::List},
    {"backs/1/dragSprites/sprites/0/x"},
    {"backs/1/dragSprites/sprites/0/end_x"},
    {"backs/1/dragSprites/sprites/0/end_width"},
    {"backs/1/dragSprites/sprites/0/selected_distance/y"},
    {"backs/1/dragSprites/sprites/0/border_left"},
    {"backs/1/dragSprites/sprites/0/border_top"},
    // Passcodes.
    {"backs/1/useInput/addType"},
    {"backs/1/useInput/duration"},
    {"backs/1/useInput/duration_animate"},
    {"backs/1/useInput/zOrder"},
    {"backs/1/useInput/sprites", Kind::List},
    {"backs/1/useInputRotate/duration"},
    {"backs/1/useInputRotate/supplement/angles", Kind::List},
    {"backs/1/useInputRotate/supplement/angles/1"},
    // The pattern.
    {"backs/1/pattern/startPoses", Kind::List},
    {"backs/1/pattern/startPoses/0/x"},
    {"backs/1/pattern/startAreaWidth"},
    {"backs/1/pattern/endAreaWidth"},
    {"backs/1/pattern/radius"},
    {"backs/1/pattern/needStartIndex"},
    {"backs/1/pattern/answer/answer", Kind::Text},
    // The touch areas of back 1, by cell.
    {"touches/1", Kind::List},
    {"touches/1/0/enFlagID"},
    {"touches/1/1/customActionKey", Kind::Text},
    {"touches/1/2/customActionKey_1", Kind::Text},
    {"touches/1/3/x"},
    {"touches/1/3/width"},
    {"touches/1/4/height"},
    {"touches/1/12/needFlagID"},
    {"touches/1/12/needFlagIDs", Kind::List},
    {"touches/1/12/disableFlagID"},
    {"touches/1/12/disableFlagIDs", Kind::List},
    {"touches/1/12/useItemID"},
    {"touches/1/12/needItemIDs", Kind::List},
    {"touches/1/12/needTemporaryFlag/value"},
    {"touches/1/12/needTemporaryFlags", Kind::List},
    {"touches/1/12/needOtherFlag/values", Kind::List},
    {"touches/1/12/needShelfID"},
    {"touches/1/12/closeSwitches"},
    {"touches/1/13/volume"},
    {"touches/1/13/enFlagID"},
    {"touches/1/13/setTemporaryFlag/value"},
    {"touches/1/13/setTemporaryFlags", Kind::List},
    {"touches/1/13/setOtherFlag/value"},
    {"touches/1/13/setOtherFlags", Kind::List},
    {"touches/1/13/setCamera/to"},
    {"touches/1/13/setCamera/froms", Kind::List},
    {"touches/1/13/retainItemWithFlag/itemIDs", Kind::List},
    {"touches/1/13/retainItemWithFlag/flagIDs", Kind::List},
    {"touches/1/13/removeItemWithFlag/id"},
    {"touches/1/13/removeItemIDs", Kind::List},
    {"touches/1/13/getItemID"},
    {"touches/1/13/getItemIDs", Kind::List},
    {"touches/1/13/dontShowPopUp"},
    {"touches/1/14/x"},
    {"touches/1/14/radius"},
    {"touches/1/14/startAngle"},
    {"touches/1/14/degree"},
    {"touches/1/15/priorityWarp/flagID"},
    {"touches/1/15/priorityWarp/warpID"},
    {"touches/1/15/priorityWarp/replaceType"},
    {"touches/1/16/warpID"},
    {"touches/1/16/warpWithFlag/warpID"},
    {"touches/1/16/warpWithFlag/flagID"},
    {"touches/1/16/warpWithTemporary/value"},
    {"touches/1/16/warpWithTemporary/warpID"},
    {"touches/1/16/replaceType"},
    // Items.
    {"items/1/name", Kind::Text},
    {"items/1/angles/images", Kind::List},
    {"items/1/angles/ses", Kind::List},
    {"items/1/supplements", Kind::Keyed},
    {"items/1/supplements_custom/0/needAngle"},
    {"items/1/particles/0/max"},
    {"items/1/switchSprites/sprites/0/count"},
    {"items/1/touches", Kind::List},
    {"items/1/touches/0/changeAngle"},
    {"items/1/touches/1/setAngle"},
    {"items/1/touches/2/needAngle"},
    {"items/1/touches/2/needAngles", Kind::List},
    {"items/1/touches/3/getItemID"},
    {"items/1/touches/3/removeAfterUse"},
    {"items/1/supplements_remove", Kind::Keyed},
    // The other files.
    {"files/bugfix.plist", Kind::List},
    {"files/bugfix.plist/0/getItemID"},
    {"files/bugfix.plist/0/noFlagID"},
    {"files/bugfix.plist/0/noItemIDs", Kind::List},
    {"files/bugfix.plist/0/needFlagID"},
    {"files/panelAd.plist", Kind::Keyed},
    {"files/panelAd.plist/1/x"},
    {"files/panelAd.plist/1/width"},
    {"files/panelAd.plist/1/y"},
    {"files/panelAd.plist/1/IDKey", Kind::Text},
    {"files/panelAd.plist/1/needFlags", Kind::List},
    {"files/panelAd.plist/1/removeFlags", Kind::List},
};

/// A value that no real title holds, made from the one that the field has.
struct Extreme {
    const char* name;
    Value (*make)(const Value& current);
    /// Else only in the long run.
    bool always = true;
};

Value repeatedFirst(const Value& current)
{
    const Value first = current.isVector() && !current.asVector().empty() ? current.at(0) : Value(1);
    return ValueVector(longList, first);
}

/// The map with one more entry, a copy of its first under the key.
Value rekeyed(const Value& current, std::string_view key)
{
    ValueMap map = current.asMap();
    map.set(key, map.empty() ? Value() : map.begin()->second);
    return map;
}

Value manyKeys(const Value& current)
{
    const Value first = current.isMap() && !current.asMap().empty() ? current.asMap().begin()->second : Value();
    ValueMap many;
    for (int key = 0; key < longList; ++key)
        many.set(std::to_string(key), first);
    return many;
}

const Extreme numberExtremes[]{
    {"Zero", [](const Value&) { return Value(0); }},
    {"MinusOne", [](const Value&) { return Value(-1); }},
    {"LargestInt", [](const Value&) { return Value(std::numeric_limits<int>::max()); }, false},
    {"SmallestInt", [](const Value&) { return Value(std::numeric_limits<int>::min()); }},
    {"LargestLong", [](const Value&) { return Value(std::numeric_limits<std::int64_t>::max()); }, false},
    {"SmallestLong", [](const Value&) { return Value(std::numeric_limits<std::int64_t>::min()); }, false},
    {"Huge", [](const Value&) { return Value(1e300); }},
    {"HugeBelowZero", [](const Value&) { return Value(-1e300); }, false},
    {"NaN", [](const Value&) { return Value(std::numeric_limits<double>::quiet_NaN()); }},
    {"Text", [](const Value&) { return Value("abc"); }},
};

const Extreme textExtremes[]{
    {"Empty", [](const Value&) { return Value(""); }},
    {"LongText", [](const Value&) { return Value(std::string(longList, 'x')); }},
    {"Number", [](const Value&) { return Value(1e300); }},
    {"List",
     [](const Value&) {
         return Value(ValueVector{"a", "b"});
     }},
};

const Extreme listExtremes[]{
    {"EmptyList", [](const Value&) { return Value(ValueVector{}); }},
    {"LongList", repeatedFirst},
    {"ListOfOddValues",
     [](const Value&) {
         return Value(ValueVector{"abc", -1, std::numeric_limits<int>::max(), 1e300,
                                  std::numeric_limits<double>::quiet_NaN(), ValueVector{}, ValueMap{}});
     }},
    {"NumberForList", [](const Value&) { return Value(std::numeric_limits<int>::max()); }},
    {"TextForList", [](const Value&) { return Value("abc"); }},
};

const Extreme keyedExtremes[]{
    {"KeyZero", [](const Value& current) { return rekeyed(current, "0"); }, false},
    {"KeyMinusOne", [](const Value& current) { return rekeyed(current, "-1"); }},
    {"KeyLargestInt", [](const Value& current) { return rekeyed(current, "2147483647"); }},
    {"KeySmallestInt", [](const Value& current) { return rekeyed(current, "-2147483648"); }, false},
    {"KeyLargestLong", [](const Value& current) { return rekeyed(current, "9223372036854775807"); }},
    {"KeyHuge", [](const Value& current) { return rekeyed(current, "1e300"); }, false},
    {"KeyNaN", [](const Value& current) { return rekeyed(current, "nan"); }},
    {"KeyText", [](const Value& current) { return rekeyed(current, "abc"); }},
    {"ManyKeys", manyKeys},
    {"ListForMap",
     [](const Value&) {
         return Value(ValueVector{1, 2});
     }},
};

std::span<const Extreme> extremesOf(Kind kind)
{
    switch (kind) {
    case Kind::Number:
        return numberExtremes;
    case Kind::Text:
        return textExtremes;
    case Kind::List:
        return listExtremes;
    case Kind::Keyed:
        return keyedExtremes;
    }
    return {};
}

bool longRun()
{
    const char* option = std::getenv("OBRIN_SWEEP");
    return option && std::string_view(option) == "all";
}

struct Change {
    const Field* field;
    const Extreme* extreme;
};

struct Variant {
    std::string name;
    std::vector<Change> changes;
};

std::string nameOf(const Field& field, const Extreme& extreme)
{
    std::string name;
    for (const char letter : std::string_view(field.path))
        name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    return name + "_" + extreme.name;
}

std::vector<Variant> variants()
{
    std::vector<Variant> all;
    const bool everything = longRun();
    for (const Field& field : fields) {
        for (const Kind kind : {Kind::Number, Kind::Text, Kind::List, Kind::Keyed}) {
            if (kind != field.kind && !everything)
                continue;
            for (const Extreme& extreme : extremesOf(kind)) {
                if (extreme.always || everything)
                    all.push_back({nameOf(field, extreme), {{&field, &extreme}}});
            }
        }
    }
    if (!everything)
        return all;

    // Several fields broken at once, the same ones in every run.
    const std::size_t single = all.size();
    for (int title = 0; title < 100; ++title) {
        Variant mixed{.name = "Mixed_" + std::to_string(title)};
        for (int change = 0; change < 6; ++change)
            mixed.changes.push_back(all[(title * 7919 + change * 104729) % single].changes.front());
        all.push_back(std::move(mixed));
    }
    return all;
}

/// The value at the path; null when the base title has none.
Value* slotAt(titleSetup::TitleData& title, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view member = path.substr(0, slash);
    const std::pair<std::string_view, ValueMap*> members[]{
        {"backs", &title.backs}, {"touches", &title.touches}, {"items", &title.items},
        {"flags", &title.flags}, {"stage", &title.stage},     {"files", &title.files},
    };
    ValueMap* map = nullptr;
    for (const auto& [name, file] : members) {
        if (name == member)
            map = file;
    }
    if (!map || slash == path.npos)
        return nullptr;

    path.remove_prefix(slash + 1);
    Value* slot = nullptr;
    while (!path.empty()) {
        const std::size_t next = path.find('/');
        const std::string key(path.substr(0, next));
        path.remove_prefix(next == path.npos ? path.size() : next + 1);
        if (slot && slot->isVector()) {
            ValueVector& list = slot->editVector();
            const std::size_t index = std::stoul(key);
            if (index >= list.size())
                return nullptr;
            slot = &list[index];
        } else {
            ValueMap& parent = slot ? slot->editMap() : *map;
            if (!parent.has(key))
                return nullptr;
            slot = &parent.edit(key);
        }
    }
    return slot;
}

/// The cells of the back's areas, and the places of its drag piece and its pattern's dots.
enum Cell {
    witness = 0,
    firstGadget = 1,
    lastGadget = 9,
    dragCell = 10,
    patternCell = 11,
    refusing = 12,
    effects = 13,
    circle = 14,
    priorityWarp = 15,
    warp = 16,
};

constexpr Vec2 dragFrom{0.55, 0.55};
constexpr Vec2 dragTo{0.65, 0.55};
constexpr Vec2 patternDots[]{{0.74, 0.55}, {0.8, 0.55}, {0.86, 0.55}};
constexpr Vec2 circleCentre{0.6, 0.7};

constexpr std::string_view baseBack = R"({
    "fileName": "back_1.png",
    "fileNameWithFlag": {"flag": 10, "name": "back_1_1.png"},
    "fileNameWithFlags": [{"flags": [10, 3], "name": "back_1_2.png"}],
    "arrow_left": {"warpID": 2, "replaceType": 2, "playSE": "walk.mp3", "customActionKey": "left", "closeSwitches": false,
                   "setTemporaryFlag": {"key": "walked", "value": 1}, "setOtherFlags": [{"key": "steps", "value": 1}]},
    "customActionKey": "back", "playSE": "arrive.mp3", "volume": 0.5,
    "bgm": {"name": "music.mp3", "volume": 0.5, "needFlagID": 10},
    "shakeMap": {"enFlagID": 6, "getItemIDs": [3]},
    "supplements": {"-1": ["sup_always.png", "sup_cover.png"], "10": ["sup_ten.png"]},
    "supplements_remove": {"3": ["sup_always.png"]},
    "zOrders": [{"key": "sup_ten.png", "value": 2}], "coverNames": ["sup_cover.png"],
    "supplements_temporary": [{"key": "t", "value": 1, "name": "sup_t", "zOrder": 1, "dynamic": true}],
    "supplements_other": [{"key": "o", "value": 1, "name": "sup_o.png", "zOrder": 1}],
    "supplements_custom": [{"name": "sup_custom.png", "x": 0.5, "y": 0.5, "pos_x": 0.4, "pos_y": 0.6, "scale": 0.5,
                            "scale_x": 0.8, "rotation": 30, "color": "ff8800", "opacity": 0.5, "zOrder": 3,
                            "clipName": "sup_mask.png", "needFlagIDs": [10]}],
    "anchorSprites": {"name": "sup_anchor", "sprites": [{"x": 0.2, "y": 0.2, "pos_x": 0.3, "pos_y": 0.3,
                                                         "opacity": 0.8}]},
    "clippingNodes": [{"name": "sup_window.png", "supplements": [{"name": "sup_sky.png"}]}],
    "particles": [{"name": "fire.plist", "x": 0.5, "y": 0.5, "var_x": 0.1, "var_y": 0.1, "zOrder": 2, "duration": -1, "disableFlagID": 9,
                   "max": 30, "lifeSpan": 1, "var_life": 0.5, "speed": 0.1, "var_speed": 0.05, "angle": 90,
                   "var_angle": 10, "gravity_x": 0, "gravity_y": 0.1, "startSize": 0.02, "var_startSize": 0.01,
                   "finishSize": 0.01, "var_finishSize": 0.01, "startSpin": 0, "endSpin": 90,
                   "blendFuncSource": 770, "blendFuncDestination": 1,
                   "startColorRed": 1, "startColorGreen": 0.5, "startColorBlue": 0, "startColorAlpha": 1,
                   "finishColorRed": 1, "finishColorGreen": 0, "finishColorBlue": 0, "finishColorAlpha": 0,
                   "finishColorRedVar": 0, "finishColorGreenVar": 0, "finishColorBlueVar": 0,
                   "finishColorAlphaVar": 0.1},
                  {"copyIndex": 0, "x": 0.3, "idName": "second", "clipName": "sup_mask.png"}],
    "labelSupplements": {"fontSize": 0.05, "textColor": "white", "enableOutline": true, "outlineWidth": 2,
                         "outlineColor": "000000",
                         "labels": [{"x": 0.2, "y": 0.2, "strings": ["A", "B"], "rotation": 10, "zOrder": 1,
                                     "stringsWithFlag": {"flag": 10, "values": ["C", "D"]}, "textColorV": "ff0000"}],
                         "answer": {"answer": "D", "enFlagID": 1}},
    "switchSprites": {"temporaryFlagKey": "sw", "volume": 0.5, "disableFlagID": 9,
                      "sprites": [{"count": 3, "minIndex": 0, "index": 1, "addType": 0,
                                   "supplements": {"2": {"10": [{"name": "sup_lit.png", "zOrder": 1}]}}}],
                      "answer": {"answer": "2", "enFlagID": 2, "delay": 0.5, "warpID": 1, "replaceType": 1}},
    "rotateSprites": {"sprites": [{"angle": 90, "maxAngle": 360, "duration": 0.3, "index": 1,
                                   "autoReverse": {"delay": 0.5}, "flashName": "sup_glow.png"}],
                      "answer": {"answer": "02"}},
    "sliderSprites": {"duration": 0.3,
                      "sprites": [{"positions": [{"x": 0.1, "y": 0.1}, {"x": 0.2, "y": 0.2}, {"x": 0.3, "y": 0.3}],
                                   "reverse": true, "supplements": {"10": ["sup_rail.png"]}}],
                      "answer": {"answer": "2"}},
    "orderSprites": {"animate": 1,
                     "sprites": [{"index": {"default": 1, "withFlag": {"flag": 10, "index": 2}},
                                  "distance": {"x": 0, "y": 0.1}},
                                 {"index": {"default": 0}}],
                     "setItem": [{"needItemID": 2, "setIndex": 2, "enFlagID": 4}], "answer": {"answer": "12"}},
    "changingSprites": {"name": "sup_reel", "delay": 0.5, "duration": 0.5, "startFlags": [10], "deflection": 0,
                        "zOrder": 1, "sprites": [{"indexs": [0, 1, 2], "x": 0.5, "y": 0.5}],
                        "answer": {"answer": "2"}},
    "dragSprites": {"sprites": [{"name": "piece.png", "x": 0.55, "y": 0.55, "end_x": 0.65, "end_y": 0.55,
                                 "end_width": 0.04, "end_height": 0.04, "end_filename": "sup_placed.png",
                                 "selected_distance": {"x": 0, "y": 0.01}, "border_left": 0, "border_right": 1,
                                 "border_bottom": 0, "border_top": 1}],
                    "answer": {"enFlagID": 8}},
    "useInput": {"addType": 0, "duration": 0.2, "duration_animate": 0.2, "zOrder": 1,
                 "sprites": [{"name": "sup_button.png", "flashName": "sup_flash.png"}, {}],
                 "answer": {"answer": "01"}},
    "useInputRotate": {"duration": 0.2, "zOrder": 1,
                       "supplement": {"name": "sup_handle.png", "x": 0.5, "y": 0.5, "angles": [-30, 30]},
                       "answer": {"answer": "011"}},
    "pattern": {"startPoses": [{"x": 0.74, "y": 0.55}, {"x": 0.8, "y": 0.55}, {"x": 0.86, "y": 0.55}],
                "centeringAnchor": true, "startAreaWidth": 0.04, "endAreaWidth": 0.04, "radius": 0.01,
                "needStartIndex": 0, "allowDuplicate": false, "incorrectPlaySE": "buzz.mp3",
                "shakeSupName": "sup_shake.png", "answer": {"answer": "012", "enFlagID": 5}}
})";

constexpr std::string_view baseAreas = R"([
    {"enFlagID": 10},
    {"customActionKey": "switch_0"},
    {"customActionKey": "rotate_0", "customActionKey_1": "after"},
    {"customActionKey": "slider_0"},
    {"customActionKey": "order_0"},
    {"customActionKey": "order_1"},
    {"customActionKey": "changing_0"},
    {"customActionKey": "input_0"},
    {"customActionKey": "input_rotate_0"},
    {"customActionKey": "label_0"},
    {"customActionKey": "drag_0"},
    {"customActionKey": "pattern", "useMoveAction": true},
    {"needFlagID": 1, "needFlagIDs": [1, 2], "disableFlagID": 9, "disableFlagIDs": [8, 9], "useItemID": 1,
     "needItemIDs": [1, 2], "needTemporaryFlag": {"key": "t", "value": 1},
     "needTemporaryFlags": [{"key": "t", "value": 1}], "needOtherFlag": {"key": "o", "values": [1, 2]},
     "needShelfID": 0, "closeSwitches": true, "disableSE": "locked.mp3", "touchThrough": true, "enFlagID": 9},
    {"playSE": "tap.mp3", "volume": 0.5, "enFlagID": 3, "setTemporaryFlag": {"key": "t", "value": 1},
     "setTemporaryFlags": [{"key": "u", "value": 2}], "setOtherFlag": {"key": "o", "value": 1},
     "setOtherFlags": [{"key": "p", "value": 2, "needFlagID": 3}], "setCamera": {"froms": [1], "to": 2},
     "retainItemWithFlag": {"itemIDs": [2], "flagIDs": [3]}, "removeItemWithFlag": {"id": 2, "flag": 3},
     "removeItemIDs": [3], "getItemID": 3, "getItemIDs": [1, 3], "dontShowPopUp": true, "needReload": true},
    {"x": 0.6, "y": 0.7, "radius": 0.05, "startAngle": 0, "degree": 360, "enFlagID": 4},
    {"priorityWarp": {"flagID": 10, "flagIDs": [10], "warpID": 2, "replaceType": 4, "playSE": "warp.mp3"}},
    {"warpID": 2, "warpWithFlag": {"flagID": 10, "warpID": 2}, "warpWithTemporary": {"key": "t", "value": 1,
     "warpID": 2}, "replaceType": 5}
])";

constexpr std::string_view baseItem = R"({
    "angles": {"images": ["item_1_1.png", "item_1_2.png"], "ses": ["turn.mp3", "turn.mp3"]},
    "supplements": {"0": ["sup_near.png"], "2": ["sup_far.png"]}, "supplements_remove": {"10": ["sup_far.png"]},
    "supplements_custom": [{"name": "sup_seal.png", "needAngle": 1}],
    "particles": [{"name": "fire.plist", "x": 0.5, "y": 0.5, "max": 10}],
    "customActionKey": "itemback",
    "switchSprites": {"sprites": [{"count": 2}]},
    "shakeMap": {"enFlagID": 7},
    "touches": [{"changeAngle": true}, {"setAngle": 2},
                {"needAngle": 2, "needAngles": [1, 2], "customActionKey": "switch_0", "retainItemAfterUse": true},
                {"getItemID": 3, "removeAfterUse": true, "close": true}]
})";

class TitleSweepTest : public StageTest, public testing::WithParamInterface<Variant> {
protected:
    TitleSweepTest()
    {
        writeResource("fire.plist",
                      fromJson(R"({"textureFileName": "spark.png", "count": 20, "life": [1, 0.5], "duration": -1})"));
        title.addBack(1, baseBack, baseAreas);
        title.addBack(2, R"({"arrow_center": {"warpID": 1}})", R"([{"warpID": 1, "replaceType": 3}])");
        title.addItem(1, baseItem);
        title.addItem(2);
        title.addItem(3);
        title.files.set("bugfix.plist", fromJson(R"([{"getItemID": 2, "needFlagID": 0, "noFlagID": 9,
                                                        "noItemIDs": [3]}])"));
        title.files.set("panelAd.plist", fromJson(R"({"1": {"x": 0.5, "y": 0.1, "width": 0.5, "IDKey": "panel",
                                                            "needFlags": [], "removeFlags": [9]}})"));
    }

    /// Breaks the fields of the variant.
    void breakFields()
    {
        const bool mixed = GetParam().changes.size() > 1;
        for (const auto& [field, extreme] : GetParam().changes) {
            Value* slot = slotAt(title, field->path);
            // Of several changes, an earlier one may have taken the field's place.
            if (!slot && mixed)
                continue;
            ASSERT_NE(slot, nullptr) << "the base title has no " << field->path;
            *slot = extreme->make(*slot);
        }
    }

    /// Whether the variant leaves the first area of back 1 whole, so that it must still be heard.
    bool sparesWitness() const
    {
        return std::ranges::none_of(GetParam().changes, [](const Change& change) {
            return std::string_view("touches/1/0/").starts_with(std::string_view(change.field->path)) ||
                   std::string_view(change.field->path).starts_with("touches/1/0/");
        });
    }

    void frame()
    {
        const auto start = std::chrono::steady_clock::now();
        Director::getInstance()->tick(stepSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), longestFrame) << "a frame after " << lastInput_;
    }

    /// Draws the scene, as the window would after the frame.
    void draw()
    {
        const auto start = std::chrono::steady_clock::now();
        // One window for the whole run, which outlives the engine of each test.
        static OffscreenCanvas* const canvas = new OffscreenCanvas(0.1);
        canvas->drawScene();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), longestFrame) << "drawing after " << lastInput_;
    }

    void pass(double seconds)
    {
        for (double passed = 0; passed < seconds; passed += stepSeconds)
            frame();
    }

    static bool swallowing(const Node* node)
    {
        if (node->name() == AnswerManager::disableLayerName || dynamic_cast<const AnimateLayer*>(node))
            return true;
        return std::ranges::any_of(node->children(), [](const Node* child) { return swallowing(child); });
    }

    static bool busy()
    {
        const Scene* scene = Director::getInstance()->runningScene();
        return Director::getInstance()->isChangingScene() || (scene && swallowing(scene)) ||
               TouchManager::getInstance()->getIsManagingTouch();
    }

    /// Lets what the input set off play out. False when it held the player for too long.
    bool settle(std::string input)
    {
        lastInput_ = std::move(input);
        frame();
        double held = 0;
        while (busy()) {
            if (held > longestRealAnimation) {
                ADD_FAILURE() << lastInput_ << " still holds the player after " << held << " s";
                return false;
            }
            frame();
            held += stepSeconds;
        }
        return !HasFatalFailure();
    }

    /// The touches themselves, handled within one frame of the game.
    void touch(const std::function<void()>& touches)
    {
        const auto start = std::chrono::steady_clock::now();
        touches();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), longestFrame) << "the touches after " << lastInput_;
    }

    bool tapCell(int index)
    {
        touch([&] { tap(cell(index)); });
        return settle("a tap on area " + std::to_string(index));
    }

    bool stroke(std::initializer_list<Vec2> fractions, std::string_view what)
    {
        Events* touches = Events::getInstance();
        touch([&] { touches->touchBegan(at(*fractions.begin())); });
        for (const Vec2 point : fractions) {
            touch([&] { touches->touchMoved(at(point)); });
            frame();
        }
        touch([&] { touches->touchEnded(at(*(fractions.end() - 1))); });
        return settle(std::string(what));
    }

    bool closePopUp()
    {
        for (double held = 0; popUp(); held += stepSeconds) {
            if (held > longestRealAnimation) {
                ADD_FAILURE() << "the close-up does not close, after " << lastInput_;
                return false;
            }
            popUp()->close();
            frame();
        }
        return settle("closing the close-up");
    }

    bool tapItem(int id)
    {
        if (!stage().topMenu()->itemBox(id))
            return true;
        touch([&] { tap(stage().topMenu()->itemBox(id)); });
        return settle("a tap on item " + std::to_string(id));
    }

    bool tapNamed(std::string_view name)
    {
        if (Node* node = named(name))
            touch([&] { tap(node); });
        return settle("a tap on " + std::string(name));
    }

    /// Every area of the back and of the item, the pieces, the pattern, a shake and the arrows; the warps last.
    void playRoom()
    {
        // The pattern and the passcode write one answer, so the pattern goes first.
        if (!stroke({dragFrom, (dragFrom + dragTo) / 2, dragTo}, "dragging the piece") ||
            !stroke({patternDots[0], patternDots[1], patternDots[2]}, "drawing the pattern"))
            return;
        for (int index = firstGadget; index <= lastGadget; ++index) {
            if (!tapCell(index) || !closePopUp())
                return;
        }
        touch(shake);
        if (!settle("a shake") || !closePopUp())
            return;
        if (!tapItem(1) || !tapCell(refusing) || !closePopUp() || !tapCell(effects) || !tapCell(circle) ||
            !closePopUp())
            return;

        data().addNewItem(1);
        if (!tapItem(1) || !tapItem(1))
            return;
        if (popUp()) {
            pass(0.5);
            touch(shake);
            if (!settle("a shake of the close-up"))
                return;
            for (int index = 0; index < 4 && popUp(); ++index) {
                if (!tapCell(index))
                    return;
            }
            if (!closePopUp())
                return;
        }

        if (back() == 1 && !tapNamed("arrow_left"))
            return;
        for (const int index : {priorityWarp, warp}) {
            arrivals_ += back() == 2;
            if (back() != 1 && !tapCell(0))
                return;
            if (back() == 1 && !tapCell(index))
                return;
        }
        arrivals_ += back() == 2;
        pass(5);
        draw();
    }

    std::string lastInput_ = "entering";
    /// By the arrow and the warps.
    int arrivals_ = 0;
};

TEST_P(TitleSweepTest, PlaysOnWithAWarningAtMost)
{
    breakFields();
    if (HasFatalFailure())
        return;
    writeCatalogue({titleSetup::stageEntry(FixtureTitle::stageKey)});
    titleSetup::writeTitle(resources.path(), FixtureTitle::key, title);
    const auto start = std::chrono::steady_clock::now();
    enterTitle(FixtureTitle::key);
    Director::getInstance()->replaceScene(GameScene::createScene());
    frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), longestFrame) << "entering the title";
    ASSERT_NE(GameScene::running(), nullptr);
    CustomActionManager::bugFix();
    data().addNewItem(1);
    data().addNewItem(2);
    if (!settle("entering"))
        return;

    if (sparesWitness()) {
        if (!tapCell(witness))
            return;
        EXPECT_TRUE(flag(10)) << "the rest of the room no longer plays";
    }
    playRoom();
}

class BaseTitleTest : public TitleSweepTest {};

// The sweep is worth only what the unbroken title reaches.
TEST_P(BaseTitleTest, ReachesEveryPartOfTheRoom)
{
    play();
    CustomActionManager::bugFix();
    data().addNewItem(1);
    data().addNewItem(2);
    ASSERT_TRUE(settle("entering"));
    ASSERT_TRUE(tapCell(witness));
    playRoom();
    for (const int id : {10, 8, 5, 3, 4, 6, 7})
        EXPECT_TRUE(flag(id)) << id;
    EXPECT_EQ(arrivals_, 3);
}

INSTANTIATE_TEST_SUITE_P(Unbroken, BaseTitleTest, testing::Values(Variant{"Unbroken"}),
                         [](const auto& variant) { return variant.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryField, TitleSweepTest, testing::ValuesIn(variants()),
                         [](const auto& variant) { return variant.param.name; });

} // namespace
} // namespace obrin
