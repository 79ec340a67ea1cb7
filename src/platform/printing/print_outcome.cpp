/*
 * Turns each print outcome into the text the notice box shows the user, one message per outcome,
 * with the printer's name filled in where the user needs to know it.
 */
#include "print_outcome.h"

namespace platform {

// Short lines, so that the box shows each on one line.
QString printMessage(const PrintResult& result) {
  switch (result.outcome) {
    case PrintOutcome::NoPrinter:
      return QStringLiteral("No printer is set up, so nothing was printed.\n"
                            "Set up a printer, then print again.");
    case PrintOutcome::NoDefaultPrinter:
      return QStringLiteral("No printer is chosen as the default\n"
                            "on this computer, so nothing was printed.\n"
                            "Choose a default printer, then print again.");
    // %1 becomes result.printer; no other case reads the printer name.
    case PrintOutcome::MissingPrinter:
      return QStringLiteral("The default printer chosen on this computer,\n"
                            "\"%1\", is not there,\n"
                            "so nothing was printed.\n"
                            "Choose a printer that is set up, then print again.")
          .arg(result.printer);
    case PrintOutcome::NoService:
      return QStringLiteral("The print service is not running\n"
                            "or does not answer, so nothing was printed.\n"
                            "Check that printing works on this computer,\n"
                            "then print again.");
    // The one message that does not claim nothing was printed, because the service had the page
    // before it went silent.
    case PrintOutcome::MaybePrinted:
      return QStringLiteral("The print service stopped answering\n"
                            "once it had the page,\n"
                            "so the page may have been printed.\n"
                            "Look at the printer before you print again.");
    // This case and the encryption case both send the user to whoever runs the printer, since
    // nothing the user does locally can help.
    case PrintOutcome::PasswordWanted:
      return QStringLiteral("The print service asks for a password,\n"
                            "which this program cannot give,\n"
                            "so nothing was printed.\n"
                            "Ask whoever looks after the printer\n"
                            "to let this computer print.");
    case PrintOutcome::EncryptionWanted:
      return QStringLiteral("The print service asks for an encrypted\n"
                            "connection, which could not be made,\n"
                            "so nothing was printed.\n"
                            "Ask whoever looks after the printer\n"
                            "to let this computer print.");
    case PrintOutcome::JobStopped:
      return QStringLiteral("The printer stopped the job,\n"
                            "so the page was not printed.\n"
                            "Check the printer, then print again.");
    // Failed and Printed leave the switch and get the general refusal text below.
    case PrintOutcome::Failed:
    case PrintOutcome::Printed:
      break;
  }
  // Also reached for any value outside the enumerators, since the switch has no default.
  return QStringLiteral("The printer did not take the page,\n"
                        "so nothing was printed.\n"
                        "Check the printer, then print again.");
}

}  // namespace platform
