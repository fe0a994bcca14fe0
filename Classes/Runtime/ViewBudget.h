#pragma once

#include "Engine/Graphics/DrawingBudget.h"

#include <cstddef>

namespace obrin {

class Node;

/// What the data of one view may make, whatever its fields multiply to: a thousand switches of a thousand states
/// each are all within their ranges. A view is a back or an item close-up, with all its supplements and gadgets, or
/// the icons of the item bar.
///
/// A budget is open while a `ViewBudget` lives; one opened within another counts against the outer one, so that a
/// builder called on its own is bounded as well as the whole view. What is over the budget is not made, with one line
/// in the log for the view, and the rest of the room plays. What a view costs to draw is bounded in every frame as
/// well, whatever it holds and however its script moves or scales it (`drawWithin`).
class ViewBudget {
public:
    /// Pictures of the room: supplements, gadgets and their overlays. The heaviest view of the starter titles has 46
    /// with all its flags set, a real room a few dozen; this is four times a switch of a thousand states drawn in
    /// overlays, the most one entry may ask for. What they may fill is bounded by `drawnWindows`.
    static constexpr int maxPictures = 4000;
    /// Particles alive at once. The starter titles' heaviest view has 240; this is five systems of the most that one
    /// system keeps, 10,000.
    static constexpr int maxParticles = 50'000;
    /// Letters of the view's labels, as they are made. The starter titles' heaviest view has a few dozen; this is a
    /// hundred labels of the most letters that one holds, laid out in a tenth of a second and held in 40 MB.
    static constexpr int maxLetters = 1'000'000;

    /// The area that a view's pictures, particles and texts fill in a frame, in whole windows (`DrawingBudget`). The
    /// starter titles' heaviest view fills 1.5; this draws in about a third of a second on the software renderer at
    /// the default 540 x 1080, on two threads.
    static constexpr double drawnWindows = 50;
    /// The work of painting a view's texts in a frame, in pixel steps (`paintingWork`). The starter titles' heaviest
    /// view takes about 100,000; this is a quarter of a second at most. Texts beyond it wait for later frames.
    static constexpr double textPaintingSteps = 30'000'000;

    /// The view and everything in it are drawn within the two from now on; one that has a budget keeps it.
    static void drawWithin(Node* view);

    ViewBudget();
    ~ViewBudget();
    ViewBudget(const ViewBudget&) = delete;
    ViewBudget& operator=(const ViewBudget&) = delete;

    /// What is made while it lives counts against no view: what the player must always have, such as an item's icon.
    class Outside {
    public:
        Outside();
        ~Outside();
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;
    };

    /// Takes one picture from the open budget. False once it is spent; always true while none is open.
    static bool takePicture();
    /// Takes room for this many particles; false, and nothing taken, when they no longer fit.
    static bool takeParticles(int count);
    /// Takes the letters of a label just made; false, and nothing taken, when they no longer fit. From then on the
    /// letters are spent.
    static bool takeLetters(std::size_t count);
    /// Whether a label was refused its letters, so that a builder that is about to make one may stop.
    static bool lettersSpent();
    /// Whether the open budget has no picture left, so that a builder that is about to make one may stop walking its
    /// lists.
    static bool picturesSpent();
};

} // namespace obrin
