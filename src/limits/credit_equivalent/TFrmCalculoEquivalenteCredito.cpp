#include "limits/credit_equivalent/TFrmCalculoEquivalenteCredito.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/RadioGroup.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace limits::credit {

namespace {

const QString kSection = QStringLiteral("CalculoEquivalenteCredito");

QPushButton* button(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    bar->addWidget(b);
    return b;
}

struct Sheet {
    const char* title;
    reports::ExportQuery (*query)(const CreditRun&);
};
// In the order "Todos los informes" writes them.
const Sheet kSheets[] = {
    {"Equivalente de crédito", &creditEquivalentSheet},
    {"Detalle para Calculo Equivalente de Credito", &detailSheet},
    {"Nominales Calculo Equivalente de Credito", &nominalSheet},
    {"MTM para Cálculo Equivalente de Crédito", &mtmSheet},
};

}  // namespace

TFrmCalculoEquivalenteCredito::TFrmCalculoEquivalenteCredito(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmCalculoEquivalenteCredito"));
    setWindowTitle(QStringLiteral("Cálculo Crédito Equivalente"));

    auto* form = new QFormLayout;
    Ed_Proceso = session::reg::lookupField(this, QStringLiteral("Ed_Proceso"), QString(), QStringLiteral("Procesos"));
    form->addRow(QStringLiteral("Proceso"), Ed_Proceso);
    auto* carteras = new QHBoxLayout;
    Chk_Carteras = new QCheckBox(QStringLiteral("Cartera"), this);
    Chk_Carteras->setObjectName(QStringLiteral("Chk_Carteras"));
    Combo_Cartera = new QLineEdit(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setReadOnly(true);
    carteras->addWidget(Chk_Carteras);
    carteras->addWidget(Combo_Cartera, 1);
    form->addRow(QString(), carteras);
    Ed_Fecha = session::fields::dateField(this, QStringLiteral("Ed_Fecha"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso"), Ed_Fecha);
    addPresentationCurrency(this);
    edMoneda = session::reg::lookupField(this, QStringLiteral("edMoneda"), QString(), QStringLiteral("Monedas"));
    if (edMoneda->lineEdit() != nullptr) edMoneda->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edMoneda->lineEdit());
    auto* moneda = new QHBoxLayout;
    moneda->addWidget(Group_Moneda_Conversion);
    moneda->addWidget(edMoneda);

    auto* buttons = new QHBoxLayout;
    BTN_Calculo = button(this, buttons, "BTN_Calculo", QStringLiteral("Calculo"));
    Btn_Excel_Nominales = button(this, buttons, "Btn_Excel_Nominales", QStringLiteral("Excel Nominales "));
    BTN_Excel_MTM = button(this, buttons, "BTN_Excel_MTM", QStringLiteral("Excel MTM"));
    BTN_Excel_Equivalente_Credito =
        button(this, buttons, "BTN_Excel_Equivalente_Credito", QStringLiteral("Excel Equivalente Credito"));
    Btn_Excel_Detalle = button(this, buttons, "Btn_Excel_Detalle", QStringLiteral("Excel Detalle "));
    Btn_Todos = button(this, buttons, "Btn_Todos", QStringLiteral("Todos los informes"));
    buttons->addStretch();
    btnCC = button(this, buttons, "btnCC", QStringLiteral("Cerrar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(moneda);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(rbConversion, &QRadioButton::toggled, edMoneda, &QWidget::setEnabled);
    connect(Chk_Carteras, &QCheckBox::clicked, this, &TFrmCalculoEquivalenteCredito::Chk_CarterasClick);
    connect(BTN_Calculo, &QPushButton::clicked, this, [this] { BTN_CalculoClick(); });
    const std::pair<QPushButton*, const Sheet*> sheetButtons[] = {{BTN_Excel_Equivalente_Credito, &kSheets[0]},
                                                                  {Btn_Excel_Detalle, &kSheets[1]},
                                                                  {Btn_Excel_Nominales, &kSheets[2]},
                                                                  {BTN_Excel_MTM, &kSheets[3]}};
    for (const auto& [b, s] : sheetButtons)
        connect(b, &QPushButton::clicked, this, [this, b = b, s = s] {
            // The export lets the window's events through: the window stays until it ends.
            const session::RunningForm running(*this);
            if (running)
                exportSheet(b, QString::fromUtf8(s->title), s->query, false);
        });
    connect(Btn_Todos, &QPushButton::clicked, this, &TFrmCalculoEquivalenteCredito::Btn_TodosClick);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);

    try {
        session::reg::fillLookup(Ed_Proceso, QStringLiteral("SELECT COD_DETAIL FROM YQ_SYS_COD_DET"
                                                            " WHERE cod_general = 'PROCLIMITE' ORDER BY COD_DETAIL"));
        session::reg::fillLookup(edMoneda, QStringLiteral("SELECT cod_moneda FROM YQ_SYS_MONEDAS ORDER BY cod_moneda"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    const core::IniSettings ini(DM_Variables_Menu().sArchivo_Ini);
    Ed_Proceso->setEditText(ini.readString(kSection, QStringLiteral("Proceso")));
    Ed_Fecha->setText(ini.readString(kSection, QStringLiteral("Fecha_Cierre")));
    const bool conversion = ini.readString(kSection, QStringLiteral("TipConver")) == QLatin1String("CONVER");
    (conversion ? rbConversion : rbMonedaNacional)->setChecked(true);
    edMoneda->setEditText(conversion ? ini.readString(kSection, QStringLiteral("MONCONVER")) : QString());
    edMoneda->setEnabled(conversion);
}

void TFrmCalculoEquivalenteCredito::Chk_CarterasClick() {
    if (!Chk_Carteras->isChecked()) return;
    if (Ed_Proceso->currentText().trimmed().isEmpty()) {
        Chk_Carteras->setChecked(false);
        return;
    }
    // Refused during a run, the tick is undone and the portfolios listed stay.
    if (!session::reg::mayWrite(Chk_Carteras)) {
        Chk_Carteras->setChecked(false);
        return;
    }
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    try {
        if (!FrmConsolidaEmp::ParametrosEmpresas(menu.sperfil_usuario, menu.sEmpresa_Usuario)) {
            Combo_Cartera->clear();
            Chk_Carteras->setChecked(false);
            Ed_Proceso->setFocus();
            return;
        }
        sString_Empresas = DM_ComunInversiones().String_Empresas(static_cast<double>(session::RunId()));
        // The group's own row is the one whose "company" is no company of the run.
        QString grupo;
        for (const session::CompanyPortfolio& pair : session::runPairs()) {
            if (!sString_Empresas.contains(QLatin1Char('\'') + pair.empresa + QLatin1Char('\''))) {
                grupo = pair.cartera;
                break;
            }
        }
        if (grupo.isEmpty()) {
            Chk_Carteras->setChecked(false);
            core::ui().information(QStringLiteral("Seleccion Carteras"),
                                   QStringLiteral("Para este proceso, las carteras deben ser seleccionadas a través de la"
                                                  " clasificación GRUPO "));
            return;
        }
        Combo_Cartera->setText(grupo);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Chk_Carteras->setChecked(false);
    }
}

bool TFrmCalculoEquivalenteCredito::valida_datos() {
    using session::reg::refuse;
    const QString caption = windowTitle();
    const QString proceso = session::reg::lookupCode(Ed_Proceso, QString(), QStringLiteral("Procesos"));
    if (proceso.isEmpty()) return refuse(caption, QStringLiteral("Debe Ingresar Código de Proceso"), Ed_Proceso);
    if (Combo_Cartera->text().trimmed().isEmpty())
        return refuse(caption, QStringLiteral("Debe Ingresar Cartera Válida"), Ed_Proceso);
    if (!Chk_Carteras->isChecked()) return refuse(caption, QStringLiteral("Debe Seleccionar Carteras"), Ed_Proceso);
    // Letters typed in the date are refused as such, never taken for no date.
    if (!session::fields::checkField(Ed_Fecha, caption)) return false;
    dFecha_Cierre = DM_Comun().solo_fecha(session::reg::fieldDate(Ed_Fecha));
    if (dFecha_Cierre == 0) return refuse(caption, QStringLiteral("Debe Ingresar Fecha de Cierre Válida"), Ed_Proceso);
    const bool conversion = rbConversion->isChecked();
    const QString moneda = session::reg::lookupCode(edMoneda, QString(), QStringLiteral("Monedas"));
    if (conversion && moneda.isEmpty()) return refuse(caption, QStringLiteral("Debe Ingresar Moneda "), edMoneda);
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    try {
        if (conversion) {
            sMoneda_Conversion = moneda;
        } else {
            sMoneda_Conversion = DM_Comun().moneda_nacional_pais_Usuario(menu.sPais_Usuario);
            if (sMoneda_Conversion == QLatin1String("NO DISPONIBLE")) {
                core::ui().error(QStringLiteral("Moneda Nacional"),
                                 QStringLiteral(" Pais Usuario : ") + menu.sPais_Usuario + QLatin1Char('\r') +
                                     QStringLiteral(" Descripción Geográfica :") + menu.sCodigo_Div_Geo_Usuario);
                // Without a national currency there is nothing to present the amounts in.
                return false;
            }
        }
        const double pid = static_cast<double>(session::RunId());
        sString_Carteras = DM_ComunInversiones().String_Carteras(pid);
        sString_Empresas = DM_ComunInversiones().String_Empresas(pid);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    if (sString_Carteras == QLatin1String("(' ')")) {
        core::ui().error(caption, QStringLiteral(" No Existen Carteras Definida Bajo este Grupo "));
        close();
        return false;
    }
    core::IniSettings ini(menu.sArchivo_Ini);
    ini.writeString(kSection, QStringLiteral("Proceso"), proceso);
    ini.writeString(kSection, QStringLiteral("Fecha_Cierre"), Ed_Fecha->text());
    ini.writeString(kSection, QStringLiteral("TipConver"), conversion ? QStringLiteral("CONVER") : QStringLiteral("MONNAC"));
    ini.writeString(kSection, QStringLiteral("MONCONVER"), conversion ? moneda : QString());
    return true;
}

CreditRun TFrmCalculoEquivalenteCredito::run() const {
    return {Ed_Proceso->currentText().trimmed(), dFecha_Cierre, sMoneda_Conversion, sString_Empresas, sString_Carteras};
}

bool TFrmCalculoEquivalenteCredito::BTN_CalculoClick() {
    if (!valida_datos()) return false;
    BTN_Calculo->setEnabled(false);
    const CreditRun r = run();
    bool done = false;
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        core::TransactionGuard transaction(db);
        calculate(db, r, [this](const QString& text) { core::ui().information(windowTitle(), text); });
        transaction.commit();
        done = true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    BTN_Calculo->setEnabled(true);
    if (done) core::ui().information(windowTitle(), QStringLiteral("Proceso Finalizado"));
    return done;
}

void TFrmCalculoEquivalenteCredito::exportSheet(QPushButton* button, const QString& title,
                                                reports::ExportQuery (*query)(const CreditRun&), bool intoWorkbook) {
    if (!valida_datos()) return;
    button->setEnabled(false);
    reports::runShowingFailure(windowTitle(), [&] {
        reports::ExportQuery q = query(run());
        if (intoWorkbook)
            RPreview().Genera_excel_dll_libro_hojas(q, title, false, sArchivo_Excel);
        else
            RPreview().Genera_Excel_Qry(q, title);
    });
    button->setEnabled(true);
}

void TFrmCalculoEquivalenteCredito::Btn_TodosClick() {
    // The workbook's sheets let the window's events through: the window stays until they are written.
    const session::RunningForm running(*this);
    if (!running)
        return;
    if (!valida_datos()) return;
    Btn_Todos->setEnabled(false);
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    const bool despliega = menu.sDesplegar != QLatin1String("NO");
    if (despliega) {
        sArchivo_Excel = reports::timedWorkbookPath(QStringLiteral("Equivalente de Credito"), menu.sExtencion);
    } else {
        const bool xls = menu.sExtencion.toUpper() == QLatin1String("XLS");
        const QString filter = xls ? QStringLiteral("Archivos de EXCEL (*.XLS);;Archivos de EXCEL (*.XLSX)")
                                   : QStringLiteral("Archivos de EXCEL (*.XLSX);;Archivos de EXCEL (*.XLS)");
        const QDate d = core::ToQDate(dFecha_Cierre);
        const QString chosen = core::ui().saveFileName(
            windowTitle(), QStringLiteral("Equivalente de Credito %1-%2-%3").arg(d.day()).arg(d.month()).arg(d.year()),
            filter);
        if (chosen.isEmpty()) {
            Btn_Todos->setEnabled(true);
            return;
        }
        sArchivo_Excel = chosen;
    }
    const QList<QPushButton*> buttons{BTN_Excel_Equivalente_Credito, Btn_Excel_Detalle, Btn_Excel_Nominales, BTN_Excel_MTM};
    for (int i = 0; i < static_cast<int>(std::size(kSheets)); ++i)
        exportSheet(buttons[i], QString::fromUtf8(kSheets[i].title), kSheets[i].query, true);
    if (despliega) reports::OpenGeneratedFile(sArchivo_Excel);
    Btn_Todos->setEnabled(true);
}

}  // namespace limits::credit
