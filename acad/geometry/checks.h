#pragma once
// The checks every construction of the layer makes before the kernel's:
// sizes positive, points finite and within the kernel's reach, and the
// kernel's own exceptions turned into a refusal.
#include "acad/base/errors.h"
#include "acad/geometry/regions.h"

#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <string>
#include <vector>

namespace acad::geom {

inline void requirePositive(double value, const char* what)
{
    if (!(value >= kLeastSize))
        invalidInput(what);
}

inline void requireFinite(const gp_Pnt& p)
{
    if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z()))
        invalidInput("точка");
}

inline bool withinReach(const gp_Pnt& p)
{
    return std::fabs(p.X()) <= kReach && std::fabs(p.Y()) <= kReach && std::fabs(p.Z()) <= kReach;
}

inline void requireWithinReach(const std::vector<gp_Pnt>& points)
{
    for (const gp_Pnt& p : points)
        if (!withinReach(p))
            modelingError("область слишком велика");
}

// A solid whose box reaches beyond what the kernel can hold is refused.
inline void requireWithinReach(const Bnd_Box& box, const char* what)
{
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    if (!withinReach(gp_Pnt(x0, y0, z0)) || !withinReach(gp_Pnt(x1, y1, z1)))
        modelingError(std::string(what) + ": тело слишком велико");
}

// A primitive reaching as far as the size from its centre.
inline void requireWithinReach(const gp_Pnt& centre, double size, const char* what)
{
    Bnd_Box reach;
    reach.Add(centre);
    reach.Enlarge(size);
    requireWithinReach(reach, what);
}

// Runs a kernel construction, turning its exceptions into a refusal.
template <class F>
inline auto guarded(const char* what, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const EOleException&) {
        throw;
    } catch (const Standard_Failure&) {
        throw EOleException(std::string("Ошибка моделирования: ") + what, kErrModeling);
    }
}

} // namespace acad::geom
