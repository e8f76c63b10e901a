/*
 * Reads the console's pages and the balance reports from disk on each call, with no cache, so a
 * changed file shows at the next request. Static goes through the fixed table and treats an
 * unreadable file as a fault of the installation. Reports and Report share IsReportName, so what
 * the list shows and what can be opened follow one naming rule.
 */
#include "cloud/console/ConsoleFiles.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cloud {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxReportName = 100;

struct Entry {
    const char* path;
    const char* file;  // in the web folder
    const char* contentType;
};

// Everything the console's pages load; the charting library as scripts/setup installs it.
constexpr Entry kFiles[] = {
    {"/console/", "/console/index.html", "text/html; charset=utf-8"},
    {"/console/console.js", "/console/console.js", "text/javascript; charset=utf-8"},
    {"/console/console.css", "/console/console.css", "text/css; charset=utf-8"},
    {"/console/chart.js", "/node_modules/chart.js/dist/chart.umd.min.js",
     "text/javascript; charset=utf-8"},
};

// Gives nullopt when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ConsoleFiles::ConsoleFiles(std::string webDir, std::string reportsDir)
    : webDir_(webDir.empty() ? std::string(CHANGGO_WEB_DIR) : std::move(webDir)),
      reportsDir_(std::move(reportsDir)) {}

std::optional<ConsoleFile> ConsoleFiles::Static(const std::string& path) const {
    for (const Entry& e : kFiles) {
        if (path != e.path) continue;
        // Plain joining, since each table entry starts with "/"; the path operator "/" would take
        // such an entry as absolute and drop the web folder.
        auto body = ReadFile(webDir_ + e.file);
        if (!body) {
            throw std::runtime_error("the console's file " + webDir_ + e.file +
                                     " is missing (scripts/setup installs it)");
        }
        return ConsoleFile{e.contentType, std::move(*body)};
    }
    return std::nullopt;
}

bool ConsoleFiles::IsReportName(const std::string& name) {
    static const std::string kSuffix = ".html";
    // Refuses ".html" on its own, so "a.html" is the shortest kind of name that passes. It also
    // keeps the subtraction below from wrapping around.
    if (name.size() <= kSuffix.size() || name.size() > kMaxReportName || name[0] == '.')
        return false;
    if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
    // Without slashes or backslashes a name cannot lead out of the reports folder.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

std::vector<ReportFile> ConsoleFiles::Reports() const {
    std::vector<ReportFile> out;
    std::error_code ec;
    // With the error code, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(reportsDir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsReportName(name) || !entry.is_regular_file(ec)) continue;
        const auto written = entry.last_write_time(ec);
        // The file clock's epoch is up to the library, so the time is converted to the system
        // clock before it counts as Unix seconds.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(written).time_since_epoch());
        out.push_back({name, static_cast<int64_t>(entry.file_size(ec)), seconds.count()});
    }
    std::sort(out.begin(), out.end(), [](const ReportFile& a, const ReportFile& b) {
        // Directory order is unspecified; the name settles equal times so the list keeps one
        // order.
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return out;
}

std::optional<std::string> ConsoleFiles::Report(const std::string& name) const {
    // Must come before the name is joined to the folder.
    if (!IsReportName(name)) return std::nullopt;
    std::error_code ec;
    const fs::path path = fs::path(reportsDir_) / name;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    return ReadFile(path);
}

}  // namespace cloud
