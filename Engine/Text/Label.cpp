#include "Engine/Text/Label.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace obrin {
namespace {

/// A label is painted at a power of two of its size, so that it is not painted again in every frame of a zoom.
double paintingZoom(const Transform& toWindow)
{
    constexpr double tolerableEnlargement = 1.2;
    constexpr double leastZoom = 0.25;
    constexpr double mostZoom = 4;
    const double scale = std::max(std::hypot(toWindow.a, toWindow.b), std::hypot(toWindow.c, toWindow.d));
    return std::clamp(std::exp2(std::ceil(std::log2(scale / tolerableEnlargement))), leastZoom, mostZoom);
}

/// A picture that is neither turned nor scaled stays sharp when its pixels fall on the screen's.
Rect snappedToPixels(Rect place, const Renderer& renderer)
{
    constexpr double tolerance = 1e-6;
    const Transform& map = renderer.transform();
    if (std::abs(map.a - 1) + std::abs(map.b) + std::abs(map.c) + std::abs(map.d - 1) < tolerance) {
        const Vec2 pixel = map.apply(place.origin) * renderer.pixelsPerPoint();
        place.origin += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / renderer.pixelsPerPoint();
    }
    return place;
}

Color4B multiply(Color4B one, Color4B other)
{
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(one.r, other.r), channel(one.g, other.g), channel(one.b, other.b), channel(one.a, other.a)};
}

double lengthOrZero(double length)
{
    return std::isfinite(length) && length > 0 ? length : 0;
}

/// As much of the text as a label holds.
std::string_view withinLetters(std::string_view text)
{
    if (text.size() <= Label::mostLetters || countLetters(text, Label::mostLetters) <= Label::mostLetters)
        return text;
    return text.substr(0, bytesOfLetters(text, Label::mostLetters));
}

/// Of a bitmap font: the letters drawn, and the area of their pictures in the label's space.
struct BitmapLetters {
    std::size_t count = 0;
    double area = 0;
};

} // namespace

struct Label::State {
    /// At most one of the two is set.
    std::shared_ptr<OutlineFont> outlineFont;
    std::shared_ptr<const BitmapFont> bitmapFont;

    TextLayout layout;
    std::map<int, Handle<Label>> detachedLetters;

    Handle<Texture> picture;
    Rect picturePlace;
    /// What the picture was painted for; 0 when it is out of date. Once uploaded, it is that renderer's alone.
    double pixelsPerPoint = 0;
    double zoom = 0;
    std::uint64_t paintedFor = 0;

    /// What painting the text takes at `estimatedDensity`, so that a text that waits for room is not looked at again
    /// in every frame it waits. Until something changes.
    std::optional<PaintingEstimate> estimate;
    double estimatedDensity = 0;

    /// Of a bitmap font, until something changes.
    std::optional<BitmapLetters> bitmapLetters;
    /// Whether a bitmap text left out for want of room has asked for a frame since it was last drawn.
    bool askedForRoom = false;

    void forget()
    {
        picture = nullptr;
        pixelsPerPoint = 0;
        estimate.reset();
        bitmapLetters.reset();
        askedForRoom = false;
    }

    FontMetrics metrics(const TextStyle& style) const
    {
        if (bitmapFont) {
            const auto advance = [this](char32_t letter) {
                const BitmapFont::Glyph* glyph = bitmapFont->find(letter);
                return glyph ? glyph->advance : 0;
            };
            return {advance, bitmapFont->lineHeight, 0};
        }
        if (!outlineFont)
            return {[](char32_t) { return 0.0; }, 0, 0};
        const auto advance = [this, &style](char32_t letter) {
            return (outlineFont->advance(letter) + (style.bold ? boldExtraAdvance : 0)) * style.fontSize;
        };
        return {advance, outlineFont->lineHeight() * style.fontSize, style.outlineWidth};
    }

    std::vector<PlacedLetter> inkedLetters() const
    {
        std::vector<PlacedLetter> inked;
        for (int index = 0; const PlacedLetter& letter : layout.letters) {
            if (!detachedLetters.contains(index++) && !isBlank(letter.code))
                inked.push_back(letter);
        }
        return inked;
    }

    /// Whether a text that is not shown now may be in a later frame, with nothing else changed.
    enum class Painting { Shown, Later, Never };

    Painting drawOutlineText(Renderer& renderer, const TextStyle& style, Color4B tint)
    {
        const double neededZoom = paintingZoom(renderer.transform());
        const bool isAnotherRenderers = picture && picture->isSpent() && paintedFor != renderer.serial();
        if (pixelsPerPoint != renderer.pixelsPerPoint() || neededZoom > zoom || isAnotherRenderers) {
            if (const Painting painting = paint(renderer, style, neededZoom); painting != Painting::Shown)
                return painting;
        }
        if (picture)
            renderer.drawQuad(snappedToPixels(picturePlace, renderer), picture->bounds(), tint, {.texture = picture});
        return Painting::Shown;
    }

    /// A picture that would not be shown is not painted, nor one that the pictures' bytes have no room for; one that
    /// this frame has no time left for waits.
    Painting paint(Renderer& renderer, const TextStyle& style, double neededZoom)
    {
        picture = nullptr;
        pixelsPerPoint = 0;
        const double density = renderer.pixelsPerPoint() * neededZoom;
        if (!estimate || estimatedDensity != density) {
            estimate = estimatePainting(inkedLetters(), style, density);
            estimatedDensity = density;
        }
        PictureBudget::Share share;
        if (estimate->pixels.width > 0 && estimate->pixels.height > 0) {
            // What fills the view before it fills it as much in every frame, until something changes.
            if (!renderer.fits(estimate->place))
                return Painting::Never;
            share = PictureBudget::getInstance()->hold(estimate->pixels, "a text");
            if (!share.held())
                return Painting::Never;
            if (!renderer.takeTextWork(estimate->work))
                return renderer.fitsTextWorkOfAFrame(estimate->work) ? Painting::Later : Painting::Never;
        }
        pixelsPerPoint = renderer.pixelsPerPoint();
        zoom = neededZoom;
        paintedFor = renderer.serial();
        TextPicture painted = paintText(inkedLetters(), *outlineFont, style, density);
        if (!painted.image.empty())
            picture = Texture::createForOneUpload(std::move(painted.image), std::move(share));
        picturePlace = painted.place;
        return Painting::Shown;
    }

    const BitmapFont::Glyph* bitmapGlyph(std::size_t index) const
    {
        const PlacedLetter& letter = layout.letters[index];
        if (isBlank(letter.code) || detachedLetters.contains(static_cast<int>(index)))
            return nullptr;
        return bitmapFont->find(letter.code);
    }

    /// Drawn letter by letter in every frame, and so charged to the painting of texts in every frame, as the pixels
    /// that it fills on the screen and the letters that it hands over. One without room this frame asks once for a
    /// later frame, which may have it; then it waits for a change.
    Painting drawBitmapText(Renderer& renderer, Color4B tint)
    {
        if (!bitmapLetters) {
            bitmapLetters.emplace();
            for (std::size_t index = 0; index < layout.letters.size(); ++index) {
                if (const BitmapFont::Glyph* glyph = bitmapGlyph(index)) {
                    ++bitmapLetters->count;
                    bitmapLetters->area += std::abs(glyph->source.size.width * glyph->source.size.height);
                }
            }
        }
        const Transform& map = renderer.transform();
        const double pixelsPerArea = std::abs(map.a * map.d - map.b * map.c) * std::pow(renderer.pixelsPerPoint(), 2);
        const double work = bitmapDrawingWork(bitmapLetters->count, bitmapLetters->area * pixelsPerArea);
        if (!renderer.takeTextWork(work, true)) {
            // The frame may have gone to a text painted once; the next, if it is not the same, has the room.
            return std::exchange(askedForRoom, true) ? Painting::Never : Painting::Later;
        }
        askedForRoom = false;
        for (std::size_t index = 0; index < layout.letters.size(); ++index) {
            const BitmapFont::Glyph* glyph = bitmapGlyph(index);
            if (!glyph)
                continue;
            const Rect& cell = layout.letters[index].cell;
            const Size size = glyph->source.size;
            const Vec2 corner{cell.left() + glyph->offset.x, cell.top() - glyph->offset.y - size.height};
            renderer.drawQuad({corner, size}, glyph->source, tint, {.texture = glyph->page});
        }
        return Painting::Shown;
    }
};

Label* Label::create(std::string_view text, std::string_view fontFile, double fontSize)
{
    auto* label = make<Label>();
    label->setFont(fontFile, fontSize);
    label->setText(text);
    return label;
}

Label* Label::createWithBitmapFont(std::string_view text, std::string_view fontFile)
{
    auto* label = make<Label>();
    if (!label->setBitmapFont(fontFile))
        label->setFont("", label->fontSize());
    label->setText(text);
    return label;
}

Label::Label() : state_(std::make_unique<State>())
{
    setAnchor({0.5, 0.5});
    setCascadeOpacity(true);
}

Label::~Label() = default;

void Label::setText(std::string_view whole)
{
    const std::string_view text = withinLetters(whole);
    if (text == text_)
        return;
    if (text.size() < whole.size()) {
        constexpr std::size_t lettersShown = 24;
        logWarning("A text of more than %d letters keeps its first %d: \"%s\"", static_cast<int>(mostLetters),
                   static_cast<int>(mostLetters), text.substr(0, bytesOfLetters(text, lettersShown)));
    }
    text_ = text;
    for (const auto& [index, letter] : state_->detachedLetters)
        letter->removeFromParent();
    state_->detachedLetters.clear();
    layOut();
}

void Label::setFont(std::string_view fontFile, double fontSize)
{
    state_->outlineFont = Fonts::getInstance()->font(fontFile);
    state_->bitmapFont = nullptr;
    fontFile_ = fontFile;
    setFontSize(fontSize);
}

void Label::setFontSize(double fontSize)
{
    style_.fontSize = lengthOrZero(fontSize);
    box_.lineHeight = 0;
    layOut();
}

void Label::scaleFont(double factor)
{
    factor = lengthOrZero(factor);
    style_.fontSize = lengthOrZero(style_.fontSize * factor);
    box_.lineHeight *= factor;
    box_.lineSpacing *= factor;
    layOut();
}

void Label::setStyle(const TextStyle& style)
{
    const double fontSize = lengthOrZero(style.fontSize);
    if (fontSize != style_.fontSize)
        box_.lineHeight = 0;
    style_ = style;
    style_.fontSize = fontSize;
    style_.outlineWidth = lengthOrZero(style.outlineWidth);
    layOut();
}

bool Label::setBitmapFont(std::string_view fontFile)
{
    std::shared_ptr<const BitmapFont> font = Fonts::getInstance()->bitmapFont(fontFile);
    if (!font)
        return false;
    state_->bitmapFont = std::move(font);
    state_->outlineFont = nullptr;
    fontFile_ = fontFile;
    setFontSize(state_->bitmapFont->lineHeight);
    return true;
}

void Label::setTextColor(Color4B color)
{
    if (color == style_.color)
        return;
    style_.color = color;
    repaint();
}

void Label::setBold(bool bold)
{
    style_.bold = bold;
    layOut();
}

void Label::setItalic(bool italic)
{
    style_.italic = italic;
    layOut();
}

void Label::setOutline(Color4B color, double width)
{
    style_.outlineColor = color;
    style_.outlineWidth = lengthOrZero(width);
    layOut();
}

void Label::setFixedWidth(double width)
{
    setFixedSize({width, box_.fixedSize.height});
}

void Label::setFixedHeight(double height)
{
    setFixedSize({box_.fixedSize.width, height});
}

void Label::setFixedSize(Size size)
{
    box_.fixedSize = size;
    layOut();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign)
{
    box_.align = align;
    box_.verticalAlign = verticalAlign;
    layOut();
}

double Label::lineHeight() const
{
    return box_.lineHeight > 0 ? box_.lineHeight : state_->metrics(style_).lineHeight;
}

void Label::setLineHeight(double height)
{
    box_.lineHeight = height;
    layOut();
}

void Label::setLineSpacing(double spacing)
{
    box_.lineSpacing = spacing;
    layOut();
}

int Label::lineCount() const
{
    return state_->layout.lineCount;
}

std::size_t Label::lettersInLines(int lines) const
{
    const std::vector<std::size_t>& ends = state_->layout.lineEnds;
    if (lines <= 0)
        return 0;
    return lines < std::ssize(ends) ? ends[lines - 1] : state_->layout.letters.size();
}

Node* Label::letter(int index)
{
    const std::vector<PlacedLetter>& letters = state_->layout.letters;
    if (index < 0 || index >= std::ssize(letters) || letters[index].code == U'\n')
        return nullptr;

    Handle<Label>& detached = state_->detachedLetters[index];
    if (!detached) {
        detached = make<Label>();
        detached->text_ = encodeUtf8({&letters[index].code, 1});
        detached->setColor(style_.color.rgb());
        addChild(detached);
        placeLetters();
        repaint();
    }
    return detached;
}

void Label::draw(Renderer& renderer)
{
    const Color4B tint = displayedTint();
    if (tint.a == 0)
        return;
    State::Painting painting = State::Painting::Shown;
    if (state_->bitmapFont)
        painting = state_->drawBitmapText(renderer, multiply(tint, style_.color));
    else if (state_->outlineFont)
        painting = state_->drawOutlineText(renderer, style_, tint);
    if (painting == State::Painting::Later)
        markChanged();
}

std::int64_t Label::pictureBytes() const
{
    const Texture* picture = state_->picture.get();
    return picture ? static_cast<std::int64_t>(picture->size().width * picture->size().height) *
                         static_cast<std::int64_t>(sizeof(Color4B))
                   : 0;
}

void Label::layOut()
{
    state_->layout = layOutText(decodeUtf8(text_), state_->metrics(style_), box_);
    setSize(state_->layout.size);
    placeLetters();
    repaint();
}

void Label::repaint()
{
    state_->forget();
    markChanged();
}

void Label::placeLetters()
{
    for (const auto& [index, letter] : state_->detachedLetters) {
        letter->state_->outlineFont = state_->outlineFont;
        letter->state_->bitmapFont = state_->bitmapFont;
        letter->style_ = style_;
        letter->style_.color = withAlpha(colors::white, style_.color.a);
        letter->layOut();
        letter->setPosition(state_->layout.letters[index].cell.center());
    }
}

} // namespace obrin
