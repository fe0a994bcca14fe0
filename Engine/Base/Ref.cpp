#include "Engine/Base/Ref.h"

#include <vector>

namespace obrin {

namespace {

std::vector<Handle<Ref>>& framePool()
{
    // Never destroyed: what is left in it at exit must not run its destructors after the rest has gone.
    static auto* pool = new std::vector<Handle<Ref>>;
    return *pool;
}

} // namespace

HandleBase::HandleBase(Ref* object) : object_(object)
{
    if (object_) {
        ++object_->references_;
    }
}

HandleBase::HandleBase(const HandleBase& other) : HandleBase(other.object_) {}

HandleBase::HandleBase(HandleBase&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

HandleBase& HandleBase::operator=(const HandleBase& other)
{
    return *this = HandleBase(other);
}

HandleBase& HandleBase::operator=(HandleBase&& other) noexcept
{
    // The old object goes last: it may own `other`, or this very handle.
    HandleBase taken(std::move(other));
    std::swap(object_, taken.object_);
    return *this;
}

HandleBase::~HandleBase()
{
    if (object_ && --object_->references_ == 0) {
        // A handle that the destructor takes to its own object must not delete it a second time.
        object_->references_ = 1;
        delete object_;
    }
}

void keepUntilEndOfFrame(Ref* object)
{
    framePool().emplace_back(object);
}

void drainFramePool()
{
    // Destructors may put more into the pool.
    while (!framePool().empty()) {
        const auto released = std::exchange(framePool(), {});
    }
}

} // namespace obrin
