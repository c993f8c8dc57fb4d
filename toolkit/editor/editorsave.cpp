#include "toolkit/editor/editorsave.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "toolkit/base/atomicfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "platform/letters/windows1252.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/rtfwriter.h"

namespace {

std::size_t buffer(const EditorRecord& r) { return static_cast<std::size_t>(r.currentBuffer); }

// What a file of this name holds when nothing else tells: rich text under ".rtf" in a rich-text
// editor, else plain text.
EditorFileFormat formatByName(const EditorRecord& r, const std::string& name) {
    return (r.flags & EdRich) && editorRichName(name) ? EditorFileFormat::Rich : EditorFileFormat::Plain;
}

// The save dialog: the format the save writes, nothing when the user cancelled. The chosen name
// tells the format, also over the file the text was read from: the user chose both. The chosen
// name and filter become the buffer's.
std::optional<EditorFileFormat> askName(int n) {
    EditorRecord* r = editorRecord(n);
    const std::string filters = editorFilterList(*r);
    int index = r->filterIndex[buffer(*r)], answer = 0, error = 0, extended = 0;
    std::vector<char> name(PATH_MAX, ' ');  // a name as long as the system takes
    vl::padCopy(r->fileName, name);
    const std::string folder = r->fileName.empty() ? std::filesystem::current_path().string() : std::string();
    plat::Frame* frame = WindowTable.frame(n).get();
    if (r->mode == EditorModeless) dialogHooks().modalDisable(frame, 1);
    YYFileDialog(-1, index, FileSave | FileAskFirst | FileFilterSuffix, answer, error, extended, "", name, folder, filters);
    if (r->mode == EditorModeless) dialogHooks().modalEnable(frame, 1);
    editorRefocus(n);
    if (answer != 1 || error != 0 || !(r = editorRecord(n))) return std::nullopt;
    const std::string chosen(vl::platformText(std::string_view(name.data(), name.size())));
    const EditorFileFormat format = formatByName(*r, chosen);
    r->filterIndex[buffer(*r)] = index;
    r->fileName = chosen;
    if (r->flags & EdBuffers) {
        YYEditorBufferSetName(n, r->currentBuffer, r->fileName);
        editorBufferRenameItem(*r, r->currentBuffer, r->fileName);
    }
    YYEditorCaption(n);
    return format;
}

// The plain text as the buffer's file had it: its line ends, and Windows-1252 where it was so
// and every character still has a byte there.
std::string plainText(const EditorRecord& r) {
    const std::string text = r.edit->text();
    const char* lineEnd = r.lineFeedOnly[buffer(r)] ? "\n" : "\r\n";
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') out += lineEnd;
        else out += c;
    }
    if (std::string bytes; r.windows1252[buffer(r)] && utf8ToWindows1252(out, bytes)) return bytes;
    return out;
}

}  // namespace

int YYEditorSave(int n, bool ask) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return 0;
    // Without the dialog the file keeps the format it holds.
    std::optional<EditorFileFormat> format = r->fileFormat[buffer(*r)];
    if (ask || r->fileName.empty()) format = askName(n);
    else if (*format == EditorFileFormat::Unknown) format = formatByName(*r, r->fileName);
    if (!format || !(r = editorRecord(n)) || !r->edit) return 0;
    const std::string content = *format == EditorFileFormat::Rich
                                    ? writeRtf(r->edit->paragraphs(), {r->edit->defaultFace(), r->edit->defaultPoints()})
                                    : plainText(*r);
    YYEditorLockRelease(n);
    if (r->flags & EdBackup) {
        std::error_code e;  // a copy that fails keeps nobody from saving
        if (std::filesystem::is_regular_file(r->fileName, e))
            std::filesystem::copy_file(r->fileName, r->fileName + ".bak",
                                       std::filesystem::copy_options::overwrite_existing, e);
    }
    // The new text replaces the file only once it is whole on the disk.
    const FileStatus saved = writeFileAtomically(r->fileName, content);
    if (!saved.ok) {
        // A file opened for writing is held again after the failed write; one that could not be
        // opened stays let go, as the save let it go.
        if (saved.whileWriting) {
            editorWarning("Write Error", editorSystemText(saved.systemError));
            editorLockFile(*r);
        } else {
            editorWarning("Open Error", editorSystemText(saved.systemError, r->fileName));
        }
        return 0;
    }
    r->fileFormat[buffer(*r)] = *format;
    r->edit->setModified(false);
    if (r->flags & EdMarkModified) YYEditorCaption(n);
    editorLockFile(*r);
    return 1;
}

int YYEditorSaveQuery(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return 1;
    if ((r->flags & EdReadOnly) || !r->available[AvSave] || (r->flags & EdNeverAsk) || !r->edit->isModified()) return 1;
    const std::string text = r->fileName.empty() || (r->flags & EdNoFileName) ? std::string("Save changes?")
                                                                               : "Save changes to " + r->fileName + "?";
    switch (YYMessageBoxShow(4, 3, 1, text, r->title)) {
        case 6: return YYEditorSave(n, false);
        case 7: return 1;
        default: return 0;
    }
}

int YYEditorSaveNow(bool ask) {
    EditorRecord* r = currentEditor("YYEditorSaveNow");
    return r ? YYEditorSave(r->window, ask) : 0;
}

void YYEditorBackup(bool on) {
    if (EditorRecord* r = currentEditor("YYEditorBackup")) r->flags = on ? r->flags | EdBackup : r->flags & ~EdBackup;
}
