#pragma once

#include "Classes/Runtime/SideBarType.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class MenuItem;
class Sprite;
enum class LoadingType;

enum class SideMenu { Home, Skip, Restart, Camera, Music, SoundEffects, Vibration, Progress, Settings };

/// The menu during play: a dark bar that slides in from an edge, beside the last photo taken with its camera.
/// A tap anywhere else closes it.
class SideBarLayer : public ColorLayer {
public:
    /// It starts to open at once.
    static SideBarLayer* create(SideBarType type, std::function<void()> onClosed);
    bool init(SideBarType type, std::function<void()> onClosed);

    /// An entry's picture; `off` is for the switches. Its button is named after the picture for on.
    static std::string getMenuFileName(SideMenu entry, bool off);
    /// From the top. Until the tutorial is cleared, skipping it takes the place of going home and restarting.
    static std::vector<SideMenu> menuEntries();

    void close();

    void pushHome();
    void pushSkip();
    void pushRestart();
    void pushCamera();
    void pushSetting();
    static void transitionToCollection();

    SideBarType getSideBarType() const { return type_; }
    void setSideBarType(SideBarType type) { type_ = type; }
    /// True while it stands open and still: only then can it take a photo, or be closed.
    bool getIsAnimated() const { return isAnimated_; }
    void setIsAnimated(bool animated) { isAnimated_ = animated; }

private:
    static constexpr int tutorialTitleCount = 3;

    Node* createDisableLayer();
    void createMenu();
    MenuItem* createMenuItem(SideMenu entry);
    void entryTapped(SideMenu entry);
    void createPhotoSprite(int photoID, bool animate);
    void show();
    Action slideBar(double direction) const;
    /// +1 when the middle of the screen lies to the right of the bar, else -1.
    double inwards() const;

    static bool isSwitchedOff(SideMenu entry);
    static void switchTapped(SideMenu entry, bool off);
    static void skipTutorial();
    void confirm(std::string_view messageKey, std::function<void()> onOk);
    static void leaveStage(LoadingType next);

    SideBarType type_ = SideBarType::Left;
    std::function<void()> onClosed_;
    double barWidth_ = 0;
    Handle<Sprite> bar_;
    Handle<Sprite> photoFrame_;
    bool isAnimated_ = false;
};

} // namespace obrin
