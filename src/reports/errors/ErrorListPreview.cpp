#include "reports/errors/ErrorListPreview.h"

#include "core/db/DbError.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace reports {

void previewErrorList(const core::MemTable& errors, const QString& title, bool exportRows) {
    try {
        TFrmReport_Errores report;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                          DM_Variables_Menu().fItem_Dir_Usuario, report.Label_Razon_Social,
                                                          report.Label_Direccion, report.Label_Ubicacion, found);
        report.Lbl_Titulo = title;
        report.frxReport1.name = title;
        // The report keeps its own columns: a list of fewer columns fills those it has.
        QStringList shared;
        for (const QString& name : errors.fieldNames())
            if (report.T_Paradox.fieldIndex(name) >= 0) shared << name;
        for (int row : errors.rows()) {
            report.T_Paradox.append();
            for (const QString& name : shared) report.T_Paradox.setValue(name, errors.at(row, name).asString());
            report.T_Paradox.post();
        }
        report.exportRows = exportRows;
        report.Preview();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace reports
