#pragma once

#include "Classes/Runtime/Screens.h"

namespace obrin {

/// The real screens and menus, for the stage to open.
class GameScreens final : public Screens {
public:
    void showHintDialog(HintOpening opening, std::function<void()> onClosed) override;
    void showSettingsDialog(Node* parent) override;
    void goToLoadingScene(LoadingType type, Fade fade) override;
    void goToClearScreen(Fade fade) override;
};

} // namespace obrin
