#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

namespace platform {

// One PDF page holding a picture: scaled to fit the page's printable area,
// its aspect kept, centred. Empty if the page could not be made. Safe to call
// off the user-interface thread.
QByteArray pdfPage(const QImage& picture, const QPageLayout& layout, const QString& title);

// The page used where no printer names a paper: the paper of the user's
// locale (LC_PAPER), A4 where it names none, with margins of a quarter of
// an inch.
QPageLayout usualPageLayout();

// A paper size and margins in hundredths of a millimetre, as the print
// service gives them.
QPageLayout pageLayoutOf(int width, int length, int left, int bottom, int right, int top);

}  // namespace platform
