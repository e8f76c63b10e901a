// The report CI makes: one simulated player, warehouses 1 to 6, ten hours of play.
#include "balance/BalanceReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/SimulatedPlayer.h"

namespace balance {
namespace {

// The samples cover the play; gold earned, levels and damage never fall.
void CheckSamples(const PlayTrace& run) {
    const auto& samples = run.samples;
    ASSERT_GT(samples.size(), 500u);  // a sample a minute
    EXPECT_EQ(samples.front().hours, 0);
    EXPECT_NEAR(samples.back().hours, 10, 0.01);
    EXPECT_GT(samples.back().earned, 0);
    EXPECT_GT(samples.back().levels[0], 0);
    for (size_t i = 1; i < samples.size(); ++i) {
        const PlaySample& a = samples[i - 1];
        const PlaySample& b = samples[i];
        ASSERT_GE(b.hours, a.hours) << i;
        ASSERT_GE(b.earned, a.earned) << "at " << b.hours << " h";
        for (size_t slot = 0; slot < a.levels.size(); ++slot)
            ASSERT_GE(b.levels[slot], a.levels[slot]) << "slot " << slot << " at " << b.hours;
        ASSERT_GE(b.damage, a.damage) << "at " << b.hours << " h";
        ASSERT_GE(b.floor, 1);
        ASSERT_LE(b.floor, 6);
    }
}

void CheckBooks(const PlayTrace& run) {
    // Gold held now = gold held at the start + earned − spent on training − lost to falls.
    const PlaySample& last = run.samples.back();
    EXPECT_EQ(last.gold, run.samples.front().gold + last.earned - run.spent - run.lost);
    EXPECT_GT(run.spent, 0);
    int64_t earned = 0;
    double seconds = 0;
    for (const FloorTotals& f : run.floors) {
        earned += f.earned;
        seconds += f.seconds;
    }
    EXPECT_EQ(earned, last.earned);
    EXPECT_LE(seconds, 10 * 3600.0);
    EXPECT_GT(seconds, 9 * 3600.0);  // the rest is travel screens and the way home
    ASSERT_EQ(run.floors.size(), 6u);
    EXPECT_GT(run.floors[0].rooms, 0);
    EXPECT_GT(run.floors[0].earned, 0);
}

// Warehouses open in order, the first at once; none is entered before it opens.
void CheckUnlocks(const PlayTrace& run) {
    ASSERT_EQ(run.unlockHours.size(), 6u);
    ASSERT_TRUE(run.unlockHours[0]);
    EXPECT_EQ(*run.unlockHours[0], 0);
    for (size_t f = 1; f < 6; ++f) {
        if (!run.unlockHours[f]) {
            for (size_t later = f; later < 6; ++later) EXPECT_FALSE(run.unlockHours[later]);
            EXPECT_EQ(run.floors[f].rooms, 0) << "warehouse " << f + 1 << " entered unopened";
            break;
        }
        EXPECT_GE(*run.unlockHours[f], *run.unlockHours[f - 1]);
    }
}

// The page carries its library, a canvas for every chart and the data the charts are drawn from.
void CheckPage(const BalancePlan& plan, const PlayTrace& run,
               const std::vector<std::string>& names) {
    const ReportScripts scripts = BalanceReport::LoadScripts(CHANGGO_SOURCE_DIR "/web");
    const std::string html = BalanceReport::Html(plan, {run}, names, scripts);
    for (const char* id :
         {"earned", "goldPerHour", "timePerFloor", "strength", "training", "damage", "unlock"}) {
        EXPECT_NE(html.find(std::string("<canvas id=\"chart-") + id + "\""), std::string::npos)
            << id;
    }
    EXPECT_NE(html.find(scripts.chartLibrary), std::string::npos);
    EXPECT_NE(html.find(scripts.charts), std::string::npos);
    EXPECT_EQ(html.find("src=\""), std::string::npos);  // nothing loaded from elsewhere
    const std::string open = "<script type=\"application/json\" id=\"balance-data\">";
    const size_t start = html.find(open);
    ASSERT_NE(start, std::string::npos);
    const size_t end = html.find("</script>", start);
    nlohmann::json data =
        nlohmann::json::parse(html.substr(start + open.size(), end - start - open.size()));
    EXPECT_EQ(data, BalanceReport::Data(plan, {run}, names));
    EXPECT_EQ(data["runs"][0]["samples"].size(), run.samples.size());
    EXPECT_EQ(data["floorNames"][0], "종이박스");
    EXPECT_GT(data["runs"][0]["floors"][0]["goldPerHour"].get<double>(), 0);
}

// One run of ten hours serves every check: it is the run that takes the time.
TEST(BalanceReportTest, TenHoursUpToWarehouseSix) {
    BalancePlan plan;
    plan.lastFloor = 6;
    plan.hours = 10;
    plan.seeds = {1};
    SimulatedPlayer player(plan, 1);
    const PlayTrace run = player.Play();
    const std::vector<std::string> names = player.FloorNames();
    {
        SCOPED_TRACE("samples");
        CheckSamples(run);
    }
    {
        SCOPED_TRACE("books");
        CheckBooks(run);
    }
    {
        SCOPED_TRACE("warehouses");
        CheckUnlocks(run);
    }
    {
        SCOPED_TRACE("page");
        CheckPage(plan, run, names);
    }
}

TEST(BalanceReportEscapeTest, TextInThePageCannotCloseItsElements) {
    BalancePlan plan;
    plan.lastFloor = 1;
    PlayTrace run;
    run.floors.resize(1);
    run.unlockHours = {0.0};
    run.samples.push_back({});
    const ReportScripts scripts{"var library;", "var charts;"};
    const std::string html = BalanceReport::Html(plan, {run}, {"</script><b>박스</b>"}, scripts);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;/script&gt;&lt;b&gt;박스"), std::string::npos);  // in the table
    EXPECT_NE(html.find("\\u003c/script>\\u003cb>"), std::string::npos);      // in the data
    EXPECT_THROW(BalanceReport::Html(plan, {run}, {""}, {"x = '</script>'", ""}),
                 std::runtime_error);
}

}  // namespace
}  // namespace balance
