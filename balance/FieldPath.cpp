/*
 * Takes a snapshot of which unit cells hold a collider and searches it for the cheapest way to a
 * goal. Read must come first: it sets the corner and depth by which CellOf, Centre and Inside
 * convert, and fills the cells that FreeCells prices. Find asks the physics nothing itself, so a
 * way is only as current as the last Read. Before that, Inside is false and Find returns nothing.
 */
#include "balance/FieldPath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <queue>

#include "engine/physics/Physics.h"
#include "game/core/SceneLayout.h"

namespace balance {

namespace {

constexpr uint32_t kSolidLayers =
    (1u << game::SceneLayout::kObstacleLayer) | (1u << game::SceneLayout::kFieldLayer);
constexpr int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

size_t IndexOf(FieldPath::Cell cell) {
    return static_cast<size_t>(cell.row * FieldPath::kSize + cell.column);
}

}  // namespace

void FieldPath::Read(engine::Physics& physics, engine::Vec3 centre) {
    // Integer division: 45 / 2 is 22, so cell (22, 22) lies on the centre, and left_ and top_ are
    // the centre of the corner cell, not its edge.
    const float half = static_cast<float>(kSize / 2);
    left_ = centre.x - half;
    top_ = centre.y + half;
    z_ = centre.z;
    taken_ = physics.ProbeGrid(left_, top_, kSize, kSize, kSolidLayers, false);
}

bool FieldPath::Inside(engine::Vec3 at) const {
    const float column = at.x - left_, row = top_ - at.y;
    return !taken_.empty() && column > -0.5f && row > -0.5f && column < kSize - 0.5f &&
           row < kSize - 0.5f;
}

// Rows grow as y falls. A point outside lands on the nearest edge cell, so a caller that must tell
// the two apart asks Inside first.
FieldPath::Cell FieldPath::CellOf(engine::Vec3 at) const {
    auto clamp = [](float v) {
        return std::clamp(static_cast<int32_t>(std::lround(v)), 0, kSize - 1);
    };
    return {clamp(top_ - at.y), clamp(at.x - left_)};
}

engine::Vec3 FieldPath::Centre(Cell cell) const {
    return {left_ + static_cast<float>(cell.column), top_ - static_cast<float>(cell.row), z_};
}

bool FieldPath::Taken(Cell cell) const {
    return taken_.at(IndexOf(cell)) != 0;
}

FieldPath::Cost FieldPath::FreeCells() const {
    // The function keeps `this`: it must not outlive the field, and it answers from the grid as
    // last read when it is called.
    return [this](Cell cell) { return Taken(cell) ? -1 : 1; };
}

std::optional<std::vector<engine::Vec3>> FieldPath::Find(engine::Vec3 from,
                                                         const std::function<bool(Cell)>& goal,
                                                         const Cost& cost) const {
    if (taken_.empty()) return std::nullopt;
    const Cell start = CellOf(from);
    if (goal(start)) return std::vector<engine::Vec3>{};
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> cameFrom(taken_.size(), kNone);
    std::vector<int32_t> spent(taken_.size(), INT32_MAX);
    using Entry = std::pair<int32_t, size_t>;  // cost so far, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The start costs 0 whatever it holds, so a character whose cell counts as taken can still
    // walk out.
    spent[IndexOf(start)] = 0;
    cameFrom[IndexOf(start)] = IndexOf(start);
    open.push({0, IndexOf(start)});
    while (!open.empty()) {
        const auto [so, at] = open.top();
        open.pop();
        // A cell is pushed again when a cheaper way to it turns up; this drops the older, dearer
        // entry.
        if (so > spent[at]) continue;
        const Cell cell{static_cast<int32_t>(at) / kSize, static_cast<int32_t>(at) % kSize};
        // Tested when a cell is taken out, not when it is pushed: only then is its cost final and
        // the first goal met the cheapest.
        if (at != IndexOf(start) && goal(cell)) {
            std::vector<engine::Vec3> way;
            for (size_t back = at; back != IndexOf(start); back = cameFrom[back]) {
                way.push_back(Centre(
                    {static_cast<int32_t>(back) / kSize, static_cast<int32_t>(back) % kSize}));
            }
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (const auto& step : kSteps) {
            const Cell next{cell.row + step[0], cell.column + step[1]};
            if (next.row < 0 || next.column < 0 || next.row >= kSize || next.column >= kSize)
                continue;
            const int32_t price = cost(next);
            if (price < 0 || so + price >= spent[IndexOf(next)]) continue;
            spent[IndexOf(next)] = so + price;
            cameFrom[IndexOf(next)] = at;
            open.push({so + price, IndexOf(next)});
        }
    }
    return std::nullopt;
}

}  // namespace balance
