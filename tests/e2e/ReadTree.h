#pragma once
// Finding things in a headless run's answers and in the widget trees that `read PATH` answers.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {

// The answers that hold `key` ("record" for `state`, "children" for `read`, "error"), in order.
std::vector<nlohmann::json> AnswersWith(const HeadlessRun& run, const char* key);
// Success when no answer of `run` holds an error; else a failure that quotes those that do. For
// `ASSERT_TRUE(NoErrorAnswers(run))`, or `EXPECT_TRUE` to go on.
testing::AssertionResult NoErrorAnswers(const HeadlessRun& run);
// Whether a `state` answer lists the widget `name` ("OPTION") among the open ones.
bool IsOpen(const nlohmann::json& state, const std::string& name);

// The first node of a `read` tree (depth first) whose handler is `handler` and, when `arg` is
// not null, whose argument is `arg`; nullptr when there is none.
const nlohmann::json* FindHandler(const nlohmann::json& tree, const std::string& handler,
                                  const nlohmann::json& arg = nullptr);
// The first node of a `read` tree (depth first) named `name`; nullptr when there is none.
const nlohmann::json* FindName(const nlohmann::json& tree, const std::string& name);

}  // namespace e2e
