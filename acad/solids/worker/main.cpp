// The worker program: does the drawing layer's jobs on solid pieces that the
// program hands it over the descriptor named on its command line, at a
// lower priority than the window's.
#include "acad/solids/workers.h"

#include <unistd.h>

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
    (void)nice(kNice);
    acad::geom::workers::setInsideWorker();
    return acad::geom::workers::serve(std::atoi(argv[2]));
}
