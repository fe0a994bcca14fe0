#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Text/TextStyle.h"

#include <memory>

namespace obrin {

/// A text in an outline font or a bitmap font, anchored at its centre. Its size is right at once after every change,
/// with or without a window; its picture is made when it is first drawn, for the real scale of the screen.
///
/// A font that cannot be loaded is logged once and replaced by the system's, so there is always a label.
///
/// A text is counted by its letters before it is laid out: one longer than `mostLetters` keeps its first `mostLetters`
/// letters, with a line in the log, so that no text costs more to lay out, hold or measure than that.
class Label : public Node {
public:
    /// Ten thousand letters: the longest text of the game and its starter titles, a hint, holds 148, and a page of a
    /// book about 2,000.
    static constexpr std::size_t mostLetters = 10'000;

    static Label* create(std::string_view text, std::string_view fontFile, double fontSize);
    static Label* createWithBitmapFont(std::string_view text, std::string_view fontFile);

    /// Empty, until it is given a font and a text.
    Label();

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // The font

    const std::string& fontFile() const { return fontFile_; }
    double fontSize() const { return style_.fontSize; }
    void setFont(std::string_view fontFile, double fontSize);
    void setFontSize(double fontSize);
    /// The font and the lines grow or shrink together, as one change.
    void scaleFont(double factor);
    /// A bitmap font has one size, and takes no outline, bold or italic. False, and no change, when it is unreadable.
    bool setBitmapFont(std::string_view fontFile);

    // Paint

    /// White unless set. It is multiplied by the node's colour.
    Color4B textColor() const { return style_.color; }
    void setTextColor(Color4B color);
    void setTextColor(Color3B color) { setTextColor(withAlpha(color, 255)); }
    void setBold(bool bold);
    void setItalic(bool italic);
    double outlineWidth() const { return style_.outlineWidth; }
    /// The label grows by the width on every side; 0 removes the outline.
    void setOutline(Color4B color, double width);
    void setOutline(Color3B color, double width) { setOutline(withAlpha(color, 255), width); }
    const TextStyle& style() const { return style_; }
    /// All of the paint and the font's size at once, so that the text is laid out once. A new size takes the font's
    /// own line height, as `setFontSize` does.
    void setStyle(const TextStyle& style);

    // Lines

    /// The label becomes this wide and its text wraps: at spaces, and between Chinese or Japanese letters.
    void setFixedWidth(double width);
    void setFixedHeight(double height);
    void setFixedSize(Size size);
    void setAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);
    double lineHeight() const;
    /// Holds until the font or its size is changed.
    void setLineHeight(double height);
    void setLineSpacing(double spacing);
    int lineCount() const;
    /// Letters of the text that its first lines hold, line breaks too: all of them when it has no more lines.
    std::size_t lettersInLines(int lines) const;

    /// The letter at this index (line breaks count) as a node that can be scaled or moved by itself, and whose colour
    /// replaces the text colour. It lasts until the text changes. Null beyond the text's ends and for a line break.
    Node* letter(int index);

    /// What its picture, as painted for the screen, holds of the pictures' bytes; 0 until it is painted.
    std::int64_t pictureBytes() const;

protected:
    ~Label() override;
    void draw(Renderer& renderer) override;

private:
    struct State;

    void layOut();
    void repaint();
    void placeLetters();

    std::string text_;
    std::string fontFile_;
    TextStyle style_;
    TextBox box_;
    std::unique_ptr<State> state_;
};

} // namespace obrin
