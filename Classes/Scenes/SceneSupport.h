#pragma once

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Scene/Director.h"

namespace obrin {

class Label;
class Sprite;

/// What the screens' own source files share.
namespace screens {

inline constexpr Color4B paper = withAlpha(colors::white, 255);
inline constexpr Color3B ink = palette::shadow;

/// Into the loading scene, and out of it to the collection.
inline constexpr Fade quickFade{0.5, colors::white};

inline EscapeDataManager* catalogue()
{
    return EscapeDataManager::getInstance();
}

inline DataManager* playData()
{
    return DataManager::sharedManager();
}

inline UserDataManager* user()
{
    return UserDataManager::getInstance();
}

/// Whether the collection's titles are free only in their month or on their weekday.
constexpr bool isLimitedCollection(CollectionMode mode)
{
    return mode == CollectionMode::Monthly || mode == CollectionMode::Daily;
}

bool isHardModeOpen();

/// How long a start waits for what it downloads by itself: a new catalogue, and the title that it enters.
double startDownloadSeconds();

/// Never null: a missing frame is logged and gives an empty sprite, which the two below leave as it is.
Sprite* createPicture(std::string_view frameName);
void scaleToWidth(Node* node, double width);
void scaleToHeight(Node* node, double height);

/// In the language's font.
Label* createLabel(std::string_view text, double fontSize, Color3B color = ink);

/// Tells the player of coins just earned, over the running scene.
void showCoinsEarned(int coins, std::function<void()> onClosed = {});

} // namespace screens
} // namespace obrin
