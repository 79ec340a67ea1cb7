#pragma once

#include <QImage>
#include <QString>
#include <chrono>
#include <functional>

#include "printing.h"

namespace platform {

// When to stop waiting on the print service: at a deadline, or as soon as
// `givenUp` says so (the page is no longer wanted, the program is ending).
struct SpoolerBounds {
  std::chrono::steady_clock::time_point deadline;
  std::function<bool()> givenUp;

  bool over() const { return std::chrono::steady_clock::now() >= deadline || (givenUp && givenUp()); }
};

// Sends a picture as one PDF page, on the default printer's own paper, to the
// default printer of the print service (libcups: CUPS_SERVER, client.conf,
// lpoptions, as every program on this computer finds it). Every wait on the
// service ends within the bounds; a job that was made and could not be
// completed is cancelled. Blocks: call it off the user-interface thread.
PrintOutcome printOnDefaultPrinter(const QImage& picture, const QString& title, const SpoolerBounds& bounds);

}  // namespace platform
