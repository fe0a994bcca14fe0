#pragma once

#include "Engine/Scene/Director.h"

#include <functional>
#include <memory>

namespace obrin {

/// A step of the loading scene.
enum class LoadingType {
    Launch = 0,
    EnterGame = 1,
    GameToCollection = 2,
    DownloadAllTitles = 3,
    Restart = 4,
    NextTitle = 5,
    WaitThenCollection = 6,
};

/// Why the hint dialog opens: the player asked for it, or has been stuck for a while.
enum class HintOpening { ByPlayer, Automatic };

/// The screens and menus that the stage opens. They open the stage in turn, so it knows them only through this.
/// The class itself shows nothing and says so in the log; the game installs a subclass when it starts.
class Screens {
public:
    static Screens& current();
    /// Holds until the singletons are reset.
    static void install(std::unique_ptr<Screens> screens);

    virtual ~Screens() = default;

    /// Over the running scene.
    virtual void showHintDialog(HintOpening opening, std::function<void()> onClosed);
    /// The settings as they are offered during play.
    virtual void showSettingsDialog(Node* parent);
    /// These two replace the running scene.
    virtual void goToLoadingScene(LoadingType type, Fade fade);
    virtual void goToClearScreen(Fade fade);
};

} // namespace obrin
