/*
 * Reads a text file in blocks of 4096 bytes and cuts it into fixed-length records. read() draws
 * bytes from next(), which refills the buffer once at_ reaches filled_; open() must succeed first,
 * as it sizes the buffer.
 */
#include "toolkit/output/imagefiles/generalunit.h"

#include <string>

#include "toolkit/base/ifile.h"
#include "toolkit/base/stringutils.h"

bool GeneralUnit::open(std::string_view name) {
    close();
    const std::string file(vl::trimmed(name));
    int osError = 0;
    YYFileCreate(0, handle_, osError, file.c_str());
    if (handle_ < 0) return false;
    buffer_.resize(4096);
    filled_ = at_ = 0;
    status_ = 0;
    return true;
}

void GeneralUnit::close() {
    if (handle_ >= 0) YYFileClose(handle_);
    handle_ = -1;
}

void GeneralUnit::rewind() {
    if (handle_ < 0) return;
    int position = 0, osError = 0;
    YYFileSeek(handle_, position, 0, osError);
    // The buffered bytes belong to the old position, so dropping them makes next() read again from
    // the start.
    filled_ = at_ = 0;
}

int GeneralUnit::next() {
    if (at_ == filled_) {
        int osError = 0;
        YYFileReadBytes(handle_, buffer_.data(), static_cast<int>(buffer_.size()), filled_, osError);
        at_ = 0;
        if (osError != 0) {
            status_ = osError;
            filled_ = 0;
            return -2;
        }
        if (filled_ <= 0) {
            filled_ = 0;
            return -1;
        }
    }
    // Unsigned, so that a byte 0xFF comes out as 255 and not as the end mark -1.
    return static_cast<unsigned char>(buffer_[at_++]);
}

int GeneralUnit::read(TextRecord& record) {
    if (handle_ < 0) return -1;
    record.fill(' ');
    int length = 0;
    int c = next();
    // The end of the file counts at a record's start alone: a last line without a newline is still
    // returned as a record.
    if (c == -1) return 0;
    while (c >= 0 && c != '\n') {
        if (length < GeneralUnitRecord) record[length] = static_cast<char>(c);
        ++length;
        c = next();
    }
    if (c == -2) return -1;
    // The CR of a CR LF line end is no part of the record.
    const int kept = std::min(length, GeneralUnitRecord);
    // A line of 128 characters plus CR LF counts 129; its CR was not stored, so the last character
    // must stay.
    if (c == '\n' && length > 0 && length <= GeneralUnitRecord && record[kept - 1] == '\r') record[kept - 1] = ' ';
    return 1;
}
