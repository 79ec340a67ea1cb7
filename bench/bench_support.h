#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

class QWidget;

namespace bench {

// Qt's offscreen platform unless QT_QPA_PLATFORM names another, and a private
// runtime folder (in `runtime`, which must outlive Qt) when the session has
// none.
void prepareEnvironment(QTemporaryDir& runtime);

// Lets Qt deliver what is posted, windows closed a moment ago deleted first.
void settle();

// Installs a sound service that plays nothing.
void silenceSound();

double median(std::vector<double> samples);

// A top-level widget's client area rendered once, as Form::grab() does.
QImage renderClientArea(QWidget& window);

// Lines printed once every benchmark has run: the figures side by side.
void addSummary(const std::string& line);
void printSummary();

}  // namespace bench
