#pragma once

#include <QWidget>

#include "picture.h"

namespace platform {

class Form;

// The top-level widget of a window: its client area, with the background.
class FormWindow : public QWidget {
 public:
  FormWindow(Form& form, Qt::WindowFlags flags);
  void setBackground(Artwork art) { background_ = std::move(art); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Form& form_;
  Artwork background_;
};

}  // namespace platform
