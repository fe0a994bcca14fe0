/*
 * Opens the dialogs and scenes that a stage asks for through the Screens interface, so that the
 * stage need not know the classes behind them.
 */
#include "Classes/Scenes/GameScreens.h"

#include "Classes/Menus/PromoteHintLayer.h"
#include "Classes/Menus/SettingLayer.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/EscapeLoadingScene.h"

namespace obrin {

void GameScreens::showHintDialog(HintOpening opening, std::function<void()> onClosed)
{
    // The dialog hands itself to its callback, but the stage's onClosed takes no argument and may
    // be empty.
    const auto closed = [onClosed = std::move(onClosed)](CustomAlert*) {
        if (onClosed)
            onClosed();
    };
    if (CustomAlert* dialog = PromoteHintLayer::create(opening == HintOpening::Automatic, closed))
        dialog->showAlert();
}

void GameScreens::showSettingsDialog(Node* parent)
{
    SettingLayer::create(true)->showAlert(parent);
}

void GameScreens::goToLoadingScene(LoadingType type, Fade fade)
{
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(type), fade);
}

void GameScreens::goToClearScreen(Fade fade)
{
    Director::getInstance()->replaceScene(ClearScene::createScene(), fade);
}

} // namespace obrin
