/*
 * Builds a button from a coin picture and the player's balance, once for the normal and once for
 * the pressed look. Each look has a layout step that runs at once and is registered for changes of
 * the coins. Both steps share totalWidth_: the first to see a new width moves the button, and the
 * second then finds no difference.
 */
#include "Classes/Widgets/CoinLabelMenu.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Widgets/FontPaths.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr int pressedOpacity = 150;

/// Of no size when its picture is missing.
Sprite* createCoin(double height)
{
    Sprite* coin = Sprite::createWithFrameName("coin_image.png");
    if (!coin)
        return Sprite::create();
    coin->setScale(height / coin->height());
    return coin;
}

} // namespace

CoinLabelMenu* CoinLabelMenu::create(double height, Color4B textColor)
{
    return makeAndInit<CoinLabelMenu>(height, textColor);
}

bool CoinLabelMenu::init(double height, Color4B textColor)
{
    Node* normal = createCoinSprite(height, 255, textColor);
    Node* selected = createCoinSprite(height, pressedOpacity, textColor);
    initWithImage(normal, selected, {});
    return true;
}

Node* CoinLabelMenu::createCoinSprite(double height, int opacity, Color4B textColor)
{
    Node* container = Node::create();
    Sprite* coin = createCoin(0.75 * height);
    coin->setOpacity(opacity);
    container->addChild(coin);

    Label* balance = Label::create("", fontPaths::display, 0.4 * height);
    balance->setTextColor(textColor);
    balance->setOpacity(opacity);
    balance->setAlignment(TextAlign::Center);
    container->addChild(balance);

    // The step outlives this call, so it captures handles and not references to the locals.
    const auto layOut = [this, height, container = Handle(container), coin = Handle(coin), balance = Handle(balance)] {
        const double margin = 0.1 * height;
        const double coinWidth = coin->boundingBox().size.width;
        // The text comes first, because the positions and the width below depend on it. With
        // height 100, a coin 75 wide and a text 60 wide, the text is centred at 115 and the
        // container is 155 wide.
        balance->setText(UserDataManager::getInstance()->getCoinSt());
        coin->setPosition({coinWidth / 2, height / 2});
        balance->setPosition({coinWidth + margin + balance->width() / 2, 0.475 * height});
        container->setSize({coinWidth + balance->width() + 2 * margin, height});

        // When the width grows from 155 to 175, x falls by 20.
        setPositionX(position().x - (container->width() - totalWidth_));
        totalWidth_ = container->width();
    };
    layOut();
    UserDataManager::addChangeCoinNotification(this, layOut);
    return container;
}

} // namespace obrin
