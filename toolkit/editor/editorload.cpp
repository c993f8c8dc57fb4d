/*
 * Brings files into an editor's current buffer and looks after the descriptor that buffer keeps
 * open under a shared lock. The open command picks a file and, where needed, a new buffer, stores
 * the name in the record and calls the load. The load reads that name, chooses plain or rich
 * reading and hands the descriptor to the record. Per-buffer fields are indexed by the current
 * buffer, so a switch of buffer must come before they are written.
 */
#include "toolkit/editor/editorload.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "platform/letters/windows1252.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorformat.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/rtfreader.h"

namespace {

std::size_t buffer(const EditorRecord& r) { return static_cast<std::size_t>(r.currentBuffer); }

// Reads the whole open file; false with the error number when it cannot be read whole.
bool readAll(int fd, std::string& bytes, int& error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
        return false;
    }
    // The size taken before reading reserves the space and serves as a lower bound: a file that
    // grows meanwhile is accepted, one that shrinks is an error.
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    bytes.clear();
    bytes.reserve(expected);
    std::vector<char> chunk(65536);
    while (true) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    if (bytes.size() < expected) {
        error = EIO;  // the file got shorter while it was read
        return false;
    }
    return true;
}

void loadPlain(EditorRecord& r, std::string bytes) {
    // Zero bytes would end the text early: they show as blanks. An end-of-file mark goes.
    for (char& c : bytes)
        if (c == '\0') c = ' ';
    // One mark at most goes, and only at the very end; others inside the text stay.
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
    // Each line by the program's one rule: a file of an older program may hold lines of both
    // kinds. Only a file of one-byte letters throughout is saved back in them.
    std::string letters = lineLetters(bytes);
    // True when some letter was converted and converting the file as a whole gives the same text.
    // A file whose one special byte is E9 becomes C3 A9 there and sets it; a plain ASCII file
    // comes out unchanged and does not, nor does a file where one line was kept as it was and
    // another converted.
    r.windows1252[buffer(r)] = letters != bytes && letters == windows1252ToUtf8(bytes);
    // Needs a line feed and no CR LF pair at all: a file with both kinds, or without line ends,
    // gives false.
    r.lineFeedOnly[buffer(r)] = bytes.find('\n') != std::string::npos && bytes.find("\r\n") == std::string::npos;
    YYEditorClear(r);
    r.edit->setText(std::move(letters));
    r.edit->select(0, 0);
    r.edit->ensureCaretVisible();
}

}  // namespace

bool editorRichName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return end == ".rtf";
}

void editorWarning(const std::string& title, const std::string& text) {
    YYMessageBoxShow(0, 3, 1, text, title);
}

std::string editorSystemText(int error, const std::string& fileName) {
    char text[301];
    YYOsErrorText(error, text, sizeof text);
    return fileName.empty() ? std::string(text) : std::string(text) + "\n" + fileName;
}

std::string editorFilterList(const EditorRecord& r) {
    if (!r.filterList.empty()) {
        // The record holds the program's list with zeros for its separator; the file dialog reads
        // a text only up to a zero, so a character no description holds separates it there.
        std::string list = r.filterList;
        std::replace(list.begin(), list.end(), '\0', '\x1f');
        return list;
    }
    if (r.flags & EdRich) return "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*|";
    return "Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*|";
}

void editorRefocus(int n) {
    if (WindowTable.parentWindow(n) < 0 || !WindowTable.frame(n)) return;
    WindowTable.frame(n)->setFocus();
    YYWindowActivate(WindowTable.frame(n).get());
}

void YYEditorLockRelease(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r) return;
    int& fd = r->openFile[buffer(*r)];
    // The field becomes -1 as the descriptor is closed, so a second release cannot close a number
    // the system has since given to another file.
    if (fd >= 0) ::close(std::exchange(fd, -1));
}

void editorLockFile(EditorRecord& r) {
    YYEditorLockRelease(r.window);
    if (r.flags & EdReadOnly || r.fileName.empty()) return;
    const int fd = ::open(r.fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    // Advisory: programs that take locks keep from writing while the buffer holds the file.
    ::flock(fd, LOCK_SH | LOCK_NB);
    // The lock lives as long as this descriptor is open, so the record keeps it although nothing
    // is read through it here.
    r.openFile[buffer(r)] = fd;
}

void YYEditorClear(EditorRecord& r) {
    if (!r.edit) return;
    r.loading = true;
    r.edit->clear();
    r.loading = false;
}

int YYEditorLoad(int n, bool firstLoad) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return 0;
    // Protection is 0 while the text is replaced. Both returns below set it to 1 again, and a new
    // way out must do the same.
    r->protection = 0;
    // Must come before openFile is written below, or the old descriptor would be lost while still
    // open.
    YYEditorLockRelease(n);
    int result = 0;
    const int fd = ::open(r->fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // The quiet flag silences just a failed open on the first load; read errors still show a
        // box.
        if (!(firstLoad && (r->flags & EdQuietLoad))) editorWarning("Open Error", editorSystemText(error, r->fileName));
        r->protection = 1;
        return 0;
    }
    std::string bytes;
    int error = 0;
    if (!readAll(fd, bytes, error)) {
        ::close(fd);
        editorWarning("Read Error", editorSystemText(error));
    } else {
        r->loading = true;
        // Either the name or the first five bytes make a file rich, so a .txt file that starts
        // with the mark is read as rich text. Without EdRich even an .rtf file is loaded as plain
        // text, with its markup visible.
        const bool rich = (r->flags & EdRich) && (editorRichName(r->fileName) || bytes.compare(0, 5, "{\\rtf") == 0);
        if (rich) {
            RtfReadResult text = readRtf(bytes);
            if (!text.ok) {
                ::close(fd);
                editorWarning("Read Error", text.error);
            } else {
                // Clears what an earlier plain file may have left in this buffer.
                r->windows1252[buffer(*r)] = false;
                r->lineFeedOnly[buffer(*r)] = false;
                r->edit->setParagraphs(text.paragraphs);
                result = 1;
            }
        } else {
            loadPlain(*r, std::move(bytes));
            result = 1;
        }
        r->loading = false;
        if (result) {
            r->fileFormat[buffer(*r)] = rich ? EditorFileFormat::Rich : EditorFileFormat::Plain;
            r->edit->setModified(false);
            r->changed = 0;
            editorRefreshUndo(*r);
            YYEditorCaption(n);
            // Read-only editors hold no file; editable ones keep it under a shared lock.
            if (r->flags & EdReadOnly) {
                ::close(fd);
            } else {
                ::flock(fd, LOCK_SH | LOCK_NB);
                // The record now owns the descriptor; YYEditorLockRelease closes it.
                r->openFile[buffer(*r)] = fd;
            }
        }
    }
    YYEditorFormatState(*r);
    r->bookmark[buffer(*r)] = -1;
    r->protection = 1;
    return result;
}

void YYEditorOpen(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->available[AvOpen]) return;
    const bool buffers = r->flags & EdBuffers;
    // With buffers the present text is kept, so there is no save question, only the limit on their
    // number. Without them the new file replaces the text, and the answer to the save question can
    // stop the command.
    if (buffers ? r->bufferCount >= kEditorBuffers : !YYEditorSaveQuery(n)) return;
    std::vector<char> name(PATH_MAX, ' ');  // a name as long as the system takes
    vl::padCopy(r->fileName, name);
    int index = r->filterIndex[buffer(*r)], answer = 0, error = 0, extended = 0;
    const std::string folder = r->fileName.empty() ? std::filesystem::current_path().string() : std::string();
    plat::Frame* frame = WindowTable.frame(n).get();
    if (r->mode == EditorModeless) dialogHooks().modalDisable(frame, 1);
    YYFileDialog(-1, index, FileMustExist | FileFilterSuffix, answer, error, extended, "", name, folder, editorFilterList(*r));
    if (r->mode == EditorModeless) dialogHooks().modalEnable(frame, 1);
    editorRefocus(n);
    // The record is looked up again since the editor may have closed while the dialog ran.
    if ((r = editorRecord(n)) == nullptr || answer != 1 || error != 0) return;
    const std::string chosen(vl::platformText(std::string_view(name.data(), name.size())));
    const std::string previous = r->fileName;
    const int previousBuffer = r->currentBuffer;
    bool added = false;
    if (buffers && !editorBufferEmpty(*r)) {
        YYEditorBufferSetName(n, r->currentBuffer, r->fileName);
        // A file already held is shown instead of loaded twice, and the program gets a View menu
        // message for that buffer: number 2 sends CmdViewMenu + 2.
        if (const int held = editorBufferHolding(*r, chosen)) {
            r->filterIndex[buffer(*r)] = index;
            YYEditorBufferSelect(n, held);
            YYMessageTranslate(MenuSelect, r->contextPosition, CmdViewMenu + held, 0, 0, n);
            return;
        }
        added = editorBufferAdd(*r);
        if (!added) return;
    }
    // YYEditorLoad takes the name from the record, so it is set before the file is known to load;
    // previous and previousBuffer are there to undo this step.
    r->fileName = chosen;
    YYEditorLockRelease(n);
    r->filterIndex[buffer(*r)] = index;
    if (YYEditorLoad(n, false)) {
        if (buffers) editorBufferRenameItem(*r, r->currentBuffer, r->fileName);
        YYMessageTranslate(MenuSelect, r->contextPosition, CmdOpen, 0, 0, n);
    } else if (added) {
        editorBufferDropAdded(*r, previousBuffer);
    } else {
        // The text stays with its file's name; that file stays unlocked, as the open let it go.
        r->fileName = previous;
    }
}
