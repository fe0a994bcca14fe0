#pragma once

#include "Engine/Widgets/Menu.h"

namespace obrin {

class Label;
class MenuItemToggle;

/// A row of equal segments, centred on its position, of which one is selected: none, until the owner selects one.
class SelectToggleBox : public Menu {
public:
    using Callback = std::function<void(SelectToggleBox* sender)>;
    using Texts = std::vector<std::string>;

    /// The callback follows a tap that selects another segment.
    static SelectToggleBox* create(const Texts& texts, Size size, Callback callback);
    /// Pure black stands for the usual colour.
    static SelectToggleBox* create(const Texts& texts, Size size, Color3B baseColor, Color3B selectedColor,
                                   Callback callback);
    void initWithItems(const Texts& texts, Size size, Color3B baseColor, Color3B selectedColor, Callback callback);

    int getSelectedToggleNum() const { return selectedToggleNum_; }
    /// An index out of range is ignored.
    void setSelectedToggleNum(int index);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    Size getMenuSize() const { return menuSize_; }

protected:
    ~SelectToggleBox() override;

private:
    struct Segment {
        Handle<MenuItemToggle> item;
        Handle<Label> label;
    };

    void addSegment(std::string_view text, Size size);
    void createBorders();
    void reloadToggle();
    void onTapThis(int index);

    std::vector<Segment> segments_;
    Callback callback_;
    Size menuSize_;
    Color3B baseColor_{235, 235, 235};
    Color3B selectedColor_{84, 202, 196};
    int selectedToggleNum_ = 0;
};

} // namespace obrin
