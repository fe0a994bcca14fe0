/*
 * Shows native ads as panels over the stage and keeps the ids of those showing. showPanel looks up
 * the panel of a back, checks its flags, turns its place and width into window measures, and
 * passes them to NativeAdManager. An id is shown once until hidePanel hides the ads and empties
 * the list.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Utils/AdConstants.h"
#include "Classes/Utils/NativeAdManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr double panelAspect = 0.6;

bool flagsAllow(const ValueMap& panel)
{
    const auto isSet = [](const Value& id) { return DataManager::getInstance()->getEnableFlagWithFlagID(id.asInt()); };

    // All of needFlags must be set, while a single one of removeFlags is enough to refuse. An
    // empty list passes either test.
    if (!std::ranges::all_of(panel["needFlags"].asVector(), isSet)) {
        logInfo("必要フラグ不足によるパネル広告表示不可");
        return false;
    }
    if (std::ranges::any_of(panel["removeFlags"].asVector(), isSet)) {
        logInfo("広告表示終了のフラグが立っているのでパネル広告表示不可");
        return false;
    }
    return true;
}

/// A slot of the title's own wins over the general one.
std::string panelID(const ValueMap& panel)
{
    if (!panel.has("IDKey"))
        return {};
    const std::string slot = panel["IDKey"].asString();
    // For title "t1" and slot "top", "t1_top" is looked up first, and "top" only if that gives an
    // empty id.
    const std::string own =
        AdConstants::getPanelID(formatText("%s_%s", EscapeDataManager::getInstance()->getPlayTitleName(), slot));
    return own.empty() ? AdConstants::getPanelID(slot) : own;
}

} // namespace

void SupplementsManager::showPanel(const Node* stageView)
{
    showPanel(stageView, DataManager::getInstance()->getNowBack());
}

void SupplementsManager::showPanel(const Node* stageView, int back)
{
    const DataManager* data = DataManager::getInstance();
    if (!stageView || data->getStopPanelAd() || data->getShowingItemID() > 0)
        return;
    const ValueMap& panel = data->getPanelData(back);
    if (panel.empty() || !flagsAllow(panel))
        return;

    const std::string id = panelID(panel);
    if (ValueHelper::isContainsValue(shownPanelList_, id))
        return logInfo("指定したpanelはすでに表示中");

    // The host measures from the top of the window.
    const Vec2 point = stageView->toWorld(stageView->size().at(gadgetData::point(panel)));
    // The stored width is a fraction of the stage's width as scaled. 0.5 on a stage 600 wide at
    // scale 1 gives 300, and the aspect makes the height 180.
    const double width = panel["width"].asDouble() * stageView->width() * stageView->scale();
    NativeAdManager::getInstance()->showNativeAd(id, {point.x, windowSize.height - point.y},
                                                 {width, width * panelAspect});
    shownPanelList_.push_back(id);
}

void SupplementsManager::hidePanel()
{
    NativeAdManager::getInstance()->hideNativeAd();
    // Forgetting the ids lets showPanel show the same panels again.
    shownPanelList_.clear();
}

} // namespace obrin
