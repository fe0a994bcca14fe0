#pragma once

#include "Engine/Scene/Node.h"

/// What a player would see of the running game. Nothing here changes it.
namespace obrin::replay::sight {

/// "splash", "loading", "stage", "clear" or "collection"; empty before the first scene.
std::string scene();

/// In words, what the player has to wait for: a transition, a layer that swallows touches, a download or a worker
/// task. Empty when it is the game that waits.
std::string whatIsPending();

/// The dialog or the host's panel that is in front of all others; null when none is open.
Node* frontDialog();

/// The visible nodes whose centre is on screen and not behind a dialog, in drawing order.
NodeList nodesInReach();
/// The texts among them.
std::vector<std::string> texts();

Vec2 centerOf(const Node& node);
/// These are empty for a node that shows no such thing.
std::string_view textOf(const Node& node);
std::string_view pictureOf(const Node& node);
/// Whether the node is no part of a button that is switched off.
bool isEnabled(const Node& node);

} // namespace obrin::replay::sight
