#pragma once

#include "Engine/Scene/Attachment.h"

namespace obrin {

/// What the scheduler gives time to while its node is in the running scene.
class Task : public Attachment {
public:
    using Attachment::Attachment;

    /// Called on every task before any of them is advanced, so that those that start together see the same scene.
    virtual void prepare() {}
    virtual void advance(double seconds) = 0;
    /// For how long it can do without a frame.
    virtual double secondsUntilDue() const = 0;
};

} // namespace obrin
