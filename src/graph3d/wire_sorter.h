#pragma once

#include "graph3d/line_obj.h"

#include <cstdint>
#include <vector>

namespace curvex {

// Orders segments back to front: by depth, then by function index; segments
// equal in both keep their order. A radix sort over packed keys: its time
// does not depend on how sorted the input already is. Keeps its buffers
// between calls. At most 65 536 segments, as a store holds.
class TWireSorter {
public:
    void Sort(std::vector<TWireSegment>& segments);

private:
    std::vector<std::uint64_t> Items;
    std::vector<std::uint64_t> Spare;
    std::vector<TWireSegment> Out;
};

} // namespace curvex
