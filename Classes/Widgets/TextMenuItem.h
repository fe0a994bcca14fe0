#pragma once

#include "Classes/Widgets/MenuItemScale.h"

namespace obrin {

class Label;
class Sprite;

struct TextButtonStyle {
    /// A dark strip under the lower edge.
    bool shadow = false;
    /// The font size as a fraction of the height; 0 takes the usual one.
    double fontFactor = 0;
    /// Empty for the language's font.
    std::string fontPath = {};
};

/// A coloured button with a centred text, which shrinks until it fits.
class TextMenuItem : public MenuItemScale {
public:
    static TextMenuItem* create(std::string_view text, Size size, Color3B backColor, Callback callback);
    static TextMenuItem* create(std::string_view text, Size size, Color3B backColor, const TextButtonStyle& style,
                                Callback callback);
    bool init(std::string_view text, Size size, Color3B backColor, const TextButtonStyle& style, Callback callback);

    bool getIsShadow() const { return isShadow_; }
    void setIsShadow(bool shadow) { isShadow_ = shadow; }
    Size getButtonSize() const;
    void setButtonColor(Color3B color);

    Label* getLabel() const;
    Size getLabelSize() const;
    void setButLabelPos(Vec2 position);
    /// The text wraps at this width.
    void setButLabelWidth(double width);

    /// Puts an icon left of the text and centres the two together. Null when there is no such frame.
    Sprite* addSprite(std::string_view frameName, Size size);
    Sprite* addSprite(std::string_view frameName, Size size, Vec2 position);

private:
    Sprite* createBack(Size size, Color3B color, const TextButtonStyle& style, std::string_view text);

    Handle<Sprite> back_;
    Handle<Label> label_;
    bool isShadow_ = false;
};

} // namespace obrin
