// The counts of which way the work on solid pieces went.
#include "acad/solids/route.h"

#include <mutex>

namespace acad::geom::route {

namespace {
std::mutex m;
Count total;
constexpr int64_t Count::*kEach[] = {&Count::inWorkers, &Count::onThreads, &Count::refused,
                                     &Count::lost,      &Count::oneByOne,  &Count::oneByOneUnions};
} // namespace

Count count()
{
    std::lock_guard lock(m);
    return total;
}

Count since(const Count& before)
{
    Count c = count();
    for (std::size_t k = 0; k < c.jobs.size(); ++k)
        c.jobs[k] -= before.jobs[k];
    for (int64_t Count::*what : kEach)
        c.*what -= before.*what;
    return c;
}

void handedOver(int kind)
{
    std::lock_guard lock(m);
    if (kind >= 0 && std::size_t(kind) < total.jobs.size())
        ++total.jobs[std::size_t(kind)];
}

void add(int64_t Count::*what)
{
    std::lock_guard lock(m);
    ++(total.*what);
}

} // namespace acad::geom::route
