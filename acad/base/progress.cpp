// The work of a press, planned and done.
#include "acad/base/progress.h"

#include <mutex>

namespace acad::progress {

namespace {
std::mutex m;
Count total;
} // namespace

void reset()
{
    std::lock_guard lock(m);
    total = {};
}

void plan(double work)
{
    std::lock_guard lock(m);
    total.planned += work;
}

void done(double work)
{
    std::lock_guard lock(m);
    total.done += work;
}

Count count()
{
    std::lock_guard lock(m);
    Count c = total;
    if (c.done > c.planned)
        c.done = c.planned;
    return c;
}

} // namespace acad::progress
