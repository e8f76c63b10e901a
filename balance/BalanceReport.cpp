/*
 * Builds one HTML page, and the matching JSON, from the traces of finished runs. The page carries
 * its data and both scripts inline, so it can be opened without the web folder. Scripts are loaded
 * separately from rendering, which lets a caller find a missing one early. Text, JSON and script
 * code each pass through their own helper before entering the page, because HTML reads the three
 * places by different rules.
 */
#include "balance/BalanceReport.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/core/NumberText.h"

namespace balance {

namespace {

// Where scripts/setup installs the charting library, and the report's own script, in web/.
constexpr const char* kChartLibrary = "/node_modules/chart.js/dist/chart.umd.min.js";
constexpr const char* kChartsScript = "/report/report.js";

// Binary mode keeps the script's bytes as they are on disk.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path + " (scripts/setup installs it)");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works for element text and for quoted attributes. Each input character is looked at once, so the
// ampersands it writes aren't escaped again: a<b becomes a&lt;b.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A script's text inside <script>: it may not close the element early.
std::string InlineScript(const std::string& script) {
    // Refused and not rewritten, since altering script text could change what it does. "<!--"
    // matters too: after it, an HTML parser can enter a state in which a later closing tag doesn't
    // end the script.
    if (script.find("</script") != std::string::npos || script.find("<!--") != std::string::npos)
        throw std::runtime_error("a script to inline holds </script or <!--");
    return script;
}

// JSON inside <script type="application/json">: "<" only occurs in strings, where \u003c reads
// the same.
std::string InlineJson(const nlohmann::json& data) {
    // The replace handler puts a substitute character where a string isn't valid UTF-8; the
    // default handler would throw and lose the whole report.
    std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += c == '<' ? std::string("\\u003c") : std::string(1, c);
    return out;
}

// The buffer bounds the result at 63 characters; a longer number is cut short and doesn't overrun
// it.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Joins the seeds in run order, so seeds 1 and 2 read "1, 2".
std::string Seeds(const std::vector<PlayTrace>& runs) {
    std::string out;
    for (const PlayTrace& run : runs) out += (out.empty() ? "" : ", ") + std::to_string(run.seed);
    return out;
}

// The id becomes part of two element ids, such as earned-title and chart-earned, so it must be
// unique and free of spaces.
struct Chart {
    const char* id;
    const char* title;
    const char* caption;
};

// Titles and captions go into the page without Escape, and a title also lands inside a quoted
// attribute, so they must hold no markup characters or double quotes. The order here is the order
// on the page.
constexpr Chart kCharts[] = {
    {"earned", "Gold earned over play time",
     "Gold picked up since the start, before training and penalties take any of it."},
    {"goldPerHour", "Gold per hour on each warehouse",
     "Gold picked up on a warehouse divided by the time spent in its rooms."},
    {"timePerFloor", "Time spent on each warehouse", "Hours in the rooms of each warehouse."},
    {"strength", "Strength over play time", "The strength level trained with gold."},
    {"training", "Other training over play time",
     "Speed, sight and the three advanced trainings, as levels."},
    {"damage", "Damage over play time", "The character's basic damage, on a logarithmic scale."},
    {"unlock", "Time to unlock each warehouse",
     "Play time at which the stage screen first opened the warehouse; none when it did not open."},
};

// Writes a row per entry of run.floors, then a line of totals for the run. Entry i is warehouse i
// + 1.
void FloorTable(std::ostringstream& html, const PlayTrace& run,
                const std::vector<std::string>& names) {
    html << "<table>\n<caption>Seed " << run.seed << ": each warehouse</caption>\n"
         << "<thead><tr><th scope=\"col\">Warehouse</th><th scope=\"col\">Opened at (h)</th>"
            "<th scope=\"col\">Time spent (h)</th><th scope=\"col\">Rooms</th>"
            "<th scope=\"col\">Gold earned</th><th scope=\"col\">Gold per hour</th>"
            "<th scope=\"col\">Falls</th></tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < run.floors.size(); ++i) {
        const FloorTotals& f = run.floors[i];
        // Indexed along with floors, so unlockHours must have at least as many entries. names may
        // be shorter: the row then shows the number alone.
        const auto& unlock = run.unlockHours[i];
        // The test is for a value being there and not for its size, so a warehouse open from the
        // start shows 0.00 and not "not opened". Times are kept in seconds, so 5400 is printed as
        // 1.50.
        html << "<tr><th scope=\"row\">" << i + 1 << " " << Escape(i < names.size() ? names[i] : "")
             << "</th><td>" << (unlock ? Fixed(*unlock, 2) : "not opened") << "</td><td>"
             << Fixed(f.seconds / 3600, 2) << "</td><td>" << f.rooms << "</td><td>"
             << game::GroupThousands(f.earned) << "</td><td>"
             << game::GroupThousands(static_cast<int64_t>(f.GoldPerHour())) << "</td><td>"
             << f.deaths << "</td></tr>\n";
    }
    html << "</tbody>\n</table>\n<p>Spent on training: " << game::GroupThousands(run.spent)
         << " gold; lost to falls: " << game::GroupThousands(run.lost)
         << " gold; portals given up: " << run.portalsGivenUp << ".</p>\n";
}

// One row an hour (and the last sample), so the line charts can be read as numbers too.
void HourTable(std::ostringstream& html, const PlayTrace& run) {
    html << "<table>\n<caption>Seed " << run.seed << ": hour by hour</caption>\n"
         << "<thead><tr><th scope=\"col\">Hours</th><th scope=\"col\">Warehouse</th>"
            "<th scope=\"col\">Gold earned</th><th scope=\"col\">Gold held</th>"
            "<th scope=\"col\">Strength</th><th scope=\"col\">Speed</th>"
            "<th scope=\"col\">Sight</th><th scope=\"col\">Damage</th></tr></thead>\n<tbody>\n";
    // Zero lets the first sample through, which gives the table a starting row.
    double nextHour = 0;
    for (size_t i = 0; i < run.samples.size(); ++i) {
        const PlaySample& s = run.samples[i];
        // Skips samples until the next full hour, but never the last one. The small tolerance is
        // for hours summed from fractions: 0.9999999999 still counts as hour 1.
        if (s.hours + 1e-9 < nextHour && i + 1 != run.samples.size()) continue;
        // Counts on from the sample's own hour and not from the last target. After a sample at 1.0
        // the next row is due at 2; after a jump to 2.3 it is due at 3, without filler rows for
        // the gap.
        nextHour = std::floor(s.hours + 1e-9) + 1;
        // levels is read by position: 0, 1 and 2 must be strength, speed and sight to match the
        // headings above.
        html << "<tr><th scope=\"row\">" << Fixed(s.hours, 2) << "</th><td>" << s.floor
             << "</td><td>" << game::GroupThousands(s.earned) << "</td><td>"
             << game::GroupThousands(s.gold) << "</td><td>" << s.levels[0] << "</td><td>"
             << s.levels[1] << "</td><td>" << s.levels[2] << "</td><td>"
             << game::GroupThousands(static_cast<int64_t>(s.damage)) << "</td></tr>\n";
    }
    html << "</tbody>\n</table>\n";
}

}  // namespace

// The braces fill the fields in order, library first and the report's own script second. Either
// file missing throws.
ReportScripts BalanceReport::LoadScripts(const std::string& webDir) {
    return {ReadFile(webDir + kChartLibrary), ReadFile(webDir + kChartsScript)};
}

// Html embeds this same object, so a data file written next to the report agrees with the page.
nlohmann::json BalanceReport::Data(const BalancePlan& plan, const std::vector<PlayTrace>& runs,
                                   const std::vector<std::string>& floorNames) {
    // nlohmann::json makes an object of a braced list when each element is a pair starting with a
    // string. runs is made an array explicitly, so a report without runs holds [] and not null.
    nlohmann::json out = {{"plan",
                           {{"lastFloor", plan.lastFloor},
                            {"hours", plan.hours},
                            {"seeds", plan.seeds},
                            {"sampleSeconds", plan.sampleSeconds},
                            {"roomSeconds", plan.roomSeconds},
                            {"portalSeconds", plan.portalSeconds}}},
                          {"floorNames", floorNames},
                          {"runs", nlohmann::json::array()}};
    for (const PlayTrace& run : runs) out["runs"].push_back(ToJson(run));
    return out;
}

// Streams the page from top to bottom: introduction, charts, tables, data, scripts. An unfit
// script throws near the end, and then no text is returned at all.
std::string BalanceReport::Html(const BalancePlan& plan, const std::vector<PlayTrace>& runs,
                                const std::vector<std::string>& floorNames,
                                const ReportScripts& scripts) {
    std::ostringstream html;
    html << "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Changgo balance report</title>\n<style>\n"
         << "body{font-family:system-ui,sans-serif;margin:1.5rem auto;max-width:72rem;"
            "padding:0 1rem;color:#1b1b1b}\n"
         << "figure{margin:0 0 1rem}canvas{max-height:22rem}\n"
         << "table{border-collapse:collapse;margin:0 0 1rem}th,td{border:1px solid #bbb;"
            "padding:.2rem .5rem;text-align:right}caption{text-align:left;font-weight:600}\n"
         << "</style>\n</head>\n<body>\n<main>\n<h1>Changgo balance report</h1>\n"
         << "<p>" << runs.size() << " simulated player" << (runs.size() == 1 ? "" : "s") << " (seed"
         << (runs.size() == 1 ? " " : "s ") << Seeds(runs) << ") played " << Fixed(plan.hours, 2)
         << " hours each on the virtual clock, up to warehouse " << plan.lastFloor
         << ". Each clears the rooms of a warehouse by walking up to the boxes, trains after "
            "every room by buying the cheapest level its gold pays for, and enters the next "
            "warehouse as soon as the stage screen opens it. A room still holding boxes after "
         << Fixed(plan.roomSeconds, 0) << " s is left.</p>\n";
    // The canvases are left empty for the script to draw on; the label points readers who can't
    // see a chart to the tables.
    for (const Chart& chart : kCharts) {
        html << "<section aria-labelledby=\"" << chart.id << "-title\">\n<h2 id=\"" << chart.id
             << "-title\">" << chart.title << "</h2>\n<figure>\n<canvas id=\"chart-" << chart.id
             << "\" role=\"img\" aria-label=\"" << chart.title << " (chart; the tables below "
             << "hold the figures)\"></canvas>\n<figcaption>" << chart.caption
             << "</figcaption>\n</figure>\n</section>\n";
    }
    html << "<section aria-labelledby=\"tables-title\">\n<h2 id=\"tables-title\">Figures</h2>\n";
    for (const PlayTrace& run : runs) {
        FloorTable(html, run, floorNames);
        HourTable(html, run);
    }
    // The order matters, because inline scripts run as the browser reaches them: canvases and data
    // must already be in the page, and the chart library must come before the script that uses it.
    html << "</section>\n</main>\n<script type=\"application/json\" id=\"balance-data\">"
         << InlineJson(Data(plan, runs, floorNames)) << "</script>\n<script>\n"
         << InlineScript(scripts.chartLibrary) << "\n</script>\n<script>\n"
         << InlineScript(scripts.charts) << "\n</script>\n</body>\n</html>\n";
    return html.str();
}

}  // namespace balance
