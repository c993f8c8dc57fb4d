/*
 * Bytes collect in a memory buffer, go from there to a temporary file, and take the target's name
 * through a rename at commit. The first failure stays in error_ and makes later writes and the
 * commit fail until the next create. create comes first; commit ends the file, and abandon, which
 * the destructor also runs, discards whatever was not committed.
 */
#include "toolkit/output/imagefiles/imagefileout.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/base/toolkiterror.h"

namespace {
constexpr std::size_t kBufferSize = 1 << 16;

// The mode a new file gets from the process's file-creation mask.
mode_t newFileMode() {
    // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
}  // namespace

ImageFileOut::~ImageFileOut() { abandon(); }

int ImageFileOut::create(const std::string& target, int& osError) {
    abandon();
    target_ = target;
    error_ = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        // Renaming would replace what a direct write could not.
        if (S_ISDIR(old.st_mode)) error_ = EISDIR;
        else if (!S_ISREG(old.st_mode)) error_ = ENODEV;
        else if (::access(target.c_str(), W_OK) != 0) error_ = errno;
        // The old file's permission bits are carried over to the file that replaces it.
        mode_ = static_cast<int>(old.st_mode & 07777);
    } else {
        mode_ = static_cast<int>(newFileMode());
    }
    if (error_ == 0) {
        // A write past the file-size limit (ulimit -f) would raise SIGXFSZ and end the program
        // with the temporary file left behind; ignored, the write fails like any other.
        std::signal(SIGXFSZ, SIG_IGN);
        // The same folder keeps the later rename within one file system; mkstemp fills in the six
        // X's in place.
        temporary_ = target + ".XXXXXX";
        fd_ = ::mkstemp(temporary_.data());
        if (fd_ < 0) error_ = errno;
    }
    if (error_ != 0) {
        temporary_.clear();
        osError = error_;
        return ToolkitError::FileOpenFailed;
    }
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    osError = 0;
    return 0;
}

bool ImageFileOut::writeThrough(const char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (error_ == 0 && done < count) {
        const ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error_ = n < 0 ? errno : EIO;
        else done += static_cast<std::size_t>(n);
    }
    return error_ == 0;
}

bool ImageFileOut::flush() {
    writeThrough(buffer_.data(), buffer_.size());
    buffer_.clear();
    return error_ == 0;
}

bool ImageFileOut::write(const void* bytes, std::size_t count) {
    if (fd_ < 0 && error_ == 0) error_ = EBADF;
    if (error_ != 0) return false;
    const char* p = static_cast<const char*>(bytes);
    // With 60000 bytes waiting, another 10000 would pass 65536, so the buffer is flushed first. A
    // block of 65536 or more then bypasses the buffer, which is empty by that point, so the byte
    // order holds.
    if (buffer_.size() + count > kBufferSize && !flush()) return false;
    if (count >= kBufferSize) return writeThrough(p, count);
    buffer_.insert(buffer_.end(), p, p + count);
    return true;
}

int ImageFileOut::commit(int& osError) {
    if (fd_ < 0 && error_ == 0) error_ = EBADF;
    if (error_ == 0) flush();
    // mkstemp makes the file private to its owner, so the intended mode is set before the file
    // appears under the target's name.
    if (error_ == 0 && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) error_ = errno;
    if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    if (error_ == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
    // After the rename there is nothing left to remove; after a failure the name stays set, and
    // abandon unlinks the file.
    if (error_ == 0) temporary_.clear();
    osError = error_;
    abandon();
    return osError == 0 ? 0 : ToolkitError::FileReadWriteFailed;
}

void ImageFileOut::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_.clear();
}
