#pragma once
// The balance report: one self-contained HTML page with the runs' charts (drawn in the page by the
// charting library, which the page carries inline) and the same figures as tables, for reading
// without scripts.

#include <string>
#include <vector>

#include "balance/BalancePlan.h"
#include "balance/PlayTrace.h"

namespace balance {

struct ReportScripts {
    std::string chartLibrary;  // the charting library's browser build
    std::string charts;        // the report's own script, which draws the charts from the data
};

class BalanceReport {
  public:
    // The scripts from a web folder (web/ of the source tree): the library installed by
    // scripts/setup and web/report/report.js. Throws std::runtime_error naming a missing file.
    static ReportScripts LoadScripts(const std::string& webDir);
    // `floorNames` holds the warehouses' names, floor 1 first.
    static std::string Html(const BalancePlan& plan, const std::vector<PlayTrace>& runs,
                            const std::vector<std::string>& floorNames,
                            const ReportScripts& scripts);
    // The runs as the page's data block holds them.
    static nlohmann::json Data(const BalancePlan& plan, const std::vector<PlayTrace>& runs,
                               const std::vector<std::string>& floorNames);
};

}  // namespace balance
