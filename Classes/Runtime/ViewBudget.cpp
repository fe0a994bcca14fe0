/*
 * Limits how many pictures, particles and letters a view may ask for while it is being built. The
 * limits hold as long as a `ViewBudget` object is open; nested ones spend from the outermost.
 * While an `Outside` is open, or with no budget at all, requests are granted uncounted. Each limit
 * logs one warning per outermost budget.
 */
#include "Classes/Runtime/ViewBudget.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

#include <utility>

namespace obrin {

namespace {

/// Of the outermost open budget. Views are built on the main thread only.
struct Spending {
    int depth = 0;
    /// Of `Outside`s, which count against no view.
    int outside = 0;
    int pictures = 0;
    int particles = 0;
    std::size_t letters = 0;
    bool picturesLogged = false;
    bool particlesLogged = false;
    bool lettersRefused = false;
};

Spending spending;

bool counting()
{
    return spending.depth > 0 && spending.outside == 0;
}

} // namespace

ViewBudget::ViewBudget()
{
    // Only the outermost budget clears the counters. `outside` is carried over, because an
    // `Outside` that is already open will still count itself down when it ends.
    if (spending.depth++ == 0)
        spending = {.depth = 1, .outside = spending.outside};
}

ViewBudget::~ViewBudget()
{
    --spending.depth;
}

ViewBudget::Outside::Outside()
{
    ++spending.outside;
}

ViewBudget::Outside::~Outside()
{
    --spending.outside;
}

void ViewBudget::drawWithin(Node* view)
{
    // A view that already has a drawing budget keeps it.
    if (view && !view->drawingBudget())
        view->setDrawingBudget("The view", {.windows = drawnWindows, .textWork = textPaintingSteps});
}

bool ViewBudget::takePicture()
{
    if (picturesSpent())
        return false;
    if (counting())
        ++spending.pictures;
    return true;
}

bool ViewBudget::takeParticles(int count)
{
    if (!counting())
        return true;
    // Compares with what is left, so a huge count cannot overflow a sum. A refused system spends
    // nothing, and a smaller one may still fit later.
    if (count <= maxParticles - spending.particles) {
        spending.particles += count;
        return true;
    }
    if (!std::exchange(spending.particlesLogged, true))
        logWarning("The view asks for more than %d particles; the systems beyond them are left out", maxParticles);
    return false;
}

bool ViewBudget::takeLetters(std::size_t count)
{
    if (!counting())
        return true;
    // Unlike particles, one refusal closes the budget for all later labels, even short ones that
    // would still fit.
    if (!spending.lettersRefused && count <= maxLetters - spending.letters) {
        spending.letters += count;
        return true;
    }
    if (!std::exchange(spending.lettersRefused, true))
        logWarning("The view asks for more than %d letters of labels; the labels beyond them are left out", maxLetters);
    return false;
}

bool ViewBudget::lettersSpent()
{
    return counting() && spending.lettersRefused;
}

bool ViewBudget::picturesSpent()
{
    if (!counting() || spending.pictures < maxPictures)
        return false;
    if (!std::exchange(spending.picturesLogged, true))
        logWarning("The view asks for more than %d pictures; the rest are left out", maxPictures);
    return true;
}

} // namespace obrin
