#include "tsa/selection/SelectionParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

namespace tsa {

namespace {

const QString kConsolida = QStringLiteral("CONSOLIDA");

bool carteraFija() {
    const QString cartera = DM_Global_Var().sCarteraTSA.trimmed();
    return !cartera.isEmpty() && cartera != kConsolida;
}

}  // namespace

SelectionParameters::SelectionParameters(QWidget* owner, const QString& monedaTitle)
    : QObject(owner), owner_(owner) {
    const auto filtro = [&](const char* name) {
        auto* e = named(new QLineEdit(owner), name);
        e->setMaxLength(10);
        session::reg::keepUpperCase(e);
        return e;
    };
    Cbo_Cartera = named(new QComboBox(owner), "Cbo_Cartera");
    Cbo_Cartera->setEditable(true);
    Cbo_Cartera->setMaxVisibleItems(6);
    Cbo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Cbo_Cartera->lineEdit());
    CheckBoxConsolida = named(new QCheckBox(QStringLiteral("Consolida"), owner), "CheckBoxConsolida");
    Ed_Fecha_Cierre =
        session::fields::dateField(owner, QStringLiteral("Ed_Fecha_Cierre"), QStringLiteral("Fecha Cierre"));
    edEmisor = filtro("edEmisor");
    edInstrumento = filtro("edInstrumento");
    edSerie = filtro("edSerie");
    edNemotecnico = filtro("edNemotecnico");
    edMoneda = filtro("edMoneda");
    edEmisorBtn = named(new QToolButton(owner), "edEmisorBtn");
    edEmisorBtn->setText(QStringLiteral("..."));
    edNemotecnicoBtn = named(new QToolButton(owner), "edNemotecnicoBtn");
    edNemotecnicoBtn->setText(QStringLiteral("..."));
    edEmisorCHK = named(new QCheckBox(owner), "edEmisorCHK");
    edInstrumentoCHK = named(new QCheckBox(owner), "edInstrumentoCHK");
    edSerieCHK = named(new QCheckBox(owner), "edSerieCHK");
    edNemotecnicoCHK = named(new QCheckBox(owner), "edNemotecnicoCHK");
    edMonedaCHK = named(new QCheckBox(owner), "edMonedaCHK");
    CheckBox_SoloMarcados =
        named(new QCheckBox(QStringLiteral("Solo Marcados"), owner), "CheckBox_SoloMarcados");

    parametros = new QGridLayout;
    parametros->addWidget(new QLabel(QStringLiteral("Cartera :"), owner), 0, 0);
    parametros->addWidget(Cbo_Cartera, 0, 1);
    parametros->addWidget(CheckBoxConsolida, 0, 2);
    parametros->addWidget(new QLabel(QStringLiteral("Fecha Cierre :"), owner), 1, 0);
    parametros->addWidget(Ed_Fecha_Cierre, 1, 1);
    filtros = new QGridLayout;
    int fila = 0;
    const auto agrega = [&](const char* etiqueta, QLineEdit* e, QToolButton* b, QCheckBox* c) {
        filtros->addWidget(new QLabel(QString::fromUtf8(etiqueta), owner), fila, 0);
        filtros->addWidget(e, fila, 1);
        if (b)
            filtros->addWidget(b, fila, 2);
        filtros->addWidget(c, fila, 3);
        ++fila;
        // Typing into a filter ticks its box; the user may untick it.
        connect(e, &QLineEdit::textEdited, c, [c] { c->setChecked(true); });
    };
    agrega("Emisor :", edEmisor, edEmisorBtn, edEmisorCHK);
    agrega("Instrumento :", edInstrumento, nullptr, edInstrumentoCHK);
    agrega("Serie :", edSerie, nullptr, edSerieCHK);
    agrega("Nemotécnico :", edNemotecnico, edNemotecnicoBtn, edNemotecnicoCHK);
    agrega("Moneda :", edMoneda, nullptr, edMonedaCHK);

    connect(edEmisorCHK, &QCheckBox::clicked, this, &SelectionParameters::emisorTicked);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &SelectionParameters::CheckBoxConsolidaClick);
    connect(edMoneda, &QLineEdit::editingFinished, this, [this, monedaTitle] {
        const QString codigo = edMoneda->text().trimmed();
        if (codigo.isEmpty())
            return;
        try {
            if (!session::reg::readCodes(
                     QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :m AND"
                                    " (Tipo_Moneda <> 'T' OR Tipo_Moneda IS NULL)"),
                     {{QStringLiteral(":m"), codigo}})
                     .isEmpty())
                return;
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
            return;
        }
        core::ui().information(monedaTitle, QStringLiteral("¡Código Moneda Incorrecto!"));
        edMoneda->clear();
    });
    connect(edEmisorBtn, &QToolButton::clicked, this, [this] {
        QString codigo = edEmisor->text();
        const TDateTime fecha = session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate);
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), fecha)) {
            edEmisor->setText(codigo);
            edEmisorCHK->setChecked(true);
        }
    });
    connect(edNemotecnicoBtn, &QToolButton::clicked, this, [this] {
        QString nemo = edNemotecnico->text();
        const QString emisor = edEmisorCHK->isChecked() ? edEmisor->text() : QStringLiteral(" ");
        if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemo, emisor)) {
            edNemotecnico->setText(nemo);
            edNemotecnicoCHK->setChecked(true);
        }
    });
}

QString SelectionParameters::proceso() {
    QString codigo = DM_Global_Var().sTipo_Proceso_TSA.trimmed();
    // Opened from the menu, before any process window: the default process of the test.
    if (codigo.isEmpty()) {
        try {
            DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), codigo);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    return codigo.trimmed();
}

void SelectionParameters::activate(bool keepConsolida) {
    const QString cartera = DM_Global_Var().sCarteraTSA.trimmed();
    const TDateTime fecha = DM_Global_Var().dFechaCierreTSA;
    Cbo_Cartera->clear();
    if (carteraFija()) {
        Cbo_Cartera->setEditText(cartera);
        Cbo_Cartera->setEnabled(false);
    } else {
        try {
            Cbo_Cartera->addItems(session::reg::readCodes(
                QStringLiteral(
                    "SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Cartera IN"
                    " (SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid) ORDER BY Cod_Cartera"),
                {{QStringLiteral(":pid"), session::RunId()}}));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
        Cbo_Cartera->setCurrentIndex(-1);
        const bool consolida = CheckBoxConsolida->isChecked() || (keepConsolida && cartera == kConsolida);
        Cbo_Cartera->setEditText(consolida ? kConsolida : QString());
        Cbo_Cartera->setEnabled(!CheckBoxConsolida->isChecked());
    }
    // The calling window fixes the date; opened without one, the user types it.
    if (fecha != 0)
        Ed_Fecha_Cierre->setText(core::DateToStr(fecha));
    Ed_Fecha_Cierre->setReadOnly(fecha != 0);
}

void SelectionParameters::CheckBoxConsolidaClick() {
    FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Cbo_Cartera);
    if (!CheckBoxConsolida->isChecked())
        Cbo_Cartera->setFocus();
}

AssetSelectionScope SelectionParameters::scope() const {
    AssetSelectionScope s;
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = Cbo_Cartera->currentText().trimmed();
    s.consolida = CheckBoxConsolida->isChecked();
    s.pid = session::RunId();
    s.fechaCierre = session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate);
    s.fechaMarcas = s.fechaCierre;
    s.proceso = proceso();
    s.emisor = {edEmisorCHK->isChecked(), edEmisor->text()};
    s.instrumento = {edInstrumentoCHK->isChecked(), edInstrumento->text()};
    s.serie = {edSerieCHK->isChecked(), edSerie->text()};
    s.nemotecnico = {edNemotecnicoCHK->isChecked(), edNemotecnico->text()};
    s.moneda = {edMonedaCHK->isChecked(), edMoneda->text()};
    s.soloMarcados = CheckBox_SoloMarcados->isChecked();
    return s;
}

bool SelectionParameters::validate(const QString& title, bool fechaPrimero) {
    if (!session::fields::checkField(Ed_Fecha_Cierre, title))
        return false;
    const auto sinCartera = [&] {
        if (!Cbo_Cartera->currentText().trimmed().isEmpty())
            return false;
        core::ui().information(title, QStringLiteral("Debe Ingresar Cartera "));
        Cbo_Cartera->setFocus();
        return true;
    };
    const auto sinFecha = [&] {
        if (session::fields::dateOf(Ed_Fecha_Cierre).value_or(core::kNullDate) != 0)
            return false;
        core::ui().information(title, QStringLiteral("Debe Ingresar Fecha Cierre "));
        Ed_Fecha_Cierre->setFocus();
        return true;
    };
    return fechaPrimero ? !sinFecha() && !sinCartera() : !sinCartera() && !sinFecha();
}

void SelectionParameters::lock(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Fecha_Cierre, edEmisor, edInstrumento, edSerie,
                                                      edNemotecnico, edMoneda})
        w->setEnabled(!shown);
    Cbo_Cartera->setEnabled(!shown && !carteraFija() && !CheckBoxConsolida->isChecked());
}

}  // namespace tsa
