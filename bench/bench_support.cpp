/*
 * Helpers shared by the benchmarks: environment setup before QApplication exists, event settling
 * between measurements, a median, a one-off render of a widget, and summary lines gathered during
 * the run and printed at its end.
 */
#include "bench_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "silent_sound.h"

namespace bench {
namespace {

std::vector<std::string>& summary() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void prepareEnvironment(QTemporaryDir& runtime) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
    // Qt expects the runtime folder to be usable by its owner alone, so the permissions are
    // narrowed to owner read, write and execute.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }
}

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void silenceSound() { platform::setSoundService(std::make_unique<SilentSound>()); }

double median(std::vector<double> samples) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const size_t middle = samples.size() / 2;
  // With an even count the two middle values are averaged: {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

QImage renderClientArea(QWidget& window) {
  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  window.render(&image);
  return image;
}

void addSummary(const std::string& line) { summary().push_back(line); }

void printSummary() {
  for (const std::string& line : summary()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace bench
