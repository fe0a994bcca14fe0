#pragma once

namespace obrin {

/// The view that a piece of a room is built for.
enum class ShowType { Live, AnswerPreview, AnswerDialog, Photo, HintPreview, HintDialog, ItemIcon, ItemPopUp };

} // namespace obrin
