#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <chrono>

#include "printing.h"

namespace platform {

// When to stop waiting on the print service: at a deadline, or as soon as
// the page is no longer wanted, or the program is ending.
struct SpoolerBounds {
  std::chrono::steady_clock::time_point deadline;
  const std::atomic<bool>* abandoned = nullptr;  // may be null
  const std::atomic<bool>* ending = nullptr;     // may be null

  bool given() const { return (abandoned && *abandoned) || endingNow(); }
  bool endingNow() const { return ending && *ending; }
  bool over() const { return std::chrono::steady_clock::now() >= deadline || given(); }
};

// Sends a picture as one PDF page, on the default printer's own paper, to the
// default printer of the print service (libcups: CUPS_SERVER, client.conf,
// lpoptions, as every program on this computer finds it). Every wait on the
// service ends within the bounds; a job that was made and could not be
// completed is cancelled; no password is asked. Blocks: call it off the
// user-interface thread.
PrintOutcome printOnDefaultPrinter(const QImage& picture, const QString& title, const SpoolerBounds& bounds);

}  // namespace platform
