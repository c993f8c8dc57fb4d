#pragma once
// The resource compiler: reads the resource text files (format in resources/FORMAT.md), checks
// them and writes C++ source that defines one res::Catalogue. Any fault refuses the whole set,
// so a malformed resource stops the build instead of surfacing at run time.
#include <string>
#include <vector>

namespace rc {

struct SourceFile {
    std::string name;  // shown in messages
    std::string text;
};

struct Result {
    bool ok = false;
    std::vector<std::string> errors;  // "file:line: message"
    std::string cpp;                  // the generated source when ok
};

// symbol: the name of the res::Catalogue the generated source defines (in namespace res).
Result compile(const std::vector<SourceFile>& files, const std::string& symbol);

}  // namespace rc
