#pragma once
// How the change checks compare a value read from a file with the model's value, item by item in
// file order. A value differs from the file's whenever a save would write another one: any edit
// counts, however small. The project file and its text companion hold every real exactly as the
// model holds it. Only the text model check of the older layout keeps a tolerance of its own.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "model/projectfile.h"

namespace changerules {

// Reads one item after another and compares it with its model value; the first item that differs
// (or that the file cannot give) sets the code, and every comparison after it does nothing. The
// Reader is the file layout's: it gives reals, texts and keywords in file order and fails on the
// first item it cannot give.
template <class Reader>
class FirstDifference {
public:
    static constexpr int MAXTEXTLENGTH = 256;

    explicit FirstDifference(std::string_view bytes) : r(bytes) {}

    bool changed() const { return code != 0; }

    // A text as long as the file keeps it (at most MAXTEXTLENGTH bytes), as the writer keeps it:
    // cut at a whole letter and blank-padded; the model's text beyond that is not compared.
    void text(std::string_view model, int length, int itemCode) {
        if (changed()) return;
        char file[MAXTEXTLENGTH];
        r.text(file, length, "");
        const std::string_view read(file, static_cast<std::size_t>(length));
        if (!r.ok() || read != projectfile::textField(model, length)) code = itemCode;
    }
    // A keyword must stand where the layout puts it: a file with another there is one its reader
    // refuses, so it does not hold the model, and the next item counts as changed.
    void keyword(std::string_view word) { r.keyword(word); }

    Reader r;
    int code = 0;                // the first item that differs; 0 while none does
    double lastFileValue = 0.0;  // the real read last

protected:
    void real(double model, int itemCode, bool (*differs)(double file, double model)) {
        if (changed()) return;
        const double file = r.real("");
        if (!r.ok() || differs(file, model)) code = itemCode;
        lastFileValue = file;
    }
};

// The rule of the project file and its companion: a real differs unless it is the model's very
// number.
inline bool differsFromExact(double file, double model) { return file != model; }

}  // namespace changerules
