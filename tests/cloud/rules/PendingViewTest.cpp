// The tree as a request would leave it: writes in order over a stored tree, looked up without
// writing anything.

#include "cloud/rules/PendingView.h"

#include <gtest/gtest.h>

namespace {

using cloud::json;
using cloud::JsonTree;
using cloud::PendingView;
using cloud::TreePath;

// A base tree held as one JSON value that counts its Get calls. Exists goes through Get, so it
// counts too.
class JsonView : public cloud::TreeView {
  public:
    explicit JsonView(json stored) : stored_(std::move(stored)) {}
    json Get(const TreePath& path) override {
        ++reads;
        return JsonTree::Extract(stored_, path);
    }
    bool Exists(const TreePath& path) override { return !Get(path).is_null(); }
    int reads = 0;

  private:
    json stored_;
};

TEST(PendingView, ShowsTheWritesInOrderOverTheStoredTree) {
    JsonView base(json::parse(R"({"a": {"x": 1, "y": {"z": 2}}, "b": 3})"));
    // The write to a/y replaces the whole node, so the stored z is gone, and a/y/v then adds to
    // what that write left. The two writes to c/d leave c without a child, so c itself reads as
    // null.
    std::vector<PendingView::Write> writes = {
        {TreePath::Parse("a/y"), json::parse(R"({"w": 4})")},
        {TreePath::Parse("a/y/v"), 5},  // inside the write before
        {TreePath::Parse("b"), nullptr},
        {TreePath::Parse("c/d"), 6},
        {TreePath::Parse("c/d"), nullptr},  // the later write wins
        {TreePath::Parse("e/f"), nullptr},
    };
    PendingView after(base, writes);
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"", R"({"a": {"x": 1, "y": {"w": 4, "v": 5}}})"},
        {"a", R"({"x": 1, "y": {"w": 4, "v": 5}})"},
        {"a/x", "1"},
        {"a/y/z", "null"},
        {"a/y/v", "5"},
        {"b", "null"},
        {"c", "null"},
        {"c/d", "null"},
        {"e", "null"},
    };
    for (const auto& c : cases) {
        TreePath path = TreePath::Parse(c.path);
        EXPECT_EQ(after.Get(path), json::parse(c.value)) << c.path;
        // The text "null" marks an absent node, so one column gives both the value and whether it
        // exists. Going through std::string compares the characters, not the pointers.
        EXPECT_EQ(after.Exists(path), c.value != std::string("null")) << c.path;
    }
}

TEST(PendingView, MergesANodeAboveManyWritesOnce) {
    JsonView base(json::parse(R"({"u": {"keep": true}})"));
    std::vector<PendingView::Write> writes;
    for (int i = 0; i < 1000; ++i)
        writes.emplace_back(TreePath::Parse("u/k" + std::to_string(i)), i);
    PendingView after(base, writes);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(after.Exists(TreePath::Parse("u")));
        EXPECT_EQ(after.Get(TreePath::Parse("u/k" + std::to_string(i))), i);
    }
    json whole = after.Get(TreePath::Parse("u"));
    // The 1000 written keys and the stored "keep".
    EXPECT_EQ(whole.size(), 1001u);
    EXPECT_EQ(after.Get(TreePath::Parse("u")), whole);
    // One read of the base has to serve the Exists calls on u, the reads below it and both reads
    // of the whole node.
    EXPECT_EQ(base.reads, 1);
}

}  // namespace
