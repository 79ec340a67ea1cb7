#include "print_page.h"

#include <langinfo.h>
#include <locale.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdint>

namespace platform {
namespace {

// Fine enough that the placement of the picture is exact to a hair; the
// picture itself goes into the file at its own resolution.
constexpr int kPageResolution = 300;

constexpr qreal kUsualMarginMm = 6.35;

// The paper of the user's locale (LC_ALL, else LC_PAPER, else LANG), as the
// C library tells it; A4 where it tells none.
QPageSize localePaper() {
#ifdef __GLIBC__
  if (const locale_t paper = ::newlocale(LC_PAPER_MASK, "", nullptr)) {
    // The C library gives the sizes in millimetres, as a number in place of the text.
    auto millimetres = [paper](nl_item item) {
      return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(item, paper)));
    };
    const std::uint32_t width = millimetres(_NL_PAPER_WIDTH);
    const std::uint32_t height = millimetres(_NL_PAPER_HEIGHT);
    ::freelocale(paper);
    constexpr std::uint32_t kLargest = 10000;
    if (width > 0 && height > 0 && width < kLargest && height < kLargest)
      return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  }
#endif
  return QPageSize(QPageSize::A4);
}

}  // namespace

QByteArray pdfPage(const QImage& picture, const QPageLayout& layout, const QString& title) {
  QByteArray pdf;
  QBuffer out(&pdf);
  if (picture.isNull() || !out.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&out);
    writer.setResolution(kPageResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("quivlo-bingo"));
    if (!writer.setPageLayout(layout)) return {};
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    // The painter's origin is the top left of the printable area.
    const QSizeF area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    const QSizeF size = QSizeF(picture.size()).scaled(area, Qt::KeepAspectRatio);
    const QRectF place(QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture);
    if (!painter.end()) return {};
  }
  return pdf;
}

QPageLayout usualPageLayout() {
  return QPageLayout(localePaper(), QPageLayout::Portrait,
                     QMarginsF(kUsualMarginMm, kUsualMarginMm, kUsualMarginMm, kUsualMarginMm), QPageLayout::Millimeter);
}

QPageLayout pageLayoutOf(int width, int length, int left, int bottom, int right, int top) {
  if (width <= 0 || length <= 0) return usualPageLayout();
  const QPageSize size(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  QPageLayout layout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
  // Margins the paper cannot hold are left out rather than failing the page.
  layout.setMargins(QMarginsF(left / 100.0, top / 100.0, right / 100.0, bottom / 100.0));
  return layout;
}

}  // namespace platform
