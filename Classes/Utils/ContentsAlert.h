#pragma once

#include "Classes/Utils/CustomAlert.h"

namespace obrin {

struct ContentsLayout {
    static constexpr double usualRatio = 0.8;

    bool isVertical = false;
    /// A centred window onto the picture, in the picture's own units; no width shows it whole.
    Size clipSize = {};
    /// The picture's width as a fraction of the box's.
    double ratio = usualRatio;
    Size boxSize = {};
};

/// A dialog with a picture above its message. Without a picture (null, missing, or of no width) the text stands alone.
class ContentsAlert : public CustomAlert {
public:
    static ContentsAlert* create(std::string_view frameName, std::string_view title, std::string_view message,
                                 const ButtonTitles& buttonTitles, Callback callback = {},
                                 Callback selectedButtonCallback = {});
    static ContentsAlert* create(Node* contents, std::string_view title, std::string_view message,
                                 const ButtonTitles& buttonTitles, Callback callback = {},
                                 Callback selectedButtonCallback = {});
    static ContentsAlert* create(Node* contents, std::string_view title, std::string_view message,
                                 const ButtonTitles& buttonTitles, const ContentsLayout& layout, Callback callback = {},
                                 Callback selectedButtonCallback = {});
    bool init(Node* contents, std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
              const ContentsLayout& layout = {}, Callback callback = {}, Callback selectedButtonCallback = {});

    /// The panel that holds the picture and the text.
    Sprite* getContentsSprite() const;
    /// Replaces the picture, which is anchored at its centre, and lays the dialog out again.
    void setSubContentsSprite(Node* contents, Size clipSize = {}, double ratio = ContentsLayout::usualRatio);
    /// Changes the text under the picture; nothing is laid out again.
    void setContentsMessage(std::string_view text);
    void setAlertFont(std::string_view font) override;

protected:
    ~ContentsAlert() override;

    std::string contentsMessage_;
    Handle<Sprite> contentsSprite_;
    Handle<Label> contentsLabel_;

private:
    void resetPanel();
    Label* createContentsLabel();
    void addPicture(Node* picture, Vec2 center, Size window);
};

} // namespace obrin
