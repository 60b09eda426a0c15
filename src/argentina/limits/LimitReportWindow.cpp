#include "argentina/limits/LimitReportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "argentina/ProfilePortfolios.h"

#include "core/ChildSignals.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/startup/RunId.h"

namespace argentina::limits {

SelectionFilter selectionFilter(const LimitReportInputs& in, const QString& e, const QString& c,
                                const QString& tag) {
    if (!in.consolida)
        return {QStringLiteral("%1 = :f_empresa%3 AND %2 = :f_cartera%3").arg(e, c, tag),
                {{QStringLiteral(":f_empresa") + tag, DM_Variables_Menu().sEmpresa_Usuario},
                 {QStringLiteral(":f_cartera") + tag, in.cartera}}};
    return {QStringLiteral("%1 IN (SELECT x.Empresa FROM YQ_SYS_PARAM_EMPRESA x WHERE x.Pid = :f_pid%3"
                           " AND x.Empresa = %1) AND %2 IN (SELECT x.Cartera FROM YQ_SYS_PARAM_EMPRESA x"
                           " WHERE x.Pid = :f_pidc%3 AND x.Cartera = %2)")
                .arg(e, c, tag),
            {{QStringLiteral(":f_pid") + tag, session::RunId()},
             {QStringLiteral(":f_pidc") + tag, session::RunId()}}};
}

QString shareOf(const QString& sum, double total, core::Params& params, const QString& tag) {
    if (total == 0)
        return QStringLiteral("0.0");
    params.append({QStringLiteral(":total") + tag, total});
    return sum + QStringLiteral(" / :total") + tag;
}

double sumOf(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() && !q.isNull(0) ? q.asDouble(0) : 0;
}

QString titleAt(const QString& text, TDateTime fecha) {
    return text + core::DateToStr(fecha);
}

LimitReportWindow::LimitReportWindow(const LimitReportKind& kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
    setObjectName(kind.objectName);
    setWindowTitle(kind.caption);
    auto* grid = new QGridLayout(this);
    Ed_Proceso =
        session::reg::lookupField(this, QStringLiteral("Ed_Proceso"), QString(), QStringLiteral("Procesos"));
    grid->addWidget(new QLabel(QStringLiteral("Proceso :"), this), 0, 0);
    grid->addWidget(Ed_Proceso, 0, 1);
    Combo_Cartera = session::reg::lookupField(this, QStringLiteral("Combo_Cartera"), QString(),
                                              QStringLiteral("Carteras"));
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::textEdited, Combo_Cartera,
            [this](const QString& t) { Combo_Cartera->lineEdit()->setText(t.toUpper()); });
    Chk_Carteras = new QCheckBox(QStringLiteral("Consolidación"), this);
    Chk_Carteras->setObjectName(QStringLiteral("Chk_Carteras"));
    connect(Chk_Carteras, &QCheckBox::clicked, this, &LimitReportWindow::Chk_CarterasClick);
    grid->addWidget(new QLabel(QStringLiteral("Cartera :"), this), 1, 0);
    grid->addWidget(Combo_Cartera, 1, 1);
    grid->addWidget(Chk_Carteras, 1, 2);
    Ed_Fecha = session::fields::dateField(this, QStringLiteral("Ed_Fecha"), QStringLiteral("Fecha"));
    grid->addWidget(new QLabel(QStringLiteral("Fecha :"), this), 2, 0);
    grid->addWidget(Ed_Fecha, 2, 1);
    BTN_Imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BTN_Imprimir->setObjectName(QStringLiteral("BTN_Imprimir"));
    BTN_Imprimir->setToolTip(QStringLiteral("Impresión del Reporte"));
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    BTN_Salir = new QPushButton(QStringLiteral("&Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(BTN_Imprimir, 3, 1);
    grid->addWidget(BTN_Salir, 3, 2);
}

LimitReportWindow::~LimitReportWindow() {
    core::disconnectChildrenFrom(this);
}

void LimitReportWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void LimitReportWindow::FormShow() {
    try {
        session::reg::fillGeneralCodes(Ed_Proceso, QStringLiteral("PROCLIMITE"));
        if (kind_.portfolios == PortfolioList::All) {
            session::reg::fillLookup(
                Combo_Cartera,
                QStringLiteral("SELECT COD_CARTERA FROM YQ_FIN_CARTERAS ORDER BY COD_CARTERA"));
        } else {
            // Without a consolidation level the user is told, and the window has no default process.
            if (!fillProfilePortfolios(Combo_Cartera))
                return;
        }
        QString proceso;
        DM_Comun().Busca_param_proceso(kind_.processKey, QStringLiteral("PROCESO"), proceso);
        Ed_Proceso->setEditText(proceso.trimmed());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void LimitReportWindow::Chk_CarterasClick() {
    FrmConsolidaEmp::ConsolidaClick(Chk_Carteras, Combo_Cartera);
    if (!Chk_Carteras->isChecked())
        Combo_Cartera->setFocus();
}

LimitReportInputs LimitReportWindow::inputs() const {
    LimitReportInputs in;
    in.proceso = Ed_Proceso->currentText().trimmed();
    in.cartera = Combo_Cartera->currentText().trimmed();
    in.consolida = Chk_Carteras->isChecked();
    in.fecha = session::fields::dateOf(Ed_Fecha).value_or(0);
    return in;
}

bool LimitReportWindow::BTN_ImprimirClick() {
    const auto refuse = [&](QWidget* control, const QString& text) {
        core::ui().error(kind_.caption, text);
        control->setFocus();
        return false;
    };
    if (!session::fields::checkField(Ed_Fecha, kind_.caption))
        return false;
    const LimitReportInputs in = inputs();
    if (in.proceso.isEmpty())
        return refuse(Ed_Proceso, QStringLiteral("Debe Ingresar Código de Proceso"));
    if (in.cartera.isEmpty())
        return refuse(Combo_Cartera, QStringLiteral("Debe Ingresar Cartera Válida"));
    if (in.fecha == 0)
        return refuse(Ed_Fecha, QStringLiteral("Debe Ingresar Fecha de Cierre Válida"));
    try {
        DM_Comun().Graba_param_proceso(kind_.processKey, QStringLiteral("PROCESO"), in.proceso);
        std::optional<reports::Report> report = kind_.build(in);
        if (!report) {
            Ed_Fecha->setFocus();
            return false;
        }
        report->printDialog = true;
        TFrmRPreview preview(this);
        preview.Table_Qry = 1;
        preview.Table_Excel.copyFrom(report->rows());
        preview.ShowReport(*report);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    return true;
}

}  // namespace argentina::limits
