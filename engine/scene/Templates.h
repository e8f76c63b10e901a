#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Object templates by path ("Prefabs/Box"): each is a function that adds and configures the
// components (and child nodes) of a freshly made node. Scene::Instantiate builds from them.
class Templates {
  public:
    using Factory = std::function<void(Node&)>;

    void Register(std::string path, Factory factory);  // replaces an earlier one of that path
    bool Has(std::string_view path) const;
    // Throws std::out_of_range naming the path when there is none (a programming error).
    const Factory& Get(std::string_view path) const;
    // The registered paths that start with `prefix`, in order ("Prefabs/Effect/" gives every
    // effect).
    std::vector<std::string> PathsStartingWith(std::string_view prefix) const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
