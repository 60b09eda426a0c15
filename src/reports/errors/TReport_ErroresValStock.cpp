#include "reports/errors/TReport_ErroresValStock.h"

#include <QApplication>

#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/ProcessErrorList.h"
#include "session/dialogs/ModalDialog.h"

TReport_ErroresValStock::TReport_ErroresValStock()
    : T_Errores(QStringLiteral("T_Errores")), frxReport1(QStringLiteral("Errores Proceso de Valorización")) {
    const struct {
        const char* name;
        core::FieldType type;
        int size;
    } fields[] = {{"Empresa", core::FieldType::String, 10},       {"PROCESO", core::FieldType::String, 30},
                  {"FECHA_PROCESO", core::FieldType::Date, 0},    {"USUARIO", core::FieldType::String, 10},
                  {"REGISTRO", core::FieldType::String, 60},      {"MODULO_ERROR", core::FieldType::String, 60},
                  {"DESCRIPCION", core::FieldType::String, 120},  {"NIVEL", core::FieldType::String, 2}};
    for (const auto& field : fields) {
        T_Errores.addField(QString::fromLatin1(field.name), field.type, field.size);
    }
    Lbl_Titulo = QStringLiteral("ERRORES EN PROCESO DE VALORIZACION");
}

reports::Report& TReport_ErroresValStock::prepareReport() {
    frxReport1.columns.clear();
    frxReport1.addColumn(QStringLiteral("DESCRIPCION"), QStringLiteral("Error"), 40);
    frxReport1.addColumn(QStringLiteral("FECHA_PROCESO"), QStringLiteral("Fecha"), 10, reports::ColumnFormat::Date);
    frxReport1.addColumn(QStringLiteral("REGISTRO"), QStringLiteral("Emisor - Intrumento - Serie - Nemotécnico"), 30);
    frxReport1.addColumn(QStringLiteral("MODULO_ERROR"), QStringLiteral("Módulo"), 20);
    reports::fillErrorReport(frxReport1, *this, T_Errores);
    return frxReport1;
}

void TReport_ErroresValStock::appendErrors(const core::MemTable& source) {
    for (int row : source.rows()) {
        T_Errores.append();
        for (int f = 0; f < source.fieldCount(); ++f) {
            const int target = T_Errores.fieldIndex(source.fieldName(f));
            if (target < 0) {
                continue;
            }
            QVariant value = source.at(row, f).value();
            const int size = T_Errores.fieldSize(target);
            if (T_Errores.fieldType(target) == core::FieldType::String && size > 0 && !value.isNull()) {
                value = value.toString().left(size);
            }
            T_Errores.field(target).setValue(value);
        }
        T_Errores.post();
    }
}

void TReport_ErroresValStock::muestra_val_errores(const reports::ProcessErrorList& progressErrors) {
    TReport_ErroresValStock form;
    form.appendErrors(progressErrors.T_Errores);
    form.preview(QApplication::activeWindow());
}

void TReport_ErroresValStock::preview(QWidget* owner) {
    const reports::ReportHeading heading = reports::ReportHeading::ofUserCompany();
    Label_Razon_Social = heading.company;
    Label_Direccion = heading.address;
    Label_Ubicacion = heading.place;
    frxReport1.printDialog = true;
    TFrmRPreview preview(owner);
    preview.Table_Qry = 1;
    preview.Table_Excel.copyFrom(T_Errores);
    preview.setReport(&prepareReport());
    session::execModal(preview);
}
