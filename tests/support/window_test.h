#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>

#include "platform/forms.h"
#include "platform/random.h"
#include "support/recording_sound.h"

namespace testing_support {

// A fresh program for each test: no window loaded, sounds recorded, and the
// clock that reseeds the random generator replaced by a counter, so that a
// game draws the same letters every run.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setRandomizeSource([n = std::uint64_t{1000}]() mutable { return n++; });
    platform::Forms::onAllClosed([this] { ++programEnds; });
  }
  void TearDown() override {
    platform::Forms::onAllClosed(nullptr);
    platform::Forms::reset();
    platform::setRandomizeSource(nullptr);
  }
  // Lets closed windows go, as the event loop does between events.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, 0); }

  RecordingSound sound;
  int programEnds = 0;
};

}  // namespace testing_support
