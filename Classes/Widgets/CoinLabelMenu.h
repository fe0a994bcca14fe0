#pragma once

#include "Classes/Widgets/MenuItemScale.h"

namespace obrin {

/// The coin and the player's balance. It follows the balance by itself, and its right edge stays where it was put.
class CoinLabelMenu : public MenuItemScale {
public:
    static CoinLabelMenu* create(double height, Color4B textColor = withAlpha(colors::white, 255));
    bool init(double height, Color4B textColor);

    double gettotalWidth() const { return totalWidth_; }
    void settotalWidth(double width) { totalWidth_ = width; }

private:
    Node* createCoinSprite(double height, int opacity, Color4B textColor);

    double totalWidth_ = 0;
};

} // namespace obrin
