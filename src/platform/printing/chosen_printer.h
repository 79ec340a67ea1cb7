#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

// A default printer the user chose for this computer, by its name and
// instance (empty for none).
struct ChosenPrinter {
  QByteArray name;
  QByteArray instance;
};

// The default printer the user chose, looked for where libcups looks: LPDEST,
// else PRINTER unless it says "lp", else the first "Default" line of the
// user's lpoptions (~/.cups/lpoptions, root's too) and then of the system's
// (CUPS_SERVERROOT, else /etc/cups). None when the user chose none, so the
// print service's own default counts. Only regular files are read, without
// waiting on them.
std::optional<ChosenPrinter> chosenPrinter();

// The paper ("media") the user chose for a printer in those files, the
// user's own over the system's, as libcups merges them; empty for none.
QByteArray chosenPaper(const QByteArray& name, const QByteArray& instance);

}  // namespace platform
