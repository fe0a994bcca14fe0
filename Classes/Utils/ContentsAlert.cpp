/*
 * Extends the plain dialog with a panel that holds a picture and the text below it. The base class
 * first builds and arranges its own message; the panel then takes over that message's place, while
 * the hidden label goes on reserving the height. Each call of setSubContentsSprite() empties the
 * panel, measures picture and text, and has the base arrange the box around the result. The text
 * is kept in contentsMessage_, from which each rebuild makes a new label.
 */
#include "Classes/Utils/ContentsAlert.h"

#include "Classes/Widgets/Palette.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr int textTag = 1;

} // namespace

ContentsAlert* ContentsAlert::create(std::string_view frameName, std::string_view title, std::string_view message,
                                     const ButtonTitles& buttonTitles, Callback callback,
                                     Callback selectedButtonCallback)
{
    // An empty name means no picture, and the null pointer is handled when the panel is built.
    Sprite* picture = frameName.empty() ? nullptr : Sprite::createWithFrameName(frameName);
    return create(picture, title, message, buttonTitles, std::move(callback), std::move(selectedButtonCallback));
}

ContentsAlert* ContentsAlert::create(Node* contents, std::string_view title, std::string_view message,
                                     const ButtonTitles& buttonTitles, Callback callback,
                                     Callback selectedButtonCallback)
{
    return create(contents, title, message, buttonTitles, ContentsLayout{}, std::move(callback),
                  std::move(selectedButtonCallback));
}

ContentsAlert* ContentsAlert::create(Node* contents, std::string_view title, std::string_view message,
                                     const ButtonTitles& buttonTitles, const ContentsLayout& layout, Callback callback,
                                     Callback selectedButtonCallback)
{
    return makeAndInit<ContentsAlert>(contents, title, message, buttonTitles, layout, std::move(callback),
                                      std::move(selectedButtonCallback));
}

ContentsAlert::~ContentsAlert()
{
    logInfo("ContentsAlertが解放されました。");
}

bool ContentsAlert::init(Node* contents, std::string_view title, std::string_view message,
                         const ButtonTitles& buttonTitles, const ContentsLayout& layout, Callback callback,
                         Callback selectedButtonCallback)
{
    if (!CustomAlert::init(title, message, buttonTitles, {.isVertical = layout.isVertical, .boxSize = layout.boxSize},
                           std::move(callback), std::move(selectedButtonCallback)))
        return false;
    // Stored whole, because the base's arrange() may already have cut the text in its own label.
    // It has to be set before the panel is built, which reads it.
    contentsMessage_ = message;
    titleLabel_->setTextColor(palette::darkText);
    setSubContentsSprite(contents, layout.clipSize, layout.ratio);
    return true;
}

Sprite* ContentsAlert::getContentsSprite() const
{
    return contentsSprite_;
}

void ContentsAlert::setSubContentsSprite(Node* contents, Size clipSize, double ratio)
{
    resetPanel();
    const double panelWidth = boxSize_.width;
    const bool hasPicture = contents && contents->width() > 0;
    // Scales the picture to its share of the box: with a box 1000 wide, a ratio of 0.8 and a
    // picture 400 wide, the scale is 2. A clip of 200 by 100 then opens a window of 400 by 200.
    // The test for a width above 0 also keeps the division valid.
    const double scale = hasPicture ? panelWidth * ratio / contents->width() : 0;
    if (hasPicture)
        contents->setScale(scale);
    const Size window = clipSize * scale;
    const double pictureHeight = !hasPicture        ? 0
                                 : window.width > 0 ? window.height
                                                    : contents->boundingBox().size.height;

    Label* text = createContentsLabel();
    // The text gets what the picture and one margin leave of the room for a message, so a tall
    // picture means smaller or shorter text.
    fitTextHeight(text, messageRoom() - pictureHeight - margin_);
    const double panelHeight = pictureHeight + text->height() + margin_;
    contentsSprite_->setTextureRect({{}, {panelWidth, panelHeight}});
    if (hasPicture)
        addPicture(contents, {panelWidth / 2, panelHeight - pictureHeight / 2}, window);
    // The margin is split evenly above and below the text. With a picture 200 high, text 100 high
    // and a margin of 40, the panel is 340 high, the text spans 20 to 120 and the picture 140 to
    // 340.
    text->setPosition({panelWidth / 2, (text->height() + margin_) / 2});
    contentsSprite_->addChild(text);

    // The panel stands where the message would, which only keeps the room for it.
    messageLabel_->setVisible(false);
    // Must come before arrange(), which reads this height to size the box and, as the label is
    // hidden, doesn't fit its text. The panel copies the position only afterwards.
    messageLabel_->setSize({messageLabel_->width(), panelHeight});
    arrange();
    contentsSprite_->setPosition(messageLabel_->position());
}

void ContentsAlert::setContentsMessage(std::string_view text)
{
    contentsMessage_ = text;
    // There is no label before the first panel is built; the stored text is used then.
    if (contentsLabel_)
        contentsLabel_->setText(text);
}

void ContentsAlert::setAlertFont(std::string_view font)
{
    CustomAlert::setAlertFont(font);
    setLabelConfig(font, contentsLabel_);
}

void ContentsAlert::resetPanel()
{
    // The panel itself is kept when the contents change, so a pointer from getContentsSprite()
    // stays good; its children don't.
    if (contentsSprite_) {
        contentsSprite_->removeAllChildren();
        return;
    }
    contentsSprite_ = Sprite::createRectangle({}, boxSprite_->color());
    contentsSprite_->setCascadeOpacity(true);
    boxSprite_->addChild(contentsSprite_);
}

Label* ContentsAlert::createContentsLabel()
{
    // Starts from the message label's present font size, which is already smaller if a long
    // message was shrunk.
    contentsLabel_ = Label::create(contentsMessage_, messageLabel_->fontFile(), messageLabel_->fontSize());
    contentsLabel_->setTextColor(palette::darkText);
    contentsLabel_->setFixedWidth(0.9 * boxSize_.width);
    contentsLabel_->setTag(textTag);
    return contentsLabel_;
}

void ContentsAlert::addPicture(Node* picture, Vec2 center, Size window)
{
    picture->setPosition(center);
    if (window.width <= 0) {
        contentsSprite_->addChild(picture);
        return;
    }
    // The stencil and the picture share one centre in the panel's coordinates, so the window shows
    // the picture's middle.
    Sprite* stencil = Sprite::createRectangle(window);
    stencil->setPosition(center);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    clip->setName("clip");
    clip->setCascadeOpacity(true);
    clip->addChild(picture);
    contentsSprite_->addChild(clip);
}

} // namespace obrin
