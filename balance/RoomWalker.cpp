/*
 * Turns each look at the room into one joystick setting. Fight and WalkTo go down a list (tunnel,
 * bomb, box in reach, way over the field), and the first case that applies decides. They share
 * way_, which FindWay replaces and FollowWay shortens, and stuckSteps_, which Hold counts and
 * NeedsWay and Straight act on. Game time must pass between looks, since being stuck is judged by
 * the distance moved since the last one.
 */
#include "balance/RoomWalker.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Boom.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/Target.h"
#include "game/combat/Teleport.h"
#include "game/core/GameManager.h"

namespace balance {

namespace {

constexpr double kStandLimit = 8;    // seconds by boxes that do not break before leaving them
constexpr double kWayAge = 3;        // seconds before a way is found again from scratch
constexpr double kFightWayAge = 1;   // the same while boxes break around it
constexpr float kReachShare = 0.9f;  // of the attack range, so a step off does not lose reach
constexpr float kMoved = 0.05f;      // less than this in a step while walking is being stuck
constexpr int32_t kStuckSteps = 3;   // steps without moving before another way is found
constexpr int32_t kLiftAfter = 6;    // and before the thumb is lifted
constexpr float kArrived = 0.15f;
constexpr int32_t kBoxCost = 6;  // a box on the way to the portal, against free cells at 1
// Where a bomb's blast no longer reaches, with a margin for the step under way.
constexpr float kSafe = game::Boom::kBlastDistance + 0.6f;

float Distance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void RoomWalker::NewRoom() {
    givenUp_.clear();
    way_.clear();
    wayTime_ = -1e9;
    standSince_ = -1;
    stuckSteps_ = 0;
}

void RoomWalker::Stop() {
    engine::Input::Of(scene_).ReleaseJoystick();
    way_.clear();
}

engine::Vec3 RoomWalker::Position() const {
    return gm_.player->node().transform.position;
}

bool RoomWalker::InReach(const game::Target& target, engine::Vec3 from) const {
    return Distance(target.node().transform.position, from) < gm_.player->attackRange * kReachShare;
}

bool RoomWalker::Breakable(const game::Target& target) const {
    // A box given up on stays unbreakable for the walker until NewRoom, even if it could be hit
    // from elsewhere.
    return target.node().activeSelf() && !givenUp_.count(&target);
}

void RoomWalker::Hold(engine::Vec3 toward) {
    const engine::Vec3 pos = Position();
    engine::Input& input = engine::Input::Of(scene_);
    // Counts only when the thumb was already down before this look; the first touch has had no
    // step to move in.
    if (input.joystick().held && Distance(pos, lastPos_) < kMoved) {
        ++stuckSteps_;
    } else {
        stuckSteps_ = 0;
    }
    lastPos_ = pos;
    // Walking ends a stand, so the next one gets the full time limit again.
    standSince_ = -1;
    if (stuckSteps_ >= kLiftAfter) {
        // A passage or travel screen may have taken the touch: lift the thumb and touch again.
        input.ReleaseJoystick();
        stuckSteps_ = 0;
        // The joystick stays released for this step. The next look finds it not held, starts the
        // count at 0 and touches again.
        return;
    }
    input.HoldJoystick({toward.x - pos.x, toward.y - pos.y});
}

bool RoomWalker::KeepStanding() {
    const game::Player& player = *gm_.player;
    const engine::Vec3 pos = Position();
    std::vector<const game::Target*> near;
    for (const game::Target* t : player.targetList)
        if (Breakable(*t) && InReach(*t, pos)) near.push_back(t);
    if (near.empty()) {
        standSince_ = -1;
        return false;
    }
    const double now = scene_.time();
    // A shorter target list means progress and restarts the clock: standing since 10.0 with 5
    // targets, a list of 4 at 14.0 moves the limit from 18.0 to 22.0.
    if (standSince_ < 0 || player.targetList.size() < standTargets_) {
        standSince_ = now;  // began to stand, or something broke
        standTargets_ = player.targetList.size();
    }
    if (now - standSince_ >= kStandLimit) {
        // Gives up every box in reach at once, so that the next look finds none here and the
        // walker moves on.
        givenUp_.insert(near.begin(), near.end());
        standSince_ = -1;
        return false;
    }
    engine::Input::Of(scene_).ReleaseJoystick();
    way_.clear();
    stuckSteps_ = 0;
    lastPos_ = pos;
    return true;
}

bool RoomWalker::NeedsWay(double maxAge) const {
    // Equal, not at least: a stuck walk gets one new way at 3 steps and then time to try it,
    // before Hold lifts the thumb at 6.
    return way_.empty() || stuckSteps_ == kStuckSteps || scene_.time() - wayTime_ > maxAge;
}

bool RoomWalker::FindWay(const std::function<bool(FieldPath::Cell)>& goal, engine::Vec3 there,
                         const FieldPath::Cost& cost) {
    auto way = field_.Find(Position(), goal, cost);
    wayTime_ = scene_.time();
    if (!way) {
        way_.clear();
        return false;
    }
    // An empty way means the character's own cell is a goal. It needs one point all the same,
    // since FollowWay returns false without any.
    way_ = way->empty() ? std::vector<engine::Vec3>{there} : std::move(*way);
    return true;
}

bool RoomWalker::FollowWay() {
    if (way_.empty()) return false;
    const engine::Vec3 pos = Position();
    // Past a corner already (a step may carry the character beyond it): on to the next.
    while (way_.size() > 1 && (Distance(pos, way_.front()) < kArrived ||
                               Distance(pos, way_[1]) < Distance(way_.front(), way_[1]))) {
        // A corner is dropped when the character is nearer to the next point than the corner is:
        // with corners at x 0 and 1 and the character at 0.3, 0.7 is less than 1. The last point
        // is kept, so front() and back() stay valid.
        way_.erase(way_.begin());
    }
    Hold(way_.front());
    return true;
}

bool RoomWalker::Straight(engine::Vec3 goal) {
    if (stuckSteps_ >= kStuckSteps) {
        // Something is in the way: step aside for a moment.
        const engine::Vec3 pos = Position();
        // The offset to the goal turned a quarter to the left: a goal 2 to the right gives a push
        // 2 upward. Once the character moves, Hold clears the count and the straight walk resumes.
        Hold({pos.x - (goal.y - pos.y), pos.y + (goal.x - pos.x), pos.z});
        return true;
    }
    Hold(goal);
    return true;
}

// Uses no field: it stands by boxes in reach, else heads for the nearest breakable one in a
// straight line, and for the exit once none is left. False when there is no exit either.
bool RoomWalker::FightInTunnel() {
    if (KeepStanding()) return true;
    const engine::Vec3 pos = Position();
    const game::Target* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const game::Target* t : gm_.tunnelTargetList) {
        if (!Breakable(*t)) continue;
        const float d = Distance(pos, t->node().transform.position);
        if (d < best) {
            best = d;
            nearest = t;
        }
    }
    if (nearest) return Straight(nearest->node().transform.position);
    if (!gm_.tunnelLeaveTeleport) return false;
    return Straight(gm_.tunnelLeaveTeleport->node().WorldPosition());
}

std::vector<uint8_t> RoomWalker::ReachCells() const {
    std::vector<uint8_t> reach(FieldPath::kSize * FieldPath::kSize, 0);
    const float range = gm_.player->attackRange * kReachShare;
    // Half the side of the square searched around a box: a range of 2.7 gives 3 cells each way. A
    // box may stand half a cell off its cell's centre, yet the fourth cell is still at least 3.5
    // away.
    const int32_t cells = static_cast<int32_t>(std::ceil(range));
    bool any = false;
    for (const game::Target* t : gm_.player->targetList) {
        const engine::Vec3 at = t->node().transform.position;
        // Inside comes before CellOf, which would otherwise pull a box from outside the field onto
        // an edge cell.
        if (!Breakable(*t) || !field_.Inside(at)) continue;
        const FieldPath::Cell c = field_.CellOf(at);
        for (int32_t dr = -cells; dr <= cells; ++dr) {
            for (int32_t dc = -cells; dc <= cells; ++dc) {
                const FieldPath::Cell n{c.row + dr, c.column + dc};
                if (n.row < 0 || n.column < 0 || n.row >= FieldPath::kSize ||
                    n.column >= FieldPath::kSize || Distance(field_.Centre(n), at) >= range)
                    continue;
                reach[static_cast<size_t>(n.row * FieldPath::kSize + n.column)] = 1;
                any = true;
            }
        }
    }
    if (!any) reach.clear();
    return reach;
}

bool RoomWalker::Flee() {
    const engine::Vec3 pos = Position();
    std::vector<engine::Vec3> lit;
    for (const game::Boom* bomb : game::PoolManager::instance->boomList.entries()) {
        // Green below full is the sign that a bomb has begun to redden; others are ignored.
        if (!bomb->node().activeSelf() || !bomb->spr || bomb->spr->color.g >= 1.0f) continue;
        const engine::Vec3 at = bomb->node().transform.position;
        if (Distance(at, pos) < kSafe) lit.push_back(at);
    }
    if (lit.empty()) return false;
    // Read afresh at each look while a lit bomb is near, without asking NeedsWay, so the flight
    // follows the field as it is now.
    field_.Read(scene_.physics(), gm_.pointArr.at(2)->WorldPosition());
    const auto safe = [&](FieldPath::Cell c) {
        for (engine::Vec3 at : lit)
            if (Distance(field_.Centre(c), at) < kSafe) return false;
        return true;
    };
    // With no safe cell to reach, the caller goes on as if there were no bomb.
    if (!FindWay(safe, pos, field_.FreeCells())) return false;
    return FollowWay();
}

bool RoomWalker::Fight() {
    if (gm_.curTunnel) return FightInTunnel();
    if (Flee()) return true;
    if (KeepStanding()) return true;
    if (NeedsWay(kFightWayAge)) {
        field_.Read(scene_.physics(), gm_.pointArr.at(2)->WorldPosition());
        const std::vector<uint8_t> reach = ReachCells();
        const auto goal = [&reach](FieldPath::Cell c) {
            // With no box left, no cell is accepted, the search runs dry and Fight returns false.
            return !reach.empty() &&
                   reach[static_cast<size_t>(c.row * FieldPath::kSize + c.column)] != 0;
        };
        // KeepStanding has just found nothing to stand for at the exact position, though the
        // cell's centre may be in reach. The way is then the short step to that centre.
        if (!FindWay(goal, field_.Centre(field_.CellOf(Position())), field_.FreeCells())) {
            Stop();
            return false;
        }
    }
    return FollowWay();
}

void RoomWalker::MapBoxes() {
    boxes_.assign(FieldPath::kSize * FieldPath::kSize, nullptr);
    for (const game::Target* t : gm_.player->targetList) {
        const engine::Vec3 at = t->node().transform.position;
        if (!Breakable(*t) || !field_.Inside(at)) continue;
        const FieldPath::Cell c = field_.CellOf(at);
        boxes_[static_cast<size_t>(c.row * FieldPath::kSize + c.column)] = t;
    }
}

const game::Target* RoomWalker::BoxInTheWay() const {
    if (way_.empty() || boxes_.empty()) return nullptr;
    const FieldPath::Cell c = field_.CellOf(way_.front());
    const game::Target* box = boxes_[static_cast<size_t>(c.row * FieldPath::kSize + c.column)];
    // Asked again here, because the box may have broken since MapBoxes noted it.
    return box && Breakable(*box) ? box : nullptr;
}

bool RoomWalker::WalkTo(engine::Vec3 goal) {
    if (gm_.curTunnel) return FightInTunnel();
    if (Flee()) return true;
    if (const game::Target* box = BoxInTheWay();
        box && Distance(box->node().transform.position, Position()) < gm_.player->attackRange) {
        if (KeepStanding()) return true;
        way_.clear();  // it did not break: another way
    }
    // NeedsWay is true for an empty way, so back() is not reached then. A way ends on the centre
    // of the goal's cell, at most about 0.71 from a goal in the field, so more than 1 means the
    // goal has moved.
    if (NeedsWay(kWayAge) || Distance(way_.back(), goal) > 1.0f) {
        field_.Read(scene_.physics(), gm_.pointArr.at(2)->WorldPosition());
        MapBoxes();
        const FieldPath::Cell target = field_.CellOf(goal);
        const auto isTarget = [target](FieldPath::Cell c) {
            return c.row == target.row && c.column == target.column;
        };
        // A box costs what walking round a few cells would.
        const auto cost = [this](FieldPath::Cell c) -> int32_t {
            if (!field_.Taken(c)) return 1;
            // A box costs 5 more than a free cell, so a detour of 4 extra steps is preferred and
            // one of 6 is not. Boxes given up on are not in boxes_ and block the way like walls.
            return boxes_[static_cast<size_t>(c.row * FieldPath::kSize + c.column)] ? kBoxCost : -1;
        };
        if (!FindWay(isTarget, goal, cost)) {
            Stop();
            return false;
        }
    }
    return FollowWay();
}

}  // namespace balance
