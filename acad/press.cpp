// The running press: the numbering of its Boolean operations, the refusal
// an earlier run found, what puts the press back, and the event loop turned
// now and then while its procedure runs.
#include "acad/press.h"

#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/solids/workers.h"

#include <chrono>
#include <map>
#include <thread>

namespace acad::press {

namespace {

struct State {
    bool running = false;
    uint64_t count = 0;
    // The operation an earlier run found refused (0: none), and its refusal.
    uint64_t refused = 0;
    std::string message;
    uint32_t code = 0;
};

State& state()
{
    static State s;
    return s;
}

std::map<int, Capture>& participants()
{
    static std::map<int, Capture> p;
    return p;
}

// The procedure under way, on its thread, and when the event loop last
// turned during it.
struct Procedure {
    bool running = false;
    std::thread::id thread;
    std::chrono::steady_clock::time_point lastTurn;
    std::function<void()> turn;
    // A turn under way: what its events call of the drawing turns nothing.
    bool turning = false;
};
Procedure& procedure()
{
    static Procedure p;
    return p;
}
// How long a procedure may hold the event loop between two turns.
constexpr auto kTurnEvery = std::chrono::milliseconds(40);

} // namespace

bool running()
{
    return state().running;
}

uint64_t nextOperation()
{
    State& s = state();
    if (!s.running)
        return 0;
    ++s.count;
    if (s.count == s.refused)
        throw EOleException(s.message, s.code);
    return s.count;
}

bool deferring()
{
    return state().running;
}

bool inProcedure()
{
    return procedure().running;
}

InProcedure::InProcedure()
{
    Procedure& p = procedure();
    p.running = true;
    p.thread = std::this_thread::get_id();
    p.lastTurn = std::chrono::steady_clock::now();
}

InProcedure::~InProcedure()
{
    procedure().running = false;
}

void setTurn(std::function<void()> turn)
{
    procedure().turn = std::move(turn);
}

void keepAlive()
{
    Procedure& p = procedure();
    if (!p.running || !p.turn || p.turning || std::this_thread::get_id() != p.thread)
        return;
    if (std::chrono::steady_clock::now() - p.lastTurn < kTurnEvery)
        return;
    // What the event loop's code does to the flags is none of the
    // procedure's faults.
    {
        const fpu::KeepFaults keep;
        p.turning = true;
        try {
            p.turn();
        } catch (...) {
            p.turning = false;
            throw;
        }
        p.turning = false;
    }
    p.lastTurn = std::chrono::steady_clock::now();
}

int addParticipant(Capture capture)
{
    static int next = 1;
    participants().emplace(next, std::move(capture));
    return next++;
}

void removeParticipant(int id)
{
    participants().erase(id);
}

Run::Run()
{
    restores_.push_back(captureDrawings());
    for (const auto& [id, capture] : participants())
        restores_.push_back(capture());
    state() = State{};
    state().running = true;
    geom::workers::resume();
}

Run::~Run()
{
    state() = State{};
}

void Run::putBack()
{
    // What is put back was stored and checked before the press: no fault
    // of the press, nor flags that other code left, stop it.
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) {
        fpu::clear();
        (*it)();
    }
    fpu::clear();
}

bool Run::again(const DeferredFailure& failure)
{
    State& s = state();
    if (s.refused != 0 && failure.serial() >= s.refused)
        return false;
    putBack();
    s.refused = failure.serial();
    s.message = failure.what();
    s.code = failure.code();
    s.count = 0;
    return true;
}

} // namespace acad::press
