#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// What hint pictures do. In their names the entry's id stands where a view has its back.
namespace obrin::rooms {

/// A mark flashes without end.
Handler flashMark(Name mark = "sup_%d_hint.png", double in = 0.5, double hold = 1.0, double out = 0.5);
/// The same with "item_%d_hint.png".
Handler flashItemMark();

struct MarkRow {
    /// Its last placeholder is the mark's number, from 0.
    const char* pattern = "sup_%d_hint_%d.png";
    int count = 0;
    /// The pause before each round.
    double before = 0.7;
    /// How long each mark stays lit.
    double hold = 1.0;
};

/// Marks flash one after another (0.5 s in, `hold` on, 0.5 s out), without end.
Handler flashMarksInTurn(MarkRow row);
void flashMarksInTurn(Cue& cue, const MarkRow& row);

/// The states 1 to `count` - 1 of a switch show in turn, without end. The pattern's last placeholder is the state.
void cycleStates(Cue& cue, int count, const char* pattern = "sup_%d_0_%d.png");
Handler cycleStates(int count);
/// The same on a bare picture, with as many states as the back's first switch has.
Handler cycleSwitchStates();

/// The picture is turned by as many degrees as the key says ("rotation90").
Handler turnByKey();
Handler turnPicture(double degrees);
/// The picture is turned, and its mark flashes.
Handler turnAndFlashMark(double degrees);

/// Books 1 to 4 are pulled one after another, each fading into the next.
Handler pullBooksInTurn();
/// Three books slide into line from above and below while they flash.
Handler slideBooksIntoLine();
/// On a bare picture, states 0 and 1 take turns.
Handler alternateTwoStates();

} // namespace obrin::rooms
