/*
 * Connects a component to its scene's phase lists and scheduler. Base phase hooks take the
 * component off their list, and routines start with it as owner, so StopAllRoutines can stop them
 * together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {

// Takes fn by value: the coroutine outlives the Invoke call, and a reference would dangle after
// the wait.
Routine InvokeCor(std::function<void()> fn, float delaySeconds) {
    co_await Wait(delaySeconds);
    fn();
}

}  // namespace

Component::~Component() = default;

Scene& Component::scene() const {
    return node_->scene();
}

void Component::FixedUpdate() {
    SkipPhase(Phase::FixedUpdate);
}

void Component::Update(float) {
    SkipPhase(Phase::Update);
}

void Component::LateUpdate(float) {
    SkipPhase(Phase::LateUpdate);
}

void Component::SkipPhase(Phase phase) {
    skipped_[static_cast<size_t>(phase)] = true;
    scene().phases_[static_cast<size_t>(phase)].Remove(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component without a node also gets the empty handle.
    if (!node_ || !node_->activeInHierarchy()) return {};
    return scene().scheduler().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (node_) scene().scheduler().StopOwner(this);
}

RoutineHandle Component::Invoke(std::function<void()> fn, float delaySeconds) {
    return StartRoutine(InvokeCor(std::move(fn), delaySeconds));
}

}  // namespace engine
