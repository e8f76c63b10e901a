#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Node;
class Scene;

// A 64-bit digest (FNV-1a) of a run's state, for golden runs: a fixed seed, script and record
// must give the same digest every time, in every build. Floats go in by their bits, so a
// difference in the last place shows. Each addition is framed (strings by their length), so
// ("ab", "c") and ("a", "bc") differ.
class StateHash {
  public:
    StateHash& AddBytes(std::string_view bytes);
    StateHash& AddInt(int64_t value);
    StateHash& AddFloat(float value);
    StateHash& AddBool(bool value);
    // The clock (time and the count of frames that moved it), the random source's position, the
    // node tree (names, tags, layers, active flags, transforms, component counts, in tree order)
    // and every key of the prefs store. Component fields are the caller's to add.
    StateHash& AddScene(Scene& scene);

    uint64_t value() const { return hash_; }
    std::string Hex() const;  // 16 lower-case hex digits

  private:
    void Mix(const void* data, size_t size);
    void AddNode(const Node& node);

    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
