#pragma once

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Utils/CustomAlert.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/FixtureTitle.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An empty scene to open dialogs on, with the app's real texts and pictures and the real host. A title's pictures
/// are stood in for, and links and the clipboard are only noted.
class MenuTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    MenuTest();
    void onRestarted() override;

    /// Lets a dialog close, and the next one pop in.
    void settle() { advance(0.6); }
    template <class Dialog>
    Dialog* open(Dialog* dialog)
    {
        dialog->showAlert();
        settle();
        return dialog;
    }

    /// The dialog in front, or null.
    CustomAlert* front() const;
    /// Every visible text of the dialog in front.
    Texts shown() const;
    /// Taps that text, or the node of that name, in the dialog in front, and waits for what follows.
    void press(std::string_view textOrName);
    /// Taps it, and lets no time pass.
    void touch(std::string_view textOrName);

    /// The visible labels below the node that have a text, in drawing order.
    static std::vector<Label*> labelsIn(Node* node);
    static UserDataManager& user() { return *UserDataManager::getInstance(); }
    static StoredSettings& stored() { return *StoredSettings::getInstance(); }

    const TemporaryFolder cloud;
    Scene* scene = nullptr;
    Texts openedUrls;
    std::string clipboard;

private:
    void setUpApp();
};

} // namespace obrin
