// Sound and mail through a recording launcher: the command lines that would run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/core/desktop/mail.h"
#include "toolkit/core/desktop/sound.h"

namespace {

// Checks sound and mail calls by the command lines they hand to a recording launcher. A test says
// through launcher.programs which programs are there and through exitStatus how a run ends, then
// makes the calls and reads launcher.runs. Recipients, attachments and the sender are set by
// separate calls, and YYMailSend builds one command from them.
class SoundAndMail : public ToolkitWithLauncher {};

TEST_F(SoundAndMail, SoundsPlayInTheFirstPlayerThere) {
    std::ofstream("end of run.wav") << "RIFF";
    int error = -1;
    YYSoundPlay(0, error, "end of run.wav   ");
    EXPECT_EQ(error, 1);  // no player installed
    EXPECT_TRUE(launcher.runs.empty());

    // The order of this list does not decide: paplay is taken although aplay stands first.
    launcher.programs = {"aplay", "paplay"};
    YYSoundPlay(0, error, "end of run.wav");
    EXPECT_EQ(error, 0);
    YYSoundPlay(1, error, "end of run.wav");
    EXPECT_EQ(error, 0);
    ASSERT_EQ(launcher.runs.size(), 2u);
    EXPECT_EQ(launcher.runs[0].commandLine, "exec '/usr/bin/paplay' 'end of run.wav'");
    EXPECT_FALSE(launcher.runs[0].wait);
    EXPECT_TRUE(launcher.runs[1].wait);

    // A player that ends with a nonzero status gives error 1, yet its run is recorded; the missing
    // file gives the same error without a run, so the count stays at 3.
    launcher.exitStatus = 1;
    YYSoundPlay(2, error, "end of run.wav");
    EXPECT_EQ(error, 1);
    YYSoundPlay(0, error, "missing.wav");
    EXPECT_EQ(error, 1);
    EXPECT_EQ(launcher.runs.size(), 3u);
    YYSoundPlay(-1, error, "");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(launcher.stops, 1);
}

TEST_F(SoundAndMail, MailGoesToTheMailProgramWithEveryPartQuoted) {
    int error = 0, mailError = 0;
    YYMailSend(0, error, mailError, "Results", "See the report.");
    EXPECT_EQ(error, 1082);
    EXPECT_TRUE(launcher.runs.empty());

    launcher.programs = {"xdg-email"};
    YYMailRecipients(3);
    const std::string name = "Ann O'Neill   ";
    // The length may take in trailing blanks, here 14 for a name of 11 characters, or exceed the
    // text, as 40 does below.
    YYMailRecipientName(1, name, static_cast<int>(name.size()));
    YYMailRecipientAddress(1, "ann@example.org", 40);
    YYMailRecipientClass(2, 2);
    YYMailRecipientAddress(2, "site@example.org", 40);
    YYMailRecipientClass(3, 3);
    YYMailRecipientName(3, "Bo Chen", 7);
    YYMailRecipientName(4, "Nobody", 6);  // past the list: nothing
    YYMailAttachments(1);
    YYMailAttachmentPath(1, "/work/job 12/report.rtf", 23);
    YYMailSend(1, error, mailError, "Pile group results  ", "See the report.");
    EXPECT_EQ(error, 0);
    ASSERT_EQ(launcher.runs.size(), 1u);
    // Class 2 becomes --cc, class 3 --bcc, and a recipient with no class set follows the options.
    // A quote inside a part closes the quoting, adds an escaped quote and opens it again.
    EXPECT_EQ(launcher.runs[0].commandLine,
              "'/usr/bin/xdg-email' --utf8 --subject 'Pile group results' --body 'See the report.'"
              " --cc 'site@example.org' --bcc 'Bo Chen' --attach '/work/job 12/report.rtf'"
              " 'Ann O'\\''Neill <ann@example.org>'");
    EXPECT_TRUE(launcher.runs[0].wait);

    launcher.exitStatus = 3;
    YYMailSend(0, error, mailError, "Again", "");
    EXPECT_EQ(error, 1083);
    EXPECT_EQ(mailError, 3);
}

}  // namespace

namespace {

TEST_F(SoundAndMail, ResolvedNamesAndTheSenderGoIntoTheMailLink) {
    launcher.programs = {"xdg-email"};
    // The sender outlasts a send, as the third run shows, so it is cleared here and again at the
    // end.
    YYMailOriginatorReset();
    YYMailRecipients(3);
    YYMailRecipientName(1, "Ann O'Neill", 11);
    YYMailRecipientAddress(1, "ann@example.org", 15);
    YYMailRecipientName(2, "bo@example.org", 14);  // a name the resolution recognises
    YYMailRecipientAddress(2, "old@example.org", 15);
    YYMailRecipientClass(3, 2);
    YYMailRecipientName(3, "Site Office", 11);  // not recognised, and no address: goes by its name
    YYMailAttachments(0);
    int error = -1, mailError = -1;
    YYMailSend(4, error, mailError, "Results", "");
    EXPECT_EQ(error, 0);
    YYMailOriginatorAddress("Eng <eng@example.org>   ", 24);
    YYMailSend(4, error, mailError, "Results", "");
    YYMailSend(0, error, mailError, "Results", "");
    YYMailOriginatorReset();
    ASSERT_EQ(launcher.runs.size(), 3u);
    const std::string head = "'/usr/bin/xdg-email' --utf8 --subject 'Results' --body ''";
    EXPECT_EQ(launcher.runs[0].commandLine, head + " --cc 'Site Office' 'ann@example.org' 'bo@example.org'");
    EXPECT_EQ(launcher.runs[1].commandLine,
              head + " --cc 'Site Office' 'mailto:ann@example.org,bo@example.org?from=Eng%20%3Ceng@example.org%3E'");
    EXPECT_EQ(launcher.runs[2].commandLine,
              head + " --cc 'Site Office' 'mailto:Ann%20O%27Neill%20%3Cann@example.org%3E,"
                     "bo@example.org%20%3Cold@example.org%3E?from=Eng%20%3Ceng@example.org%3E'");
}

}  // namespace
