#pragma once

#include <QString>

namespace platform {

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

}  // namespace platform
