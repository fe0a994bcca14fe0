#include "Classes/Widgets/VLDownloadingBar.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/VLIndicator.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Text/Label.h"

namespace obrin {

VLDownloadingBar* VLDownloadingBar::create()
{
    return makeAndInit<VLDownloadingBar>();
}

VLDownloadingBar::~VLDownloadingBar()
{
    logInfo("ダウンローディングバーを解放します。");
}

bool VLDownloadingBar::init()
{
    SpriteFrame* strip = Pictures::getInstance()->frameNamed("wideband.png");
    if (!strip)
        return false;
    setFrame(strip);
    setColor(palette::button);
    createContents();
    return true;
}

void VLDownloadingBar::createContents()
{
    const double indicatorRoom = 0.8 * height();
    VLIndicator* indicator = VLIndicator::create();
    if (indicator->height() > 0)
        indicator->setScale(0.8 * indicatorRoom / indicator->height());
    indicator->setPosition({indicatorRoom / 2, height() / 2});
    addChild(indicator);

    Label* text = Label::create(Common::localize("Downloading", "ダウンロード中"), Common::getLocalizeFontPath(),
                                0.45 * height());
    text->setTextColor(palette::light);
    text->setFixedWidth(width() - indicatorRoom);
    text->setPosition({indicatorRoom + text->width() / 2, height() / 2});
    addChild(text);
}

} // namespace obrin
