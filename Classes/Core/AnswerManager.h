#pragma once

#include "Classes/Core/ShowType.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

class Node;

/// Judges gadgets and passcodes, and holds what a right answer earns until the touch's data is applied.
class AnswerManager : public Singleton<AnswerManager> {
public:
    // Judging

    /// `type` says what is read: the passcode ("input", "input_rotate") or the view's gadgets ("order", "label",
    /// "switch", "rotate", "slider", "changing"). `done` hears true at once when there is no answer to check, true
    /// after the chime when it is right, and false otherwise.
    void checkAnswer(std::string_view type, const Value& answer, bool onPopUp, std::function<void(bool)> done);
    /// Whether the flags allow the puzzle to be solved now.
    static bool checkCustomActionAnswerable(const ValueMap& answer);
    /// Queues the effects of a right answer, plays its chime after a moment, and then calls `done`.
    void manageAnswer(const ValueMap& answer, std::function<void()> done);
    /// Touches are swallowed during the wait.
    static void delayAndCallBack(double seconds, std::function<void()> done);
    /// A clear layer over the whole window that swallows every touch. A touch that it swallows shows the turning
    /// busy sign where the finger is, so that the player sees that the room is not ready; the sign goes with the layer.
    static Node* createDisableLayer();
    static constexpr std::string_view disableLayerName = "disableLayer";
    static constexpr std::string_view busySignName = "busySign";

    // Queues, applied with the data of the present touch

    void pushBackFlagID(double id) { queued_.flagIDs.push_back(id); }
    void pushBackTemporaryFlag(std::string_view key, int value);
    void pushBackItemID(int id) { queued_.itemsToGive.push_back(id); }
    void pushBackRemoveItemID(int id) { queued_.itemsToRemove.push_back(id); }

    struct Queues {
        std::vector<double> flagIDs;
        std::vector<int> itemsToGive;
        std::vector<int> itemsToRemove;
        /// Maps of "key" and "value".
        ValueVector temporaryFlags;
    };
    const Queues& queued() const { return queued_; }
    /// Empties the queues and withdraws the request to close the pop-up.
    void clear();

    // Applying a touch's data

    void manageEnFlagIDs(const ValueMap& touch);
    static void manageCameraData(const ValueMap& map);
    void manageRemoveItem(const ValueMap& touch, bool fromPopUp = false);
    /// Gives the items and answers their ids.
    std::vector<int> manageGetItem(const ValueMap& touch);
    static bool manageWillShowPopUp(const ValueMap& map);
    /// Sets temporary flags for a view, and answers a list of the same form with their earlier values.
    static ValueVector manageTemporaryFlags(const ValueVector& entries, ShowType type);

    bool getFoundMystery() const { return foundMystery_; }
    void setFoundMystery(bool found) { foundMystery_ = found; }
    /// Keys that the tap goes on with when its touch area names none.
    std::string getCustomActionKey_1() const { return customActionKey1_; }
    void setCustomActionKey_1(std::string_view key) { customActionKey1_ = key; }
    std::string getCustomActionKey_2() const { return customActionKey2_; }
    void setCustomActionKey_2(std::string_view key) { customActionKey2_ = key; }
    /// To be read before `clear`.
    bool getWillClosePopup() const { return willClosePopup_; }
    void setWillClosePopup(bool close) { willClosePopup_ = close; }

    // Passcodes: one for the room and one for the item close-up. Without `onItem`, the one that is on screen.

    std::string getPasscode() const;
    std::string getPasscode(bool onItem) const;
    void appendPasscode(std::string_view text);
    void appendPasscode(std::string_view text, bool onItem);
    void erasePasscode(int position, bool onItem);
    void resetPasscode(bool onItem);
    /// Both.
    void resetPasscode();
    bool findStringInPascodes(std::string_view text) const;

    /// The numbers from 10 to 17 are typed as the letters a to h; greater ones have no text.
    static std::string transformNumberToString(int number);
    static int transformStringToNumber(std::string_view text);
    static std::vector<std::string> getStringsForTransform();

private:
    std::string& passcode(bool onItem) { return onItem ? itemPasscode_ : mainPasscode_; }
    void readInput(std::string_view type, const Value& expected, bool onPopUp);
    bool isRight(const ValueMap& answer) const;
    void queueEffects(const ValueMap& answer);

    Queues queued_;
    bool foundMystery_ = false;
    bool willClosePopup_ = false;
    std::string customActionKey1_;
    std::string customActionKey2_;
    std::string mainPasscode_;
    std::string itemPasscode_;
};

} // namespace obrin
