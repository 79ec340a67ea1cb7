/*
 * Lets a page picture be packed on a background thread while its page may take it at any moment.
 * PagePicture holds either the raw image or the packed form under one mutex. PicturePacker runs
 * one worker that packs submitted pictures in order, and packs on the caller's thread once the
 * queue holds limit entries.
 */
#include "page_picture.h"

#include <utility>

namespace platform {

void PagePicture::pack() {
  QImage picture;
  {
    const std::lock_guard lock(mutex_);
    picture = taken_;  // shared, not copied
  }
  if (picture.isNull()) return;
  // Packing runs outside the lock so that take and bytes are not held up meanwhile.
  PackedPicture packed(picture);
  const std::lock_guard lock(mutex_);
  // Taken for its page meanwhile: nothing to keep.
  if (taken_.isNull()) return;
  packed_ = std::move(packed);
  taken_ = QImage();
}

QImage PagePicture::take() {
  const std::lock_guard lock(mutex_);
  if (!taken_.isNull()) return std::exchange(taken_, QImage());
  return packed_.unpack();
}

qsizetype PagePicture::bytes() const {
  const std::lock_guard lock(mutex_);
  return taken_.isNull() ? packed_.bytes() : taken_.sizeInBytes();
}

PicturePacker::PicturePacker() : thread_(&PicturePacker::run, this) {}

PicturePacker::~PicturePacker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PicturePacker::submit(std::shared_ptr<PagePicture> picture, std::size_t limit) {
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() < limit) {
      waiting_.push_back(std::move(picture));
      wake_.notify_one();
      return;
    }
  }
  picture->pack();
}

void PicturePacker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // On ending, pictures still queued are packed before the thread returns.
    if (waiting_.empty()) return;
    const std::shared_ptr<PagePicture> picture = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    picture->pack();
    lock.lock();
  }
}

}  // namespace platform
