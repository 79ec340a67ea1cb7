#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A font by family, size in points at 96 dots per inch, and weight.
QFont fontOf(const QString& family, double points, bool bold);

}  // namespace platform
