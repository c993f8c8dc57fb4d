#pragma once
// How the change checks compare a value read from a file with the model's value. Reals may differ
// by EPS, absolutely or relative to the size of the model value; model and file both 0 under the
// relative rule (0/0) is no difference, a model value of 0 against any other value is one.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace changerules {

constexpr double EPS = 0.001;
constexpr double PYPARATHRESHOLD = 1.0E-05;

inline bool differsAbsolute(double file, double model) { return std::fabs(file - model) > EPS; }
// Relative to the model value's size, so a negative value is compared like a positive one (divided
// by the signed value, no change of a negative value would ever count).
inline bool differsRelative(double file, double model) { return std::fabs(file - model) / std::fabs(model) > EPS; }
// Small p-y parameters are compared absolutely: relative to nearly nothing, any change is large.
inline bool differsPyParameter(double file, double model) {
    return model > PYPARATHRESHOLD ? differsRelative(file, model) : differsAbsolute(file, model);
}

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

    void absolute(double model, int itemCode) { real(model, itemCode, differsAbsolute); }
    void relative(double model, int itemCode) { real(model, itemCode, differsRelative); }
    void pyParameter(double model, int itemCode) { real(model, itemCode, differsPyParameter); }
    void real(double model, int itemCode, bool (*differs)(double, double)) {
        if (changed()) return;
        const double file = r.real("");
        if (!r.ok() || differs(file, model)) code = itemCode;
        lastFileValue = file;
    }
    // A text as long as the file keeps it (at most MAXTEXTLENGTH characters); the model's text
    // beyond that is not compared.
    void text(std::string_view model, int length, int itemCode) {
        if (changed()) return;
        char file[MAXTEXTLENGTH];
        r.text(file, length, "");
        if (!r.ok() || std::memcmp(file, model.data(), static_cast<std::size_t>(length)) != 0) code = itemCode;
    }
    // A keyword must stand where the layout puts it; if it does not, the next item cannot be read.
    void keyword(std::string_view word) { r.keyword(word); }

    Reader r;
    int code = 0;                // the first item that differs; 0 while none does
    double lastFileValue = 0.0;  // the real read last
};

}  // namespace changerules
