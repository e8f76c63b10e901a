#pragma once
// Finding things in a headless run's answers and in the widget trees that `read PATH` answers.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {

// The answers that hold `key` ("record" for `state`, "children" for `read`, "error"), in order.
std::vector<nlohmann::json> AnswersWith(const HeadlessRun& run, const char* key);

// The first node of a `read` tree (depth first) whose handler is `handler` and, when `arg` is
// not null, whose argument is `arg`; nullptr when there is none.
const nlohmann::json* FindHandler(const nlohmann::json& tree, const std::string& handler,
                                  const nlohmann::json& arg = nullptr);
// The first node of a `read` tree (depth first) named `name`; nullptr when there is none.
const nlohmann::json* FindName(const nlohmann::json& tree, const std::string& name);

}  // namespace e2e
