#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/Singleton.h"

#include <string_view>

namespace obrin {

class EditBox;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };

/// The keyboard as the edit boxes see it. The platform, or a replay, feeds it; it is ignored while nobody is typing.
class TextInput : public Singleton<TextInput> {
public:
    /// Whether an edit box in the running scene is being edited. Keys are text then, and not shortcuts.
    bool isWanted() const;

    /// UTF-8.
    void type(std::string_view text);
    /// Like typing, without the blanks that were copied along before and after the text.
    void paste(std::string_view text);
    void press(EditKey key);

private:
    friend class EditBox;
    Handle<EditBox> editedBox_;
};

} // namespace obrin
