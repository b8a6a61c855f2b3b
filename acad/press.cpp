// The running press: the numbering of its Boolean operations, the refusal
// an earlier run found, and what puts the press back.
#include "acad/press.h"

#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/solids/workers.h"

#include <map>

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
