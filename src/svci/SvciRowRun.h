#pragma once
// The frame of an SVCI run that replaces the user's company's rows of a date: the question when
// there are some, their delete, the selection, each selected source derived into a result row and
// inserted, all in one transaction, a stop between rows keeping what was stored, and the closing
// message. A database error fails the run with nothing of it kept, its insert in the error list.

#include <QString>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "mutuals_suseso/MutualErrorList.h"
#include "mutuals_suseso/StockRfRun.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "svci/SvciSql.h"

namespace svci {

struct CompanyRowsOfDate {
    QString tabla;
    TDateTime fecha = 0;
    QString empresa;
    QString tituloPregunta;  // caption of the replace question
};

// 'select' runs after the delete; 'derive' fills the row, or lists the source's problem and gives
// false. Both may throw core::DbError.
template <class Source, class Row>
void replaceCompanyRows(const QString& caption, const CompanyRowsOfDate& filas,
                        const std::function<std::vector<Source>()>& select,
                        const std::function<bool(const Source&, Row&)>& derive,
                        mutuals_suseso::MutualErrorList& errores, core::Progress& progress,
                        mutuals_suseso::StockRfOutcome& out) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const core::Params clave = {{QStringLiteral(":Fecha"), core::ToIsoText(filas.fecha)},
                                {QStringLiteral(":Empresa"), filas.empresa}};
    try {
        const int hay = firstText(QStringLiteral("SELECT COUNT(*) FROM ") + filas.tabla +
                                      QStringLiteral(" WHERE FECHA_PROCESO = :Fecha AND Empresa = :Empresa"),
                                  clave)
                            .toInt();
        if (hay > 0 &&
            !core::ui().question(filas.tituloPregunta,
                                 QStringLiteral("Generación de Archivo Ya Existe, Reemplaza"), false)) {
            return;
        }
        core::TransactionGuard guard(db);
        {
            core::Query borra(db);
            borra.prepare(QStringLiteral("DELETE FROM ") + filas.tabla +
                          QStringLiteral(" WHERE FECHA_PROCESO = :Fecha AND Empresa = :Empresa"));
            borra.bindAll(clave);
            borra.exec();
        }
        const std::vector<Source> fuentes = select();
        errores.clear();
        if (fuentes.empty()) {
            guard.commit();
            core::ui().information(caption, QStringLiteral("No Existe Información para datos Ingresados"));
            return;
        }
        core::WorkTableWriter writer(db, Row::table());
        progress.start(QStringLiteral("Registro :"), static_cast<int>(fuentes.size()));
        bool abortado = false;
        for (const Source& s : fuentes) {
            if (progress.cancelled()) {
                abortado = true;
                break;
            }
            ++out.leidos;
            progress.setRecord(out.leidos);
            Row r;
            if (!derive(s, r))
                continue;
            try {
                writer.insert(r);
            } catch (const core::DbError&) {
                errores.Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                                        QStringLiteral("Error al Insertar Registro en Tabla ") + filas.tabla);
                throw;
            }
            ++out.insertados;
        }
        guard.commit();
        progress.finish();
        mutuals_suseso::stockRunEnded(caption, abortado, out);
    } catch (const core::DbError& e) {
        progress.finish();
        DM_Comun().ShowError(e);
        mutuals_suseso::stockRunFailed(out);
    }
}

}  // namespace svci
