// The worker processes are started as the work needs them: jobs handed over
// one at a time go to the worker already running, and each start (loading
// the kernel's libraries, a tenth of a second of a processor) is paid once.
#include "acad/solids/boolean.h"
#include "acad/solids/jobs.h"
#include "acad/solids/workers.h"

#include <BRepPrimAPI_MakeSphere.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

namespace {

using namespace acad::geom;

// Two balls of radius 10 whose centres stand `d` apart, to be merged.
Job twoBalls(double d)
{
    Job job;
    job.kind = Job::Kind::Merge;
    for (double x : {0.0, d}) {
        acad::SolidPiece& p = job.pieces.emplace_back();
        p.shape = BRepPrimAPI_MakeSphere(gp_Pnt(x, 0, 0), 10).Shape();
    }
    return job;
}

TEST(WorkerPool, JobsOneAtATimeGoToOneWorker)
{
    ASSERT_TRUE(workers::available());
    const double pi = std::numbers::pi;
    for (double d : {15.0, 12.0, 8.0, 5.0, 3.0, 15.0}) {
        SCOPED_TRACE(d);
        JobResult r = workers::submit(twoBalls(d)).get();
        ASSERT_EQ(r.failure, JobResult::Failure::None) << r.message;
        // Two balls less the lens they share: pi (4r + d)(2r - d)^2 / 12.
        const double expected = 2 * 4.0 / 3 * pi * 1000 - pi * (40 + d) * (20 - d) * (20 - d) / 12;
        EXPECT_NEAR(volumeOf(r.piece.shape), expected, 1e-6 * expected);
        EXPECT_EQ(workers::processIds().size(), 1u);
    }
}

// A worker loads the kernel's modelling libraries only: none of the file
// formats' (STEP, its documents, DXF) nor the drawing window's, whose
// loading would triple the time each worker takes to start.
TEST(WorkerPool, AWorkerLoadsOnlyTheModellingLibraries)
{
    ASSERT_TRUE(workers::available());
    JobResult r = workers::submit(twoBalls(15)).get();
    ASSERT_EQ(r.failure, JobResult::Failure::None) << r.message;
    const std::vector<int> ids = workers::processIds();
    ASSERT_FALSE(ids.empty());
    std::ifstream maps("/proc/" + std::to_string(ids.front()) + "/maps");
    ASSERT_TRUE(maps.good());
    bool kernel = false;
    for (std::string line; std::getline(maps, line);) {
        kernel = kernel || line.find("libTKBO.so") != std::string::npos;
        for (const char* other : {"libTKSTEP", "libTKXSBase", "libTKXCAF", "libTKLCAF", "libTKV3d", "libTKService",
                                  "libdxflib", "libQt6Gui", "libQt6Widgets", "libX11"})
            EXPECT_EQ(line.find(other), std::string::npos) << line;
    }
    EXPECT_TRUE(kernel);
}

} // namespace
