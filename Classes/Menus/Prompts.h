#pragma once

#include "Engine/Base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

class CustomAlert;
class Label;
class Node;

/// A button of a dialog, and what follows once the dialog has closed on it.
struct Choice {
    std::string title;
    std::function<void()> action = {};
};

/// Short for `ObrinCommon::getSystemMessage`.
std::string appText(std::string_view key);

/// Shows a dialog with one button, or several side by side, over the parent (null: the running scene).
CustomAlert* showNotice(Node* parent, std::string_view title, std::string_view message, Choice button = {"CLOSE"});
CustomAlert* showChoices(Node* parent, std::string_view title, std::string_view message, std::vector<Choice> choices);
CustomAlert* showStackedChoices(Node* parent, std::string_view title, std::string_view message,
                                std::vector<Choice> choices);

/// Covers the parent with a loading layer until the function that is given back is called. That function keeps the
/// parent alive, so whoever waits for the cloud may go on using it.
std::function<void()> coverWhileLoading(Node* parent);

/// Lets the text wrap at the room's width, and shrinks its font in steps of 5% until it is no higher than the room, or
/// until it reaches the least size. It is laid out a few times, however many steps that takes.
void fitInto(Label* label, Size room);

} // namespace obrin
