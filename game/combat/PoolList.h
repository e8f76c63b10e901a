#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/PoolSlot.h"

namespace game {

// One stock of the object pool: copies of a template, each free while its object is inactive.
// Spawning takes the first free copy; when all are busy a growing stock makes a new one, any
// other stock spawns nothing.
template <class T>
class PoolList : public PoolListBase {
  public:
    PoolList(std::string templatePath, int32_t stock, bool grows)
        : templatePath_(std::move(templatePath)), stock_(stock), grows_(grows) {}

    const std::string& templatePath() const { return templatePath_; }
    const std::vector<T*>& entries() const { return entries_; }

    // Makes the stock: each copy at the origin, deactivated.
    void Stock(engine::Scene& scene) {
        entries_.reserve(static_cast<size_t>(stock_));
        for (int32_t i = 0; i < stock_; ++i) Make(scene, {0, 0, 0})->node().SetActive(false);
        firstFree_ = 0;
    }

    // Places and activates a free copy (a new one if the stock grows); nullptr when none is free.
    T* Take(engine::Scene& scene, engine::Vec3 pos) {
        for (size_t i = firstFree_; i < entries_.size(); ++i) {
            engine::Node& n = entries_[i]->node();
            if (n.activeSelf()) continue;
            firstFree_ = i + 1;
            n.transform.position = pos;
            n.SetActive(true);
            return entries_[i];
        }
        firstFree_ = entries_.size();
        if (!grows_) return nullptr;
        T* made = Make(scene, pos);
        firstFree_ = entries_.size();
        return made;
    }

    size_t ActiveCount() const {
        size_t n = 0;
        for (T* e : entries_) n += e->node().activeSelf() ? 1 : 0;
        return n;
    }

    // Deactivates every active copy.
    void DisableAll() {
        for (T* e : entries_) {
            if (e->node().activeSelf()) e->node().SetActive(false);
        }
    }

  private:
    T* Make(engine::Scene& scene, engine::Vec3 pos) {
        engine::Node& n = scene.Instantiate(templatePath_, nullptr, pos);
        n.transform.scale = {1, 1, 1};
        PoolSlot& slot = n.AddComponent<PoolSlot>();
        slot.list = this;
        slot.index = entries_.size();
        T* comp = n.GetComponent<T>();
        entries_.push_back(comp);
        return comp;
    }

    std::string templatePath_;
    int32_t stock_;
    bool grows_;
    std::vector<T*> entries_;
};

}  // namespace game
