#pragma once

namespace obrin {

/// How the stage's picture is replaced when the back changes. Any other number in the data cuts, like the arrows.
enum class ReplaceType {
    /// These two redraw the view that is there.
    InPlace = 0,
    Default = 1,
    /// A new view takes over at once.
    Left = 2,
    Right = 3,
    FadeIn = 4,
    BlackCurtain = 5,
};

} // namespace obrin
