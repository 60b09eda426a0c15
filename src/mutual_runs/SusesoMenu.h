#pragma once

#include <QStringList>

namespace mutual_runs {

// The menu "SUSESO" under "Circulares", where the SUSESO and SVCI windows hang.
QStringList susesoMenuPath();

}  // namespace mutual_runs
