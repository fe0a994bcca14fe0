#pragma once

#include "Classes/Widgets/VLEditBoxDelegate.h"
#include "Engine/Widgets/EditBox.h"

namespace obrin {

/// An edit box that keeps measuring its text, and posts the keyboard's coming and going as custom events.
class VLEditBox : public EditBox, private EditBoxDelegate {
public:
    static VLEditBox* create(Size size, Node* background);
    bool init(Size size, Node* background);

    /// Not owned.
    void setCustomDelegate(VLEditBoxDelegate* delegate) { customDelegate_ = delegate; }
    void openKeyBoard() { beginEditing(); }
    void closeKeyBoard() { endEditing(); }
    std::string getText() const { return text(); }

    Size getOriginalSize() const { return originalSize_; }
    void setOriginalSize(Size size) { originalSize_ = size; }
    /// As last measured; 0 before the first change.
    double getTextHeight() const { return textHeight_; }
    void setTextHeight(double height) { textHeight_ = height; }
    static double getTextHeightWithFontPath(double width, std::string_view fontPath, double fontSize,
                                            std::string_view text);

protected:
    void keyboardWillShow(const KeyboardInfo& info) override;
    void keyboardDidShow(const KeyboardInfo& info) override;
    void keyboardWillHide(const KeyboardInfo& info) override;
    void keyboardDidHide(const KeyboardInfo& info) override;

private:
    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

    Size originalSize_;
    double textHeight_ = 0;
    VLEditBoxDelegate* customDelegate_ = nullptr;
};

} // namespace obrin
