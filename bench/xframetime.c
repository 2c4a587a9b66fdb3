// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// xframetime: starts a program and prints the milliseconds until its first top-level window is
// mapped and until that window's first frame is drawn, and the program's peak memory (KiB). Run
// it on an Xvfb with no window manager, so the map is not redirected and nothing else draws. Then
// it ends the program.
//
//   xframetime PROGRAM [ARGS...]     prints: MAP_MS ms FRAME_MS ms KIB KiB
//
// The drawing is seen through the X Damage extension on the root window, which reports drawing
// into every window below it. It watches from before the program starts: damage watched on the
// program's own window could only begin once the map is seen, would miss a frame drawn before
// then, and reports the whole window as damaged when it begins, drawn or not.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum {
    waitMs = 20000,       // for the map and for the first drawing
    frameSettleMs = 20,   // drawing that follows within this much belongs to the same frame
    memorySettleMs = 300, // so that the peak memory includes the first paints
};

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Waits up to timeoutMs for an X event; returns 1 with *event filled, 0 on timeout.
static int nextEvent(Display* display, XEvent* event, int timeoutMs) {
    if (!XPending(display)) {
        struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, timeoutMs) <= 0)
            return 0;
    }
    XNextEvent(display, event);
    return 1;
}

static int overlaps(const XRectangle* area, const XWindowAttributes* window) {
    return area->x < window->x + window->width && window->x < area->x + area->width &&
           area->y < window->y + window->height && window->y < area->y + area->height;
}

static int stop(pid_t pid, const char* why) {
    fprintf(stderr, "xframetime: %s\n", why);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: xframetime PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xframetime: cannot open display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "xframetime: the X server has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    // A new damage object reports all its drawable as damaged: not a frame of the program.
    XSync(display, True);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    XWindowAttributes window;
    double mapped = 0;
    XEvent event;
    while (!mapped) {
        if (!nextEvent(display, &event, waitMs))
            return stop(pid, "no window was mapped");
        if (event.type == MapNotify && XGetWindowAttributes(display, event.xmap.window, &window) &&
            !window.override_redirect)
            mapped = nowMs();
    }

    // The first drawing into the window, and whatever follows it within frameSettleMs.
    double drawn = 0;
    while (nextEvent(display, &event, drawn ? frameSettleMs : waitMs)) {
        if (event.type == damageEvent + XDamageNotify &&
            overlaps(&((XDamageNotifyEvent*)&event)->area, &window))
            drawn = nowMs();
    }
    if (!drawn)
        return stop(pid, "the window was mapped but nothing was drawn into it");

    usleep(memorySettleMs * 1000);
    kill(pid, SIGTERM);
    int status;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    printf("%.1f ms %.1f ms %ld KiB\n", mapped - start, drawn - start, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
