/*
 * Decorates nodes with touches that several screens share: a tiled background, a pulsing frame, a
 * badge, confetti, plain rectangles and a bounce. Frames and badges become children named after
 * their picture, and by that name a later call finds the child again instead of adding another.
 * Most measures are taken from the node's size at the moment of the call, so the node needs its
 * size first. A picture that cannot be found leaves its decoration out.
 */
#include "Classes/Core/ObrinCommon.h"

#include "Classes/Core/Common.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {
namespace {

constexpr std::string_view badgeFrame = "badge_icon.png";
constexpr double easeRate = 1.5;
constexpr int keyholeColumns = 4;
constexpr std::string_view confettiColors[]{"3681a8", "dd7672", "1da481", "6db134", "f0a85c", "d3146c"};

/// Named after the frame. Null when there is no such frame.
Sprite* addSprite(Node* parent, std::string_view frameName)
{
    Sprite* sprite = Sprite::createWithFrameName(frameName);
    if (sprite) {
        // childNamed finds frames and badges by this name; without it each call would add another
        // one.
        sprite->setName(frameName);
        parent->addChild(sprite);
    }
    return sprite;
}

void stretch(Node* node, Size size)
{
    // Width and height are scaled apart, so the picture fills the size without keeping its
    // proportions.
    node->setScale(size.width / node->width(), size.height / node->height());
}

Color4F opaque(Color3B color)
{
    return {color.r / 255.0, color.g / 255.0, color.b / 255.0, 1};
}

} // namespace

void ObrinCommon::addBackGroundImages(Node* node)
{
    const double width = node->width() * 0.2;
    const double step = width * 1.75;
    // A node without width would make the step 0 and the row count below infinite, and the loop
    // would not end.
    if (step <= 0)
        return;

    // The extra row covers the lower edge: a node of 100 by 100 has a step of 35, and its rows 0
    // to 3 lie at 100, 65, 30 and -5.
    for (int row = 0; row < node->height() / step + 1; ++row) {
        for (int column = 0; column < keyholeColumns; ++column) {
            Sprite* keyhole = addSprite(node, "keyhole.png");
            if (!keyhole)
                return;
            keyhole->setScale(width / keyhole->width());
            // Odd rows are shifted by half a step, which staggers the keyholes.
            keyhole->setPosition({step * (column + row % 2 * 0.5), node->height() - step * row});
        }
    }
}

void ObrinCommon::runFrameAniamtion(Node* node, std::string_view frameName, bool visible)
{
    Node* frame = node->childNamed(frameName);
    if (!frame) {
        frame = addSprite(node, frameName);
        if (!frame)
            return;
        frame->setPosition(node->size().center());
    }
    // Done on each call, and before the swell is built: it follows a changed node size and undoes
    // the scale at which a running pulse was caught.
    stretch(frame, node->size());
    frame->setVisible(visible);

    // The swell aims at the full scale as an absolute value, so the shrinking to 0.9 does not add
    // up over the rounds: 2 drops to 1.8 and grows back to 2.
    const Action swell = act::group({act::scaleTo(0.7, frame->scaleX(), frame->scaleY()), act::fadeTo(0.7, 200)});
    frame->stopAllActions();
    frame->run(act::forever(act::sequence({act::scaleBy(0, 0.9), act::fadeTo(0, 100), act::easeIn(swell, easeRate)})));
}

Sprite* ObrinCommon::addBadgeSprite(Node* node, double size)
{
    return addBadgeSprite(node, size, size);
}

Sprite* ObrinCommon::addBadgeSprite(Node* node, double width, double height)
{
    return addBadgeSprite(node, badgeFrame, true, width, height);
}

Sprite* ObrinCommon::addBadgeSprite(Node* node, std::string_view frameName, bool bounce, double width, double height)
{
    auto* badge = node->childNamed<Sprite>(frameName);
    if (!badge) {
        badge = addSprite(node, frameName);
        if (!badge)
            return nullptr;
        // The size counts only when the badge is new; a later call with another size leaves it as
        // it is.
        stretch(badge, {width, height});
    }
    // Also puts a badge caught in mid-hop back in its place, so that repeated calls do not make it
    // drift.
    badge->setPosition(node->size().at(0, 0.9));

    if (bounce) {
        const Vec2 hop{0, badge->boundingBox().size.height * 0.15};
        badge->stopAllActions();
        badge->run(act::forever(act::sequence({
            act::easeOut(act::moveBy(0.25, hop), easeRate),
            act::easeIn(act::moveBy(0.25, -hop), easeRate),
            act::wait(0.5),
        })));
    }
    return badge;
}

void ObrinCommon::removeBadgeSprite(Node* node)
{
    // Finds only the badge with the default picture; one added under another frame name stays.
    if (Node* badge = node->childNamed(badgeFrame))
        badge->removeFromParent();
}

Sprite* ObrinCommon::createBorderSprite(Size size, double border)
{
    Sprite* frame = Sprite::createRectangle(size, colors::red);
    // The border is what the width loses in all: 10 leaves 5 of red on the left and on the right.
    // Above and below, 3 show whatever the border.
    Sprite* inside = Sprite::createRectangle({size.width - border, size.height - 6}, Common::getColorFromHex("fafafa"));
    inside->setPosition(size.center());
    frame->addChild(inside);
    return frame;
}

Sprite* ObrinCommon::createLineSprite(double length)
{
    return Sprite::createRectangle({length, 2}, colors::gray);
}

void ObrinCommon::setGrayScale(Sprite* sprite)
{
    if (!sprite)
        return;
    sprite->setShader(Shader::createWithFiles("shaders/grayscale.vert", "shaders/grayscale.flag"));
    sprite->setCascadeOpacity(true);
}

Action ObrinCommon::createBounceAction(Node* node, double duration, double amount, double scale, bool wide)
{
    // `along` is the direction stretched first. With amount 0.2, scale 1 and wide, the node goes
    // to 1.2 by 0.9, then to 0.9 by 1.1, then back to 1, which takes 2.5 times the duration in
    // all.
    const auto squash = [=](double along, double across) {
        return wide ? act::scaleTo(duration, scale * along, scale * across)
                    : act::scaleTo(duration, scale * across, scale * along);
    };
    const Action bounce = act::sequence({
        act::easeIn(squash(1 + amount, 1 - amount / 2), easeRate),
        act::easeOut(squash(1 - amount / 2, 1 + amount / 2), easeRate),
        act::scaleTo(duration / 2, scale),
    });
    // The action is bound to the node but not started; the caller has to run it.
    return act::on(node, bounce);
}

void ObrinCommon::clearParticleAction(Node* node, double duration)
{
    // Each system has a single colour, so one is made for each entry of the list.
    for (std::string_view color : confettiColors) {
        ParticleSystem* confetti = ParticleSystem::create("particle_texture.plist");
        if (!confetti)
            return;

        ParticleSettings& settings = confetti->settings();
        settings.duration = duration;
        settings.startSize = Spread{0.035, 0.01} * node->width();
        // Only the middle value is copied, so the pieces keep their size on average; the variance
        // of the end size stays as loaded.
        settings.endSize.value = settings.startSize.value;
        settings.speed.value = node->height() * 0.25;
        settings.positionVariance = {node->width() * 0.8, 0};
        settings.startColor = settings.endColor = opaque(Common::getColorFromHex(color));

        confetti->setFrame(Pictures::getInstance()->frameNamed("papersnow.png"));
        confetti->setPosition({node->width() / 2, node->height() + settings.startSize.value});
        // With a duration of -1 this never comes about, and the confetti stays until it is removed
        // with its node or by the caller.
        confetti->setRemoveWhenFinished(true);
        confetti->restart();
        node->addChild(confetti);
    }
}

} // namespace obrin
