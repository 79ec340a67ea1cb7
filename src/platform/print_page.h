#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

namespace platform {

// A picture kept small while its page waits for its turn: its pixels
// compressed (a sheet of cards at print size, 20 MB as it is, packs into a
// few hundred KB). Packing takes a few tens of milliseconds; safe to unpack
// off the user-interface thread.
class PackedPicture {
 public:
  PackedPicture() = default;
  explicit PackedPicture(const QImage& picture);

  bool isNull() const { return pixels_.isEmpty(); }
  // The picture as it was packed; null if it cannot be unpacked.
  QImage unpack() const;
  // What it holds in memory.
  qsizetype bytes() const { return pixels_.size(); }

 private:
  QByteArray pixels_;
  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  qsizetype bytesPerLine_ = 0;
  qreal pixelRatio_ = 1.0;
};

// One PDF page holding a picture: scaled to fit the page's printable area,
// its aspect kept, centred. Empty if the page could not be made. Safe to call
// off the user-interface thread.
QByteArray pdfPage(const QImage& picture, const QPageLayout& layout, const QString& title);

// The page used where the printer names no paper of its own: the paper of
// this computer's locale (Letter in the United States, A4 elsewhere) with
// margins of a quarter of an inch.
QPageLayout usualPageLayout();

// A paper size and margins in hundredths of a millimetre, as the print
// service gives them.
QPageLayout pageLayoutOf(int width, int length, int left, int bottom, int right, int top);

}  // namespace platform
