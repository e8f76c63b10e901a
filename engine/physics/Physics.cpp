#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kProbeHalfSize = 0.001f;

// Everything a fixture is built from; a change rebuilds the fixture.
struct ShapeKey {
    bool circle = false;
    Vec2 offset;
    Vec2 size;  // box: full size; circle: (radius, radius)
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

BodyPose PoseOf(const Node& node) {
    Vec3 p = node.WorldPosition();
    return {{p.x, p.y}, node.WorldRotation()};
}

ShapeKey KeyOf(const Collider& collider) {
    const Node& node = collider.node();
    Vec3 scale = node.WorldScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    ShapeKey key;
    key.offset = {collider.offset.x * scale.x, collider.offset.y * scale.y};
    key.trigger = collider.isTrigger;
    key.category = static_cast<uint16>(1u << (std::clamp(node.layer, 0, 15)));
    if (auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        key.circle = true;
        float r = circle->radius * std::max(sx, sy);
        key.size = {r, r};
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        key.size = {box->size.x * sx, box->size.y * sy};
    }
    return key;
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
        b2Fixture* fixture = nullptr;
        ShapeKey built;
    };

    // One body per node; its fixtures are the node's enabled colliders.
    struct BodyRecord {
        Node* node;
        b2Body* body = nullptr;
        Rigidbody* rigidbody = nullptr;
        std::vector<ColliderEntry> colliders;  // in the order they were enabled
        BodyPose pose;                         // what the body was last put at or read back as
        bool dirty = true;
    };

    b2World world{b2Vec2(0, 0)};
    std::map<uint64_t, BodyRecord> records;  // by node id: a deterministic order for Box2D
    // Records of nodes that left the world, kept for reuse: a room change takes out and puts in
    // over a thousand bodies, and this spares the allocations.
    std::vector<decltype(records)::node_type> spareRecords;
    std::map<std::pair<uint64_t, uint64_t>, int> overlaps;  // touching fixture pairs per node pair
    std::vector<TriggerEvent> events;
    bool anyDirty = false;

    Impl() {
        world.SetContactListener(this);
        // Kinematic loot moved by code must keep waking contacts.
        world.SetAllowSleeping(false);
    }

    BodyRecord& RecordOf(Node& node) {
        auto at = records.lower_bound(node.id());
        if (at != records.end() && at->first == node.id()) return at->second;
        if (spareRecords.empty()) {
            BodyRecord& made = records.emplace_hint(at, node.id(), BodyRecord())->second;
            made.node = &node;
            return made;
        }
        auto spare = std::move(spareRecords.back());
        spareRecords.pop_back();
        spare.key() = node.id();
        BodyRecord& r = spare.mapped();
        std::vector<ColliderEntry> colliders = std::move(r.colliders);
        colliders.clear();  // keeps its room
        r = BodyRecord();
        r.node = &node;
        r.colliders = std::move(colliders);
        return records.insert(at, std::move(spare))->second;
    }

    BodyRecord* FindRecord(const Node& node) {
        auto it = records.find(node.id());
        return it == records.end() ? nullptr : &it->second;
    }

    void MarkDirty(BodyRecord& r) {
        r.dirty = true;
        anyDirty = true;
    }

    // Drops the record once nothing of the node is in the world any more.
    void ForgetIfEmpty(decltype(records)::iterator at) {
        BodyRecord& r = at->second;
        if (!r.colliders.empty() || r.rigidbody) return;
        if (r.body) world.DestroyBody(r.body);  // ends its contacts: exit events
        spareRecords.push_back(records.extract(at));
    }

    void Sync(BodyRecord& r) {
        BodyPose pose = PoseOf(*r.node);
        b2BodyType type = TypeOf(r.rigidbody);
        if (!r.body) {
            b2BodyDef def;
            def.type = type;
            def.position.Set(pose.position.x, pose.position.y);
            def.angle = pose.rotation * kDegToRad;
            def.fixedRotation = true;
            if (r.rigidbody) {
                Vec2 v = r.rigidbody->velocity_;
                def.linearVelocity.Set(v.x, v.y);
            }
            r.body = world.CreateBody(&def);
        } else {
            if (r.body->GetType() != type) r.body->SetType(type);
            if (!(pose == r.pose))
                r.body->SetTransform(b2Vec2(pose.position.x, pose.position.y),
                                     pose.rotation * kDegToRad);
        }
        r.pose = pose;
        for (auto& entry : r.colliders) SyncFixture(r, entry);
        r.dirty = false;
    }

    void SyncFixture(BodyRecord& r, ColliderEntry& entry) {
        ShapeKey key = KeyOf(*entry.collider);
        if (entry.fixture && key == entry.built) return;
        if (entry.fixture) r.body->DestroyFixture(entry.fixture);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (key.circle) {
            circle.m_p.Set(key.offset.x, key.offset.y);
            circle.m_radius = std::max(key.size.x, b2_linearSlop);
            def.shape = &circle;
        } else {
            box.SetAsBox(std::max(key.size.x / 2, b2_linearSlop), std::max(key.size.y / 2, b2_linearSlop),
                         b2Vec2(key.offset.x, key.offset.y), 0);
            def.shape = &box;
        }
        def.isSensor = key.trigger;
        def.density = 1;
        def.friction = 0;  // the character slides along walls
        def.filter.categoryBits = key.category;
        def.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
        entry.fixture = r.body->CreateFixture(&def);
        entry.built = key;
    }

    void SyncAll() {
        for (auto& [id, r] : records) Sync(r);
        anyDirty = false;
    }

    void SyncDirty() {
        if (!anyDirty) return;
        for (auto& [id, r] : records)
            if (r.dirty) Sync(r);
        anyDirty = false;
    }

    void BeforeStep(float dt) {
        for (auto& [id, r] : records) {
            Rigidbody* rb = r.rigidbody;
            if (!rb || !rb->hasTarget_) continue;
            b2Vec2 at = r.body->GetPosition();
            r.body->SetLinearVelocity(
                b2Vec2((rb->target_.x - at.x) / dt, (rb->target_.y - at.y) / dt));
        }
    }

    // Moving bodies carry their nodes along.
    void AfterStep() {
        for (auto& [id, r] : records) {
            Rigidbody* rb = r.rigidbody;
            if (!rb) continue;
            if (rb->hasTarget_) {
                r.body->SetTransform(b2Vec2(rb->target_.x, rb->target_.y), r.body->GetAngle());
                r.body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
                rb->hasTarget_ = false;
            } else if (rb->type == Rigidbody::Type::Dynamic) {
                b2Vec2 v = r.body->GetLinearVelocity();
                rb->velocity_ = {v.x, v.y};
            }
            b2Vec2 p = r.body->GetPosition();
            r.node->SetWorldPosition({p.x, p.y, r.node->WorldPosition().z});
            r.pose = PoseOf(*r.node);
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
    return query.best;
}

std::vector<uint8_t> Physics::ProbeGrid(float left, float top, int32_t columns, int32_t rows, uint32_t layerMask,
                                       bool includeTriggers) {
    std::vector<uint8_t> hit(static_cast<size_t>(std::max(columns, 0)) * static_cast<size_t>(std::max(rows, 0)), 0);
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

    // Only the cells whose centre lies in a fixture's box can lie on it; the margin covers rounding.
    auto first = [](float from, int32_t count) {
        return static_cast<int32_t>(std::clamp(std::ceil(from - kProbeHalfSize), 0.0f, static_cast<float>(count)));
    };
    auto last = [](float to, int32_t count) {
        return static_cast<int32_t>(std::clamp(std::floor(to + kProbeHalfSize), -1.0f, static_cast<float>(count - 1)));
    };
    for (b2Fixture* f : query.found) {
        const b2Shape* shape = f->GetShape();
        for (int32_t child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            const int32_t j0 = first(box.lowerBound.x - left, columns), j1 = last(box.upperBound.x - left, columns);
            const int32_t i0 = first(top - box.upperBound.y, rows), i1 = last(top - box.lowerBound.y, rows);
            for (int32_t i = i0; i <= i1; ++i) {
                for (int32_t j = j0; j <= j1; ++j) {
                    uint8_t& cell = hit[static_cast<size_t>(i) * static_cast<size_t>(columns) + static_cast<size_t>(j)];
                    if (!cell && f->TestPoint(b2Vec2(left + static_cast<float>(j), top - static_cast<float>(i)))) cell = 1;
                }
            }
        }
    }
    return hit;
}

void Physics::SyncTransforms() { impl_->SyncAll(); }

void Physics::Step(float dt) {
    if (impl_->records.empty()) return;
    impl_->SyncAll();
    impl_->BeforeStep(dt);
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
        list.push_back({&collider, nullptr, {}});
    impl_->MarkDirty(r);
}

void Physics::Detach(Collider& collider) {
    auto at = impl_->records.find(collider.node().id());
    if (at == impl_->records.end()) return;
    Impl::BodyRecord* r = &at->second;
    auto it = std::find_if(r->colliders.begin(), r->colliders.end(),
                           [&](const Impl::ColliderEntry& e) { return e.collider == &collider; });
    if (it == r->colliders.end()) return;
    if (it->fixture) r->body->DestroyFixture(it->fixture);  // ends its contacts: exit events
    r->colliders.erase(it);
    impl_->MarkDirty(*r);
    impl_->ForgetIfEmpty(at);
}

void Physics::Attach(Rigidbody& body) {
    auto& r = impl_->RecordOf(body.node());
    r.rigidbody = &body;
    impl_->MarkDirty(r);
}

void Physics::Detach(Rigidbody& body) {
    auto at = impl_->records.find(body.node().id());
    if (at == impl_->records.end() || at->second.rigidbody != &body) return;
    at->second.rigidbody = nullptr;
    impl_->MarkDirty(at->second);
    impl_->ForgetIfEmpty(at);
}

void Physics::ApplyVelocity(Rigidbody& body) {
    Impl::BodyRecord* r = impl_->FindRecord(body.node());
    if (r && r->body && r->rigidbody == &body)
        r->body->SetLinearVelocity(b2Vec2(body.velocity_.x, body.velocity_.y));
}

}  // namespace engine
