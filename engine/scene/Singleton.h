#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Per-scene singleton for a manager component: `class GameManager : public Component,
// public Singleton<GameManager>`. Call RegisterSingleton() in Awake; a second copy destroys its
// own node and gets false (a copy whose node is being destroyed no longer counts). The instance
// clears itself when its component is destroyed, and the scene destroys every node when it goes, so
// the next scene starts with no instance.
template <class T>
class Singleton {
  public:
    static inline T* instance = nullptr;

  protected:
    Singleton() = default;
    ~Singleton() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

    bool RegisterSingleton() {
        T* self = static_cast<T*>(this);
        if (instance && instance != self && !instance->node().destroyed()) {
            self->node().Destroy();
            return false;
        }
        instance = self;
        return true;
    }
};

}  // namespace engine
