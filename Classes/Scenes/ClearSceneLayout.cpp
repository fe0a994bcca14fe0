/*
 * Builds the clear screen from the top down, with nearly every size taken from the screen height,
 * and then brings it to life. Each block is placed below the one before it, and the slot left
 * under the buttons is kept for the ad, which is made after the transition. The button and icon
 * menus start transparent, and the animation fades them in. y grows upwards, so going down the
 * screen means subtracting.
 */
#include "Classes/Scenes/ClearScene.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/PromotionManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Random.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"

namespace obrin {

using namespace screens;

namespace {

// Serves both as the number in the picture's file name and as the back whose supplements are added
// to it, so the two stay in step.
constexpr int shownBack = 1;
constexpr Color3B rewardColor{0xef, 0x5a, 0xf7};
constexpr double noticeBorder = 6;
// Compared with `>`, so in the normal collection the review icon first appears at a count of 9.
constexpr int clearsBeforeReview = 8;

Sprite* createNoticeBox(Size size, Label* text)
{
    Sprite* box = ObrinCommon::createBorderSprite(size, noticeBorder);
    text->setAlignment(TextAlign::Center, VerticalAlign::Center);
    text->setPosition(size.center());
    box->addChild(text);
    return box;
}

Action pulse(double scale)
{
    // `scaleTo` takes the final scale, so the node's own scale has to be passed in: at 0.5 a beat
    // swells to 0.525 and returns to 0.5.
    const Action beat = act::sequence({act::scaleTo(0.2, 1.05 * scale), act::scaleTo(0.2, scale)});
    // After 0.3 s, two beats of 0.4 s and a rest of 0.1 s repeat every 0.9 s. It never ends, so it
    // can only stand last in a sequence.
    return act::sequence({act::wait(0.3), act::forever(act::sequence({beat, beat, act::wait(0.1)}))});
}

// The room as the player left it: the sign that said where to go through has done its work.
void removeWayOutSigns(Node& node)
{
    // Walks a copy of the list, because removing a child changes the original during the loop. The
    // handles keep the children alive meanwhile.
    for (const Handle<Node>& child : std::vector(node.children())) {
        if (child->tag() == SupplementsManager::wayOutSignTag)
            child->removeFromParent();
        else
            removeWayOutSigns(*child);
    }
}

} // namespace

/// Everything follows from the height between the room kept for two banners.
struct ClearScene::Measures {
    // Must stay the first member: the defaults below are evaluated in order of declaration and
    // build on it. A height of 1000 with banners of 50 gives usable 900, top 950, margin 36 and a
    // ribbon of 67.5.
    double screenHeight = 0;
    double banner = BannerBridge::getBannerHeight();
    double usable = screenHeight - 2 * banner;
    double top = screenHeight - banner;
    double fontSize = 0.03 * screenHeight;
    double margin = 0.04 * usable;
    double ribbonHeight = 0.075 * usable;
    // Four to three: a usable height of 900 gives 420 x 315.
    Size picture{0.35 * usable / 0.75, 0.35 * usable};
    Size button{0.3 * usable, 0.08 * usable};
    Size panel{0.2 * usable, 0.2 * usable};
};

void ClearScene::createSuccessObject()
{
    // Only the height is given; every other measure follows from its default.
    const Measures measures{.screenHeight = height()};
    const double middle = width() / 2;
    ObrinCommon::addBackGroundImages(this);

    // Comes before the title, which must know how much room the notice leaves it.
    const Node* hardModeNotice = addHardModeNotice(measures);
    const double titleRight = hardModeNotice ? hardModeNotice->boundingBox().left() : width();
    // The title is centred, so it may spread twice the distance from the middle to the notice,
    // less 5%. On a width of 540 with the notice starting at 400, that is 0.95 * 2 * 130 = 247.
    const Node* title = addTitle(measures, 0.95 * 2 * (titleRight - middle));

    const double ribbonTop = title->position().y - measures.margin;
    Sprite* ribbon = createPicture("ribon.png");
    scaleToHeight(ribbon, measures.ribbonHeight);
    ribbon->setPosition({middle, ribbonTop - measures.ribbonHeight / 2});
    addChild(ribbon);

    const double pictureTop = ribbonTop - measures.ribbonHeight - measures.margin;
    addPicture(measures, {middle, pictureTop - measures.picture.height / 2});
    if (hasReleasedNewStage())
        addNewStageNotice(measures, title, hardModeNotice != nullptr);

    const double buttonsTop = pictureTop - measures.picture.height - measures.margin;
    addButtons(measures, buttonsTop - measures.button.height / 2);

    panelSize_ = measures.panel;
    // The vector is the slot's top right corner, and taking off half the size gives its centre. On
    // a width of 540 with a margin of 36, the right edge is at 252 and a slot of 180 is centred at
    // 162, which leaves the right half to the icons.
    panelPosition_ =
        Vec2{middle - measures.margin / 2, buttonsTop - measures.button.height - measures.margin} - panelSize_.center();
    // Reads the panel's size and position, so it must follow them.
    addIcons(measures);
}

Node* ClearScene::addTitle(const Measures& measures, double maxWidth)
{
    Label* title = createLabel(catalogue()->getPlayStageLocalName(), measures.fontSize);
    title->setAlignment(TextAlign::Center);
    // Placed by the height it has before `sizeFit`, so that shrinking a long title does not shift
    // its line.
    title->setPosition({width() / 2, measures.top - 0.6 * title->height() - measures.margin});
    Common::sizeFit(title, maxWidth);
    addChild(title);
    return title;
}

Node* ClearScene::addHardModeNotice(const Measures& measures)
{
    const int stagesLeft = AnalyticsManager::getInstance()->getRestCountForReleaseHard(isFirstClear_);
    if (stagesLeft <= 0 || catalogue()->getSelectedCollectionMode() != CollectionMode::Normal)
        return nullptr;

    const double boxWidth = 0.33 * measures.picture.width;
    const std::string format = Common::localize("Release HARD\nafter %d stages", "HARD解放まで\nあと %d ステージ");
    Label* text = createLabel(formatText(format, stagesLeft), 0.125 * boxWidth);
    text->setFixedWidth(boxWidth);

    Sprite* box = createNoticeBox({boxWidth, boxWidth / 2}, text);
    box->setPosition({width() - 0.6 * boxWidth, measures.top - box->height() / 2 - 0.02 * measures.usable});
    addChild(box);

    // The index of the number's first character, counted from 0 with the line break included:
    // "Release HARD", the break and "after " take 0 to 18, so the number starts at 19; in the
    // Japanese text it starts at 12. Changing either wording means changing its index.
    if (Node* count = text->letter(Common::getLocalizeCode() == "ja" ? 12 : 19)) {
        count->setColor(colors::red);
        count->setScale(1.2);
    }
    return box;
}

void ClearScene::addPicture(const Measures& measures, Vec2 center)
{
    const Size window = measures.picture;
    const double border = 0.04 * window.width;
    // The border is shared between both sides: a window 420 wide gets 16.8 in all, so 8.4 of the
    // frame shows on each side.
    Sprite* frame = Sprite::createRectangle({window.width + border, window.height + border}, ink);
    frame->setPosition(center);
    addChild(frame);

    // The room is fitted to the window by width alone, so whatever is taller than the window has
    // to be cut off by this stencil.
    Sprite* stencil = Sprite::createRectangle(window);
    stencil->setPosition(center);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    addChild(clip);

    // Without a picture the frame stays empty and the rest of the screen is built as usual.
    if (Node* room = EscapeStageSprite::createWithSpriteFileName(formatText("back_%d.png", shownBack))) {
        // The supplements go in before the scaling, so that they shrink together with the room,
        // and before the signs are removed, since the search goes through the room's children.
        SupplementsManager::getInstance()->addSupplementToMain(room, shownBack, true);
        removeWayOutSigns(*room);
        scaleToWidth(room, window.width);
        room->setPosition(center);
        clip->addChild(room);
    }
}

void ClearScene::addNewStageNotice(const Measures& measures, const Node* title, bool belowHardModeNotice)
{
    const Size size = Size{2.5, 1.25} * measures.ribbonHeight;
    Label* text = createLabel(Common::localize("New Stage\nReleased!", "新ステージが\n解放されました!"),
                              0.75 * measures.fontSize, colors::red);
    Common::sizeFit(text, size.width - 3 * noticeBorder);

    // With the hard mode notice in the top right corner the box goes below the title; otherwise
    // its top edge lines up with the title's.
    const double y =
        belowHardModeNotice ? title->position().y - 0.8 * size.height : title->boundingBox().top() - size.height / 2;
    Sprite* box = createNoticeBox(size, text);
    // Starts just beyond the right edge, with its left side on the border of the screen.
    box->setPosition({width() + size.width / 2, y});
    addChild(box);

    // The extra 2% of the usable height is the gap left at the edge once the box is in. The same
    // vector takes it out again: it arrives at 3.5 s, leaves at 6 s and is gone at 6.3 s.
    const Vec2 slide{size.width + 0.02 * measures.usable, 0};
    box->run(act::sequence({
        act::wait(3.0),
        act::easeBackOut(act::moveBy(0.5, -slide)),
        act::wait(2.5),
        act::easeBackIn(act::moveBy(0.3, slide)),
    }));
}

void ClearScene::addButtons(const Measures& measures, double y)
{
    // Asked once and kept, because the call may move the bonus counter.
    const bool offersReward = decideRewardOffer();
    // Two buttons share the row at 0.8 of the width: 270 becomes 216 each.
    const Size size{(offersReward ? 0.8 : 1) * measures.button.width, measures.button.height};
    buttonMenu_ = Menu::create();
    const auto addButton = [&](std::string_view text, Color3B color) {
        // Made without a callback, since the callbacks set below need the finished button.
        TextMenuItem* button = TextMenuItem::create(text, size, color, {.shadow = true, .fontFactor = 0.5}, {});
        buttonMenu_->addChild(button);
        return button;
    };

    // Added before the main button, which makes it the menu's first child and so the one that
    // `showAnimation` drops in.
    if (offersReward) {
        TextMenuItem* reward = addButton(formatText("%d%s", rewardCoins, appText("coin")), rewardColor);
        reward->addSprite("movie_icon.png", Size{0.7, 0.7} * size.height);
        reward->setCallback([this, reward](MenuItem*) { pushRewardButton(reward); });
    }
    const bool toNextTitle = leadsToNextTitle();
    TextMenuItem* main = addButton(toNextTitle ? "NEXT>" : "HOME", palette::accent);
    main->setCallback([this, main, toNextTitle](MenuItem*) { pushMainButton(main, toNextTitle); });

    buttonMenu_->setPosition({width() / 2, y});
    buttonMenu_->alignHorizontally(measures.margin);
    // Until the fade ends the opacity is below 255, and `acceptsTap` refuses the buttons.
    buttonMenu_->setOpacity(0);
    addChild(buttonMenu_);
}

void ClearScene::addIcons(const Measures& measures)
{
    const bool asksForReview = catalogue()->getSelectedCollectionMode() != CollectionMode::Normal ||
                               user()->getClearCount_Normal() > clearsBeforeReview;
    const int count = asksForReview ? 2 : 1;
    // On a narrow screen two icons shrink to share their half of the row.
    const double iconHeight = std::min(0.75 * panelSize_.height, 0.7 * width() / 2 / count);
    // Equal gaps lie before, between and after the icons, with half a margin kept at the edge. On
    // a width of 540 with a slot of 180 and a margin of 36, two icons are 94.5 high and the gaps
    // are (270 - 189 - 18) / 3 = 21.
    const double gap = (width() / 2 - count * iconHeight - measures.margin / 2) / (count + 1);

    subMenu_ = Menu::create();
    const auto addIcon = [&](int index, std::string_view frameName, MenuItem::Callback tapped) {
        Sprite* picture = createPicture(frameName);
        picture->setColor(ink);
        MenuItem* icon = MenuItemScale::create(picture, picture, std::move(tapped));
        icon->setName(frameName);
        scaleToHeight(icon, iconHeight);
        const double iconWidth = icon->boundingBox().size.width;
        // Positions are centres, hence half the icon's width on top of the middle of the screen.
        // The y is the ad slot's, so the icons and the ad share a row.
        icon->setPosition({(width() + iconWidth) / 2 + gap + index * (iconWidth + gap), panelPosition_.y});
        subMenu_->addChild(icon);
        return icon;
    };
    addIcon(0, "share.png", [](MenuItem*) { pushShare(); });
    // Stays empty when no review is asked for, which `showAnimation` checks before making it
    // pulse.
    if (asksForReview)
        reviewIcon_ = addIcon(1, "review.png", [this](MenuItem*) { showReviewAlert(); });
    subMenu_->setOpacity(0);
    addChild(subMenu_);
}

void ClearScene::createAd()
{
    // Builds other than release always take the promotion icon instead of the panel. If there is
    // no icon to show either, the slot stays empty.
    if (randomInt(0, 10) <= 7 && DebugManager::getInstance()->getBuildMode() == BuildMode::Release) {
        showPanel();
    } else if (MenuItemScale* icon = PromotionManager::getIconMenu()) {
        scaleToWidth(icon, panelSize_.width);
        icon->setPosition(panelPosition_);
        Menu* menu = Menu::create({icon});
        menu->setName("housead");
        addChild(menu);
    }
}

void ClearScene::showPanel() const
{
    // The host measures from the top left corner.
    const Vec2 corner = Vec2{panelPosition_.x, height() - panelPosition_.y} - panelSize_.center();
    // On a height of 1000, a slot of 180 centred at (162, 400) has its corner at (72, 510): 1000 -
    // 400 - 90.
    BannerBridge::showNativeAdvanceAd("clear", corner, panelSize_);
}

void ClearScene::showAnimation()
{
    Common::playSE("clap.mp3");
    createParticle();

    // The menus are fully visible after 0.5 s, the moment at which the first button lands.
    const Action appear = act::sequence({act::wait(0.3), act::fadeIn(0.2)});
    buttonMenu_->run(appear);
    subMenu_->run(appear);

    const double scale = buttonMenu_->scale();
    const auto land = [] {
        Common::playSE("pop_5.mp3");
        NativeBridge::vibration3D(false);
    };
    // The reward button when one is offered, otherwise the main button.
    Node* first = buttonMenu_->childAt(0);
    first->setScale(1.25 * scale);
    // The endless pulse has to come last. Sound and vibration are tied to the end of the
    // shrinking, so they stay with the landing if its time is changed.
    run(act::on(first, act::sequence({
                           act::wait(0.3),
                           act::easeIn(act::scaleTo(0.2, scale), 1.5),
                           act::call(land),
                           act::wait(0.2),
                           pulse(scale),
                       })));

    // Once the review page has been opened the icon remains usable but keeps still.
    if (reviewIcon_ && !hasReviewed())
        reviewIcon_->run(pulse(reviewIcon_->scale()));
}

void ClearScene::createParticle()
{
    ObrinCommon::clearParticleAction(this, -1);
}

} // namespace obrin
