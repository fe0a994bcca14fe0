#pragma once

#include "Classes/Stages/Shared/Kit/Prop.h"
#include "Classes/Stages/Shared/Kit/Steps.h"

namespace obrin::rooms {

/// One call of a room's hook, as its handler sees it.
///
/// It is the prop the hook was given (the view, a preview, or the pop-up's item picture) and the list of steps that
/// will run when the handler returns. The closing step is appended then, unless the handler says otherwise.
class Cue : public Prop, public Steps {
public:
    struct Setting {
        Node* node = nullptr;
        int back = 0;
        ShowType view = ShowType::Live;
        int angle = 0;
        PopUpLayer* popUp = nullptr;
        Completion completion;
    };

    /// `word` is the key, less "use_" for a used item; `matched` is how much of it the table's entry named.
    Cue(Setting setting, std::string word, std::size_t matched);
    Cue(const Cue&) = delete;
    ~Cue();

    /// The node alone, for a call step to capture.
    Prop node() const { return *this; }
    /// Which view is being drawn; the live one for a tap.
    ShowType view() const { return setting_.view; }
    bool isLive() const { return view() == ShowType::Live; }
    /// In a hint or an answer: the entry's id.
    int id() const { return back(); }
    /// In an item's picture: the side it is seen from.
    int angle() const { return setting_.angle; }
    /// In the item pop-up: the pop-up itself, and the frame that holds the item's picture.
    PopUpLayer* popUp() const { return setting_.popUp; }
    Prop itemFrame() const;
    /// Any other node as a prop of this back.
    Prop prop(Node* node) const { return {node, back()}; }

    // The key. With the entry `prefix("bird")` and the key "bird_12": word "bird_12", suffix "12", number 12, digit 1.
    // What lies beyond the key's end reads as "" and 0.

    const std::string& word() const { return word_; }
    std::string suffix() const;
    int number() const;
    int digit() const;
    /// A number with no separator before it, as in "rotation90".
    int attachedNumber() const;

    // How it ends

    /// The closing step reports this; false stops the tap, so that its flags, items and warps do not apply.
    void answer(bool result) { result_ = result; }
    /// The closing step plays the chime first.
    void chime() { chimes_ = true; }
    /// The closing step, for a handler that wants it in mid-list or inside a group. None is appended then.
    Action closingStep();
    /// Completes before the hook returns, once the steps have been started.
    void completeAtOnce() { ending_ = Ending::AtOnce; }
    /// The completion itself, for a handler that learns its result only as its steps run, as when an answer is
    /// checked. The handler sees that it is called once; no closing step is appended.
    Completion handOver();
    /// Appends the step that clears the title. The completion is never called.
    void endTitle();

    /// Starts the steps. The room's frame calls it.
    void perform();

private:
    enum class Ending { AfterSteps, AtOnce, SeenTo };

    Setting setting_;
    std::string word_;
    std::size_t matched_;
    Ending ending_ = Ending::AfterSteps;
    bool result_ = true;
    bool chimes_ = false;
};

} // namespace obrin::rooms
