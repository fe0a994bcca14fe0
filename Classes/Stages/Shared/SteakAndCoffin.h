#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The furnishings of the zombie room that the snow village or the winter vacation have too.
namespace obrin::rooms {

/// The cutlery calls up a zombie, who eats the steak in the dark.
void serveSteak(Cue& cue);
/// The picture rattles now and then, and is heard from close by.
void rattlePicture(Cue& cue);
/// The sound follows each of the two views of what the handle opens.
void turnHandleTwice(Cue& cue, std::string_view viewSound = {});
void shiftPictures(Cue& cue);
void slideBoard(Cue& cue);
/// A card lies under the lid, and an apple in the coffin.
Handler openCardLid();
Handler openCoffin();
/// Shows nothing: once the apple's flag is set, it sets the other flag "apple".
void noteApple(Cue& cue);

} // namespace obrin::rooms
