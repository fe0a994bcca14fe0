#pragma once

#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

class MenuItemScale;
class Node;

/// Cross-promotions from "promotion.plist": dialogs that each player sees once, and icons that open a link.
class PromotionManager {
public:
    static ValueMap getPromotionMap();
    static bool isThereAlertPromotion();
    /// Shows the first dialog not yet seen; `done` runs when it has closed, or at once when there is none.
    static void showPromotion(Node* parent, std::function<void()> done);
    /// The button of a promotion picked at random; null when there is none.
    static MenuItemScale* getIconMenu();
};

} // namespace obrin
