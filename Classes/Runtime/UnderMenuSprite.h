#pragma once

#include "Classes/Runtime/StageBar.h"

namespace obrin {

class MenuItem;
enum class ReplaceType;

/// The bottom bar: the three arrows, each named after the entry of the back's data that it follows and shown only on a
/// back that has that entry. They react only while the bar is enabled.
class UnderMenuSprite : public StageBar {
public:
    /// The rectangle's origin is the bar's centre. The arrows are as large as the top bar's item boxes.
    static UnderMenuSprite* create(const Rect& rect);
    bool init(const Rect& rect);

    void reloadArrows();
    /// Offers hints to a player who is stuck.
    static void showPromoteHintLayer();

protected:
    ~UnderMenuSprite() override;

private:
    void createArrows();
    void arrowTapped(std::string_view key, ReplaceType usualType);

    std::vector<Handle<MenuItem>> arrows_;
};

} // namespace obrin
