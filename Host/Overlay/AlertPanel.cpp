/*
 * Builds an alert whose card is as high as its contents. The rows are made and measured first,
 * because the panel takes its height when it is constructed; only then are they placed from the
 * top down and the buttons tied to `closed`.
 */
#include "Host/Overlay/AlertPanel.h"

#include "Engine/Text/Label.h"
#include "Host/HostText.h"
#include "Host/Overlay/Style.h"

namespace obrin::host {

AlertPanel* AlertPanel::create(std::string_view title, std::string_view message,
                               const std::vector<std::string>& buttons,
                               const std::function<void(int buttonIndex)>& closed)
{
    constexpr double margin = 70;
    constexpr double gap = 36;

    Label* heading = style::label(title, 60, style::teal, textWidth);
    heading->setBold(true);
    NodeList rows{heading, style::label(message, 46, style::ink, textWidth)};
    std::vector<std::pair<Node*, int>> choices;
    for (int index = 0; const std::string& text : buttons) {
        // The first button is made even without a title, so that the alert can be closed. The
        // titles "Yes", "" and "Later" give buttons with the indexes 0 and 2.
        if (!text.empty() || index == 0) {
            Node* button = makeButton(text.empty() ? hostText(HostText::Close) : text);
            button->setName(text);
            rows.push_back(button);
            choices.emplace_back(button, index);
        }
        ++index;
    }

    // There is one gap fewer than rows: three rows of 100 need 104 + 3 * 136 = 512.
    double height = 2 * margin - gap;
    for (const Node* row : rows) {
        height += row->height() + gap;
    }
    auto* panel = make<AlertPanel>(height);
    for (double depth = margin; Node * row : rows) {
        panel->place(row, depth + row->height() / 2);
        depth += row->height() + gap;
    }
    for (const auto& [button, index] : choices) {
        panel->closeOnTap(button, std::bind_front(closed, index));
    }
    return panel;
}

} // namespace obrin::host
