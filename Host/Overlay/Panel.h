#pragma once

#include "Engine/Graphics/ColorLayer.h"

namespace obrin::host {

/// A card on the director's overlay that dims the game and takes every touch until it is closed.
class Panel : public ColorLayer {
protected:
    explicit Panel(double cardHeight);

    Node* card() const { return card_; }
    /// Adds the node to the card, centred, this far below its top.
    void place(Node* node, double depth);
    /// A tap on this child of the card closes the panel and then calls `chosen`.
    void closeOnTap(Node* button, std::function<void()> chosen);
    static Node* makeButton(std::string_view title);

    static constexpr double textWidth = 740;

private:
    struct Choice {
        Handle<Node> button;
        std::function<void()> chosen;
    };

    const Choice* choiceAt(Vec2 location) const;

    Handle<Node> card_;
    std::vector<Choice> choices_;
};

} // namespace obrin::host
