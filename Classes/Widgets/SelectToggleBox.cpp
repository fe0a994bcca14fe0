/*
 * Makes a row of toggles act as a single choice. initWithItems settles the colours first, since
 * addSegment paints the faces with them, then adds the segments, aligns them and draws the
 * borders. A tap reaches onTapThis with the segment's tag; setSelectedToggleNum stores the index,
 * and reloadToggle sets each face and text colour from it, so the stored index decides and not the
 * toggles' own state. Selecting from code takes the same path without running the callback.
 */
#include "Classes/Widgets/SelectToggleBox.h"

#include "Classes/Core/Common.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/MenuItemSprite.h"
#include "Engine/Widgets/MenuItemToggle.h"

namespace obrin {
namespace {

// The faces of a segment's toggle.
constexpr int unselectedFace = 0;
constexpr int selectedFace = 1;

MenuItem* createFace(Size size, Color3B color)
{
    Sprite* face = Sprite::createRectangle(size, color);
    return MenuItemSprite::create(face, face);
}

} // namespace

SelectToggleBox* SelectToggleBox::create(const Texts& texts, Size size, Callback callback)
{
    return create(texts, size, colors::black, colors::black, std::move(callback));
}

SelectToggleBox* SelectToggleBox::create(const Texts& texts, Size size, Color3B baseColor, Color3B selectedColor,
                                         Callback callback)
{
    auto* box = make<SelectToggleBox>();
    box->initWithItems(texts, size, baseColor, selectedColor, std::move(callback));
    return box;
}

SelectToggleBox::~SelectToggleBox()
{
    logInfo("トグルボックスが解放されました。");
}

void SelectToggleBox::initWithItems(const Texts& texts, Size size, Color3B baseColor, Color3B selectedColor,
                                    Callback callback)
{
    callback_ = std::move(callback);
    menuSize_ = size;
    if (baseColor != colors::black)
        baseColor_ = baseColor;
    if (selectedColor != colors::black)
        selectedColor_ = selectedColor;

    // Three texts in a width of 300 get 100 each; with no texts the loop does not run, so nothing
    // is divided by zero.
    for (const std::string& text : texts)
        addSegment(text, {size.width / static_cast<double>(texts.size()), size.height});
    alignHorizontally(0);
    createBorders();
}

void SelectToggleBox::addSegment(std::string_view text, Size size)
{
    MenuItemToggle* item = MenuItemToggle::create({createFace(size, baseColor_), createFace(size, selectedColor_)},
                                                  [this](MenuItem* tapped) { onTapThis(tapped->tag()); });
    // Taken before the push, the size is this segment's own index, by which onTapThis finds it
    // again.
    item->setTag(static_cast<int>(segments_.size()));
    addChild(item);

    Label* label = Label::create(text, Common::getLocalizeFontPath(), size.height / 2);
    label->setPosition(size.center());
    item->addChild(label, 2);
    segments_.push_back({item, label});
}

void SelectToggleBox::createBorders()
{
    const int count = static_cast<int>(segments_.size());
    for (int index = 1; index < count; ++index) {
        Sprite* border = Sprite::createRectangle({2, menuSize_.height});
        // Positions count from the middle of the row: 3 segments in 300 put borders at -50 and 50.
        border->setPosition({menuSize_.width / count * index - menuSize_.width / 2, 0});
        addChild(border, 100);
    }
}

void SelectToggleBox::setSelectedToggleNum(int index)
{
    if (index < 0 || index >= std::ssize(segments_))
        return;
    selectedToggleNum_ = index;
    reloadToggle();
}

void SelectToggleBox::reloadToggle()
{
    for (const auto& [item, label] : segments_) {
        const bool isSelected = item->tag() == selectedToggleNum_;
        item->setSelectedIndex(isSelected ? selectedFace : unselectedFace);
        // The text takes the colour of the opposite face, so it differs from the one behind it.
        label->setTextColor(isSelected ? baseColor_ : selectedColor_);
    }
}

void SelectToggleBox::onTapThis(int index)
{
    // The toggle has turned its face already.
    const bool wasSelected = segments_[index].item->selectedIndex() == unselectedFace;
    // Also turns the face back when the selected segment itself was tapped.
    setSelectedToggleNum(index);
    // The copy keeps the function alive if the callback itself calls setCallback.
    if (const Callback callback = callback_; callback && !wasSelected)
        callback(this);
}

} // namespace obrin
