#pragma once

#include "Classes/Actions/StockActions.h"

namespace obrin {

/// The base of every room's script: the hooks through which the stage hands it the keys of a title's data.
///
/// No hook is overloaded, so an override can hide nothing. A hook that takes a completion calls it exactly once,
/// unless it ends the title.
class CustomActionManager : public StockActions {
public:
    virtual ~CustomActionManager() = default;

    /// Called once, when the script has been made and can be found.
    virtual void initWithManager();
    /// Called whenever the script is picked for a title, the first time too.
    virtual void onPicked() {}
    /// The repair pass: hands out the items that the title's "bugfix.plist" says a saved game may lack.
    static void bugFix();

    virtual int getDefaultBackNum() const { return 1; }

    // Dressing a picture that has just been built

    virtual void backAction(const std::string& /*key*/, int /*back*/, Node*, ShowType) {}
    virtual void itemBackAction(const std::string& /*key*/, Node*) {}
    virtual void itemBackActionWithNode(const std::string& /*key*/, Node*, ShowType, int /*angle*/) {}
    virtual void showHintAction(const std::string& /*key*/, Node*, ShowType, int /*id*/) {}
    virtual void showAnswerAction(const std::string& /*key*/, Node*, ShowType, int /*id*/) {}

    // Answering the player

    virtual void touchAction(const std::string& key, Node* node, Completion completion);
    virtual void itemAction(const std::string& key, PopUpLayer* popUp, Completion completion);
    /// The arrow moves on whatever the completion's result.
    virtual void arrowAction(const std::string& key, Node* node, Completion completion);
    virtual void openingAction(Node* node, Completion completion);
    virtual void storyAction(const std::string& key, Node* node, Completion completion);

    // Notices

    virtual void touchBeganAction(const std::string& /*key*/, Node*) {}
    virtual void dragAction(const std::string& /*key*/, Node*, Vec2) {}
    virtual void changeSelectedItemAction(Node*) {}
    virtual void cameraShotAction(int /*back*/) {}
    virtual void onEnterTransitionDidFinishAction(Node*) {}
    virtual void customAction(const std::string& /*key*/, Node*) {}
};

} // namespace obrin
