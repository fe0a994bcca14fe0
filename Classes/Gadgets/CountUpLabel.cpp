#include "Classes/Gadgets/CountUpLabel.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace obrin {

namespace {

constexpr std::string_view where = "CountUpLabel";
constexpr std::string_view defaultFont = "fonts/HGRSMP.TTF";
/// The size that the bitmap fonts are drawn at.
constexpr double bitmapFontSize = 64;

Color3B textColorOf(const ValueMap& entry)
{
    if (entry.has("textColor"))
        return gadgetData::namedColor(entry["textColor"].asString());
    return entry.has("textColorV") ? Common::getColorFromHex(entry["textColorV"].asString()) : colors::black;
}

/// A title names one of the game's fonts by its path among the resources, or one of its own files by its name alone.
/// Another name finds nothing, and the system's font stands in.
std::string titleFontFile(const std::string& name)
{
    if (!isContainedPath(name)) {
        logWarning("%s: the font %s is not used: a title names a font of the game's by its path among the resources, "
                   "or one of its own by its file alone",
                   where, name);
        return "";
    }
    // A path can lie only among the resources, where the fonts look for it themselves, once for each name.
    if (!isPlainName(name))
        return name;
    const std::string found =
        FileSystem::getInstance()->findFromOutside(name, EscapeDataManager::getInstance()->getPlayTitleResourceDir());
    // A name that finds nothing is left for the fonts to report as missing.
    return found.empty() ? name : found;
}

bool isFlagSet(const Value& condition)
{
    return DataManager::getInstance()->getEnableFlagWithFlagID(condition["flag"].asDouble());
}

/// What a label shows for good once its puzzle is solved.
std::optional<std::string> fixedText(const ValueMap& entry, const Value& answer, int number)
{
    if (const Value& secure = entry["secure"]; !secure.isNull())
        return isFlagSet(secure) ? std::optional(secure["text"].asString()) : std::nullopt;
    if (DataManager::getInstance()->getIsSecureAnswer(answer))
        return ValueHelper::substr(answer["answer"].asString(), number);
    return std::nullopt;
}

std::vector<std::string> textsOf(const ValueMap& entry)
{
    const Value& withFlag = entry["stringsWithFlag"];
    const Value& listed =
        isFlagSet(withFlag) && !withFlag["values"].asVector().empty() ? withFlag["values"] : entry["strings"];
    if (listed.isNull())
        return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    std::vector<std::string> texts;
    for (const Value& text : titleRange::listIn(listed.asVector(), where, "strings"))
        texts.push_back(text.asString());
    return texts;
}

} // namespace

CountUpLabel* CountUpLabel::create(const ValueMap& entry, const Value& answer, int number, const Group& group,
                                   ShowType view)
{
    return make<CountUpLabel>(entry, answer, number, group, view);
}

CountUpLabel::CountUpLabel(const ValueMap& entry, const Value& answer, int number, const Group& group, ShowType view)
    : number_(number), backNum_(group.backNum), onItem_(group.onItem)
{
    applyFont(entry, group);
    setOutline(entry);
    setTextColor(textColorOf(entry));

    // Without "posFix" the data gives y in widths, as it did when all views were square.
    const Size area = group.viewSize;
    setPosition(
        Size{area.width, entry["posFix"].asBool() ? area.height : area.width}.at(gadgetData::fractions(entry, where)));
    const double angle = titleRange::numberIn(entry, "angle", titleFields::angles, 0, where);
    setRotation(titleRange::numberIn(entry, "rotation", titleFields::angles, angle, where));

    if (!DataManager::isShowTypeAnswer(view) && !SupplementsManager::checkAddable(entry, view))
        setOpacity(0);

    if (const std::optional<std::string> text = fixedText(entry, answer, number)) {
        setText(*text);
    } else {
        setStrings(textsOf(entry));
        checkMemory(view);
    }
}

void CountUpLabel::applyFont(const ValueMap& entry, const Group& group)
{
    // In widths of the view: a text taller than the view is drawn at the view's width.
    const double ownSize =
        titleRange::numberIn(entry, "fontSize", titleFields::fraction, 0, where) * group.viewSize.width;
    const double fontSize = ownSize != 0 ? ownSize : group.fontSize;
    const std::string font =
        titleFontFile(gadgetData::textOr(entry, "fontPath", group.fontPath.empty() ? defaultFont : group.fontPath));

    if (group.useBM && !font.empty() && setBitmapFont(font))
        setScale(fontSize / bitmapFontSize);
    else
        setFont(font, fontSize);
    setText("0");
}

void CountUpLabel::setOutline(const ValueMap& entry)
{
    if (!entry["enableOutline"].asBool())
        return;

    const double outline = entry.has("outlineWidth")
                               ? width() * titleRange::numberIn(entry, "outlineWidth", titleFields::fraction, 0, where)
                               : std::max(width() * 0.03, 1.0);
    const std::string color = entry["outlineColor"].asString();
    Label::setOutline(color.empty() ? colors::black : gadgetData::namedColor(color), std::trunc(outline));
}

void CountUpLabel::setStrings(std::vector<std::string> texts)
{
    texts_ = std::move(texts);
    setIndex(0, false);
}

void CountUpLabel::checkMemory(ShowType view)
{
    if (const Value stored = DataManager::getInstance()->getTemporaryFlag(getTemporaryKey(), view); !stored.isNull())
        setIndex(stored.asInt(), false);
}

void CountUpLabel::countUp()
{
    if (opacity() == 0 || texts_.empty())
        return;

    if (!playSE_.empty())
        Common::playSE(playSE_);
    const auto shown = std::ranges::find(texts_, text()) - texts_.begin();
    setIndex(static_cast<int>((shown + 1) % std::ssize(texts_)), true);
}

void CountUpLabel::setIndex(int index, bool save)
{
    if (index < 0 || index >= std::ssize(texts_))
        return;

    setText(texts_[index]);
    if (save)
        DataManager::getInstance()->setTemporaryFlag(getTemporaryKey(), index);
}

std::string CountUpLabel::getTemporaryKey() const
{
    return getTemporaryKey(onItem_, backNum_);
}

std::string CountUpLabel::getTemporaryKey(bool isItem, int id) const
{
    const bool itemsKeptApart = DataManager::getInstance()->getCodingVersion() >= 1;
    return formatText(isItem && itemsKeptApart ? "label_item_%d_%d" : "label_%d_%d", id, number_);
}

} // namespace obrin
