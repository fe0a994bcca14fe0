/*
 * Swaps one stage view for another. backChanged asks the view to reload; a view that does not
 * redraw itself in place calls changeMainSprite through its delegate, which adds the new view
 * while the old one still counts as mainSprite_. finishReplacement then makes the new one the
 * current view, at the end of the entrance or earlier when another change comes in. The steps
 * share replacement_, which is empty between changes.
 */
#include "Classes/Runtime/GameScene.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/UnderMenuSprite.h"
#include "Engine/Actions/Actions.h"

namespace obrin {

namespace {

constexpr int replacementTag = 1;
constexpr double fadeInSeconds = 0.5;
constexpr double curtainStepSeconds = 0.3;

void playEntrySound()
{
    const DataManager* data = DataManager::sharedManager();
    const ValueMap& back = data->getBackData();
    const Value& withFlag = back["playSEWithFlag"];
    // A playSEWithFlag entry whose flag is not set silences the back, even when playSE is there as
    // well.
    if (!withFlag.isNull() && !data->getEnableFlagWithFlagID(withFlag["flag"].asInt()))
        return;

    const Value& sound = withFlag.isNull() ? back["playSE"] : withFlag["name"];
    const double volume = back.has("volume") ? back["volume"].asDouble() : 1;
    if (!sound.isNull())
        AudioManager::getInstance()->playSE(sound.asString(), false, false, volume);
}

} // namespace

void GameScene::backChanged(ReplaceType type)
{
    // A change that is still under way is cut short, so that the view that stays is the one to be changed.
    finishReplacement();
    underMenu_->reloadArrows();
    mainSprite_->reloadSprite(type);
}

bool GameScene::isChangingMainSprite() const
{
    return replacement_.view.get() != nullptr;
}

void GameScene::changeMainSprite(ReplaceType type)
{
    finishReplacement();
    MainSprite* view = MainSprite::create({mainSprite_->position(), mainSprite_->boundingBox().size}, false);
    view->setDelegate(this);
    replacement_ = {.view = view, .touchBlocker = SupplementsManager::createDisableLayer()};
    addChild(view, stageOrder::view);
    addChild(replacement_.touchBlocker);
    playEntrySound();

    Action entrance;
    if (type == ReplaceType::FadeIn) {
        view->setOpacity(0);
        entrance = act::on(view, act::fadeIn(fadeInSeconds));
    } else if (type == ReplaceType::BlackCurtain) {
        view->setOpacity(0);
        entrance = curtainAction();
    }
    // The tag is how finishReplacement finds this sequence when a change is cut short.
    run(act::sequence({entrance, act::call([this] { finishReplacement(); })}), replacementTag);

    if (type != ReplaceType::BlackCurtain)
        view->dress();
}

/// The new view is dressed while the screen is black.
Action GameScene::curtainAction()
{
    MainSprite* view = replacement_.view;
    Sprite* curtain = StockActions::createBlackSprite(view, true);
    curtain->setScale(view->scaleX(), view->scaleY());
    curtain->setPosition(view->position());
    addChild(curtain, stageOrder::curtain);
    replacement_.curtain = curtain;

    // One step after another, 0.9 seconds in all: the curtain darkens, the view under it becomes
    // opaque and is dressed, and the curtain lifts.
    return act::sequence({act::on(curtain, act::fadeIn(curtainStepSeconds)),
                          act::on(view, act::fadeIn(curtainStepSeconds)), act::call([view] { view->dress(); }),
                          act::on(curtain, act::fadeOut(curtainStepSeconds))});
}

void GameScene::finishReplacement()
{
    if (!isChangingMainSprite())
        return;
    stopAction(replacementTag);
    // Emptied before the children go, so isChangingMainSprite already answers false; the local
    // handles serve for the removals.
    const Replacement finished = std::exchange(replacement_, {});
    removeChild(mainSprite_);
    removeChild(finished.curtain);
    removeChild(finished.touchBlocker);

    mainSprite_ = finished.view;
    // An entrance that was cut short may have left the view half faded in.
    mainSprite_->setOpacity(255);
    SupplementsManager::getInstance()->showPanel(mainSprite_);
}

} // namespace obrin
