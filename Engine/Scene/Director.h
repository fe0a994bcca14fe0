#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/WorkQueue.h"

#include <memory>

namespace obrin {

/// A change of scene through a colour: the old one fades into it, and the new one out of it.
struct Fade {
    double seconds = 0;
    Color3B color = colors::black;
};

/// Runs the game frame by frame: the scene, its actions and timers, and the work handed over by other threads.
/// It needs no window; whoever owns the loop calls `tick`, and `draw` when there is something new to see.
class Director : public Singleton<Director> {
public:
    Director();
    ~Director();
    void onShutdown();

    // Scenes

    /// Null before the first scene. During a fade, the scene that is on screen.
    Scene* runningScene() const;
    /// Takes effect with the next frame; the first scene is shown this way too. Touches wait until a fade is over.
    void replaceScene(Scene* scene, Fade fade = {});
    bool isChangingScene() const;
    /// False while the scene is stopped or changing: only the overlay is touched then.
    bool sceneTakesInput() const;

    /// Drawn, timed and touched above the scene, also while the director is paused or stopped. For the host.
    Node* overlay();

    // Time

    double frameInterval() const;
    void setFrameInterval(double seconds);
    /// Paused, the scene is drawn and touched but its time stands still.
    void pause();
    void resume();
    bool isPaused() const;
    /// Stopped, the scene is not timed or touched either.
    void stopAnimation();
    void startAnimation();
    bool isStopped() const;

    // Threads

    /// From any thread. The queue runs with every frame, also while paused or stopped.
    void runOnMainThread(std::function<void()> function);
    /// This director's queue, for a thread that may still run once the director has gone, as the writing thread
    /// does: asking for the director there would make a new one off the main thread.
    WorkQueue::Poster mainThreadQueue() const;
    /// Runs `task` on the lane's worker thread, after its earlier tasks, and then `done` on the main thread.
    void runInBackground(std::function<void()> task, std::function<void()> done = {},
                         WorkQueue::Lane lane = WorkQueue::Lane::Shared);
    /// Whether a worker task or a queued function is still to finish.
    bool hasPendingWork() const;
    /// Blocks until the worker is idle and runs the queue, again and again until neither has anything left.
    void finishPendingWork();
    /// Called, on the caller's thread, whenever a function is queued: a loop that sleeps must wake up for it.
    void setWakeHandler(std::function<void()> wake);

    // The loop

    /// One frame: the queue, a change of scene, timers and actions; at its end the pool is drained.
    void tick(double seconds);
    /// For how long a frame would have nothing to do: 0 while something moves, infinity at complete rest.
    double secondsUntilDue() const;
    /// Whether anything has changed since the last `draw`.
    bool needsDrawing() const;
    void requestDrawing();
    void draw(Renderer& renderer);

private:
    void advanceSceneChange(double seconds);
    void acceptRequestedScene();
    void showScene(Scene* scene);
    void endFrame();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
