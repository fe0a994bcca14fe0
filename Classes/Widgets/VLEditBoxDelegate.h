#pragma once

namespace obrin {

class EditBox;

/// Hears what happens in a VLEditBox. Each report comes twice: first without the box, then with it.
class VLEditBoxDelegate {
public:
    virtual void customEditBoxEditingDidBegin() {}
    virtual void customEditBoxEditingDidBegin(EditBox*) {}
    virtual void customEditBoxDidReturn() {}
    virtual void customEditBoxDidReturn(EditBox*) {}
    /// Also tells whether the text, were it wrapped, would need another height than before, and by how much.
    virtual void customEditBoxTextChanged(bool /*heightChanged*/, double /*heightDelta*/) {}
    virtual void customEditBoxTextChanged(EditBox*, bool /*heightChanged*/, double /*heightDelta*/) {}

protected:
    ~VLEditBoxDelegate() = default;
};

} // namespace obrin
