#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/TextInput.h"

namespace obrin {

class EditBox;
class Label;
class Sprite;

/// How the keyboard moves as it comes or goes. A real keyboard covers nothing, so on the desktop all of it is zero.
struct KeyboardInfo {
    Rect begin;
    Rect end;
    double duration = 0;
};

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Only for what the player changes.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// A field for one line of text, anchored at its centre. A tap on it starts the editing; Return or Escape ends it.
class EditBox : public Node {
public:
    /// What can be typed: anything; digits and "-"; or those with the other signs of a telephone's keys.
    enum class InputMode { Any, Numeric, PhoneNumber };

    /// The background, which may be null, is given the box's size.
    static EditBox* create(Size size, Node* background);
    bool init(Size size, Node* background);

    std::string text() const;
    void setText(std::string_view text);
    /// Shown in grey while the box is empty.
    void setPlaceholder(std::string_view text);
    void setFont(std::string_view fontFile, double fontSize);
    double fontSize() const;
    void setFontSize(double fontSize);
    void setFontColor(Color3B color);
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

protected:
    virtual void keyboardWillShow(const KeyboardInfo&) {}
    virtual void keyboardDidShow(const KeyboardInfo&) {}
    virtual void keyboardWillHide(const KeyboardInfo&) {}
    virtual void keyboardDidHide(const KeyboardInfo&) {}
    void onExit() override;
    void drawWithChildren(Renderer& renderer) override;

private:
    friend class TextInput;

    bool accepts(char32_t letter) const;
    void insert(std::string_view text);
    void press(EditKey key);
    void erase(std::size_t index);
    void reportChange();
    void refresh();

    std::u32string letters_;
    std::size_t caretIndex_ = 0;
    Handle<Label> label_;
    Handle<Label> placeholder_;
    Handle<Sprite> caret_;
    EditBoxDelegate* delegate_ = nullptr;
    InputMode inputMode_ = InputMode::Any;
    bool editing_ = false;
};

} // namespace obrin
