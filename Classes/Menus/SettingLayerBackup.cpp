/*
 * Makes backups of the user record and brings records back by user id. `makeBackup` checks the
 * conditions, saves and then uploads. Restoring and the debug download share `askForUserID`, which
 * checks the typed id and passes it to the member function it was given. Their requests report
 * through a callback that first uncovers the screen; after an error the id dialog stays open with
 * its OK button enabled again.
 */
#include "Classes/Menus/SettingLayer.h"

#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Classes/Utils/TextFieldAlert.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Base/Format.h"

// A user id is all it takes to restore a record, so none is ever logged here.

namespace obrin {
namespace {

// Only fills in the messages. Whether enough time has passed is decided by `checkPostInterbal`, so
// the two have to agree.
constexpr int hoursBetweenBackups = 72;
constexpr int okButton = 0;

/// "03/05 07:09"
std::string monthDayAndTime(std::int64_t time)
{
    // The time becomes twelve digits, year first: 202403050709 splits into 03, 05, 07 and 09, and
    // the year is left out.
    const std::string digits = formatText("%012lld", Common::dateWithTimeInterval(TimeUnit::Minute, time, 0));
    return formatText("%s/%s %s:%s", digits.substr(4, 2), digits.substr(6, 2), digits.substr(8, 2), digits.substr(10));
}

// Lets the player correct a refused id in the same dialog instead of opening it anew.
void allowAnotherTry(const TextFieldAlert& dialog)
{
    dialog.getButton(okButton)->setEnabled(true);
}

} // namespace

void SettingLayer::showMakingBackupAlert()
{
    showStackedChoices(this, appText("backup_make"), formatText(appText("backup_make_detail"), hoursBetweenBackups),
                       {{"OK", [this] { makeBackup(); }}, {"CANCEL"}});
}

// The stage is checked before the interval, and the first failure ends the attempt, so the player
// sees one reason at a time. The record is saved and loaded again before the upload.
void SettingLayer::makeBackup()
{
    UserDataManager* user = UserDataManager::getInstance();
    if (!user->checkClearState()) {
        showNotice(this, "Error", appText("backup_fail_stage"), {"OK"});
        return;
    }
    if (!user->checkPostInterbal(/*manual=*/true)) {
        const std::string last = monthDayAndTime(user->getTimeStampOfBackUp());
        showNotice(this, "Error", formatText(appText("backup_fail_interval"), hoursBetweenBackups, last), {"OK"});
        return;
    }

    user->save();
    user->loadUserData();
    // The cover goes up while the callback is being built, before the upload starts, and comes
    // down first when the outcome arrives. The refusal only chooses the text of a failure; one
    // that is neither TooLarge nor Unusable gets the general message.
    user->postUserDataToFireStore(
        /*check=*/false, /*manual=*/true, [this, user, uncover = coverWhileLoading(this)](bool ok) {
            uncover();
            const BackupRefusal refusal = user->getBackupRefusal();
            const char* text = ok                                   ? "backup_success"
                               : refusal == BackupRefusal::TooLarge ? "backup_fail_size"
                               : refusal == BackupRefusal::Unusable ? "backup_fail_unusable"
                                                                    : "backup_fail_post";
            showNotice(this, ok ? "" : "Error", appText(text));
        });
}

void SettingLayer::showRestoringBackupAlert()
{
    askForUserID("backup_restore", "backup_restore_detail", &SettingLayer::restore);
}

void SettingLayer::showDebugDLAlert()
{
    askForUserID("backup_dl", "backup_dl_detail", &SettingLayer::download);
}

void SettingLayer::askForUserID(std::string_view titleKey, std::string_view messageKey, IdHandler onEntered)
{
    TextFieldAlert* dialog =
        TextFieldAlert::create(appText(titleKey), formatText(appText(messageKey), hoursBetweenBackups),
                               {"OK", "CANCEL"}, appText("inputUserID"), {});
    // Set after creation because the callback needs the dialog's pointer. Cancel closes the dialog
    // explicitly. An id has to pass both tests before `onEntered` sees it, and a badly formed one
    // costs no request.
    dialog->setCallback([this, dialog, onEntered](CustomAlert*) {
        const std::string id = dialog->getText();
        if (dialog->getSelectedButtonNum() != okButton) {
            dialog->close();
        } else if (UserDataManager::isCorrectFormat(id) && isUserId(id)) {
            (this->*onEntered)(dialog, id);
        } else {
            showNotice(this, "", appText("backup_restore_incorrect"));
            allowAnotherTry(*dialog);
        }
    });
    dialog->setInputMode(EditBox::InputMode::Numeric);
    // The largest size at which a whole id fits the field.
    dialog->setFontSize(static_cast<int>(0.67 * dialog->getEditBoxSize().height));
    dialog->setDelegate(this);
    // Text left from an earlier dialog could make the first change look like a deleted hyphen.
    typedId_.clear();
    dialog->showAlert(this);
}

void SettingLayer::customEditBoxTextChanged(EditBox* box, bool, double)
{
    const std::string typed = box->text();
    // Putting a hyphen back that was just deleted would stop the backspace key there for good.
    const bool deletedHyphen = typedId_ == typed + '-';
    // The shaped text is remembered, not the raw input, because the next change is compared with
    // what the field shows.
    typedId_ = UserDataManager::fixFormat(deletedHyphen ? typed : UserDataManager::insertHyphen(typed));
    box->setText(typedId_);
}

void SettingLayer::restore(TextFieldAlert* dialog, const std::string& id)
{
    // An id already known to have no backup gets the same error at once, without a cover or a
    // request.
    if (ValueHelper::isContainsValue(failedRestoreIds_, id)) {
        showRestoreError(dialog, RestoreError::NotFound);
        return;
    }

    const auto onOutcome = [this, dialog = Handle(dialog), id, uncover = coverWhileLoading(this)](RestoreError error) {
        uncover();
        // Only NotFound is remembered. After other errors the same id may be tried again.
        if (error == RestoreError::NotFound)
            failedRestoreIds_.push_back(id);
        if (error != RestoreError::None) {
            showRestoreError(dialog, error);
            return;
        }
        // The pending notifications were scheduled for the state that has just been replaced.
        NotificationBridge::cancelAllLocalNotification();
        const auto startOver = [] {
            Screens::current().goToLoadingScene(LoadingType::WaitThenCollection, {0.5, colors::white});
        };
        // The restart waits until the notice is closed, so the player can read it before the scene
        // changes.
        showNotice(this, "", appText("complete_restoration"), {"CLOSE", startOver});
    };
    UserDataManager::getInstance()->restoreUserData(id, onOutcome);
}

// Unlike `restore`, this neither remembers ids that were not found nor restarts the game.
void SettingLayer::download(TextFieldAlert* dialog, const std::string& id)
{
    const auto onOutcome = [this, dialog = Handle(dialog), uncover = coverWhileLoading(this)](RestoreError error) {
        uncover();
        if (error == RestoreError::None)
            showNotice(this, "", "DL complete.");
        else
            showRestoreError(dialog, error);
    };
    UserDataManager::getInstance()->downloadUserData(id, onOutcome);
}

void SettingLayer::showRestoreError(TextFieldAlert* dialog, RestoreError error)
{
    // The error's number is part of the text key: number 2 looks up "restore_error_2". Renumbering
    // RestoreError would therefore change the messages.
    showNotice(this, "Error", appText(formatText("restore_error_%d", error)));
    allowAnotherTry(*dialog);
}

} // namespace obrin
