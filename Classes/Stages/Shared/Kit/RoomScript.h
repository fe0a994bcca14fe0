#pragma once

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// Whether the title's repair list is applied when the room is first entered.
enum class Repair { Never, OnFirstUse };

/// When an arrow whose key is not in the table moves on.
enum class Arrows { NextFrame, AtOnce };

/// How a tap's key is written to the log: after the hook's name, alone, or not at all.
enum class TouchLog { Named, Bare, None };

/// A table for each hook; those that a room does not answer stay empty.
struct RoomTables {
    KeyTable back;
    KeyTable touch;
    KeyTable itemBack;
    KeyTable item;
    KeyTable hint;
    KeyTable answer;
    KeyTable arrow;
};

/// The frame that all rooms share. It finds the key's handler, plays the item sound, runs the steps and sees to the
/// completion, also for a key that no table knows, so that no room can leave the player stuck.
class RoomScript : public CustomActionManager {
public:
    RoomScript();
    ~RoomScript() override;

    // A room's constructor fills these in.
    Repair repair = Repair::Never;
    Arrows otherArrows = Arrows::NextFrame;
    TouchLog touchLog = TouchLog::Named;
    RoomTables tables;

    void initWithManager() override;

    void backAction(const std::string& key, int back, Node* node, ShowType view) final;
    void itemBackActionWithNode(const std::string& key, Node* node, ShowType view, int angle) final;
    void showHintAction(const std::string& key, Node* node, ShowType view, int id) final;
    void showAnswerAction(const std::string& key, Node* node, ShowType view, int id) final;

    void touchAction(const std::string& key, Node* node, Completion completion) final;
    void itemAction(const std::string& key, PopUpLayer* popUp, Completion completion) final;
    void arrowAction(const std::string& key, Node* node, Completion completion) final;
};

} // namespace obrin::rooms
