#pragma once

#include <QString>

#include "print_outcome.h"

class QWidget;

namespace platform {

// Tells the user why a page was not printed, in a small box that does not
// wait for an answer, kept above the window the user printed from and
// centred on it (on the screen when that window is gone or minimized). One
// box holds what there is to tell: a notice already in it raises the box
// again; a notice of another cause takes the place of the one before,
// except a warning that a page may have been printed, which stays until the
// user closes the box. Every notice ends up in sight: a box that was
// minimized or taken off the screen since is replaced by a new one.
void showPrintNotice(PrintOutcome outcome, const QString& message, QWidget* over);

}  // namespace platform
