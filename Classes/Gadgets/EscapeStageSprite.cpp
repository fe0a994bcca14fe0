/*
 * Finds a picture by name and puts it on a sprite, from the loaded frames or, in the loose-images
 * test, from files. Creation asks the view's budget first and then goes through showPicture, which
 * also serves later changes without asking it. prepareLocalTest has to run before the first test
 * picture is looked up, since it loads the atlases or adds the folders that the lookup relies on.
 */
#include "Classes/Gadgets/EscapeStageSprite.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Pictures.h"

namespace obrin {

namespace {

SpriteFrame* findPicture(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (DebugManager::getInstance()->localTestMode != LocalTestMode::LooseImages)
        return Pictures::getInstance()->frameNamed(name);
    // A loose picture is read as a file, found among the artist's folders by its name alone: a path could open any
    // file of the machine.
    if (!isPlainName(name)) {
        logWarning("The picture %s is not read: a picture is named by its file alone", name);
        return nullptr;
    }
    return Pictures::getInstance()->frameFromFile(name);
}

// Adds 14 folders, seven kinds under the common folder and seven under the stage's. No separator
// is put after the root, so it must end in one: "test/" and stage "a" give
// "test/texture_packer_a/back".
void searchLooseImages(std::string_view root, std::string_view stage)
{
    for (const std::string& folder : {std::string("texture_packer"), formatText("texture_packer_%s", stage)}) {
        for (const char* kind : {"/back", "/supplements", "/item", "/item_jpg", "/etc", "/animation", "/etc_jpg"})
            FileSystem::getInstance()->addSearchPath(formatText("%s%s%s", root, folder, kind));
    }
}

} // namespace

EscapeStageSprite* EscapeStageSprite::createWithSpriteFileName(std::string_view fileName, bool useEmptyFallback)
{
    return makeAndInit<EscapeStageSprite>(fileName, useEmptyFallback);
}

bool EscapeStageSprite::init(std::string_view fileName, bool useEmptyFallback)
{
    if (!ViewBudget::takePicture())
        return false;
    logInfo("生成するSpriteFile名は[%s]", fileName);
    return showPicture(fileName, useEmptyFallback);
}

bool EscapeStageSprite::showPicture(std::string_view fileName, bool useEmptyFallback)
{
    SpriteFrame* picture = findPicture(fileName);
    if (!picture && useEmptyFallback) {
        logInfo("empty.pngを使用");
        picture = Pictures::getInstance()->frameNamed(emptyPicture);
    }
    if (!picture) {
        logWarning("[%s]が正しく追加されているか確認してください", fileName);
        return false;
    }
    // Reached only with a frame, so a failed change leaves the old picture on show.
    setFrame(picture);
    return true;
}

void EscapeStageSprite::prepareLocalTest()
{
    const DebugManager* debug = DebugManager::getInstance();
    switch (debug->localTestMode) {
    case LocalTestMode::Off:
        break;
    case LocalTestMode::Atlases:
        logInfo("デバッグアトラスを読み込みます");
        Common::addSpriteFrameCacheWithFile(formatText("%satlas_p", Common::getLocalTestDir()), true);
        Common::addSpriteFrameCacheWithFile(formatText("%satlas_j", Common::getLocalTestDir()), false);
        break;
    case LocalTestMode::LooseImages:
        logInfo("アトラスは使いません");
        searchLooseImages(Common::getLocalTestDir(), debug->debugStage);
        break;
    }
}

} // namespace obrin
