/*
 * Checks how slash-separated paths are parsed, limited in depth and related to one another. Parse
 * refuses bad text with HttpError; the relations compare whole keys, and the empty path is the
 * root that contains the others.
 */
#include "cloud/store/TreePath.h"

#include <gtest/gtest.h>

#include "cloud/HttpError.h"

namespace {

using cloud::HttpError;
using cloud::TreePath;

TEST(TreePath, ParsesValidPathsAndRefusesBadOnes) {
    EXPECT_TRUE(TreePath::Parse("").IsRoot());
    EXPECT_EQ(TreePath::Parse("user/abc/playerDT").depth(), 3u);
    EXPECT_EQ(TreePath::Parse("list/nickname/창고왕").keys().back(), "창고왕");
    // The last three are bytes that are not valid UTF-8: impossible lead bytes, an overlong form
    // of the slash, and an encoded surrogate.
    for (const char* bad : {"a//b", "/a", "a/", "a.b", "a/$b", "a/#", "a/[0]", "a\x01", "\xff\xfe",
                            "\xc0\xaf", "\xed\xa0\x80"}) {
        EXPECT_THROW(TreePath::Parse(bad), HttpError) << bad;
    }
    std::string deep;
    for (int i = 0; i < 32; ++i) deep += (i ? "/k" : "k");
    EXPECT_EQ(TreePath::Parse(deep).depth(), 32u);
    EXPECT_THROW(TreePath::Parse(deep + "/k"), HttpError);
    // Child has to hold the same limit of 32 keys as Parse, or a path could grow past it step by
    // step.
    EXPECT_THROW(TreePath::Parse(deep).Child("k"), HttpError);
}

TEST(TreePath, RelatesPathsByWholeKeys) {
    TreePath server = TreePath::Parse("server");
    EXPECT_TRUE(TreePath::Parse("server/onoff").IsWithin(server));
    EXPECT_TRUE(server.IsWithin(server));
    EXPECT_TRUE(server.IsWithin(TreePath()));
    EXPECT_FALSE(TreePath::Parse("serverX/onoff").IsWithin(server));
    EXPECT_FALSE(server.IsWithin(TreePath::Parse("server/onoff")));
    EXPECT_EQ(TreePath::Parse("a/b/c").RelativeTo(TreePath::Parse("a")).str(), "b/c");
    EXPECT_EQ(TreePath::Parse("a/b/c").Parent().str(), "a/b");
    EXPECT_EQ(TreePath::Parse("a").Append(TreePath::Parse("b/c")).str(), "a/b/c");
    EXPECT_EQ(TreePath().Append(TreePath::Parse("b")).str(), "b");
}

}  // namespace
