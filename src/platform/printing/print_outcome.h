#pragma once

#include <QString>

namespace platform {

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

// What the user is told of an outcome other than Printed.
QString printMessage(const PrintResult& result);

}  // namespace platform
