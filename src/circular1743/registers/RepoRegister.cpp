// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/registers/RepoRegister.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "circular1743/registers/RepoLoad.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/errors/ErrorListPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Carteras.h"
#include "session/shell/RunningForm.h"

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields(
    {
        {"ACTIVO_OBJETO_NOMBRE", FieldType::String, 30},
        {"ACTIVO_OBJETO_MONTO", FieldType::Float},
        {"MONEDA_INST", FieldType::String, 4},
        {"SERIE", FieldType::String, 30},
        {"NRO_RUT", FieldType::Float},
        {"NRO_RUT_DV", FieldType::String, 1},
        {"NOMINALES", FieldType::Float},
        {"TIR_COMPRA", FieldType::Float},
        {"TASA_EMISION", FieldType::Float},
        {"TASA_FUTURO_CONTRATO", FieldType::Float},
        {"TASA_O_PRECIO_MDO", FieldType::Float},
        {"TC_EXT_DOLAR", FieldType::Float},
        {"TC_DOLAR_OBSERVADO", FieldType::Float},
        {"VERTICE_RF_NOMBRE", FieldType::String, 10},
        {"VERTICE_RF_MONTO", FieldType::Float},
        {"VERTICE_UF_US", FieldType::Float},
        {"VERTICE_UF", FieldType::Float},
        {"VALOR_MERCADO", FieldType::Float},
        {"MONEDA_MDO", FieldType::String, 4},
        {"VALOR_PACTO", FieldType::Float},
    },
    FundPlace::None);

const PositionGridColumn kGrid[] = {
    {"TIPO_OPERACION", "Tipo~Operacion"},
    {"FOLIO_OPERACION", "Folio~Operación"},
    {"ITEM_OPERACION", "Item~Operación"},
    {"FECHA_COMPRA", "Fecha~Compra"},
    {"FECHA_VENCIMIENTO", "Fecha~Vcto."},
    {"PLAZO", "Plazo"},
    {"CONTRAPARTE", "CONTRAPARTE"},
    {"NOMBRE_CONTRAPARTE", "NOMBRE_CONTRAPARTE"},
    {"NACIONALIDAD", "Nacionalidad"},
    {"RELACIONADO", "Relacionado"},
    {"ACTIVO_OBJETO_NOMBRE", "Nombre~Activo Objeto"},
    {"ACTIVO_OBJETO_MONTO", "Monto~Activo Objeto"},
    {"MONEDA_INST", "Moneda"},
    {"SERIE", "Serie"},
    {"NRO_RUT", "Rut"},
    {"NRO_RUT_DV", "DV"},
    {"NOMINALES", "Nominales"},
    {"TIR_COMPRA", "Tir Compra"},
    {"TASA_EMISION", "Tasa Emision"},
    {"TASA_FUTURO_CONTRATO", "Tasa a~Futuro Contrato"},
    {"TASA_O_PRECIO_MDO", "Tasa o Precio~ de Mercado"},
    {"TC_EXT_DOLAR", "T.C. Extranjera~Dolar"},
    {"TC_DOLAR_OBSERVADO", "T.C. Dolar~Observado"},
    {"VERTICE_RF_NOMBRE", "Nombre Vertice~Renta Fija"},
    {"VERTICE_RF_MONTO", "Monto Vertice~Renta Fija"},
    {"VERTICE_UF_US", "Vertice UF/US$"},
    {"VERTICE_UF", "Vertice UF"},
    {"VALOR_MERCADO", "Valor de Mercado"},
    {"MONEDA_MDO", "Moneda~Mdo"},
    {"VALOR_PACTO", "Valor Pacto"},
};

// Only the vertices and the market value are typed; the rest shows what the load found, rounded to
// the decimals its field shows.
const EntryField kEntry[] = {
    {"Ed_ActivoObjetoMonto", "Monto Activo Objeto", "ACTIVO_OBJETO_MONTO", Kind::Number, 0, 2, true},
    {"Ed_NroRut", "Numero RUT", "NRO_RUT", Kind::Number, 0, 0, true},
    {"Ed_TirCompra", "TIR de Compra", "TIR_COMPRA", Kind::Number, 0, 4, true},
    {"Ed_MonedaInst", "Moneda", "MONEDA_INST", Kind::Currency, 4, -1, true},
    {"ed_TasaEmision", "Tasa de Emision", "TASA_EMISION", Kind::Number, 0, 4, true},
    {"ed_TasaFuturoContrato", "Tasa Futuro Contrato", "TASA_FUTURO_CONTRATO", Kind::Number, 0, 4, true},
    {"ed_TasaPrecioMdo", "Tasa Precio Mercado", "TASA_O_PRECIO_MDO", Kind::Number, 0, 4, true},
    {"ed_TC_ExtDolar", "T.C. Extranjera Dolar", "TC_EXT_DOLAR", Kind::Number, 0, 2, true},
    {"ed_DolarObservado", "T.C. Dolar Observado", "TC_DOLAR_OBSERVADO", Kind::Number, 0, 2, true},
    {"ed_ActivoObjetoNombre", "Nombre Activo Objeto", "ACTIVO_OBJETO_NOMBRE", Kind::Text, 30, -1, true},
    {"ed_Serie", "Serie", "SERIE", Kind::Text, 30, -1, true},
    {"ed_NroRut_DV", "-", "NRO_RUT_DV", Kind::Text, 30, -1, true},
    {"ed_Nominales", "Nominales", "NOMINALES", Kind::Number, 0, 4, true},
    {"ed_VerticeRF_Nombre", "Nombre Vertice", "VERTICE_RF_NOMBRE", Kind::Text, 10},
    {"ed_VerticeRF_Monto", "Monto Vertice", "VERTICE_RF_MONTO", Kind::Number, 0, 2},
    {"ed_Vertice_UFUS", "Vertice UF/US$", "VERTICE_UF_US", Kind::Number, 0, 2},
    {"ed_Vertice_UF", "Vertice UF", "VERTICE_UF", Kind::Number, 0, 2},
    {"ed_ValorMercado", "Valor de Mercado", "VALOR_MERCADO", Kind::Number, 0, 2},
    {"ed_MonedaMdo", "Moneda Valor de Mercado", "MONEDA_MDO", Kind::Currency, 4, -1, true},
    {"ed_ValorPacto", "Valorizacion Pacto", "VALOR_PACTO", Kind::Number, 0, 0, true},
};

const PositionType kType{7,
                         "FrmPosMensual1743Tip7",
                         "Pactos",
                         "YQ_SUP_1743_TIPO7",
                         "T_TmpDatos1743Tip7",
                         kFields,
                         kGrid,
                         {QStringLiteral("TIPO_OPERACION")},
                         QStringLiteral("TIPO_OPERACION"),
                         {}};

// The load's progress on the window's status bar; the load's button asks it to stop.
class StatusProgress : public core::Progress {
  public:
    StatusProgress(QStatusBar* bar, const bool& stop) : bar_(bar), stop_(stop) {}
    void start(const QString& text, int) override { setText(text); }
    void setRecord(int) override {}
    void setText(const QString& text) override {
        bar_->showMessage(text);
        QCoreApplication::processEvents();
    }
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override { return stop_; }
    void cancel() override {}
    void finish() override {}

  private:
    QStatusBar* bar_;
    const bool& stop_;
};

}  // namespace

TFrmIngPosMensual1743Tip7::TFrmIngPosMensual1743Tip7(TDateTime fechaProceso, QWidget* parent)
    : PositionEntryDialog("FrmIngPosMensual1743Tip7", QStringLiteral("Mantención Pactos"), fechaProceso,
                          kEntry, parent, FundPlace::None) {
    own<QLineEdit>("ed_ValorPacto")
        ->setToolTip(QStringLiteral("Valor de Mercado del Activo Objeto a la Fecha de Informacion"));
}

void TFrmIngPosMensual1743Tip7::showEvent(QShowEvent* event) {
    PositionEntryDialog::showEvent(event);
    bCerrar = true;
    own<QLineEdit>("ed_VerticeRF_Nombre")->setFocus();
}

TFrmPosMensual1743Tip7::TFrmPosMensual1743Tip7(QWidget* parent)
    : PositionRegisterWindow(kType, parent), T_Paradox_Pactos(QStringLiteral("T_Paradox_Pactos")) {
    const std::pair<const char*, int> errorFields[] = {
        {"Error", 60}, {"Nemotecnico", 30}, {"Emisor", 10},       {"Instrumento", 10},
        {"Serie", 30}, {"Modulo", 60},      {"Modulo_Error", 250}};
    for (const auto& [name, size] : errorFields)
        T_Paradox_Pactos.addField(QString::fromLatin1(name), FieldType::String, size);
    Btn_Omd = addButton("Btn_Omd", QStringLiteral("Carga OMD"),
                        QStringLiteral("Carga los pactos valorizados a la fecha de cierre"), true);
    BTN_Errores =
        addButton("BTN_Errores", QStringLiteral("&Errores"), QStringLiteral("Errores de la última carga"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout()->addWidget(StatusBar1);
    connect(Btn_Omd, &QPushButton::clicked, this, &TFrmPosMensual1743Tip7::Btn_OmdClick);
    connect(BTN_Errores, &QPushButton::clicked, this, &TFrmPosMensual1743Tip7::BTN_ErroresClick);
}

std::unique_ptr<PositionEntryDialog> TFrmPosMensual1743Tip7::entryDialog() {
    return std::make_unique<TFrmIngPosMensual1743Tip7>(fechaProceso(), this);
}

void TFrmPosMensual1743Tip7::Btn_OmdClick() {
    if (session::RunningForm::running(this)) {
        stop_ = true;
        return;
    }
    if (!Btn_Omd->isEnabled())
        return;
    if (cartera().isEmpty()) {
        core::ui().error(windowTitle(), QStringLiteral(" Debe Ingresar Cartera "));
        Combo_Cartera->setFocus();
        return;
    }
    if (session::fields::isBlank(EdFecha)) {
        core::ui().error(windowTitle(), QStringLiteral(" Debe Ingresar Fecha"));
        EdFecha->setFocus();
        return;
    }
    if (core::ui().question(windowTitle(),
                            QStringLiteral("Elimina los Datos Anteriores  con Fecha ") + EdFecha->text(),
                            false)) {
        rows().clear();
        rowsAppended(0);
    }
    bool bResultado = false;
    Carga_OMD_Pactos(bResultado);
    if (!bResultado)
        core::ui().error(windowTitle(), QStringLiteral(" No se pudo realizar carga de OMDs "));
}

void TFrmPosMensual1743Tip7::Carga_OMD_Pactos(bool& bResultado) {
    bResultado = false;
    const QString title = windowTitle();
    if (cartera().isEmpty()) {
        core::ui().error(title, QStringLiteral(" Debe Seleccionar una Cartera"));
        Combo_Cartera->setFocus();
        return;
    }
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QString descripcion, identidad, moneda, prorrateo;
    bool found = false;
    double rut = 0;
    QString digito, nombre;
    try {
        DM_Carteras().Leer_Cartera(empresa, cartera(), descripcion, identidad, moneda, prorrateo, found);
        found = found && (DM_ComunInversiones().Valores_Identidad(identidad.trimmed(), rut, digito, nombre) ||
                          !nombre.trimmed().isEmpty());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    if (!found) {
        core::ui().error(title, QStringLiteral("No Existe Información para Códigio de Identidad"));
        reject();
        return;
    }
    if (session::fields::isBlank(EdFecha)) {
        core::ui().error(title, QStringLiteral("Seleccione Fecha"));
        EdFecha->setFocus();
        return;
    }
    T_Paradox_Pactos.clear();
    RepoLoad load;
    load.error = [this](const RepoLoadError& e) {
        Inserta_Errores_Pactos(e.nemotecnico, e.emisor, e.instrumento, e.serie, e.modulo, e.error);
    };
    StatusProgress shown(StatusBar1, stop_);
    core::PacedProgress progress(shown);
    const int before = rows().recordCount();
    const QString caption = Btn_Omd->text();
    const session::RunningForm running(*this);
    stop_ = false;
    Btn_Omd->setText(QStringLiteral("Detener Carga"));
    RepoLoadOutcome outcome = RepoLoadOutcome::Failed;
    try {
        outcome = load.run({empresa, cartera(), fechaProceso()}, rows(), progress, bResultado);
    } catch (const core::DbError& error) {
        bResultado = false;
        DM_Comun().ShowError(error);
    }
    Btn_Omd->setText(caption);
    rowsAppended(rows().recordCount() - before);
    if (outcome == RepoLoadOutcome::Cancelled) {
        bResultado = false;
        StatusBar1->showMessage(QStringLiteral("Carga detenida: no se agregó ningún pacto"));
    }
}

void TFrmPosMensual1743Tip7::Inserta_Errores_Pactos(const QString& sNemotecnico, const QString& sEmisor,
                                                    const QString& sInstrumento, const QString& sSerie,
                                                    const QString& sModulo, const QString& sError) {
    core::MemTable& t = T_Paradox_Pactos;
    t.first();
    t.insert();
    const QString values[] = {sError,
                              sNemotecnico,
                              sEmisor,
                              sInstrumento,
                              sSerie,
                              sModulo,
                              sModulo + QStringLiteral(" : ") + sError};
    for (int f = 0; f < t.fieldCount(); ++f)
        t.field(f).setAsString(values[f].left(t.fieldSize(f)));
    t.post();
}

void TFrmPosMensual1743Tip7::BTN_ErroresClick() {
    reports::previewErrorList(T_Paradox_Pactos, windowTitle());
}

}  // namespace circular1743
