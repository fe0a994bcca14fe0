#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Graphics/Image.h"

#include <limits>
#include <memory>

namespace obrin {

/// Bounds what the decoded pictures cost as a whole, however many there are: the bytes of those alive (and so of
/// their textures), and the decoding done on the main thread since the work was last restarted. A picture that would
/// pass either is not decoded, and draws as nothing; the first one is logged. It also spreads the main thread's
/// decoding and uploading over frames, so that no one frame takes much more than one large picture. Unbounded until
/// the game sets it. Safe on any thread.
class PictureBudget : public Singleton<PictureBudget> {
    struct State;

public:
    static constexpr std::int64_t unbounded = std::numeric_limits<std::int64_t>::max();

    struct Limits {
        std::int64_t bytes = unbounded;
        DecodingWork mainThreadWork = unbounded;
        /// What one frame decodes and uploads, in pixel passes, beyond its first picture.
        DecodingWork workPerFrame = unbounded;
        /// A picture that takes more decoding than this is decoded on the worker thread, and draws as nothing until
        /// it is ready; the main thread only uploads it.
        DecodingWork mainThreadPicture = unbounded;
    };

    enum class Thread { Main, Worker };

    /// The bytes of one decoded picture, held for as long as it lives.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        bool held() const { return bytes_ > 0; }

    private:
        friend class PictureBudget;

        Share(std::shared_ptr<State> state, std::int64_t bytes);
        void release();

        std::shared_ptr<State> state_;
        std::int64_t bytes_ = 0;
    };

    PictureBudget();

    void setLimits(Limits limits);
    Limits limits() const;
    /// Counts the main thread's decoding from nothing again, as when other pictures take the place of the last.
    void restartWork();
    /// How often the work was restarted: a picture asked for before that is no longer awaited.
    std::int64_t restarts() const;

    /// A frame begins: it has its share of the main thread's work afresh.
    void startFrame();
    /// Takes `work` from this frame's share, or says that it must wait for a later frame. The first work of a frame
    /// is always taken, however large.
    bool takeFrameWork(DecodingWork work);

    std::int64_t bytesInUse() const;
    DecodingWork mainThreadWork() const;

    /// The picture decoded within the budget, its bytes held by `share` (unless it already holds them). None, and
    /// nothing decoded, when the budget has no room; empty when the picture is bad.
    std::optional<Image> decode(std::string_view bytes, std::string_view name, Thread thread, Share& share);
    /// Takes the bytes of a picture made in the game, such as a painted text, before it is made: they are held for as
    /// long as the share lives. An unheld share when the budget has no room, and the picture is not to be made.
    Share hold(PixelSize size, std::string_view name);

private:
    /// Under the state's lock.
    bool holdLocked(PixelSize size, std::string_view name, Share& share);
    bool admit(const PictureHeader& header, std::string_view name, Thread thread, Share& share,
               DecodingWork& allowance);

    // Kept alive by every share too, so that a picture may end after the game's singletons.
    std::shared_ptr<State> state_;
};

} // namespace obrin
