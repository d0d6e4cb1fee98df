/*
 * Opens the X connection and gathers what the rest of the backend asks of it: screen, atoms,
 * extensions, key symbols and usable visuals. Open() connects and Initialise() fills the members
 * in a fixed order, since the later steps need the screen found first; a failure in either gives
 * null. Afterwards the visual getters choose between the two visuals found at the start, creating
 * a colormap only when the 32-bit one is first handed out. Whether a compositor runs is asked anew
 * each time.
 */
#include "platform/x11/X11Connection.h"

#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/shm.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// The result points into the setup data that the connection owns, so it must not be freed and is
// valid only until the disconnect. Null means the server has no screen of that number.
xcb_screen_t* NthScreen(xcb_connection_t* connection, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it)) {
    if (i == number) return it.data;
  }
  return nullptr;
}

struct Channel {
  int shift = -1;
  int bits = 0;
};

// A run of 1 to 8 bits; anything else has no shift.
Channel ChannelOf(std::uint32_t mask) {
  // Mask 0xF800 has 5 bits and shift 11, and 0xF800 >> 11 is 0x1F, equal to (1 << 5) - 1, so it is
  // accepted. Mask 0x5 has 2 bits with a gap: 5 is not 3, so it is refused. An empty mask must
  // leave before the shift, which would otherwise be by the full 32 bits.
  const int bits = std::popcount(mask);
  if (bits < 1 || bits > 8) return Channel{};
  const int shift = std::countr_zero(mask);
  return (mask >> shift) == (1u << bits) - 1 ? Channel{shift, bits} : Channel{};
}

bool ServerIsLittleEndian(xcb_connection_t* connection) {
  return xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

// The bytes of an image pixel at this depth; 0 when not 2 or 4.
int PixelBytesAt(xcb_connection_t* connection, std::uint8_t depth) {
  // Depth and storage size differ: a visual of depth 24 usually has its pixels stored in 32 bits.
  // Packed 24-bit pixels give 0, and LayoutOf() then rejects the visual.
  for (xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection));
       it.rem > 0; xcb_format_next(&it)) {
    if (it.data->depth != depth) continue;
    if (it.data->bits_per_pixel == 32) return 4;
    if (it.data->bits_per_pixel == 16) return 2;
  }
  return 0;
}

// The pixel layout of a true-colour visual we can fill, if it is one.
bool LayoutOf(xcb_connection_t* connection, const xcb_visualtype_t& visual, std::uint8_t depth,
              PixelLayout* layout) {
  if (visual._class != XCB_VISUAL_CLASS_TRUE_COLOR) return false;
  const int bytes = PixelBytesAt(connection, depth);
  const Channel red = ChannelOf(visual.red_mask);
  const Channel green = ChannelOf(visual.green_mask);
  const Channel blue = ChannelOf(visual.blue_mask);
  // The layout is written only on success. Its last field compares the server's byte order with
  // ours, so it is true exactly when the two differ.
  if (bytes == 0 || red.shift < 0 || green.shift < 0 || blue.shift < 0) return false;
  *layout =
      PixelLayout{red.shift,
                  green.shift,
                  blue.shift,
                  red.bits,
                  green.bits,
                  blue.bits,
                  bytes,
                  depth == 32,
                  ServerIsLittleEndian(connection) != (std::endian::native == std::endian::little)};
  return true;
}

bool FullChannels(const PixelLayout& layout) {
  return layout.bytes == 4 && layout.redBits == 8 && layout.greenBits == 8 && layout.blueBits == 8;
}

// Waits for the reply, which is ours to free. A failed request gives XCB_ATOM_NONE rather than an
// error.
xcb_atom_t Intern(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(std::string* error) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns a connection object even when it fails, and that object still has to be
  // released by xcb_disconnect.
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    if (error != nullptr) *error = "cannot open the X display (is DISPLAY set?)";
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. From here the object owns the
  // connection, and a failed Initialise() is cleaned up by the destructor.
  std::unique_ptr<X11Connection> x(new X11Connection(connection, screenNumber));
  if (!x->Initialise(error)) return nullptr;
  return x;
}

X11Connection::X11Connection(xcb_connection_t* connection, int screenNumber)
    : connection_(connection), screenNumber_(screenNumber) {}

// Also runs on a half-initialised object, hence the tests. The disconnect comes last because the
// releases before it still use the connection.
X11Connection::~X11Connection() {
  if (clock_ != XCB_NONE) xcb_destroy_window(connection_, clock_);
  if (keySymbols_ != nullptr) xcb_key_symbols_free(keySymbols_);
  if (argbVisual_.colormap != XCB_NONE) xcb_free_colormap(connection_, argbVisual_.colormap);
  if (ewmhReady_) xcb_ewmh_connection_wipe(&ewmh_);
  xcb_disconnect(connection_);
}

bool X11Connection::Initialise(std::string* error) {
  screen_ = NthScreen(connection_, screenNumber_);
  if (screen_ == nullptr) {
    if (error != nullptr) *error = "the X display has no screen " + std::to_string(screenNumber_);
    return false;
  }
  // The EWMH requests are sent before our own and their replies collected after, so both sets of
  // atoms travel together instead of waiting for each other.
  xcb_intern_atom_cookie_t* ewmhCookies = xcb_ewmh_init_atoms(connection_, &ewmh_);
  InternAtoms();
  ewmhReady_ = xcb_ewmh_init_atoms_replies(&ewmh_, ewmhCookies, nullptr) != 0;
  if (!ewmhReady_) {
    if (error != nullptr) *error = "the X server refused the window manager atoms";
    return false;
  }
  QueryExtensions();
  keySymbols_ = xcb_key_symbols_alloc(connection_);
  // The server states the limit in units of four bytes: 65535 units are 262140 bytes.
  maximumRequestBytes_ = xcb_get_maximum_request_length(connection_) * 4;
  FindVisuals();
  return true;
}

void X11Connection::InternAtoms() {
  // Screen 0 gives WM_S0. The string must live as long as the name table, which keeps a pointer
  // into it.
  const std::string windowManager = "WM_S" + std::to_string(screenNumber_);
  const std::array<const char*, 10> names = {"WM_PROTOCOLS",
                                             "WM_DELETE_WINDOW",
                                             "WM_CHANGE_STATE",
                                             "WM_STATE",
                                             "_MOTIF_WM_HINTS",
                                             "COMPOUND_TEXT",
                                             windowManager.c_str(),
                                             "_NET_STARTUP_ID",
                                             "_NET_STARTUP_INFO_BEGIN",
                                             "_NET_STARTUP_INFO"};
  // All requests go out before the first reply is awaited, which costs about one round trip
  // instead of one per atom. Names and targets are matched by position alone, so a new atom must
  // be added at the same place in both arrays.
  std::array<xcb_intern_atom_cookie_t, names.size()> cookies;
  for (std::size_t i = 0; i < names.size(); ++i) {
    cookies[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(names[i])),
                                 names[i]);
  }
  std::array<xcb_atom_t*, names.size()> targets = {&atoms_.wmProtocols,
                                                   &atoms_.wmDeleteWindow,
                                                   &atoms_.wmChangeState,
                                                   &atoms_.wmState,
                                                   &atoms_.motifWmHints,
                                                   &atoms_.compoundText,
                                                   &atoms_.windowManagerSelection,
                                                   &atoms_.startupId,
                                                   &atoms_.startupInfoBegin,
                                                   &atoms_.startupInfo};
  for (std::size_t i = 0; i < names.size(); ++i) *targets[i] = Intern(connection_, cookies[i]);
}

void X11Connection::QueryExtensions() {
  // Prefetching sends the three queries together; the lookups below then wait only for answers
  // already on their way. Extension data belongs to xcb's cache and is not freed, unlike the
  // version reply.
  xcb_prefetch_extension_data(connection_, &xcb_shm_id);
  xcb_prefetch_extension_data(connection_, &xcb_shape_id);
  xcb_prefetch_extension_data(connection_, &xcb_randr_id);
  if (const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
      shm != nullptr && shm->present) {
    // Without the extension the base stays -1, which is what HasShm() tests.
    shmEventBase_ = shm->first_event;
  }
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection_, &xcb_shape_id);
  hasShape_ = shape != nullptr && shape->present;
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
  if (randr != nullptr && randr->present) {
    // Monitors came with RandR 1.5.
    xcb_randr_query_version_reply_t* version = xcb_randr_query_version_reply(
        connection_, xcb_randr_query_version(connection_, 1, 5), nullptr);
    // Version 1.4 fails both tests, 1.5 passes the second and any 2.x the first.
    hasRandrMonitors_ =
        version != nullptr && (version->major_version > 1 || version->minor_version >= 5);
    std::free(version);
  }
}

// Meaningful only while HasShm() is true, since it adds to the event base.
std::uint8_t X11Connection::ShmCompletionType() const {
  return static_cast<std::uint8_t>(shmEventBase_ + XCB_SHM_COMPLETION);
}

void X11Connection::FindVisuals() {
  for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screen_); depths.rem > 0;
       xcb_depth_next(&depths)) {
    std::uint8_t depth = depths.data->depth;
    for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data);
         visuals.rem > 0; xcb_visualtype_next(&visuals)) {
      PixelLayout layout;
      if (!LayoutOf(connection_, *visuals.data, depth, &layout)) continue;
      // The root's visual becomes the default one even if it is 32 bits deep. Of the other 32-bit
      // visuals the first with full channels is kept; the id test stops later ones from replacing
      // it.
      if (visuals.data->visual_id == screen_->root_visual && depth == screen_->root_depth) {
        defaultVisual_ = WindowVisual{visuals.data->visual_id, depth, XCB_NONE, layout};
      } else if (depth == 32 && FullChannels(layout) && argbVisual_.id == 0) {
        argbVisual_ = WindowVisual{visuals.data->visual_id, depth, XCB_NONE, layout};
      }
    }
  }
}

// A visual other than the root's needs a colormap of its own.
WindowVisual& X11Connection::WithColormap(WindowVisual& visual) {
  // Works on the stored member through the reference, so later calls reuse the same colormap and
  // the destructor can free it.
  if (visual.colormap == XCB_NONE) {
    visual.colormap = xcb_generate_id(connection_);
    xcb_create_colormap(connection_, XCB_COLORMAP_ALLOC_NONE, visual.colormap, screen_->root,
                        visual.id);
  }
  return visual;
}

WindowVisual X11Connection::OpaqueVisual() {
  // An id of 0 means that FindVisuals() found no such visual. The last resort keeps the root's id
  // and depth, with 0 bytes per pixel marking a black and white bitmap.
  if (defaultVisual_.id != 0 && FullChannels(defaultVisual_.layout)) return defaultVisual_;
  if (argbVisual_.id != 0) return WithColormap(argbVisual_);
  if (defaultVisual_.id != 0) return defaultVisual_;
  PixelLayout bitmap;
  bitmap.bytes = 0;
  return WindowVisual{screen_->root_visual, screen_->root_depth, XCB_NONE, bitmap};
}

// Waits for the server's answer. A failed request counts as not owned.
bool X11Connection::SelectionOwned(xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, selection), nullptr);
  bool owned = reply != nullptr && reply->owner != XCB_NONE;
  std::free(reply);
  return owned;
}

WindowVisual X11Connection::TopLevelVisual() {
  // A compositor announces itself by owning _NET_WM_CM_Sn for the screen. Without a 32-bit visual
  // the answer would not matter, so the first test saves the round trip.
  if (argbVisual_.id == 0 || !SelectionOwned(ewmh_._NET_WM_CM_Sn[screenNumber_])) {
    return OpaqueVisual();
  }
  return WithColormap(argbVisual_);
}

void X11Connection::AskTime() {
  // The window is made once, on first use. It is input-only, one pixel large, outside the screen
  // and not mapped, and exists just to receive property events.
  if (clock_ == XCB_NONE) {
    clock_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, clock_, screen_->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
  }
  // Appending zero bytes changes nothing in the property, yet the server still reports it with a
  // PropertyNotify that carries its time. The request waits in the output buffer until the
  // connection is flushed.
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, clock_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                      8, 0, nullptr);
}

}  // namespace platform
