#pragma once
// Starting other programs: documents and web addresses in the programs the desktop associates
// with them, and command lines. The program uses the desktop's launcher; tests install a
// RecordingLauncher, which notes what would have been started and starts nothing.
#include <set>
#include <string>
#include <vector>

namespace plat {

class Launcher {
public:
    virtual ~Launcher() = default;
    // A document (a "file://" address) or a web address, in the application the desktop
    // associates with its type; false at once when there is none or it could not be started.
    virtual bool openUrl(const std::string& url) = 0;
    // The full path of a program found on the search path; empty when there is none.
    virtual std::string findProgram(const std::string& name) = 0;
    // Runs a command line through /bin/sh -c (its words quoted by the caller). wait: returns the
    // exit status once it has ended; otherwise 0 once it runs. -1: it could not be started.
    virtual int run(const std::string& commandLine, bool wait) = 0;
    // Ends the commands run without waiting that still run.
    virtual void stopStarted() = 0;
};

Launcher& launcher();
void setLauncher(Launcher* l);  // nullptr goes back to the desktop's

class DesktopLauncher : public Launcher {
public:
    ~DesktopLauncher() override;
    bool openUrl(const std::string& url) override;
    std::string findProgram(const std::string& name) override;
    int run(const std::string& commandLine, bool wait) override;
    void stopStarted() override;
};

class RecordingLauncher : public Launcher {
public:
    struct Run {
        std::string commandLine;
        bool wait = false;
    };
    std::vector<std::string> opened;   // addresses, in order
    std::vector<Run> runs;
    int stops = 0;
    std::set<std::string> programs;    // the programs findProgram finds (in /usr/bin)
    bool refuseOpen = false;
    int exitStatus = 0;                // what a waited run gives

    bool openUrl(const std::string& url) override;
    std::string findProgram(const std::string& name) override;
    int run(const std::string& commandLine, bool wait) override;
    void stopStarted() override { ++stops; }
};

}  // namespace plat
