#pragma once

// When the display goes away while the program runs (a logout, a display
// server that crashed), Qt's X platform warns, may warn again about what it
// was drawing, and ends the program with exit(1) from inside the event loop.

// What the user is told instead, on one line.
inline constexpr const char* kDisplayGoneMessage = "quivlo-bingo: the display went away, so the program has ended";

// Once the QApplication is made: keeps Qt's X connection (if it runs on X)
// in sight until the QApplication goes.
void watchTheDisplay();

// Qt's X connection has broken: the display has gone.
bool displayWentAway();

// Tells kDisplayGoneMessage, once, and ends the program with status 1.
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
