// The worker program: does the drawing layer's jobs on solid pieces that the
// program hands it over the descriptor named on its command line, at a
// lower priority than the window's.
#include "acad/solids/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// The worker yields the processors to the program's window and to the
// display it draws on, which must answer the user at once: ten steps
// below the program's own priority.
constexpr int kNice = 10;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--serve") != 0)
        return 2;
    // Ten steps below the program itself, whichever of its threads started
    // this worker: a thread passes on its own niceness, and a press's thread
    // already runs lower than the window (a worker it started in place of
    // one a stop ended went ten steps lower again, to the lowest there is).
    errno = 0;
    const int program = getpriority(PRIO_PROCESS, id_t(getppid()));
    if (errno != 0) {
        (void)nice(kNice);
    } else if (const int wanted = std::min(program + kNice, 19); wanted > getpriority(PRIO_PROCESS, 0)) {
        (void)setpriority(PRIO_PROCESS, 0, wanted);
    }
    acad::geom::workers::setInsideWorker();
    return acad::geom::workers::serve(std::atoi(argv[2]));
}
