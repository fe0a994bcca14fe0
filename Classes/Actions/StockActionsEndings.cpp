// Leaving a cleared title, and holding the player back for a moment.

#include "Classes/Actions/StockActions.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Events.h"

namespace obrin {
namespace {

// The clear screen does its own recording.
void goToClearScreen()
{
    Screens::current().goToClearScreen({2.0, colors::white});
}

// The order matters: the timing is stopped and the clear data sent before resetAllData runs, and
// recordOnClear follows the reset.
void goToNextTitle()
{
    DataManager* data = DataManager::getInstance();
    data->recordPlayData(RecordType::StopTiming);
    AnalyticsManager::getInstance()->sendClearData();

    // The stage must not redraw itself for the play state that is wiped next.
    if (Scene* scene = Director::getInstance()->runningScene())
        Events::getInstance()->removeListenersOf(scene->layer());
    data->resetAllData(true);
    data->recordOnClear();
    Screens::current().goToLoadingScene(LoadingType::NextTitle, {1.0, colors::white});
}

} // namespace

Action StockActions::clearAction()
{
    // Posted while the action is being built, not as a step of it, so it goes out even if the
    // returned action is never run.
    Events::getInstance()->post(events::intoClear);

    EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    // Columns count from zero: in a row of 5, column 4 is the last, since 5 == 4 + 1.
    const bool isLastOfRow = catalogue->getSelectedStageColumnCount() == catalogue->getPlayTitleColumn() + 1;
    return act::call(isLastOfRow ? goToClearScreen : goToNextTitle);
}

void StockActions::delayAndCallBack(Node* node, double delay, StrictBool keepTouch, std::function<void()> callback)
{
    Scene* scene = Director::getInstance()->runningScene();
    // Without a node the running scene carries the wait. With neither, the function returns and
    // the callback is never called.
    Node* runner = node ? node : scene;
    if (!runner)
        return;

    Node* shield = nullptr;
    if (!keepTouch && scene) {
        shield = SupplementsManager::createDisableLayer();
        scene->addChild(shield);
    }
    // The shield is taken away before the callback's step. An empty callback is replaced by an
    // empty Action, because calling an empty std::function throws.
    runner->run(act::sequence({
        act::wait(delay),
        act::on(shield, act::removeSelf()),
        callback ? act::call(std::move(callback)) : Action(),
    }));
}

} // namespace obrin
