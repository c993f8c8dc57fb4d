#include "toolkit/base/clearmemory.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vl {

namespace {

using Address = std::uintptr_t;

// The end of the file-backed part of the loaded segment holding `at`; 0 where no loaded object
// holds it (heap memory). A page of the file-backed part given back would read as the file.
Address fileBackedEnd(Address at) {
    struct Search {
        Address at = 0, end = 0;
    } search{at, 0};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto& s = *static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD) continue;
                const Address low = info->dlpi_addr + segment.p_vaddr;
                if (s.at >= low && s.at < low + segment.p_memsz) {
                    s.end = low + segment.p_filesz;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.end;
}

}  // namespace

void clearMemory(void* start, std::size_t bytes) {
    auto* const p = static_cast<unsigned char*>(start);
    const Address page = static_cast<Address>(sysconf(_SC_PAGESIZE));
    const Address begin = reinterpret_cast<Address>(p), finish = begin + bytes;
    const Address first = std::max((begin + page - 1) / page * page, (fileBackedEnd(begin) + page - 1) / page * page);
    const Address last = finish / page * page;
    std::vector<unsigned char> inMemory(first < last ? (last - first) / page : 0);
    if (inMemory.empty() || mincore(reinterpret_cast<void*>(first), last - first, inMemory.data()) != 0) {
        std::memset(p, 0, bytes);
        return;
    }
    std::memset(p, 0, first - begin);
    std::memset(reinterpret_cast<void*>(last), 0, finish - last);
    // Runs of pages in memory are written; runs of pages not in memory are given back.
    for (std::size_t k = 0; k < inMemory.size();) {
        const bool resident = inMemory[k] & 1;
        std::size_t end = k;
        while (end < inMemory.size() && (inMemory[end] & 1) == resident) ++end;
        void* run = reinterpret_cast<void*>(first + k * page);
        const std::size_t length = (end - k) * page;
        if (resident || madvise(run, length, MADV_DONTNEED) != 0) std::memset(run, 0, length);
        k = end;
    }
}

}  // namespace vl
