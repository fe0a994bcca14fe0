#pragma once

#include "Classes/Runtime/SupplementsManager.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

/// A title being played, and a bare view in a running scene to build gadgets and supplements on.
///
/// Every picture exists, at half the view's size, unless its name begins with "missing".
class ViewTest : public GameTest {
public:
    static constexpr Size viewSize{1000, 800};
    /// The numbers of the title's one back and one item.
    static constexpr int back = 12;
    static constexpr int item = 7;

protected:
    using Names = std::vector<std::string>;

    struct Title {
        std::string_view back = "{}";
        std::string_view item = "{}";
        int codingVersion = 1;
        ValueMap files;
    };

    ViewTest();
    void TearDown() override;

    /// Enters the title, and gives it a new view.
    void play(const Title& title);
    /// Replaces the view by an empty one.
    Node* newView();

    /// Game data from JSON.
    static Value value(std::string_view text);
    static ValueMap map(std::string_view text);

    static std::string pictureOf(const Node* sprite);
    static Names childNames(const Node* node);
    static void setFlags(std::initializer_list<double> ids);
    /// The temporary flag as a text; empty when it is not set.
    static std::string stored(std::string_view key);
    static SupplementsManager& supplements() { return *SupplementsManager::getInstance(); }

    Handle<Node> view;
};

MATCHER_P(IsAt, point, "")
{
    return arg.distanceTo(point) < 1e-6;
}

} // namespace obrin
