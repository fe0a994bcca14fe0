#pragma once

// All that a room needs. Docs/WritingARoom.md shows how the parts fit.

#include "Classes/Actions/StageRegistry.h"
#include "Classes/Stages/Shared/Answers.h"
#include "Classes/Stages/Shared/Clears.h"
#include "Classes/Stages/Shared/CloseUps.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Classes/Stages/Shared/Kit/RoomScript.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
