#include "Tests/Sweep/CostCases.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Engine/Actions/StepBudget.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/MixerAudio.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Support/Engine/JpegWriter.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/PngWriter.h"
#include "Tests/Support/Engine/SoundWriter.h"
#include "Tests/Sweep/FrameBudgets.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <thread>

namespace obrin {
namespace {

/// The most entries that one list of a title may hold.
constexpr int longest = 1000;
/// Long enough for the heavy particle systems to be full.
constexpr int framesToFill = 20;

/// The cells of the back's areas.
enum Cell { witness = 0, reload = 1 };

ValueVector repeated(const Value& entry, int times = longest)
{
    return ValueVector(static_cast<std::size_t>(times), entry);
}

/// Every switch names the same pictures, so that a small archive holds them all. Pictures of a supplement's name are of
/// the view's size; others are small frames, which are scaled up to cover the view all the same.
ValueMap switchesOfAThousandOverlays(const char* name = "sup_1_switch")
{
    return {{"sprites", repeated(ValueMap{{"name", name}, {"count", longest}, {"addType", 1}, {"index", longest}})}};
}

ValueMap group(const Value& sprite)
{
    return {{"sprites", repeated(sprite)}};
}

ValueVector heavyParticles()
{
    return repeated(ValueMap{{"name", "heavy.plist"}, {"x", 0.5}, {"y", 0.5}});
}

/// The cheapest file of a page of the longest side: one bit a pixel, all white.
std::string blankOneBitPng()
{
    return writePng({.side = Image::longestSide, .bitDepth = 1, .colorType = 0});
}

/// The dearest page of the longest side in a small file (3.4 MB): 16 bits a sample of colour and alpha, interlaced,
/// every row with the dearest filter.
std::string deepInterlacedPng()
{
    return writePng({.side = Image::longestSide, .bitDepth = 16, .colorType = 6, .interlaced = true, .paeth = true});
}

/// A grey page of the longest side in the encoder's own progression, of six scans over its one component.
std::string progressiveGreyJpeg()
{
    return writeJpeg(
        {.size = {Image::longestSide, Image::longestSide}, .samples = JpegShape::Samples::Grey, .isProgressive = true},
        [](int, std::span<std::uint8_t> row) { std::ranges::fill(row, 200); });
}

/// The picture with its last scan said again until it has `scans`.
std::string withScans(const std::string& picture, int scans)
{
    int had = 0;
    for (std::size_t at = picture.find("\xff\xda"); at != picture.npos; at = picture.find("\xff\xda", at + 2))
        ++had;
    const std::size_t lastScan = picture.rfind("\xff\xda");
    const std::size_t end = picture.size() - 2;
    std::string more = picture.substr(0, end);
    for (int scan = had; scan < scans; ++scan)
        more += picture.substr(lastScan, end - lastScan);
    return more + picture.substr(end);
}

} // namespace

CostCases::CostCases()
{
    Common::limitPictures();
    writeResource("heavy.plist", fromJson(R"({"textureFileName": "spark.png", "count": 10000, "life": [0.25, 0],
                                             "duration": -1})"));
    resetPeakMemory();
    // A flag to witness that the room plays, and a tap that builds the back again.
    title.addBack(1, "{}", R"([{"enFlagID": 10}, {"enFlagID": 9, "needReload": true}])");
}

void CostCases::frame(std::string_view what, const std::function<void()>& call)
{
    // One window for the whole run, of the default size, which outlives the engine of each case.
    static OffscreenCanvas* const canvas = new OffscreenCanvas(0.5);
    const FrameCounter counter(canvas->renderer());
    const auto start = std::chrono::steady_clock::now();
    call();
    Director::getInstance()->tick(frameSeconds);
    canvas->drawScene();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    measure(counter.cost(what, took.count()));
}

void CostCases::enter()
{
    frame("entering the title", [this] {
        playTitle(title, FixtureTitle::key);
        Director::getInstance()->replaceScene(GameScene::createScene());
    });
    ASSERT_NE(GameScene::running(), nullptr);
}

void CostCases::pass(int frames)
{
    for (int count = 0; count < frames; ++count)
        frame("a frame of play", [] {});
}

/// Builds the back a second time, and plays on it.
void CostCases::playOn()
{
    frame("the back built again", [this] { tap(cell(reload)); });
    EXPECT_TRUE(flag(9));
    frame("a tap on the back", [this] { tap(cell(witness)); });
    EXPECT_TRUE(flag(10)) << "the rest of the room no longer plays";
}

/// Opens the item's close-up from the bar.
void CostCases::openCloseUp(int id)
{
    data().addNewItem(id);
    pass(1);
    for (const char* what : {"selecting the item", "opening its close-up"})
        frame(what, [this, id] { tap(stage().topMenu()->itemBox(id)); });
    EXPECT_NE(popUp(), nullptr);
}

void CostCases::everyListAtItsLargestAtOnce()
{
    ValueMap& back = backEntry();
    back.set("supplements", ValueMap{{"0", repeated("sup_1_flat.png")}});
    back.set("supplements_temporary", repeated(ValueMap{{"key", "t"}, {"value", 0}, {"name", "sup_1_temporary.png"}}));
    back.set("supplements_other", repeated(ValueMap{{"key", "o"}, {"value", 0}, {"name", "sup_1_other.png"}}));
    back.set("supplements_custom", repeated(ValueMap{{"name", "sup_1_custom.png"}, {"x", 0.5}, {"y", 0.5}}));
    back.set("anchorSprites", ValueMap{{"name", "sup_1_anchor"}, {"sprites", repeated(ValueMap{{"x", 0.5}})}});
    back.set("clippingNodes", repeated(ValueMap{{"name", "sup_1_window.png"},
                                                {"supplements", repeated(ValueMap{{"name", "sup_1_sky.png"}}, 10)}}));
    back.set("switchSprites", switchesOfAThousandOverlays());
    back.set("rotateSprites", group(ValueMap{{"name", "sup_1_dial.png"}, {"angle", 90}}));
    back.set("changingSprites",
             ValueMap{{"name", "sup_1_reel"}, {"sprites", repeated(ValueMap{{"indexs", ValueVector{0, 1}}})}});
    back.set("orderSprites", group(ValueMap{{"name", "sup_1_piece.png"}}));
    back.set("dragSprites", group(ValueMap{{"name", "piece.png"}, {"x", 0.5}, {"y", 0.5}}));
    back.set("sliderSprites",
             group(ValueMap{{"name", "sup_1_slider.png"}, {"positions", repeated(ValueMap{{"x", 0.5}}, 10)}}));
    back.set("useInput", group(ValueMap{{"name", "sup_1_button.png"}}));
    back.set("particles", heavyParticles());
    title.addItem(1, "{}");
    ValueMap& item = title.items.edit("1").editMap();
    item.set("supplements", ValueMap{{"0", repeated("sup_near.png")}});
    item.set("supplements_custom", repeated(ValueMap{{"name", "sup_seal.png"}}));
    item.set("switchSprites", switchesOfAThousandOverlays());
    item.set("rotateSprites", group(ValueMap{{"name", "sup_dial.png"}}));
    item.set("particles", heavyParticles());

    enter();
    pass(framesToFill);
    playOn();
    openCloseUp(1);
    pass(framesToFill);
}

// Each picture of the back on a page of its own, each page of the longest side: a PNG of the dearest kind, plain PNGs,
// a progressive JPEG as the encoder makes it, one of the most passes that a picture may take and one of the most scans.
// What the budget has no room for draws as nothing, what it has room for shows, and none of it outlives the title.
void CostCases::theHeaviestPictureInEverySlot()
{
    const std::string png = blankOneBitPng();
    const std::string deepPng = deepInterlacedPng();
    const std::string jpeg = progressiveGreyJpeg();
    const std::string resources = formatText(
        "Titles/%s%s_resource/", EscapeDataManager::transformFileToDirectory(FixtureTitle::key), FixtureTitle::key);
    // The pages of each kind are numbered from 0, as the title's atlases are.
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"back_1.png", deepPng},
        {"sup_1_flat.png", png},
        {"sup_1_custom.png", png},
        {"sup_1_dial.png", jpeg},
        {"sup_1_piece.png", png},
        {"sup_1_window.png", withScans(jpeg, 24)},
        {"sup_1_sky.png", withScans(jpeg, 500)},
    };
    int pngs = 0;
    int jpegs = 0;
    for (const auto& [picture, bytes] : pages) {
        const bool isPng = bytes == png || bytes == deepPng;
        const std::string atlas = isPng ? formatText("atlas_p%d", pngs++) : formatText("atlas_j%d", jpegs++);
        this->resources.write(resources + atlas + (isPng ? ".png" : ".jpg"), bytes);
        title.files.set(atlas + ".plist",
                        ValueMap{{"frames", ValueMap{{picture, ValueMap{{"width", 540}, {"height", 810}}}}}});
    }
    ValueMap& back = backEntry();
    back.set("supplements", ValueMap{{"0", ValueVector{"sup_1_flat.png"}}});
    back.set("supplements_custom", ValueVector{ValueMap{{"name", "sup_1_custom.png"}, {"x", 0.5}, {"y", 0.5}}});
    back.set("rotateSprites", group(ValueMap{{"name", "sup_1_dial.png"}}));
    back.set("orderSprites", group(ValueMap{{"name", "sup_1_piece.png"}}));
    back.set("clippingNodes", ValueVector{ValueMap{{"name", "sup_1_window.png"},
                                                   {"supplements", ValueVector{ValueMap{{"name", "sup_1_sky.png"}}}}}});
    PictureBudget& budget = *PictureBudget::getInstance();
    const std::int64_t bytesBefore = budget.bytesInUse();
    resetPeakMemory();

    frame("entering the title", [this] {
        playTitle(title, FixtureTitle::key);
        EscapeDataManager::getInstance()->manageCacheAtlas(true);
        Director::getInstance()->replaceScene(GameScene::createScene());
    });
    ASSERT_NE(GameScene::running(), nullptr);
    pass(framesToFill);
    // A page too dear for the main thread comes once the worker thread has decoded it.
    Director::getInstance()->finishPendingWork();
    pass(2);
    EXPECT_GT(budget.bytesInUse(), bytesBefore) << "no page was shown";
    playOn();
    pass(2);

    frame("leaving the title", [] {
        Director::getInstance()->replaceScene(Scene::create());
        EscapeDataManager::getInstance()->manageCacheAtlas(false);
    });
    pass(2);
    // A page that the worker thread is decoding gives its bytes back once it is done.
    Director::getInstance()->finishPendingWork();
    pass(1);
    EXPECT_EQ(budget.bytesInUse(), bytesBefore) << "a page outlives its title";
}

// The heaviest sounds that a file of the game could hold, in every slot where a title names one: 150 kB of samples at
// 1 Hz as the title's music, a module of 4 kB that never ends as the back's loop, and 150 kB at 10 Hz as the sound of
// each area, played through the mixer. What a clip decodes to is bounded and decoded beside the game;
// what only decoding could measure is streamed or refused, and the room plays on.
void CostCases::theHeaviestSoundInEverySlot()
{
    std::unique_ptr<AudioBackend> backend = openMixerAudio();
    ASSERT_NE(backend, nullptr);
    const AudioBackend& mixer = *backend;
    Audio::getInstance()->setBackend(std::move(backend));
    resources.write("slowest.wav", soundWriter::wave(1, 150'000));
    resources.write("endless.mod", soundWriter::endlessModule());
    resources.write("slow.wav", soundWriter::wave(10, 150'000));
    title.stage.set("bgm", "slowest.wav");
    title.addBack(
        1, R"({"bgm": {"name": "endless.mod"}})",
        R"([{"enFlagID": 10, "playSE": "slow.wav"}, {"enFlagID": 9, "needReload": true, "playSE": "slow.wav"}])");

    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
    // The areas' clip comes once it is decoded beside the game, and holds no more than a clip may.
    for (int patience = 1000; patience > 0 && largestClipBytes(mixer) == 0; --patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pass(1);
    }
    EXPECT_GT(largestClipBytes(mixer), 0) << "the areas' sound never came";
    EXPECT_LE(largestClipBytes(mixer), mostClipBytes);
}

void CostCases::aThousandSwitchesOfAThousandOverlays()
{
    backEntry().set("switchSprites", switchesOfAThousandOverlays());
    enter();
    pass(2);
    playOn();
}

void CostCases::theHeaviestParticleFileInEverySlot()
{
    backEntry().set("particles", heavyParticles());
    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
}

void CostCases::piledStatesOfSmallFramesThatCoverTheView()
{
    backEntry().set("switchSprites", switchesOfAThousandOverlays("dot"));
    enter();
    pass(2);
    playOn();
}

void CostCases::particlesOfTheHeaviestFileThatCoverTheView()
{
    constexpr int systems = 5;
    backEntry().set(
        "particles",
        repeated(ValueMap{{"name", "heavy.plist"}, {"x", 0.5}, {"y", 0.5}, {"startSize", 100}, {"finishSize", 100}},
                 systems));
    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
}

void CostCases::theMostLabelsOfTheLargestFontWithOutlines()
{
    backEntry().set(
        "labelSupplements",
        ValueMap{{"fontSize", 1}, {"enableOutline", true}, {"labels", repeated(ValueMap{{"x", 0.2}, {"y", 0.2}})}});
    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
}

// Pictures that change faster than any frame: a frame, and one stalled as long as the main loop lets a frame be, show
// where each cycle has got, and cost the frame its budget of steps, not a stop at every change.
void CostCases::picturesChangingEvery(double seconds)
{
    constexpr double stalledFrame = 0.15;
    backEntry().set("changingSprites", ValueMap{{"name", "sup_1_reel"},
                                                {"delay", 0},
                                                {"duration", seconds},
                                                {"sprites", repeated(ValueMap{{"indexs", ValueVector{0, 1, 2}}})}});
    enter();
    pass(framesToFill);
    frame("a stalled frame", [] { Director::getInstance()->tick(stalledFrame - frameSeconds); });
    playOn();

    const auto& pictures = SupplementsManager::getInstance()->getChangingSprites();
    ASSERT_EQ(pictures.size(), std::size_t{longest});
    EXPECT_FALSE(pictures.back()->getStoped());
    // Past the budget, each picture takes a stop at the frame's end and the few rounds it still plays.
    EXPECT_LE(StepBudget::getInstance()->mostInAFrame(), StepBudget::mostStepsPerFrame + 5 * longest);
}

void CostCases::aThousandPicturesChangingEveryMicrosecond()
{
    picturesChangingEvery(1.01e-6);
}

void CostCases::aThousandPicturesChangingEveryTenMicroseconds()
{
    picturesChangingEvery(1e-5);
}

/// Each label names the game's own font, one of the largest files that it has, in a way of its own:
/// "fonts//HGRSMP.TTF", "fonts///HGRSMP.TTF" and so on.
void CostCases::theGamesFontByAThousandSpellings()
{
    FileSystem::getInstance()->addSearchPath(OBRIN_BUILD_DIR "/Resources/");
    ValueVector labels;
    for (int slashes = 1; slashes <= longest; ++slashes) {
        const std::string font = "fonts" + std::string(static_cast<std::size_t>(slashes), '/') + "HGRSMP.TTF";
        labels.push_back(ValueMap{{"x", 0.2}, {"y", 0.2}, {"fontPath", font}});
    }
    backEntry().set("labelSupplements", ValueMap{{"labels", labels}});
    enter();
    pass(2);
    playOn();
}

/// Counters are often of a bitmap font. Here every label is of one, whose file is of the largest size.
void CostCases::theLargestBitmapFontOnEveryLabel()
{
    constexpr std::size_t largestBitmapFont = 8 << 20;
    std::string font = "common lineHeight=32\npage id=0 file=\"digits.png\"\n";
    for (int letter = 0;; ++letter) {
        const std::string line = formatText("char id=%d x=0 y=0 width=8 height=8 xadvance=8\n", letter);
        if (font.size() + line.size() > largestBitmapFont)
            break;
        font += line;
    }
    resources.write("digits.png", Image({8, 8}, {255, 255, 255, 255}).encodePng());
    resources.write("digits.fnt", font);
    backEntry().set(
        "labelSupplements",
        ValueMap{{"useBM", true}, {"fontPath", "digits.fnt"}, {"labels", repeated(ValueMap{{"x", 0.2}, {"y", 0.2}})}});
    enter();
    pass(2);
    playOn();
}

void CostCases::aLabelOfThirtyMillionLetters()
{
    constexpr std::size_t letters = 30'000'000;
    backEntry().set(
        "labelSupplements",
        ValueMap{{"labels",
                  ValueVector{ValueMap{{"x", 0.5}, {"y", 0.5}, {"strings", ValueVector{std::string(letters, 'W')}}}}}});
    enter();
    EXPECT_TRUE(logged("keeps its first")) << "the text never reached its label";
    pass(framesToFill);
    playOn();
    pass(framesToFill);
}

/// Each label is one letter under 9,999 accents, which paint where it stands: a text of the most letters that a label
/// holds, in a small font, so that the painting budget lets a few labels be painted in each frame and the rest wait.
void CostCases::aThousandLabelsOfALetterUnderTenThousandAccents()
{
    std::string text = "W";
    for (std::size_t accent = 1; accent < Label::mostLetters; ++accent)
        text += "\u0301";
    backEntry().set("labelSupplements",
                    ValueMap{{"fontSize", 0.004},
                             {"labels", repeated(ValueMap{{"x", 0.5}, {"y", 0.5}, {"strings", ValueVector{text}}})}});
    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
}

/// Counters of a bitmap font of the game's, each of the most letters that a label holds.
void CostCases::aThousandBitmapFontLabelsOfTenThousandLetters()
{
    resources.write("digits.png", Image({8, 8}, {255, 255, 255, 255}).encodePng());
    resources.write("digits.fnt", "common lineHeight=8\npage id=0 file=\"digits.png\"\n"
                                  "char id=48 x=0 y=0 width=8 height=8 xadvance=1\n");
    backEntry().set(
        "labelSupplements",
        ValueMap{
            {"useBM", true},
            {"fontPath", "digits.fnt"},
            {"labels", repeated(ValueMap{
                           {"x", 0.5}, {"y", 0.5}, {"strings", ValueVector{std::string(Label::mostLetters, '0')}}})}});
    // They are drawn letter by letter in every frame alike, so a few frames show what every frame costs.
    constexpr int framesAlike = 3;
    enter();
    pass(framesAlike);
    playOn();
    pass(framesAlike);
}

const std::vector<CostCase>& costCases()
{
    static const std::vector<CostCase> cases{
        {"EveryListAtItsLargestAtOnce", &CostCases::everyListAtItsLargestAtOnce},
        {"TheHeaviestPictureInEverySlot", &CostCases::theHeaviestPictureInEverySlot},
        {"TheHeaviestSoundInEverySlot", &CostCases::theHeaviestSoundInEverySlot},
        {"AThousandSwitchesOfAThousandOverlays", &CostCases::aThousandSwitchesOfAThousandOverlays},
        {"TheHeaviestParticleFileInEverySlot", &CostCases::theHeaviestParticleFileInEverySlot},
        {"PiledStatesOfSmallFramesThatCoverTheView", &CostCases::piledStatesOfSmallFramesThatCoverTheView},
        {"ParticlesOfTheHeaviestFileThatCoverTheView", &CostCases::particlesOfTheHeaviestFileThatCoverTheView},
        {"TheMostLabelsOfTheLargestFontWithOutlines", &CostCases::theMostLabelsOfTheLargestFontWithOutlines},
        {"AThousandPicturesChangingEveryMicrosecond", &CostCases::aThousandPicturesChangingEveryMicrosecond},
        {"AThousandPicturesChangingEveryTenMicroseconds", &CostCases::aThousandPicturesChangingEveryTenMicroseconds},
        {"TheGamesFontByAThousandSpellings", &CostCases::theGamesFontByAThousandSpellings},
        {"TheLargestBitmapFontOnEveryLabel", &CostCases::theLargestBitmapFontOnEveryLabel},
        {"ALabelOfThirtyMillionLetters", &CostCases::aLabelOfThirtyMillionLetters},
        {"AThousandLabelsOfALetterUnderTenThousandAccents",
         &CostCases::aThousandLabelsOfALetterUnderTenThousandAccents},
        {"AThousandBitmapFontLabelsOfTenThousandLetters", &CostCases::aThousandBitmapFontLabelsOfTenThousandLetters},
    };
    return cases;
}

} // namespace obrin
