#include "real_estate/ValidityClose.h"

#include <optional>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/register/LoadRun.h"

namespace real_estate {

void defineValidityErrors(core::MemTable& table) {
    table.setName(QStringLiteral("T_Paradox"));
    const struct {
        const char* name;
        int size;
    } fields[] = {{"Error", 130}, {"Nemotecnico", 30}, {"Emisor", 10},        {"Instrumento", 10},
                  {"Serie", 30},  {"Modulo", 60},      {"Modulo_Error", 250}};
    for (const auto& field : fields) table.addField(QString::fromLatin1(field.name), core::FieldType::String, field.size);
}

void ValidityClose::reject(int line, const QString& error) {
    const QString modulo = QStringLiteral("Lectura Vigencia ( Linea %1)").arg(line);
    errors_.first();
    errors_.insert();
    errors_.setValue(QStringLiteral("Error"), error);
    for (const char* blank : {"Nemotecnico", "Emisor", "Instrumento", "Serie"})
        errors_.setValue(QString::fromLatin1(blank), QString());
    errors_.setValue(QStringLiteral("Modulo"), modulo);
    errors_.setValue(QStringLiteral("Modulo_Error"), modulo + QStringLiteral(" : ") + error);
    errors_.post();
    if (rejected) rejected();
}

namespace {

bool exists(core::Database& db, const QString& sql, const core::Params& params) {
    core::Query q = db.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

}  // namespace

bool ValidityClose::run(const QString& fileName, const QString& caption) {
    session::reg::LoadRun load(caption, session::reg::LoadTransaction::PerLine);
    load.missingTitle = QStringLiteral("Generación de Archivo");
    // The list separator of the desktop's regional settings, which has no equivalent here: the
    // regional default.
    load.separator = QLatin1Char(';');
    load.paint = progress;
    load.started = [this](int) { errors_.clear(); };
    load.refused = [this](int line, const QString& error) { reject(line, error); };
    const QString empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
    std::optional<core::Query> update;
    const auto closeLine = [&](const session::reg::LoadLine& line, core::Database& db) -> QString {
        const QStringList& f = line.fields;
        const QString empresa = f[0].trimmed().toUpper();
        const QString cartera = f[1].trimmed().toUpper();
        const QString rol = f[2].trimmed().toUpper();
        if (!exists(db,
                    QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :e"
                                   " AND Juridico_Natural = 'J'"),
                    {{QStringLiteral(":e"), empresa}}))
            return QStringLiteral(" Empresa invalida :") + empresa;
        if (!exists(db, QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = :e AND Cod_Cartera = :c"),
                    {{QStringLiteral(":e"), empresa}, {QStringLiteral(":c"), cartera}}))
            return QStringLiteral(" Cartera invalida :") + cartera;
        const TDateTime desde = fileDate(f[3], true);
        if (desde == core::kNullDate) return QStringLiteral(" Fecha Desde invalida :") + f[3];
        const TDateTime hasta = fileDate(f[4], true);
        if (hasta == core::kNullDate) return QStringLiteral(" Fecha Hasta invalida :") + f[4];
        // A period cannot end before it starts.
        if (hasta < desde) return QStringLiteral(" Fecha Hasta anterior a Fecha Desde :") + f[4];
        // Only the user's company's rows are closed: a line of another company finds none.
        core::Query present = db.query();
        present.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_BRAIZ WHERE Empresa = :e AND Cartera = :c"
                                       " AND Rol = :r AND Fecha_Desde = :d"));
        present.bind(QStringLiteral(":e"), empresaUsuario);
        present.bind(QStringLiteral(":c"), cartera);
        present.bind(QStringLiteral(":r"), rol);
        present.bindDate(QStringLiteral(":d"), desde);
        present.exec();
        if (!present.next() || present.asInt(0) == 0) return QStringLiteral(" Rol NO Vigente o NO Existe  :") + rol;
        present.finish();
        if (!update) {
            update.emplace(db.query());
            update->prepare(QStringLiteral("UPDATE YQ_SUP_BRAIZ SET Fecha_Hasta = :hasta WHERE Empresa = :e"
                                           " AND Cartera = :c AND Rol = :r AND Fecha_Desde = :d"));
        }
        update->bindDate(QStringLiteral(":hasta"), hasta);
        update->bind(QStringLiteral(":e"), empresaUsuario);
        update->bind(QStringLiteral(":c"), cartera);
        update->bind(QStringLiteral(":r"), rol);
        update->bindDate(QStringLiteral(":d"), desde);
        update->exec();
        return {};
    };
    if (load.run(fileName, closeLine) != session::reg::LoadOutcome::Loaded) return false;
    core::ui().information(caption, QStringLiteral("Carga Masiva de VIGENCIAS de Bienes Raices Realizada"));
    return true;
}

QStringList ValidityClose::templateLines(const QString& separator) {
    return {QStringList{QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("ROL"),
                        QStringLiteral("FECHA DESDE"), QStringLiteral("FECHA HASTA")}
                .join(separator),
            QStringList{QStringLiteral("EMPRESAXYZ"), QStringLiteral("VIDA"), QStringLiteral("123-4567"),
                        QStringLiteral("01-01-1900"), QStringLiteral("31-12-2015")}
                .join(separator)};
}

}  // namespace real_estate
