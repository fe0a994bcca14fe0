/*
 * Holds the table of ranges and brings a title's parsed file within them, changing the values in
 * place. bringIn sends a walker through the file, which keeps the path of keys and list places to
 * where it is. At each list, text or number the walker asks fieldAt for the row that fits the path
 * and the shape, then cuts or clamps what lies beyond it. The key texts of the table are split
 * once, into a map that the lookups share.
 */
#include "Classes/Core/TitleFields.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Value.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace obrin::titleFields {
namespace {

// Keep Docs/TitleFormat.md and the builder's checks in step: a test compares them with this table.
constexpr Field fields[]{
    {"entries of a list", Shape::Entries, entries,
     "*.supplements *.supplements_remove *.zOrders *.coverNames *.supplements_temporary *.supplements_other "
     "*.supplements_custom *.sprites *.labels *.animateSupplements *.setItem *.clippingNodes *.particles "
     "*.setTemporaryFlags *.setOtherFlags *.strings "
     "*.positions *.indexs *.startPoses *.vec *.removeItemIDs *.getItemIDs *.itemIDs *.flagIDs *.froms answer.answer"},
    {"characters of an answer played or drawn", Shape::Characters, entries,
     "useInput.answer useInputRotate.answer pattern.answer"},
    {"states of a switch", Shape::Number, states, "switchSprites.count"},
    {"a state, position or frame", Shape::Number, indexes,
     "switchSprites.minIndex switchSprites.index rotateSprites.index changingSprites.indexs"},
    {"seconds of a step", Shape::Number, stepSeconds,
     "answer.delay autoReverse.delay rotateSprites.duration changingSprites.delay changingSprites.duration "
     "sliderSprites.duration useInput.duration useInput.duration_animate useInputRotate.duration"},
    {"degrees", Shape::Number, angles,
     "*.rotation *.angle *.maxAngle *.angles particles.var_angle particles.startSpin particles.var_startSpin "
     "particles.endSpin particles.var_endSpin"},
    {"fractions of the picture or the view", Shape::Number, reach,
     "*.x *.y *.pos_x *.pos_y *.scale *.scale_x *.scale_y dragSprites.end_x dragSprites.end_y dragSprites.end_width "
     "dragSprites.end_height dragSprites.border_left dragSprites.border_right dragSprites.border_bottom "
     "dragSprites.border_top particles.speed particles.var_speed particles.var_x particles.var_y "
     "particles.gravity_x particles.gravity_y particles.startSize particles.var_startSize particles.finishSize "
     "particles.var_finishSize"},
    {"opacities, colours and widths within the view", Shape::Number, fraction,
     "*.opacity *.fontSize *.outlineWidth pattern.startAreaWidth pattern.endAreaWidth pattern.radius "
     "particles.startColorRed particles.startColorGreen particles.startColorBlue particles.startColorAlpha "
     "particles.startColorRedVar particles.startColorGreenVar particles.startColorBlueVar "
     "particles.startColorAlphaVar particles.finishColorRed particles.finishColorGreen particles.finishColorBlue "
     "particles.finishColorAlpha particles.finishColorRedVar particles.finishColorGreenVar "
     "particles.finishColorBlueVar particles.finishColorAlphaVar"},
    {"particles of an entry", Shape::Number, particles, "particles.max"},
    {"seconds of emission", Shape::Number, emission, "particles.duration"},
};

/// Owner, key and shape; the views look into the table's own texts.
using RowKey = std::tuple<std::string_view, std::string_view, Shape>;

const std::map<RowKey, const Field*>& rowsByKey()
{
    // Built on first use and kept. Its views and pointers lead into the constant table, which
    // lives as long as the program, so they stay valid.
    static const std::map<RowKey, const Field*> rows = [] {
        std::map<RowKey, const Field*> made;
        for (const Field& field : fields) {
            // Keys are parted by a single space, also where one literal of the table runs on into
            // the next: without the space at a literal's end, two keys would merge into one.
            for (std::string_view words = field.keys; !words.empty();) {
                const std::string_view word = words.substr(0, words.find(' '));
                // The last word has no space after it, and min keeps the removal from running past
                // the end.
                words.remove_prefix(std::min(words.size(), word.size() + 1));
                const std::size_t dot = word.find('.');
                // "answer.delay" becomes owner "answer" and key "delay". If a key is listed twice
                // for the same owner and shape, the earlier row holds, as emplace does not
                // overwrite.
                made.emplace(RowKey{word.substr(0, dot), word.substr(dot + 1), field.shape}, &field);
            }
        }
        return made;
    }();
    return rows;
}

bool isNumber(std::string_view step)
{
    // Looks only at the characters and parses nothing, so "-" and "1.2.3" count as numbers too. An
    // empty step counts as a name.
    return !step.empty() && std::ranges::all_of(step, [](char letter) {
        return (letter >= '0' && letter <= '9') || letter == '-' || letter == '.';
    });
}

/// Walks a file, knowing the path to where it is: map keys and list places.
class BringingIn {
public:
    explicit BringingIn(std::string_view fileName) : fileName_(fileName) {}

    void visit(Value& value)
    {
        if (value.isVector()) {
            // Cut before the walk, so the entries dropped from an overlong list cost no visits.
            cutList(value.editVector());
            ValueVector& list = value.editVector();
            for (std::size_t place = 0; place < list.size(); ++place)
                visitAt(std::to_string(place), list[place]);
        } else if (value.isMap()) {
            // The keys are copied first, so that the map is not edited while it is being iterated.
            std::vector<std::string> keys;
            for (const auto& entry : value.asMap())
                keys.emplace_back(entry.first);
            for (const std::string& key : keys)
                visitAt(key, value.editMap().edit(key));
        } else if (value.isString()) {
            cutText(value);
        } else if (value.type() == Value::Type::Integer || value.type() == Value::Type::Real) {
            bringNumberIn(value);
        }
    }

private:
    void visitAt(const std::string& step, Value& value)
    {
        // The path has to match the value during the visit, as both the lookup and the log read
        // it; each push therefore has its pop.
        path_.push_back(step);
        visit(value);
        path_.pop_back();
    }

    /// The place of the last key that is a name: the value's field.
    std::size_t fieldStep() const
    {
        // Needs a path that is not empty, or the subtraction would wrap around. It is used only
        // after fieldAt has found a row, which takes at least one name in the path.
        std::size_t step = path_.size() - 1;
        while (step > 0 && isNumber(path_[step]))
            --step;
        return step;
    }

    /// The file and the path to the field's owner.
    std::string where() const
    {
        // For changingSprites/0/indexs/1 this gives the file name and "/changingSprites/0", while
        // key() gives "indexs/1".
        std::string where(fileName_);
        for (std::size_t step = 0; step < fieldStep(); ++step)
            where += "/" + path_[step];
        return where;
    }

    /// The field, with the places in it: "indexs/1".
    std::string key() const
    {
        std::string key = path_[fieldStep()];
        for (std::size_t step = fieldStep() + 1; step < path_.size(); ++step)
            key += "/" + path_[step];
        return key;
    }

    void cutList(ValueVector& list) const
    {
        const Field* field = fieldAt(path_, Shape::Entries);
        // A list without a row may have any length; one of exactly 1000 entries is still left
        // whole.
        if (!field || list.size() <= field->range.high)
            return;
        const auto kept = static_cast<std::size_t>(field->range.high);
        logWarning("%s: %s has %d entries, the first %d are used", where(), key(), list.size(), kept);
        list.resize(kept);
    }

    void cutText(Value& value) const
    {
        const Field* field = fieldAt(path_, Shape::Characters);
        if (!field || value.asString().size() <= field->range.high)
            return;
        const auto kept = static_cast<std::size_t>(field->range.high);
        logWarning("%s: %s has %d characters, the first %d are used", where(), key(), value.asString().size(), kept);
        value = value.asString().substr(0, kept);
    }

    void bringNumberIn(Value& value) const
    {
        const Field* field = fieldAt(path_, Shape::Number);
        // Infinities go on to the clamp and end at a bound. NaN has to be turned away before it,
        // since it compares false with both bounds and would come out unchanged.
        const double read = value.asDouble();
        // Its reader gives what is no number its default.
        if (!field || std::isnan(read))
            return;
        // For a delay in seconds, -2 becomes 0 and 1e300 becomes 3600.
        const double kept = std::clamp(read, field->range.low, field->range.high);
        if (kept == read)
            return;
        logWarning("%s: %s %f is out of range, %f is used", where(), key(), read, kept);
        // An integer stays an integer, so its reader meets the same type as before. The cast loses
        // nothing: a changed value equals one of the bounds, and those are whole numbers.
        value = value.type() == Value::Type::Integer ? Value(static_cast<std::int64_t>(kept)) : Value(kept);
    }

    // Only a view, so the walker must not outlive the name it was given.
    std::string_view fileName_;
    std::vector<std::string> path_;
};

} // namespace

std::span<const Field> table()
{
    return fields;
}

const Field* fieldAt(std::span<const std::string> path, Shape shape)
{
    const auto isName = [](const std::string& step) { return !isNumber(step); };
    // Searched from the end, so that the places inside a field are passed over: indexs/1 belongs
    // to "indexs".
    const auto last = std::ranges::find_if(path.rbegin(), path.rend(), isName);
    // A path that is empty or holds only numbers names no field.
    if (last == path.rend())
        return nullptr;
    const std::string_view key = *last;
    const auto& rows = rowsByKey();
    // Goes outwards from the field, so the nearest owner that has a row wins. In useInput/0/answer
    // the 0 is skipped and "useInput" gives the row for characters. An owner without a row for the
    // key does not end the search.
    for (auto owner = std::next(last); owner != path.rend(); ++owner) {
        if (!isName(*owner))
            continue;
        if (const auto row = rows.find(RowKey{*owner, key, shape}); row != rows.end())
            return row->second;
    }
    // Tried last, so a row for a named owner goes before the general one. It also serves a field
    // at the top of the file, which has no owner. The shape keeps rows apart: the list
    // changingSprites/0/indexs is bounded by "*.indexs", and the numbers in it by
    // "changingSprites.indexs".
    const auto any = rows.find(RowKey{"*", key, shape});
    return any == rows.end() ? nullptr : any->second;
}

void bringIn(Value& file, std::string_view fileName)
{
    // The walk starts with an empty path, so the file's outermost value has no field and is not
    // cut itself; what it holds is.
    BringingIn(fileName).visit(file);
}

} // namespace obrin::titleFields
