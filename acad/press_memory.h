#pragma once
// The memory a press may take: the program and its worker processes are
// watched while the press runs, and a press that would take more than the
// machine can give is stopped, put back as it stood, with its error box,
// before the machine runs out.
#include <QString>

#include <cstddef>

namespace acad::press {

// What the program and its worker processes hold in memory now, in bytes.
std::size_t heldBytes();

// The most that a press may hold: set for tests (0: worked out from the
// machine at each press's start, from the memory it has and what is free).
void setMemoryLimit(std::size_t bytes);

// The error box's text of a press stopped for want of memory.
QString memoryMessage();

// Watches the memory while it lives (on a thread of its own); past the
// limit every job of the press is stopped, as the user's "Отмена" stops it.
class MemoryGuard {
public:
    MemoryGuard();
    ~MemoryGuard();
    MemoryGuard(const MemoryGuard&) = delete;
    MemoryGuard& operator=(const MemoryGuard&) = delete;
    // Whether the press was stopped for want of memory.
    bool exceeded() const;
    // The most the program and its workers held while it lived.
    std::size_t peak() const;

private:
    struct Watch;
    Watch* watch_;
};

// The most the program and its workers held during the last press.
std::size_t lastPeakBytes();

} // namespace acad::press
