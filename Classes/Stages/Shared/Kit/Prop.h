#pragma once

#include "Engine/Base/Format.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

#include <vector>

namespace obrin {
class Action;
class Node;
class SpriteFrame;
} // namespace obrin

namespace obrin::rooms {

/// A picture's name. When the pattern has one placeholder more than there are arguments, the back fills the first:
/// "sup_%d_lid.png" is this back's lid, {"sup_%d_lamp_%d.png", 2} its third lamp, {"sup_%d_lid.png", 11} back 11's lid.
class Name {
public:
    template <class... Arguments>
    Name(const char* pattern, const Arguments&... arguments)
    {
        fill(pattern, {FormatArgument(arguments)...});
    }

    Name(const std::string& pattern) { fill(pattern, {}); }

    std::string on(int back) const;

private:
    void fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

    std::string text_;
    /// Where in the text the back goes, if anywhere.
    std::size_t backAt_ = std::string::npos;
};

/// Whether a picture that is made starts out transparent.
enum class Start { Hidden, Shown };

/// A node as a room handles it: the view, or a picture on it.
///
/// A prop may be empty, since a title may lack any picture. Then it does nothing, measures 0 and gives empty props,
/// so a room never has to test it. It owns its node, so a call step can capture it by value.
class Prop {
public:
    Prop();
    Prop(Node* node, int back);
    Prop(const Prop& other);
    Prop& operator=(const Prop& other);
    ~Prop();

    operator Node*() const;
    /// The back (in a hint, the entry's id) that fills the names of its pictures. Props hand it on to their children.
    int back() const { return back_; }
    std::string name(const Name& name) const;

    // Pictures on it. Each covers this prop, is named after its file, and is drawn above those made before it.

    template <class... Arguments>
    Prop hidden(const char* pattern, const Arguments&... arguments) const
    {
        return picture({pattern, arguments...}, Start::Hidden);
    }

    template <class... Arguments>
    Prop shown(const char* pattern, const Arguments&... arguments) const
    {
        return picture({pattern, arguments...}, Start::Shown);
    }

    /// The child of that name as it is, or else a new picture.
    template <class... Arguments>
    Prop reused(const char* pattern, const Arguments&... arguments) const
    {
        return reusedPicture({pattern, arguments...}, Start::Hidden);
    }

    Prop picture(const Name& name, Start start) const;
    Prop reusedPicture(const Name& name, Start start) const;
    /// A picture that turns and scales about the anchor.
    Prop anchored(const Name& name, Vec2 anchor, Start start = Start::Hidden) const;
    /// A hidden picture of another back, dressed with its supplements and gadgets, which become the live ones.
    Prop overlay(int back) const;
    /// A hidden black rectangle.
    Prop curtain() const;
    /// A clipping node in this prop's shape, or in a picture's (reused when it is there). Pictures made on it line up
    /// with those made here.
    Prop clip() const;
    Prop clip(const Name& mask) const;
    /// A dimmed layer that shows an item large; `firstChild()` is the item. See `showItem`.
    Prop itemLayer(const Name& name) const;
    /// A picture for a frame animation; null when it is missing.
    SpriteFrame* frame(const Name& name) const;

    // What is there already

    template <class... Arguments>
    Prop child(const char* pattern, const Arguments&... arguments) const
    {
        return childNamed({pattern, arguments...});
    }

    bool isNamed(const Name& name) const;
    Prop childNamed(const Name& name) const;
    Prop descendant(const Name& name) const;
    Prop firstChild() const;
    std::vector<Prop> children() const;
    Prop parent() const;

    // Measures

    double width() const;
    double height() const;
    /// The point, or the offset, at these fractions of its width and height.
    Vec2 at(double x, double y) const;
    Vec2 at(Vec2 fraction) const;
    Vec2 center() const;
    Vec2 position() const;
    Vec2 anchor() const;
    double scale() const;
    double rotation() const;
    int opacity() const;

    // Changes, at once. They chain: `cue.hidden("sup_%d_pen.png").z(1).placeAt(0.5, 0.35)`.

    Prop z(int zOrder) const;
    Prop named(const Name& name) const;
    /// These take fractions of its parent.
    Prop placeAt(double x, double y) const;
    Prop placeAt(Vec2 fraction) const;
    Prop placeX(double x) const;
    Prop placeY(double y) const;
    /// Makes it turn and scale about this fraction of its parent, and leaves a picture that covers the parent in place.
    Prop pivotAt(Vec2 fraction) const;
    Prop setPosition(Vec2 points) const;
    Prop setAnchor(Vec2 anchor) const;
    Prop setScale(double scale) const;
    Prop setScale(double scaleX, double scaleY) const;
    /// Multiplies its scale; a negative factor mirrors it.
    Prop scaled(double factor) const;
    Prop scaled(double factorX, double factorY) const;
    Prop setRotation(double degrees) const;
    Prop setOpacity(int opacity) const;
    Prop setVisible(bool visible) const;
    /// Shows another picture in its place.
    Prop setPicture(const Name& name) const;
    /// Hands it to another parent as it is, actions and all. With an empty parent it stays where it is.
    Prop moveInto(Node* parent) const;
    /// Lays a back's supplements on it, with or without the gadgets.
    Prop dress(int back) const;
    Prop dressWithoutGadgets(int back) const;
    Prop removeChildren() const;
    void removeNow() const;

    /// Runs the action on it, apart from the cue's steps.
    Prop run(const Action& action) const;
    Prop stopActions() const;

private:
    Prop wrap(Node* node) const;

    Handle<Node> node_;
    int back_ = 0;
};

} // namespace obrin::rooms
