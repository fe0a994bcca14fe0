#pragma once

#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Widgets/VLEditBoxDelegate.h"

namespace obrin {

class TextFieldAlert;
class UserLayer;
enum class RestoreError;

enum class SettingMenu { Music, SoundEffects, Vibration, Trash, OurGame, AboutUs, QA, Progress, Privacy, User, Review };

/// The settings: a grid of switches and of buttons that open further dialogs. Closing it saves the switches.
class SettingLayer : public ContentsAlert, public VLEditBoxDelegate {
public:
    /// In game it offers only the switches. The caller shows it with `showAlert`.
    static SettingLayer* create(bool inGame = false);
    bool init(bool inGame = false);

    /// The entry's icon. That of its "on" state is also the node name of its button.
    static std::string_view getMenuFileName(SettingMenu entry, bool off = false);

    void pushTrash();
    void pushOurGame();
    void pushAboutUs();
    void pushSupport();
    void pushUser();
    void pushReview();
    void pushPrivacy();

    void showMakingBackupAlert();
    void showRestoringBackupAlert();
    void showDebugDLAlert();
    /// Puts the user id into shape while it is typed.
    void customEditBoxTextChanged(EditBox* box, bool heightChanged, double heightDelta) override;

protected:
    ~SettingLayer() override;

private:
    using IdHandler = void (SettingLayer::*)(TextFieldAlert* dialog, const std::string& id);

    void createMenues(Sprite* panel);
    MenuItem* createMenuItem(SettingMenu entry);
    void onSwitched(SettingMenu entry, bool off);
    void onUserDialogClosed(const UserLayer& dialog);

    void makeBackup();
    /// `onEntered` gets only ids of the right form.
    void askForUserID(std::string_view titleKey, std::string_view messageKey, IdHandler onEntered);
    void restore(TextFieldAlert* dialog, const std::string& id);
    void download(TextFieldAlert* dialog, const std::string& id);
    void showRestoreError(TextFieldAlert* dialog, RestoreError error);

    double cellSize_ = 0;
    double cellSpacing_ = 0;
    bool inGame_ = false;
    std::vector<SettingMenu> menuList_;
    /// The ids that turned out to have no backup. The cloud is not asked about them again.
    std::vector<std::string> failedRestoreIds_;
    /// The id field as the last change left it.
    std::string typedId_;
};

} // namespace obrin
