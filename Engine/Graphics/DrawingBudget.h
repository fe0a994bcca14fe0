#pragma once

#include "Engine/Base/Geometry.h"

#include <cstddef>
#include <string>

namespace obrin {

/// The area, in the window's points, that the triangles (three corners each, in the window's points) fill within
/// `place`.
double areaWithin(const Vec2* corners, std::size_t count, const Rect& place);

/// What one part of the scene, such as a view of a room, may cost to draw in one frame, whatever it holds: the area
/// that its pictures, particles and texts fill, each clipped to the part's place on the screen and summed over every
/// layer, and the work of painting its texts. A node that holds one draws its tree within it
/// (`Node::setDrawingBudget`); one within another counts against both.
///
/// What would fill more is left out of the frame, the upper layers first; a text whose painting does not fit waits
/// for a later frame. Either is logged once for the part, and the rest of the scene draws as usual.
class DrawingBudget {
public:
    struct Limits {
        /// In whole windows: the game's 1080 x 2160 points, filled once.
        double windows = 0;
        /// Pixel steps of painting texts (`paintingWork`).
        double textWork = 0;
    };

    /// `what` names the part in the log.
    DrawingBudget(std::string what, Limits limits);

    const Limits& limits() const { return limits_; }

    /// A new frame: what it fills is counted from nothing. `place` is where the part lies, in the window's points.
    void startFrame(const Rect& place);
    /// Takes the area, in the window's points, of the triangles (three corners each, in the window's points) within
    /// the place. False, and nothing taken, when they do not fit; from then on nothing fits in this frame.
    bool takeArea(double area);
    /// The area that the triangles fill within the part's place.
    double areaWithin(const Vec2* corners, std::size_t count) const;
    /// Whether so much area would still fit.
    bool fitsArea(double area) const;
    bool fitsTextWork(double work) const;
    /// Takes painting work; false, and nothing taken, when it does not fit what is left of this frame's. A text that
    /// needs more than a whole frame's is never painted. Work that comes back in every frame, such as a bitmap font's
    /// letters, is `everyFrame`.
    bool takeTextWork(double work, bool everyFrame = false);
    /// Whether a later frame may paint so much: what the texts that come back in every frame leave of one.
    bool fitsTextWorkOfAFrame(double work) const;

    /// The most that one frame has filled, in whole windows, and painted, since the budget was made.
    double mostWindows() const;
    double mostTextWork() const { return mostTextWork_; }

private:
    std::string what_;
    Limits limits_;
    Rect place_;
    double areaSpent_ = 0;
    double workSpent_ = 0;
    /// Of what comes back in every frame: in this frame, and in the frame before.
    double everyFrameSpent_ = 0;
    double everyFrameBefore_ = 0;
    double mostArea_ = 0;
    double mostTextWork_ = 0;
    bool isFull_ = false;
    bool areaLogged_ = false;
    bool workLogged_ = false;
};

} // namespace obrin
