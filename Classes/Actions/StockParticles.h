#pragma once

#include "Classes/Actions/StockTypes.h"

/// What flies when a tool is at work. Points are fractions of the node, which may be null.
namespace obrin::stockParticles {

/// A frame of a loaded atlas, or else a file.
void setPicture(ParticleSystem& system, std::string_view name);

void addDirt(Node* view, Vec2 spot, Color4F color);
void addDust(Node* view, Vec2 spot, Vec2 spread);
/// The water is added to the can, so that it pours from the spout while the can moves.
ParticleSystem* addPouringWater(Node* can, Vec2 spout, double angle, double speed);

} // namespace obrin::stockParticles
