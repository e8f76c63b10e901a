/*
 * Checks what the operator console hands out from disk and from its built-in pages. A report name
 * must pass a strict pattern before it is looked up in the reports folder, and the pages are found
 * by their exact path. The tests use a temporary folder with a page outside the reports folder to
 * show that it cannot be reached.
 */
#include "cloud/console/ConsoleFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestCloud.h"

namespace cloud {
namespace {

TEST(ConsoleFilesTest, OnlyPlainHtmlNamesAreReports) {
    for (const char* name : {"balance.html", "balance-2025_01.html", "A.b.html"})
        EXPECT_TRUE(ConsoleFiles::IsReportName(name)) << name;
    for (const char* name : {"", ".html", ".hidden.html", "../cloud.html", "a/b.html", "a\\b.html",
                             "report.htm", "report.html.txt", "한글.html", "a b.html", "%2e.html"})
        EXPECT_FALSE(ConsoleFiles::IsReportName(name)) << name;
    // Made of allowed characters throughout, so its length is what gets it refused.
    EXPECT_FALSE(ConsoleFiles::IsReportName(std::string(101, 'a') + ".html"));
}

TEST(ConsoleFilesTest, ThePagesComeFromTheTableAndReportsFromTheirFolderOnly) {
    cloudtest::TempDir dir;
    const std::string reports = dir.path() + "/reports";
    std::filesystem::create_directories(reports);
    std::ofstream(reports + "/old.html") << "<p>old</p>";
    std::ofstream(reports + "/notes.txt") << "not a report";
    std::ofstream(dir.path() + "/secret.html") << "outside";
    // Sets the older report back by an hour, so that the newest-first order below does not hang on
    // how finely the file system keeps time.
    std::filesystem::last_write_time(
        reports + "/old.html",
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(reports + "/new.html") << "<p>new</p>";

    // An empty web folder means the built-in pages; line by line below, a given folder is used in
    // their place and must contain them.
    ConsoleFiles files("", reports);
    auto page = files.Static("/console/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->contentType, "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("<title>Changgo operator console</title>"), std::string::npos);
    EXPECT_TRUE(files.Static("/console/chart.js"));
    for (const char* path : {"/console/index.html", "/console/../package.json", "/console/x.js"})
        EXPECT_FALSE(files.Static(path)) << path;

    const auto list = files.Reports();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "new.html");
    EXPECT_EQ(list[1].name, "old.html");
    EXPECT_EQ(list[1].bytes, 10);
    EXPECT_EQ(files.Report("old.html"), "<p>old</p>");
    // The file exists, so it is the name that is refused.
    EXPECT_FALSE(files.Report("../secret.html"));
    EXPECT_FALSE(files.Report("missing.html"));

    EXPECT_TRUE(ConsoleFiles("", dir.path() + "/none").Reports().empty());
    EXPECT_THROW(ConsoleFiles(dir.path(), reports).Static("/console/"), std::runtime_error)
        << "a web folder without the pages";
}

}  // namespace
}  // namespace cloud
