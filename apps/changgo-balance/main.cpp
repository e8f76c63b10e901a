// changgo-balance: simulated players through the real game on the virtual clock, and the balance
// report of what they did.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "balance/BalancePlan.h"
#include "balance/BalanceReport.h"
#include "balance/SimulatedPlayer.h"

namespace {

// Reads the whole file in one go. An empty file gives an empty text rather than an error here; for
// a plan, the JSON check then refuses it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Closing before the test pushes the buffered bytes out, so a full disk shows up as a failure
// here. The old file is truncated on opening, so a failed write doesn't leave the previous report
// in place.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "changgo-balance: simulated players clear warehouses, train and move on; the report "
        "charts their gold, time, training and damage"};
    std::string planFile, out = "balance.html", dataOut, webDir = CHANGGO_WEB_DIR;
    // Optional, so that an option left out can be told from one given and the plan's own value
    // stays.
    std::optional<int32_t> lastFloor;
    std::optional<double> hours;
    std::vector<uint32_t> seeds;
    app.add_option("--plan", planFile,
                   "a plan in JSON: {\"lastFloor\", \"hours\", \"seeds\", \"sampleSeconds\", "
                   "\"roomSeconds\", \"portalSeconds\"}, every key optional");
    app.add_option("--last-floor", lastFloor, "the highest warehouse entered (default 6)");
    app.add_option("--hours", hours, "game time each player plays (default 10)");
    app.add_option("--seed", seeds, "one simulated player per seed (repeatable; default 1)");
    app.add_option("--out", out, "the report to write")->capture_default_str();
    app.add_option("--data", dataOut, "also write the runs as JSON to this file");
    app.add_option("--web", webDir, "the web folder holding the report's scripts")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        balance::BalancePlan plan = planFile.empty()
                                        ? balance::BalancePlan{}
                                        : balance::BalancePlan::FromJson(ReadFile(planFile));
        // The command line wins over the plan file: a file with 20 hours and --hours 5 plays 5.
        // FromJson has already checked the file by itself, so the merged values need a second
        // Check.
        if (lastFloor) plan.lastFloor = *lastFloor;
        if (hours) plan.hours = *hours;
        if (!seeds.empty()) plan.seeds = seeds;
        plan.Check();
        // Loaded before any player starts, so a missing script ends the program at once and not
        // after a long simulation.
        const balance::ReportScripts scripts = balance::BalanceReport::LoadScripts(webDir);

        std::vector<balance::PlayTrace> runs;
        std::vector<std::string> names;
        for (uint32_t seed : plan.seeds) {
            const auto started = std::chrono::steady_clock::now();
            balance::SimulatedPlayer player(plan, seed);
            runs.push_back(player.Play());
            // Overwritten by each run; the report labels all runs with the names from the last
            // seed.
            names = player.FloorNames();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
            // Needs at least one sample in the trace. The reference points into runs, so it must
            // not be kept past the next push_back.
            const balance::PlaySample& last = runs.back().samples.back();
            std::fprintf(stderr,
                         "changgo-balance: seed %u: %.2f h played in %.1f s, on warehouse %d, "
                         "%lld gold earned\n",
                         seed, last.hours, took.count(), last.floor,
                         static_cast<long long>(last.earned));
        }
        WriteFile(out, balance::BalanceReport::Html(plan, runs, names, scripts));
        if (!dataOut.empty())
            WriteFile(dataOut, balance::BalanceReport::Data(plan, runs, names).dump(1) + "\n");
        // Standard output carries just the report's path, while progress and errors go to standard
        // error, so a shell script can capture the path.
        std::printf("%s\n", out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "changgo-balance: %s\n", e.what());
        return 1;
    }
}
