#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Classes/Menus/ListAlert.h"
#include "Classes/Menus/Prompts.h"

namespace obrin {

enum class CustomerInfo;

/// The frequently asked questions. A tap on one opens its answer, which may offer something to do about it.
class QALayer : public ListAlert {
public:
    static QALayer* create();
    /// Only the entries with this tag.
    static QALayer* create(QATag tag);
    static QALayer* create(const ValueVector& entries);
    bool init(const ValueVector& entries);

    int numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    /// Sends the support desk a copy of the user record, and then opens the mail.
    void launchMail(const std::string& body);

private:
    struct Question {
        std::string title;
        std::string answer;
        std::string customKey;
    };

    void createUI();
    /// The buttons under an answer.
    std::vector<Choice> choicesFor(std::string_view customKey);
    void showBugAlert();
    void showMysteryAlert();
    std::function<void()> mailAbout(CustomerInfo subject);

    std::vector<Question> questions_;
};

} // namespace obrin
