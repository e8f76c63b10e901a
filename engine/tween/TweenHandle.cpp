/*
 * Ends a tween early or lets it finish, through state shared with its routine.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

void TweenState::Finish() {
    if (finished) return;
    // Set before the callbacks, so a completion that calls Complete again, or the routine reaching
    // its own end, does not run them twice.
    finished = true;
    apply(1);
    if (onComplete) onComplete();
}

bool TweenHandle::IsPlaying() const {
    return state_ && !state_->finished && state_->routine.IsRunning();
}

void TweenHandle::Stop() {
    if (state_) state_->routine.Stop();
}

void TweenHandle::Complete() {
    if (!IsPlaying()) return;
    std::shared_ptr<TweenState> keep = state_;  // the completion may drop the last other copy
    keep->routine.Stop();
    keep->Finish();
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}

}  // namespace engine
