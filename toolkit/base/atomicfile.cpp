#include "toolkit/base/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

std::string_view trimmedFileName(std::string_view name) {
    std::size_t first = 0;
    while (first < name.size() && (name[first] == ' ' || name[first] == '\0')) ++first;
    std::size_t last = name.size();
    while (last > first && (name[last - 1] == ' ' || name[last - 1] == '\0')) --last;
    return name.substr(first, last - first);
}

std::string saveFailureText(std::string_view name, std::string_view reason) {
    const std::string file(trimmedFileName(name));
    std::string text = "Could not save the file\r\n" + file + "\r\n" + std::string(reason);
    // Only a file that stands under the name was kept: of a name that was free or is a folder's,
    // nothing on the disk was a file to keep.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) text += "\r\nThe file on the disk has not been changed.";
    return text;
}

namespace {

FileStatus saveFailed(const std::string& path, const std::string& reason, int systemError,
                      bool whileWriting = false) {
    FileStatus s = FileStatus::failure(saveFailureText(path, reason));
    s.systemError = systemError;
    s.whileWriting = whileWriting;
    return s;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a name stands for. A symbolic link is followed to the file it names, also when that
// file does not exist yet, so the save writes through the link and the link stays a link.
// Gives 0 or the error number.
int followLinks(std::string& target) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::vector<char> link(PATH_MAX);
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) == link.size()) return ENAMETOOLONG;
        const std::string to(link.data(), static_cast<std::size_t>(n));
        if (to.empty()) return ENOENT;
        if (to.front() == '/') {
            target = to;
        } else {
            const std::string folder = folderOf(target);
            target = (folder == "/" ? "" : folder) + "/" + to;
        }
    }
    return ELOOP;
}

// The temporary file's name: the target's with a suffix, cut where the folder's name limit
// requires (a long project name must not make every save fail).
std::string temporaryPattern(const std::string& target) {
    static constexpr std::string_view SUFFIX = ".saving-XXXXXX";
    const std::size_t slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t room = NAME_MAX - SUFFIX.size();
    std::string pattern = target.substr(0, nameStart + std::min(room, target.size() - nameStart));
    pattern += SUFFIX;
    return pattern;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A write beyond the file-size limit (ulimit -f) raises SIGXFSZ, which would end the program
// with the temporary file left behind; ignored, the write fails like any other.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// Gives the open file the owner and group of the file it replaces. An ordinary user may keep the
// group when a member of it; another owner only an administrator can give.
bool keepOwner(int fd, const struct stat& old) {
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return true;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    return old.st_uid == ::geteuid() && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

FileStatus AtomicFileWriter::open(std::string_view name) {
    std::string target(trimmedFileName(name));
    if (target.empty()) {
        FileStatus s = FileStatus::failure("Could not save the file: the file name is empty.");
        s.systemError = ENOENT;
        return s;
    }

    // Through a symbolic link the file it points to is replaced, and the link stays.
    if (const int error = followLinks(target); error != 0) return saveFailed(target, std::strerror(error), error);

    ignoreFileSizeSignal();

    struct stat st {};
    mode_t mode = 0;
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing) {
        if (S_ISDIR(st.st_mode)) return saveFailed(target, "The name is that of a folder.", EISDIR);
        if (!S_ISREG(st.st_mode)) return saveFailed(target, "The name is that of a pipe, a device or a socket.", EINVAL);
        // A file without any write permission is read-only for everybody, administrators included:
        // renaming over it would get round the protection the engineer put on it.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return saveFailed(target, "The file is read-only.", EACCES);
        if (::access(target.c_str(), W_OK) != 0) {
            const int why = errno;
            return saveFailed(target, why == EROFS ? std::string("The disk or folder is read-only.")
                                                   : "You may not write to this file: " +
                                                         std::string(std::strerror(why)) + ".",
                              why);
        }
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string pattern = temporaryPattern(target);
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    // The file may well be writable while its folder takes no new file: say which one refuses.
    if (fd < 0) {
        const int why = errno;
        return saveFailed(target, "No new file can be made in the folder " + folderOf(target) + ": " +
                                      std::strerror(why), why);
    }

    // The new file takes the old one's owner and group, or the save is refused: a shared project
    // must not quietly become the saver's.
    if (replacing && !keepOwner(fd, st)) {
        const int why = errno;
        ::close(fd);
        ::unlink(temp.data());
        return saveFailed(target, "The file belongs to user " + std::to_string(st.st_uid) + " and group " +
                                      std::to_string(st.st_gid) + ", which the saved file could not keep (" +
                                      std::strerror(why) + "). Save the project under another name.",
                          why);
    }
    target_ = std::move(target);
    temp_ = temp.data();
    fd_ = fd;
    mode_ = mode;
    error_ = 0;
    return FileStatus::success();
}

void AtomicFileWriter::write(std::string_view part) {
    if (fd_ >= 0 && error_ == 0 && !writeAll(fd_, part)) error_ = errno;
}

FileStatus AtomicFileWriter::commit() {
    if (fd_ < 0) return saveFailed(target_, std::strerror(EBADF), EBADF, true);
    int error = error_;
    if (error == 0 && (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0)) error = errno;
    if (::close(std::exchange(fd_, -1)) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp_.c_str());
        temp_.clear();
        return saveFailed(target_, std::strerror(error), error, true);
    }
    temp_.clear();

    // The rename is on the disk only once the folder is.
    const int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileStatus::success();
}

FileStatus writeFileAtomically(std::string_view name, std::string_view content) {
    AtomicFileWriter file;
    if (FileStatus opened = file.open(name); !opened.ok) return opened;
    file.write(content);
    return file.commit();
}
