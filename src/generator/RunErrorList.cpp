#include "generator/RunErrorList.h"

#include <QSet>

#include "core/db/DbError.h"
#include "reports/errors/ErrorListReport.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace generator {

RunErrorList::RunErrorList() {
    T_Errores.addField(QStringLiteral("Error"), core::FieldType::String, 250);
    T_Errores.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
}

void RunErrorList::Inserta_Errores(const QString& modulo, const QString& error) {
    Inserta_Aviso(modulo, error);
    raised_ = true;
}

void RunErrorList::Inserta_Aviso(const QString& modulo, const QString& error) {
    T_Errores.first();
    T_Errores.insert();
    T_Errores.setValue(QStringLiteral("Error"), error.left(250));
    T_Errores.setValue(QStringLiteral("Modulo"), modulo.left(60));
    T_Errores.post();
}

core::MemTable errorReportRows(const RunErrorList& errors, ErrorListing listing) {
    core::MemTable rows;
    rows.copyFrom(errors.T_Errores);
    if (listing == ErrorListing::AsListed)
        return rows;
    core::MemTable distinct;
    distinct.copyStructureFrom(rows);
    QSet<QPair<QString, QString>> seen;
    for (int r : rows.rows()) {
        const QString error = rows.at(r, QStringLiteral("Error")).asString();
        const QString modulo = rows.at(r, QStringLiteral("Modulo")).asString();
        if (seen.contains({error, modulo}))
            continue;
        seen.insert({error, modulo});
        distinct.append();
        distinct.setValue(QStringLiteral("Error"), error);
        distinct.setValue(QStringLiteral("Modulo"), modulo);
        distinct.post();
    }
    distinct.sort({QStringLiteral("Modulo"), QStringLiteral("Error")});
    return distinct;
}

void previewErrors(const RunErrorList& errors, ErrorListing listing, const QString& title,
                   const QString& reportName) {
    try {
        const core::MemTable rows = errorReportRows(errors, listing);
        reports::ErrorListHeading heading;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(
            DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().fItem_Dir_Usuario,
            heading.Label_Razon_Social, heading.Label_Direccion, heading.Label_Ubicacion, found);
        heading.Lbl_Titulo = title;
        reports::Report report(reportName);
        report.addColumn(QStringLiteral("Error"), QStringLiteral("Error"), 75);
        report.addColumn(QStringLiteral("Modulo"), QStringLiteral("Modulo"), 25);
        reports::fillErrorReport(report, heading, rows);
        reports::previewErrorReport(report, &rows);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace generator
