/*
 * Implements the window base: a Form owns a FormWindow widget that paints a white ground and the
 * background picture, and hands title-bar closes back to the Form. Sizes are kept in twips as
 * client dimensions and applied as a fixed pixel size; outer sizes are the client size plus the
 * frame constants. Unloading hides the window, stops its registered timers and reports it to
 * Forms, after which show and hide do nothing.
 */
#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "form_window.h"
#include "forms.h"
#include "timer.h"

namespace platform {

FormWindow::FormWindow(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // White goes down first because the opaque-paint attribute means Qt clears nothing before this
  // handler draws.
  painter.fillRect(rect(), Qt::white);
  if (!background_) return;
  // The background keeps its own size, drawn from the top-left corner.
  painter.drawImage(QPointF(0, 0), background_(devicePixelRatioF()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window decides what its title-bar button does.
  event->ignore();
  form_.titleBarClose();
}

namespace {

Qt::WindowFlags flagsFor(const FormStyle& style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

Form::Form(const QString& name, const FormStyle& style)
    : name_(name),
      clientWidth_(style.clientWidth),
      clientHeight_(style.clientHeight),
      window_(std::make_unique<FormWindow>(*this, flagsFor(style))) {
  window_->setBackground(style.background);
  window_->setWindowTitle(style.caption);
  window_->setObjectName(name);
  applySize();
}

Form::~Form() = default;

QString Form::caption() const { return window_->windowTitle(); }

void Form::setCaption(const QString& caption) { window_->setWindowTitle(caption); }

void Form::setOuterWidth(int twips) {
  // Example: an outer width of 4920 twips gives a client width of 4800.
  clientWidth_ = twips - kFrameWidthTwips;
  applySize();
}

void Form::setOuterHeight(int twips) {
  clientHeight_ = twips - kFrameHeightTwips;
  applySize();
}

void Form::applySize() { window_->setFixedSize(toPixels(clientWidth_), toPixels(clientHeight_)); }

void Form::show() { setVisible(true); }

void Form::hide() { setVisible(false); }

bool Form::visible() const { return window_->isVisible(); }

void Form::setVisible(bool visible) {
  if (!loaded_) return;
  // Centring happens only on the first show, so a window the user has moved stays where it is
  // afterwards.
  if (visible && !shownOnce_) {
    shownOnce_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
    }
  }
  window_->setVisible(visible);
}

void Form::unload() {
  if (!loaded_) return;
  window_->hide();
  for (Timer* timer : timers_) timer->setEnabled(false);
  loaded_ = false;
  Forms::closed(*this);
}

QWidget* Form::host() const { return window_.get(); }

QWidget* Form::topLevel() const { return window_.get(); }

QImage Form::grab(qreal devicePixelRatio) const {
  QImage image(window_->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  window_->render(&image);
  return image;
}

}  // namespace platform
