#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kProbeHalfSize = 0.001f;
// Still colliders larger than this (in units, either side) are built at once, not parked.
constexpr float kMaxParkedSide = 64.0f;
// How far beyond a moving body, besides what it may travel in a step, parked colliders are built.
constexpr float kWakeMargin = 1.0f;

// Everything a fixture is built from; a change rebuilds the fixture. A fixture of a moving body
// is placed in the body's frame; a fixture of a node without a Rigidbody sits on a shared ground
// body, in world coordinates.
struct ShapeKey {
    bool circle = false;
    Vec2 center;
    float angle = 0;  // radians
    Vec2 size;        // box: full size; circle: (radius, radius)
    bool trigger = false;
    uint16 category = 1;
    bool operator==(const ShapeKey&) const = default;
};

// The part of a node's world pose a body follows.
struct BodyPose {
    Vec2 position;
    float rotation = 0;  // degrees
    bool operator==(const BodyPose&) const = default;
};

BodyPose PoseOf(const Node::Pose& world) {
    return {{world.position.x, world.position.y}, world.rotation};
}

ShapeKey KeyOf(const Collider& collider, bool circle, const Node::Pose& world, bool inWorld) {
    const Vec3 scale = world.scale;
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    ShapeKey key;
    key.circle = circle;
    key.center = {collider.offset.x * scale.x, collider.offset.y * scale.y};
    key.trigger = collider.isTrigger;
    key.category = static_cast<uint16>(1u << (std::clamp(collider.node().layer, 0, 15)));
    if (circle) {
        float r = static_cast<const CircleCollider&>(collider).radius * std::max(sx, sy);
        key.size = {r, r};
    } else {
        const Vec2 size = static_cast<const BoxCollider&>(collider).size;
        key.size = {size.x * sx, size.y * sy};
    }
    if (inWorld) {
        b2Vec2 c(key.center.x, key.center.y);
        if (world.rotation != 0) {
            key.angle = world.rotation * kDegToRad;
            c = b2Mul(b2Rot(key.angle), c);
        }
        key.center = {world.position.x + c.x, world.position.y + c.y};
    }
    return key;
}

// What a node with one collider and no Rigidbody was built from, kept byte for byte: its
// transform and those of its parents (a few levels at most), and the collider's fields. While
// they stay the same its shape needs no second look. Nearly the whole field is such nodes and
// every step looks at each of them, so what the look reads of the snapshot fits one cache line.
class alignas(64) Snapshot {
  public:
    static constexpr int32_t kMaxChain = 3;

    bool taken() const { return depth_ > 0; }
    void Drop() { depth_ = 0; }

    // Left untaken when the node sits too deep.
    void Take(const Node& node, const Collider& collider, bool circle) {
        depth_ = 0;
        int32_t depth = 0;
        for (const Node* n = node.parent(); n; n = n->parent()) {
            if (++depth == kMaxChain) return;
            parents_[depth - 1] = n;
            parentTransforms_[depth - 1] = n->transform;
        }
        node_ = &node;
        transform_ = node.transform;
        collider_ = &collider;
        circle_ = circle;
        offset_ = collider.offset;
        size_ = SizeOf(collider, circle);
        trigger_ = collider.isTrigger;
        layer_ = LayerOf(node);
        depth_ = static_cast<uint8_t>(depth + 1);
    }

    bool Differs() const {
        const Node& n = *node_;
        const Collider& c = *collider_;
        if (std::memcmp(&n.transform, &transform_, sizeof(Transform)) != 0) return true;
        const Vec2 size = SizeOf(c, circle_);
        if (std::memcmp(&c.offset, &offset_, sizeof(Vec2)) != 0 ||
            std::memcmp(&size, &size_, sizeof(Vec2)) != 0 || c.isTrigger != trigger_ ||
            LayerOf(n) != layer_)
            return true;
        // Each parent is looked at only once it is known to be the parent still.
        const Node* child = &n;
        for (int32_t k = 0; k + 1 < depth_; ++k) {
            if (child->parent() != parents_[k]) return true;
            if (std::memcmp(&parents_[k]->transform, &parentTransforms_[k], sizeof(Transform)) != 0)
                return true;
            child = parents_[k];
        }
        return child->parent() != nullptr;
    }

  private:
    static Vec2 SizeOf(const Collider& collider, bool circle) {
        if (circle) return {static_cast<const CircleCollider&>(collider).radius, 0};
        return static_cast<const BoxCollider&>(collider).size;
    }
    // The fixture's category follows the layer clamped so.
    static uint8_t LayerOf(const Node& node) {
        return static_cast<uint8_t>(std::clamp(node.layer, 0, 15));
    }

    // Read by every look, in one line.
    Transform transform_;
    uint8_t depth_ = 0;  // the node and its parents; 0 when not taken
    bool trigger_ = false;
    bool circle_ = false;
    uint8_t layer_ = 0;
    const Node* node_ = nullptr;
    const Collider* collider_ = nullptr;
    Vec2 offset_;
    Vec2 size_;
    // Read only for nodes with parents.
    std::array<const Node*, kMaxChain - 1> parents_{};
    std::array<Transform, kMaxChain - 1> parentTransforms_{};
};

// The shape a key describes, in the frame it was made for (world coordinates on a ground).
const b2Shape& ShapeOf(const ShapeKey& key, b2PolygonShape& box, b2CircleShape& circle) {
    if (key.circle) {
        circle.m_p.Set(key.center.x, key.center.y);
        circle.m_radius = std::max(key.size.x, b2_linearSlop);
        return circle;
    }
    box.SetAsBox(std::max(key.size.x / 2, b2_linearSlop), std::max(key.size.y / 2, b2_linearSlop),
                 b2Vec2(key.center.x, key.center.y), key.angle);
    return box;
}

// The frame of the ground bodies, which sit at the origin.
const b2Transform kGroundFrame(b2Vec2_zero, b2Rot(0));

// Cells of one unit that a box touches, as a key of the parking grid.
int64_t CellKey(int32_t x, int32_t y) {
    return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y);
}
int32_t CellOf(float v) {
    return static_cast<int32_t>(std::floor(std::clamp(v, -1e9f, 1e9f)));
}

b2BodyType TypeOf(const Rigidbody* body) {
    if (!body) return b2_staticBody;
    return body->type == Rigidbody::Type::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

struct Physics::Impl : b2ContactListener {
    struct ColliderEntry {
        Collider* collider;
        bool circle = false;  // its kind, fixed when it joined
        b2Fixture* fixture = nullptr;
        ShapeKey built;
    };

    static constexpr size_t kUnwatched = SIZE_MAX;

    // The node's enabled colliders, and its own body while it has a Rigidbody.
    struct BodyRecord {
        Node* node = nullptr;
        b2Body* body = nullptr;
        Rigidbody* rigidbody = nullptr;
        std::vector<ColliderEntry> colliders;  // in the order they were enabled
        BodyPose pose;                         // what it was last built at or read back as
        bool dirty = false;
        size_t slot = kUnwatched;  // in `watched`
        // Parked: colliders promised static kept out of Box2D (no fixtures, their keys built)
        // until a dynamic body comes near; listed in the grid's cells over `box`.
        size_t parkedSlot = kUnwatched;  // in `parked`
        b2AABB box{b2Vec2_zero, b2Vec2_zero};
    };

    // A record as the step's check sees it: with a snapshot when it has one.
    struct Watch {
        Snapshot snapshot;
        BodyRecord* record = nullptr;
    };

    b2World world{b2Vec2(0, 0)};
    // The fixtures of nodes without a Rigidbody sit on shared still bodies, a few dozen each: few
    // enough bodies for the step's passes over them, few enough fixtures for Box2D's search of a
    // body's list when one goes.
    static constexpr int32_t kFixturesPerGround = 32;
    struct Ground {
        b2Body* body;
        int32_t fixtures = 0;
    };
    std::vector<Ground> grounds;             // a ground's body knows its index + 1 as its user data
    std::vector<size_t> openGrounds;         // grounds with room, the last one first
    std::map<uint64_t, BodyRecord> records;  // by node id
    // Records of nodes that left the world, kept for reuse: a room change takes out and puts in
    // over a thousand bodies, and this spares the allocations.
    std::vector<decltype(records)::node_type> spareRecords;
    std::vector<Watch> watched;       // records checked each step for changes made by code
    std::vector<uint64_t> dirtyIds;   // records to build again, by node id; synced in id order
    std::vector<BodyRecord*> moving;  // records with a Rigidbody
    // A room's field is a thousand or more still colliders, and only the character ever meets
    // them: Box2D's first step would spend milliseconds pairing them with one another. They wait
    // here, by cells of one unit, and probes look at them here.
    std::vector<BodyRecord*> parked;
    std::unordered_map<int64_t, std::vector<BodyRecord*>> parkedCells;
    std::map<std::pair<uint64_t, uint64_t>, int> overlaps;  // touching fixture pairs per node pair
    std::vector<TriggerEvent> events;

    Impl() {
        world.SetContactListener(this);
        // Kinematic loot moved by code must keep waking contacts.
        world.SetAllowSleeping(false);
    }

    b2Body* TakeGround() {
        if (openGrounds.empty()) {
            b2BodyDef def;
            def.userData.pointer = grounds.size() + 1;
            grounds.push_back({world.CreateBody(&def)});
            openGrounds.push_back(grounds.size() - 1);
        }
        Ground& g = grounds[openGrounds.back()];
        if (++g.fixtures == kFixturesPerGround) openGrounds.pop_back();
        return g.body;
    }

    static bool OnGround(b2Fixture* f) { return f->GetBody()->GetUserData().pointer != 0; }

    // Ends its contacts: exit events.
    void RemoveFixture(b2Fixture* f) {
        b2Body* body = f->GetBody();
        const uintptr_t ground = body->GetUserData().pointer;
        body->DestroyFixture(f);
        if (ground == 0) return;
        if (grounds[ground - 1].fixtures-- == kFixturesPerGround) openGrounds.push_back(ground - 1);
    }

    BodyRecord& RecordOf(Node& node) {
        auto at = records.lower_bound(node.id());
        if (at != records.end() && at->first == node.id()) return at->second;
        BodyRecord* r;
        if (spareRecords.empty()) {
            r = &records.emplace_hint(at, node.id(), BodyRecord())->second;
        } else {
            auto spare = std::move(spareRecords.back());
            spareRecords.pop_back();
            spare.key() = node.id();
            std::vector<ColliderEntry> colliders = std::move(spare.mapped().colliders);
            colliders.clear();  // keeps its room
            spare.mapped() = BodyRecord();
            spare.mapped().colliders = std::move(colliders);
            r = &records.insert(at, std::move(spare))->second;
        }
        r->node = &node;
        return *r;
    }

    BodyRecord* FindRecord(const Node& node) {
        auto it = records.find(node.id());
        return it == records.end() ? nullptr : &it->second;
    }

    void MarkDirty(BodyRecord& r) {
        if (r.dirty) return;
        r.dirty = true;
        if (r.slot != kUnwatched)
            watched[r.slot].snapshot.Drop();  // its collider may be on its way out
        dirtyIds.push_back(r.node->id());
    }

    void SetMoving(BodyRecord& r, bool isMoving) {
        auto it = std::find(moving.begin(), moving.end(), &r);
        if (isMoving && it == moving.end()) moving.push_back(&r);
        if (!isMoving && it != moving.end()) moving.erase(it);
    }

    // Drops the record once nothing of the node is in the world any more.
    void ForgetIfEmpty(decltype(records)::iterator at) {
        BodyRecord& r = at->second;
        if (!r.colliders.empty() || r.rigidbody) return;
        if (r.body) world.DestroyBody(r.body);  // ends its contacts: exit events
        StopWatching(r);
        Unpark(r);
        spareRecords.push_back(records.extract(at));
    }

    void StartWatching(BodyRecord& r) {
        if (r.slot != kUnwatched) return;
        r.slot = watched.size();
        watched.push_back({{}, &r});
    }

    void StopWatching(BodyRecord& r) {
        if (r.slot == kUnwatched) return;
        watched[r.slot] = watched.back();
        watched[r.slot].record->slot = r.slot;
        watched.pop_back();
        r.slot = kUnwatched;
    }

    bool IsParked(const BodyRecord& r) const { return r.parkedSlot != kUnwatched; }

    template <class F>
    void ForCells(const b2AABB& box, F f) {
        const int32_t x0 = CellOf(box.lowerBound.x), x1 = CellOf(box.upperBound.x);
        const int32_t y0 = CellOf(box.lowerBound.y), y1 = CellOf(box.upperBound.y);
        for (int32_t x = x0; x <= x1; ++x) {
            for (int32_t y = y0; y <= y1; ++y) f(CellKey(x, y));
        }
    }

    // Keeps a still record's colliders out of Box2D (their keys are built); false for one that
    // is too large to list by cells, which is built at once.
    bool Park(BodyRecord& r) {
        b2PolygonShape box;
        b2CircleShape circle;
        bool first = true;
        for (const ColliderEntry& entry : r.colliders) {
            b2AABB aabb;
            ShapeOf(entry.built, box, circle).ComputeAABB(&aabb, kGroundFrame, 0);
            if (first) {
                r.box = aabb;
                first = false;
            } else {
                r.box.Combine(aabb);
            }
        }
        const b2Vec2 extent = r.box.upperBound - r.box.lowerBound;
        if (first || extent.x > kMaxParkedSide || extent.y > kMaxParkedSide) return false;
        r.parkedSlot = parked.size();
        parked.push_back(&r);
        ForCells(r.box, [&](int64_t cell) { parkedCells[cell].push_back(&r); });
        return true;
    }

    void Unpark(BodyRecord& r) {
        if (!IsParked(r)) return;
        ForCells(r.box, [&](int64_t cell) {
            auto at = parkedCells.find(cell);
            std::erase(at->second, &r);
            if (at->second.empty()) parkedCells.erase(at);
        });
        parked[r.parkedSlot] = parked.back();
        parked[r.parkedSlot]->parkedSlot = r.parkedSlot;
        parked.pop_back();
        r.parkedSlot = kUnwatched;
    }

    // f(entry, shape, box) for each parked collider of the mask whose box meets the area.
    template <class F>
    void ForParked(const b2AABB& area, uint32_t mask, bool triggers, F f) {
        b2PolygonShape polygon;
        b2CircleShape circle;
        ForParkedRecords(area, [&](const BodyRecord& r) {
            for (const ColliderEntry& entry : r.colliders) {
                if (!(entry.built.category & mask) || (entry.built.trigger && !triggers)) continue;
                const b2Shape& shape = ShapeOf(entry.built, polygon, circle);
                b2AABB box;
                shape.ComputeAABB(&box, kGroundFrame, 0);
                if (b2TestOverlap(box, area)) f(entry, shape, box);
            }
        });
    }

    // f(record) once for each parked record whose box meets the area: a small area looks in its
    // cells, a large one over the whole list.
    template <class F>
    void ForParkedRecords(const b2AABB& area, F f) {
        const b2Vec2 extent = area.upperBound - area.lowerBound;
        if ((extent.x + 2) * (extent.y + 2) > static_cast<float>(parked.size())) {
            for (BodyRecord* r : parked) {
                if (b2TestOverlap(r->box, area)) f(*r);
            }
            return;
        }
        std::vector<const BodyRecord*> seen;
        ForCells(area, [&](int64_t cell) {
            auto at = parkedCells.find(cell);
            if (at == parkedCells.end()) return;
            for (BodyRecord* r : at->second) {
                if (!b2TestOverlap(r->box, area) ||
                    std::find(seen.begin(), seen.end(), r) != seen.end())
                    continue;
                seen.push_back(r);
                f(*r);
            }
        });
    }

    // Builds the parked colliders near every dynamic body, before the step that could meet them:
    // what it may travel in a step (pushed by the fastest body at most) and a margin beyond.
    void WakeNear(float dt) {
        if (parked.empty()) return;
        float fastest = 0;
        for (const BodyRecord* r : moving) {
            if (r->body) fastest = std::max(fastest, r->body->GetLinearVelocity().Length());
        }
        std::vector<BodyRecord*> near;
        for (const BodyRecord* r : moving) {
            if (!r->body || r->body->GetType() != b2_dynamicBody) continue;
            const b2Fixture* f = r->body->GetFixtureList();
            if (!f) continue;
            b2AABB reach = f->GetAABB(0);
            for (f = f->GetNext(); f; f = f->GetNext()) reach.Combine(f->GetAABB(0));
            const float margin = kWakeMargin + 2 * fastest * dt;
            reach.lowerBound -= b2Vec2(margin, margin);
            reach.upperBound += b2Vec2(margin, margin);
            ForParkedRecords(reach, [&](BodyRecord& p) {
                if (std::find(near.begin(), near.end(), &p) == near.end()) near.push_back(&p);
            });
        }
        // In node order, as the world builds what joins it.
        std::sort(near.begin(), near.end(), [](const BodyRecord* a, const BodyRecord* b) {
            return a->node->id() < b->node->id();
        });
        for (BodyRecord* r : near) {
            Unpark(*r);
            for (ColliderEntry& entry : r->colliders) SyncFixture(nullptr, entry, entry.built);
        }
    }

    // Whether code changed what a record without a snapshot was built from since.
    bool Changed(const Watch& w) const {
        const BodyRecord& r = *w.record;
        const Node::Pose at = r.node->WorldPose();
        if (!(PoseOf(at) == r.pose)) return true;
        for (const ColliderEntry& entry : r.colliders) {
            if (!entry.fixture ||
                !(KeyOf(*entry.collider, entry.circle, at, !r.rigidbody) == entry.built))
                return true;
        }
        return r.rigidbody && r.body && r.body->GetType() != TypeOf(r.rigidbody);
    }

    void Sync(BodyRecord& r) {
        const Node::Pose at = r.node->WorldPose();
        const BodyPose pose = PoseOf(at);
        // A parked record has no fixtures; it parks again below if it may.
        const bool wasParked = IsParked(r);
        Unpark(r);
        if (r.rigidbody) {
            b2BodyType type = TypeOf(r.rigidbody);
            if (!r.body) {
                b2BodyDef def;
                def.type = type;
                def.position.Set(pose.position.x, pose.position.y);
                def.angle = pose.rotation * kDegToRad;
                def.fixedRotation = true;
                Vec2 v = r.rigidbody->velocity_;
                def.linearVelocity.Set(v.x, v.y);
                r.body = world.CreateBody(&def);
            } else {
                if (r.body->GetType() != type) r.body->SetType(type);
                if (!(pose == r.pose))
                    r.body->SetTransform(b2Vec2(pose.position.x, pose.position.y),
                                         pose.rotation * kDegToRad);
            }
        } else if (r.body) {
            // The Rigidbody left: the colliders stay, on the ground.
            world.DestroyBody(r.body);
            r.body = nullptr;
            for (ColliderEntry& entry : r.colliders) entry.fixture = nullptr;
        }
        r.pose = pose;
        // Colliders that promise to stay as placed are not looked at again, and wait out of
        // Box2D until something moving comes near (those already built stay built).
        const bool still = !r.rigidbody &&
                           std::all_of(r.colliders.begin(), r.colliders.end(),
                                       [](const ColliderEntry& e) { return e.collider->isStatic; });
        const bool built = std::any_of(r.colliders.begin(), r.colliders.end(),
                                       [](const ColliderEntry& e) { return e.fixture != nullptr; });
        const bool park = still && (wasParked || !built);
        for (ColliderEntry& entry : r.colliders) {
            const ShapeKey key = KeyOf(*entry.collider, entry.circle, at, !r.body);
            if (park) {
                entry.built = key;
            } else {
                SyncFixture(r.body, entry, key);
            }
        }
        if (park && !Park(r)) {
            for (ColliderEntry& entry : r.colliders) SyncFixture(r.body, entry, entry.built);
        }
        if (still) {
            StopWatching(r);
        } else {
            StartWatching(r);
            Snapshot& snapshot = watched[r.slot].snapshot;
            snapshot.Drop();
            if (!r.rigidbody && r.colliders.size() == 1)
                snapshot.Take(*r.node, *r.colliders[0].collider, r.colliders[0].circle);
        }
        r.dirty = false;
    }

    // On the node's own body, or on a ground when it has none.
    void SyncFixture(b2Body* own, ColliderEntry& entry, const ShapeKey& key) {
        if (entry.fixture && key == entry.built &&
            (own ? entry.fixture->GetBody() == own : OnGround(entry.fixture)))
            return;
        if (entry.fixture) RemoveFixture(entry.fixture);
        b2Body* carrier = own ? own : TakeGround();
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        def.shape = &ShapeOf(key, box, circle);
        def.isSensor = key.trigger;
        def.density = 1;
        def.friction = 0;  // the character slides along walls
        def.filter.categoryBits = key.category;
        def.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
        entry.fixture = carrier->CreateFixture(&def);
        entry.built = key;
    }

    // Finds what code changed, then builds the changed and the new in node order.
    void SyncAll() {
        for (const Watch& w : watched) {
            if (w.snapshot.taken() ? w.snapshot.Differs() : !w.record->dirty && Changed(w))
                MarkDirty(*w.record);
        }
        SyncDirty();
    }

    void SyncDirty() {
        if (dirtyIds.empty()) return;
        std::vector<uint64_t> ids = std::exchange(dirtyIds, {});
        std::sort(ids.begin(), ids.end());
        for (uint64_t id : ids) {
            auto it = records.find(id);
            if (it != records.end() && it->second.dirty) Sync(it->second);
        }
    }

    void BeforeStep(float dt) {
        for (BodyRecord* r : moving) {
            Rigidbody* rb = r->rigidbody;
            if (!rb->hasTarget_) continue;
            b2Vec2 at = r->body->GetPosition();
            r->body->SetLinearVelocity(
                b2Vec2((rb->target_.x - at.x) / dt, (rb->target_.y - at.y) / dt));
        }
    }

    // Moving bodies carry their nodes along.
    void AfterStep() {
        for (BodyRecord* r : moving) {
            Rigidbody* rb = r->rigidbody;
            if (rb->hasTarget_) {
                r->body->SetTransform(b2Vec2(rb->target_.x, rb->target_.y), r->body->GetAngle());
                r->body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
                rb->hasTarget_ = false;
            } else if (rb->type == Rigidbody::Type::Dynamic) {
                b2Vec2 v = r->body->GetLinearVelocity();
                rb->velocity_ = {v.x, v.y};
            }
            b2Vec2 p = r->body->GetPosition();
            r->node->SetWorldPosition({p.x, p.y, r->node->WorldPosition().z});
            r->pose = PoseOf(r->node->WorldPose());
        }
    }

    void Contact(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        Node* a = &ColliderOf(fa)->node();
        Node* b = &ColliderOf(fb)->node();
        if (a->id() > b->id()) std::swap(a, b);
        auto key = std::make_pair(a->id(), b->id());
        if (begin) {
            if (++overlaps[key] == 1) events.push_back({a, a->id(), b, b->id(), true});
            return;
        }
        auto it = overlaps.find(key);
        if (it == overlaps.end()) return;
        if (--it->second > 0) return;
        overlaps.erase(it);
        events.push_back({a, a->id(), b, b->id(), false});
    }

    void BeginContact(b2Contact* contact) override { Contact(contact, true); }
    void EndContact(b2Contact* contact) override { Contact(contact, false); }
};

Physics::Physics() : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() = default;

Node* Physics::Probe(float x, float y, uint32_t layerMask, bool includeTriggers) {
    impl_->SyncDirty();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        uint32_t mask;
        bool triggers;
        Node* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!(f->GetFilterData().categoryBits & mask)) return true;
            if (f->IsSensor() && !triggers) return true;
            if (!f->TestPoint(point)) return true;
            Node* n = &ColliderOf(f)->node();
            if (!best || n->id() < best->id()) best = n;
            return true;
        }
    } query;
    query.point.Set(x, y);
    query.mask = layerMask;
    query.triggers = includeTriggers;
    b2AABB box;
    box.lowerBound.Set(x - kProbeHalfSize, y - kProbeHalfSize);
    box.upperBound.Set(x + kProbeHalfSize, y + kProbeHalfSize);
    impl_->world.QueryAABB(&query, box);
    impl_->ForParked(box, layerMask, includeTriggers,
                     [&](const Impl::ColliderEntry& entry, const b2Shape& shape, const b2AABB&) {
                         if (!shape.TestPoint(kGroundFrame, query.point)) return;
                         Node* n = &entry.collider->node();
                         if (!query.best || n->id() < query.best->id()) query.best = n;
                     });
    return query.best;
}

std::vector<uint8_t> Physics::ProbeGrid(float left, float top, int32_t columns, int32_t rows,
                                        uint32_t layerMask, bool includeTriggers) {
    std::vector<uint8_t> hit(
        static_cast<size_t>(std::max(columns, 0)) * static_cast<size_t>(std::max(rows, 0)), 0);
    if (hit.empty()) return hit;
    impl_->SyncDirty();
    struct Query : b2QueryCallback {
        uint32_t mask;
        bool triggers;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (!(f->GetFilterData().categoryBits & mask)) return true;
            if (f->IsSensor() && !triggers) return true;
            found.push_back(f);
            return true;
        }
    } query;
    query.mask = layerMask;
    query.triggers = includeTriggers;
    const float right = left + static_cast<float>(columns - 1);
    const float bottom = top - static_cast<float>(rows - 1);
    b2AABB area;
    area.lowerBound.Set(left - kProbeHalfSize, bottom - kProbeHalfSize);
    area.upperBound.Set(right + kProbeHalfSize, top + kProbeHalfSize);
    impl_->world.QueryAABB(&query, area);

    // Only the cells whose centre lies in a fixture's box can lie on it; the margin covers
    // rounding.
    auto first = [](float from, int32_t count) {
        return static_cast<int32_t>(
            std::clamp(std::ceil(from - kProbeHalfSize), 0.0f, static_cast<float>(count)));
    };
    auto last = [](float to, int32_t count) {
        return static_cast<int32_t>(
            std::clamp(std::floor(to + kProbeHalfSize), -1.0f, static_cast<float>(count - 1)));
    };
    auto mark = [&](const b2Shape& shape, const b2Transform& frame, const b2AABB& box) {
        const int32_t j0 = first(box.lowerBound.x - left, columns),
                      j1 = last(box.upperBound.x - left, columns);
        const int32_t i0 = first(top - box.upperBound.y, rows),
                      i1 = last(top - box.lowerBound.y, rows);
        for (int32_t i = i0; i <= i1; ++i) {
            for (int32_t j = j0; j <= j1; ++j) {
                uint8_t& cell = hit[static_cast<size_t>(i) * static_cast<size_t>(columns) +
                                    static_cast<size_t>(j)];
                if (!cell && shape.TestPoint(frame, b2Vec2(left + static_cast<float>(j),
                                                           top - static_cast<float>(i))))
                    cell = 1;
            }
        }
    };
    for (b2Fixture* f : query.found) {
        const b2Shape* shape = f->GetShape();
        for (int32_t child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            mark(*shape, f->GetBody()->GetTransform(), box);
        }
    }
    impl_->ForParked(area, layerMask, includeTriggers,
                     [&](const Impl::ColliderEntry&, const b2Shape& shape, const b2AABB& box) {
                         mark(shape, kGroundFrame, box);
                     });
    return hit;
}

void Physics::SyncTransforms() {
    impl_->SyncAll();
}

void Physics::Step(float dt) {
    if (impl_->records.empty()) return;
    impl_->SyncAll();
    impl_->BeforeStep(dt);
    impl_->WakeNear(dt);
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->AfterStep();
}

std::vector<Physics::TriggerEvent> Physics::TakeTriggerEvents() {
    return std::exchange(impl_->events, {});
}

void Physics::Attach(Collider& collider) {
    auto& r = impl_->RecordOf(collider.node());
    auto& list = r.colliders;
    if (std::none_of(list.begin(), list.end(),
                     [&](const Impl::ColliderEntry& e) { return e.collider == &collider; }))
        list.push_back(
            {&collider, dynamic_cast<const CircleCollider*>(&collider) != nullptr, nullptr, {}});
    impl_->MarkDirty(r);
}

void Physics::Detach(Collider& collider) {
    auto at = impl_->records.find(collider.node().id());
    if (at == impl_->records.end()) return;
    Impl::BodyRecord* r = &at->second;
    auto it = std::find_if(r->colliders.begin(), r->colliders.end(),
                           [&](const Impl::ColliderEntry& e) { return e.collider == &collider; });
    if (it == r->colliders.end()) return;
    if (it->fixture) impl_->RemoveFixture(it->fixture);
    r->colliders.erase(it);
    impl_->MarkDirty(*r);
    impl_->ForgetIfEmpty(at);
}

void Physics::Attach(Rigidbody& body) {
    auto& r = impl_->RecordOf(body.node());
    r.rigidbody = &body;
    impl_->SetMoving(r, true);
    impl_->MarkDirty(r);
}

void Physics::Detach(Rigidbody& body) {
    auto at = impl_->records.find(body.node().id());
    if (at == impl_->records.end() || at->second.rigidbody != &body) return;
    at->second.rigidbody = nullptr;
    impl_->SetMoving(at->second, false);
    impl_->MarkDirty(at->second);
    impl_->ForgetIfEmpty(at);
}

void Physics::ApplyVelocity(Rigidbody& body) {
    Impl::BodyRecord* r = impl_->FindRecord(body.node());
    if (r && r->body && r->rigidbody == &body)
        r->body->SetLinearVelocity(b2Vec2(body.velocity_.x, body.velocity_.y));
}

}  // namespace engine
