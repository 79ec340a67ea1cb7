#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace platform {

class Form;

// How printing a window ended.
enum class PrintOutcome {
  Printed,         // the page went to the printer (or the PDF file)
  MaybePrinted,    // the service went silent after it was given the page, and cannot be asked about it
  NoPrinter,         // the print service answered that it has no printer to use: nothing was printed
  NoDefaultPrinter,  // the print service has printers, but none is the default: nothing was printed
  MissingPrinter,    // the default printer the user chose is not there: nothing was printed
  NoService,         // the print service is not running, does not answer or answers nonsense: nothing was printed
  Failed,            // the service or the printer refused the page: nothing was printed
  PasswordWanted,    // the service refused the page for want of a password: nothing was printed
  EncryptionWanted,  // the service refused the page for want of an encrypted connection: nothing was printed
  JobStopped,        // the printer stopped (aborted) the page's job, or it was cancelled: the page was not printed
};

// An outcome with the printer it concerns, where the user has to know it.
struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Printed;
  QString printer;
};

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

// Where printed pages go: the default printer; a PDF file in its place; or,
// as on a computer with no printer set up, nowhere.
struct PrintTarget {
  enum class Kind { DefaultPrinter, PdfFile, NoPrinter };
  Kind kind = Kind::DefaultPrinter;
  QString pdfFile;

  static PrintTarget defaultPrinter() { return {}; }
  static PrintTarget pdf(const QString& path) { return {Kind::PdfFile, path}; }
  static PrintTarget noPrinter() { return {Kind::NoPrinter, {}}; }
};

// Sets where pages go (the default printer unless tests say otherwise);
// returns the target it replaced. A page takes the target of its own call.
PrintTarget setPrintTarget(PrintTarget target);

// How long a page may wait on the print service, from its turn (the pages
// before it done with); and by when, from its turn, the user hears of it
// whatever the service does (for waits the first bound cannot reach; never
// sooner than the page's wait and its clearing up after). Tests shorten them.
struct PrintWaits {
  std::chrono::milliseconds service{15000};
  std::chrono::milliseconds notice{25000};
};
// Sets the waits for pages handed over from now on; returns the ones replaced.
PrintWaits setPrintWaits(PrintWaits waits);

// What the user is told of an outcome other than Printed.
QString printMessage(const PrintResult& result);

// Tells the user why a page was not printed. By default a small message box
// that does not wait for an answer (notices of one kind that come together
// share one box); tests record the message instead.
using PrintNotice = std::function<void(PrintOutcome outcome, const QString& message)>;
// Replaces the notice (null brings back the message box); returns the one it replaced.
PrintNotice setPrintNotice(PrintNotice notice);

}  // namespace platform
