#pragma once
// What an outside X client sees of a window, read with Xlib so that no locale or tool output
// format gets in the way. Kept apart from the tests: Xlib's macros clash with ordinary names.
#include <cstdint>
#include <string>
#include <vector>

struct TX11WindowFacts {
  unsigned long id = 0;
  std::string name_utf8;  // _NET_WM_NAME
  std::string wm_class;   // the class part of WM_CLASS
  int32_t x = 0, y = 0;   // client area's top-left on the screen
  int32_t width = 0, height = 0;
  int32_t min_w = -1, min_h = -1, max_w = -1, max_h = -1;  // -1 when not hinted
  bool has_motif_hints = false;
  unsigned long motif_functions = 0;
};

class TX11Probe {
 public:
  explicit TX11Probe(const std::string& display);
  ~TX11Probe();
  TX11Probe(const TX11Probe&) = delete;
  TX11Probe& operator=(const TX11Probe&) = delete;

  bool connected() const { return display_ != nullptr; }
  // The first top-level window of the given class.
  bool findByClass(const std::string& wm_class, TX11WindowFacts& out);
  // A top-level window whose title is `name` (UTF-8); 0 when there is none.
  unsigned long findByName(const std::string& name);
  // How many top-level windows are titled `name` (UTF-8): a message box takes its owner's.
  int countByName(const std::string& name);
  // What is known of one window.
  bool facts(unsigned long window, TX11WindowFacts& out);
  // Presses and releases Return in the window, as a player dismissing a box would.
  bool pressReturn(unsigned long window);
  // Waits until the server has handled every request sent so far.
  void sync();
  // The pixel at client (x, y) as 0xRRGGBB; -1 on failure.
  int64_t pixel(unsigned long window, int32_t x, int32_t y);
  // The whole client area as RGB24 rows; empty on failure.
  std::vector<uint8_t> capture(unsigned long window);
  // Paints the window white behind its owner's back and tells it to draw itself again, as
  // when a window that covered it goes away.
  bool spoilAndExpose(unsigned long window);
  // What the window manager sends when the close box is pressed.
  bool sendDeleteWindow(unsigned long window);

 private:
  void* display_ = nullptr;
};
