#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

class Node;
class ParticleSystem;
using NodeList = std::vector<Node*>;
using PointList = std::vector<Vec2>;

/// Ends a hook: true lets the tap go on to its next key and its effects, false stops it.
using Completion = std::function<void(bool)>;

/// A truth value that a text, a pointer or a 0 cannot turn into, so a misplaced argument does not compile.
class StrictBool {
public:
    template <std::same_as<bool> T>
    constexpr StrictBool(T value) : value_(value)
    {
    }
    constexpr operator bool() const { return value_; }

private:
    bool value_;
};

/// One sound's name, or several in braces.
class SoundList {
public:
    SoundList() = default;
    SoundList(const char* name);
    SoundList(std::string_view name);
    SoundList(const std::string& name);
    SoundList(std::initializer_list<std::string> names);
    SoundList(std::vector<std::string> names);

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

/// Whether a swing only goes out and back, or through both sides of its rest.
enum class Swing { OneSided, TwoSided };

/// Which way a bounce squashes first.
enum class Squash { WideFirst, TallFirst };

// The tools. Points are fractions of the view; `shown` fades in and `hidden` fades out when the tool does its work.

struct SwipeWork {
    PointList path;
    NodeList shown;
    NodeList hidden;
    SoundList sounds;
    /// After the first sound the next plays each time this many points were passed in silence; below 1, never.
    int every = -1;
    /// Seconds from one point to the next.
    double step = 0;
    double fade = 0.5;
    bool showTool = true;
    bool placeAtStart = true;
};

struct DigWork {
    /// Where the dirt flies from.
    Vec2 spot;
    NodeList shown;
    NodeList hidden;
    int zOrder = 0;
    Color4F dirt{1, 0.3, 0.3, 1};
    double fade = 0.5;
    int times = 1;
    /// Runs together with the change of pictures.
    Action extra;
};

struct PourWork {
    /// A fraction of the can's picture.
    Vec2 spout;
    double angle = 0;
    /// In widths of the can's picture a second.
    double speed = 0;
    /// How far the can travels while it pours.
    Vec2 move;
    NodeList shown;
    NodeList hidden;
    std::string sound;
    std::function<void(ParticleSystem*)> adjustWater;
};

struct HammerWork {
    /// What the hammer turns about.
    Vec2 grip;
    Vec2 smokeAt;
    /// No smoke rises when either is 0.
    Vec2 smokeSpread;
    NodeList shown;
    NodeList hidden;
    double angle = 0;
    int zOrder = 0;
    SoundList sounds = "hit.mp3";
    /// Runs together with the change of pictures.
    Action extra;
};

struct KnifeWork {
    Vec2 pull;
    Vec2 thrust;
    double pullTurn = 0;
    double thrustTurn = 0;
    NodeList shown;
    NodeList hidden;
    std::string sound = "sword.mp3";
};

struct DoorWork {
    /// A picture of another back that fades in first and holds the part; empty when the part is in the view itself.
    std::string door;
    int back = 0;
    std::string part;
    /// What is seen behind the opened part, if anything.
    std::string inner;
    std::string sound;
    /// Whether the part is the closed door that goes, rather than the open one that comes.
    bool fadeOutPart = false;
};

struct MatchWork {
    /// What the flame is added to; the view when null.
    Node* target = nullptr;
    std::string sound = "huo.mp3";
    bool fadeOut = true;
    /// Runs together with the lighting.
    Action extra;
};

} // namespace obrin
