#pragma once

#include <functional>
#include <memory>

#include "engine/time/RoutineHandle.h"

namespace engine {

// What a running tween shares with its handles.
struct TweenState {
    std::function<void(float)> apply;  // sets the value for linear progress 0..1
    std::function<void()> onComplete;
    RoutineHandle routine;
    bool finished = false;

    void Finish();  // the end value, then the completion, once
};

// Names one tween (see Tweener). Copyable; safe to keep after the tween or its node is gone.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool IsPlaying() const;
    // Leaves the value where it is now; no completion.
    void Stop();
    // Jumps to the end value (a punch or shake: back where it began) and runs the completion.
    void Complete();
    // Runs when the tween reaches its end or is completed; never when stopped (directly, or by
    // its node being switched off or destroyed). A tween always ends on a later frame than the
    // one that started it, so this may be set just after starting.
    TweenHandle& OnComplete(std::function<void()> fn);

  private:
    friend class Tweener;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
