#include "real_estate/loads/LoadFiles.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

TDateTime fileDate(const QString& field, bool separated) {
    const QString day = field.mid(0, 2);
    const QString month = field.mid(separated ? 3 : 2, 2);
    const QString year = field.mid(separated ? 6 : 4, 4);
    bool okDay = false, okMonth = false, okYear = false;
    const int d = day.trimmed().toInt(&okDay);
    const int m = month.trimmed().toInt(&okMonth);
    const int y = year.trimmed().toInt(&okYear);
    TDateTime date = core::kNullDate;
    if (!okDay || !okMonth || !okYear || !core::TryEncodeDate(y, m, d, date)) return core::kNullDate;
    return date;
}

bool generalCodeExists(const QString& list, const QString& code) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SYS_COD_DET WHERE COD_GENERAL = :l AND COD_DETAIL = :c"));
    q.bind(QStringLiteral(":l"), list);
    q.bind(QStringLiteral(":c"), code);
    q.exec();
    return q.next();
}

bool rolInRegister(const QString& rol, const QString& empresa) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_BRAIZ WHERE Rol = :r AND Empresa = :e"));
    q.bind(QStringLiteral(":r"), rol);
    q.bind(QStringLiteral(":e"), empresa);
    q.exec();
    return q.next();
}

QString rolNotInForce(int line, const QString& rol, const QString& empresa, const QString& cartera, const QString& desde) {
    return QStringLiteral("Lectura ROL ( Linea ") + QString::number(line) + QStringLiteral(") No existe ROL :") + rol +
           QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera + QStringLiteral(" Fecha Desde :") +
           desde;
}

bool writeTemplateFile(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds) {
    // Every line that ends carries one blank before its end.
    QStringList padded;
    for (int i = 0; i < lines.size(); ++i)
        padded << (i + 1 < lines.size() || lastLineEnds ? lines[i] + QLatin1Char(' ') : lines[i]);
    return reports::writeTemplateFile(caption, path, padded, lastLineEnds);
}

}  // namespace real_estate
