#pragma once
// The operator console's static files: a fixed table from address to file of the web folder, so
// no part of a request's path ever reaches the file system; and the balance reports, files of
// the reports folder with a plain name.

#include <optional>
#include <string>
#include <vector>

namespace cloud {

struct ConsoleFile {
    std::string contentType;
    std::string body;
};

struct ReportFile {
    std::string name;
    int64_t bytes = 0;
    int64_t modified = 0;  // Unix seconds
};

class ConsoleFiles {
  public:
    // webDir empty: the web folder of the source tree this program was built from.
    ConsoleFiles(std::string webDir, std::string reportsDir);

    // The file served at `path` ("/console/", "/console/console.js" …); none for any other path.
    // Throws std::runtime_error when the table names a file that cannot be read.
    std::optional<ConsoleFile> Static(const std::string& path) const;

    // A report name is letters, digits, ".", "_" and "-", not starting with ".", ending ".html".
    static bool IsReportName(const std::string& name);
    // The reports, newest first.
    std::vector<ReportFile> Reports() const;
    // A report's page; none when there is no such report.
    std::optional<std::string> Report(const std::string& name) const;

  private:
    std::string webDir_, reportsDir_;
};

}  // namespace cloud
