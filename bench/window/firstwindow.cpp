// Start to first window: runs a command and prints the milliseconds from the start until the X server
// maps its first top-level window, and until the centre of that window shows something other than
// black (the first drawn frame), then ends the command. Used by window_figures.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A picture asked for before the window can show one is an X error; it only means "not yet".
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gridslide_firstwindow COMMAND [ARG]...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "gridslide_firstwindow: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // A toolkit may map and drop a probing window first: what counts is the window that shows a frame.
    Window window = 0;
    double mapped = -1, drawn = -1;
    XWindowAttributes attributes{};
    while (drawn < 0 && since() < 10000) {
        while (XPending(display) || !window) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                window = event.xmap.window;
                mapped = since();
                XGetWindowAttributes(display, window, &attributes);
            } else if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                       (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
                window = 0;
            }
        }
        if (XImage* pixel = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                                      AllPlanes, ZPixmap)) {
            if ((XGetPixel(pixel, 0, 0) & 0xffffff) != 0) drawn = since();
            XDestroyImage(pixel);
        }
        if (drawn < 0) usleep(500);
    }
    std::printf("%.1f %.1f\n", mapped, drawn);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
