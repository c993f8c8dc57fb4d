#pragma once
// Checks run after a reader accepted an input, and the count of the inputs it accepted.
#include <cstdint>
#include <string_view>

// The model in memory must save as a project file that the reader takes again, and the model
// read from it must save to the very same bytes. When `accepted` holds the project file of the
// current layout the model was read from, the save must give back exactly its bytes. A fault
// aborts with what differs, so the fuzzer keeps the input.
void checkModelRoundTrip(std::string_view accepted = {});

// Counts the inputs a reader took and prints their share when the run ends.
class AcceptedShare {
public:
    explicit AcceptedShare(const char* reader) : reader_(reader) {}
    ~AcceptedShare();
    void count(bool accepted) {
        ++inputs_;
        if (accepted) ++accepted_;
    }

private:
    const char* reader_;
    std::uint64_t inputs_ = 0, accepted_ = 0;
};
