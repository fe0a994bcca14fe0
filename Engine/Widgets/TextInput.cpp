/*
 * Passes typed text and keys on to the box being edited, and drops them when there is none in the
 * running scene.
 */
#include "Engine/Widgets/TextInput.h"

#include "Engine/Widgets/EditBox.h"

namespace obrin {

bool TextInput::isWanted() const
{
    return editedBox_ && editedBox_->isInRunningScene();
}

void TextInput::type(std::string_view text)
{
    // This handle keeps the box alive even if the call changes editedBox_.
    if (const Handle<EditBox> box = editedBox_; isWanted())
        box->insert(text);
}

void TextInput::paste(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // Text of nothing but blanks is dropped.
    const std::size_t first = text.find_first_not_of(blanks);
    if (first != std::string_view::npos)
        type(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

void TextInput::press(EditKey key)
{
    if (const Handle<EditBox> box = editedBox_; isWanted())
        box->press(key);
}

} // namespace obrin
