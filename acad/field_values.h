#pragma once
// The number and point fields of the working fields. A procedure's own
// arithmetic runs on after a floating-point fault until the next check (the
// fault is only noted where it happens); storing into a field is such a
// check. So a faulted computation stops before its store, as the processor's
// trap would have stopped it, and no field is left holding NaN or an
// infinity for the next press to read.
#include "acad/types.h"

namespace acad {

// The value, once the computation that made it is known to be sound: raises
// the first fault noted since the last check, then the fault that a NaN or
// an infinite value stands for.
double storable(double value);

// A double of the working fields. It reads as a double; every store checks.
class NumberField {
public:
    NumberField() = default;
    NumberField(const NumberField&) = default;
    NumberField& operator=(const NumberField& other) { return *this = other.value_; }
    NumberField& operator=(double value)
    {
        value_ = storable(value);
        return *this;
    }
    operator double() const { return value_; }

    NumberField& operator+=(double v) { return *this = value_ + v; }
    NumberField& operator-=(double v) { return *this = value_ - v; }
    NumberField& operator*=(double v) { return *this = value_ * v; }
    NumberField& operator/=(double v) { return *this = value_ / v; }

private:
    double value_ = 0;
};

// A point of the working fields; storing a whole point checks all three
// coordinates.
class PointField : public AcadPoint {
public:
    PointField() = default;
    PointField(const PointField&) = default;
    PointField& operator=(const PointField& other) { return *this = static_cast<const AcadPoint&>(other); }
    PointField& operator=(const AcadPoint& point);
};

} // namespace acad
