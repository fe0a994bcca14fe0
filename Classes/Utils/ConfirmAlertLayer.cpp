/*
 * Fills in a CustomAlert with system messages as its title and buttons, chosen by the dialog's
 * type; both create() overloads end in init(), the shorter one with its buttons in a row.
 */
#include "Classes/Utils/ConfirmAlertLayer.h"

#include "Classes/Core/ObrinCommon.h"
#include "Engine/Base/Log.h"

namespace obrin {

ConfirmAlertLayer* ConfirmAlertLayer::create(ConfirmAlertType type, std::string_view message, Callback callback)
{
    return create(type, message, false, std::move(callback));
}

ConfirmAlertLayer* ConfirmAlertLayer::create(ConfirmAlertType type, std::string_view message, bool isVertical,
                                             Callback callback)
{
    return makeAndInit<ConfirmAlertLayer>(type, message, isVertical, std::move(callback));
}

ConfirmAlertLayer::~ConfirmAlertLayer()
{
    logInfo("Customレイヤーを解放する。");
}

bool ConfirmAlertLayer::init(ConfirmAlertType type, std::string_view message, bool isVertical, Callback callback)
{
    ButtonTitles titles;
    // "ok" goes in first, so "close" is button 1 in a Confirmation but button 0 in a Notice. A
    // callback shared by both types can't tell them apart by the index alone.
    if (type != ConfirmAlertType::Notice)
        titles.push_back(ObrinCommon::getSystemMessage("ok"));
    titles.push_back(ObrinCommon::getSystemMessage("close"));
    return CustomAlert::init(ObrinCommon::getSystemMessage("information"), message, titles, {.isVertical = isVertical},
                             std::move(callback));
}

} // namespace obrin
