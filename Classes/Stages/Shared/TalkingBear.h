#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// The bear that several rooms keep on back 142 bounces while its bubble shows.
Handler letBearSpeak();

} // namespace obrin::rooms
