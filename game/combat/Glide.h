#pragma once

#include "engine/scene/Transform.h"

namespace game {

// A straight move from one point to another over a time, stepped by the frame time: the flights
// of loot, bullets and skill effects, the rise of floating texts, the growth of a marker.
class Glide {
public:
    void Start(engine::Vec3 from, engine::Vec3 to, float duration) {
        from_ = from;
        to_ = to;
        duration_ = duration;
        elapsed_ = 0;
        running_ = true;
    }
    void Stop() { running_ = false; }
    bool running() const { return running_; }

    // Advances by dt and answers the point reached; the last step lands exactly on the end.
    // An ease-out starts fast and slows toward the end.
    engine::Vec3 Step(float dt, bool easeOut = false) {
        elapsed_ += dt;
        float t = duration_ > 0 && elapsed_ < duration_ ? elapsed_ / duration_ : 1.0f;
        if (t >= 1.0f) running_ = false;
        if (easeOut) t = t * (2.0f - t);
        return from_ + (to_ - from_) * t;
    }

private:
    engine::Vec3 from_{};
    engine::Vec3 to_{};
    float duration_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace game
