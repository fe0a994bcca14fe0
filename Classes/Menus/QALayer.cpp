/*
 * Lists frequently asked questions in a table and shows the answer to a tapped one in a dialog.
 * The entries, all of them or those of one tag, are turned into localized questions once, in init,
 * and the table then reads from that list. An entry's customKey decides which buttons come with
 * its answer: support mail, a store page or deleting the cache. The mail buttons end in
 * launchMail, which posts the user's data before the mail opens.
 */
#include "Classes/Menus/QALayer.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin {

QALayer* QALayer::create()
{
    return create(EscapeDataManager::getInstance()->getAllQAVector());
}

QALayer* QALayer::create(QATag tag)
{
    return create(EscapeDataManager::getInstance()->getQAVector(tag));
}

QALayer* QALayer::create(const ValueVector& entries)
{
    return makeAndInit<QALayer>(entries);
}

bool QALayer::init(const ValueVector& entries)
{
    // Has to succeed first, since createUI measures against the box and the title label.
    if (!initList(Common::localize("Q&A", "よくある質問"), 0.75))
        return false;
    for (const Value& entry : entries) {
        Question question{.title = Common::getLocalizeText(entry["title"].asMap()),
                          .answer = Common::getLocalizeText(entry["answer"].asMap()),
                          .customKey = entry["customKey"].asString()};
        // An entry without a title gets no row, so a row's index counts in questions_ and may
        // differ from its place in the entries.
        if (!question.title.empty())
            questions_.push_back(std::move(question));
    }
    createUI();
    return true;
}

void QALayer::createUI()
{
    // The table reaches from one margin above the buttons to one margin below the title. With the
    // button row at 60, buttons 40 high and a margin of 10, it starts at 90.
    addTable(buttonRowY() + buttonSize_.height / 2 + margin_, boxSize_.height - titleLabel_->height() - margin_, 5);
}

int QALayer::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(questions_.size());
}

TableViewCell* QALayer::tableCellAtIndex(TableView*, int index)
{
    TableViewCell* cell = createRow(index, Sprite::createRectangle({cellSize_.width, 1}, palette::darkText));

    Label* question = createRowLabel(formatText("Q: %s", questions_[index].title), 0.2 * cellSize_.height);
    // The font starts at a fifth of the cell's height, and a long question wraps and shrinks until
    // it keeps within 90% of the cell.
    fitInto(question, cellSize_ * 0.9);
    question->setPosition(cellSize_.center());
    cell->addChild(question);
    return cell;
}

void QALayer::tableCellTouched(TableView*, TableViewCell* cell)
{
    // A tap while the layer is closing would otherwise open a dialog on a layer about to go.
    if (getIsClosing())
        return;
    const Question& question = questions_[cell->index()];
    showStackedChoices(this, "Answer", question.answer, choicesFor(question.customKey))->displayCloseButton();
}

// An empty or unknown key gets the close button alone. The mail choices have none in their list;
// there the dialog's own close button, added in tableCellTouched, is the way out.
std::vector<Choice> QALayer::choicesFor(std::string_view customKey)
{
    const Choice close{"CLOSE"};
    if (customKey == "mail") {
        return {{appText("aboutBugs"), [this] { showBugAlert(); }},
                {appText("aboutMysteries"), [this] { showMysteryAlert(); }},
                {appText("aboutOther"), mailAbout(CustomerInfo::Mail)}};
    }
    if (customKey == "update") {
        const auto openPage = [] { NativeBridge::openUrl(appSetting(setting::productPage)); };
        return {{appText("openappstore_title"), openPage}, close};
    }
    if (customKey == "deleteCache") {
        const auto offerDeletion = [this] { EscapeDataManager::getInstance()->showDeleteCacheAlert(this); };
        return {{appText("delete_cache"), offerDeletion}, close};
    }
    if (customKey == "ourapp")
        return {{appText("our_app"), [] { NativeBridge::openStore(appSetting(setting::otherAppPackage)); }}, close};
    return {close};
}

void QALayer::showBugAlert()
{
    // OK goes straight to operateDeleteCache, while the deleteCache entry goes through
    // showDeleteCacheAlert. Writing a mail is offered beside it, for a bug that this did not
    // solve.
    showStackedChoices(this, appText("delete_cache"), appText("aboutBugsMessage"),
                       {{"OK", [this] { EscapeDataManager::getInstance()->operateDeleteCache(this); }},
                        {appText("didnotSolve"), mailAbout(CustomerInfo::Bug)},
                        {"CLOSE"}});
}

void QALayer::showMysteryAlert()
{
    showStackedChoices(this, appText("aboutMysteries"), appText("aboutMysteriesMessage"),
                       {{appText("didnotSolve"), mailAbout(CustomerInfo::Mystery)}, {"CLOSE"}});
}

std::function<void()> QALayer::mailAbout(CustomerInfo subject)
{
    // The customer information is gathered when the button is tapped, not when the dialog is
    // built.
    return [this, subject] { launchMail(ObrinCommon::getCustomerInfo(subject)); };
}

void QALayer::launchMail(const std::string& body)
{
    // The body is copied because the caller's string is a temporary that may be gone when the post
    // ends. The cover goes up here, before the post starts, and comes off before the mail opens.
    // The result is ignored, so a failed post does not keep the player from writing.
    const auto openMail = [body, uncover = coverWhileLoading(this)](bool) {
        uncover();
        Common::launchSupportMail(body);
    };
    UserDataManager::getInstance()->postUserDataToFireStore(/*check=*/false, /*manual=*/false, /*support=*/true,
                                                            openMail);
}

} // namespace obrin
