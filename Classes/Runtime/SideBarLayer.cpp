/*
 * Builds the side menu and runs its movements: a bar of buttons slides in from one edge while a
 * photo fades in beside it. init marks the side bar as showing in DataManager, puts the backdrop,
 * the bar and the photo in place unseen, and lets show bring them in; close plays this backwards,
 * clears the mark, calls onClosed_ and removes the layer. isAnimated_ is the gate between the
 * movements: it is cleared when one starts and set when the menu stands ready. The sign from
 * inwards lets the same sums serve both edges.
 */
#include "Classes/Runtime/SideBarLayer.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/BarButton.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemToggle.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr double margin = 3;
constexpr Color3B barColor{10, 10, 10};
constexpr int dimmedOpacity = 100;
constexpr double slideSeconds = 0.1;
/// Height over width, of the photo and of its frame.
constexpr double photoAspect = 1.1;

struct MenuPictures {
    SideMenu entry;
    std::string_view on;
    /// Only a switch has one.
    std::string_view off = {};
};

// The off picture also decides the kind of button: createMenuItem compares the two names and makes
// a toggle where they differ. An entry that is given an off picture here therefore needs a case in
// isSwitchedOff and in switchTapped too.
constexpr MenuPictures menuPictures[]{
    {SideMenu::Home, "home.png"},
    {SideMenu::Skip, "side_skip.png"},
    {SideMenu::Restart, "side_restart.png"},
    {SideMenu::Camera, "side_camera.png"},
    {SideMenu::Music, "side_bgm_on.png", "side_bgm_off.png"},
    {SideMenu::SoundEffects, "side_se_on.png", "side_se_off.png"},
    {SideMenu::Vibration, "side_vibe_on.png", "side_vibe_off.png"},
    {SideMenu::Progress, "progress_on.png", "progress_off.png"},
    {SideMenu::Settings, "side_setting.png"},
};

void addCameraDescription(Node& frame)
{
    const bool isShort = AnalyticsManager::getInstance()->getCameraType() == CameraType::Short;
    const std::string text = ObrinCommon::getSystemMessage(isShort ? "camera_description" : "camera_description_long");
    // In a frame 400 wide the letters are 20 high, the extra line spacing is 4 and the text wraps
    // at 360.
    const double fontSize = frame.width() * 0.05;

    Label* label = Label::create(text, Common::getLocalizeFontPath(), fontSize);
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    label->setFixedWidth(frame.width() * 0.9);
    label->setLineSpacing(fontSize * 0.2);
    label->setTextColor(Common::getColorFromHex("0e1d1b"));
    label->setPosition(frame.size().center());
    frame.addChild(label);
}

/// The middle of the back, with its gadgets as they stood when the photo was taken.
void addPhoto(Node& frame, int back)
{
    const DataManager* data = DataManager::sharedManager();
    Sprite* picture = EscapeStageSprite::createWithSpriteFileName(data->getBackName(back, ShowType::Photo), true);
    if (!picture)
        return;

    // A frame of 400 by 440 holds a photo of 360 by 396. The picture is fitted by width, and the
    // stencil cuts what stands out above and below, so its middle remains.
    const double photoWidth = frame.width() * 0.9;
    Sprite* stencil = Sprite::createRectangle({photoWidth, photoWidth * photoAspect});
    stencil->setPosition(frame.size().center());
    picture->setPosition(stencil->position());
    picture->setScale(photoWidth / picture->width());
    picture->setCascadeOpacity(true);
    SupplementsManager::createClippingNodeToCenter(stencil, &frame)->addChild(picture);

    SupplementsManager* supplements = SupplementsManager::getInstance();
    supplements->addSupplementToMain(picture, back, true, ShowType::Photo);
    supplements->customBackAction(picture, back, data->getBackData(back)["customActionKey"].asString(),
                                  ShowType::Photo);
}

} // namespace

SideBarLayer* SideBarLayer::create(SideBarType type, std::function<void()> onClosed)
{
    return makeAndInit<SideBarLayer>(type, std::move(onClosed));
}

bool SideBarLayer::init(SideBarType type, std::function<void()> onClosed)
{
    DataManager* data = DataManager::sharedManager();
    data->setIsShowingSideBar(true);
    type_ = type;
    onClosed_ = std::move(onClosed);
    // Has to be set, like type_, before the menu and the photo are laid out, since both are placed
    // by it.
    barWidth_ = data->getItemBoxWidth() + 2 * margin;

    // Added first, so that the bar and the photo lie over it.
    addChild(createDisableLayer());
    createMenu();
    createPhotoSprite(data->getShowingPhotoID(), false);
    show();
    return true;
}

std::string SideBarLayer::getMenuFileName(SideMenu entry, bool off)
{
    // An entry without an off picture gives its on picture either way, which is how createMenuItem
    // knows a plain button. An entry missing from the table gives an empty name.
    const auto* pictures = std::ranges::find(menuPictures, entry, &MenuPictures::entry);
    if (pictures == std::end(menuPictures))
        return {};
    return std::string(off && !pictures->off.empty() ? pictures->off : pictures->on);
}

std::vector<SideMenu> SideBarLayer::menuEntries()
{
    using enum SideMenu;
    // With two titles cleared the player still counts as a beginner, with three no longer. A local
    // test mode brings the full menu at once.
    const bool isBeginner = UserDataManager::getInstance()->getClearCount_Normal() < tutorialTitleCount &&
                            DebugManager::getInstance()->localTestMode == LocalTestMode::Off;

    auto entries = isBeginner ? std::vector{Skip, Camera} : std::vector{Home, Restart, Camera};
    // A beginner with the switches gets six entries: Skip, Camera and the four switches. Without
    // them, an experienced player gets four: Home, Restart, Camera and Settings.
    if (AnalyticsManager::getInstance()->getSideMenuType() == SideMenuType::Switches)
        entries.insert(entries.end(), {Music, SoundEffects, Vibration, Progress});
    else
        entries.push_back(Settings);
    return entries;
}

Node* SideBarLayer::createDisableLayer()
{
    // Claims the touch even while the menu is moving, when a tap does not close it, so that the
    // stage below never reacts.
    const auto began = [this](const Touch&) {
        if (isAnimated_)
            close();
        return true;
    };
    Layer* backdrop = Layer::create();
    Events::getInstance()->listenToTouches(backdrop, {.began = began, .swallows = true});
    return backdrop;
}

double SideBarLayer::inwards() const
{
    return type_ == SideBarType::Left ? 1 : -1;
}

void SideBarLayer::createMenu()
{
    const double itemWidth = barWidth_ - 2 * margin;
    MenuItemList items;
    for (const SideMenu entry : menuEntries()) {
        MenuItem* item = createMenuItem(entry);
        item->setScale(itemWidth / item->width());
        items.push_back(item);
    }

    // Just outside the screen.
    bar_ = Sprite::createRectangle({barWidth_, height()}, barColor);
    // On a screen 400 wide, a bar of 60 on the left is centred at -30 and one on the right at 430.
    // Either touches the edge from outside, so a slide by one bar width brings it exactly into
    // view.
    bar_->setPosition({width() / 2 - inwards() * (width() + barWidth_) / 2, height() / 2});
    addChild(bar_);

    // Spread evenly from the foot of the bottom bar to the head of the top bar.
    const double bottom = DataManager::sharedManager()->getUnderBarRect().bottom();
    const double span = DataManager::sharedManager()->getTopBarRect().top() - bottom;
    const auto count = static_cast<double>(items.size());
    Menu* menu = Menu::create(items);
    // Takes itemWidth for the height of a button as well, so the spacing is even for square
    // pictures. With a span of 700, four buttons of 100 leave 300 for five gaps of 60, counting
    // those above the first and below the last.
    menu->alignVertically((span - itemWidth * count) / (count + 1));
    menu->setPosition({barWidth_ / 2, bottom + span / 2});
    bar_->addChild(menu);
}

MenuItem* SideBarLayer::createMenuItem(SideMenu entry)
{
    const std::string on = getMenuFileName(entry, false);
    const std::string off = getMenuFileName(entry, true);
    if (on == off)
        return createBarButton(on, Pressed::Unchanged, [this, entry](MenuItem*) { entryTapped(entry); });

    MenuItemToggle* toggle = MenuItemToggle::create(
        {createBarButton(on, Pressed::Unchanged), createBarButton(off, Pressed::Unchanged)},
        [entry](MenuItem* sender) { switchTapped(entry, static_cast<MenuItemToggle*>(sender)->selectedIndex() != 0); });
    // Index 1 means off here and in the callback above, following the order of the two buttons.
    toggle->setSelectedIndex(isSwitchedOff(entry) ? 1 : 0);
    toggle->setName(on);
    return toggle;
}

// Used in two ways. When the menu opens, animate is false and the frame stays unseen until show
// fades it in. After a camera shot it is true, and the new photo shrinks into place by itself and
// then opens the gate again.
void SideBarLayer::createPhotoSprite(int photoID, bool animate)
{
    isAnimated_ = false;
    const double frameWidth = (width() - barWidth_) * 0.9;
    photoFrame_ = Sprite::createRectangle({frameWidth, frameWidth * photoAspect});
    // The middle of the space beside the bar: with a width of 400 and a bar of 60, x is 230 for a
    // bar on the left and 170 for one on the right.
    photoFrame_->setPosition(
        {(width() + inwards() * barWidth_) / 2, DataManager::sharedManager()->getMainSpriteRect().center().y});
    photoFrame_->setOpacity(0);
    photoFrame_->setCascadeOpacity(true);
    addChild(photoFrame_);

    // IDs below 1 mean that there is no photo to show, so the frame explains the camera instead.
    if (photoID < 1)
        addCameraDescription(*photoFrame_);
    else
        addPhoto(*photoFrame_, photoID);

    if (!animate)
        return;
    photoFrame_->setScale(1.5);
    run(act::sequence({act::on(photoFrame_, act::group({act::fadeIn(0.3), act::scaleTo(0.3, 1)})),
                       act::call([this] { isAnimated_ = true; })}));
}

Action SideBarLayer::slideBar(double direction) const
{
    // The move is relative to where the bar stands, so a slide in has to be followed by a slide
    // out; two in a row would carry it past its place.
    return act::on(bar_, act::easeOut(act::moveBy(slideSeconds, {direction * barWidth_, 0}), 1.5));
}

void SideBarLayer::show()
{
    const Action slideIn = act::group({act::fadeTo(slideSeconds, dimmedOpacity), slideBar(inwards()),
                                       act::on(photoFrame_, act::fadeIn(slideSeconds))});
    run(act::sequence({slideIn, act::call([this] { isAnimated_ = true; })}));
}

void SideBarLayer::close()
{
    // Cleared first, because the backdrop asks for it before it calls close. A tap during the
    // slide then cannot start a second closing.
    isAnimated_ = false;
    const Action slideOut = act::group(
        {act::fadeOut(slideSeconds), act::on(photoFrame_, act::fadeOut(slideSeconds)), slideBar(-inwards())});
    // The mark is cleared before the callback, which therefore finds the side bar no longer
    // showing. Removal comes last, as the layer must not be used after it.
    const auto closed = [this] {
        DataManager::sharedManager()->setIsShowingSideBar(false);
        if (onClosed_)
            onClosed_();
        removeFromParent();
    };
    run(act::sequence({slideOut, act::call(closed)}));
}

} // namespace obrin
