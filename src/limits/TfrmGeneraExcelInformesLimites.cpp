#include "limits/TfrmGeneraExcelInformesLimites.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "limits/LimitExcelExports.h"
#include "session/DM_Comun.h"
#include "session/register/RegisterChecks.h"
#include "session/dmBaseDatos.h"
#include "session/shell/RunningForm.h"

namespace {
const QString kFecha = QStringLiteral("Fecha_Proceso");
}

TfrmGeneraExcelInformesLimites::TfrmGeneraExcelInformesLimites(QWidget* parent)
    : QWidget(parent), T_tmp_procesos(QStringLiteral("T_tmp_procesos")) {
    setObjectName(QStringLiteral("frmGeneraExcelInformesLimites"));
    setWindowTitle(QStringLiteral("Genera Excel Infomes Limites"));
    T_tmp_procesos.addField(kFecha, core::FieldType::String, 10);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edFecha_proceso = new QComboBox(this);
    edFecha_proceso->setObjectName(QStringLiteral("edFecha_proceso"));
    edFecha_proceso->setEditable(true);
    edFecha_proceso->setToolTip(QStringLiteral("Fechas Procesos"));
    edFecha_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edFecha_proceso->lineEdit());
    form->addRow(QStringLiteral("Fecha Proceso:"), edFecha_proceso);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    btnGenerarExcel = new QPushButton(QStringLiteral("Generar  Excel"), this);
    btnGenerarExcel->setObjectName(QStringLiteral("btnGenerarExcel"));
    btnGenerarExcel->setToolTip(QStringLiteral("Genera archivos Excerl"));
    lblEstado = new QLabel(this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    btnCC = new QPushButton(QStringLiteral("Salir"), this);
    btnCC->setObjectName(QStringLiteral("btnCC"));
    buttons->addWidget(btnGenerarExcel);
    buttons->addWidget(lblEstado, 1);
    buttons->addWidget(btnCC);
    layout->addLayout(buttons);

    connect(btnGenerarExcel, &QPushButton::clicked, this, [this] { btnGenerarExcelClick(); });
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    FormCreate();
}

void TfrmGeneraExcelInformesLimites::FormCreate() {
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(QStringLiteral("SELECT DISTINCT FECHA_PROCESO FROM YQ_SUP_251 ORDER BY FECHA_PROCESO DESC"));
        while (q.next()) {
            T_tmp_procesos.append();
            T_tmp_procesos.setValue(kFecha, core::ToQDate(q.asDate(0)).toString(QStringLiteral("dd/MM/yyyy")));
            T_tmp_procesos.post();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    for (int row : T_tmp_procesos.rows()) edFecha_proceso->addItem(T_tmp_procesos.at(row, kFecha).asString());
    edFecha_proceso->setCurrentIndex(-1);
}

bool TfrmGeneraExcelInformesLimites::btnGenerarExcelClick() {
    // The workbooks' writing lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return false;
    TDateTime fecha = 0;
    if (!core::TryStrToDate(edFecha_proceso->currentText().trimmed(), fecha)) return false;
    lblEstado->setText(QStringLiteral("Generando... "));
    btnGenerarExcel->setEnabled(false);
    QCoreApplication::processEvents();
    bool done = false;
    try {
        done = limits::writeLimitExcelExports(fecha);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const std::runtime_error& e) {
        // A workbook or sheet file that could not be written.
        core::ui().error(windowTitle(), QString::fromStdString(e.what()));
    }
    // A failed export leaves the window ready to try again, never reading as finished.
    btnGenerarExcel->setEnabled(true);
    lblEstado->setText(done ? QStringLiteral("Listo") : QString());
    return done;
}
