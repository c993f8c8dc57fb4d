// The main of a fuzz target in the test build: runs the target once over every file of the
// folders it is given, as the fuzzing engine replays a corpus, each input in a buffer of its own
// size. An input that crashes the target or trips a sanitizer ends the run as that engine's
// replay would; a folder without inputs fails it, since then nothing was checked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The model readers' mutators fall back on the engine's byte changes; nothing calls them here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) { return size; }

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    for (int a = 1; a < argc; ++a) {
        std::vector<fs::path> inputs;
        for (const fs::directory_entry& e : fs::directory_iterator(argv[a]))
            if (e.is_regular_file()) inputs.push_back(e.path());
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no inputs\n", argv[a]);
            return 1;
        }
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            const std::size_t size = static_cast<std::size_t>(fs::file_size(input));
            const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
            std::ifstream in(input, std::ios::binary);
            if (!in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size))) {
                std::fprintf(stderr, "%s: unreadable\n", input.c_str());
                return 1;
            }
            std::fprintf(stderr, "Replaying %s\n", input.c_str());
            LLVMFuzzerTestOneInput(bytes.get(), size);
        }
        std::fprintf(stderr, "%s: %zu inputs replayed\n", argv[a], inputs.size());
    }
    return 0;
}
