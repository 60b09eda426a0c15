#include "limits/report/TFrminformeLimites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/RadioGroup.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"

using limits::RunOutcome;
using limits::report::DistributionInput;
using limits::report::Escala;

namespace {

const QString kFechaNoValida = QStringLiteral("Fecha de Cierre no Válida");

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// A code field kept in capitals and at its column's width.
QComboBox* codeField(QWidget* parent, const QString& name) {
    QComboBox* field = session::reg::lookupField(parent, name);
    if (QLineEdit* edit = field->lineEdit()) {
        edit->setMaxLength(10);
        session::reg::keepUpperCase(edit);
    }
    return field;
}

QStringList chosenValues(const QString& parametro) {
    return session::storedProcessValues(session::runProcessKey(), parametro);
}

}  // namespace

TFrminformeLimites::TFrminformeLimites(QWidget* parent)
    : QWidget(parent), run_(static_cast<double>(session::RunId()), DM_Variables_Menu().sEmpresa_Usuario) {
    setObjectName(QStringLiteral("FrminformeLimites"));
    setWindowTitle(QStringLiteral("Informe Limites"));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    Ed_Fecha = new QLineEdit(this);
    Ed_Fecha->setObjectName(QStringLiteral("Ed_Fecha"));
    session::fields::makeDate(Ed_Fecha, QStringLiteral("Fecha"), kFechaNoValida);
    form->addRow(QStringLiteral("Fecha"), Ed_Fecha);
    edCod_Clasif = codeField(this, QStringLiteral("edCod_Clasif"));
    form->addRow(QStringLiteral("Clasificación Informe"), edCod_Clasif);
    edMoneda = codeField(this, QStringLiteral("edMoneda"));
    form->addRow(QStringLiteral("Moneda Presentación"), edMoneda);
    Ed_Proceso = session::reg::lookupField(this, QStringLiteral("Ed_Proceso"));
    form->addRow(QStringLiteral("Proceso "), Ed_Proceso);
    layout->addLayout(form);

    QList<QRadioButton*> radios;
    Group_Resultados = session::radioGroup(this, QStringLiteral("Group_Resultados"), QStringLiteral("Resultados En :"),
                                           {QStringLiteral("Millones"), QStringLiteral("Miles"), QStringLiteral("Normal")},
                                           radios);
    rbMillones = radios.value(0);
    rbMiles = radios.value(1);
    rbNormal = radios.value(2);
    rbNormal->setChecked(true);
    layout->addWidget(Group_Resultados);

    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    filtros->setObjectName(QStringLiteral("Group_Filtros"));
    auto* filtrosLayout = new QHBoxLayout(filtros);
    Chk_Instrumentos = checkBox(filtros, "Chk_Instrumentos", QStringLiteral("Instrumentos"));
    Chk_Carteras = checkBox(filtros, "Chk_Carteras", QStringLiteral("Carteras"));
    Chk_Emisores = checkBox(filtros, "Chk_Emisores", QStringLiteral("Emisores"));
    for (QCheckBox* c : {Chk_Instrumentos, Chk_Carteras, Chk_Emisores}) filtrosLayout->addWidget(c);
    layout->addWidget(filtros);

    auto* buttons = new QHBoxLayout;
    const std::tuple<QPushButton**, const char*, QString, QString> captions[] = {
        {&BTN_Impresion, "BTN_Impresion", QStringLiteral("&Resumen"), QStringLiteral("Resumen")},
        {&BTN_Detalle, "BTN_Detalle", QStringLiteral("&Detalle"), QStringLiteral("Detalle")},
        {&btnCC, "btnCC", QStringLiteral("Salir"), QString()},
    };
    for (const auto& [target, name, caption, hint] : captions) {
        *target = new QPushButton(caption, this);
        (*target)->setObjectName(QString::fromLatin1(name));
        (*target)->setToolTip(hint);
        buttons->addWidget(*target);
    }
    BTN_Detalle->setEnabled(false);
    layout->addLayout(buttons);

    connect(BTN_Impresion, &QPushButton::clicked, this, [this] { BTN_ImpresionClick(); });
    connect(BTN_Detalle, &QPushButton::clicked, this, [this] { BTN_DetalleClick(); });
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    connect(Chk_Carteras, &QCheckBox::clicked, this, [this] {
        chooseFilter(
            Chk_Carteras,
            [] {
                FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario,
                                                    DM_Variables_Menu().sEmpresa_Usuario);
            },
            [] { return !session::runPairs().isEmpty(); });
    });
    connect(Chk_Instrumentos, &QCheckBox::clicked, this, [this] {
        chooseFilter(
            Chk_Instrumentos,
            [] {
                Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"), QStringLiteral("COD_INSTRUMENTO"),
                                                        QString(), QStringLiteral("STK_INST"));
            },
            [] { return !chosenValues(QStringLiteral("STK_INST")).isEmpty(); });
    });
    connect(Chk_Emisores, &QCheckBox::clicked, this, [this] {
        chooseFilter(
            Chk_Emisores,
            [] {
                Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_SYS_ID_TIPO"), QStringLiteral("CODIGO_IDENTIDAD"),
                                                        QStringLiteral(" TIPO_EMPRESA = 'EMI'"), QStringLiteral("STK_EMISOR"));
            },
            [] { return !chosenValues(QStringLiteral("STK_EMISOR")).isEmpty(); });
    });
    FormCreate();
}

TFrminformeLimites::~TFrminformeLimites() = default;

void TFrminformeLimites::FormCreate() {
    try {
        session::reg::fillLookup(edCod_Clasif,
                                 QStringLiteral("SELECT CODIGO_OBJETO FROM YQ_SYS_CLASIFICA ORDER BY CODIGO_OBJETO"));
        session::reg::fillGeneralCodes(Ed_Proceso, QStringLiteral("PROCLIMITE"));
        session::reg::fillLookup(edMoneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS WHERE tipo_moneda = 'M'"
                                                          " ORDER BY COD_MONEDA"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrminformeLimites::chooseFilter(QCheckBox* box, const std::function<void()>& choose,
                                      const std::function<bool()>& chosen) {
    if (!box->isChecked()) return;
    try {
        choose();
        box->setChecked(chosen());
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        box->setChecked(false);
    }
}

DistributionInput TFrminformeLimites::inputs() const {
    DistributionInput in;
    in.dFecha_Cierre = dFecha_Cierre;
    in.sCodigo_Objeto = sCodigo_Objeto;
    in.sMoneda = edMoneda->currentText().trimmed();
    in.escala = rbMillones->isChecked() ? Escala::Millones : rbMiles->isChecked() ? Escala::Miles : Escala::Normal;
    return in;
}

RunOutcome TFrminformeLimites::BTN_ImpresionClick() {
    const QString caption = windowTitle();
    if (!session::fields::checkField(Ed_Fecha, caption)) return RunOutcome::Refused;
    const std::optional<TDateTime> fecha = session::fields::dateOf(Ed_Fecha);
    if (!fecha || *fecha == 0) {
        session::reg::refuse(caption, kFechaNoValida, Ed_Fecha);
        return RunOutcome::Refused;
    }
    dFecha_Cierre = *fecha;
    const QString clasif = edCod_Clasif->currentText().trimmed();
    if (clasif.isEmpty()) {
        session::reg::refuse(caption, QStringLiteral("Debe Ingresar Clasificación"), edCod_Clasif);
        return RunOutcome::Refused;
    }
    sCodigo_Objeto = clasif;

    DistributionInput in = inputs();
    try {
        if (Chk_Carteras->isChecked()) in.carteras = DM_ComunInversiones().Carteras();
        if (Chk_Instrumentos->isChecked()) in.instrumentos = chosenValues(QStringLiteral("STK_INST"));
        if (Chk_Emisores->isChecked()) in.emisores = chosenValues(QStringLiteral("STK_EMISOR"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return RunOutcome::Failed;
    }

    const bool detalle = BTN_Detalle->isEnabled();
    BTN_Impresion->setEnabled(false);
    BTN_Detalle->setEnabled(false);
    const RunOutcome outcome = run_.Resumen(in, caption);
    if (outcome == RunOutcome::Refused) {
        BTN_Impresion->setEnabled(true);
        BTN_Detalle->setEnabled(detalle);
    } else if (run_.rowsKept()) {
        // Also after a page that could not be written: the run's rows stand and can be exported.
        fechaDetalle_ = dFecha_Cierre;
        BTN_Impresion->setEnabled(true);
        BTN_Detalle->setEnabled(true);
    }
    return outcome;
}

void TFrminformeLimites::BTN_DetalleClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    run_.Detalle(fechaDetalle_, Ed_Proceso->currentText().trimmed());
}
