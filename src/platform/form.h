#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "control.h"
#include "picture.h"

namespace platform {

class FormWindow;
class Timer;

struct FormStyle {
  QString caption;
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
  bool minimizeBox = true;
  Artwork background;  // none: plain white
};

// The frame around a window's client area, in twips: the outer size of a
// window is its client size plus these.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 375;

// The base of every window: a fixed-size top-level window with a caption
// and a background picture, holding its controls. Windows are created,
// loaded and closed through Forms; a window is loaded while it exists.
class Form : public Container {
 public:
  Form(const QString& name, const FormStyle& style);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The window's name is its class name; it stays readable after closing.
  const QString& name() const { return name_; }
  bool loaded() const { return loaded_; }

  QString caption() const;
  void setCaption(const QString& caption);

  int outerWidth() const { return clientWidth_ + kFrameWidthTwips; }
  int outerHeight() const { return clientHeight_ + kFrameHeightTwips; }
  void setOuterWidth(int twips);
  void setOuterHeight(int twips);
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }

  // Makes the window visible; it is centred on the screen the first time.
  void show();
  void hide();
  bool visible() const;
  void setVisible(bool visible);

  // Closes (unloads) the window: hidden, its timers stopped and out of the
  // list of loaded windows at once; the object itself is freed once the
  // running handler has returned. Closing a closed window does nothing.
  void unload();

  QWidget* host() const override;
  QWidget* topLevel() const;
  // The client area as a picture, at the given device pixel ratio.
  QImage grab(qreal devicePixelRatio = 1.0) const;

 protected:
  // The window's Load; runs once, when the window is loaded.
  virtual void Form_Load() {}
  // A close from the title bar; by default the window closes.
  virtual void titleBarClose() { unload(); }

 private:
  friend class Forms;
  friend class FormWindow;
  friend class Timer;

  void applySize();

  QString name_;
  int clientWidth_;
  int clientHeight_;
  bool loaded_ = true;
  bool shownOnce_ = false;
  std::unique_ptr<FormWindow> window_;
  std::vector<Timer*> timers_;
};

}  // namespace platform
