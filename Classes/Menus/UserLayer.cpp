/*
 * Lays out the user dialog: a short explanation, a box with the user id and a button that copies
 * it. `init` fixes the debug mode and the button titles first, lets CustomAlert build the box, and
 * then has `createUI` resize the box and fill it.
 */
#include "Classes/Menus/UserLayer.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"

namespace obrin {
namespace {

void addDarkLabel(Node* parent, std::string_view text, double fontSize, Vec2 position)
{
    Label* label = Label::create(text, Common::getLocalizeFontPath(), fontSize);
    label->setTextColor(palette::darkText);
    label->setPosition(position);
    parent->addChild(label);
}

} // namespace

UserLayer* UserLayer::create(Callback callback)
{
    return makeAndInit<UserLayer>(std::move(callback));
}

bool UserLayer::init(Callback callback)
{
    // Has to come before the titles, since it decides what the third button is called.
    setDebug(DebugManager::getInstance()->getBuildMode() == BuildMode::Debug);
    const ButtonTitles buttons{appText("backup_make"), appText("backup_restore"),
                               debug_ ? "データ取得(debug)" : "CLOSE"};
    if (!CustomAlert::init(Common::localize("User", "ユーザ情報"), "", buttons, {.isVertical = true},
                           std::move(callback)))
        return false;

    titleLabel_->setTextColor(palette::darkText);
    createUI();
    // Comes after `createUI`, so that the nodes added there fade together with the box.
    Common::recursiveCascadeOpacityEnabled(boxSprite_, true);
    // In debug mode the third button downloads, so closing needs a button of its own.
    if (debug_)
        displayCloseButton();
    return true;
}

void UserLayer::createUI()
{
    const double explanationHeight = 0.05 * height();
    const double gap = 0.02 * height();
    const Size idBoxSize{0.9 * boxSize_.width, 0.1 * height()};

    boxSize_ = {0.9 * width(), 0.5 * height()};
    // The title moves with the new box size, so its lower edge is read only after this.
    arrange();
    const double middle = boxSize_.width / 2;
    const double belowTitle = titleLabel_->boundingBox().bottom();

    Label* explanation =
        Label::create(appText("backup_explain"), Common::getLocalizeFontPath(), 0.47 * explanationHeight);
    fitInto(explanation, {0.9 * boxSize_.width, explanationHeight + gap / 2});
    explanation->setTextColor(Color3B{50, 50, 50});
    explanation->setColor(colors::red);
    // With a height of 1000 the explanation gets 50, a gap 20 and the id box 100. The explanation
    // is then centred 45 below the title and the id box 140 below it, which leaves one gap between
    // them.
    explanation->setPosition({middle, belowTitle - explanationHeight / 2 - gap});
    boxSprite_->addChild(explanation);

    Node* idBox = createIdBox(idBoxSize);
    idBox->setPosition({middle, belowTitle - explanationHeight - idBoxSize.height / 2 - 2 * gap});
    boxSprite_->addChild(idBox);
}

// Positions are fractions of the box: the caption sits on the upper edge, the id in the middle and
// the copy button on the lower edge. A box 100 high gets a button of 150 by 50.
Node* UserLayer::createIdBox(Size size)
{
    Sprite* box = Sprite::createRectangle(size);
    addDarkLabel(box, Common::localize("UserID", "ユーザID"), 0.225 * size.height, size.at(0.5, 1));
    addDarkLabel(box, UserDataManager::getInstance()->getUserID(), 0.3 * size.height, size.center());

    TextMenuItem* copy = TextMenuItem::create(Common::localize("COPY", "コピー"), Size{1.5, 0.5} * size.height,
                                              palette::accent, {.shadow = true}, [this](MenuItem*) { copyUserID(); });
    copy->setPosition(size.at(0.5, 0));
    box->addChild(Menu::create({copy}));
    return box;
}

void UserLayer::copyUserID()
{
    // A tap during closing would otherwise open a notice on a dialog that is going away.
    if (getIsClosing())
        return;
    NativeBridge::copyToClipBoard(UserDataManager::getInstance()->getUserID());
    showNotice(this, "", appText("copyToClip"));
}

} // namespace obrin
