// Starts a program and reports, on one line, the milliseconds from launch to
// its first painted top-level window, its peak resident memory in KiB, the
// processor time in milliseconds it used until then (steadier than the
// wall-clock time on a busy machine), and that window's size in pixels:
//
//   first_frame_probe <program> [arguments...]   ->   "<ms> <KiB> <cpu ms> <width>x<height>"
//
// "Painted" means the window is viewable and a pixel near its top left corner
// is no longer black; run it on an X server whose root is black (Xvfb -br),
// so a window shows black until its program draws into it. The program is
// then ended with SIGTERM; its peak memory and processor time come from the
// kernel's rusage of the ended program.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::set<Window> TopLevelWindows(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::set<Window> windows;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    windows.insert(children, children + count);
    XFree(children);
  }
  return windows;
}

// A window can vanish between the query and the look; such errors are ignored.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool IsPainted(Display* display, Window window, XWindowAttributes& attributes) {
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (attributes.map_state != IsViewable || attributes.width < 8 || attributes.height < 8) return false;
  XImage* image = XGetImage(display, window, 4, 4, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel != BlackPixel(display, DefaultScreen(display));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_frame_probe <program> [arguments...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame_probe: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  const std::set<Window> before = TopLevelWindows(display);

  const Clock::time_point launch = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (child < 0) return 2;

  double milliseconds = -1;
  XWindowAttributes painted{};
  const Clock::time_point deadline = launch + std::chrono::seconds(20);
  while (milliseconds < 0 && Clock::now() < deadline) {
    for (Window window : TopLevelWindows(display)) {
      if (before.count(window) == 0 && IsPainted(display, window, painted)) {
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - launch).count();
        break;
      }
    }
    int status = 0;
    if (milliseconds < 0 && waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "first_frame_probe: %s ended before showing a window\n", argv[1]);
      return 1;
    }
    // A short pause leaves the X server and the program most of the CPU.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (milliseconds < 0) {
    std::fprintf(stderr, "first_frame_probe: no painted window within 20 s\n");
    return 1;
  }
  auto toMilliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  const double cpu = toMilliseconds(usage.ru_utime) + toMilliseconds(usage.ru_stime);
  std::printf("%.1f %ld %.1f %dx%d\n", milliseconds, usage.ru_maxrss, cpu, painted.width, painted.height);
  return 0;
}
