#pragma once
// What the readers' mutators share. A mutator reads its input into the model, changes a few
// counts, codes, numbers and texts there and writes the model again in the file's own layout: so
// the layout stays consistent whatever changed, and most inputs pass the reader's checks and
// reach the routine that loads them. Now and then a value just outside its set goes in, so the
// refusals are fuzzed too.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class ModelMutation {
public:
    explicit ModelMutation(unsigned seed) : rng_(seed) {}

    // 0 to n - 1 (0 when n < 1).
    int below(int n);
    bool oneIn(int n) { return below(n) == 0; }
    // 1 to n, for an index into a count (0 when the count is 0).
    int index(int n) { return n < 1 ? 0 : 1 + below(n); }
    // A new count within low..high: often an end of the range, else near the old count.
    int count(int old, int low, int high);
    // A code within low..high; one time in 16 one just outside.
    int code(int low, int high);
    // Any integer, for fields the reader takes as they are.
    int integer();
    // A number near the old one or one of the awkward ones (zeros, the extremes, a subnormal);
    // one time in 32 not a finite number.
    double real(double old);
    // Printable characters, now and then none or one byte of any value.
    void text(char* chars, int length);

    // Runs one to three changes drawn from the list.
    void some(const std::vector<std::function<void()>>& changes);

private:
    std::minstd_rand rng_;
};

// The last inputs the reader accepted. A mutator handed an input the reader refuses changes one of
// these instead, most of the time: byte changes pile up refused inputs in the corpus (each reaches
// a refusal of its own), and without this most changes would start from them.
class AcceptedInputs {
public:
    void keep(const std::uint8_t* data, std::size_t size);
    bool empty() const { return inputs_.empty(); }
    const std::string& any(ModelMutation& m) const {
        return inputs_[static_cast<std::size_t>(m.below(static_cast<int>(inputs_.size())))];
    }

private:
    static constexpr std::size_t KEPT = 32;
    std::vector<std::string> inputs_;
    std::size_t next_ = 0;
};

// Counts of the model changed as an edit would: new entries copy old ones (or, with none, take
// valid codes), and piles keep to sections 1 to `namedSections` that there are.
void resizePiles(ModelMutation& m, int count, int namedSections);
void resizeSections(ModelMutation& m, int count, int namedSections);
void resizeLayers(ModelMutation& m, int count);
void resizePyPlotNodes(ModelMutation& m, int count);
void resizeLoadCases(int count);
// One load of a distributed-load row, held by its node, changed.
void changeDistributedLoad(ModelMutation& m);
// A p-y model code; now and then with a fraction (the code is read by truncation) or any number.
double pyModelCode(ModelMutation& m);

// The model as `layout` writes it, within maxSize bytes: when it is longer, fewer piles, then fewer
// of everything else that is counted (piles keep to sections there are). Empty when it will not
// fit.
std::string fittedLayout(const std::function<std::string()>& layout, std::size_t maxSize);

// The mutated bytes in libFuzzer's buffer, or 0 when they do not fit.
std::size_t putBytes(const std::string& bytes, std::uint8_t* data, std::size_t maxSize);
