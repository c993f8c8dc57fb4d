// The command dispatch and the file, lock and help commands, with the start dialog's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/commands/commanddispatch.h"
#include "app/commands/helpcommands.h"
#include "app/commands/shellbuttons.h"
#include "app/recentfiles.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/desktop/launcher.h"
#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"
#include "results/report/savevellisontresultsintortf.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/registry.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace fs = std::filesystem;
using Kind = plat::ScriptedAnswers::Kind;

namespace {

// Runs each test in a shell that already has small.grp open, with the user's answers scripted and
// opened addresses recorded. Answers are queued before the command that needs them; asked() then
// shows what was put to the user, in order.
class Commands : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // The recorder goes in before the shell starts, so an address opened during the start
        // would be recorded as well.
        plat::setLauncher(&launcher);
        writeProject("small.grp");
        start({"small.grp"});
        here = fs::current_path().string();
    }
    void TearDown() override {
        // The launcher is a member of this fixture, so the global pointer to it is cleared before
        // the fixture is destroyed.
        plat::setLauncher(nullptr);
        Shell::TearDown();
    }
    static std::string title() { return WindowTable.frame(0)->title(); }
    // Reads the file on disk, not the model in memory, so the result tells whether a save took
    // place. A failed read fails the test but still returns what data holds.
    static std::string jobNumberIn(const std::string& file) {
        ProjectFileData data;
        EXPECT_TRUE(readProjectFile(file, data).ok) << file;
        return data.jobNumber.trimmed();
    }
    static int resultsIn(const std::string& file) {
        // Like the job number, the flag comes from the disk: one cleared in memory shows here only
        // after a save.
        ProjectFileData data;
        EXPECT_TRUE(readProjectFile(file, data).ok) << file;
        return data.resultsFlag;
    }
    // The files of a folder, sorted.
    static std::vector<std::string> files(const std::string& folder = ".") {
        // A directory is iterated in no specified order, so the names are sorted to let two
        // listings compare equal. The file named debug is left out because tests count its lines
        // separately.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().filename() != "debug") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What a command can be seen to do, short of the debug file.
    std::string observed() const {
        // Everything goes into one string, so a single comparison covers the title, files, folder,
        // questions, launched addresses and shown dialogs, and a failed one prints both states in
        // full.
        std::ostringstream s;
        s << "step " << INPUTSTEP << "; title " << title() << "; file " << INPUTFILENAME.trimmed() << "; results "
          << RESULTSFLAG << RESULTSDISPLAY << "; dir " << fs::current_path().string() << ";";
        for (const auto& q : harness::answers().asked()) s << " asked " << q.title << ":" << q.text << ";";
        for (const auto& u : launcher.opened) s << " opened " << u << ";";
        // Slots count from 1 and may give a null pointer, so the pointer is tested before its
        // record is read.
        for (int slot = 1; slot <= dialogCount(); ++slot)
            if (const Dialog* d = dialogAtSlot(slot); d && d->record.shown) s << " shown " << d->record.dialogId;
        for (const auto& f : files()) s << " " << f;
        // The window query answers for the selected window, so the main window is selected first.
        // The selection is not put back afterwards.
        WindowSelect(0);
        s << " kind " << WInfoWindow(10);
        return s.str();
    }
    // Runs the loop over Exit (or a close request) and a key: true when the loop ended before the key.
    static bool endsOn(const std::function<void()>& post) {
        // The order of the queue decides the result. The event under test is posted first and F1
        // second: if the event ends the loop, keys is still 0; if it does not, the hook counts F1
        // and requests the end itself, so the loop returns in both cases.
        int keys = 0;
        shellHooks().key = [&](MessageRecordType&) {
            ++keys;
            requestProgramEnd();
        };
        post();
        plat::postKey(*WindowTable.client(0), plat::key::F1);
        runMessageLoop();
        const bool ended = keys == 0;
        // The key is still queued when the loop ended before it.
        if (ended) runMessageLoop();
        // The hook above refers to the local keys, so an empty one takes its place before this
        // function returns.
        shellHooks().key = [](MessageRecordType&) {};
        return ended;
    }
    static bool exitEnds() {
        // ASSERT_TRUE needs a function that returns void, which the lambda is. If it fails it
        // leaves only the lambda, and the key posted next still ends the loop.
        return endsOn([] { ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), 40001)); });
    }

    // Keeps what was opened in order; with refuseOpen set it plays a system where no program takes
    // the address.
    plat::RecordingLauncher launcher;
    // The absolute path of the test's folder, taken once in SetUp because Save As moves the
    // current directory.
    std::string here;
};

// ------------------------------------------------------------------------------------------------
// Dispatch

TEST_F(Commands, IdsWithoutActionChangeNothingAndWriteNoErrorLine) {
    // The commands this shell acts on, with the toolbar buttons that stand for them.
    const std::vector<int> acting = {40001, 40007, 40010, 40011, 40012, 40013, 40018, 40026, 40037, 40039,
                                     40040, 40041, 40045, 40046, 40146, 40105, 40108, 40111, 40116, 40117,
                                     40118, 40126,
                                     // What the 3D pane shows: results and model displays.
                                     40016, 40061, 40062, 40064, 40065, 40068, 40069, 40070, 40072, 40073,
                                     40074, 40075, 40076, 40077,
                                     // How it shows it, and the picture copies.
                                     40066, 40127, 40080, 40144, 40141, 40140, 40124, 40086, 40131, 40115,
                                     40132, 40128, 40130, 40135, 40133, 40109, 40122, 40139, 40044, 40079,
                                     40087, 40091, 40134,
                                     // Dialogs, plots, pictures, About and Print, with their toolbar buttons.
                                     40005, 40008, 40009, 40014, 40015, 40029, 40030, 40036, 40042, 40043,
                                     40047, 40048, 40049, 40050, 40052, 40053, 40054, 40055, 40056, 40057,
                                     40058, 40059, 40063, 40081, 40082, 40083, 40084, 40085, 40088, 40089,
                                     40090, 40092, 40093, 40094, 40137, 40147, 40101, 40103, 40104, 40106,
                                     40107, 40110, 40112, 40113, 40114, 40119, 40120, 40121, 40123, 40125,
                                     40129, 40145,
                                     // The Report Generator.
                                     40148};
    // Besides the gaps between 40001 and 40148, the ids just outside that range are sent, with
    // zero, a negative and a far larger one. For example, 40002 is not listed above and is sent,
    // while 40005 is listed and left out.
    std::vector<int> ids = {0, -5, 40000, 40149, 50000};
    for (int id = 40001; id <= 40148; ++id)
        if (std::find(acting.begin(), acting.end(), id) == acting.end()) ids.push_back(id);
    int scenes = 0;
    // The three hooks hold copies of one lambda that refers to the same counter, so a call through
    // any of them shows in scenes.
    shellHooks().BUILDVELLISONT3DVIEW = shellHooks().BUILDDEFORMEDVELLISONT3DVIEW = shellHooks().VELLISONT3DVIEW =
        [&] { ++scenes; };
    // The state is taken once and not renewed, so an id that changes something also fails the ids
    // after it; the first one reported is the cause.
    const std::string before = observed();
    const std::size_t lines = debugLines().size();
    for (int id : ids) {
        command(id);
        EXPECT_EQ(observed(), before) << id;
        EXPECT_EQ(debugLines().size(), lines) << id;
    }
    EXPECT_EQ(scenes, 0);
}

TEST_F(Commands, TheReportGeneratorButtonComposesTheReportThroughItsEntry) {
    int reports = 0;
    // target() gives a null pointer unless the hook holds a plain function pointer. That is why
    // the second check comes only after resetShellHooks has removed the counting lambda.
    EXPECT_EQ(*shellHooks().SAVEVELLISONTRESULTSINTORTF.target<void (*)()>(), &SAVEVELLISONTRESULTSINTORTF);
    shellHooks().SAVEVELLISONTRESULTSINTORTF = [&] { ++reports; };
    command(40148);
    EXPECT_EQ(reports, 1);
    resetShellHooks();
    EXPECT_EQ(*shellHooks().SAVEVELLISONTRESULTSINTORTF.target<void (*)()>(), &SAVEVELLISONTRESULTSINTORTF);
}

TEST_F(Commands, AToolbarButtonDoesWhatItsMenuEntryDoes) {
    // Help needs to find the manual here: without this entry it would look beside the program and
    // could put up a message for which no answer is queued.
    IOsRegistryPut(INSTALLKEY, fs::path(VL_MANUAL_FILE).parent_path().string(), "InstallDir");
    struct Alias {
        int button, entry;
        Kind cancelled;  // a dialog the user cancels, or MessageBox for none
    };
    // New stands last because it leaves a plain main window with no project, on which the other
    // pairs could not be compared as they are here.
    const Alias aliases[] = {
        {40105, 40018, Kind::MessageBox}, {40118, 40039, Kind::File}, {40116, 40045, Kind::File},
        {40117, 40040, Kind::MessageBox}, {40111, 40007, Kind::MessageBox}, {40126, 40041, Kind::MessageBox},
    };
    for (const Alias& a : aliases) {
        std::string seen[2];
        for (int k = 0; k < 2; ++k) {
            // Both runs of a pair start alike: earlier questions and addresses are dropped, the
            // step is set to one value, and small.DAT is removed so that the button's Save has to
            // write it again.
            harness::answers().clear();
            launcher.opened.clear();
            fs::remove("small.DAT");
            INPUTSTEP = 72;
            if (a.cancelled != Kind::MessageBox) harness::answers().cancelNext(a.cancelled);
            command(k == 0 ? a.entry : a.button);
            seen[k] = observed();
            // Hidden only after the state is taken, so a dialog left up by the menu entry cannot
            // pass for one the button has shown.
            for (int dialog : {120, 139}) {
                WDialogSelect(dialog);
                WDialogHide();
            }
        }
        EXPECT_EQ(seen[1], seen[0]) << a.button << " as " << a.entry;
    }
}

// ------------------------------------------------------------------------------------------------
// The question about unsaved changes, asked by New, Open, a recent file and Exit alike

TEST_F(Commands, NewWithAnUnchangedModelShowsTheStartDialogOverAPlainWindow) {
    // The bytes are kept to show that New writes nothing to the file of an unchanged model.
    const std::string bytes = harness::fileBytes("small.grp");
    command(40041);
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_EQ(harness::fileBytes("small.grp"), bytes);
    WindowSelect(0);
    EXPECT_EQ(WInfoWindow(10), KindPlain);
    EXPECT_EQ(title(), "Vellisont 2");
    EXPECT_TRUE(startDialogShown());
    EXPECT_EQ(INPUTSTEP, 10);
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/small.grp");
    // The project's name stays for the start dialog's Open to propose; with no project open
    // nothing is asked again, whatever the model in memory.
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/small.grp");

    // "Start a new project" builds the main window again around a new project.
    button(1148);
    // The new project has its file at once: NewFile.grp stands in the current folder before any
    // Save.
    EXPECT_FALSE(startDialogShown());
    EXPECT_EQ(WInfoWindow(10), KindSplit);
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/NewFile.grp");
    EXPECT_TRUE(fs::exists("NewFile.grp"));
}

// Each command that would drop the model asks first; each answer does what it says to the files
// (bytes compared) and to the program.
TEST_F(Commands, EveryCommandThatDropsTheModelAsksAndDoesWhatTheAnswerSays) {
    writeProject("other.grp");
    struct Command {
        const char* name;
        std::function<void()> run;
        // Looked at after run, and expected to be false when the question was cancelled.
        std::function<bool()> wentOn;  // the command did its work
    };
    // The file name alone tells whether the other project was opened, so the three ways of opening
    // it share this test.
    const auto openedOther = [&] { return INPUTFILENAME.trimmed() == here + "/other.grp"; };
    const Command commands[] = {
        {"New", [] { command(40041); }, [] { return startDialogShown(); }},
        {"Open", [&] { harness::answers().answerFile(here + "/other.grp"); command(40039); }, openedOther},
        {"Open button", [&] { harness::answers().answerFile(here + "/other.grp"); command(40118); }, openedOther},
        {"recent file",
         [&] {
             // Each put goes to the top of the list, so other.grp ends second, and 40011 opens the
             // second entry.
             PUTRECENTFILETOREGISTRY(here + "/other.grp");
             PUTRECENTFILETOREGISTRY(here + "/small.grp");
             GETRECENTFILETOREGISTRY();
             command(40011);
         },
         openedOther},
        {"Exit", [&] { exitEnds(); }, [] { return true; }},
    };
    struct Answer {
        int button;
        bool goesOn, saved;
    };
    // Cancel stops the command and saves nothing, No goes on without saving, and Yes does both.
    // After Yes the file's job number is J-9 and small.DAT exists; after the other two the file
    // keeps its bytes and there is no small.DAT.
    const Answer answers[] = {{plat::ButtonCancel, false, false}, {plat::ButtonNo, true, false}, {plat::ButtonYes, true, true}};
    for (const Command& c : commands)
        for (const Answer& a : answers) {
            // Each pair of command and answer gets a fresh project, since the one before may have
            // saved the file, opened another or closed it.
            writeProject("small.grp");
            fs::remove("small.DAT");
            start({"small.grp"});
            const std::string before = harness::fileBytes("small.grp"), job = jobNumberIn("small.grp");
            // This makes the model differ from its file, which brings up the question. The bytes
            // and the job number to compare with are read before it.
            JOBNUMBER = "J-9";
            // Cleared after the start, so the first entry of asked() comes from this command, and
            // a file answer left over from a cancelled Open is gone.
            harness::answers().clear();
            harness::answers().answerMessageBox(a.button);
            // The names are compared as text, not as pointers. Exit is judged by what exitEnds
            // returns, as only the loop itself tells whether the program ended.
            if (c.name == std::string("Exit")) {
                EXPECT_EQ(exitEnds(), a.goesOn) << c.name << " " << a.button;
            } else {
                c.run();
                EXPECT_EQ(c.wentOn(), a.goesOn) << c.name << " " << a.button;
            }
            ASSERT_FALSE(harness::answers().asked().empty()) << c.name;
            // The first entry is the one checked, because Open goes on to ask for a file after
            // this question.
            EXPECT_EQ(harness::answers().asked().front().text, "Save changes to " + here + "/small.grp?") << c.name;
            EXPECT_EQ(jobNumberIn("small.grp"), a.saved ? "J-9" : job) << c.name << " " << a.button;
            if (!a.saved) {
                EXPECT_EQ(harness::fileBytes("small.grp"), before) << c.name << " " << a.button;
            }
            // The companion goes with a written project file, and only then.
            EXPECT_EQ(fs::exists("small.DAT"), a.saved) << c.name << " " << a.button;
            if (!a.goesOn) {
                EXPECT_EQ(title(), "Vellisont 2  -  [" + here + "/small.grp]") << c.name;
            }
            // New leaves the start dialog up when it goes on; left there, it would make the next
            // New look successful even when cancelled.
            if (startDialogShown()) {
                WDialogSelect(139);
                WDialogHide();
            }
        }
}

TEST_F(Commands, ACommandWhoseSaveFailsStopsAndKeepsTheProject) {
    for (int id : {40041, 40039, 40001}) {
        // The folder gone does not exist, so the project cannot be written under this name.
        INPUTFILENAME = here + "/gone/small.grp";
        harness::answers().clear();
        // Yes answers the question about changes and Ok the message about the failed save.
        harness::answers().answerMessageBox(plat::ButtonYes);
        harness::answers().answerMessageBox(plat::ButtonOk);
        if (id == 40001) {
            EXPECT_FALSE(exitEnds());
        } else {
            command(id);
        }
        // Exactly two entries mean that the command stopped there: Open, for one, did not go on to
        // its file dialog.
        ASSERT_EQ(harness::answers().asked().size(), 2u) << id;
        EXPECT_EQ(harness::answers().asked().back().kind, Kind::MessageBox) << id;
        WindowSelect(0);
        EXPECT_EQ(WInfoWindow(10), KindSplit) << id;
        EXPECT_FALSE(startDialogShown()) << id;
        // The failed save has not created the missing folder either.
        EXPECT_FALSE(fs::exists("gone")) << id;
    }
}

// ------------------------------------------------------------------------------------------------
// Open and the recent files

TEST_F(Commands, OpenChangesNothingUntilAProjectIsOpen) {
    writeProject("other.grp");
    std::ofstream("refused.grp") << "not a project";
    const std::string before = title();
    // Cancelled; a typed name of no file, which opens nothing and says why; a file the reader
    // refuses.
    harness::answers().cancelNext(Kind::File);
    command(40039);
    // The file dialog takes the typed name as it is, and the message that follows needs its own
    // answer, so two are queued.
    harness::answers().answerFile(here + "/typo.grp");
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40039);
    EXPECT_EQ(harness::answers().asked().back().text, "Could not open file:\r\n" + here + "/typo.grp\r\nNo such file or directory.");
    harness::answers().answerFile(here + "/refused.grp");
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40039);
    EXPECT_EQ(harness::answers().asked().back().kind, Kind::MessageBox);
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/small.grp");
    EXPECT_EQ(title(), before);
    // A Save afterwards writes the project it had.
    command(40040);
    // The companion file shows that Save still writes to small.grp, and that no refused name was
    // taken over.
    EXPECT_TRUE(fs::exists("small.DAT"));
    EXPECT_FALSE(fs::exists("typo.grp"));

    harness::answers().answerFile(here + "/other.grp");
    command(40039);
    // The file dialog is the last thing asked, so the opening went through without a message after
    // it.
    EXPECT_EQ(harness::answers().asked().back().title, "Input File for Pile Group Analysis");
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/other.grp");
    EXPECT_EQ(title(), "Vellisont 2  -  [" + here + "/other.grp]");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/other.grp");
}

TEST_F(Commands, ARecentFileOpensAndMovesToTheTop) {
    writeProject("other.grp");
    // The last one put stands first, so the list reads lost, small, other. 40012 opens the third
    // entry, which moves to the top and leaves other, lost, small; 40011 then names the second and
    // 40013 the fourth.
    PUTRECENTFILETOREGISTRY(here + "/other.grp");
    PUTRECENTFILETOREGISTRY(here + "/small.grp");
    PUTRECENTFILETOREGISTRY(here + "/lost.grp");
    GETRECENTFILETOREGISTRY();
    command(40012);
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/other.grp");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/other.grp");
    EXPECT_EQ(title(), "Vellisont 2  -  [" + here + "/other.grp]");
    // One that is gone (second now) is told and changes nothing.
    ASSERT_EQ(RECENTFILES(2).trimmed(), here + "/lost.grp");
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40011);
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/other.grp");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/other.grp");
    // An entry with no name is opened as any other: the reading tells that it cannot be, and
    // nothing changes.
    ASSERT_TRUE(RECENTFILES(4).trimmed().empty());
    // The count before the command is kept, so that exactly one new message is required and an
    // older one cannot satisfy the checks.
    const std::size_t asked = harness::answers().asked().size();
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40013);
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/other.grp");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/other.grp");
    ASSERT_EQ(harness::answers().asked().size(), asked + 1);
    EXPECT_EQ(harness::answers().asked().back().kind, Kind::MessageBox);
    EXPECT_NE(harness::answers().asked().back().text.find("Could not open file:"), std::string::npos)
        << harness::answers().asked().back().text;
}

// ------------------------------------------------------------------------------------------------
// Save As

TEST_F(Commands, SaveAsWritesBothFilesUnderTheChosenName) {
    fs::create_directory("work");
    const std::string work = here + "/work";
    struct Name {
        std::string typed, project, companion;
    };
    // A name typed without its extension gets the filter's.
    const Name names[] = {{"site.grp", "site.grp", "site.DAT"}, {"pilecap", "pilecap.grp", "pilecap.DAT"}};
    int scenes = 0, builds = 0;
    // Drawing and building are counted apart. Two names are saved below, so each count must end at
    // 2: one build and one drawing for each save.
    shellHooks().VELLISONT3DVIEW = [&] { ++scenes; };
    shellHooks().BUILDVELLISONT3DVIEW = shellHooks().BUILDDEFORMEDVELLISONT3DVIEW = [&] { ++builds; };
    for (const auto& [typed, name, companion] : names) {
        // The previous save left the current directory in work; going back first makes the
        // directory check below count for the second name too.
        fs::current_path(here);
        harness::answers().answerFile(work + "/" + typed);
        RESULTSPILENUM = 3;  // picked on the pile-cap results plan
        command(40045);
        EXPECT_EQ(RESULTSPILENUM, 3) << "the pick stays with the project";
        EXPECT_TRUE(fs::exists(work + "/" + name)) << name;
        EXPECT_TRUE(fs::exists(work + "/" + companion)) << name;
        EXPECT_EQ(INPUTFILENAME.trimmed(), work + "/" + name);
        // The displayed name is the file name without its four-character extension: pilecap.grp
        // gives pilecap.
        EXPECT_EQ(DISPLAYFILENAME.trimmed(), name.substr(0, name.size() - 4));
        EXPECT_EQ(title(), "Vellisont 2  -  [" + work + "/" + name + "]");
        EXPECT_EQ(fs::current_path().string(), work);
        EXPECT_EQ(RECENTFILES(1).trimmed(), work + "/" + name);
    }
    EXPECT_EQ(harness::answers().asked().back().title, "Save Input File for Analysis");
    // The 3D picture, which names the file at its foot, is built again at once.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(scenes, 2);
}

TEST_F(Commands, SaveNamesTheCompanionByReplacingTheExtension) {
    // The second name has no extension. Unlike Save As, Save adds none to the project file and
    // writes pilecap as it stands.
    for (const char* name : {"site.grp", "pilecap"}) {
        INPUTFILENAME = here + "/" + name;
        command(40040);
        EXPECT_TRUE(fs::exists(name)) << name;
    }
    EXPECT_TRUE(fs::exists("site.DAT"));
    EXPECT_TRUE(fs::exists("pilecap.DAT"));
    // Cutting four characters off pilecap without looking for a dot would give pil, so this file
    // must not exist.
    EXPECT_FALSE(fs::exists("pil.DAT"));
    EXPECT_EQ(title(), "Vellisont 2  -  [" + here + "/pilecap]");
}

TEST_F(Commands, ACancelledSaveAsOnlyMovesTheProjectUpTheRecentList) {
    // Putting other.grp last places small.grp second, so its move to the top can be seen
    // afterwards.
    PUTRECENTFILETOREGISTRY(here + "/small.grp");
    PUTRECENTFILETOREGISTRY(here + "/other.grp");
    GETRECENTFILETOREGISTRY();
    const std::vector<std::string> before = files();
    const std::string name = title();
    // Set with its extension on purpose: the command cuts it to small even though the dialog is
    // cancelled.
    DISPLAYFILENAME = "small.grp";
    harness::answers().cancelNext(Kind::File);
    command(40045);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(title(), name);
    EXPECT_EQ(DISPLAYFILENAME.trimmed(), "small");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/small.grp");
    EXPECT_EQ(RECENTFILES(2).trimmed(), here + "/other.grp");
}

// ------------------------------------------------------------------------------------------------
// Exit

TEST_F(Commands, ExitWithAnUnchangedModelEndsAtOnce) {
    // No answer is queued, and none is needed, since nothing has changed since the project was
    // opened.
    EXPECT_TRUE(exitEnds());
    EXPECT_TRUE(harness::answers().asked().empty());
}

TEST_F(Commands, TheCloseRequestOfTheMainWindowAsksAsExitDoes) {
    // A change the file would keep that leaves results standing (a colour).
    LAYERCOLOR(1) += 1;
    // Set by hand, so that the last check can tell whether asking the question clears it.
    RESULTSFLAG = 1;
    harness::answers().answerMessageBox(plat::ButtonCancel);
    // False means that the loop was still running when the key came, so Cancel has kept the
    // program open.
    EXPECT_FALSE(endsOn([] { plat::postCloseRequest(*WindowTable.frame(0)); }));
    EXPECT_EQ(harness::answers().asked().back().text, "Save changes to " + here + "/small.grp?");
    EXPECT_EQ(RESULTSFLAG, 1);  // the question itself drops nothing
}

// ------------------------------------------------------------------------------------------------
// Unlock

TEST_F(Commands, UnlockAsksThenDropsTheResults) {
    // The second argument gives a project with results. While they stand 40029 is disabled; its
    // state serves as the sign of the lock through this test.
    writeProject("done.grp", true);
    start({"done.grp"});
    ASSERT_EQ(enabledOn(0, 40029), 0);
    // Cancel comes first to show that the question alone unlocks nothing and the results stay.
    harness::answers().answerMessageBox(plat::ButtonCancel);
    command(40146);
    EXPECT_EQ(harness::answers().asked().back().text,
              "The analysis file will be unlocked and all existing results will be deleted.Please press 'OK' Button "
              "to continue or 'Cancel' button to ignore.");
    EXPECT_EQ(enabledOn(0, 40029), 0);
    EXPECT_EQ(RESULTSFLAG, 1);

    // Installed only now, so the count of 1 belongs to the confirmed unlock.
    int scenes = 0;
    shellHooks().BUILDVELLISONT3DVIEW = [&] { ++scenes; };
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40146);
    EXPECT_EQ(enabledOn(0, 40029), 1);
    EXPECT_EQ(enabledOn(0, 40146), 0);
    EXPECT_EQ(enabledOn(0, 40016), 0);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(scenes, 1);
    // The flag is cleared in memory above; this Save lets the file on disk be checked for it as
    // well.
    command(40040);
    EXPECT_EQ(resultsIn("done.grp"), 0);
}

// ------------------------------------------------------------------------------------------------
// Help

TEST_F(Commands, HelpOpensTheManualAndTheTwoPages) {
    // Without "InstallDir": the manual beside the program; a missing one is told with its path.
    char program[4096];
    IOsArgument(0, program);
    // The whole array is handed over with its size and trimmed to the path, and the manual is then
    // expected in the same folder as the program.
    const std::string besideProgram =
        fs::path(std::string(vl::trimmed({program, sizeof program}))).parent_path().string() + "/" + std::string(MANUALNAME);
    // The first part means something only if no manual lies beside the program, so the test stops
    // here if one does.
    ASSERT_FALSE(fs::exists(besideProgram));
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40018);
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_NE(harness::answers().asked().back().text.find("could not be opened:\r\n" + besideProgram), std::string::npos);
    // With it: the manual the build made, in the program's folder named as the installation folder.
    const fs::path manual = VL_MANUAL_FILE;
    // The spaces around the folder must be trimmed by the command: the address expected below has
    // none.
    IOsRegistryPut(INSTALLKEY, "  " + manual.parent_path().string() + "  ", "InstallDir");
    command(40018);
    command(40046);
    command(40037);
    // The list holds three entries in the order of the commands. The first attempt, with the
    // manual missing, has not reached the launcher.
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{"file://" + manual.string(), std::string(ONLINERESOURCESADDRESS),
                                                         std::string(UPDATESADDRESS)}));
}

TEST_F(Commands, WithoutAProgramForTheAddressTheUserIsGivenIt) {
    // From here the launcher turns down each address, so the commands have to fall back on a
    // message that contains it.
    launcher.refuseOpen = true;
    for (const auto& [id, address] : {std::pair{40046, ONLINERESOURCESADDRESS}, std::pair{40037, UPDATESADDRESS}}) {
        harness::answers().answerMessageBox(plat::ButtonOk);
        command(id);
        const std::string& told = harness::answers().asked().back().text;
        EXPECT_NE(told.find("No program could be found to open the web page"), std::string::npos) << id;
        EXPECT_NE(told.find(std::string(address)), std::string::npos) << id;
    }
    // The manual is told apart: it exists, but nothing opened it.
    IOsRegistryPut(INSTALLKEY, fs::path(VL_MANUAL_FILE).parent_path().string(), "InstallDir");
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40018);
    // A position of 0 means that the message begins with these words, which is stricter than
    // finding them somewhere in it.
    EXPECT_EQ(harness::answers().asked().back().text.find("The user manual could not be opened"), 0u);
}

// The manual is a whole PDF document that an outside reader takes, with the chapters the
// program's user needs.
TEST(UserManual, TheBuiltManualIsAReadablePdfWithItsChapters) {
    const std::string text = "manual.txt";
    // Needs the pdftotext tool on the machine; the test stops if it fails or is missing. The path
    // is quoted so that a space in it does not split the argument.
    ASSERT_EQ(std::system(("pdftotext -layout '" + std::string(VL_MANUAL_FILE) + "' " + text).c_str()), 0);
    const std::string all = harness::fileBytes(text);
    // The chapter names are looked for anywhere in the extracted text, so their order and pages
    // are not tested.
    for (const char* chapter : {"Getting started", "Input", "Soil models", "Running the analysis", "Results", "Files",
                                "References", "Soft Clay (Matlock)", "Liquefied Sand", "t-z and q-z"})
        EXPECT_NE(all.find(chapter), std::string::npos) << chapter;
}

// ------------------------------------------------------------------------------------------------
// The start dialog

TEST_F(Commands, OpenAnExistingProjectFromTheStartDialog) {
    writeProject("other.grp");
    command(40041);
    ASSERT_TRUE(startDialogShown());
    // Cancelled, and a typed name of no file, which opens nothing and says why, as File > Open:
    // the start dialog stays.
    harness::answers().cancelNext(Kind::File);
    button(1149);
    EXPECT_EQ(harness::answers().asked().back().title, "Load Input File for Analysis");
    harness::answers().answerFile(here + "/typo.grp");
    harness::answers().answerMessageBox(plat::ButtonOk);
    button(1149);
    EXPECT_TRUE(startDialogShown());
    EXPECT_EQ(harness::answers().asked().back().text, "Could not open file:\r\n" + here + "/typo.grp\r\nNo such file or directory.");
    // The bare title shows that the failed attempts have opened no project behind the dialog.
    EXPECT_EQ(title(), "Vellisont 2");
    harness::answers().answerFile(here + "/other.grp");
    button(1149);
    EXPECT_FALSE(startDialogShown());
    EXPECT_EQ(INPUTFILENAME.trimmed(), here + "/other.grp");
    EXPECT_EQ(title(), "Vellisont 2  -  [" + here + "/other.grp]");
    EXPECT_EQ(RECENTFILES(1).trimmed(), here + "/other.grp");
    // Save is enabled again, so the main window is back with its menu for a project.
    EXPECT_EQ(enabledOn(0, 40040), 1);
    // Its close box (and Escape) only hides it; the bare main window's close box ends the program.
    command(40041);
    // The close message is built by hand and dispatched directly instead of being posted. The
    // false result means that the loop went on to the key, so closing this dialog does not end the
    // program.
    EXPECT_FALSE(endsOn([] {
        MessageRecordType close;
        close.win = 139;
        close.value1 = 2;
        dialogCloseDispatch(close);
    }));
    EXPECT_FALSE(startDialogShown());
    EXPECT_EQ(title(), "Vellisont 2");
    // The same request brought up a question while a changed project was open; here no project is
    // open, no answer is queued and the loop ends.
    EXPECT_TRUE(endsOn([] { plat::postCloseRequest(*WindowTable.frame(0)); }));
}

}  // namespace
