#include "reports/errors/TFrmReportErrores.h"

#include "session/ModuleRegistry.h"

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
