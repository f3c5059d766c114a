// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_cpu.h"
#include "process_memory.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Starts a program on the X display and waits, on X events alone, for the first
// pixels it draws into its top-level window of the given title; then reads the
// program's memory and kills it (so that it never runs its close handlers).
//
//   first_frame TITLE PROGRAM [ARGUMENT...]
//
// Prints "<ms to map> <ms to first frame> <peak RSS KiB> <RSS KiB> <CPU ms>",
// times counted from just before the program is started, CPU time being what
// the program's threads had used by the first frame. The first frame is the first
// DAMAGE report on the window: the server paints nothing itself into a window
// without a background, so the first damage is the program's own drawing.
// Exits 1 when the program ends or nothing is drawn within a minute.

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMilliseconds = 60000;
constexpr int kChildCheckMilliseconds = 50;

bool StartDamage(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
  if (extension == nullptr || !extension->present) return false;
  // The server refuses DAMAGE requests until the client has told it which version it speaks.
  xcb_damage_query_version_reply_t* reply = xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr);
  if (reply == nullptr) return false;
  std::free(reply);
  return true;
}

void WatchDamage(xcb_connection_t* connection, xcb_window_t window) {
  xcb_damage_create(connection, xcb_generate_id(connection), window,
                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(connection);
}

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) return {};
  std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return title;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Start(char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The timings own stdout; the program's chatter would only interleave with them.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::perror("/dev/null");
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

// The next X event, or null when the program has ended or time is up.
xcb_generic_event_t* NextEvent(xcb_connection_t* connection, pid_t child, Clock::time_point start) {
  pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return event;
    if (xcb_connection_has_error(connection)) return nullptr;
    if (waitpid(child, nullptr, WNOHANG) == child) return nullptr;
    if (MillisecondsSince(start) > kTimeoutMilliseconds) return nullptr;
    poll(&display, 1, kChildCheckMilliseconds);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame TITLE PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const std::string_view title = argv[1];
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 2;
  }
  if (!StartDamage(connection)) {
    std::fprintf(stderr, "first_frame: the display has no DAMAGE extension\n");
    return 2;
  }
  const std::uint8_t damageNotify =
      xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  const Clock::time_point start = Clock::now();
  const pid_t child = Start(argv + 2);
  double mapped = -1;
  double drawn = -1;
  while (drawn < 0) {
    xcb_generic_event_t* event = NextEvent(connection, child, start);
    if (event == nullptr) break;
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Watching from creation on: the program may draw before a map report reaches us.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root) WatchDamage(connection, created->window);
    } else if (type == XCB_MAP_NOTIFY) {
      const double at = MillisecondsSince(start);
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (mapped < 0 && WindowTitle(connection, map->window) == title) mapped = at;
    } else if (type == damageNotify) {
      const double at = MillisecondsSince(start);
      const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (WindowTitle(connection, damage->drawable) == title) drawn = at;
    }
    std::free(event);
  }
  const ProcessMemory memory = ReadProcessMemory(child);
  const double cpu = static_cast<double>(ProcessCpuNanoseconds(child)) / 1e6;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  if (drawn < 0) {
    std::fprintf(stderr, "first_frame: no frame drawn by %s\n", argv[2]);
    return 1;
  }
  std::printf("%.1f %.1f %ld %ld %.1f\n", mapped, drawn, memory.peakResidentKib, memory.residentKib,
              cpu);
  return 0;
}
