/*
 * Reduces the game state to one number, so that two runs can be compared by a short text. The Add
 * methods feed a running byte-wise hash and return the object for chaining; AddScene uses them to
 * walk the clock, the random state, the node tree and the prefs. The order of calls is part of the
 * result.
 */
#include "engine/scene/StateHash.h"

#include <bit>
#include <cstdio>
#include <variant>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"

namespace engine {

void StateHash::Mix(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        // Mixing in the byte before multiplying makes each byte affect the following steps, so the
        // same bytes in another order generally give another digest.
        hash_ ^= bytes[i];
        hash_ *= 0x100000001b3ull;
    }
}

StateHash& StateHash::AddBytes(std::string_view bytes) {
    // The length goes first to keep neighbours apart: without it, "ab" then "c" would hash like
    // "a" then "bc".
    AddInt(static_cast<int64_t>(bytes.size()));
    Mix(bytes.data(), bytes.size());
    return *this;
}

StateHash& StateHash::AddInt(int64_t value) {
    // Little-endian whatever the machine, so the digest travels.
    uint8_t bytes[8];
    // Lowest byte first: 258 is fed as 2, 1 and six zeros. The unsigned cast keeps the shift free
    // of sign bits.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    Mix(bytes, sizeof bytes);
    return *this;
}

StateHash& StateHash::AddFloat(float value) {
    // Hashes the exact bits, so the smallest drift shows, and 0.0 and -0.0 count as different.
    return AddInt(std::bit_cast<uint32_t>(value));
}

StateHash& StateHash::AddBool(bool value) {
    return AddInt(value ? 1 : 0);
}

StateHash& StateHash::AddScene(Scene& scene) {
    AddInt(scene.timeMicros());
    AddInt(static_cast<int64_t>(scene.timedFrameCount()));
    AddInt(static_cast<int64_t>(scene.random().state()));
    AddInt(static_cast<int64_t>(scene.roots().size()));
    for (const Node* root : scene.roots()) AddNode(*root);
    scene.prefs().ForEach([this](const std::string& key, const Prefs::Value& value) {
        AddBytes(key);
        // The type's index goes in before the value, so equal numbers stored as different types do
        // not look alike.
        AddInt(static_cast<int64_t>(value.index()));
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    AddBytes(v);
                else
                    AddInt(static_cast<int64_t>(v));
            },
            value);
    });
    return *this;
}

void StateHash::AddNode(const Node& node) {
    AddBytes(node.name);
    AddBytes(node.tag);
    AddInt(node.layer);
    AddBool(node.activeSelf());
    const Transform& t = node.transform;
    for (float f :
         {t.position.x, t.position.y, t.position.z, t.rotation, t.scale.x, t.scale.y, t.scale.z})
        AddFloat(f);
    // Only the number of components counts, not their fields; a difference inside a component
    // shows only through what it changes elsewhere.
    AddInt(static_cast<int64_t>(node.components().size()));
    // Given before the children, so that trees with the same nodes nested differently feed
    // different data.
    AddInt(static_cast<int64_t>(node.children().size()));
    for (const Node* child : node.children()) AddNode(*child);
}

std::string StateHash::Hex() const {
    // Sixteen digits and the terminator. Zero padding fixes the length: 255 prints as
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
}

}  // namespace engine
