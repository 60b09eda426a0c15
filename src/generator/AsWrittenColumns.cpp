#include "generator/AsWrittenColumns.h"

namespace generator {

QStringList asWrittenColumns(const QStringList& keys, const core::RecordLayout& detail,
                             const QStringList& following) {
    QStringList columns = keys;
    for (const core::RecordField& f : detail.fields) {
        if (f.kind != core::FieldKind::Constant)
            columns << f.source;
    }
    return columns << following;
}

}  // namespace generator
