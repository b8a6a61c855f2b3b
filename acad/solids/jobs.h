#pragma once
// Work on solid pieces that a worker process can do as well as this one:
// the job, what came of it, both as bytes, and the job done here.
#include "acad/solids/body.h"

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace acad::geom {

struct Job {
    enum class Kind : uint8_t { FuseSet, FuseChain, Merge, Cut, Common };
    Kind kind = Kind::FuseSet;
    // Whether the result is checked as a finished solid.
    bool check = true;
    // Whether the kernel may share its own work out over threads, while
    // processors stand idle: for a large job that others seldom run beside.
    bool threads = false;
    // A union's pieces in their order; for a cut the receiver first, then
    // the tools (all at once); for a common part the two.
    std::vector<SolidPiece> pieces;
    // For some pieces, the faces (by their place in the piece's map of
    // faces, from 1) given by revolution, or swept, before the work.
    std::vector<std::vector<int>> revolve;
    // What the job is expected to cost (0: worked out when it is handed
    // over), and whether the press's progress counts it already; neither
    // goes to the worker.
    double cost = 0;
    bool planned = false;
};

// What a job is expected to cost, in milliseconds of a processor, from its
// kind and the faces of the pieces it is given. Measured on the worker
// figure's presses: a run of slender capsules united one at a time costs
// the most for its faces, a merge of large results the least.
double costOf(Job::Kind kind, int faces);
double costOf(const Job& job);

// The piece made, or the failure as the job's own code threw it.
struct JobResult {
    enum class Failure : uint8_t { None, Refused, Kernel, Memory, Other, Stopped };
    Failure failure = Failure::None;
    std::string message;
    uint32_t code = 0;
    SolidPiece piece;

    // The piece; a failure is thrown again as it was thrown first
    // (EOleException, Standard_Failure, std::bad_alloc, std::runtime_error),
    // a job stopped by its user as PressStopped.
    SolidPiece take();
};

// Does the job here. Failures come back in the result, never as exceptions.
JobResult perform(Job& job);

// Of the jobs done here that asked for the kernel's threads, those that got
// them and those that ran without, the processors being busy.
struct KernelThreadCount {
    int64_t given = 0;
    int64_t heldBack = 0;
};
KernelThreadCount kernelThreadCount();

// The job's piece, made by a worker (or a helper thread) while the caller
// goes on; asking for it waits and throws the job's failure.
std::future<SolidPiece> elsewhere(Job job);

std::string encode(const Job& job);
Job decodeJob(const std::string& bytes);
std::string encode(const JobResult& result);
JobResult decodeResult(const std::string& bytes);

} // namespace acad::geom
