/*
 * Looks at and acts on other programs' windows through its own X connection. Searches walk the
 * root window's children and match them by class or title, and the window ids they give are what
 * the other methods take. Reading methods copy Xlib's replies into plain values and free the
 * originals; acting methods send synthetic events. The connection must have opened, since the
 * methods hand it to Xlib without checking it.
 */
#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {
Display* dpy(void* p) { return static_cast<Display*>(p); }

// Gives an empty string when the property is absent or has another type, so callers can't tell
// these from an empty title. The length limit counts 32-bit units: 1024 of them allow 4096 bytes.
std::string utf8Property(Display* d, Window w, const char* name) {
  const Atom prop = XInternAtom(d, name, False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(d, w, prop, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (type == utf8 && format == 8) out.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return out;
}
// One pixel of an image as 0xRRGGBB, whatever the visual's channel layout.
int64_t rgbAt(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  auto channel = [p](unsigned long mask) {
    // A zero mask has no lowest set bit, so the loop below would never end.
    if (mask == 0) return 0ul;
    unsigned long v = p & mask;
    // Moves the channel down to bit 0, then stretches it to 0..255. With mask 0xF800 and a channel
    // value of 16, the mask becomes 31 and the result is 16 * 255 / 31 = 131.
    while ((mask & 1) == 0) {
      mask >>= 1;
      v >>= 1;
    }
    return v * 255 / mask;
  };
  return static_cast<int64_t>((channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
                              channel(image->blue_mask));
}
}  // namespace

// A window may go away between two requests; the probe then reports failure instead of
// Xlib ending the process.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

TX11Probe::TX11Probe(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  // The handler holds for the whole process, not just this connection. Failed requests then show
  // up as null or zero results, which the methods test for.
  XSetErrorHandler(ignoreXError);
}

TX11Probe::~TX11Probe() {
  if (display_ != nullptr) XCloseDisplay(dpy(display_));
}

bool TX11Probe::findByClass(const std::string& wm_class, TX11WindowFacts& out) {
  Display* d = dpy(display_);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // The children come bottom to top in stacking order, so the first match is the lowest window.
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XClassHint hint{};
    if (!XGetClassHint(d, children[i], &hint)) continue;
    found = hint.res_class != nullptr && wm_class == hint.res_class;
    if (found) out.id = children[i];
    // Xlib allocates both strings for the caller, so they are freed for windows that don't match
    // too.
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  if (children) XFree(children);
  return found && facts(out.id, out);
}

// Fills the struct step by step. On false, the id, title and possibly the class have already been
// written, but the geometry and hints have not.
bool TX11Probe::facts(unsigned long window, TX11WindowFacts& out) {
  Display* d = dpy(display_);
  const Window w = window;
  out.id = window;
  XClassHint hint{};
  if (XGetClassHint(d, w, &hint)) {
    out.wm_class = hint.res_class != nullptr ? hint.res_class : "";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  out.name_utf8 = utf8Property(d, w, "_NET_WM_NAME");
  XWindowAttributes attr{};
  if (!XGetWindowAttributes(d, w, &attr)) return false;
  out.width = attr.width;
  out.height = attr.height;
  Window child = 0;
  int sx = 0, sy = 0;
  // The attributes give a position relative to the parent, which may be a window manager's frame.
  // Translating the client's own (0, 0) to the root gives the place on the screen.
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &sx, &sy, &child);
  out.x = sx;
  out.y = sy;

  XSizeHints size{};
  long supplied = 0;
  if (XGetWMNormalHints(d, w, &size, &supplied)) {
    // The flags say which limits the owner supplied. Without them the fields keep what the caller
    // passed in, -1 in a fresh struct.
    if (size.flags & PMinSize) {
      out.min_w = size.min_width;
      out.min_h = size.min_height;
    }
    if (size.flags & PMaxSize) {
      out.max_w = size.max_width;
      out.max_h = size.max_height;
    }
  }

  const Atom motif = XInternAtom(d, "_MOTIF_WM_HINTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, motif, 0, 5, False, AnyPropertyType, &type, &format, &n, &after,
                         &data) == Success &&
      data != nullptr) {
    // Xlib hands over format 32 data as an array of longs, even where a long has 64 bits.
    const unsigned long* fields = reinterpret_cast<const unsigned long*>(data);
    // Bit 0 of the first field says that the second one, the functions, is valid; both must have
    // arrived before they are read.
    if (format == 32 && n >= 2 && (fields[0] & 1) != 0) {
      out.has_motif_hints = true;
      out.motif_functions = fields[1];
    }
    XFree(data);
  }
  return true;
}

namespace {

// The top-level windows titled `name`, in stacking order.
std::vector<Window> windowsNamed(Display* d, const std::string& name) {
  std::vector<Window> named;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return named;
  for (unsigned int i = 0; i < count; ++i) {
    std::string title = utf8Property(d, children[i], "_NET_WM_NAME");
    // Older or simpler clients may set only WM_NAME, so that is the fallback when the UTF-8 title
    // is empty.
    if (title.empty()) {
      char* plain = nullptr;
      if (XFetchName(d, children[i], &plain) && plain != nullptr) {
        title = plain;
        XFree(plain);
      }
    }
    if (title == name) named.push_back(children[i]);
  }
  if (children) XFree(children);
  return named;
}

}  // namespace

unsigned long TX11Probe::findByName(const std::string& name) {
  const std::vector<Window> named = windowsNamed(dpy(display_), name);
  return named.empty() ? 0 : named.front();
}

int TX11Probe::countByName(const std::string& name) {
  return static_cast<int>(windowsNamed(dpy(display_), name).size());
}

bool TX11Probe::pressReturn(unsigned long window) {
  Display* d = dpy(display_);
  XEvent e{};
  e.xkey.type = KeyPress;
  e.xkey.display = d;
  e.xkey.window = window;
  e.xkey.root = DefaultRootWindow(d);
  e.xkey.same_screen = True;
  // Events carry keycodes, not symbols, so the code for Return comes from the server's current
  // keyboard mapping.
  e.xkey.keycode = XKeysymToKeycode(d, XK_Return);
  bool sent = XSendEvent(d, window, True, KeyPressMask, &e) != 0;
  e.xkey.type = KeyRelease;
  // The send stands before the test of the earlier result, so the release goes out even if the
  // press failed and no key is left half pressed.
  sent = XSendEvent(d, window, True, KeyReleaseMask, &e) != 0 && sent;
  XSync(d, False);
  return sent;
}

void TX11Probe::sync() { XSync(dpy(display_), False); }

int64_t TX11Probe::pixel(unsigned long window, int32_t x, int32_t y) {
  Display* d = dpy(display_);
  // Asks for a single pixel. A window that is gone or a point outside it makes the request fail,
  // and the null image becomes -1.
  XImage* image = XGetImage(d, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  const int64_t rgb = rgbAt(image, 0, 0);
  XDestroyImage(image);
  return rgb;
}

std::vector<uint8_t> TX11Probe::capture(unsigned long window) {
  Display* d = dpy(display_);
  XWindowAttributes attr{};
  // Only a window on the screen has pixels to read.
  if (!XGetWindowAttributes(d, window, &attr) || attr.map_state != IsViewable) return {};
  XImage* image = XGetImage(d, window, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(attr.width) * attr.height * 3);
  for (int y = 0; y < attr.height; ++y) {
    for (int x = 0; x < attr.width; ++x) {
      const int64_t p = rgbAt(image, x, y);
      // Each cast keeps the low 8 bits, so 0x123456 is stored as 0x12, 0x34, 0x56.
      rgb.push_back(static_cast<uint8_t>(p >> 16));
      rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  }
  XDestroyImage(image);
  return rgb;
}

bool TX11Probe::spoilAndExpose(unsigned long window) {
  Display* d = dpy(display_);
  XWindowAttributes attr{};
  if (!XGetWindowAttributes(d, window, &attr)) return false;
  GC gc = XCreateGC(d, window, 0, nullptr);
  XSetForeground(d, gc, WhitePixel(d, DefaultScreen(d)));
  XFillRectangle(d, window, gc, 0, 0, attr.width, attr.height);
  XFreeGC(d, gc);
  // Zeroing the event leaves x, y and count at 0: the area starts at the top left corner, and no
  // further Expose follows in the series.
  XEvent e{};
  e.xexpose.type = Expose;
  e.xexpose.display = d;
  e.xexpose.window = window;
  e.xexpose.width = attr.width;
  e.xexpose.height = attr.height;
  const bool sent = XSendEvent(d, window, False, ExposureMask, &e) != 0;
  // Waits until the server has handled both the white fill and the event, so a later capture can't
  // run ahead of them.
  XSync(d, False);
  return sent;
}

bool TX11Probe::sendDeleteWindow(unsigned long window) {
  Display* d = dpy(display_);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  const bool sent = XSendEvent(d, window, False, NoEventMask, &e) != 0;
  // Only pushes the request out, without waiting for the server to handle it.
  XFlush(d);
  return sent;
}
