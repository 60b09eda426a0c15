#include "circular1835/b5/B5Layout.h"

#include "circular1835/generator/GeneratorFile.h"

namespace circular1835::b5 {

namespace {

const core::RecordLayout kHeader = generator::headerLayout(QStringLiteral("B5 encabezado"), kB5RecordLength);

const core::RecordLayout kTrailer = [] {
    core::RecordLayout trailer = generator::trailerLayout(QStringLiteral("B5 término"), kB5RecordLength);
    trailer.fields.front().source = QStringLiteral("6");
    return trailer;
}();

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kTrailer);
    return true;
}();

}  // namespace

const core::RecordLayout& b5HeaderLayout() {
    return kHeader;
}

const core::RecordLayout& b5TrailerLayout() {
    return kTrailer;
}

}  // namespace circular1835::b5
