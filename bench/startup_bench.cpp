// Start-up: the main window with every panel made, attached to the drawing
// and shown, from the application object on; and the program itself, from
// its start to its main window mapped on the X server named by DISPLAY
// (run it under xvfb-run; without a server that benchmark is skipped). The
// program is the one built beside the benchmark, or the one TORVIL_PROGRAM
// names (to compare two builds).
#include "acad/model.h"
#include "app/window/form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void Startup(benchmark::State& state)
{
    for (auto _ : state) {
        acad::server::shutdown();
        app::TForm1 form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond);

// The window's title, as the program names it to the X server.
QByteArray titleOf(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(x, 0, window, name, utf8, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(x, cookie, nullptr),
                                                                         &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(x, cookie, nullptr),
                                                                        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The program started afresh each time, timed until the server maps its
// main window (the drawing window, which it also shows, does not count),
// then ended.
void ProgramStart(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    int screenNumber = 0;
    xcb_connection_t* x = display && *display ? xcb_connect(display, &screenNumber) : nullptr;
    if (!x || xcb_connection_has_error(x)) {
        if (x)
            xcb_disconnect(x);
        state.SkipWithError("no X server: run under xvfb-run");
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int k = 0; k < screenNumber; ++k)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    const xcb_atom_t name = atom(x, "_NET_WM_NAME"), utf8 = atom(x, "UTF8_STRING");
    const QByteArray mainTitle = QStringLiteral("ТОРВИЛ 10-2011").toUtf8();
    const char* named = std::getenv("TORVIL_PROGRAM");
    const char* program = named && *named ? named : TORVIL_PROGRAM;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        bool mapped = false;
        while (!mapped) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x), &std::free);
            if (!event)
                break;
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            mapped = titleOf(x, map->window, name, utf8) == mainTitle;
        }
        state.PauseTiming();
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        // The events of the window's going.
        while (xcb_generic_event_t* e = xcb_poll_for_event(x))
            std::free(e);
        state.ResumeTiming();
        if (!mapped) {
            state.SkipWithError("the X server went away");
            break;
        }
    }
    xcb_disconnect(x);
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
