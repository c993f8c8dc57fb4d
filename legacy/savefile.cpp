#include "legacy/savefile.h"

#include <array>
#include <string>

#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/ifile.h"

void SAVEFILE(std::string_view INPUTFILENAME) {
    // Each slot starts with its text; a 64-character text leaves the rest of its slot blank.
    const auto slot = [](std::string_view text, std::size_t size) {
        std::string s(text.substr(0, size));
        s.resize(size, ' ');
        return s;
    };
    const std::array<std::string, 5> slots = {slot(PROJECTTITLE.view(), 128), slot(JOBNUMBER.view(), 128),
                                              slot(PROJECTDATE.view(), 128), slot(DESIGNENGINEER.view(), 128),
                                              slot(PROJECTDESCRIPTION.view(), 512)};
    int handle = -1;
    IFileOpen(INPUTFILENAME, 1, handle);
    int NWRITTEN = 0;
    for (const std::string& s : slots) IFileWriteText(handle, s.data(), static_cast<int>(s.size()), NWRITTEN);
    for (std::string_view text : {PROJECTTITLE.view(), JOBNUMBER.view(), PROJECTDATE.view(), DESIGNENGINEER.view(),
                                  PROJECTDESCRIPTION.view()}) {
        WDebugText(text);
        WDebugInteger("NWRITTEN", NWRITTEN);
    }
    IFileClose(handle);
}
