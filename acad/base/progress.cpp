// The count of a press's Boolean jobs, planned and done.
#include "acad/base/progress.h"

#include <atomic>

namespace acad::progress {

namespace {
std::atomic<int> planned{0};
std::atomic<int> finished{0};
} // namespace

void reset()
{
    planned = 0;
    finished = 0;
}

void plan(int jobs)
{
    planned += jobs;
}

void done(int jobs)
{
    finished += jobs;
}

Count count()
{
    // Done is read first: a job is planned before it can be done, so the
    // count never shows more done than planned.
    Count c;
    c.done = finished;
    c.planned = planned;
    if (c.done > c.planned)
        c.done = c.planned;
    return c;
}

} // namespace acad::progress
