#pragma once
// What the text model files share: one record per line, values in fixed-width fields (Iw
// integers, reals in 24 characters, A texts), keyword lines between the blocks. TextReader reads
// such a file line by line and checks every field; the first problem stops the reading and names
// the line and the item.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/indexproblem.h"

namespace textmodel {

constexpr int REALWIDTH = 24;    // ES24.14, or up to ES24.16 in the companion where it takes more digits
constexpr int REALDECIMALS = 14; // digits taken as the fraction of a field without a decimal point

// The number in one formatted input field, as a Fortran read takes it: blanks are ignored and an
// all-blank field is 0. Gives false for anything that is not a number (or not a finite one).
bool parseIntegerField(std::string_view field, int& value);
bool parseRealField(std::string_view field, int decimals, double& value);

// A text field as the companion writes it on its line: a backslash, line break, carriage return
// or tab would break the line or read as another character, so they are written as \\, \n, \r
// and \t; any other character stands as it is.
std::string escapedText(std::string_view text);
// The text of such a line; false when a backslash starts no pair of these. The text stops
// once it is longer than `limit` characters, which the caller refuses: a line of megabytes
// costs no more than its first characters.
bool unescapedText(std::string_view line, std::string& text, std::size_t limit = std::string::npos);

class TextReader {
public:
    explicit TextReader(std::string_view bytes);

    // Where the next items belong, for the message: at("layer", 2) gives "layer 2".
    void at(const char* where, int index = 0) {
        where_ = where;
        index_ = index;
    }

    // Moves to the next line; fails when the file has no further line.
    bool nextLine(const char* item);
    // A line that must hold the keyword (trailing blanks aside).
    void keyword(std::string_view word);
    // A line passed over whatever it holds.
    void skipLine(const char* item) { nextLine(item); }
    // The whole next line as a text of `length` characters: a shorter line is filled with blanks,
    // a longer one is cut.
    void text(char* dest, int length, const char* item);
    // The whole next line as it stands (empty when there is none).
    std::string_view wholeLine(const char* item);

    // Fields of the current line, left to right. A blank field, or one the line ends before, is
    // refused, and so is a number that goes on past its field; so is anything but blanks after
    // the last field read, once the next line is taken or checkLineEnd is called, as a fault of
    // that line's own place and last item.
    int integer(int width, const char* item);
    double real(const char* item);
    // One value on a line of its own.
    int integerLine(int width, const char* item) { return nextLine(item) ? integer(width, item) : 0; }
    double realLine(const char* item) { return nextLine(item) ? real(item) : 0.0; }
    // An integer line whose value must lie within low..high; 0 when it does not.
    int countLine(int width, const char* item, int low, int high);
    // An integer field naming an entry of a group the file counts `count` of (indexproblem.h);
    // 0 when it names none. indexLine reads it on a line of its own.
    int index(int width, const char* item, int count, const CountedGroup& group);
    int indexLine(int width, const char* item, int count, const CountedGroup& group) {
        return nextLine(item) ? index(width, item, count, group) : 0;
    }

    // Refuses characters past the last field read on the current line.
    void checkLineEnd();
    // Refuses the item read last.
    void fail(const std::string& problem);
    // Refuses the current line as a whole, naming no item of it.
    void failLine(const std::string& problem) {
        item_ = "";
        fail(problem);
    }
    // True when nothing but blank lines follows.
    bool atEnd() const;

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    std::string_view field(int width, const char* item);

    // The lines are found as they are read: a file of millions of lines costs no index.
    std::string_view bytes_;
    std::size_t position_ = 0;  // where the next line starts
    std::size_t next_ = 0;    // number of the next line, from 0
    std::string_view line_;   // the current line
    std::size_t column_ = 0;  // next field of the current line
    bool fieldsOnLine_ = false;  // whether fields have been read from the current line
    const char* where_ = "";
    int index_ = 0;
    const char* lineWhere_ = "";  // where_ and index_ as the current line was taken
    int lineIndex_ = 0;
    const char* item_ = "";
    std::string problem_;
};

}  // namespace textmodel
