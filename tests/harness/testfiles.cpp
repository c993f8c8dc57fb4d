/*
 * Reads and writes test files whole, splits text into lines, and switches the thread's right to
 * bypass file permissions. The byte functions build on one another: fileByteValues copies what
 * fileBytes read, and the vector form of writeFileBytes hands a view to the other.
 * writeJpegCutInItsScan uses both ends of that chain.
 */
#include "tests/harness/testfiles.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace harness {

void setPermissionOverride(bool on) {
    // The capabilities of the calling thread alone; one it was never given is not taken.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits the capability bits over two 32-bit words. Both rights used here lie in the
    // first, so data[1] goes back as it was read.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    const unsigned override = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Only the effective set changes. The permitted set keeps the right, which is what allows it
    // to be raised again later.
    if (on) data[0].effective |= override & data[0].permitted;
    else data[0].effective &= ~override;
    if (::syscall(SYS_capset, &header, data) != 0) ADD_FAILURE() << "the thread's capabilities cannot be set";
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> fileByteValues(const std::string& path) {
    const std::string bytes = fileBytes(path);
    return {bytes.begin(), bytes.end()};
}

void writeFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    writeFileBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool writeJpegCutInItsScan(const std::string& whole, const std::string& cut) {
    std::vector<unsigned char> b = fileByteValues(whole);
    // The search starts behind the two-byte start-of-image marker. With the scan marker at 600,
    // 630 bytes are kept, and a file of 630 or fewer is refused. A marker not found ends in the
    // same refusal.
    std::size_t scan = 2;
    while (scan + 1 < b.size() && !(b[scan] == 0xFF && b[scan + 1] == 0xDA)) ++scan;
    if (scan + 30 >= b.size()) return false;
    b.resize(scan + 30);
    writeFileBytes(cut, b);
    return true;
}

std::vector<std::string> crlfLines(const std::string& text, LastLine last) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    // Text ending in CR LF leaves `at` at its size, so no empty last line arises: "a\r\nb" leaves
    // "b" over, "a\r\n" nothing.
    if (at < text.size()) {
        if (last == LastLine::Kept) lines.push_back(text.substr(at));
        if (last == LastLine::MustEnd) ADD_FAILURE() << "a line without CR LF: " << text.substr(at);
    }
    return lines;
}

std::vector<std::string> textFileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace harness
