#pragma once

#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// A picture that cycles through its frames until the player taps it. The frame it stops on is its value.
class ChangingSprite : public EscapeStageSprite {
public:
    /// Null without its first frame.
    static ChangingSprite* create(std::string_view header, const ValueMap& entry, const Value& answer, int number);
    bool init(std::string_view header, const ValueMap& entry, const Value& answer, int number);

    void startAnimate();
    /// Settles on the frame it was changing to.
    void stopAnimate(std::function<void()> done);
    /// Shows a frame at once, without taking it.
    void showIndex(int index);

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const std::vector<int>& getIndexs() const { return indexes_; }
    void setIndexs(std::vector<int> indexes) { indexes_ = std::move(indexes); }
    const std::string& getNameCreated() const { return nameCreated_; }
    void setNameCreated(std::string_view name) { nameCreated_ = name; }
    /// The child that holds the frame being changed to.
    const std::string& getChildSprName() const { return childSprName_; }
    void setChildSprName(std::string_view name) { childSprName_ = name; }
    /// It never cycles: its flag is not set yet, or its puzzle is solved.
    bool getDisabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }
    bool getStoped() const { return stopped_; }
    void setStoped(bool stopped) { stopped_ = stopped; }

    double getDelay() const { return delay_; }
    void setDelay(double seconds) { delay_ = seconds; }
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    /// Above 0, it bounces when it stops.
    double getDeflection() const { return deflection_; }
    void setDeflection(double deflection) { deflection_ = deflection; }
    const std::string& getPlaySE() const { return playSE_; }
    void setPlaySE(std::string_view sound) { playSE_ = sound; }

private:
    std::string pictureName(int index) const;
    Action changeTo(int index);
    void takeFrameOfChild();

    std::string nameCreated_;
    std::string childSprName_;
    std::string playSE_;
    std::vector<int> indexes_;
    int index_ = 0;
    int number_ = 0;
    double delay_ = 1;
    double duration_ = 1;
    double deflection_ = 0;
    bool disabled_ = false;
    bool stopped_ = true;
};

} // namespace obrin
