#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b3_b4_b6/registers/B3ValuesStore.h"
#include "circular1835/b3_b4_b6/registers/TFrmIngValoresB3_2007.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace circular1835 {

namespace {

// The marks kept as "SI" and "NO"; any other code as chosen.
QString yesNo(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("SI");
    if (code == QLatin1String("N")) return QStringLiteral("NO");
    return code;
}

}  // namespace

TFrmValoresB3_2007::TFrmValoresB3_2007(QWidget* parent)
    : WorkTableSetWindow("FrmValoresB3_2007", QStringLiteral("Mantención de Valores Archivo B3 (1835)."),
                         QStringLiteral("T_TmpDatosB3"), parent),
      T_TmpDatosB3(lista_) {
    defineB3ValueFields(T_TmpDatosB3);
    buildLayout(kB3ValueGrid, {});
    otalRegistros1 = gridPopup(wwDBGrid1, "otalRegistros1", QStringLiteral("Total Registros"));
    setEditing(false);
    connect(otalRegistros1, &QAction::triggered, this, &TFrmValoresB3_2007::otalRegistros1Click);
}

session::SearchQuery TFrmValoresB3_2007::sets() const {
    return b3ValueSets();
}

bool TFrmValoresB3_2007::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return readB3ValueSet(empresa, elegida, fecha, T_TmpDatosB3);
}

void TFrmValoresB3_2007::writeSet(core::Database& db, const QString& empresa, const QString& elegida, TDateTime fecha) {
    replaceB3ValueSet(db, empresa, elegida, fecha, T_TmpDatosB3);
}

bool TFrmValoresB3_2007::changeRow(int row) {
    auto dialog = std::make_unique<TFrmIngValoresB3_2007>(fechaProceso(), this);
    dialog->openLists();
    T_TmpDatosB3.setRecNo(row + 1);
    dialog->campos().show(T_TmpDatosB3);
    const QString run = T_TmpDatosB3.asString(QStringLiteral("RUN")).trimmed();
    dialog->Ed_Run->setText(run.isEmpty() ? QString() : run + QLatin1Char('-') + T_TmpDatosB3.asString(QStringLiteral("DIG_RUN")).trimmed());
    if (session::execModal(*dialog) != QDialog::Accepted) return false;
    applyDialog(*dialog, row);
    return true;
}

void TFrmValoresB3_2007::applyDialog(const TFrmIngValoresB3_2007& d, int row) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const PortfolioFundClass fondo = portfolioFundClass(empresa, cartera());
    T_TmpDatosB3.setRecNo(row + 1);
    T_TmpDatosB3.edit();
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB3.field(QString::fromLatin1(field)).setAsString(value);
    };
    d.campos().store(T_TmpDatosB3);
    const QString run = d.Ed_Run->text().trimmed();
    const SplitRut rut = run.isEmpty() ? SplitRut{} : splitRut(run);
    set("RUN", rut.numero);
    set("DIG_RUN", rut.digito);
    set("Empresa", empresa);
    set("cartera", cartera());
    T_TmpDatosB3.field(QStringLiteral("Fecha_Proceso")).setAsDate(fechaProceso());
    set("TIPO_INSTRUMENTO", d.sInstrumento_Equiv);
    set("MONEDA_EQUIV", d.sMoneda_Equiv);
    set("Custodia_INV", d.sCustodia_INV);
    set("DESCRIPCION_Custodia", d.sDescripcion_Custodia.left(60));
    set("TSA", yesNo(d.ed_TSA->currentText().trimmed()));
    set("MODELO_PROPIO_DETERIORO", yesNo(d.edModeloPropioDeter->currentText().trimmed()));
    const QString noAplica = QStringLiteral("NO APLICA");
    const QString descripcion = DM_Comun().ValidaCaracteresCirculares(fondo.descripcion);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            set("TIPO_FONDO", fondo.nodo);
            set("DESCRIPCION_FONDO", descripcion);
            set("NOMBRE_CARTERA", noAplica);
            break;
        case PortfolioFundClass::Found::Grupo:
            set("TIPO_FONDO", fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"));
            set("DESCRIPCION_FONDO", noAplica);
            set("NOMBRE_CARTERA", fondo.tipoCartera == QLatin1String("SUBCAR") ? descripcion : noAplica);
            break;
        case PortfolioFundClass::Found::None:
            set("TIPO_FONDO", QString());
            set("DESCRIPCION_FONDO", QString());
            set("NOMBRE_CARTERA", QString());
            break;
    }
    // A chosen investment type is kept by its first characters, as wide as the field.
    fitTextsToWidths(T_TmpDatosB3);
    T_TmpDatosB3.post();
}

void TFrmValoresB3_2007::otalRegistros1Click() {
    core::ui().information(QStringLiteral("Datos B12"), QStringLiteral("Total Registros: ") +
                                                            QString::number(T_TmpDatosB3.recordCount()));
}

}  // namespace circular1835
