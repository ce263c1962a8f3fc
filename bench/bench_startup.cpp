// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one start of a program under X: from the fork to its window being mapped, and on
// to one chosen pixel of that window showing the colour it has once painted. Prints both
// in milliseconds, then ends the program.
//   bench_startup TITLE X Y RRGGBB PROGRAM [ARGUMENTS...]
// Meant for a server without a window manager, where a top-level window is a child of
// the root: its MapNotify reaches us directly, and nothing but the program itself stands
// between the launch and the screen. One 1x1 XGetImage costs microseconds, so polling
// every half millisecond adds nothing that matters to the figure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window may go away between its MapNotify and our request for its pixels.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

std::string windowTitle(Display *display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    // Any type: Qt writes WM_NAME as UTF8_STRING, which XFetchName would not return.
    if (XGetWindowProperty(display, window, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    return title;
}

bool pixelIs(Display *display, Window window, int x, int y, unsigned long rgb) {
    XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffUL;
    XDestroyImage(image);
    return pixel == rgb;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s TITLE X Y RRGGBB PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const unsigned long rgb = std::strtoul(argv[4], nullptr, 16);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = XDefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[5], argv + 5);
        _exit(127);
    }

    constexpr double limitMs = 20000;
    Window window = 0;
    double mapped = 0;
    while (!window && msSince(start) < limitMs) {
        if (XPending(display) == 0) {
            pollfd fd{XConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowTitle(display, event.xmap.window) == title) {
            mapped = msSince(start);
            window = event.xmap.window;
        }
    }
    double painted = 0;
    while (window && msSince(start) < limitMs) {
        if (pixelIs(display, window, x, y, rgb)) {
            painted = msSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (!window || painted == 0) {
        std::fprintf(stderr, "'%s' was not %s within %.0f s\n", title.c_str(),
                     window ? "painted" : "mapped", limitMs / 1000);
        return 1;
    }
    std::printf("%.2f %.2f\n", mapped, painted);
    return 0;
}
