#pragma once
// Input as a user gives it on an X display: a mouse click or a key sent to
// a window through the X server, so that it comes back to the program as
// the server's own events do (tests of the window under xvfb-run).
#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace xinput {

inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the program draws on an X display.
inline bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
}

// The key code the server gives a key symbol (0: none).
inline xcb_keycode_t keycodeOf(xcb_keysym_t symbol)
{
    xcb_connection_t* x = connection();
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, xcb_keycode_t(first), uint8_t(count)), nullptr),
        &std::free);
    if (!map)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int per = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < per; ++j)
            if (symbols[k * per + j] == symbol)
                return xcb_keycode_t(first + k);
    return 0;
}

// Sends a button or key event to the widget's window, at `at` in the widget.
inline void send(QWidget* widget, uint8_t type, uint8_t detail, QPoint at = {})
{
    xcb_connection_t* x = connection();
    QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, at);
    const QPoint onScreen = widget->mapToGlobal(at);
    // Button and key events share their layout.
    xcb_button_press_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = type;
    e.detail = detail;
    e.time = XCB_CURRENT_TIME;
    e.root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    e.event = xcb_window_t(top->winId());
    e.child = XCB_NONE;
    e.root_x = int16_t(onScreen.x());
    e.root_y = int16_t(onScreen.y());
    e.event_x = int16_t(inTop.x());
    e.event_y = int16_t(inTop.y());
    e.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
    e.same_screen = 1;
    xcb_send_event(x, 0, e.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(x);
}

// A click of the left button at the middle of the widget.
inline void click(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    send(widget, XCB_BUTTON_PRESS, 1, middle);
    send(widget, XCB_BUTTON_RELEASE, 1, middle);
}

// A press and release of the key with that symbol (0xff1b: Escape), to the
// widget's window.
inline void key(QWidget* widget, xcb_keysym_t symbol)
{
    const xcb_keycode_t code = keycodeOf(symbol);
    send(widget, XCB_KEY_PRESS, code);
    send(widget, XCB_KEY_RELEASE, code);
}

constexpr xcb_keysym_t kEscape = 0xff1b;

} // namespace xinput
