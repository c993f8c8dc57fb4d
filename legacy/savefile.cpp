#include "legacy/savefile.h"

#include <array>
#include <string>

#include "model/inputpara.h"
#include "platform/letters/windows1252.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/toolkiterror.h"

void SAVEFILE(std::string_view INPUTFILENAME) {
    // Each slot starts with its text, cut at a whole letter; a 64-character text leaves the rest of
    // its slot blank.
    const auto slot = [](std::string_view text, std::size_t size) {
        std::string s(wholeLetters(text, size));
        s.resize(size, ' ');
        return s;
    };
    const std::string bytes = slot(PROJECTTITLE.view(), 128) + slot(JOBNUMBER.view(), 128) +
                              slot(PROJECTDATE.view(), 128) + slot(DESIGNENGINEER.view(), 128) +
                              slot(PROJECTDESCRIPTION.view(), 512);
    // Written whole or not at all: an older file of the name stays as it was when the save fails.
    const FileStatus written = writeFileAtomically(INPUTFILENAME, bytes);
    if (!written.ok) {
        vl::setFileErrorCode(written.systemError, written.systemError != 0 ? 2 : 0);
        if (written.whileWriting) {
            // The file is written whole, not slot by slot: the one failed write is reported once.
            YYErrorReport(ToolkitError::FileReadWriteFailed, "IFileWriteChar");
        } else {
            YYErrorReport(ToolkitError::FileOpenFailed, "IFileOpen");
            // A file that could not be made takes none of the five slots: each write is refused
            // and reported in turn.
            for (const int size : {128, 128, 128, 128, 512}) {
                int refused = 0;
                IFileWriteText(-1, bytes.data(), size, refused);
            }
        }
    }
    // The count of the last slot, the description's, as each debug line has always shown it.
    const int NWRITTEN = written.ok ? 512 : -1;
    for (std::string_view text : {PROJECTTITLE.view(), JOBNUMBER.view(), PROJECTDATE.view(), DESIGNENGINEER.view(),
                                  PROJECTDESCRIPTION.view()}) {
        WDebugText(text);
        WDebugInteger("NWRITTEN", NWRITTEN);
    }
}
