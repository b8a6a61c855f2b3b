// The pool of worker processes: one helper thread for each worker hands it
// the waiting jobs one at a time over a socket and brings the answers back.
#include "acad/solids/workers.h"

#include "acad/base/errors.h"
#include "acad/base/progress.h"
#include "acad/base/fpu.h"
#include "acad/solids/route.h"

#include <Standard_Failure.hxx>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

extern char** environ;

namespace acad::geom::workers {

namespace {

constexpr const char* kProgram = "torvil-worker";
// The most workers at once: beyond eight the memory they hold grows faster
// than the work they share.
constexpr unsigned kMostWorkers = 8;

// Set on the pool's helper threads.
thread_local bool onHelper = false;

bool writeAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

bool readAll(int fd, char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::read(fd, p, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

bool sendFrame(int fd, const std::string& bytes)
{
    const uint64_t n = bytes.size();
    return writeAll(fd, reinterpret_cast<const char*>(&n), sizeof n) && writeAll(fd, bytes.data(), bytes.size());
}

bool receiveFrame(int fd, std::string& bytes)
{
    uint64_t n = 0;
    if (!readAll(fd, reinterpret_cast<char*>(&n), sizeof n))
        return false;
    bytes.resize(n);
    return readAll(fd, bytes.data(), n);
}

bool executable(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

// The worker program: beside this program, or where the build put it.
std::string programPath()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, std::size_t(n));
        dir.erase(dir.rfind('/') + 1);
        if (executable(dir + kProgram))
            return dir + kProgram;
    }
#ifdef TORVIL_WORKER_BUILD_PATH
    if (executable(TORVIL_WORKER_BUILD_PATH))
        return TORVIL_WORKER_BUILD_PATH;
#endif
    return {};
}

struct Process {
    pid_t pid = -1;
    int fd = -1;
    // Killed with a stopped press: to be reaped, never handed a job.
    bool ended = false;
};

// Starts the program with one end of a socket as its descriptor 3; the
// spawn neither copies this process nor runs any of its code in the child.
Process spawn(const std::string& path)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    // The child's end must not already be descriptor 3, which dup2 would
    // leave marked to close on exec.
    if (ends[1] == 3) {
        const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 4);
        ::close(ends[1]);
        ends[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    // The kernel's own messages go to standard output: not ours to show.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = path;
    char serve[] = "--serve";
    char three[] = "3";
    char* argv[] = {program.data(), serve, three, nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failed != 0) {
        ::close(ends[0]);
        return {};
    }
    return {pid, ends[0]};
}

void endProcess(Process& p)
{
    if (p.fd >= 0)
        ::close(p.fd);
    if (p.pid > 0) {
        ::kill(p.pid, SIGKILL);
        int status = 0;
        while (::waitpid(p.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    p = {};
}

JobResult stoppedResult()
{
    JobResult r;
    r.failure = JobResult::Failure::Stopped;
    return r;
}

// Set from a stop until the next press begins: jobs asked for meanwhile
// are stopped at once.
std::atomic<bool> stopping{false};

// A failure as a job's result.
JobResult failed(const std::exception_ptr& failure)
{
    JobResult r;
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        r.failure = JobResult::Failure::Memory;
    } catch (const Standard_Failure& e) {
        r.failure = JobResult::Failure::Kernel;
        r.message = e.GetMessageString() ? e.GetMessageString() : "";
    } catch (const std::exception& e) {
        r.failure = JobResult::Failure::Other;
        r.message = e.what();
    } catch (...) {
        r.failure = JobResult::Failure::Other;
        r.message = "unknown failure";
    }
    return r;
}

JobResult lost()
{
    JobResult r;
    r.failure = JobResult::Failure::Refused;
    r.code = kErrModeling;
    r.message = "Ошибка моделирования: процесс построения завершился аварийно";
    return r;
}

class Pool {
public:
    static Pool& instance()
    {
        // Never destroyed: its helper threads wait until the process ends,
        // and the workers end when their socket closes with it.
        static Pool* pool = new Pool;
        return *pool;
    }

    std::future<JobResult> submit(Job job, bool later)
    {
        if (job.cost <= 0)
            job.cost = costOf(job);
        if (!job.planned)
            progress::plan(job.cost);
        route::handedOver(int(job.kind));
        std::unique_lock lock(m_);
        start();
        Waiting w{encode(job), {}, generation_, job.cost};
        std::future<JobResult> f = w.promise.get_future();
        (later ? later_ : queue_).push_back(std::move(w));
        lock.unlock();
        cv_.notify_all();
        return f;
    }

    bool available()
    {
        std::lock_guard lock(m_);
        findProgram();
        return enabled_ && !path_.empty();
    }

    void setEnabled(bool enabled)
    {
        std::lock_guard lock(m_);
        enabled_ = enabled;
    }

    void stopAll()
    {
        std::deque<Waiting> dropped;
        {
            std::lock_guard lock(m_);
            ++generation_;
            dropped.swap(queue_);
            for (Waiting& w : later_)
                dropped.push_back(std::move(w));
            later_.clear();
            // Those waiting for a job too: a worker once killed is reaped
            // and replaced before the next job, never handed one.
            for (Process& p : processes_)
                if (p.pid > 0) {
                    ::kill(p.pid, SIGKILL);
                    p.ended = true;
                }
        }
        for (Waiting& w : dropped)
            w.promise.set_value(stoppedResult());
    }

    int capacity() const { return int(count_); }

    std::vector<int> processIds()
    {
        std::lock_guard lock(m_);
        std::vector<int> ids;
        for (const Process& p : processes_)
            if (p.pid > 0)
                ids.push_back(int(p.pid));
        return ids;
    }

    // Waits until no job is under way, then reaps the workers that a stop
    // killed: nothing of a stopped press is left for the next one.
    void waitUntilIdle()
    {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return busy_ == 0; });
        for (Process& p : processes_)
            if (p.ended)
                endProcess(p);
    }

private:
    struct Waiting {
        std::string job;
        std::promise<JobResult> promise;
        uint64_t generation;
        double cost;
    };

    Pool() : count_(std::min(kMostWorkers, processorsOurs())) {}

    // The processors this process may run on (fewer than the machine's
    // when it is confined to some of them).
    static unsigned processorsOurs()
    {
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
            return unsigned(CPU_COUNT(&set));
        return std::max(1U, std::thread::hardware_concurrency());
    }

    void findProgram()
    {
        if (!pathFound_) {
            path_ = programPath();
            pathFound_ = true;
        }
    }

    void start()
    {
        if (!threads_.empty())
            return;
        processes_.resize(count_);
        waiting_.assign(count_, false);
        for (unsigned i = 0; i < count_; ++i)
            threads_.emplace_back([this, i] { dispatch(i); });
        for (std::thread& t : threads_)
            t.detach();
    }

    // The slot whose helper takes the next job: the first waiting one with
    // a worker running, else the first waiting one.
    unsigned next() const
    {
        unsigned first = count_;
        for (unsigned i = 0; i < count_; ++i) {
            if (!waiting_[i])
                continue;
            if (processes_[i].pid > 0 && !processes_[i].ended)
                return i;
            if (first == count_)
                first = i;
        }
        return first;
    }

    // The workers already started take the work before another is started:
    // a press of a few jobs at a time starts as many workers, not all of
    // them (each start costs a tenth of a second of a processor, most of it
    // loading the kernel's libraries).
    void dispatch(unsigned slot)
    {
        const fpu::ThreadStart unwatched;
        onHelper = true;
        for (;;) {
            std::unique_lock lock(m_);
            waiting_[slot] = true;
            cv_.wait(lock, [this, slot] { return (!queue_.empty() || !later_.empty()) && next() == slot; });
            waiting_[slot] = false;
            std::deque<Waiting>& from = queue_.empty() ? later_ : queue_;
            Waiting w = std::move(from.front());
            from.pop_front();
            // The next job, if any, to the next slot waiting.
            if (!queue_.empty() || !later_.empty())
                cv_.notify_all();
            findProgram();
            const bool processes = enabled_ && !path_.empty();
            ++busy_;
            lock.unlock();
            JobResult r = processes ? inProcess(slot, w) : here(w.job);
            // Free for the next job before the result is handed back: the
            // job that answer lets its caller hand over comes here, to the
            // worker running, not to a new one.
            lock.lock();
            waiting_[slot] = true;
            lock.unlock();
            w.promise.set_value(std::move(r));
            progress::done(w.cost);
            lock.lock();
            --busy_;
            if (busy_ == 0)
                idle_.notify_all();
        }
    }

    // The job done on this helper thread, on its own copy of the pieces.
    // Nothing may leave the thread: a failure goes back in the result.
    static JobResult here(const std::string& bytes)
    {
        route::add(&route::Count::onThreads);
        JobResult r;
        try {
            Job job = decodeJob(bytes);
            r = perform(job);
        } catch (...) {
            r = failed(std::current_exception());
        }
        if (r.failure == JobResult::Failure::Refused)
            route::add(&route::Count::refused);
        return r;
    }

    JobResult inProcess(unsigned slot, const Waiting& w)
    {
        // A worker that ended before it took the job (killed with a stopped
        // press while it waited, or ended otherwise) is replaced and the job
        // handed to the new one; one that ends under the job has lost it.
        for (bool first = true;; first = false) {
            Process p;
            {
                std::lock_guard lock(m_);
                if (w.generation != generation_)
                    return stoppedResult();
                if (processes_[slot].ended)
                    endProcess(processes_[slot]);
                if (processes_[slot].pid <= 0)
                    processes_[slot] = spawn(path_);
                p = processes_[slot];
            }
            if (p.pid <= 0)
                return here(w.job);
            const bool sent = sendFrame(p.fd, w.job);
            std::string answer;
            if (sent && receiveFrame(p.fd, answer)) {
                try {
                    JobResult r = decodeResult(answer);
                    route::add(&route::Count::inWorkers);
                    if (r.failure == JobResult::Failure::Refused)
                        route::add(&route::Count::refused);
                    return r;
                } catch (...) {
                }
            }
            // The worker ended: stopped on purpose, or it failed.
            std::lock_guard lock(m_);
            endProcess(processes_[slot]);
            if (w.generation != generation_)
                return stoppedResult();
            if (!sent && first)
                continue;
            route::add(&route::Count::lost);
            return lost();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    // Jobs under way on the helper threads, and the signal that none is.
    int busy_ = 0;
    std::condition_variable idle_;
    std::deque<Waiting> queue_;
    // Jobs whose results are not waited for yet: taken when no other waits.
    std::deque<Waiting> later_;
    std::vector<std::thread> threads_;
    std::vector<Process> processes_;
    // Per slot: its helper waits for a job.
    std::vector<bool> waiting_;
    const unsigned count_;
    std::string path_;
    bool pathFound_ = false;
    bool enabled_ = true;
    uint64_t generation_ = 0;
};

bool inside = false;

} // namespace

namespace {
thread_local bool inBackground = false;
}

Background::Background() : was_(inBackground)
{
    inBackground = true;
}

Background::~Background()
{
    inBackground = was_;
}

std::future<JobResult> submit(Job job)
{
    if (stopping) {
        std::promise<JobResult> p;
        p.set_value(stoppedResult());
        return p.get_future();
    }
    // A job's own parts are done where the job is done: a worker or a
    // helper thread never waits for another.
    if (inside || onHelper)
        return std::async(std::launch::deferred, [job = std::move(job)]() mutable { return perform(job); });
    return Pool::instance().submit(std::move(job), inBackground);
}

int capacity()
{
    return inside ? 1 : Pool::instance().capacity();
}

std::vector<int> processIds()
{
    return inside ? std::vector<int>{} : Pool::instance().processIds();
}

bool available()
{
    return !inside && Pool::instance().available();
}

void setEnabled(bool enabled)
{
    Pool::instance().setEnabled(enabled);
}

void setInsideWorker()
{
    inside = true;
}

bool insideWorker()
{
    return inside;
}

void stopAll()
{
    stopping = true;
    if (!inside)
        Pool::instance().stopAll();
}

void waitForStopped()
{
    if (!inside)
        Pool::instance().waitUntilIdle();
}

void resume()
{
    stopping = false;
}

bool stopped()
{
    return stopping;
}

int serve(int fd)
{
    std::string bytes;
    while (receiveFrame(fd, bytes)) {
        JobResult r;
        try {
            Job job = decodeJob(bytes);
            r = perform(job);
        } catch (...) {
            r = failed(std::current_exception());
        }
        if (!sendFrame(fd, encode(r)))
            return 1;
    }
    return 0;
}

} // namespace acad::geom::workers
