#include "mortgage_loans/loads/TFrmCargaSoloTasacionMH.h"

#include <QPushButton>

#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "mortgage_loans/loads/LoanWrites.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace mortgage_loans {

TFrmCargaSoloTasacionMH::TFrmCargaSoloTasacionMH(QWidget* parent)
    : LoanLoadWindow(QStringLiteral("Carga Tasaciones Mutuos Hipotecarios"),
                     QStringLiteral("ERRORES EN LECTURA DE TASACIONES"), Modes::UpdateOrDelete, parent) {
    setObjectName(QStringLiteral("FrmCargaSoloTasacionMH"));
    Btn_Estru_Csv->hide();
    browseFilter = QString();
}

void TFrmCargaSoloTasacionMH::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto field = [&](int i) { return f.value(i).trimmed(); };
    const QString n = lineTag(line.number);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString amounts = QStringLiteral(" Datos Incorrectos Valores de Tasación ");

    LoanKey key{empresa, QStringLiteral("C"), field(1), 0};
    LoadedAppraisal appraisal;
    if (!number(f.value(2), key.item)) return addError(QStringLiteral("Lectura Item Omd") + n, QStringLiteral(" Datos Incorrectos "));
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, key.transaccion, key.folio, key.item))
        return addError(QStringLiteral("Lectura FOLIO-ITEM") + n, QStringLiteral(" No existe Folio de Compra ") + key.folio +
                                                                 QStringLiteral(" Item ") + itemText(key.item) +
                                                                 QStringLiteral(", Empresa ") + empresa);
    appraisal.fecha = date(f.value(3));
    if (appraisal.fecha == core::kNullDate)
        return addError(QStringLiteral("Lectura Fecha Tasación") + n, QStringLiteral(" Datos Incorrectos de Fecha Tasación "));
    if (!number(f.value(4), appraisal.tasacion1)) return addError(QStringLiteral("Lectura Tasación 1") + n, amounts);
    if (!number(f.value(5), appraisal.tasacion2)) return addError(QStringLiteral("Lectura Tasación 2") + n, amounts);
    appraisal.moneda = field(6);
    if (!DM_ComunInversiones().Existe_Moneda_Indice(appraisal.moneda))
        return addError(QStringLiteral("Lectura Moneda Tasación") + n, QStringLiteral(" No existe Moneda ") + appraisal.moneda);
    const bool replace = deletesFirst();
    if (!replace && !generalDataExists(dmBaseDatos().Conexion_BaseDatos, key))
        return addError(QStringLiteral("Lectura Registro") + n,
                        QStringLiteral(" No existe registro en mantenedor de Datos Adicionales MH "));
    appraisal.observacion1 = field(7).left(60);  // the appraisers' columns
    appraisal.observacion2 = field(8).left(60);
    writeRow([&](core::Database& db) {
        writeAppraisal(db, key, appraisal, replace ? AppraisalWrite::Replace : AppraisalWrite::Update);
    });
}

}  // namespace mortgage_loans
