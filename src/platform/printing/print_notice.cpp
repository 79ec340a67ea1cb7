#include "print_notice.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Told {
  PrintOutcome outcome;
  QString message;
};

struct NoticeBox {
  QPointer<QMessageBox> box;
  std::vector<Told> told;
};

NoticeBox& notices() {
  static NoticeBox instance;
  return instance;
}

QMessageBox* newBox() {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Printing"), QString(), QMessageBox::Ok);
  // A printer's name is shown as it is, never read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  return box;
}

// Keeps the box above the window and centred on it. The box is no child of
// the window, so that closing the window does not take the box with it.
void placeOver(QMessageBox& box, QWidget* over) {
  box.adjustSize();
  box.winId();
  QWindow* window = over ? over->windowHandle() : nullptr;
  if (box.windowHandle()) box.windowHandle()->setTransientParent(window);
  if (!window || !over->isVisible()) return;
  const QRect frame = over->frameGeometry();
  box.move(frame.center() - QPoint(box.width() / 2, box.height() / 2));
}

}  // namespace

void showPrintNotice(PrintOutcome outcome, const QString& message, QWidget* over) {
  NoticeBox& state = notices();
  if (!state.box) state.told.clear();
  const bool known =
      std::any_of(state.told.begin(), state.told.end(), [&message](const Told& t) { return t.message == message; });
  if (!known) {
    std::erase_if(state.told, [](const Told& t) { return t.outcome != PrintOutcome::MaybePrinted; });
    state.told.push_back({outcome, message});
    if (!state.box) {
      state.box = newBox();
      // Closed, it is gone for what comes next, though Qt deletes it later.
      QObject::connect(state.box, &QDialog::finished, [] {
        notices().box = nullptr;
        notices().told.clear();
      });
    }
    QStringList texts;
    for (const Told& t : state.told) texts.append(t.message);
    state.box->setText(texts.join(QStringLiteral("\n\n")));
    placeOver(*state.box, over);
  }
  // Seen again, wherever the window manager had put it.
  state.box->show();
  state.box->raise();
  state.box->activateWindow();
}

}  // namespace platform
