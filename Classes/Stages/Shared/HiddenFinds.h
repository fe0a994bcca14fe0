#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Ways of getting at what a room keeps shut away.
namespace obrin::rooms {

/// "sup_%d_hammer.png" fades in and strikes the middle of the view, which gives way to `broken`.
void smashWithHammer(Cue& cue, const Prop& broken, Vec2 grip, const char* crashSound);
/// A shelf opens, and what lies in it is taken.
void takeFromShelf(Cue& cue, const char* shelfPattern, const char* contentsPattern);
/// The same for the shelf that holds a picture.
void takePictureFromShelf(Cue& cue);

} // namespace obrin::rooms
