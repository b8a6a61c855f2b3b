#pragma once
// A fixture run twice: with the worker processes, and without them (the
// jobs then done on helper threads of this process). The parameter names
// the run: "processes" or "threads".
#include "acad/solids/workers.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

template <class Base>
class WorkersOrThreads : public Base, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Base::SetUp();
        acad::geom::workers::setEnabled(GetParam());
    }
    void TearDown() override
    {
        acad::geom::workers::setEnabled(true);
        Base::TearDown();
    }
};

inline std::string workersOrThreads(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "processes" : "threads";
}

} // namespace support
