// Watching the memory of a press: the program's own and its worker
// processes', read from the system every few hundredths of a second.
#include "acad/press_memory.h"

#include "acad/solids/workers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace acad::press {

namespace {

constexpr auto kEvery = std::chrono::milliseconds(50);

std::atomic<std::size_t> limitSet{0};
std::atomic<std::size_t> lastPeak{0};

// The resident memory of a process (0 when it is gone).
std::size_t residentOf(const std::string& pid)
{
    std::FILE* f = std::fopen(("/proc/" + pid + "/statm").c_str(), "r");
    if (!f)
        return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return read == 2 ? std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// A line of the system's memory report, in bytes (0 when there is none).
std::size_t meminfo(const std::string& key)
{
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            std::size_t kilobytes = 0;
            fields >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

// The most a press may hold: three quarters of the machine's memory, and
// no more than what the program held at the start and what was free then,
// less a sixteenth of the machine kept for everything else.
std::size_t limitFor(std::size_t heldNow)
{
    if (const std::size_t set = limitSet)
        return set;
    const std::size_t total = meminfo("MemTotal"), available = meminfo("MemAvailable");
    if (total == 0)
        return SIZE_MAX;
    const std::size_t reserve = total / 16;
    const std::size_t free = available > reserve ? available - reserve : 0;
    return std::min(total / 4 * 3, heldNow + free);
}

} // namespace

std::size_t heldBytes()
{
    std::size_t held = residentOf("self");
    for (int pid : geom::workers::processIds())
        held += residentOf(std::to_string(pid));
    return held;
}

void setMemoryLimit(std::size_t bytes)
{
    limitSet = bytes;
}

QString memoryMessage()
{
    return QStringLiteral("Построение прервано: не хватает памяти");
}

struct MemoryGuard::Watch {
    std::mutex m;
    std::condition_variable cv;
    bool over = false;
    std::atomic<bool> exceeded{false};
    std::atomic<std::size_t> peak{0};
    std::thread thread;
};

MemoryGuard::MemoryGuard() : watch_(new Watch)
{
    // The system's reports are read on the watch's own thread: the press
    // starts at once, and reads no file of its own for the watch.
    watch_->thread = std::thread([w = watch_] {
        const std::size_t start = heldBytes();
        const std::size_t limit = limitFor(start);
        w->peak = std::max<std::size_t>(w->peak, start);
        std::unique_lock lock(w->m);
        while (!w->cv.wait_for(lock, kEvery, [w] { return w->over; })) {
            const std::size_t held = heldBytes();
            w->peak = std::max<std::size_t>(w->peak, held);
            if (held > limit && !w->exceeded) {
                w->exceeded = true;
                // Every job of the press ends, and the work after it.
                geom::workers::stopAll();
            }
        }
    });
}

MemoryGuard::~MemoryGuard()
{
    {
        std::lock_guard lock(watch_->m);
        watch_->over = true;
    }
    watch_->cv.notify_all();
    watch_->thread.join();
    lastPeak = watch_->peak.load();
    delete watch_;
}

bool MemoryGuard::exceeded() const
{
    return watch_->exceeded;
}

std::size_t MemoryGuard::peak() const
{
    return watch_->peak;
}

std::size_t lastPeakBytes()
{
    return lastPeak;
}

} // namespace acad::press
