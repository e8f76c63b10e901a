#pragma once
// The stage field as the simulated player sees it: a grid of unit cells, each free or holding a
// collider (the wall ring, obstacle sets, boxes, blocks, hazards), and the cheapest way, four
// neighbours a step, from the character to the nearest cell a goal accepts.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {
class Physics;
}

namespace balance {

class FieldPath {
  public:
    static constexpr int32_t kSize = 45;  // cells a side, the wall ring included

    struct Cell {
        int32_t row = 0;
        int32_t column = 0;
    };

    // Reads which cells hold a collider now, around the field's centre.
    void Read(engine::Physics& physics, engine::Vec3 centre);
    bool Inside(engine::Vec3 at) const;
    Cell CellOf(engine::Vec3 at) const;  // the nearest cell, inside the grid
    engine::Vec3 Centre(Cell cell) const;
    bool Taken(Cell cell) const;
    // What stepping into a cell costs; below 0 for a cell that cannot be entered.
    using Cost = std::function<int32_t(Cell)>;
    // Free cells cost 1, the others cannot be entered.
    Cost FreeCells() const;

    // The centres of the cells from the one after `from`'s to the cheapest-reached cell for
    // which `goal` holds (none when `from`'s own cell is a goal); nothing when no goal can be
    // reached.
    std::optional<std::vector<engine::Vec3>> Find(engine::Vec3 from,
                                                  const std::function<bool(Cell)>& goal,
                                                  const Cost& cost) const;

  private:
    float left_ = 0, top_ = 0, z_ = 0;
    std::vector<uint8_t> taken_;
};

}  // namespace balance
