#include "reports/errors/TFrmReportErrores.h"

#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dialogs/ModalDialog.h"
#include "session/lookups/DM_Identidad_Direccion.h"

TFrmReportErrores& FrmReportErrores() {
    return session::ModuleRegistry::get<TFrmReportErrores>();
}

TFrmReportErrores::TFrmReportErrores()
    : T_Paradox(QStringLiteral("T_Paradox")), Report_Errores(QStringLiteral("Errores en Valorización")) {
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, 200);
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
}

reports::Report& TFrmReportErrores::prepareReport() {
    core::MemTable ordered;
    ordered.copyFrom(T_Paradox);
    ordered.sort({QStringLiteral("Modulo"), QStringLiteral("Error")});
    Report_Errores.columns.clear();
    Report_Errores.addColumn(QStringLiteral("Modulo"), QStringLiteral("Módulo"), 25);
    Report_Errores.addColumn(QStringLiteral("Error"), QStringLiteral("Error"), 75);
    Report_Errores.subtitles = Memo2.isEmpty() ? QStringList() : QStringList{Memo2};
    reports::fillErrorReport(Report_Errores, *this, ordered);
    return Report_Errores;
}

int TFrmReportErrores::Preview() {
    return reports::previewErrorReport(prepareReport());
}

namespace reports {

void previewLoadErrors(const core::MemTable& errors, const QString& title, const QString& subtitle) {
    TFrmReportErrores form;
    form.Memo2 = subtitle;
    form.T_Paradox.copyFrom(errors);
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().fItem_Dir_Usuario,
                                                      form.Label_Razon_Social, form.Label_Direccion, form.Label_Ubicacion, found);
    form.Lbl_Titulo = title;
    form.Report_Errores.name = title;
    TFrmRPreview preview;
    preview.Table_Qry = 1;
    preview.Table_Excel.copyFrom(form.T_Paradox);
    preview.setReport(&form.prepareReport());
    session::execModal(preview);
}

}  // namespace reports
