#include "reports/errors/TfrmErrores.h"

#include <QApplication>

#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/db/LocalSql.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/common/GeneralRoutines.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/startup/RunId.h"

namespace Informe_Errores {

QString StrTran(const QString& cString, const QString& cSearch, const QString& cReplace) {
    if (cSearch.size() != 1 || cReplace.isEmpty()) {
        return cString;
    }
    QString result = cString;
    for (QChar& c : result) {
        if (c == cSearch.at(0)) {
            c = cReplace.at(0);
        }
    }
    return result;
}

}  // namespace Informe_Errores

TfrmErrores& frmErrores() {
    return session::ModuleRegistry::get<TfrmErrores>();
}

TDMErrorres& DM_Errorres() {
    return session::ModuleRegistry::get<TDMErrorres>();
}

TfrmErrores::TfrmErrores() : YQ_Errores(QStringLiteral("YQ_Errores")), frxReport1(QStringLiteral("Errores en Proceso")) {
    YQ_Errores.addField(QStringLiteral("Fecha"), core::FieldType::Date);
    YQ_Errores.addField(QStringLiteral("Folio"), core::FieldType::String, 10);
    YQ_Errores.addField(QStringLiteral("Transaccion"), core::FieldType::String, 10);
    YQ_Errores.addField(QStringLiteral("Item_Omd"), core::FieldType::Float);
    YQ_Errores.addField(QStringLiteral("Mensaje"), core::FieldType::String, 250);
    YQ_Errores.addField(QStringLiteral("Modulo"), core::FieldType::String, 50);
}

reports::Report& TfrmErrores::prepareReport() {
    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(YQ_Errores.name(), YQ_Errores);
    const core::MemTable rows = local.select(QStringLiteral("SELECT DISTINCT *\n  FROM ") + YQ_Errores.name());
    // The report shows the time of each error too: Fecha as its date and time text.
    core::MemTable shown;
    for (int f = 0; f < rows.fieldCount(); ++f) {
        const bool fecha = rows.fieldName(f).compare(QLatin1String("Fecha"), Qt::CaseInsensitive) == 0;
        shown.addField(rows.fieldName(f), fecha ? core::FieldType::String : rows.fieldType(f), rows.fieldSize(f));
    }
    for (int row : rows.rows()) {
        shown.append();
        for (int f = 0; f < rows.fieldCount(); ++f) {
            const core::ConstFieldRef field = rows.at(row, f);
            shown.field(f).setValue(shown.fieldType(f) == field.type() || field.isNull()
                                        ? field.value()
                                        : QVariant(core::DateTimeToStr(field.asDate())));
        }
        shown.post();
    }

    frxReport1.columns.clear();
    frxReport1.addColumn(QStringLiteral("Fecha"), QStringLiteral("Fecha Hora"), 14);
    frxReport1.addColumn(QStringLiteral("Transaccion"), QStringLiteral("Transacción"), 8);
    frxReport1.addColumn(QStringLiteral("Folio"), QStringLiteral("Folio Interno"), 8);
    frxReport1.addColumn(QStringLiteral("Item_Omd"), QStringLiteral("Item OMD"), 6, reports::ColumnFormat::Number);
    frxReport1.addColumn(QStringLiteral("Mensaje"), QStringLiteral("Mensaje"), 48);
    frxReport1.addColumn(QStringLiteral("Modulo"), QStringLiteral("Módulo"), 20);
    Lbl_Titulo = QRLabel2;
    frxReport1.notes = QStringList{Label_Fechas, QRLabel6};
    reports::fillErrorReport(frxReport1, *this, shown);
    frxReport1.prepare();
    writeErrorFile(rows);
    return frxReport1;
}

void TfrmErrores::writeErrorFile(const core::MemTable& rows) const {
    core::AnsiTextFile file(DM_Comun().directorio_temp() + QStringLiteral("Errores.txt"));
    QString error;
    if (!file.open(&error)) {
        throw TextFileError(error);
    }
    file.writeLine(QStringLiteral("Informe de Errores en Reporte: ") + sNom_Reporte);
    for (int row : rows.rows()) {
        file.writeLine(Informe_Errores::StrTran(rows.at(row, QStringLiteral("Mensaje")).asString(),
                                                QStringLiteral("\n"), QStringLiteral(",")));
    }
    if (!file.commit(&error)) {
        throw TextFileError(error);
    }
}

bool TDMErrorres::Imprime_Errores(const QString& sNombre_Reporte) {
    const TDM_Global_Var& global = DM_Global_Var();
    if (!global.bError_Informe) {
        return false;
    }
    TfrmErrores& form = frmErrores();
    form.sNom_Reporte = sNombre_Reporte;

    const QString company = DM_Variables_Menu().sEmpresa_Usuario;
    QString razonSocial;
    QString nombreFantasia;
    QString nombres;
    QString credencial;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad(company, QStringLiteral(" "), razonSocial, nombreFantasia, nombres,
                                            credencial, found);
    QString pais;
    QString titulo;
    QString mensaje;
    DM_Identidad_Direccion().pais_identidad(company, pais, titulo, found, mensaje, global.dFechaCierre);
    QString paisDescripcion;
    DM_Paises().Leer_Descripcion_Geo(pais, paisDescripcion, found);

    form.Label_Razon_Social = nombreFantasia + QStringLiteral(" (") + paisDescripcion + QLatin1Char(')');
    form.Label_Direccion.clear();
    form.Label_Ubicacion.clear();
    form.Label_Fechas = QStringLiteral("Fecha Cierre : ") + core::DateToStr(global.dFechaCierre) +
                        QStringLiteral(" Fecha Cierre Anterior : ") +
                        core::DateToStr(global.dFechaCierreAnterior);
    form.QRLabel6 = QStringLiteral("Process ID: ") + QString::number(session::RunId());
    const QString title = QStringLiteral("Informe de Errores en Reporte");
    form.QRLabel2 = title + sNombre_Reporte;

    TFrmRPreview preview(QApplication::activeWindow());
    preview.Table_Qry = 1;  // the errors themselves may be exported
    preview.Table_Excel.copyFrom(form.YQ_Errores);
    form.frxReport1.name = QStringLiteral("INFORME DE ERRORES EN REPORTES U.S. GAAP");
    form.frxReport1.printDialog = true;
    preview.setReport(&form.prepareReport());
    session::execModal(preview);
    form.QRLabel2 = title;
    return true;
}
