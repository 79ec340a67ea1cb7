#pragma once

// When the display goes away while the program runs (a logout, a display
// server that crashed), Qt's X platform ends the program with exit(1) from
// inside the event loop, after a one-line warning.

// Registers an exit handler that ends the program at once, with status 1, on
// any exit() but main's own return. Exit handlers and the destructors of
// function-local statics run in the reverse order of their registration, so
// it is registered (again) once such statics are made: their destructors
// would destroy windows and services after parts of Qt that they use are
// gone, and crash.
void endAtOnceOnExitFromWithin();

// Called as main returns: from then on the program ends the usual way.
void endingNormally();

// Once the QApplication is made: a broken X connection that Xlib meets
// first is told on one line, where Qt's handler and Xlib's would write three.
void tellXlibBrokenConnectionOnOneLine();
