#pragma once

#include "Classes/Utils/CustomAlert.h"

namespace obrin {

/// Shows the player's user id and offers backups. What its buttons do is up to the callback.
class UserLayer : public CustomAlert {
public:
    enum class Button { MakeBackup, Restore, CloseOrDebugDownload };

    static UserLayer* create(Callback callback);
    bool init(Callback callback);

    /// Whether the third button is the debug download.
    bool getDebug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }

private:
    void createUI();
    Node* createIdBox(Size size);
    void copyUserID();

    bool debug_ = false;
};

} // namespace obrin
