#include "Classes/Core/TitleFields.h"

namespace obrin::titleFields {
namespace {

// Keep Docs/TitleFormat.md and the builder's checks in step: a test compares them with this table.
constexpr Field fields[]{
    {"entries of a list", entries,
     "*.supplements *.supplements_remove *.zOrders *.coverNames *.supplements_temporary *.supplements_other "
     "*.supplements_custom *.sprites *.clippingNodes *.particles *.setTemporaryFlags *.setOtherFlags *.strings "
     "*.positions *.indexs *.startPoses *.vec *.removeItemIDs *.getItemIDs *.itemIDs *.flagIDs *.froms answer.answer"},
    {"characters of an answer played or drawn", entries, "useInput.answer useInputRotate.answer pattern.answer"},
    {"states of a switch", states, "switchSprites.count"},
    {"a state, position or frame", indexes,
     "switchSprites.minIndex switchSprites.index rotateSprites.index changingSprites.indexs"},
    {"seconds of a step", stepSeconds,
     "answer.delay autoReverse.delay rotateSprites.duration changingSprites.delay changingSprites.duration "
     "sliderSprites.duration useInput.duration useInput.duration_animate useInputRotate.duration"},
    {"degrees", angles,
     "*.rotation *.angle *.maxAngle *.angles particles.var_angle particles.startSpin particles.var_startSpin "
     "particles.endSpin particles.var_endSpin"},
    {"fractions of the picture or the view", reach,
     "*.x *.y *.pos_x *.pos_y *.scale *.scale_x *.scale_y dragSprites.end_x dragSprites.end_y dragSprites.end_width "
     "dragSprites.end_height dragSprites.border_left dragSprites.border_right dragSprites.border_bottom "
     "dragSprites.border_top particles.speed particles.var_speed particles.var_x particles.var_y "
     "particles.gravity_x particles.gravity_y particles.startSize particles.var_startSize particles.finishSize "
     "particles.var_finishSize"},
    {"opacities, colours and widths within the view", fraction,
     "*.opacity *.fontSize *.outlineWidth pattern.startAreaWidth pattern.endAreaWidth pattern.radius "
     "particles.startColorRed particles.startColorGreen particles.startColorBlue particles.startColorAlpha "
     "particles.startColorRedVar particles.startColorGreenVar particles.startColorBlueVar "
     "particles.startColorAlphaVar particles.finishColorRed particles.finishColorGreen particles.finishColorBlue "
     "particles.finishColorAlpha particles.finishColorRedVar particles.finishColorGreenVar "
     "particles.finishColorBlueVar particles.finishColorAlphaVar"},
    {"particles of an entry", particles, "particles.max"},
    {"seconds of a particle's life", particleLife, "particles.lifeSpan particles.var_life"},
    {"seconds of emission", emission, "particles.duration"},
};

} // namespace

std::span<const Field> table()
{
    return fields;
}

} // namespace obrin::titleFields
