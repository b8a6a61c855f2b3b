#pragma once
// What every call of the automation interface does first: lets the window
// breathe during a long procedure, and checks the document
// still open, points and numbers finite, a vertex list whole; and an
// entity's own class behind its reference.
#include "acad/base/errors.h"
#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/press.h"
#include "acad/types.h"

#include <gp_Pnt.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace acad::calls {

[[noreturn]] inline void refuse(const char* text, uint32_t code = kErrInvalidInput)
{
    throw EOleException(text, code);
}

// Every call: the faults of the procedure so far checked, the call's own
// arithmetic (the kernel's) unwatched; a press's procedure lets the window
// turn its event loop between its calls now and then.
struct Call {
    fpu::CallGuard guard;
    Call() { press::keepAlive(); }
};

// A document that has been closed answers no more calls.
constexpr uint32_t kErrDisconnected = 0x80010108u;

inline Document& open(const std::shared_ptr<Document>& document)
{
    if (!document)
        refuse("Объект не задан");
    if (document->closed())
        refuse("Чертеж закрыт", kErrDisconnected);
    return *document;
}

inline gp_Pnt pnt(const AcadPoint& p)
{
    for (double v : p.v)
        fpu::checkValue(v);
    return gp_Pnt(p[0], p[1], p[2]);
}

inline double num(double v)
{
    fpu::checkValue(v);
    return v;
}

inline std::vector<gp_Pnt> points(const VertexList& list, std::size_t minimum)
{
    if (list.size() % 3 != 0 || list.size() / 3 < minimum)
        refuse("Неверные данные: список вершин");
    std::vector<gp_Pnt> pts;
    for (std::size_t i = 0; i < list.size(); i += 3)
        pts.emplace_back(num(list[i]), num(list[i + 1]), num(list[i + 2]));
    return pts;
}

template <class T>
inline T& impl(Entity& e)
{
    return static_cast<T&>(e);
}

} // namespace acad::calls
