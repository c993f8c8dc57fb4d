#pragma once
// The toolkit's raw files: open by name in one of three modes, read and write characters,
// 4-byte integers and 8-byte reals at the current position, move the position, close. No
// buffering of our own: every call goes straight to the operating system. Counts are in bytes.
// A swap size s > 0 reverses the byte order of every group of s bytes (big-endian files); the
// caller's data are never changed by a write.
//
// No routine returns a status and none ends the process: a failure gives handle -1 or a count
// of -1 and reports error 1 (open) or 2 (read, write, seek) with the operating system's error
// code as secondary value (WInfoError 2). Only regular files open: a folder gives EISDIR, a
// named pipe, device or socket ENODEV (NOTAREGULARFILE).

#include <cerrno>
#include <string_view>

constexpr int NOTAREGULARFILE = ENODEV;

// Mode 0 read an existing file, 1 write (created, or emptied when it exists), 2 read and write
// an existing file. The name is taken without leading and trailing blanks.
void IFileOpen(std::string_view name, int mode, int& handle);
void IFileClose(int handle);
void IFileReadText(int handle, char* buffer, int count, int& bytesRead);
void IFileReadIntegers(int handle, int* buffer, int count, int& bytesRead, int swap = 0);
void IFileReadDoubles(int handle, double* buffer, int count, int& bytesRead, int swap = 0);
// Origin 0 the start, 1 the current position, 2 the end; the position comes back counted from
// the start. Another origin changes nothing.
void IFileSeek(int handle, int& position, int origin);
void IFileWriteText(int handle, const char* text, int count, int& written);
void IFileWriteIntegers(int handle, const int* data, int count, int& written, int swap = 0);
void IFileWriteDoubles(int handle, const double* data, int count, int& written, int swap = 0);

// The forms behind them, reporting under their own names.
void IFileReadChar(int handle, char* buffer, int count, int& bytesRead);
void IFileRead(int handle, void* buffer, int count, int& bytesRead, int swap = 0);
void IFileWriteChar(int handle, const char* text, int count, int& written);
void IFileWrite(int handle, const void* data, int count, int& written, int swap = 0);

// Back ends without reports; osError is the operating system's error code, 0 on success. The
// hardcopy drivers use YYFileCreate, YYFileWrite and YYFileClose directly.
void YYFileCreate(int mode, int& handle, int& osError, const char* name);
void YYFileReadBytes(int handle, void* buffer, int count, int& bytesRead, int& osError);
void YYFileReadItems(int handle, void* buffer, int count, int& bytesRead, int itemSize, int& osError);
void YYFileSeek(int handle, int& offset, int mode, int& osError);
void YYFileWrite(int handle, const void* buffer, int count, int& written, int& osError);
void YYFileWriteItems(int handle, const void* buffer, int count, int& written, int itemSize, int& osError);
void YYFileClose(int handle);
