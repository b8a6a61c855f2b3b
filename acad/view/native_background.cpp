// The X server's own background colour for native windows.
#include "acad/view/native_background.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace acad::view {

void setNativeBackground(QWidget* widget, const QColor& colour)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !widget)
        return;
    const auto window = static_cast<::Window>(widget->winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    XColor c{};
    c.red = static_cast<unsigned short>(colour.red() * 257);
    c.green = static_cast<unsigned short>(colour.green() * 257);
    c.blue = static_cast<unsigned short>(colour.blue() * 257);
    c.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(display, attributes.colormap, &c))
        return;
    XSetWindowBackground(display, window, c.pixel);
    XClearWindow(display, window);
    XFlush(display);
}

void setNativeBackgrounds(QWidget* window)
{
    if (window->internalWinId())
        setNativeBackground(window, window->palette().color(window->backgroundRole()));
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->internalWinId())
            setNativeBackground(w, w->palette().color(w->backgroundRole()));
}

} // namespace acad::view
