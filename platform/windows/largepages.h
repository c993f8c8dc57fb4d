#pragma once
// The process's memory in large pages where the system offers them.

namespace plat {

// Lets the heap's next 128 MiB come in 2 MiB pages and keeps the program's threads on one heap.
// A window's pictures, the dialogs' drawing fields and the OpenGL driver's buffers are touched
// page by page as they are first drawn; in 4 KiB pages a start of the program took some 15,000
// page faults, each far dearer on a virtual machine than the memory it maps. Freed memory stays
// with the process up to 128 MiB, so pictures made again reuse pages already mapped. Does
// nothing where the allocator or the system does not take part (the sanitizers' allocator,
// large pages off). Called once, before the window system starts.
void preferLargePages();

// Maps the next 2 MiB of the heap's free end, ahead of the allocations that will take it: for a
// thread that would otherwise only wait. False when there is nothing more to map (or large pages
// were not set up); at most 32 MiB in all.
bool mapHeapAhead();

// Hands the free pages inside the heap back to the system. The heap keeps what is freed for reuse,
// so a long text let go of a part at a time, while larger blocks grow in mappings of their own,
// would otherwise stay resident beside them.
void returnFreedMemory();

// While one lives, a block of 1 MiB or more that the heap has no free room for gets a mapping of
// its own (otherwise only blocks over 16 MiB do): for the text an editor takes in. Its characters
// and paragraphs are arrays that double as they grow; in a mapping they are remapped, on the heap
// copied, the old block resident beside the new one, 8 MiB of each near the end of a long report.
class OwnMappingsForGrowth {
public:
    OwnMappingsForGrowth();
    ~OwnMappingsForGrowth();
    OwnMappingsForGrowth(const OwnMappingsForGrowth&) = delete;
    OwnMappingsForGrowth& operator=(const OwnMappingsForGrowth&) = delete;
};

}  // namespace plat
