#pragma once

#include "Engine/Widgets/Menu.h"

namespace obrin {

class Label;

enum class SpinnerType { Minus, Plus };

/// A count between a minus and a plus button, centred on its position. A tap steps once; a held button repeats.
class Spinner : public Menu {
public:
    using Callback = std::function<void(Spinner* sender)>;
    using LimitCallback = std::function<void(bool isMaximum, int count)>;

    /// The callback follows every step that changes the count, and the end of a long press.
    static Spinner* create(Size size, Callback callback);
    bool init(Size size, Callback callback);

    int getCount() const { return count_; }
    /// Held within the limits; landing on one is reported, also when the count was there already.
    void setCount(int count);
    void calculateCount(SpinnerType type);
    // These take effect with the next change of the count.
    void setUnit(int unit) { unit_ = unit; }
    void setMaxCount(int count) { maxCount_ = count; }
    void setMinCount(int count) { minCount_ = count; }
    void setOnReachedLimitCallback(LimitCallback callback) { reachedLimitCallback_ = std::move(callback); }

    /// Whether the present press is a long one.
    bool isPressed() const;

protected:
    ~Spinner() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    void addButton(SpinnerType type, std::string_view frameName, std::string_view sign);
    Node* createSpriteWithLabel(std::string_view frameName, std::string_view text) const;
    void createCounterLabel();
    void startPressed();
    void stopPressed();
    void onTouchPressed(double seconds);

    Size buttonSize_;
    Handle<Label> counterLabel_;
    Callback callback_;
    LimitCallback reachedLimitCallback_;
    int count_ = 0;
    int maxCount_ = 99;
    int minCount_ = 0;
    int unit_ = 1;
    double pressedTime_ = 0;
};

} // namespace obrin
