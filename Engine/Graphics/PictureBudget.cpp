/*
 * Keeps a running account of decoded picture bytes and decoding work, and turns down pictures that
 * would go past the limits. decode() reads the header, asks admit() for room, decodes outside the
 * lock, and books the work afterwards if it ran on the main thread. The bytes go to a Share, which
 * gives them back when released. The counts live in one State behind one mutex, which the budget
 * and its shares point to together.
 */
#include "Engine/Graphics/PictureBudget.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace obrin {

struct PictureBudget::State {
    std::mutex mutex;
    Limits limits;
    std::int64_t bytes = 0;
    DecodingWork work = 0;
    DecodingWork frameWork = 0;
    std::int64_t restarts = 0;
    bool bytesNoted = false;
    bool workNoted = false;
};

PictureBudget::Share::Share(std::shared_ptr<State> state, std::int64_t bytes) : state_(std::move(state)), bytes_(bytes)
{
}

PictureBudget::Share::Share(Share&& other) noexcept
    : state_(std::move(other.state_)), bytes_(std::exchange(other.bytes_, 0))
{
}

PictureBudget::Share& PictureBudget::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        release();
        state_ = std::move(other.state_);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

PictureBudget::Share::~Share()
{
    release();
}

void PictureBudget::Share::release()
{
    if (state_) {
        // The lock ends with the inner block, before reset(): this may be the last owner, and the
        // mutex must not be destroyed while it is locked.
        const std::scoped_lock lock(state_->mutex);
        state_->bytes -= std::exchange(bytes_, 0);
    }
    state_.reset();
}

PictureBudget::PictureBudget() : state_(std::make_shared<State>()) {}

void PictureBudget::setLimits(Limits limits)
{
    const std::scoped_lock lock(state_->mutex);
    state_->limits = limits;
}

PictureBudget::Limits PictureBudget::limits() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->limits;
}

void PictureBudget::restartWork()
{
    const std::scoped_lock lock(state_->mutex);
    state_->work = 0;
    ++state_->restarts;
    state_->bytesNoted = false;
    state_->workNoted = false;
}

std::int64_t PictureBudget::restarts() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->restarts;
}

void PictureBudget::startFrame()
{
    const std::scoped_lock lock(state_->mutex);
    state_->frameWork = 0;
}

bool PictureBudget::takeFrameWork(DecodingWork work)
{
    const std::scoped_lock lock(state_->mutex);
    State& state = *state_;
    // Only later work is measured against the limit. With a limit of 10, a first work of 25 passes
    // and leaves 10 - 25 = -15, so whatever follows waits for startFrame().
    if (state.frameWork > 0 && work > state.limits.workPerFrame - state.frameWork)
        return false;
    // Work of zero counts as one, or the next work would still pass as the frame's first.
    state.frameWork = std::min(state.frameWork + std::max<DecodingWork>(work, 1), unbounded / 2);
    return true;
}

std::int64_t PictureBudget::bytesInUse() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->bytes;
}

DecodingWork PictureBudget::mainThreadWork() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->work;
}

std::optional<Image> PictureBudget::decode(std::string_view bytes, std::string_view name, Thread thread, Share& share)
{
    const auto header = Image::inspect(bytes, name);
    if (!header)
        return Image();
    const bool heldBefore = share.held();
    DecodingWork allowance = unbounded;
    if (!admit(*header, name, thread, share, allowance))
        return std::nullopt;

    DecodingWork work = 0;
    Image image = Image::decode(bytes, name, allowance, work);
    if (thread == Thread::Main) {
        const std::scoped_lock lock(state_->mutex);
        state_->work += work;
    }
    // Bytes taken by this call go back when the picture is bad; a share that was held on entry
    // stays. This must run outside the lock, because releasing locks the mutex itself.
    if (image.empty() && !heldBefore)
        share = {};
    return image;
}

namespace {

void noteReached(bool& noted, std::string_view what, std::string_view name)
{
    if (!std::exchange(noted, true))
        logWarning("The pictures have reached their budget of %s: %s and any that no longer fit draw as nothing", what,
                   name);
}

} // namespace

// Takes the picture's bytes and says how much decoding is left for it, or refuses it.
bool PictureBudget::admit(const PictureHeader& header, std::string_view name, Thread thread, Share& share,
                          DecodingWork& allowance)
{
    State& state = *state_;
    const std::scoped_lock lock(state.mutex);
    if (thread == Thread::Main) {
        // With a limit of 100 and 70 used, a header asking 30 passes and one asking 31 is refused.
        // Work comes before bytes, so this refusal leaves no bytes taken.
        allowance = std::max<DecodingWork>(state.limits.mainThreadWork - state.work, 0);
        if (header.work > allowance) {
            noteReached(state.workNoted,
                        formatText("%d million pixel passes decoded on the main thread",
                                   state.limits.mainThreadWork / 1'000'000),
                        name);
            return false;
        }
    }
    return share.held() || holdLocked(header.size, name, share);
}

PictureBudget::Share PictureBudget::hold(PixelSize size, std::string_view name)
{
    const std::scoped_lock lock(state_->mutex);
    Share share;
    holdLocked(size, name, share);
    return share;
}

// The caller holds the lock, and `share` must come in without a state: assigning to one that has
// it would lock the same mutex again.
bool PictureBudget::holdLocked(PixelSize size, std::string_view name, Share& share)
{
    State& state = *state_;
    const std::int64_t bytes = std::int64_t{size.width} * size.height * static_cast<std::int64_t>(sizeof(Color4B));
    // If the limit was lowered below what is in use, the remainder is negative and new pictures
    // are refused until enough shares are released.
    if (bytes > state.limits.bytes - state.bytes) {
        noteReached(state.bytesNoted, formatText("%d MB of decoded pictures", state.limits.bytes >> 20), name);
        return false;
    }
    state.bytes += bytes;
    share = Share(state_, bytes);
    return true;
}

} // namespace obrin
