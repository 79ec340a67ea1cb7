#pragma once

#include <QString>
#include <functional>

namespace platform {

class Form;

// How printing a window ended.
enum class PrintOutcome {
  Printed,    // the page went to the printer (or the PDF file)
  NoPrinter,  // the print service has no default printer: nothing was printed
  NoService,  // the print service is not running or does not answer: nothing was printed
  Failed,     // the printer would not take the page: nothing was printed
};

// Prints a window's client area as an image on one page of the default
// printer: on the printer's own paper, scaled to fit, its aspect kept,
// centred; no dialog is asked. The picture is taken at once and the call
// returns; the page goes to the print service in the background, in the
// order of the calls. If nothing could be printed, the user is told why by
// the print notice, which does not block, within 30 seconds of the call.
void printForm(const Form& form);

// The number of pages handed over whose outcome is not known yet.
int printsOnTheirWay();

// At the end of the program: lets the pages on their way go out for a
// moment, then gives up on the rest. Returns within about two seconds.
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

// Tells the user why a page was not printed. By default a small message box
// that does not wait for an answer; tests record the message instead.
using PrintNotice = std::function<void(PrintOutcome outcome, const QString& message)>;
// Replaces the notice (null brings back the message box); returns the one it replaced.
PrintNotice setPrintNotice(PrintNotice notice);

}  // namespace platform
