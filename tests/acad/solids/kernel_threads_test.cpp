// A large job that asks for the kernel's threads gets them only while the
// machine has processors to spare: on a busy machine they would take time
// from the other work and spend more of it themselves.
#include "acad/solids/boolean.h"
#include "acad/solids/jobs.h"

#include <BRepPrimAPI_MakeSphere.hxx>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

using namespace acad::geom;

TEST(KernelThreadsTest, ABusyMachineRunsALargeJobWithoutThemToTheSamePiece)
{
    // Every processor kept busy twice over by spinning threads.
    std::atomic<bool> done{false};
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < 2 * std::max(1u, std::thread::hardware_concurrency()); ++i)
        busy.emplace_back([&] {
            while (!done.load(std::memory_order_relaxed)) {
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Two balls of radius 10 whose centres stand 15 apart, merged as the
    // last merge of a press is.
    Job job;
    job.kind = Job::Kind::Merge;
    job.threads = true;
    for (double x : {0.0, 15.0}) {
        acad::SolidPiece& p = job.pieces.emplace_back();
        p.shape = BRepPrimAPI_MakeSphere(gp_Pnt(x, 0, 0), 10).Shape();
    }
    const KernelThreadCount before = kernelThreadCount();
    JobResult r = perform(job);
    const KernelThreadCount after = kernelThreadCount();
    done = true;
    for (std::thread& t : busy)
        t.join();

    EXPECT_EQ(after.given - before.given, 0);
    EXPECT_EQ(after.heldBack - before.heldBack, 1);
    ASSERT_EQ(r.failure, JobResult::Failure::None) << r.message;
    // Two balls less the lens they share: pi (4r + d)(2r - d)^2 / 12.
    const double pi = std::numbers::pi;
    const double expected = 2 * 4.0 / 3 * pi * 1000 - pi * (40 + 15) * 25 / 12;
    EXPECT_NEAR(volumeOf(r.piece.shape), expected, 1e-6 * expected);
}

} // namespace
