// The number and point fields: a value is checked for a fault as it is stored.
#include "acad/field_values.h"

#include "acad/base/fpu.h"

namespace acad {

double storable(double value)
{
    fpu::check();
    fpu::checkValue(value);
    return value;
}

PointField& PointField::operator=(const AcadPoint& point)
{
    // All three first: a point is stored whole or not at all.
    fpu::check();
    for (double c : point.v)
        fpu::checkValue(c);
    AcadPoint::operator=(point);
    return *this;
}

} // namespace acad
