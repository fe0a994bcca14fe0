/*
 * Gives tests a running app over an empty scene and lets them act on whichever dialog is in front.
 * The same set-up runs from the constructor and again from onRestarted(), so the scene and the
 * device hooks belong to the app now running. Reading and tapping both go through front(), which
 * searches the scene anew at each call, so no dialog pointer is kept across a press.
 */
#include "Tests/Menus/MenuTest.h"

#include "Classes/Core/Common.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Platform/Device.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

template <class T>
void collectVisible(Node* node, std::vector<T*>& found)
{
    // A hidden node ends the search of its branch, so visible children below it are not found
    // either.
    if (!node || !node->isVisible())
        return;
    if (T* match = dynamic_cast<T*>(node))
        found.push_back(match);
    for (Node* child : node->children())
        collectVisible(child, found);
}

std::optional<Size> titlePictureSize(std::string_view name)
{
    if (name.starts_with("back_") || name.starts_with("sup_"))
        return Size{540, 810};
    return name.starts_with("item_") ? std::optional(Size{432, 432}) : std::nullopt;
}

} // namespace

MenuTest::MenuTest()
{
    installHost({{"cloudFolder", cloud.path()}});
    setUpApp();
}

void MenuTest::onRestarted()
{
    GameTest::onRestarted();
    setUpApp();
}

void MenuTest::setUpApp()
{
    FileSystem::getInstance()->addSearchPath(OBRIN_BUILD_DIR "/Resources/");
    AppSettings::getInstance()->overrideFrom("settings.json");
    // Set after the file is read, so that a cloudFolder named there does not win over the test's
    // own folder.
    AppSettings::getInstance()->set("cloudFolder", cloud.path());
    Common::addSpriteFrameCacheWithFile("gameAtlas_p", true);
    Common::addSpriteFrameCacheWithFile("gameAtlas_j", false);
    LoadingManager::manageCollectionPictures(true);
    Pictures::getInstance()->setStandIn(titlePictureSize);

    Device::getInstance()->urlOpener = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
    Device::getInstance()->clipboardWriter = [this](const std::string& text) {
        clipboard = text;
        return true;
    };
    scene = showScene();
}

CustomAlert* MenuTest::front() const
{
    std::vector<CustomAlert*> dialogs;
    collectVisible(scene, dialogs);
    // The search notes a parent before its children and siblings in order, so the dialog found
    // last is the one in front.
    return dialogs.empty() ? nullptr : dialogs.back();
}

std::vector<Label*> MenuTest::labelsIn(Node* node)
{
    std::vector<Label*> labels;
    collectVisible(node, labels);
    std::erase_if(labels, [](const Label* label) { return label->text().empty(); });
    return labels;
}

MenuTest::Texts MenuTest::shown() const
{
    Texts texts;
    for (const Label* label : labelsIn(front()))
        texts.push_back(label->text());
    return texts;
}

void MenuTest::press(std::string_view textOrName)
{
    touch(textOrName);
    settle();
}

void MenuTest::touch(std::string_view textOrName)
{
    // A failed ASSERT leaves only this function: press() still settles, and the test goes on.
    ASSERT_NE(front(), nullptr) << "no dialog offers " << textOrName;
    // The name is only a fallback: a label showing exactly that text replaces it, and of several
    // such labels the last wins.
    const Node* target = front()->descendantNamed(textOrName);
    for (const Label* label : labelsIn(front())) {
        if (label->text() == textOrName)
            target = label;
    }
    ASSERT_NE(target, nullptr) << textOrName << " is not among " << testing::PrintToString(shown());
    tap(target);
}

} // namespace obrin
