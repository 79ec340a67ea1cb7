/*
 * Keeps a page's picture small while the page waits. A PagePicture holds the full-size QImage
 * until pack() compresses it into a PackedPicture, and take() returns the full picture if it is
 * still held, otherwise the unpacked copy. PicturePacker runs pack() on its own thread for up to
 * two queued pictures and packs any further one on the caller's thread. A shared counter tracks
 * how many full-size pictures are held across all pages.
 */
#include "page_picture.h"

#include <atomic>
#include <utility>

namespace platform {
namespace {

// Counts each non-null picture from construction until letGo() or destruction; letGo() nulls
// taken_, so the destructor never subtracts the same picture twice.
std::atomic<int> fullSizePictures{0};

// Fast rather than small: a sheet is mostly runs of white.
constexpr int kPackLevel = 1;
// How many full-size pictures may wait for the packing thread.
constexpr std::size_t kPicturesToPack = 2;

}  // namespace

PackedPicture::PackedPicture(const QImage& picture)
    : size_(picture.size()),
      format_(picture.format()),
      bytesPerLine_(picture.bytesPerLine()),
      pixelRatio_(picture.devicePixelRatio()) {
  if (!picture.isNull()) pixels_ = qCompress(picture.constBits(), picture.sizeInBytes(), kPackLevel);
}

QImage PackedPicture::unpack() const {
  if (isNull()) return {};
  // The image uses the unpacked bytes as they are, with no second copy.
  auto* bytes = new QByteArray(qUncompress(pixels_));
  // A failed qUncompress yields an empty array, so a size check catches it: for 4000 bytes per
  // line and 3000 lines, anything but 12,000,000 bytes gives a null image.
  if (bytes->size() != bytesPerLine_ * size_.height()) {
    delete bytes;
    return {};
  }
  // The cleanup function frees the byte array once the last QImage sharing this buffer lets it go.
  QImage picture(
      reinterpret_cast<uchar*>(bytes->data()), size_.width(), size_.height(), bytesPerLine_, format_,
      [](void* held) { delete static_cast<QByteArray*>(held); }, bytes);
  picture.setDevicePixelRatio(pixelRatio_);
  return picture;
}

PagePicture::PagePicture(QImage taken) : taken_(std::move(taken)) {
  if (!taken_.isNull()) ++fullSizePictures;
}

PagePicture::~PagePicture() {
  if (!taken_.isNull()) --fullSizePictures;
}

int PagePicture::heldAtFullSize() { return fullSizePictures; }

QImage PagePicture::letGo() {
  if (!taken_.isNull()) --fullSizePictures;
  return std::exchange(taken_, QImage());
}

void PagePicture::pack() {
  QImage picture;
  {
    const std::lock_guard lock(mutex_);
    // Only the handle is taken under the lock; the slow compression runs outside it, so take() is
    // not blocked meanwhile.
    picture = taken_;  // shared, not copied
  }
  if (picture.isNull()) return;
  PackedPicture packed(picture);
  const std::lock_guard lock(mutex_);
  // Taken for its page meanwhile: nothing to keep.
  if (taken_.isNull()) return;
  packed_ = std::move(packed);
  // Drops the full-size picture and its count; the local copy still shares the pixels until pack()
  // returns.
  letGo();
}

QImage PagePicture::take() {
  const std::lock_guard lock(mutex_);
  if (!taken_.isNull()) return letGo();
  // Null if the picture was null from the start, since nothing was ever packed.
  return packed_.unpack();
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

void PicturePacker::submit(std::shared_ptr<PagePicture> picture) {
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() < kPicturesToPack) {
      waiting_.push_back(std::move(picture));
      wake_.notify_one();
      return;
    }
  }
  // Done outside the lock, on the caller's thread, so the queue stays free for the packing thread.
  picture->pack();
}

void PicturePacker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // Returns only once the queue is empty, so pictures queued before destruction are still
    // packed.
    if (waiting_.empty()) return;
    const std::shared_ptr<PagePicture> picture = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    picture->pack();
    lock.lock();
  }
}

}  // namespace platform
