#include "generator/GeneratorFile.h"

#include <QDir>

#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace generator {

namespace {
core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }
}  // namespace

QString fileName(QChar letter, TDateTime fechaProceso, const QString& grupo, const QString& ending) {
    return QString(letter) + core::ToQDate(fechaProceso).toString(QStringLiteral("yyMMdd")) + grupo + ending;
}

QString fileName(const QString& prefix, const QString& dateFormat, TDateTime fechaProceso, const QString& grupo,
                 const QString& ending) {
    return prefix + core::ToQDate(fechaProceso).toString(dateFormat) + grupo + ending;
}

QString groupLetter(bool consolida, const QString& cartera, const QStringList& carteras) {
    core::Query q = db().query();
    const QString sql = QStringLiteral(
        "SELECT b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a JOIN YQ_SYS_EST_CLA b ON a.CODIGO_CLASIF = b.CODIGO_OBJETO "
        "AND a.Nodo = b.Nodo WHERE a.OBJETO = 'CARTERA' AND a.CODIGO_CLASIF = 'GRUPO' AND a.ELEMENTO ");
    if (consolida) {
        const core::InList list = core::makeInList(QStringLiteral("car"), carteras);
        q.prepare(sql + QStringLiteral("IN ") + list.sql);
        q.bindAll(list.params);
    } else {
        q.prepare(sql + QStringLiteral("= :cartera"));
        q.bind(QStringLiteral(":cartera"), cartera);
    }
    q.exec();
    return q.next() ? q.asString(0).left(1) : QString();
}

QStringList runPairs(const QString& column, qint64 pid) {
    const QString name = column == QLatin1String("Empresa") ? QStringLiteral("Empresa") : QStringLiteral("Cartera");
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT DISTINCT %1 FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid ORDER BY %1").arg(name));
    q.bind(QStringLiteral(":pid"), pid);
    q.exec();
    QStringList values;
    while (q.next()) {
        values << q.asString(0).trimmed();
    }
    return values;
}

bool reportingCompany(const QString& empresaUsuario, const QString& cartera, FileCompany& company) {
    QString descripcion, identidad, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresaUsuario, cartera, descripcion, identidad, moneda, prorrateo, found);
    return DM_ComunInversiones().Valores_Identidad(identidad, company.rut, company.dv, company.nombre);
}

bool userCompany(const QString& empresaUsuario, FileCompany& company) {
    return DM_ComunInversiones().Valores_Identidad(empresaUsuario.trimmed(), company.rut, company.dv,
                                                   company.nombre);
}

core::RecordLayout headerLayout(const QString& name, int length, HeaderName companyName) {
    using core::FieldKind;
    return {name,
            length,
            {
                {1, 1, FieldKind::Constant, QStringLiteral("1")},
                {2, 9, FieldKind::Digits, QStringLiteral("rut")},
                {11, 1, FieldKind::Text, QStringLiteral("dv")},
                {12, 60, FieldKind::Text,
                 companyName == HeaderName::Cleaned ? QStringLiteral("nombre")
                                                    : QStringLiteral("nombre_guardado")},
                {72, 6, FieldKind::Text, QStringLiteral("periodo")},
                {78, length - 77, FieldKind::Blanks, QString()},
            }};
}

core::RecordLayout trailerLayout(const QString& name, int length, QChar type, int countWidth) {
    using core::FieldKind;
    return {name,
            length,
            {
                {1, 1, FieldKind::Constant, QString(type)},
                {2, countWidth, FieldKind::Digits, QStringLiteral("registros")},
                {2 + countWidth, length - 1 - countWidth, FieldKind::Blanks, QString()},
            }};
}

bool registerLayouts(std::initializer_list<const core::RecordLayout*> layouts) {
    for (const core::RecordLayout* layout : layouts)
        core::registerLayout(layout);
    return true;
}

core::RecordValues headerValues(const FileCompany& company, TDateTime fechaProceso) {
    int year = 0, month = 0, day = 0;
    core::DecodeDate(fechaProceso, year, month, day);
    return {{QStringLiteral("rut"), company.rut},
            {QStringLiteral("dv"), company.dv},
            {QStringLiteral("nombre"), DM_Comun().ValidaCaracteresCirculares(company.nombre)},
            {QStringLiteral("nombre_guardado"), company.nombre},
            {QStringLiteral("periodo"),
             QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))}};
}

core::RecordValues trailerValues(int records) { return {{QStringLiteral("registros"), records}}; }

QString csvSeparatorText() {
    // Read as Windows reads it: QSettings takes "sList=," for a list of two empty values.
    const QString ini = QDir(DM_Comun().directorio_windows()).filePath(QStringLiteral("WIN.INI"));
    const QString list = core::IniSettings(ini).readString(QStringLiteral("intl"), QStringLiteral("sList"));
    return list.isEmpty() ? QStringLiteral(";") : list;
}

QString csvSeparator() { return csvSeparatorText().left(1); }

QString copyProposal(const QString& carpeta, const QString& nombre) {
    return carpeta.trimmed().isEmpty() ? nombre : QDir(carpeta.trimmed()).filePath(nombre);
}

bool exportCsv(const QString& sql, const QString& titulo, const QString& archivo, const QString& caption,
               core::Ui& ui) {
    return exportCsv(sql, {}, csvSeparator(), titulo, archivo, caption, ui);
}

bool exportCsv(const QString& sql, const core::Params& params, const QString& separator, const QString& titulo,
               const QString& archivo, const QString& caption, core::Ui& ui, const QString& done, bool* failed) {
    if (failed) *failed = false;
    try {
        reports::ExportQuery query = reports::OpenExportQuery(sql, params);
        const QString target =
            ui.saveFileName(titulo, archivo, QStringLiteral("Archivos .csv (*.csv);;Todos los archivos (*.*)"));
        if (target.isEmpty()) {
            return false;
        }
        RPreview().QueryToTxt(target, separator, query);
        ui.information(QStringLiteral("Generación de Archivo"), done);
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const reports::ExportError& e) {
        ui.error(caption, e.message());
    } catch (const std::exception& e) {
        ui.error(caption, QString::fromLocal8Bit(e.what()));
    }
    if (failed) *failed = true;
    return false;
}

double numberOfText(const QString& text) { return text.trimmed().isEmpty() ? 0 : text.trimmed().toDouble(); }

}  // namespace generator
