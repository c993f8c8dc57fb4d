// vlrc: compiles the resource text files into C++ source at build time.
// Usage: vlrc <output.cpp> <catalogue symbol> <resource files...>
#include <fstream>
#include <iostream>
#include <sstream>

#include "resources/tool/resourcecompiler.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vlrc <output.cpp> <catalogue symbol> <resource files...>\n";
        return 2;
    }
    std::vector<rc::SourceFile> files;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({argv[i], text.str()});
    }
    rc::Result r = rc::compile(files, argv[2]);
    if (!r.ok) {
        for (const auto& e : r.errors) std::cerr << e << "\n";
        std::cerr << "vlrc: resources refused, nothing written\n";
        return 1;
    }
    // Leave an unchanged output alone so that nothing recompiles needlessly.
    {
        std::ifstream old(argv[1], std::ios::binary);
        if (old) {
            std::ostringstream prev;
            prev << old.rdbuf();
            if (prev.str() == r.cpp) return 0;
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << r.cpp;
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
