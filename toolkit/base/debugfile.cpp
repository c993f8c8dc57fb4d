/*
 * Writes diagnostic lines to a file that is opened only when the first line needs it. The labelled
 * routines turn their value into text, and writeLabelled joins label and value and passes the line
 * through WDebugText to YYDebugWriteLine. YYDebugNameValue writes its line directly. All of them
 * share one handle, and YYDebugFileName resets it.
 */
#include "toolkit/base/debugfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"

namespace {
int handle = -1;
// Stays true after a failed attempt too, so a run without a usable file doesn't try every name
// again for each line.
bool tried = false;
std::string configuredName;

void writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(handle, data, size);
        // Stopping on 0 as well keeps the loop from running forever when nothing is accepted.
        if (n <= 0) return;  // write failures are ignored
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The label up to its last non-blank character, "=", and the first word of the value's text.
void writeLabelled(std::string_view label, std::string_view valueText) {
    int first = 0;
    int last = 0;
    // The positions count from 1 and include both ends. For 42 in eleven characters they are 10
    // and 11, so two characters are taken from offset 9.
    IStringFirstWord(valueText, first, last);
    std::string line(vl::trimmed(label));
    line += '=';
    if (first > 0) line += valueText.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    WDebugText(line);
}

std::string_view formatOrDefault(std::string_view format) {
    return vl::trimmed(format).empty() ? std::string_view("(G15.5E2)") : format;
}
}  // namespace

void YYDebugFileOpen() {
    if (tried) return;
    tried = true;
    std::string candidates[] = {configuredName, "debug", "debug.txt", "debug.dat"};
    for (const std::string& name : candidates) {
        if (name.empty()) continue;
        handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (handle >= 0) return;
    }
}

void YYDebugWriteLine(const char* text) {
    YYDebugFileOpen();
    if (handle < 0) return;
    writeAll(text, std::char_traits<char>::length(text));
    writeAll("\r\n", 2);
}

void YYDebugFileName(std::string_view name) {
    if (handle >= 0) ::close(handle);
    handle = -1;
    tried = false;
    configuredName = std::string(vl::trimmed(name));
}

void WDebugText(std::string_view text) {
    // The copy also supplies the terminating zero that YYDebugWriteLine needs and a string view
    // need not have.
    const std::string line(vl::untilZero(text));
    YYDebugWriteLine(line.c_str());
}

void WDebugInteger(std::string_view label, int value) {
    // Eleven characters just hold the longest int, -2147483648.
    char text[11];
    IntegerToString(value, text, "(I11)");
    writeLabelled(label, std::string_view(text, sizeof text));
}

void WDebugReal(std::string_view label, float value, std::string_view format) {
    char text[100];
    IRealToString(value, text, formatOrDefault(format));
    writeLabelled(label, std::string_view(text, sizeof text));
}

void WDebugDouble(std::string_view label, double value, std::string_view format) {
    char text[100];
    IDoubleToString(value, text, formatOrDefault(format));
    writeLabelled(label, std::string_view(text, sizeof text));
}

void YYDebugNameValue(const char* name, int value) {
    YYDebugFileOpen();
    if (handle < 0) return;
    const std::string line = std::string(name) + "=" + std::to_string(value) + "\r\n";
    writeAll(line.data(), line.size());
}
