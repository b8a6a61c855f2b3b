// Whether the machine has processors to spare at this moment, read from the
// system's count of tasks running or ready to run.
#include "acad/solids/boolean.h"

#include <fstream>
#include <string>
#include <thread>

namespace acad::geom {

namespace {

// Tasks running or ready to run on the whole machine, this one among them;
// none when the system does not say.
int runnableTasks()
{
    std::ifstream stat("/proc/stat");
    std::string key;
    long long value = 0;
    while (stat >> key) {
        if (key == "procs_running" && stat >> value)
            return int(value);
        stat.ignore(1 << 20, '\n');
    }
    return 0;
}

} // namespace

bool processorsToSpare()
{
    const int processors = int(std::thread::hardware_concurrency());
    const int running = runnableTasks();
    if (processors < 2 || running <= 0)
        return processors >= 2;
    return 2 * running <= processors;
}

} // namespace acad::geom
