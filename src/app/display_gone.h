#pragma once

// When the display goes away while the program runs (a logout, a display
// server that crashed), Qt's X platform warns, may warn again about what it
// was drawing, and ends the program with exit(1) from inside the event loop.

// What the user is told instead, on one line.
inline constexpr const char* kDisplayGoneMessage = "quivlo-bingo: the display went away, so the program has ended";

// Once the QApplication is made: keeps Qt's X connection (if it runs on X)
// in sight until the QApplication goes; where Xlib, which Qt uses too, meets
// the broken connection first, the program ends as below all the same.
// `finish` (when given) is what is to end properly all the same, as it
// would at a quit: it is done, bounded, on this thread, before the program
// ends as the display went away, whichever way that is seen (a message of
// Qt's, Qt's own exit, Xlib). Never on another thread: it may wait for that
// one.
void watchTheDisplay(void (*finish)() = nullptr);

// Qt's X connection has broken: the display has gone.
bool displayWentAway();

// On the thread that watches the display: does the `finish` given to
// watchTheDisplay, tells kDisplayGoneMessage, once, and ends the program with
// status 1. On any other thread: leaves the end to that thread, which meets
// the broken connection too; only if it has not ended the program well
// after any `finish` could have, ends it here, with no `finish`.
[[noreturn]] void endAsTheDisplayWentAway();

// Registers an exit handler that ends the program at once, with status 1, on
// any exit() but main's own return. Exit handlers and the destructors of
// function-local statics run in the reverse order of their registration, so
// it is registered (again) once such statics are made: their destructors
// would destroy windows and services after parts of Qt that they use are
// gone, and crash.
void endAtOnceOnExitFromWithin();

// Called as main returns: from then on the program ends the usual way.
void endingNormally();
