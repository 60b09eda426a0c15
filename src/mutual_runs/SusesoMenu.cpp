#include "mutual_runs/SusesoMenu.h"

namespace mutual_runs {

QStringList susesoMenuPath() {
    return {QStringLiteral("Circulares"), QStringLiteral("SUSESO")};
}

}  // namespace mutual_runs
