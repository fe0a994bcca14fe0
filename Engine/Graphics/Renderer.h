#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/BlendMode.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace obrin {

class DrawingBudget;
class Shader;
class Texture;

struct Vertex {
    Vec2 position;
    /// In pixels from the texture's upper left corner.
    Vec2 texel;
    Color4B color{255, 255, 255, 255};
};

/// What triangles are filled with; without a texture, their colour alone.
struct Material {
    Texture* texture = nullptr;
    BlendMode blend = normalBlend;
    Shader* shader = nullptr;

    constexpr bool operator==(const Material&) const = default;
};

/// Which pixels a stencil lets through.
struct ClipRule {
    /// A pixel of the stencil counts when its alpha is above this; at 1 all of its shape does, however transparent.
    double alphaThreshold = 1;
    bool inverted = false;
};

/// What nodes draw with. Positions are in the current space, which inside `Node::draw` is the node's own.
class Renderer {
public:
    using Drawing = std::function<void()>;

    /// Enters a space within the current one, for as long as it lives.
    class Space {
    public:
        Space(Renderer& renderer, const Transform& toCurrent);
        Space(const Space&) = delete;
        Space& operator=(const Space&) = delete;
        ~Space();

    private:
        Renderer& renderer_;
        Transform outer_;
    };

    /// Holds what is drawn while it lives to the budget, as well as to those open already. `place` is in the current
    /// space; one of no size is the whole window.
    class Budgeted {
    public:
        Budgeted(Renderer& renderer, DrawingBudget& budget, const Rect& place);
        Budgeted(const Budgeted&) = delete;
        Budgeted& operator=(const Budgeted&) = delete;
        ~Budgeted();

    private:
        Renderer& renderer_;
    };

    Renderer();
    virtual ~Renderer() = default;

    /// Tells renderers apart, also one made where another ended: what one holds of a picture, another does not.
    std::uint64_t serial() const { return serial_; }

    /// From the current space to the window's points.
    const Transform& transform() const { return transform_; }
    /// Real pixels to one point of the window: what text is rasterised for.
    virtual double pixelsPerPoint() const = 0;

    /// Fills `place` with the part `source` of the texture. A negative width or height of `place` mirrors it.
    void drawQuad(const Rect& place, const Rect& source, Color4B color, const Material& material);
    void fillRect(const Rect& place, Color4B color);
    /// Three vertices a triangle. What does not fit the open budgets is left out.
    void drawTriangles(std::span<const Vertex> vertices, const Material& material);
    /// Whether a quad filling `place`, in the current space, would fit the open budgets.
    bool fits(const Rect& place) const;
    /// Takes the work of painting a text from the open budgets; false, and nothing taken, when it does not fit. Work
    /// that comes back in every frame, such as drawing a bitmap font's letters, is `everyFrame`.
    bool takeTextWork(double work, bool everyFrame = false);
    /// Whether the open budgets let a later frame paint so much: what the texts drawn in every frame leave of it.
    bool fitsTextWorkOfAFrame(double work) const;

    /// What was filled, in the window's points, and painted of texts while no budget was open, since the renderer was
    /// made: what no part of the scene answers for.
    double areaOutsideBudgets() const { return areaOutside_; }
    double textWorkOutsideBudgets() const { return textWorkOutside_; }

    /// Shows `content` only within what `stencil` draws. Clips of both kinds nest.
    virtual void clipToStencil(const ClipRule& rule, const Drawing& stencil, const Drawing& content) = 0;
    virtual void clipToRect(const Rect& rect, const Drawing& content) = 0;

    /// Draws `content` aside and shows it on a mesh of triangles. Both points of a vertex are points of the window:
    /// what `content` drew at `texel` appears at `position`.
    virtual void distort(std::span<const Vertex> mesh, const Drawing& content) = 0;

protected:
    /// Draws the triangles, which fit the budgets.
    virtual void fillTriangles(std::span<const Vertex> vertices, const Material& material) = 0;

private:
    std::uint64_t serial_;
    Transform transform_;
    std::vector<DrawingBudget*> budgets_;
    double areaOutside_ = 0;
    double textWorkOutside_ = 0;
};

} // namespace obrin
