#pragma once
// Waiting work of a press as the work itself sees it: the refusal of a
// waiting operation under its number, the stop by the press's user, the
// failure to report of work done side by side, and whether the waiting work
// is being carried out now. The press (acad/press.h) numbers and runs.
#include "acad/base/errors.h"

#include <cstdint>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace acad {

// A waiting Boolean operation that failed when it was carried out: its
// number in the press and its refusal.
class DeferredFailure : public EOleException {
public:
    DeferredFailure(uint64_t serial, const EOleException& refusal)
        : EOleException(refusal.what(), refusal.code()), serial_(serial)
    {
    }
    uint64_t serial() const { return serial_; }

private:
    uint64_t serial_;
};

// A press stopped by its user; the press is put back as it stood.
class PressStopped : public Exception {
public:
    PressStopped() : Exception(std::string("Построение прервано")) {}
};

namespace press {

// Whether the waiting operations of a press are being carried out now,
// perhaps on a thread of their own while the window stays alive: until they
// are, nothing else may read the drawings' solids, which they change. Set
// while a `Finishing` lives; any thread may ask.
bool finishing();
class Finishing {
public:
    Finishing();
    ~Finishing();
    Finishing(const Finishing&) = delete;
    Finishing& operator=(const Finishing&) = delete;
};

// Of the failures of work done side by side, the one an operation after
// another would have met first is thrown: the lowest numbered (a failure
// without a number, the first of those).
void throwEarliest(const std::vector<std::exception_ptr>& failures);

// Runs work(0) ... work(count - 1) side by side, on at most a few threads
// however many there are (a drive's 360 belts), and returns what each
// threw. One item runs here.
std::vector<std::exception_ptr> sideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace press
} // namespace acad
