// Waiting work of a press: whether it is being carried out now, and which
// of the failures of work done side by side to report.
#include "acad/base/deferred.h"

#include <atomic>

namespace acad::press {

namespace {

std::atomic<bool> finishingNow{false};

} // namespace

bool finishing()
{
    return finishingNow;
}

Finishing::Finishing()
{
    finishingNow = true;
}

Finishing::~Finishing()
{
    finishingNow = false;
}

void throwEarliest(const std::vector<std::exception_ptr>& failures)
{
    std::exception_ptr numbered, first;
    uint64_t lowest = UINT64_MAX;
    for (const std::exception_ptr& f : failures) {
        if (!f)
            continue;
        if (!first)
            first = f;
        try {
            std::rethrow_exception(f);
        } catch (const DeferredFailure& d) {
            if (d.serial() < lowest) {
                lowest = d.serial();
                numbered = f;
            }
        } catch (...) {
        }
    }
    if (numbered)
        std::rethrow_exception(numbered);
    if (first)
        std::rethrow_exception(first);
}

} // namespace acad::press
