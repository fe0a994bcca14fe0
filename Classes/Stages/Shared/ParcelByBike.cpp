/*
 * Builds one long sequence in two scenes: a call at the telephone, then a delivery at the door.
 * Everything at the door hangs from one overlay of back 10, so the last fade takes the parcel and
 * any remaining frame with it.
 */
#include "Classes/Stages/Shared/ParcelByBike.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void callForDelivery(Cue& cue)
{
    constexpr const char* deliverySounds[]{"bike_stop.mp3", "box_1.mp3", "gasagoso.mp3", "ban.mp3", "bike_go.mp3"};
    constexpr int frames = 4;
    constexpr int deliveryBack = 10;
    constexpr int telephoneBack = 1201;

    Prop telephone = cue.hidden("back_%d.png", telephoneBack);
    Prop calling = cue.hidden("anim_%d.png", telephoneBack);
    cue.wait(0.3).put(telephone, 0.7, 0.7).sound("call.mp3").put(calling, 0.7, 1.0);

    Prop door = cue.overlay(deliveryBack);
    Prop parcel = door.hidden("sup_%d_box.png", deliveryBack);
    cue.put(door, 0.7, 0.7).discard(calling);
    // Five sounds share four frames, so i % frames shows 0, 1, 2, 3 and then 0 again.
    for (int i = 0; i < std::ssize(deliverySounds); ++i) {
        Prop frame = door.hidden("anim_%d_%d.png", deliveryBack, i % frames);
        cue.sound(deliverySounds[i]).put(frame, 0.7, 1.5);
        // The new frame is up before the one behind it is dropped, so the door is never left
        // without a figure.
        if (i >= 1)
            cue.discard(door.child("anim_%d_%d.png", deliveryBack, i - 1));
        // On the last step the parcel is put down with no fade, while the frame still covers the
        // change.
        if (i == 4)
            cue.put(parcel, 0, 0).fadeOut(frame, 0.7).wait(0.5);
    }
    cue.fadeOut(door, 1.5).wait(0.5).sound(mysterySound);
}

} // namespace obrin::rooms
