#pragma once
// The report file written on a thread of its own while the report is composed: the system takes
// the file's tens of megabytes into its cache at about the cost of formatting them, and the two
// go on side by side. A few parts wait at most; the composing waits when more would.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class AtomicFileWriter;

class ReportFileThread {
public:
    explicit ReportFileThread(AtomicFileWriter& file);
    ~ReportFileThread();  // finishes
    ReportFileThread(const ReportFileThread&) = delete;
    ReportFileThread& operator=(const ReportFileThread&) = delete;

    void write(std::string_view part);  // a copy of the part goes to the file
    void finish();                      // returns once every part is in the file

private:
    void run();

    AtomicFileWriter& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    std::vector<std::string> spare_;  // the parts' buffers, used again
    bool writing_ = false, ending_ = false;
    std::thread thread_;
};
