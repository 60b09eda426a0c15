#include "circular1835/b2/registers/TFrmIngresoValoresB2.h"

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

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b2/registers/B2ValuesStore.h"
#include "circular1835/b2/registers/TFrmCargaValores_B2.h"
#include "circular1835/b2/registers/TFrmIngresoB2.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace circular1835 {

namespace {

bool tradedAbroadCode(const QString& equiv) {
    return equiv == QLatin1String("ACC") || equiv == QLatin1String("ACCR") || equiv == QLatin1String("ADR");
}

}  // namespace

TFrmIngresoValoresB2::TFrmIngresoValoresB2(QWidget* parent)
    : WorkTableSetWindow("FrmIngresoValoresB2", QStringLiteral("Mantención de Valores Archivo B2 (1835)"),
                         QStringLiteral("T_TmpDatosB2"), parent),
      T_TmpDatosB2(lista_),
      T_TmpDatosB2_Paso(QStringLiteral("T_TmpDatosB2_Paso")) {
    defineB2ValueFields(T_TmpDatosB2);
    defineB2ValueFields(T_TmpDatosB2_Paso);
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Elimina Registros de la tabla"));
    Btn_Carga = registerButton(this, "Btn_Carga", QStringLiteral("Carga Masiva"));
    buildLayout(kB2ValueGrid, {BTN_Insertar, BTN_Eliminar, Btn_Carga});
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    setEditing(false);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmIngresoValoresB2::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmIngresoValoresB2::BTN_EliminarClick);
    connect(Btn_Carga, &QPushButton::clicked, this, &TFrmIngresoValoresB2::Btn_CargaClick);
    connect(Insertar1, &QAction::triggered, this, &TFrmIngresoValoresB2::Insertar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmIngresoValoresB2::Eliminar1Click);
    try {
        DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

session::SearchQuery TFrmIngresoValoresB2::sets() const {
    return b2ValueSets();
}

bool TFrmIngresoValoresB2::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return readB2ValueSet(empresa, elegida, fecha, T_TmpDatosB2, T_TmpDatosB2_Paso);
}

void TFrmIngresoValoresB2::writeSet(core::Database& db, const QString& empresa, const QString& elegida, TDateTime fecha) {
    writeB2ValueRows(db, empresa, elegida, fecha, T_TmpDatosB2);
}

void TFrmIngresoValoresB2::setEditing(bool editing) {
    WorkTableSetWindow::setEditing(editing);
    if (Insertar1) Insertar1->setEnabled(editing);
    if (Eliminar1) Eliminar1->setEnabled(editing);
}

void TFrmIngresoValoresB2::emptyLists() {
    T_TmpDatosB2_Paso.clear();
    WorkTableSetWindow::emptyLists();
}

void TFrmIngresoValoresB2::BTN_InsertarClick() {
    startNewSet();
}

void TFrmIngresoValoresB2::Insertar1Click() {
    if (Insertar1->isEnabled()) insertThroughDialog([this] { return enterRow(-1); });
}

bool TFrmIngresoValoresB2::changeRow(int row) {
    return enterRow(row);
}

bool TFrmIngresoValoresB2::enterRow(int row) {
    auto dialog = std::make_unique<TFrmIngresoB2>(fechaProceso(), this);
    dialog->openLists();
    if (row >= 0) {
        T_TmpDatosB2.setRecNo(row + 1);
        dialog->campos().show(T_TmpDatosB2);
        const auto text = [&](const char* field) { return T_TmpDatosB2.asString(QString::fromLatin1(field)).trimmed(); };
        dialog->Ed_Nemotecnico->setEditText(text("Nemotecnico"));
        dialog->Ed_Custodia->setEditText(text("Custodia"));
        dialog->Ed_Nemotecnico->setEnabled(false);
        dialog->Ed_Custodia->setEnabled(false);
        if (!text("RUT_FONDO_P").isEmpty())
            dialog->Ed_Rut_Fondo_P->setText(text("RUT_FONDO_P") + QLatin1Char('-') + text("DV_RUT_FONDO_P"));
        dialog->ed_TSA->setEditText(QStringLiteral("N"));
        // The row keeps its supervisor's currency unless another is chosen: the box shows the
        // system's code behind it.
        QString moneda;
        DM_ComunInversiones().Busca_Cod_Sistema_Equiv(QStringLiteral("SVS-1835"), QStringLiteral("MONEDA"), text("MONEDA"),
                                                      fechaProceso(), moneda);
        dialog->ed_Moneda->setEditText(moneda.trimmed().isEmpty() ? text("MONEDA") : moneda.trimmed());
    }
    if (session::execModal(*dialog) != QDialog::Accepted) return false;
    return applyDialog(*dialog, row);
}

bool TFrmIngresoValoresB2::applyDialog(const TFrmIngresoB2& d, int row) {
    const QString title = windowTitle();
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const TDateTime fecha = fechaProceso();
    const QString nemotecnico = d.Ed_Nemotecnico->currentText().trimmed();

    const TickerMaster master = tickerMaster(nemotecnico);
    if (!master.found)
        return session::reg::refuse(title, QStringLiteral("ERROR, Nemotécnico :") + nemotecnico + QStringLiteral(" No Definido "));
    QString credencial;
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(master.identidad, credencial);
    if (credencial.trimmed().isEmpty() && d.sPais_Equiv == QLatin1String("CL"))
        return session::reg::refuse(QStringLiteral("Datos Emisor "), QStringLiteral("No existe Credencial,Emisor ") +
                                                                        master.identidad + QStringLiteral(" Nemotécnico :") +
                                                                        nemotecnico);
    QString emisor, instrumento, serie, sector, pais, run, monedaNemo;
    bool vigente = false;
    DM_Comun_Gestion().Datos_Nemotecnico(nemotecnico, fecha, emisor, instrumento, serie, sector, pais, run, monedaNemo,
                                         vigente);
    if (run.trimmed().isEmpty() && !tradedAbroadCode(d.sInstrumento_Equiv) && d.sPais_Equiv == QLatin1String("CL"))
        return session::reg::refuse(QStringLiteral("Datos Instrumento "), QStringLiteral("No existe RUN,Instrumento ") +
                                                                             d.sInstrumento_Equiv + QStringLiteral(" Nemotécnico :") +
                                                                             nemotecnico);
    QString razon;
    bool relacionado = false;
    if (vigente) DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa, emisor.trimmed(), razon, relacionado);
    const QString monedaElegida = d.ed_Moneda->currentText().trimmed();
    QString moneda;
    DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("MONEDA"), monedaElegida, fecha, moneda);
    const PortfolioFundClass fondo = portfolioFundClass(empresa, cartera());

    const bool insert = row < 0;
    const QString storedDescription = insert ? QString() : T_TmpDatosB2.asString(QStringLiteral("DESCRIPCION_Custodia"));
    if (insert) {
        T_TmpDatosB2.append();
        T_TmpDatosB2.field(QStringLiteral("PRECIO_MDO")).setAsFloat(0);
    } else {
        T_TmpDatosB2.setRecNo(row + 1);
        T_TmpDatosB2.edit();
    }
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB2.field(QString::fromLatin1(field)).setAsString(value);
    };
    d.campos().store(T_TmpDatosB2);
    set("Instrumento", d.sInstrumento);
    set("Instrumento_Equiv", d.sInstrumento_Equiv);
    set("Nemotecnico", nemotecnico);
    set("Serie", vigente ? serie.trimmed() : QStringLiteral("***"));
    const SplitRut credencialRut = splitRut(credencial.trimmed());
    set("RUT_TXT", credencialRut.numero);
    set("DV_TXT", credencialRut.digito);
    set("Pais", d.sPais_Equiv);
    set("Custodia", d.sCustodia_Dest);
    set("Custodia_INV", d.sCustodia_INV);
    // A corrected row whose custodian was not looked up again keeps the name it had.
    set("DESCRIPCION_Custodia", d.sDescripcion_Custodia.isEmpty() && !insert ? storedDescription
                                                                           : d.sDescripcion_Custodia.left(60));
    if (insert || !tradedAbroadCode(d.sInstrumento_Equiv)) {
        const SplitRut runRut = splitRut(run.trimmed());
        set("RUN_TXT", runRut.numero);
        set("DV_RUN_TXT", runRut.digito);
    } else {
        set("RUN_TXT", QStringLiteral("000000000"));
        set("DV_RUN_TXT", QStringLiteral(" "));
    }
    set("RELACIONADO", relacionado ? QStringLiteral("RE") : QStringLiteral("NR"));
    set("MONEDA", moneda.trimmed().isEmpty() ? monedaElegida : moneda.trimmed());
    const QString noAplica = QStringLiteral("NO APLICA");
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            set("DESCRIPCION_FONDO", fondo.descripcion.left(30));
            set("NOMBRE_CARTERA", noAplica);
            break;
        case PortfolioFundClass::Found::Grupo:
            set("DESCRIPCION_FONDO", noAplica);
            set("NOMBRE_CARTERA", fondo.tipoCartera == QLatin1String("SUBCAR") ? fondo.descripcion.left(30) : noAplica);
            break;
        case PortfolioFundClass::Found::None:
            set("DESCRIPCION_FONDO", QString());
            set("NOMBRE_CARTERA", QString());
            break;
    }
    set("INGRESO", QStringLiteral("S"));
    const QString rutFondo = d.Ed_Rut_Fondo_P->text().trimmed();
    const SplitRut fondoRut = rutFondo.isEmpty() ? SplitRut{} : splitRut(rutFondo, insert);
    set("RUT_FONDO_P", fondoRut.numero);
    set("DV_RUT_FONDO_P", fondoRut.digito);
    fitTextsToWidths(T_TmpDatosB2);
    T_TmpDatosB2.post();
    return true;
}

void TFrmIngresoValoresB2::Eliminar1Click() {
    if (Eliminar1->isEnabled()) deleteGridRow(QStringLiteral("Nemotecnico"));
}

void TFrmIngresoValoresB2::BTN_EliminarClick() {
    deleteShownSet(QStringLiteral("B2"), deleteEnteredB2Values);
}

void TFrmIngresoValoresB2::Btn_CargaClick() {
    TFrmCargaValores_B2 load(this);
    session::execModal(load);
}

}  // namespace circular1835
