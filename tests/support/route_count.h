#pragma once
// Which way a press's work went (acad/solids/route.h), as failure messages
// show it.
#include "acad/solids/route.h"

#include <ostream>

namespace acad::geom::route {
inline void PrintTo(const Count& c, std::ostream* os)
{
    *os << "jobs";
    for (int64_t n : c.jobs)
        *os << ' ' << n;
    *os << ", in workers " << c.inWorkers << ", on threads " << c.onThreads << ", refused " << c.refused
        << ", lost " << c.lost << ", one by one " << c.oneByOne << " (" << c.oneByOneUnions << " unions)";
}
} // namespace acad::geom::route
