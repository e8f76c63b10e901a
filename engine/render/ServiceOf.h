#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Scene.h"

namespace engine {

// The scene's service of type S, made on first use (given the scene when S takes it).
template <class S>
S& ServiceOf(Scene& scene) {
    if (S* existing = scene.service<S>()) return *existing;
    std::unique_ptr<S> made;
    if constexpr (std::is_constructible_v<S, Scene&>)
        made = std::make_unique<S>(scene);
    else
        made = std::make_unique<S>();
    S& ref = *made;
    scene.setService(std::move(made));
    return ref;
}

}  // namespace engine
