#include "printing.h"

#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>
#include <memory>
#include <utility>

#include <cups/cups.h>

#include "form.h"

namespace platform {
namespace {

// The window is drawn at three times its screen size, so that the printed
// page is sharp at the size of a sheet of paper.
constexpr qreal kPrintPixelRatio = 3.0;

PrintTarget& target() {
  static PrintTarget instance;
  return instance;
}

PrintNotice& notice() {
  static PrintNotice instance;
  return instance;
}

// One box at a time: a new notice replaces an old one still on the screen.
void showMessageBox(const QString& message) {
  static QPointer<QMessageBox> box;
  if (box) box->close();
  box = new QMessageBox(QMessageBox::Information, QStringLiteral("Printing"), message, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

void tell(PrintOutcome outcome) {
  const QString message = outcome == PrintOutcome::NoPrinter
                              ? QStringLiteral("No printer is set up, so nothing was printed.\n"
                                               "Set up a printer, then print again.")
                              : QStringLiteral("The printer did not take the page, so nothing was printed.\n"
                                               "Check the printer, then print again.");
  if (notice()) notice()(outcome, message);
  else showMessageBox(message);
}

// The printer the page goes to, or null when there is none.
std::unique_ptr<QPrinter> makePrinter(const PrintTarget& where) {
  switch (where.kind) {
    case PrintTarget::Kind::NoPrinter:
      return nullptr;
    case PrintTarget::Kind::PdfFile: {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(where.pdfFile);
      return printer;
    }
    case PrintTarget::Kind::DefaultPrinter:
      break;
  }
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) return nullptr;
  return std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
}

// Whether a printer takes jobs now. A system queue can be set to refuse them,
// and the print engine does not say when it did; pages to a file always go.
bool takesJobs(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return true;
  cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.printerName().toLocal8Bit().constData(), nullptr);
  if (queue == nullptr) return true;  // not a queue the spooler knows: let the print engine try
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", queue->num_options, queue->options);
  const bool takes = accepting == nullptr || std::strcmp(accepting, "false") != 0;
  cupsFreeDests(1, queue);
  return takes;
}

// The image scaled to fit the page's printable area, its aspect kept, centred.
bool printImage(QPrinter& printer, const QImage& image) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  const QSizeF size = QSizeF(image.size()).scaled(page, Qt::KeepAspectRatio);
  const QRectF place(QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, image);
  return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

PrintOutcome printForm(const Form& form) {
  const std::unique_ptr<QPrinter> printer = makePrinter(target());
  PrintOutcome outcome = PrintOutcome::NoPrinter;
  if (printer && !takesJobs(*printer)) {
    outcome = PrintOutcome::Failed;
  } else if (printer) {
    printer->setDocName(form.caption());
    printer->setFullPage(false);
    outcome = printImage(*printer, form.grab(kPrintPixelRatio)) ? PrintOutcome::Printed : PrintOutcome::Failed;
  }
  if (outcome != PrintOutcome::Printed) tell(outcome);
  return outcome;
}

PrintTarget setPrintTarget(PrintTarget where) { return std::exchange(target(), std::move(where)); }

PrintNotice setPrintNotice(PrintNotice replacement) { return std::exchange(notice(), std::move(replacement)); }

}  // namespace platform
