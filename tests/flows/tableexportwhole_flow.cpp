// A table export that cannot be written whole leaves the file that was there and says so.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kCapResults = 156, kCapSummaryGraph = 1444, kCapSummary = 147, kCapSummaryCsv = 1342;

FLOW(TableExport, AFullDiskKeepsTheOldFileAndSaysSo) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    p.click(kCapResults, kCapSummaryGraph);
    ASSERT_TRUE(p.dialogShown(kCapSummary));
    const std::string csv = p.path("summary.csv");
    harness::writeFileBytes(csv, "old");
    p.answers().answerFile(csv);
    p.answers().answerMessageBox(6);  // replace the file
    p.answers().answerMessageBox(1);
    // A file-size limit of 40 bytes stands for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    p.click(kCapSummary, kCapSummaryCsv);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back().rfind("The table could not be written to " + csv + ".", 0), 0u) << p.messages().back();
    EXPECT_EQ(flows::fileBytes(csv), "old");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(csv).parent_path()))
        files += e.path().filename().string().rfind("summary.csv", 0) == 0;
    EXPECT_EQ(files, 1) << "no partial file beside it";

    // With room on the disk the same export replaces it.
    p.answers().answerFile(csv);
    p.answers().answerMessageBox(6);
    p.click(kCapSummary, kCapSummaryCsv);
    EXPECT_NE(flows::fileBytes(csv).find("\r\n"), std::string::npos);
}

}  // namespace
