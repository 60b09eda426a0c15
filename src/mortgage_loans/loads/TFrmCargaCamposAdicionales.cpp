#include "mortgage_loans/loads/TFrmCargaCamposAdicionales.h"

#include <QPushButton>

#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Variables_Menu.h"

namespace mortgage_loans {

TFrmCargaCamposAdicionales::TFrmCargaCamposAdicionales(QWidget* parent)
    : LoanLoadWindow(QStringLiteral("Carga de Campos Adicionales MH"),
                     QStringLiteral("ERRORES EN LECTURA CAMPOS ADICIONALES MH"), Modes::None, parent) {
    setObjectName(QStringLiteral("FrmCargaCamposAdicionales"));
    Btn_Estru_Csv->hide();
    browseFilter = QString();
}

void TFrmCargaCamposAdicionales::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto field = [&](int i) { return f.value(i).trimmed(); };
    const QString n = lineTag(line.number);
    const QString wrong = QStringLiteral(" Datos Incorrectos Valores Campos Adicionales MH ");
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;

    LoanKey key{empresa, field(1), field(2), 0};
    if (!number(f.value(3), key.item)) return addError(QStringLiteral("Lectura Item Omd") + n, wrong);
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, key.transaccion, key.folio, key.item))
        return addError(QStringLiteral("NO Existe Omd") + n, wrong);
    const QString tipoDeudor = field(4);
    if (!inList(QStringLiteral("TIPDEU"), tipoDeudor))
        return addError(QStringLiteral("NO Existe Tipo de Deudor") + n, wrong);
    const QString finalidad = field(5);
    if (!inList(QStringLiteral("FINALIDAD"), finalidad))
        return addError(QStringLiteral("NO Existe Finalidad") + n, wrong);
    const TDateTime escritura = date(f.value(6));
    if (escritura == core::kNullDate)
        return addError(QStringLiteral("Lectura Fecha Escritura") + n, QStringLiteral(" Datos Incorrectos de Fecha Escritura "));
    double correlativo = 0;
    if (!number(f.value(7), correlativo)) return addError(QStringLiteral("Lectura Correlativo Anual") + n, wrong);
    const QString tipoCredito = field(8);
    if (!inList(QStringLiteral("TIPCRE"), tipoCredito))
        return addError(QStringLiteral("NO Existe Tipo de Credito") + n, wrong);

    writeRow([&](core::Database& db) {
        core::Query q = db.query();
        q.prepare(QStringLiteral("UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Tipo_Deudor = :td, Finalidad = :fi,"
                                 " Fecha_Escritura = :fe, Correlativo_Anual = :ca, Tipo_Credito = :tc") +
                  loanKeyWhere());
        bindLoanKey(q, key);
        q.bind(QStringLiteral(":td"), tipoDeudor);
        q.bind(QStringLiteral(":fi"), finalidad);
        q.bindDate(QStringLiteral(":fe"), escritura);
        q.bind(QStringLiteral(":ca"), correlativo);
        q.bind(QStringLiteral(":tc"), tipoCredito);
        q.exec();
    });
}

}  // namespace mortgage_loans
