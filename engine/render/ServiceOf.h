#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

// The scene's service of type S, made with its default constructor on first use.
template <class S>
S& ServiceOf(Scene& scene) {
    if (S* existing = scene.service<S>()) return *existing;
    auto made = std::make_unique<S>();
    S& ref = *made;
    scene.setService(std::move(made));
    return ref;
}

}  // namespace engine
