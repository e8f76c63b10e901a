/*
 * Checks that Server and PostInfo can be read from hand-written JSON and survive a trip through
 * ToJson and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/records/PostInfo.h"
#include "game/core/records/Server.h"

namespace game {
namespace {

using Json = JsonRecord::Json;

TEST(ServerRecordsTest, ServerStatusReadsFromOperatorJson) {
    const Server server = Server::FromJson(
        Json::parse(R"({"notice": ["점검 안내", "이벤트"], "version": 43, "onoff": true})"));
    EXPECT_TRUE(server.onoff);
    EXPECT_EQ(server.version, 43);
    EXPECT_EQ(server.notice, (std::vector<std::string>{"점검 안내", "이벤트"}));
    EXPECT_EQ(Server::FromJson(server.ToJson()), server);
}

TEST(ServerRecordsTest, DamagedServerStatusKeepsPlayClosed) {
    // A real JSON true is needed to open play: the string "true", the number 1, a missing key and
    // a null document leave onoff false.
    for (const char* text : {R"({"onoff": "true"})", R"({"onoff": 1})", "{}", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Server::FromJson(Json::parse(text)).onoff);
    }
}

TEST(ServerRecordsTest, MailboxKeepsMailPositions) {
    const PostInfo post = PostInfo::FromJson(
        Json::parse(R"({"onoff": true, "name": ["", "", 17, "coin100_보상_2024-12-31-0-0-0"]})"));
    EXPECT_TRUE(post.onoff);
    // The unreadable 17 becomes an empty string instead of being dropped, so the coin mail stays
    // at index 3.
    EXPECT_EQ(post.name, (std::vector<std::string>{"", "", "", "coin100_보상_2024-12-31-0-0-0"}));
    EXPECT_EQ(PostInfo::FromJson(post.ToJson()), post);
}

}  // namespace
}  // namespace game
