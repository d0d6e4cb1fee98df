/*
 * Reads the desktop's state from window properties and server queries, and asks for changes with
 * client messages. Facts gathers one window's details, and ClientsOf filters the managed windows
 * by process with it. Requests to the window manager go through SendToRoot, while the close
 * message goes straight to the window. Nothing is cached: each query asks the server again, and a
 * request returns without waiting for the manager to act, so callers poll for the result.
 */
#include "WindowManagerView.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>

#include "WindowProperty.h"

namespace desktop_testing {
namespace {

using xproperty::Items;

std::vector<std::string> AtomNames(Display* display, const std::vector<unsigned long>& atoms) {
  std::vector<std::string> names;
  for (unsigned long atom : atoms) {
    char* name = XGetAtomName(display, atom);
    // Atoms without a name are skipped, so the result can be shorter than the input.
    if (name == nullptr) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

// WM_NAME as a reader in a UTF-8 locale gets it, whatever its encoding.
std::string DecodedWmName(Display* display, Window window) {
  XTextProperty property{};
  if (XGetWMName(display, window, &property) == 0) return "";
  // Xlib converts text by the process's locale, which stays changed after this call.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  char** list = nullptr;
  int count = 0;
  std::string name;
  // A positive result counts characters that could not be converted and still yields a list; only
  // negative results are errors.
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0) {
    name = list[0];
  }
  if (list != nullptr) XFreeStringList(list);
  XFree(property.value);
  return name;
}

}  // namespace

bool ClientFacts::Has(const std::vector<std::string>& list, const std::string& name) const {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool WindowManagerView::HasWindowManager() {
  const std::vector<unsigned long> check =
      Items(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  // The property can outlive a manager that died, but a selection loses its owner when that client
  // goes, so both are required.
  return !check.empty() &&
         XGetSelectionOwner(display_, XInternAtom(display_, "WM_S0", False)) != None;
}

std::vector<unsigned long> WindowManagerView::ClientList() {
  return Items(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW);
}

ClientFacts WindowManagerView::Facts(unsigned long window) {
  ClientFacts facts;
  facts.window = window;
  const std::vector<unsigned long> pid = Items(display_, window, "_NET_WM_PID", XA_CARDINAL);
  facts.pid = pid.empty() ? 0 : pid[0];
  const std::vector<unsigned long> name =
      Items(display_, window, "_NET_WM_NAME", XInternAtom(display_, "UTF8_STRING", False));
  // Each item holds one byte of the UTF-8 text and is narrowed to one char.
  facts.netWmName.assign(name.begin(), name.end());
  facts.wmName = DecodedWmName(display_, window);
  facts.types = AtomNames(display_, Items(display_, window, "_NET_WM_WINDOW_TYPE", XA_ATOM));
  facts.states = AtomNames(display_, Items(display_, window, "_NET_WM_STATE", XA_ATOM));
  ::Window owner = None;
  if (XGetTransientForHint(display_, window, &owner) != 0) facts.transientFor = owner;
  if (XWMHints* hints = XGetWMHints(display_, window)) {
    // A window whose hints leave the input flag unset counts as false, the same as one that
    // declines input.
    facts.inputHint = (hints->flags & InputHint) != 0 && hints->input != 0;
    XFree(hints);
  }
  // Icon data starts with width and height, so more than two items means there is at least one
  // pixel.
  facts.hasIcon = Items(display_, window, "_NET_WM_ICON", XA_CARDINAL).size() > 2;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, window, &attributes) != 0) {
    // IsViewable also needs every ancestor mapped, so a mapped client inside an unmapped frame is
    // not viewable.
    facts.viewable = attributes.map_state == IsViewable;
    int x = 0;
    int y = 0;
    ::Window child = None;
    // The attributes give a position relative to the parent, which may be the manager's frame.
    // Translating the window's own origin gives root coordinates: a client at (5, 24) in a
    // borderless frame at (100, 100) starts at (105, 124).
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    facts.rect = platform::Rect{x, y, x + attributes.width, y + attributes.height};
  }
  return facts;
}

std::vector<ClientFacts> WindowManagerView::ClientsOf(unsigned long pid) {
  std::vector<ClientFacts> clients;
  for (unsigned long window : ClientList()) {
    ClientFacts facts = Facts(window);
    // Windows without _NET_WM_PID have pid 0 and so match no real process.
    if (facts.pid == pid) clients.push_back(std::move(facts));
  }
  return clients;
}

unsigned long WindowManagerView::ActiveWindow() {
  const std::vector<unsigned long> active =
      Items(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? 0 : active[0];
}

unsigned long WindowManagerView::FocusWindow() {
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

int WindowManagerView::WmState(unsigned long window) {
  const Atom wmState = XInternAtom(display_, "WM_STATE", False);
  // The property's type is the WM_STATE atom itself, and its first item is the state.
  const std::vector<unsigned long> state = Items(display_, window, "WM_STATE", wmState);
  return state.empty() ? 0 : static_cast<int>(state[0]);
}

void WindowManagerView::SendToRoot(unsigned long window, const char* type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, type, False);
  event.xclient.format = 32;
  std::copy(std::begin(data), std::end(data), event.xclient.data.l);
  // A window manager selects substructure redirection on the root, so this mask is what delivers
  // the message to it.
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

void WindowManagerView::RequestMove(unsigned long window, platform::Point topLeft) {
  // Gravity static, x and y given, source: a pager or the like.
  constexpr long kStaticGravityWithPlace = 10 | (1 << 8) | (1 << 9) | (2 << 12);
  // The flags come to 8970: gravity 10, 256 for x, 512 for y and 8192 for source 2. The width and
  // height bits are clear, so the two zeros do not resize the window. Static gravity makes the
  // point the client area's corner, not the frame's.
  SendToRoot(window, "_NET_MOVERESIZE_WINDOW",
             {kStaticGravityWithPlace, topLeft.x, topLeft.y, 0, 0});
}

void WindowManagerView::RequestActivate(unsigned long window) {
  const auto time = static_cast<long>(ServerTimeNow());
  SendToRoot(window, "_NET_ACTIVE_WINDOW", {2, time, 0, 0, 0});
}

// CurrentTime would be stamped when the manager gets to the request, which
// can be after a program the test starts next has taken its own start time.
unsigned long WindowManagerView::ServerTimeNow() {
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const ::Window clock = XCreateWindow(display_, DefaultRootWindow(display_), -1, -1, 1, 1, 0, 0,
                                       InputOnly, CopyFromParent, CWEventMask, &attributes);
  // Appending nothing leaves the property's content alone but still raises a PropertyNotify
  // carrying the server's time. The event mask has to be set before this, or the wait below would
  // never end.
  XChangeProperty(display_, clock, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent stamped{};
  XWindowEvent(display_, clock, PropertyChangeMask, &stamped);
  XDestroyWindow(display_, clock);
  XSync(display_, False);
  return stamped.xproperty.time;
}

void WindowManagerView::RequestIconify(unsigned long window) {
  SendToRoot(window, "WM_CHANGE_STATE", {IconicState, 0, 0, 0, 0});
}

void WindowManagerView::SendDeleteWindow(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask the server hands the event to the client that created the window, whatever
  // events it selected.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

}  // namespace desktop_testing
