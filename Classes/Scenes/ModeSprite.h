#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

class Menu;
class MenuItemScale;

/// The strip of the four collections' buttons, with the selected one raised.
class ModeSprite : public Sprite {
public:
    using OnChange = std::function<void(CollectionMode)>;

    /// The rectangle's origin is the strip's centre. `onChange` runs as soon as another collection is selected, and
    /// `afterChange` when the buttons show it.
    static ModeSprite* create(const Rect& rect, OnChange onChange, std::function<void()> afterChange);
    bool init(const Rect& rect, OnChange onChange, std::function<void()> afterChange);
    /// Runs while the collection that is being left is still the selected one.
    void setBeforeChange(std::function<void()> beforeChange) { beforeChange_ = std::move(beforeChange); }

    MenuItemScale* button(CollectionMode mode) const;
    /// Marks a collection that has something to play; one with a title before its release may also get a cloud.
    void addBadge(CollectionMode mode);

protected:
    ~ModeSprite() override;

private:
    void createModeButtons();
    static Sprite* createSprite(CollectionMode mode, bool selected);
    void showButton(CollectionMode mode, bool selected);
    void tapMode(CollectionMode mode);
    void reload(CollectionMode newMode, CollectionMode oldMode);

    static bool canAddCloud(CollectionMode mode);
    void addCloud(CollectionMode mode);
    static void removeCloud(Node* button);

    std::function<void()> beforeChange_;
    OnChange onChange_;
    std::function<void()> afterChange_;
    Handle<Menu> modeMenu_;
    double buttonHeight_ = 0;
    double selectedPositionY_ = 0;
};

} // namespace obrin
