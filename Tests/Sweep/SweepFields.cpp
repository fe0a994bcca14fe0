/*
 * Builds the list of broken titles that the sweep plays: a table of field paths is crossed with
 * tables of odd values, and each pair becomes a named variant. variants() takes the extremes for
 * each field and adds the ends of its range where the title's own table of fields has them. A
 * variant points into the static tables here, and an extreme's value is made only once slotAt has
 * found the field in a title, since some are built from the value that stands there. boundKey
 * reads the same paths to name the key that the log would warn about.
 */
#include "Tests/Sweep/SweepFields.h"

#include "Classes/Core/TitleFields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <span>

namespace obrin::sweep {
namespace {

// One length for the long list, the long text and the map of many keys: entries, letters and keys.
constexpr int longList = 50'000;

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

// Repeats the field's own first entry, so that the length alone is odd: a list of A and B becomes
// 50,000 times A. An empty list, or a value that is no list, has no first entry, and the number 1
// takes its place.
Value repeatedFirst(const Value& current)
{
    const Value first = current.isVector() && !current.asVector().empty() ? current.at(0) : Value(1);
    return ValueVector(longList, first);
}

/// The map with one more entry, a copy of its first under the key.
Value rekeyed(const Value& current, std::string_view key)
{
    ValueMap map = current.asMap();
    // The copied entry gives the new key a value of the shape that the map already holds, so that
    // only the key is odd. An empty map has nothing to copy and gets a default Value.
    map.set(key, map.empty() ? Value() : map.begin()->second);
    return map;
}

// The map is built afresh with the keys "0" to "49999", so an old key outside them, such as "-1",
// is gone. Each key holds the first entry of the old map, or a default Value when there was none.
Value manyKeys(const Value& current)
{
    const Value first = current.isMap() && !current.asMap().empty() ? current.asMap().begin()->second : Value();
    ValueMap many;
    for (int key = 0; key < longList; ++key)
        many.set(std::to_string(key), first);
    return many;
}

// The three rows marked false wait for the long run, so a number field meets seven of these ten in
// a short one. The 64-bit ends do not fit an int, 1e300 is finite but beyond every 64-bit integer,
// and NaN compares false with any number, so a check such as value < low lets it through. Names
// must differ across all four tables, because the long run puts every table on the same field.
const Extreme numberExtremes[]{
    {"Zero", [](const Value&) { return Value(0); }},
    {"MinusOne", [](const Value&) { return Value(-1); }},
    {"LargestInt", [](const Value&) { return Value(std::numeric_limits<int>::max()); }},
    {"SmallestInt", [](const Value&) { return Value(std::numeric_limits<int>::min()); }},
    {"LargestLong", [](const Value&) { return Value(std::numeric_limits<std::int64_t>::max()); }, false},
    {"SmallestLong", [](const Value&) { return Value(std::numeric_limits<std::int64_t>::min()); }, false},
    {"Huge", [](const Value&) { return Value(1e300); }},
    {"HugeBelowZero", [](const Value&) { return Value(-1e300); }, false},
    {"NaN", [](const Value&) { return Value(std::numeric_limits<double>::quiet_NaN()); }},
    {"Text", [](const Value&) { return Value("abc"); }},
};

// No row is marked false, so a text field meets all four in every run. The first two are still
// text, empty or 50,000 letters long; the last two are of another type.
const Extreme textExtremes[]{
    {"Empty", [](const Value&) { return Value(""); }},
    {"LongText", [](const Value&) { return Value(std::string(longList, 'x')); }},
    {"Number", [](const Value&) { return Value(1e300); }},
    {"List",
     [](const Value&) {
         return Value(ValueVector{"a", "b"});
     }},
};

// LongList keeps the type and stretches the length, while the last two rows put a number and a
// text where a list belongs.
const Extreme listExtremes[]{
    {"EmptyList", [](const Value&) { return Value(ValueVector{}); }},
    {"LongList", repeatedFirst},
    {"ListOfOddValues",
     [](const Value&) {
         // Seven entries side by side: a text, a negative number, the largest int, a number beyond
         // every integer type, NaN, an empty list and an empty map. Whichever type a reader takes
         // its entries for, it meets others in the same list.
         return Value(ValueVector{"abc", -1, std::numeric_limits<int>::max(), 1e300,
                                  std::numeric_limits<double>::quiet_NaN(), ValueVector{}, ValueMap{}});
     }},
    {"NumberForList", [](const Value&) { return Value(std::numeric_limits<int>::max()); }},
    {"TextForList", [](const Value&) { return Value("abc"); }},
};

// Keys are text, so the odd numbers are spelled out. "2147483647" is the largest int, while
// "9223372036854775807" needs 64 bits. "1e300" and "nan" are spellings that std::strtod reads as
// numbers though neither is a whole number in 64 bits, and "abc" is no number at all. The rows
// that use rekeyed start from the field's own map; the last two replace it.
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

// The spans look into the static tables above, so nothing is copied and they stay valid for the
// whole run.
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
    // Reached only by a value outside the enumerators, which then meets no extremes. The switch
    // has no default, so a compiler that warns of unhandled enumerators points here when Kind
    // grows.
    return {};
}

// The result names a test, and Google Test takes only letters, digits and underscores there, and
// no name twice in a suite. "backs/1/supplements/-1" at EmptyList becomes
// "backs_1_supplements__1_EmptyList". Two paths that differ only in punctuation would end up with
// the same name.
std::string nameOf(const Field& field, const Extreme& extreme)
{
    std::string name;
    // A plain char may be negative, for which std::isalnum is undefined, hence the cast.
    for (const char letter : std::string_view(field.path))
        name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    return name + "_" + extreme.name;
}

/// The path within the title's file: "backs/1/x" is "1/x" of the back file, "files/bugfix.plist/0/x" is "0/x".
std::vector<std::string> fileSteps(std::string_view path)
{
    std::vector<std::string> steps;
    // After the last slash, find gives npos, which std::min cuts to the path's size; start then
    // lands one past the end and the loop stops. Because of the <=, even an empty path yields one
    // empty step, so front() below has something to read.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        steps.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // Under "files" the second step is the file's name and goes too, so such a path must have at
    // least two steps.
    steps.erase(steps.begin(), steps.begin() + (steps.front() == "files" ? 2 : 1));
    return steps;
}

/// The field's own range, played at its ends: a list as long as it may be, a number at its least and its most.
void addBounds(const Field& field, std::vector<Variant>& all)
{
    // Static because the changes keep its address after the call. Its function only fills the row:
    // the test writes the change's own atBound value instead of calling it.
    static const Extreme atBound{"AtBound", [](const Value& current) { return current; }};
    const std::vector<std::string> steps = fileSteps(field.path);
    const auto add = [&](std::string_view name, Value value) {
        all.push_back({nameOf(field, atBound) + std::string(name), {{&field, &atBound, std::move(value)}}});
    };
    // A field without a row of the asked shape adds nothing, and neither does a Keyed one. With a
    // high end of 1000, a list gets a thousand entries of 1 and a text a thousand characters '1';
    // a number gets two variants, one for each end.
    if (field.kind == Kind::List) {
        if (const titleFields::Field* row = titleFields::fieldAt(steps, titleFields::Shape::Entries))
            add("Longest", ValueVector(static_cast<std::size_t>(row->range.high), Value(1)));
    } else if (field.kind == Kind::Text) {
        if (const titleFields::Field* row = titleFields::fieldAt(steps, titleFields::Shape::Characters))
            add("Longest", std::string(static_cast<std::size_t>(row->range.high), '1'));
    } else if (field.kind == Kind::Number) {
        if (const titleFields::Field* row = titleFields::fieldAt(steps, titleFields::Shape::Number)) {
            add("Least", row->range.low);
            add("Most", row->range.high);
        }
    }
}

} // namespace

std::string boundKey(const Change& change)
{
    if (!change.atBound)
        return {};
    const std::vector<std::string> steps = fileSteps(change.field->path);
    // Searches backwards for the last step that is a key and not an index, told by its last
    // character. "backs/1/changingSprites/sprites/0/indexs/1" gives "indexs", and a step of "-1"
    // is passed over as well, since it ends in a digit. "touches/1" leaves only the step "1", so
    // the result is empty, and the test then checks no warning for that change.
    const auto named = std::ranges::find_if(steps.rbegin(), steps.rend(), [](const std::string& step) {
        return !step.empty() && !std::isdigit(static_cast<unsigned char>(step.back()));
    });
    return named == steps.rend() ? std::string() : *named;
}

bool longRun()
{
    // std::getenv gives null when the variable is unset, and a string_view must not be made from
    // null, so that is tested first. Only the exact text "all" counts.
    const char* option = std::getenv("OBRIN_SWEEP");
    return option && std::string_view(option) == "all";
}

// The order and the names follow from the tables alone, so two runs with the same option play the
// same variants. A short run gives a field the four to seven usual extremes of its kind; the long
// run gives each field all 29, which is 10 for numbers, 4 for texts, 5 for lists and 10 for keyed
// maps.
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
        // Stands outside the loop over the kinds, so that the bounds are added once for each
        // field, in the short run as in the long one.
        addBounds(field, all);
    }
    if (!everything)
        return all;

    // Several fields broken at once, the same ones in every run.
    const std::size_t single = all.size();
    // The count of single variants is taken before this loop, since the list grows within it.
    // Drawing below that count keeps one mixed title from being made out of another.
    for (int title = 0; title < 100; ++title) {
        Variant mixed{.name = "Mixed_" + std::to_string(title)};
        // Fixed multipliers stand in for random numbers: title 0 starts with entry 0, and change 2
        // of title 1 takes entry 7919 + 209458 = 217377, modulo the count. The largest sum,
        // 1,307,626, fits an int. Each single variant has exactly one change, so front() is all of
        // it. Nothing keeps two picks from the same field, or from a field inside another, so an
        // earlier change may remove the place of a later one.
        for (int change = 0; change < 6; ++change)
            mixed.changes.push_back(all[(title * 7919 + change * 104729) % single].changes.front());
        all.push_back(std::move(mixed));
    }
    return all;
}

// The pointer leads into the title itself, so that the caller can overwrite the value in place; it
// must not be kept once a list or map above it has changed. The test takes null as an error when
// the variant has one change, and skips the change when it has several.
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
    // A path needs a known member and a step within it: "backs" alone names a whole map of the
    // title, which is no Value to point at.
    if (!map || slash == path.npos)
        return nullptr;

    path.remove_prefix(slash + 1);
    Value* slot = nullptr;
    // Takes one step a turn: for "backs/1/volume", the first looks up "1" in the backs, and the
    // second "volume" in what it found. What the slot holds, not how the step is spelled, decides
    // between an index and a key.
    while (!path.empty()) {
        const std::size_t next = path.find('/');
        const std::string key(path.substr(0, next));
        // The last step has no slash after it, so the whole rest is taken off and the loop ends.
        path.remove_prefix(next == path.npos ? path.size() : next + 1);
        if (slot && slot->isVector()) {
            ValueVector& list = slot->editVector();
            // A step into a list must be a number, as std::stoul throws on other text. It reads
            // "-1" as a huge unsigned value, which the check below turns into null; that is the
            // case for "backs/1/supplements/-1" once a list of two has replaced the supplements.
            const std::size_t index = std::stoul(key);
            if (index >= list.size())
                return nullptr;
            slot = &list[index];
        } else {
            // The slot is null only on the first step, which is looked up in the member's own map.
            ValueMap& parent = slot ? slot->editMap() : *map;
            if (!parent.has(key))
                return nullptr;
            slot = &parent.edit(key);
        }
    }
    return slot;
}

} // namespace obrin::sweep
