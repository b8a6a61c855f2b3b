// Waiting work of a press: whether it is being carried out now, and which
// of the failures of work done side by side to report.
#include "acad/base/deferred.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace acad::press {

namespace {

std::atomic<bool> finishingNow{false};

// The most threads work side by side: enough to keep the worker processes
// busy while some wait, few enough that a press of hundreds of bodies
// starts no hundreds of threads.
constexpr std::size_t kMostSideBySide = 24;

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

std::vector<std::exception_ptr> sideBySide(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    if (count == 1) {
        take();
        return failures;
    }
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < std::min(count, kMostSideBySide); ++t)
        threads.emplace_back(take);
    for (std::thread& t : threads)
        t.join();
    return failures;
}

} // namespace acad::press
