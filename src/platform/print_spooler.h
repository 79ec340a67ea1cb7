#pragma once

#include <QString>
#include <atomic>
#include <chrono>

#include "page_picture.h"
#include "printing.h"

namespace platform {

// When to stop waiting on the print service: at a deadline, or as soon as
// the page is no longer wanted, or the program is ending.
struct SpoolerBounds {
  std::chrono::steady_clock::time_point deadline;
  const std::atomic<bool>* abandoned = nullptr;  // may be null
  const std::atomic<bool>* ending = nullptr;     // may be null

  bool programEnding() const { return ending && *ending; }
  // Nobody waits for the page any more: it was given up on, or the program is ending.
  bool unwanted() const { return (abandoned && *abandoned) || programEnding(); }
  bool spent() const { return std::chrono::steady_clock::now() >= deadline || unwanted(); }
};

// Sends a picture as one PDF page, on the default printer's own paper, to the
// default printer of the print service (libcups: CUPS_SERVER, client.conf;
// the default the user chose, else the service's own). Every wait on the
// service ends within the bounds; the cause told is the one the service gave,
// or its silence; `sent` is set once the page itself is on its way. A job
// that was made and is known to be without its page is cancelled; no
// password is asked. Blocks: call it off the user-interface thread.
PrintResult printOnDefaultPrinter(PagePicture& picture, const QString& title, const SpoolerBounds& bounds,
                                  std::atomic<bool>& sent);

}  // namespace platform
