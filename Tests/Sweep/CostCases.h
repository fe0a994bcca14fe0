#pragma once

#include "Engine/Graphics/DrawingBudget.h"
#include "Engine/Graphics/Image.h"
#include "Tests/Runtime/StageTest.h"

#include <functional>
#include <string_view>
#include <vector>

namespace obrin {

class AudioBackend;

/// What one frame of a cost case took: its wall time, drawing included, and what the budgets counted of it.
struct FrameCost {
    std::string_view what;
    double seconds = 0;
    /// What the frame filled, in whole windows, and painted of texts, in pixel steps, outside the views' budgets.
    DrawingBudget::Limits outside;
    /// The budget of each view of the scene, the outermost of views within views.
    std::vector<const DrawingBudget*> views;
    /// Pixel passes that the main thread decoded in the frame.
    DecodingWork decoded = 0;
};

/// Titles whose fields, each within its range, multiply to the most that a view can cost: a thousand switches of a
/// thousand overlays each, a thousand particle entries that each name the heaviest file, an atlas page of the longest
/// side behind every picture, a thousand labels of the largest font with outlines, the heaviest sound in every slot.
/// Each case enters its title with the game's budgets, plays and draws it at the window's default size, checks that the
/// rest of the room plays, and hands every frame to `measure`.
class CostCases : public StageTest {
public:
    void everyListAtItsLargestAtOnce();
    void theHeaviestPictureInEverySlot();
    void theHeaviestSoundInEverySlot();
    void aThousandSwitchesOfAThousandOverlays();
    void theHeaviestParticleFileInEverySlot();
    void piledStatesOfSmallFramesThatCoverTheView();
    void particlesOfTheHeaviestFileThatCoverTheView();
    void theMostLabelsOfTheLargestFontWithOutlines();
    void aThousandPicturesChangingEveryMicrosecond();
    void aThousandPicturesChangingEveryTenMicroseconds();
    void theGamesFontByAThousandSpellings();
    void theLargestBitmapFontOnEveryLabel();
    void aLabelOfThirtyMillionLetters();
    void aThousandLabelsOfALetterUnderTenThousandAccents();
    void aThousandBitmapFontLabelsOfTenThousandLetters();

protected:
    CostCases();

    virtual void measure(const FrameCost& frame) = 0;

private:
    ValueMap& backEntry() { return title.backs.edit("1").editMap(); }
    /// Runs the call, the frame after it and its drawing.
    void frame(std::string_view what, const std::function<void()>& call);
    void enter();
    void pass(int frames);
    void playOn();
    void openCloseUp(int id);
    void picturesChangingEvery(double seconds);
};

struct CostCase {
    const char* name;
    void (CostCases::*play)();
};

/// Every case, for a run that goes through them all.
const std::vector<CostCase>& costCases();

} // namespace obrin
