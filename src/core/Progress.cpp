#include "core/Progress.h"

namespace core {

// A new run starts with nothing done; a cancel requested before it is kept, so a run cancelled
// between its phases does not start again.
void NullProgress::start(const QString& text, int recordTotal) {
    text_ = text;
    recordTotal_ = recordTotal;
    record_ = 0;
    started_ = true;
    finished_ = false;
}

void NullProgress::setDays(TDateTime from, TDateTime current, TDateTime to) {
    dayFrom_ = from;
    dayCurrent_ = current;
    dayTo_ = to;
}

QString recordLineText(int done, int total) {
    return QStringLiteral("Procesando registro %1 de %2").arg(done).arg(total);
}

}  // namespace core
