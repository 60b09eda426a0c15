#include "reports/errors/TFrmReport_Errores.h"

#include "session/ModuleRegistry.h"

TFrmReport_Errores& FrmReport_Errores() {
    return session::ModuleRegistry::get<TFrmReport_Errores>();
}

TFrmReport_Errores::TFrmReport_Errores() : T_Paradox(QStringLiteral("T_Paradox")) {
    const struct {
        const char* name;
        int size;
    } fields[] = {{"Error", 60},       {"Nemotecnico", 30}, {"Emisor", 10},      {"Instrumento", 10},
                  {"Serie", 30},       {"Modulo", 60},      {"Modulo_Error", 250}};
    for (const auto& field : fields) {
        T_Paradox.addField(QString::fromLatin1(field.name), core::FieldType::String, field.size);
    }
}

reports::Report& TFrmReport_Errores::prepareReport() {
    frxReport1.columns.clear();
    frxReport1.addColumn(QStringLiteral("Error"), QStringLiteral("Error"), 24).setWrap();
    frxReport1.addColumn(QStringLiteral("Emisor"), Lbl_Emisor, 8);
    frxReport1.addColumn(QStringLiteral("Instrumento"), Lbl_Instrumento, 8);
    frxReport1.addColumn(QStringLiteral("Serie"), Lbl_Serie, 10);
    frxReport1.addColumn(QStringLiteral("Nemotecnico"), Lbl_Nemotecnico, 12);
    frxReport1.addColumn(QStringLiteral("Modulo"), QStringLiteral("Módulo"), 14).setWrap();
    frxReport1.addColumn(QStringLiteral("Modulo_Error"), QStringLiteral("Detalle"), 24).setWrap();
    frxReport1.subtitles = TituloReport.isEmpty() ? QStringList() : QStringList{TituloReport};
    reports::fillErrorReport(frxReport1, *this, std::move(T_Paradox));
    return frxReport1;
}

int TFrmReport_Errores::Preview() {
    reports::Report& report = prepareReport();
    const int result = reports::previewErrorReport(report, exportRows ? &report.rows() : nullptr);
    report.release();
    return result;
}
