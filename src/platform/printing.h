#pragma once

#include <QString>
#include <functional>

namespace platform {

class Form;

// How printing a window ended.
enum class PrintOutcome {
  Printed,    // the page went to the printer (or the PDF file)
  NoPrinter,  // there is no default printer: nothing was printed
  Failed,     // the printer would not take the page: nothing was printed
};

// Prints a window's client area as an image on one page of the default
// printer: scaled to fit the page, its aspect kept, centred. The page goes to
// the spooler and the call returns; no dialog is asked. If nothing could be
// printed, the user is told so by the print notice, which does not block, and
// nothing else happens: the window and its contents stay as they are.
PrintOutcome printForm(const Form& form);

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
// returns the target it replaced.
PrintTarget setPrintTarget(PrintTarget target);

// Tells the user why a page was not printed. By default a small message box
// that does not wait for an answer; tests record the message instead.
using PrintNotice = std::function<void(PrintOutcome outcome, const QString& message)>;
// Replaces the notice (null brings back the message box); returns the one it replaced.
PrintNotice setPrintNotice(PrintNotice notice);

}  // namespace platform
