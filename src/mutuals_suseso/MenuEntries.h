#pragma once

#include <QStringList>

namespace mutuals_suseso {

void addMenuEntries();

// The menu "SUSESO" under "Circulares", where the SUSESO and SVCI windows hang.
QStringList susesoMenuPath();

}  // namespace mutuals_suseso
