#pragma once

// What tests change of printing: where pages go, how long they wait, and
// how the user is told. The program itself never calls these.
#include <QString>
#include <functional>

#include "print_outcome.h"
#include "print_target.h"
#include "print_waits.h"

namespace platform {

// Sets where pages go (the default printer unless tests say otherwise);
// returns the target it replaced. A page takes the target of its own call.
PrintTarget setPrintTarget(PrintTarget target);

// Sets the waits for pages handed over from now on; returns the ones replaced.
PrintWaits setPrintWaits(PrintWaits waits);

// Tells the user why a page was not printed. By default a small message box
// that does not wait for an answer (notices of one kind that come together
// share one box); tests record the message instead.
using PrintNotice = std::function<void(PrintOutcome outcome, const QString& message)>;
// Replaces the notice (null brings back the message box); returns the one it replaced.
PrintNotice setPrintNotice(PrintNotice notice);

}  // namespace platform
