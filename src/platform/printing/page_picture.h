#pragma once

#include <QByteArray>
#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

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

 private:
  QByteArray pixels_;
  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  qsizetype bytesPerLine_ = 0;
  qreal pixelRatio_ = 1.0;
};

// A page's picture while the page waits for its turn: as it was taken at the
// click, until it is packed small; then packed. Safe to use from any thread.
class PagePicture {
 public:
  explicit PagePicture(QImage taken);
  ~PagePicture();
  PagePicture(const PagePicture&) = delete;
  PagePicture& operator=(const PagePicture&) = delete;

  // How many page pictures are held at their full size right now, in all.
  static int heldAtFullSize();

  // Packs the picture, if it is still as it was taken.
  void pack();
  // The picture at its full size, to make the page of; the full-size picture
  // is not kept any longer.
  QImage take();

 private:
  // Lets go of the full-size picture; the mutex is held.
  QImage letGo();

  std::mutex mutex_;
  QImage taken_;
  PackedPicture packed_;
};

// Packs the pictures of waiting pages on a thread of its own, so that the
// click that takes a picture need not wait for it.
class PicturePacker {
 public:
  PicturePacker();
  // Packs what is left, and ends the thread.
  ~PicturePacker();
  PicturePacker(const PicturePacker&) = delete;
  PicturePacker& operator=(const PicturePacker&) = delete;

  // Hands a picture over to be packed. While a couple of pictures already
  // wait for the thread, this one is packed at once, so that however fast
  // the pages come, only a few full-size pictures are held.
  void submit(std::shared_ptr<PagePicture> picture);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<PagePicture>> waiting_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace platform
