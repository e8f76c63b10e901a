/*
 * Keeps node factories in a map sorted by path. A registered factory is looked up by its exact
 * path, or its path is listed with others sharing a prefix.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

namespace engine {

void Templates::Register(std::string path, Factory factory) {
    factories_[std::move(path)] = std::move(factory);
}

bool Templates::Has(std::string_view path) const {
    return factories_.count(path) > 0;
}

const Templates::Factory& Templates::Get(std::string_view path) const {
    auto it = factories_.find(path);
    if (it == factories_.end())
        throw std::out_of_range("no template \"" + std::string(path) + "\"");
    return it->second;
}

std::vector<std::string> Templates::PathsStartingWith(std::string_view prefix) const {
    std::vector<std::string> paths;
    // Paths with a common prefix sit side by side in the sorted map, so the scan ends at the first
    // one without it.
    for (auto it = factories_.lower_bound(prefix);
         it != factories_.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

}  // namespace engine
