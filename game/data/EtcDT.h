#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A material kind. `engName` ("Etc" + row) is how every caller names the material.
struct EtcDT {
    std::string sprPath;
    std::string engName;
    std::string name;
    std::string explain;
    int32_t grade;  // display grade only

    EtcDT(std::string sprPath, std::string engName, std::string name, std::string explain,
          int32_t grade)
        : sprPath(std::move(sprPath)),
          engName(std::move(engName)),
          name(std::move(name)),
          explain(std::move(explain)),
          grade(grade) {}

    bool operator==(const EtcDT&) const = default;
};

}  // namespace game
