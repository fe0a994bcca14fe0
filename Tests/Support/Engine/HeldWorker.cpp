/*
 * Parks the worker in a job that shares ownership of both latches, so it can wake after its holder
 * is gone.
 */
#include "Tests/Support/Engine/HeldWorker.h"

#include "Engine/Scene/Director.h"

namespace obrin {

HeldWorker::HeldWorker()
{
    Director::getInstance()->runInBackground([gate = gate_, reached = reached_] {
        reached->count_down();
        gate->wait();
    });
}

HeldWorker::~HeldWorker()
{
    letGo();
}

void HeldWorker::letGo()
{
    // Counting a latch below zero is undefined.
    if (!isLetGo_) {
        gate_->count_down();
    }
    isLetGo_ = true;
}

void HeldWorker::waitUntilHeld() const
{
    reached_->wait();
}

} // namespace obrin
