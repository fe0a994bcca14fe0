#pragma once

#include "Classes/Runtime/StageBar.h"
#include "Engine/Scene/Events.h"

namespace obrin {

class MenuItemToggle;

/// The top bar: the hint button, a box for each item that the player holds, and the side bar's button.
/// A tap on a box takes the item in hand, and a second tap opens its close-up.
class TopMenuSprite : public StageBar {
public:
    /// The rectangle's origin is the bar's centre.
    static TopMenuSprite* create(const Rect& rect);
    bool init(const Rect& rect);

    /// Null when the item is not in the bar.
    MenuItemToggle* itemBox(int itemID) const;
    void reloadItemBox();
    static void showHintLayer();

protected:
    ~TopMenuSprite() override;

private:
    void createMenuButton();
    void addButton(std::string_view frameName, double x, std::function<void()> open);
    void createItemBoxes();
    MenuItemToggle* createItemBox(int itemID);
    void itemBoxTapped(const MenuItemToggle& box);
    void showSelection();
    void addNotification();

    double boxSpace_ = 0;
    /// The side of an item box, and of each button.
    double boxWidth_ = 0;
    Handle<Node> itemMenu_;
    ListenerId reloadListener_ = noListener;
};

} // namespace obrin
