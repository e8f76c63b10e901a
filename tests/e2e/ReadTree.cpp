/*
 * Searches the JSON that a headless run answers. The answer helpers filter a run's list by key and
 * build the error report from that, while the tree finders walk down through "children" and return
 * pointers into the caller's tree, which must outlive them.
 */
#include "tests/e2e/ReadTree.h"

#include <algorithm>

namespace e2e {

namespace {

// The node's own children (by reference: the finders hand out pointers into the tree).
const nlohmann::json& Children(const nlohmann::json& tree) {
    // Static, because a reference to it is returned; a local empty array would be gone by then.
    static const nlohmann::json kNone = nlohmann::json::array();
    auto at = tree.find("children");
    return at == tree.end() ? kNone : *at;
}

}  // namespace

std::vector<nlohmann::json> AnswersWith(const HeadlessRun& run, const char* key) {
    std::vector<nlohmann::json> out;
    for (const auto& a : run.answers)
        if (a.contains(key)) out.push_back(a);
    return out;
}

testing::AssertionResult NoErrorAnswers(const HeadlessRun& run) {
    const std::vector<nlohmann::json> errors = AnswersWith(run, "error");
    if (errors.empty()) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << errors.size() << " answers hold an error:";
    for (const auto& e : errors) failure << "\n" << e.dump();
    return failure;
}

// A state without an "open" array counts as nothing open.
bool IsOpen(const nlohmann::json& state, const std::string& name) {
    auto open = state.find("open");
    return open != state.end() && open->is_array() &&
           std::find(open->begin(), open->end(), name) != open->end();
}

const nlohmann::json* FindHandler(const nlohmann::json& tree, const std::string& handler,
                                  const nlohmann::json& arg) {
    // A node without an "arg" reads as null here, so it does not match a search for a given
    // argument.
    if (tree.value("handler", "") == handler &&
        (arg.is_null() || tree.value("arg", nlohmann::json()) == arg))
        return &tree;
    for (const auto& child : Children(tree))
        if (const auto* found = FindHandler(child, handler, arg)) return found;
    return nullptr;
}

// The node itself is tried before its children, so of two nested nodes with the same name the
// outer one is found.
const nlohmann::json* FindName(const nlohmann::json& tree, const std::string& name) {
    if (tree.value("name", "") == name) return &tree;
    for (const auto& child : Children(tree))
        if (const auto* found = FindName(child, name)) return found;
    return nullptr;
}

}  // namespace e2e
