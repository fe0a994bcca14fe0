#pragma once

#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Widgets/VLEditBox.h"

namespace obrin {

/// A dialog with a field to type in. Its buttons do not close it: a tap disables the button and runs the callback at
/// once, and the owner then either calls `close` or enables the button again.
class TextFieldAlert : public ContentsAlert, public VLEditBoxDelegate {
public:
    /// With stacked buttons.
    static TextFieldAlert* create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                                  std::string_view placeholder, Callback callback);
    static TextFieldAlert* create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                                  std::string_view placeholder, bool isVertical, Callback callback);
    bool init(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
              std::string_view placeholder, bool isVertical, Callback callback);

    void closeAnimation(bool byButton) override;
    /// Starts to fade away, and calls `closing` at once.
    void close(const Callback& closing = {});
    /// Shakes its head at a wrong input.
    void shakeAlert();

    /// Hears the return key and the changes of the text. Not owned.
    void setDelegate(VLEditBoxDelegate* delegate) { delegate_ = delegate; }
    std::string getText() const;
    void setText(std::string_view text);
    void setFontSize(int size);
    void setInputMode(EditBox::InputMode mode);
    Size getEditBoxSize() const;

    void customEditBoxEditingDidBegin() override;
    void customEditBoxDidReturn(EditBox* box) override;
    void customEditBoxTextChanged(EditBox* box, bool heightChanged, double heightDelta) override;

protected:
    ~TextFieldAlert() override;

private:
    Node* createTextFieldSprite(std::string_view placeholder);

    VLEditBoxDelegate* delegate_ = nullptr;
    Handle<VLEditBox> editBox_;
};

} // namespace obrin
