#pragma once

namespace platform {

class Form;

// Prints a window's client area as an image on one page of the default
// printer: on the printer's own paper, scaled to fit, its aspect kept,
// centred; no dialog is asked. The picture is taken at once and the call
// returns; the page goes to the print service in the background, in the
// order of the calls. Unless the page was printed, the user is told why by
// the print notice, which does not block, within the notice wait of the
// page's turn, over `teller` (the window the user printed from; the form
// itself when null) while that is open.
void printForm(const Form& form, const Form* teller = nullptr);

// The number of pages handed over whose outcome is not known yet.
int printsOnTheirWay();

// At the end of the program: lets the pages on their way go out for a
// moment, then gives up on the rest. Returns within about two seconds; a
// page being cleared up (a job taken off the service's queue again) keeps
// its own few seconds for it. Also at an exit() from within, where it is
// done as printing's state goes; later calls do nothing.
void finishPrinting();

}  // namespace platform
