// The worker program: does the drawing layer's jobs on solid pieces that the
// program hands it over the descriptor named on its command line.
#include "acad/solids/workers.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--serve") != 0)
        return 2;
    acad::geom::workers::setInsideWorker();
    return acad::geom::workers::serve(std::atoi(argv[2]));
}
