#pragma once
// A number a file holds that names an entry of a group the same file counts: a pile's section,
// a p-y output node, a distributed-load row's node. It names an entry only from 1 to the count
// the file gives (for nodes, the pile elements plus one); the readers of the project file, its
// companion and the text model refuse any other number in these words, naming where it stands.
#include <optional>
#include <string>

struct CountedGroup {
    const char* entry;    // "section"
    const char* entries;  // "sections"
};
inline constexpr CountedGroup SECTIONS{"section", "sections"};
inline constexpr CountedGroup PILENODES{"node", "nodes of a pile"};

// Why `value` names no entry of a group of `count` entries: "node 52 is not one of the 51 nodes
// of a pile". Nothing when it names one.
std::optional<std::string> indexProblem(int value, int count, const CountedGroup& group);
