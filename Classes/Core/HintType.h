#pragma once

namespace obrin {

/// What an entry of a flag's hint list tells the player.
enum class HintType { Plain, Location, GetItem, UseItem, UseCamera, Answer, Commentary };

} // namespace obrin
