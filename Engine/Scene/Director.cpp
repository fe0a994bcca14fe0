/*
 * Drives the game frame by frame: a tick runs posted work, audio, the scene change and the
 * scheduler, then clears away what ended; drawing is a separate call. A new scene is first a
 * request, and a later tick turns it into the current change, which swaps the scenes half way
 * through its fade and finishes the entry at the end. Pausing or stopping leaves time running for
 * the overlay's tree alone, and so holds a scene change where it is.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Actions/Step.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/WorkQueue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace obrin {
namespace {

struct SceneChange {
    /// Null once it is on screen.
    Handle<Scene> incoming;
    Fade fade;
    double elapsed = 0;

    // The tolerance lets summed frames that fall a rounding error short still count. A fade of
    // zero seconds has reached every fraction at once, so it ends in the tick that takes it up,
    // before curtainColor would divide by it.
    bool hasReached(double fraction) const { return elapsed + timeTolerance >= fade.seconds * fraction; }

    /// Opaque half way, where the scenes are swapped.
    Color4B curtainColor() const
    {
        // For a fade of 2 seconds: at 0.5 the opacity is 1 - |0.5 - 1| = 0.5, an alpha of 128; at
        // 1 it is full, and at 2 it is gone.
        const double opacity = 1 - std::abs(2 * elapsed / fade.seconds - 1);
        return withAlpha(fade.color, static_cast<std::uint8_t>(std::lround(255 * opacity)));
    }
};

} // namespace

struct Director::State {
    /// The only nodes whose time runs; null for all.
    const Node* timedRoot() const { return paused || stopped ? overlay.get() : nullptr; }

    Handle<Scene> scene;
    Handle<Node> overlay = Layer::create();
    std::optional<SceneChange> requested;
    std::optional<SceneChange> change;
    double frameInterval = 1.0 / 60;
    bool paused = false;
    bool stopped = false;
    bool needsDrawing = true;
    WorkQueue work;
};

Director::Director()
{
    // What it makes goes into the pool of the main thread's frame: made on another thread, it would race that frame.
    if (!isMainThread()) {
        logError("The director can only be made on the main thread: a thread of its own reaches the main thread "
                 "through a queue taken where its work was asked for");
        std::abort();
    }
    state_ = std::make_unique<State>();
    state_->overlay->enterScene();
    state_->overlay->finishEntry();
}

Director::~Director()
{
    state_->overlay->leaveSceneUnannounced();
}

void Director::onShutdown()
{
    state_->work.abandon();
    // As at the end of a process, no node is told: a notice could only start work that will never be done.
    for (Node* child : state_->overlay->children())
        child->leaveSceneUnannounced();
    state_->overlay->removeAllChildren();
    // Cleared first, so that runningScene gives null to whatever asks while the scene leaves.
    if (const Handle<Scene> scene = std::exchange(state_->scene, nullptr))
        scene->leaveSceneUnannounced();
    state_->requested.reset();
    state_->change.reset();
}

Scene* Director::runningScene() const
{
    return state_->scene;
}

void Director::replaceScene(Scene* scene, Fade fade)
{
    if (!scene)
        return;
    // A displaced request will not be shown, so its tasks must not go on. Asking for the same
    // scene again only changes the fade.
    if (state_->requested && state_->requested->incoming != scene)
        state_->requested->incoming->stopTasksOfTree();
    state_->requested = SceneChange{scene, fade};
}

bool Director::isChangingScene() const
{
    return state_->requested || state_->change;
}

bool Director::sceneTakesInput() const
{
    return !state_->stopped && !isChangingScene();
}

Node* Director::overlay()
{
    return state_->overlay;
}

double Director::frameInterval() const
{
    return state_->frameInterval;
}

void Director::setFrameInterval(double seconds)
{
    if (seconds > 0)
        state_->frameInterval = seconds;
}

void Director::pause()
{
    state_->paused = true;
}

void Director::resume()
{
    state_->paused = false;
}

bool Director::isPaused() const
{
    return state_->paused;
}

void Director::stopAnimation()
{
    // Unlike a pause, this also makes sceneTakesInput false.
    state_->stopped = true;
}

void Director::startAnimation()
{
    state_->stopped = false;
    requestDrawing();
}

bool Director::isStopped() const
{
    return state_->stopped;
}

void Director::runOnMainThread(std::function<void()> function)
{
    state_->work.post(std::move(function));
}

WorkQueue::Poster Director::mainThreadQueue() const
{
    return state_->work.poster();
}

void Director::runInBackground(std::function<void()> task, std::function<void()> done, WorkQueue::Lane lane)
{
    state_->work.postToWorker(std::move(task), std::move(done), lane);
}

bool Director::hasPendingWork() const
{
    return state_->work.isBusy();
}

void Director::finishPendingWork()
{
    state_->work.finishAll();
}

void Director::setWakeHandler(std::function<void()> wake)
{
    state_->work.setWakeHandler(std::move(wake));
}

void Director::tick(double seconds)
{
    seconds = std::max(0.0, seconds);
    Scheduler* scheduler = Scheduler::getInstance();
    scheduler->beginFrame();

    // The clock, posted work and audio go on even while the game is paused or stopped.
    wallClock::advance(seconds);
    state_->work.runPosted();
    Audio::getInstance()->update(seconds);
    if (!state_->timedRoot())
        advanceSceneChange(seconds);
    scheduler->advance(seconds, state_->timedRoot());
    endFrame();
}

void Director::acceptRequestedScene()
{
    auto& change = state_->change;
    // A change whose scene is already on screen fits neither branch: the request then waits until
    // that fade is over, and starts its own.
    if (!change) {
        change = std::exchange(state_->requested, {});
    } else if (change->incoming) {
        // The scene that the fade was to reveal has not been seen yet: the newer one takes its place.
        if (change->incoming != state_->requested->incoming)
            change->incoming->stopTasksOfTree();
        // Only the scene is taken over; the running fade keeps its colour and time. Replaced at
        // 0.3 of a fade of 1 second, the newer scene still appears at 0.5.
        change->incoming = std::exchange(state_->requested, {})->incoming;
    }
}

void Director::advanceSceneChange(double seconds)
{
    if (state_->requested)
        acceptRequestedScene();
    auto& change = state_->change;
    if (!change)
        return;

    requestDrawing();
    change->elapsed += seconds;
    // A tick longer than the whole fade does both steps, and the swap must come first, for the
    // entry finished below is that of the scene on screen.
    if (change->incoming && change->hasReached(0.5))
        showScene(std::exchange(change->incoming, nullptr));
    if (change->hasReached(1)) {
        // Ended before the scene is told, so that this change no longer counts in isChangingScene
        // by then.
        change.reset();
        state_->scene->finishEntry();
    }
}

void Director::showScene(Scene* scene)
{
    if (scene == state_->scene)
        return;
    if (Scene* old = state_->scene) {
        Events::getInstance()->touchCancelled();
        // The handle to it is let go below, and it must still last out this frame.
        keepUntilEndOfFrame(old);
        old->exitScene();
        old->stopTasksOfTree();
    }
    state_->scene = scene;
    scene->enterScene();
}

void Director::endFrame()
{
    Scheduler* scheduler = Scheduler::getInstance();
    // Nodes that die end their tasks and listeners, and those may have kept further nodes alive.
    do {
        // Goes round until a round disposes of nothing; the events are asked only when the
        // scheduler had nothing to give up.
        drainFramePool();
        scheduler->stopAbandonedActions();
    } while (scheduler->disposeOfEnded() || Events::getInstance()->disposeOfEnded());
}

double Director::secondsUntilDue() const
{
    // A fade needs every tick, but one held by a pause gives no reason to wake.
    if (state_->work.hasPosted() || (isChangingScene() && !state_->timedRoot()))
        return 0;
    return Scheduler::getInstance()->secondsUntilDue(state_->timedRoot());
}

bool Director::needsDrawing() const
{
    return state_->needsDrawing;
}

void Director::requestDrawing()
{
    state_->needsDrawing = true;
}

void Director::draw(Renderer& renderer)
{
    // What asks for another frame while it is drawn, such as a text that waits to be painted, gets one.
    state_->needsDrawing = false;
    if (state_->scene)
        state_->scene->visit(renderer);
    // Drawn between the two, so that the curtain hides the scene and leaves the overlay visible.
    if (const auto& change = state_->change)
        renderer.fillRect({{}, windowSize}, change->curtainColor());
    state_->overlay->visit(renderer);
}

} // namespace obrin
