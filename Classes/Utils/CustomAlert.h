#pragma once

#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Label;
class MenuItem;
class Sprite;
class TextMenuItem;

struct AlertLayout {
    /// Buttons stacked from the top instead of side by side.
    bool isVertical = false;
    /// The box's width and least height; a side of 0 takes the usual one.
    Size boxSize = {};
};

/// The modal dialog that all others stand on: it dims and blocks what lies below, and shows a box with a title, a
/// message and up to three buttons. An empty button title takes its share of the width but makes no button.
///
/// A tap on a button runs `selectedButtonCallback` at once, and `callback` when the dialog has faded, just before it
/// removes itself; `getSelectedButtonNum` tells them which button it was.
class CustomAlert : public ColorLayer {
public:
    using Callback = std::function<void(CustomAlert* alert)>;
    using ButtonTitles = std::vector<std::string>;

    /// The node name of the "×" button.
    static constexpr std::string_view closeButtonName = "closeButton";

    static CustomAlert* create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                               Callback callback = {}, Callback selectedButtonCallback = {});
    static CustomAlert* create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                               const AlertLayout& layout, Callback callback = {}, Callback selectedButtonCallback = {});

    CustomAlert();
    bool init(std::string_view title = "", std::string_view message = "", const ButtonTitles& buttonTitles = {""},
              const AlertLayout& layout = {}, Callback callback = {}, Callback selectedButtonCallback = {});

    // Showing and closing

    /// Joins the parent (null: the running scene) at the dialog's own z-order, and pops in.
    void showAlert(Node* parent = nullptr, Callback appearCallback = {});
    void showAlert(Callback appearCallback);
    void showAnimation(Callback appearCallback);
    /// `byButton` chooses what runs at the end: the dialog's callback, or that of the "×" button.
    virtual void closeAnimation(bool byButton);

    /// Adds the "×" button to the upper right corner.
    void displayCloseButton(std::function<void()> onClose = {});
    /// The same as a picture, which also works while the buttons are disabled.
    void displayCloseButton(std::string_view frameName);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setSelectedButtonCallback(Callback callback) { selectedButtonCallback_ = std::move(callback); }
    /// An extra wait between the fade and the callback.
    void setCloseDuration(double seconds) { closeDuration_ = seconds; }

    int getSelectedButtonNum() const { return selectedButtonNum_; }
    void setSelectedButtonNum(int index) { selectedButtonNum_ = index; }
    bool getDisableButton() const { return disableButton_; }
    void setDisableButton(bool disable) { disableButton_ = disable; }
    bool getIsVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { isVertical_ = vertical; }
    bool getIsClosing() const { return isClosing_; }
    void setIsClosing(bool closing) { isClosing_ = closing; }

    // Content and look

    Sprite* getBoxSprite() const;
    Label* getTitleLabel() const;
    Label* getMessageLabel() const;
    /// Null for an index out of range.
    TextMenuItem* getButton(int index) const;

    void setMessage(std::string_view text, bool rearrange);
    double getMessageLineHeight() const;
    void setMessageLineHeight(double height);
    void setTitleColor(std::string_view hex);
    void setMessageColor(std::string_view hex);
    void setButtonColor(Color3B color, int index);
    /// Null for an index out of range or a missing frame.
    Sprite* addIconImageOnButton(std::string_view frameName, int index);
    /// Gives every text the language's font again, whichever is passed.
    virtual void setAlertFont(std::string_view font);

    /// Sizes the box for its message, and places the texts and the buttons in it. However long the message, the box
    /// stays inside the window, and its buttons and "×" with it (`fitTextHeight`).
    virtual void arrange();

protected:
    ~CustomAlert() override;

    virtual void createMain();
    void setButtonsEnabled(bool enabled);
    static void setLabelConfig(std::string_view font, Label* label);

    /// The message's font size as the dialog first sets it.
    double messageFontSize() const;
    /// The tallest that the box may be, so that it stays inside the window with its buttons and "×".
    double mostBoxHeight() const;
    /// Room for the message in a box that stays inside the window, beside the margins and the buttons.
    double messageRoom() const;
    /// A wrapping text no taller than the room: its font shrinks, at most to a size still read with ease, and what
    /// does not fit then is cut after the last line that does, ending in "…".
    void fitTextHeight(Label* label, double room) const;

    std::vector<Handle<TextMenuItem>> buttonItems_;
    Handle<Sprite> boxSprite_;
    Handle<Label> titleLabel_;
    Handle<Label> messageLabel_;
    Callback callback_;
    std::function<void()> closeCallback_;
    /// Played in place of the click when it is not empty.
    std::string buttonSoundName_;
    int backgroundOpacity_ = 80;
    Size buttonSize_;
    Size boxSize_;
    double margin_ = 0;
    double buttonSpacing_ = 0;

private:
    void addTouchListener();
    void createButtons();
    void onButtonTapped(MenuItem* button);
    void onCloseButtonTapped();
    void addCloseItem(MenuItem* item);

    std::string title_;
    std::string message_;
    ButtonTitles buttonTitles_;
    Callback selectedButtonCallback_;
    double closeDuration_ = 0;
    int selectedButtonNum_ = 0;
    bool disableButton_ = false;
    bool isVertical_ = false;
    bool isClosing_ = false;
    bool isFadingOut_ = false;
};

} // namespace obrin
