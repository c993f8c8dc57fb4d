#include "model/projectfile.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/letters/windows1252.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/numberformat.h"

namespace projectfile {

bool isCurrentVersion(std::string_view field) {
    if (field.size() != VERSIONLENGTH || field.substr(0, VERSION.size()) != VERSION) return false;
    return field.find_first_not_of(' ', VERSION.size()) == std::string_view::npos;
}

std::uint64_t inputStamp(std::string_view input, bool currentLayout) {
    // 64-bit FNV-1a: quick, and two different inputs all but never share a stamp.
    std::uint64_t h = 0xcbf29ce484222325u;
    const auto add = [&h](std::string_view bytes) {
        for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    };
    const std::size_t date = VERSIONLENGTH + TITLEKEYWORD.size() + 4 * TITLEFIELDLENGTH;
    const std::size_t afterStamps = date + (currentLayout ? 2 : 1) * TITLEFIELDLENGTH;
    add(input.substr(0, std::min(date, input.size())));
    if (input.size() > afterStamps) add(input.substr(afterStamps));
    return h;
}

bool isPyModelCode(int code) {
    switch (code) {
    case 11: case 12:
    case 21: case 22: case 23: case 24: case 25:
    case 31: case 32: case 33:
    case 41: case 42: case 43: case 44:
    case 51: case 52:
        return true;
    default:
        return false;
    }
}

bool holdsPyModelCode(double value) { return std::fabs(value) < 100.0 && isPyModelCode(static_cast<int>(value)); }

namespace {

// The file's numbers are little-endian whatever the machine's order; on a little-endian machine
// a value's bytes are copied as they stand (a results file holds millions).
template <class U>
void appendLittleEndian(std::string& bytes, U u) {
    char b[sizeof(U)];
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(b, &u, sizeof(U));
    } else {
        for (std::size_t k = 0; k < sizeof(U); ++k) b[k] = static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    bytes.append(b, sizeof(U));
}

template <class U>
U readLittleEndian(const char* from) {
    U u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, from, sizeof(U));
    } else {
        for (std::size_t k = 0; k < sizeof(U); ++k) u |= static_cast<U>(static_cast<unsigned char>(from[k])) << (8 * k);
    }
    return u;
}

}  // namespace

void ByteWriter::integer(int value) { appendLittleEndian(bytes, static_cast<std::uint32_t>(value)); }

void ByteWriter::real(double value) { appendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value)); }

std::string textField(std::string_view value, int length) {
    // Cut at a whole letter: a UTF-8 text cut inside one would read back as one-byte letters.
    std::string field(wholeLetters(value, static_cast<std::size_t>(std::max(length, 0))));
    field.resize(static_cast<std::size_t>(std::max(length, 0)), ' ');
    return field;
}

void ByteWriter::text(std::string_view value, int length) { bytes.append(textField(value, length)); }

bool ByteReader::take(std::size_t size, const char* item) {
    if (!ok()) return false;
    item_ = item;
    itemPosition_ = position_;
    if (bytes_.size() - position_ < size) {
        ranOut_ = true;
        fail(position_ == bytes_.size() ? "the file ends before it" : "the file ends inside it");
        return false;
    }
    position_ += size;
    return true;
}

int ByteReader::integer(const char* item) {
    if (!take(4, item)) return 0;
    return static_cast<int>(readLittleEndian<std::uint32_t>(bytes_.data() + itemPosition_));
}

double ByteReader::real(const char* item) {
    if (!take(8, item)) return 0.0;
    const double value = std::bit_cast<double>(readLittleEndian<std::uint64_t>(bytes_.data() + itemPosition_));
    if (!std::isfinite(value)) {
        fail("the value is not a finite number");
        return 0.0;
    }
    return value;
}

double ByteReader::result(const char* item, double limit) {
    const double value = real(item);
    if (ok() && std::fabs(value) > limit) {
        fail(vl::shortestText(value) + " is beyond what an analysis can give (at most " + vl::shortestText(limit) +
             " either way)");
        return 0.0;
    }
    return value;
}

void ByteReader::text(char* dest, int length, const char* item) {
    if (take(static_cast<std::size_t>(length), item))
        std::memcpy(dest, bytes_.data() + itemPosition_, static_cast<std::size_t>(length));
}

void ByteReader::keyword(std::string_view word) {
    if (!take(word.size(), "keyword")) return;
    if (bytes_.substr(itemPosition_, word.size()) != word)
        fail("the keyword \"" + std::string(word) + "\" is missing");
}

int ByteReader::count(const char* item, int low, int high) {
    const int value = integer(item);
    if (ok() && (value < low || value > high)) {
        fail(std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
        return 0;
    }
    return ok() ? value : 0;
}

int ByteReader::index(const char* item, int count, const CountedGroup& group) {
    const int value = integer(item);
    if (!ok()) return 0;
    if (const std::optional<std::string> problem = indexProblem(value, count, group)) {
        fail(*problem);
        return 0;
    }
    return value;
}

void ByteReader::fail(const std::string& problem) {
    if (!ok()) return;
    std::string subject = where_;
    if (index_ > 0) subject += " " + std::to_string(index_);
    if (part_ != nullptr) subject += std::string(", ") + part_ + " " + std::to_string(partIndex_);
    if (*item_ != '\0') subject += subject.empty() ? std::string(item_) : std::string(", ") + item_;
    if (!subject.empty()) subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
    problem_ = subject + ": " + problem + " (byte " + std::to_string(itemPosition_) + ").";
}

void ByteReader::failHere(const char* item, const std::string& problem) {
    if (!ok()) return;
    item_ = item;
    itemPosition_ = position_;
    fail(problem);
}

namespace {
// Why a file could not be opened, as a sentence, from the system's error of the open.
std::string openFailureReason(int systemError) {
    if (systemError == NOTAREGULARFILE) return "It is not a file but a pipe, a device or a socket.";
    if (systemError != 0) return std::string(std::strerror(systemError)) + ".";
    return "The name is empty.";
}

FileStatus tooLarge(const std::string& shown) {
    return FileStatus::failure("The file is too large to be a Vellisont project:\r\n" + shown);
}
}  // namespace

FileStatus readWholeFile(std::string_view name, std::string& bytes, bool& opened) {
    const std::string shown(trimmedFileName(name));
    bytes.clear();
    int handle = -1;
    IFileOpen(name, 0, handle);
    opened = handle != -1;
    if (!opened) {
        WInfoError(InfoError::LastError);  // the open's error, reported to the debug file already
        // The name alone leaves the engineer guessing between a missing file, a folder and one
        // they may not read: the system's reason goes with it.
        const int systemError = WInfoError(InfoError::SecondaryValue1);
        FileStatus failed =
            FileStatus::failure("Could not open file:\r\n" + shown + "\r\n" + openFailureReason(systemError));
        failed.systemError = systemError;
        return failed;
    }

    // A size found by seeking refuses a file far too large before any of it is read; a file that
    // reports none (those of /proc) is read to its end all the same.
    int end = 0;
    IFileSeek(handle, end, 2);
    const bool beyondPositions =
        end == -1 && WInfoError(InfoError::LastError) != 0 && WInfoError(InfoError::SecondaryValue1) == EOVERFLOW;
    if (beyondPositions || end > static_cast<long long>(MAXFILESIZE)) {
        IFileClose(handle);
        return tooLarge(shown);
    }
    int start = 0;
    IFileSeek(handle, start, 0);

    // Read in one go where the size is known (one byte more finds the end), in megabytes where
    // it is not; the buffer grows only when full.
    const std::size_t step = end > 0 ? static_cast<std::size_t>(end) + 1 : std::size_t{1} << 20;
    std::size_t done = 0;
    int got = 0;
    do {
        if (bytes.size() == done) bytes.resize(std::min(MAXFILESIZE + 1, done + step));
        const int chunk = static_cast<int>(bytes.size() - done);
        if (chunk == 0) break;
        IFileReadText(handle, bytes.data() + done, chunk, got);
        if (got > 0) done += static_cast<std::size_t>(got);
    } while (got > 0);
    IFileClose(handle);
    bytes.resize(done);
    if (got < 0) {
        WInfoError(InfoError::LastError);
        return FileStatus::failure("Could not read file:\r\n" + shown + "\r\n" + std::strerror(WInfoError(InfoError::SecondaryValue1)) + ".");
    }
    if (done > MAXFILESIZE) {
        bytes.clear();
        return tooLarge(shown);
    }
    return FileStatus::success();
}

bool readFileStart(std::string_view name, std::size_t limit, std::string& bytes, bool& opened) {
    bytes.clear();
    int handle = -1;
    IFileOpen(name, 0, handle);
    opened = handle != -1;
    if (!opened) return false;
    int end = 0;
    IFileSeek(handle, end, 2);
    int start = 0;
    IFileSeek(handle, start, 0);
    if (end < 0 || static_cast<std::size_t>(end) > MAXFILESIZE) {
        IFileClose(handle);
        return false;
    }
    bytes.resize(std::min(limit, static_cast<std::size_t>(end)));
    std::size_t done = 0;
    int got = 0;
    while (done < bytes.size()) {
        IFileReadText(handle, bytes.data() + done, static_cast<int>(bytes.size() - done), got);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    IFileClose(handle);
    if (got < 0) {
        bytes.clear();
        return false;
    }
    bytes.resize(done);
    return end > 0 && done == static_cast<std::size_t>(end);  // a file that reports no size is read whole
}

}  // namespace projectfile
