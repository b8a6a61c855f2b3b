#pragma once
// Worker processes of our own, each doing one job on solid pieces at a
// time. The kernel's Boolean work does not scale over threads of one
// process (its exception-handler bookkeeping takes one global lock), but it
// does over processes. The worker program is looked for beside this program
// and then where the build put it; when none can be started, the jobs are
// done in this process on helper threads, slower, and nothing else changes.
#include "acad/solids/jobs.h"

#include <future>
#include <string>
#include <vector>

namespace acad::geom::workers {

// Hands the job to a free worker, or queues it for the next free one.
std::future<JobResult> submit(Job job);

// While one lives, the jobs this thread hands over are work done ahead of
// need: a worker takes them only when no other job waits.
class Background {
public:
    Background();
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

private:
    bool was_;
};

// How many jobs can be under way at once.
int capacity();

// The ids of the worker processes running now.
std::vector<int> processIds();

// Whether jobs go to worker processes (false: helper threads here).
bool available();
// Turns the worker processes off, or on again (for tests of both ways).
void setEnabled(bool enabled);

// Inside a worker process: jobs are done here, when their result is asked for.
void setInsideWorker();
bool insideWorker();

// Ends every job under way or waiting, and every job asked for until
// resume: their results say they were stopped (PressStopped). Every worker
// process ends, busy or waiting; new ones start when next needed.
void stopAll();
// Waits until the jobs under way when they were stopped have ended: a
// worker process ends at once, a job done on a helper thread here at the
// kernel's next look at the stop. The ended workers are then reaped:
// nothing of a stopped press runs on, and nothing of it is left for the
// next press, which goes as a press in a freshly started program.
void waitForStopped();
void resume();
// Whether jobs are being stopped.
bool stopped();

// The worker program's side: reads jobs from the descriptor and answers
// each until the other end closes it. Returns the process's exit code.
int serve(int fd);

} // namespace acad::geom::workers
