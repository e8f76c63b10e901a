// The server time: any answer with a Date header gives it, in Korean time; only no answer fails.
#include <gtest/gtest.h>

#include <optional>

#include "engine/http/Http.h"
#include "engine/http/NullHttpBackend.h"
#include "engine/scene/Scene.h"
#include "game/online/FirebaseManager.h"
#include "game/online/OnlineBoot.h"

namespace {

// A row with ok false expects DateTime::Min(), the time a new manager still holds when no fetch
// has succeeded.
struct Case {
    std::string label;
    int32_t status;  // 0: no answer at all
    std::string date;
    bool ok;
    game::DateTime time;
};

TEST(ServerClock, AnyAnswerWithADateGivesTheTimeInKoreanTime) {
    // Nine hours are added to the header: 20:02:32 on 20 February becomes 05:02:32 on the 21st,
    // and 23:59:59 on 31 December lands in the next year.
    const std::vector<Case> cases = {
        {"ok", 204, "Tue, 20 Feb 2018 20:02:32 GMT", true, {2018, 2, 21, 5, 2, 32}},
        {"not found", 404, "Sun, 31 Dec 2023 23:59:59 GMT", true, {2024, 1, 1, 8, 59, 59}},
        {"server error", 500, "Sun, 06 Nov 1994 08:49:37 GMT", true, {1994, 11, 6, 17, 49, 37}},
        {"no answer", 0, "", false, game::DateTime::Min()},
        {"no date", 200, "", false, game::DateTime::Min()},
        {"not a date", 200, "yesterday", false, game::DateTime::Min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Scene scene;
        auto answer = [&c](const engine::HttpRequest&) {
            if (c.status == 0) return engine::NullHttpBackend::ConnectionFailure();
            engine::HttpResponse r;
            r.status = c.status;
            // With no date the header is left out altogether rather than sent empty.
            if (!c.date.empty()) r.headers.emplace_back("date", c.date);
            return r;
        };
        scene.setService(std::make_unique<engine::Http>(
            scene.queue(), std::make_unique<engine::NullHttpBackend>(answer)));
        game::OnlineSettings settings;
        settings.databaseUrl = "http://127.0.0.1:9";
        game::FirebaseManager& online = game::CreateOnline(scene, settings);
        EXPECT_EQ(online.serverURL, "http://127.0.0.1:9/time");
        // Starts empty, so a callback that never came is told apart from one that reported
        // failure.
        std::optional<bool> ok;
        online.RequestServerTime([&](bool answered) { ok = answered; });
        // The answer is delivered through the scene's queue, so it needs ticks; the limit of ten
        // makes a lost callback fail the assertion below instead of hanging the test.
        for (int i = 0; i < 10 && !ok; ++i) scene.Tick(0);
        ASSERT_TRUE(ok.has_value());
        EXPECT_EQ(*ok, c.ok);
        EXPECT_EQ(online.time, c.time) << "a failed fetch keeps the old time";
    }
}

}  // namespace
