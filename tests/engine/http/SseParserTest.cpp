/*
 * Runs event-stream text through SseParser and checks which events reach its callback. The helper
 * cuts the text into pieces of a given size, so the same stream can be tried whole and split in
 * awkward places. The last test feeds a parser directly, because it needs the result of each Feed
 * call.
 */
#include "engine/http/SseParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// piece must be at least 1, or the loop would never advance.
std::vector<engine::SseEvent> ParseInPieces(const std::string& text, size_t piece) {
    std::vector<engine::SseEvent> events;
    engine::SseParser parser([&](engine::SseEvent e) { events.push_back(std::move(e)); });
    for (size_t i = 0; i < text.size(); i += piece) parser.Feed(text.substr(i, piece));
    return events;
}

struct Case {
    const char* name;
    std::string stream;
    std::vector<std::pair<std::string, std::string>> expected;  // event, data
};

TEST(SseParser, ParsesEventsWhateverTheLineEndsAndChunking) {
    const std::vector<Case> cases = {
        {"lf", "event: put\ndata: {\"a\":1}\n\n", {{"put", "{\"a\":1}"}}},
        {"crlf",
         "event: put\r\ndata: 1\r\n\r\nevent: patch\r\ndata: 2\r\n\r\n",
         {{"put", "1"}, {"patch", "2"}}},
        {"cr only", "event: put\rdata: 1\r\r", {{"put", "1"}}},
        {"comment and keep-alive",
         ":hello\n\nevent: keep-alive\ndata: null\n\n",
         {{"keep-alive", "null"}}},
        {"multi-line data", "data: a\ndata:b\ndata:  c\n\n", {{"message", "a\nb\n c"}}},
        {"no data is not dispatched", "event: put\n\nevent: x\ndata\n\n", {{"x", ""}}},
        {"unknown fields ignored", "retry: 10\nfoo: bar\nid: 7\ndata: d\n\n", {{"message", "d"}}},
        {"unfinished event is held back", "event: put\ndata: 1\n", {}},
    };
    for (const auto& c : cases) {
        // Pieces of 1 put every \r\n pair and field name across Feed calls; 3 splits at shifting
        // places.
        for (size_t piece : {c.stream.size(), size_t{1}, size_t{3}}) {
            const auto events = ParseInPieces(c.stream, std::max<size_t>(piece, 1));
            // Stops here on a wrong count, so the indexing below stays in range.
            ASSERT_EQ(events.size(), c.expected.size()) << c.name << " piece " << piece;
            for (size_t i = 0; i < events.size(); ++i) {
                EXPECT_EQ(events[i].event, c.expected[i].first) << c.name;
                EXPECT_EQ(events[i].data, c.expected[i].second) << c.name;
            }
        }
    }
}

TEST(SseParser, KeepsTheLastIdOnEvents) {
    const auto events = ParseInPieces("id: 5\ndata: a\n\ndata: b\n\n", 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "5");
    EXPECT_EQ(events[1].id, "5");
}

TEST(SseParser, RefusesAnEventPastTheLimit) {
    int count = 0;
    engine::SseParser parser([&](engine::SseEvent) { ++count; }, 16);
    EXPECT_TRUE(parser.Feed("data: short\n\n"));
    // The limit is 16: the first event fits with 13 bytes, this 46-byte line does not. The refusal
    // lasts, so the next Feed fails too and count stays 1.
    EXPECT_FALSE(parser.Feed("data: " + std::string(40, 'x')));
    EXPECT_FALSE(parser.Feed("\n\ndata: again\n\n"));
    EXPECT_EQ(count, 1);
}

}  // namespace
