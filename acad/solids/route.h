#pragma once
// Which way the work on solid pieces went: the jobs handed over by kind,
// where they were done, those a worker refused and those it lost (it ended
// under them), and the unions made one piece at a time to name the one that
// fails. Two presses of the same drawing go the same way; tests and
// benchmarks compare them. Any thread may count.
#include <array>
#include <cstdint>

namespace acad::geom::route {

struct Count {
    // Jobs handed over, by their kind (acad/solids/jobs.h, in its order).
    std::array<int64_t, 5> jobs{};
    // Where they were done: by worker processes, or on helper threads here.
    int64_t inWorkers = 0;
    int64_t onThreads = 0;
    // Jobs refused (the kernel failed them), and jobs a worker ended under
    // (neither stopped by the press's user nor taken back).
    int64_t refused = 0;
    int64_t lost = 0;
    // Unions of many pieces made one piece at a time, and the unions of two
    // made so.
    int64_t oneByOne = 0;
    int64_t oneByOneUnions = 0;

    bool operator==(const Count&) const = default;
};

// Everything counted so far (since the program started).
Count count();
// What was counted between two counts.
Count since(const Count& before);

// Counts one more job of the kind handed over, and one more of `what`.
void handedOver(int kind);
void add(int64_t Count::*what);

} // namespace acad::geom::route
