#include "print_notice.h"

#include <QEvent>
#include <QKeyEvent>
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

// The box the notices are told in. It knows whether it has been on the
// screen, so that a box the window manager or anyone else has taken out of
// sight since is told apart from one on its way there. A key held down is
// no answer: its repeats (a key whose release went astray repeats as well)
// would close every box the moment it showed.
class NoticeBox : public QMessageBox {
 public:
  NoticeBox() : QMessageBox(QMessageBox::Information, QStringLiteral("Printing"), QString(), QMessageBox::Ok) {
    // A printer's name is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    winId();
    windowHandle()->installEventFilter(this);
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(this);
  }

  // Shown, and yet not on the screen: minimized, or gone from it after it
  // was there (hidden with the window it was kept above, unmapped, its
  // window destroyed).
  bool outOfSight() const {
    if (!isVisible()) return false;
    return isMinimized() || (beenInSight_ && !windowHandle()->isExposed());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
        if (watched == windowHandle() && windowHandle()->isExposed()) beenInSight_ = true;
        break;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (heldDown(*static_cast<QKeyEvent*>(event))) {
          event->accept();
          return true;
        }
        break;
      default:
        break;
    }
    return QMessageBox::eventFilter(watched, event);
  }

 private:
  // A repeat of a key held down. On X a repeat comes as a release and a
  // press at the same moment, which Qt does not always tell as a repeat.
  bool heldDown(const QKeyEvent& key) {
    if (key.isAutoRepeat()) return true;
    if (key.type() == QEvent::KeyRelease) {
      released_ = {key.key(), key.timestamp()};
      return false;
    }
    return released_ == std::pair{key.key(), key.timestamp()};
  }

  bool beenInSight_ = false;
  // The key last released, and when.
  std::pair<int, quint64> released_{Qt::Key_unknown, 0};
};

struct Notices {
  QPointer<NoticeBox> box;
  std::vector<Told> told;
};

Notices& notices() {
  static Notices instance;
  return instance;
}

NoticeBox* newBox() {
  auto* box = new NoticeBox;
  // Closed, it is gone for what comes next, though Qt deletes it later.
  QObject::connect(box, &QDialog::finished, [box] {
    if (notices().box != box) return;
    notices().box = nullptr;
    notices().told.clear();
  });
  return box;
}

// Keeps the box above the window and centred on it, while the window is on
// the screen: a box kept above a minimized window is hidden with it. The box
// is no child of the window, so that closing the window does not take the
// box with it.
void placeOver(QMessageBox& box, QWidget* over) {
  box.adjustSize();
  const bool inSight = over && over->isVisible() && !over->isMinimized();
  box.windowHandle()->setTransientParent(inSight ? over->windowHandle() : nullptr);
  if (!inSight) return;
  const QRect frame = over->frameGeometry();
  box.move(frame.center() - QPoint(box.width() / 2, box.height() / 2));
}

}  // namespace

void showPrintNotice(PrintOutcome outcome, const QString& message, QWidget* over) {
  Notices& state = notices();
  if (!state.box) state.told.clear();
  const bool known =
      std::any_of(state.told.begin(), state.told.end(), [&message](const Told& t) { return t.message == message; });
  if (!known) {
    std::erase_if(state.told, [](const Told& t) { return t.outcome != PrintOutcome::MaybePrinted; });
    state.told.push_back({outcome, message});
  }
  // A box out of sight is not brought back, which not every window manager
  // allows, but replaced: a new one is shown wherever the old one was left.
  const bool fresh = !state.box || state.box->outOfSight();
  if (fresh) {
    const QPointer<NoticeBox> old = state.box;
    state.box = newBox();
    if (old) old->close();
  }
  if (fresh || !known) {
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
