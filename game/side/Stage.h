#pragma once
// The stage screen: the floors of the warehouses, in normal and underground mode. This holds the
// mode flag the rest of the game reads; the screen itself is built on top of it.

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class Stage : public engine::Component, public engine::Singleton<Stage> {
public:
    void Awake() override { RegisterSingleton(); }

    // The floors entered from the screen lie underground (the torch cave's column).
    bool isUnderground = false;
};

}  // namespace game
