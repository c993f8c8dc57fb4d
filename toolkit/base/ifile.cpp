/*
 * Reads, writes and positions files through POSIX descriptors in two layers. The YY back ends loop
 * over the system calls and hand back an error code. The IFile routines call them, turn a failure
 * into -1 and report it, and the typed forms only pass their arguments on. A handle comes from
 * IFileOpen or YYFileCreate, is owned by the caller and must be closed by it.
 */
#include "toolkit/base/ifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"

namespace {

// Reverses the byte order of every complete group of itemSize bytes.
void reverseGroups(unsigned char* bytes, int count, int itemSize) {
    // With 10 bytes and groups of 4, bytes 0 to 3 and 4 to 7 are reversed and the last two stay as
    // they are. The group size must be above 0, or the loop would not advance; both callers check
    // this first.
    for (int i = 0; i + itemSize <= count; i += itemSize) std::reverse(bytes + i, bytes + i + itemSize);
}

void reportFileError(int number, int osError, const char* routine) {
    // Kind 2 makes YYErrorReport add the operating system's message, so the code has to be stored
    // before the report.
    vl::setFileErrorCode(osError, 2);
    YYErrorReport(number, routine);
}

}  // namespace

void YYFileCreate(int mode, int& handle, int& osError, const char* name) {
    static constexpr int flags[] = {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, O_RDWR};
    handle = -1;
    osError = 0;
    // A mode outside the table returns handle -1 with error code 0, so a caller must test the
    // handle and not the code alone.
    if (mode < 0 || mode > 2) return;
    // Without O_NONBLOCK the open of a named pipe would wait for a writer for ever; the type
    // is checked before anything is read.
    handle = ::open(name, flags[mode] | O_CLOEXEC | O_NONBLOCK, 0666);
    if (handle < 0) {
        osError = errno;
        return;
    }
    // Only regular files: a folder opens for reading under POSIX, a pipe, device or socket
    // would hang or never end.
    struct stat info {};
    // The checks run in order and the first failure decides the code. Only a regular file reaches
    // the last one, which takes O_NONBLOCK off again, as it was wanted for the open alone.
    if (::fstat(handle, &info) != 0) {
        osError = errno;
    } else if (!S_ISREG(info.st_mode)) {
        osError = S_ISDIR(info.st_mode) ? EISDIR : NOTAREGULARFILE;
    } else if (const int f = ::fcntl(handle, F_GETFL); f < 0 || ::fcntl(handle, F_SETFL, f & ~O_NONBLOCK) != 0) {
        osError = errno;
    }
    // The code was copied from errno already, so closing cannot overwrite it. Without the close
    // the descriptor would stay open with nobody holding its number.
    if (osError != 0) {
        ::close(handle);
        handle = -1;
    }
}

// Asking for 100 bytes with 60 left gives bytesRead 60 and error code 0, so a caller finds the end
// of the file by comparing counts. After a failure bytesRead still holds what arrived before it.
void YYFileReadBytes(int handle, void* buffer, int count, int& bytesRead, int& osError) {
    osError = 0;
    bytesRead = 0;
    if (count < 0) {
        osError = EINVAL;
        return;
    }
    auto* p = static_cast<char*>(buffer);
    // A read stops early only at the end of the file.
    while (bytesRead < count) {
        const ssize_t n = ::read(handle, p + bytesRead, static_cast<std::size_t>(count - bytesRead));
        // A signal can interrupt the call before any data arrive; that is no failure, and the same
        // request is made again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            osError = errno;
            return;
        }
        if (n == 0) return;
        bytesRead += static_cast<int>(n);
    }
}

void YYFileReadItems(int handle, void* buffer, int count, int& bytesRead, int itemSize, int& osError) {
    YYFileReadBytes(handle, buffer, count, bytesRead, osError);
    // Only the bytes that were really read are reversed, and a group size of 0 or less leaves the
    // file's order. An incomplete last group is not reversed.
    if (osError == 0 && itemSize > 0) reverseGroups(static_cast<unsigned char*>(buffer), bytesRead, itemSize);
}

void YYFileSeek(int handle, int& offset, int mode, int& osError) {
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    osError = 0;
    if (mode < 0 || mode > 2) return;
    // Remembered because the system may accept a position too large for an int. On a file of
    // 3,000,000,000 bytes a seek to the end succeeds, exceeds INT_MAX (2,147,483,647) and has to
    // be undone.
    const off_t before = ::lseek(handle, 0, SEEK_CUR);
    const off_t position = ::lseek(handle, offset, whence[mode]);
    if (position < 0) {
        osError = errno;
    } else if (position > INT_MAX) {
        osError = EOVERFLOW;  // positions are 32-bit
        ::lseek(handle, before, SEEK_SET);  // a refused seek moves nothing
    } else {
        // The offset is overwritten only on success; for modes 1 and 2 the caller gets the
        // position from the start in place of the distance passed in.
        offset = static_cast<int>(position);
    }
}

void YYFileWrite(int handle, const void* buffer, int count, int& written, int& osError) {
    osError = 0;
    written = 0;
    if (count < 0) {
        osError = EINVAL;
        return;
    }
    const auto* p = static_cast<const char*>(buffer);
    while (written < count) {
        const ssize_t n = ::write(handle, p + written, static_cast<std::size_t>(count - written));
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing and gives no error is treated as EIO, otherwise the loop
        // could repeat it without end.
        if (n <= 0) {
            osError = n < 0 ? errno : EIO;
            return;
        }
        written += static_cast<int>(n);
    }
}

void YYFileWriteItems(int handle, const void* buffer, int count, int& written, int itemSize, int& osError) {
    // Without swapping no copy is needed. A negative count must also leave here, before it is used
    // as the length of the copy; YYFileWrite answers it with EINVAL.
    if (itemSize <= 0 || count <= 0) {
        YYFileWrite(handle, buffer, count, written, osError);
        return;
    }
    // Reversed in a copy, so the caller's data stay as they are.
    std::vector<unsigned char> bytes(static_cast<const unsigned char*>(buffer),
                                     static_cast<const unsigned char*>(buffer) + count);
    reverseGroups(bytes.data(), count, itemSize);
    YYFileWrite(handle, bytes.data(), count, written, osError);
}

void YYFileClose(int handle) {
    // A handle of -1 from a failed open may be passed in and is ignored.
    if (handle >= 0) ::close(handle);
}

void IFileOpen(std::string_view name, int mode, int& handle) {
    handle = -1;
    const int first = IStringFirstNonBlank(name);
    // The position counts from 1 and is 0 for a blank name, so 1 is taken off only after the test.
    const std::string_view trimmedName = first > 0 ? vl::trimmed(name.substr(static_cast<std::size_t>(first - 1))) : std::string_view();
    int osError = 0;
    if (mode >= 0 && mode <= 2 && !trimmedName.empty()) {
        // The std::string supplies the terminating zero that the system call needs and a
        // string_view lacks; it lives until the call returns.
        YYFileCreate(mode, handle, osError, std::string(trimmedName).c_str());
        if (handle >= 0) return;
    }
    handle = -1;
    // A blank name or an unknown mode arrives here without a system call, so it is reported with
    // secondary value 0.
    reportFileError(ToolkitError::FileOpenFailed, osError, "IFileOpen");
}

void IFileClose(int handle) { YYFileClose(handle); }

void IFileReadChar(int handle, char* buffer, int count, int& bytesRead) {
    int osError = 0;
    YYFileReadBytes(handle, buffer, count, bytesRead, osError);
    if (osError != 0) {
        // Replaces any partial count, so -1 means failure and a count below the request means the
        // end of the file.
        bytesRead = -1;
        reportFileError(ToolkitError::FileReadWriteFailed, osError, "IFileReadChar");
    }
}

void IFileRead(int handle, void* buffer, int count, int& bytesRead, int swap) {
    int osError = 0;
    YYFileReadItems(handle, buffer, count, bytesRead, swap, osError);
    if (osError != 0) {
        bytesRead = -1;
        reportFileError(ToolkitError::FileReadWriteFailed, osError, "IFileRead");
    }
}

void IFileWriteChar(int handle, const char* text, int count, int& written) {
    int osError = 0;
    YYFileWrite(handle, text, count, written, osError);
    if (osError != 0) {
        // Part of the text may already be in the file when -1 comes back.
        written = -1;
        reportFileError(ToolkitError::FileReadWriteFailed, osError, "IFileWriteChar");
    }
}

void IFileWrite(int handle, const void* data, int count, int& written, int swap) {
    int osError = 0;
    YYFileWriteItems(handle, data, count, written, swap, osError);
    if (osError != 0) {
        written = -1;
        reportFileError(ToolkitError::FileReadWriteFailed, osError, "IFileWrite");
    }
}

void IFileReadText(int handle, char* buffer, int count, int& bytesRead) {
    IFileReadChar(handle, buffer, count, bytesRead);
}
// The count is in bytes: three integers need 12, and a swap size of 4 reverses each one. Errors
// carry the name IFileRead, which does the work.
void IFileReadIntegers(int handle, int* buffer, int count, int& bytesRead, int swap) {
    IFileRead(handle, buffer, count, bytesRead, swap);
}
void IFileReadDoubles(int handle, double* buffer, int count, int& bytesRead, int swap) {
    IFileRead(handle, buffer, count, bytesRead, swap);
}
void IFileWriteText(int handle, const char* text, int count, int& written) {
    IFileWriteChar(handle, text, count, written);
}
void IFileWriteIntegers(int handle, const int* data, int count, int& written, int swap) {
    IFileWrite(handle, data, count, written, swap);
}
void IFileWriteDoubles(int handle, const double* data, int count, int& written, int swap) {
    IFileWrite(handle, data, count, written, swap);
}

void IFileSeek(int handle, int& position, int origin) {
    // An unknown origin returns before the position is touched, so it gives neither -1 nor a
    // report.
    if (origin < 0 || origin > 2) return;
    int osError = 0;
    YYFileSeek(handle, position, origin, osError);
    if (osError != 0) {
        position = -1;
        reportFileError(ToolkitError::FileReadWriteFailed, osError, "IFileSeek");
    }
}
