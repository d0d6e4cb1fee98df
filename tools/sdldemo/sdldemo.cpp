// sdldemo [--seconds N] [--screenshot file.png] [--message]
//
// Shows a 200 x 200 rounded window with a child, repaints a 112 x 112 area
// every 200 ms like the game's tick, and after N seconds (default 20) prints
// the display scale, the process's CPU time and resident memory. --screenshot
// writes the whole screen after one second; --message opens a warning box
// after half a second. POMURU_SCALE=3 sdldemo shows it all three times as large.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Message.h"
#include "platform/core/MessageLoop.h"
#include "platform/core/Painting.h"
#include "platform/core/PngFile.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/SystemMessageBox.h"
#include "platform/core/Timers.h"
#include "platform/core/Window.h"
#include "platform/sdl/DesktopBackend.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace platform;

// Timer ids come back as wParam in DemoProc, which compares against them, so each must be
// distinct.
constexpr std::uintptr_t kTickTimer = 1;
constexpr std::uintptr_t kEndTimer = 2;
constexpr std::uintptr_t kScreenshotTimer = 3;
constexpr std::uintptr_t kMessageTimer = 4;
// Right and bottom are exclusive: 127 - 15 and 154 - 42 both give 112.
constexpr Rect kPetArea{15, 42, 127, 154};

struct Options {
  int seconds = 20;
  std::string screenshot;
  bool message = false;
};

// Filled by ParseOptions before the window exists; DemoProc reads the screenshot path from here
// because its signature has no room for it.
Options options;
int frame = 0;

// Takes its own window context, so a timer tick can draw without a Paint message. The Paint case
// calls it too, to restore the square after filling the background.
void PaintPetArea(WindowHandle window) {
  DrawingContext dc = GetWindowContext(window, kPetArea);
  // Steps by 16 and wraps at 256: frame 15 gives 240, frame 16 gives 0 again, so the colours
  // repeat every 16 ticks, or 3.2 seconds.
  int shade = (frame * 16) & 0xFF;
  dc.FillRect(kPetArea, MakeColour(shade, 128, 255 - shade));
}

void WriteScreenshot(const std::string& path) {
  // Opens a separate X connection just for the capture. Without an X display the function returns
  // and prints nothing.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  int width = DisplayWidth(display, DefaultScreen(display));
  int height = DisplayHeight(display, DefaultScreen(display));
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
  if (image != nullptr) {
    Surface shot(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rows are addressed through Stride(), not the width. The mask keeps the low 24 bits of
        // the X pixel and drops whatever lies above them.
        shot.Data()[y * shot.Stride() + x] = XGetPixel(image, x, y) & 0xFFFFFF;
      }
    }
    XDestroyImage(image);
    std::printf("screenshot %s: %s\n", path.c_str(), WritePng(path, shot) ? "written" : "failed");
  }
  XCloseDisplay(display);
}

std::intptr_t DemoProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  switch (kind) {
    case MessageKind::Paint: {
      DrawingContext dc = BeginPaint(window);
      dc.FillRect(GetClientRect(window), MakeColour(250, 220, 230));
      EndPaint(window);
      // Must follow the background fill, which covers the whole client area and would otherwise
      // hide the square.
      PaintPetArea(window);
      return 0;
    }
    case MessageKind::Timer:
      if (wParam == kTickTimer) {
        ++frame;
        PaintPetArea(window);
      } else if (wParam == kMessageTimer) {
        // The box's own loop keeps the ticks (and the screenshot) going.
        KillTimer(window, kMessageTimer);
        ShowSystemMessageBox(MessageBoxKind::Warning, Sjis("リカのぽむる 警告"),
                             Sjis("ウィンドウ領域の設定に\n失敗しました。"));
      } else if (wParam == kScreenshotTimer) {
        KillTimer(window, kScreenshotTimer);
        WriteScreenshot(options.screenshot);
      } else {
        // Reached by kEndTimer, the one id not tested above. Quitting ends the loop in main, which
        // then prints the figures.
        PostQuitMessage(0);
      }
      return 0;
    case MessageKind::KeyDown:
      if (wParam == key::kSpace) ShowWindow(window, ShowCommand::Minimise);
      return 0;
    case MessageKind::Destroy:
      PostQuitMessage(0);
      return 0;
    default:
      return DefaultWindowProc(window, kind, wParam, lParam);
  }
}

// utime + stime of this process in milliseconds.
long CpuMs() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // The process name is in parentheses and may itself contain spaces or ')', so parsing starts
  // after the last ')'. Skipping two characters lands on field 3, hence the loop starts at 3.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stol(field);
  }
  // Multiplies before dividing to keep the fraction of a second: 7 ticks at 100 per second give 70
  // ms, not 0.
  return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

std::string ResidentMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind with position 0 is a prefix test. The rest keeps its leading whitespace and unit, so
    // the format in PrintUsage has no space after "resident".
    if (line.rfind("VmRSS:", 0) == 0) return line.substr(6);
  }
  return "?";
}

void PrintUsage(int scale, long cpuMs, std::int64_t wallMs) {
  std::printf("scale %d: cpu %ld ms in %lld ms after start-up (%.3f %% of a core), resident%s\n",
              scale, cpuMs, static_cast<long long>(wallMs),
              wallMs > 0 ? 100.0 * cpuMs / wallMs : 0.0, ResidentMemory().c_str());
}

bool ParseOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // An option lacking its value falls through to the usage message.
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      options.seconds = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else if (std::strcmp(argv[i], "--message") == 0) {
      options.message = true;
    } else {
      std::fprintf(stderr, "usage: sdldemo [--seconds N] [--screenshot file.png] [--message]\n");
      return false;
    }
  }
  // atoi yields 0 for text that is not a number, so that is refused here along with zero and
  // negative values.
  return options.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ParseOptions(argc, argv)) return 2;
  std::string error;
  std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(&error);
  if (backend == nullptr) {
    std::fprintf(stderr, "sdldemo: %s\n", error.c_str());
    return 1;
  }
  // The backend stays owned by main; only a raw pointer is handed over, so it must outlive all
  // window calls.
  SetBackend(backend.get());
  RegisterWindowClass("DemoWnd", 0, DemoProc);
  WindowHandle window =
      CreateWindow("DemoWnd", Sjis("リカのぽむる"), 0, 48, 32, 200, 200, 0, nullptr);
  SetWindowRegion(window, platform::Region::RoundRect(Rect{0, 0, 201, 201}, 32, 32), false);
  ShowWindow(window, ShowCommand::Show);
  UpdateWindow(window);
  SetTimer(window, kTickTimer, 200);
  // Counts from here, not from the start of measuring, so the default 20 seconds leave roughly 19
  // measured.
  SetTimer(window, kEndTimer, options.seconds * 1000);
  if (!options.screenshot.empty()) SetTimer(window, kScreenshotTimer, 1000);
  if (options.message) SetTimer(window, kMessageTimer, 500);
  Message message;
  // Start-up (SDL, fonts, the first paint) is not what is measured.
  for (std::int64_t settled = backend->NowMs() + 1000; backend->NowMs() < settled;) {
    if (!GetMessage(message)) break;
    DispatchMessage(message);
  }
  // Both baselines are taken together, so the differences passed to PrintUsage cover the same
  // span.
  long cpuAtStart = CpuMs();
  std::int64_t wallAtStart = backend->NowMs();
  while (GetMessage(message)) DispatchMessage(message);
  PrintUsage(backend->Scale().Factor(), CpuMs() - cpuAtStart, backend->NowMs() - wallAtStart);
  // Window state is reset while the backend is still set; the pointer is then cleared before the
  // unique_ptr destroys its object.
  ResetWindowSystem();
  SetBackend(nullptr);
  return 0;
}
