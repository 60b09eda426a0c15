#include "circular1835/b5/TFrmFijaVariable_B5.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "circular1835/b5/B5FixedVariableStore.h"
#include "circular1835/b5/TFrmIngFijaVariable_B5.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

TFrmFijaVariable_B5::TFrmFijaVariable_B5(QWidget* parent)
    : WorkTableSetWindow(
          "FrmFijaVariable_B5",
          QStringLiteral("Mantención de Instrumentos de Deuda Fija y Variable Extranjeros Archivo B5 (1835)"),
          QStringLiteral("T_TmpDatosB5_2"), parent),
      T_TmpDatosB5_2(lista_) {
    defineFixedVariableFields(T_TmpDatosB5_2);
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"),
                                  QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"),
                                  QStringLiteral("Elimina Registros de la tabla"));
    buildLayout(kFixedVariableGrid, {BTN_Insertar, BTN_Eliminar});
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    otalRegistros1 = gridPopup(wwDBGrid1, "otalRegistros1", QStringLiteral("Total Registros"));
    setEditing(false);
    // The set's header is chosen by the search or opened by "Insertar".
    lockInputs(true);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmFijaVariable_B5::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmFijaVariable_B5::BTN_EliminarClick);
    connect(Insertar1, &QAction::triggered, this, &TFrmFijaVariable_B5::Insertar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmFijaVariable_B5::Eliminar1Click);
    connect(otalRegistros1, &QAction::triggered, this, &TFrmFijaVariable_B5::otalRegistros1Click);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { lockInputs(true); });
}

session::SearchQuery TFrmFijaVariable_B5::sets() const {
    return fixedVariableSets();
}

bool TFrmFijaVariable_B5::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return readFixedVariableSet(empresa, elegida, fecha, T_TmpDatosB5_2);
}

void TFrmFijaVariable_B5::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                                   TDateTime fecha) {
    replaceFixedVariableSet(db, empresa, elegida, fecha, T_TmpDatosB5_2);
}

void TFrmFijaVariable_B5::setEditing(bool editing) {
    WorkTableSetWindow::setEditing(editing);
    if (Insertar1)
        Insertar1->setEnabled(editing);
    if (Eliminar1)
        Eliminar1->setEnabled(editing);
}

void TFrmFijaVariable_B5::BTN_InsertarClick() {
    startNewSet();
}

void TFrmFijaVariable_B5::BTN_EliminarClick() {
    if (deleteShownSet(QStringLiteral("B5"), deleteFixedVariableSet))
        lockInputs(true);
}

void TFrmFijaVariable_B5::Eliminar1Click() {
    if (Eliminar1->isEnabled())
        deleteGridRow(QStringLiteral("Nemotecnico"));
}

void TFrmFijaVariable_B5::Insertar1Click() {
    if (Insertar1->isEnabled())
        insertThroughDialog([this] { return enterRow(-1); });
}

bool TFrmFijaVariable_B5::changeRow(int row) {
    if (T_TmpDatosB5_2.at(row, QStringLiteral("Nemotecnico")).asString().trimmed().isEmpty())
        return false;
    return enterRow(row);
}

bool TFrmFijaVariable_B5::enterRow(int row) {
    auto dialog = std::make_unique<TFrmIngFijaVariable_B5>(fechaProceso(), this);
    dialog->openLists();
    if (row >= 0) {
        T_TmpDatosB5_2.setRecNo(row + 1);
        dialog->campos().show(T_TmpDatosB5_2);
        dialog->lockIdentity();
    }
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    applyDialog(*dialog, row);
    return true;
}

void TFrmFijaVariable_B5::applyDialog(const TFrmIngFijaVariable_B5& d, int row) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const PortfolioFundClass fondo = portfolioFundClass(empresa, cartera());
    const QString emisor = d.Ed_Emisor->currentText().trimmed();
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa, emisor, razon, relacionado);
    const bool typedIsin = DM_Comun().transaccion_implica(empresa, QStringLiteral("NOERR_ISIN"));
    const QString instrumento = d.Ed_Instrumento->currentText().trimmed();

    if (row < 0) {
        T_TmpDatosB5_2.append();
        T_TmpDatosB5_2.field(QStringLiteral("Folio_Interno")).setAsString(QStringLiteral("0"));
        T_TmpDatosB5_2.field(QStringLiteral("Item_Omd")).setAsFloat(0);
    } else {
        T_TmpDatosB5_2.setRecNo(row + 1);
        T_TmpDatosB5_2.edit();
    }
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB5_2.field(QString::fromLatin1(field)).setAsString(value);
    };
    const auto cleaned = [](const QString& value) { return DM_Comun().ValidaCaracteresCirculares(value); };
    d.campos().store(T_TmpDatosB5_2);
    set("Transaccion", QStringLiteral("C"));
    set("Ingreso", QStringLiteral("S"));
    set("ACTIVO_MARGEN", QStringLiteral("NA"));
    T_TmpDatosB5_2.field(QStringLiteral("UNIDADES_MARGEN")).setAsFloat(0);
    for (const char* field :
         {"Pais", "Estado_Garante", "Emisor", "Nombre_Emisor", "Nemotecnico", "Moneda", "Tasa_de_Interes"})
        set(field, cleaned(T_TmpDatosB5_2.asString(QString::fromLatin1(field))));
    set("Pais_Equiv", d.sPais_Equiv);
    set("Moneda_Equiv", d.sMoneda_Equiv);
    set("Isin_Cusip", cleaned(typedIsin ? d.Ed_Isin_Cusip->text().trimmed() : d.sNemotecnico_ISIN_CUSIP));
    set("TRATAMIENTO", instrumento == QLatin1String("CLEAS") || instrumento == QLatin1String("MH")
                           ? QStringLiteral("CC")
                           : QStringLiteral("SC"));
    set("RELACIONADO", relacionado ? QStringLiteral("RE") : QStringLiteral("NR"));
    const QString noAplica = QStringLiteral("NO APLICA");
    const QString descripcion = cleaned(fondo.descripcion);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            set("Tipo_Fondo", cleaned(fondo.nodo));
            set("Descripcion_Fondo", descripcion);
            set("Nombre_Cartera", noAplica);
            break;
        case PortfolioFundClass::Found::Grupo:
            set("Tipo_Fondo",
                fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"));
            set("Descripcion_Fondo", noAplica);
            set("Nombre_Cartera", fondo.tipoCartera == QLatin1String("SUBCAR") ? descripcion : noAplica);
            break;
        case PortfolioFundClass::Found::None:
            set("Tipo_Fondo", QString());
            set("Descripcion_Fondo", QString());
            set("Nombre_Cartera", QString());
            break;
    }
    fitTextsToWidths(T_TmpDatosB5_2);
    T_TmpDatosB5_2.post();
}

void TFrmFijaVariable_B5::otalRegistros1Click() {
    core::ui().information(QStringLiteral("Datos B12"), QStringLiteral("Total Registros: ") +
                                                            QString::number(T_TmpDatosB5_2.recordCount()));
}

}  // namespace circular1835::b5
