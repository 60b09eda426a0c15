#include "real_estate/book_value/TFrm_InformeCalculoBRaiz.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "real_estate/book_value/BookValueReports.h"
#include "reports/export/QueryExports.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace real_estate {

TFrm_InformeCalculoBRaiz::TFrm_InformeCalculoBRaiz(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_InformeCalculoBRaiz"));
    setWindowTitle(QStringLiteral("Informe Cálculo Valor Contable Bienes Raices"));
    resize(436, 207);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    const QString hint = QStringLiteral("Informe Cálculo Bienes Raices");
    Btn_Detallado = button("Btn_Detallado", QStringLiteral("Detallado"), hint);
    Btn_Agrupado = button("Btn_Agrupado", QStringLiteral("Agrupado x ROL"), hint);
    f = button("f", QStringLiteral("Salir"), QStringLiteral("Salir"));
    layout->addLayout(buttons);
    connect(Btn_Detallado, &QPushButton::clicked, this, &TFrm_InformeCalculoBRaiz::showDetail);
    connect(Btn_Agrupado, &QPushButton::clicked, this, &TFrm_InformeCalculoBRaiz::exportGrouped);
    connect(f, &QPushButton::clicked, this, &QWidget::close);
}

bool TFrm_InformeCalculoBRaiz::prepareDetail(reports::Report& report) {
    if (!session::fields::checkField(Fecha_Proceso, windowTitle())) return false;
    try {
        report = bookValueDetailReport(session::reg::fieldDate(Fecha_Proceso), Fecha_Proceso->text().trimmed());
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrm_InformeCalculoBRaiz::showDetail() {
    reports::Report report;
    if (!prepareDetail(report)) return;
    TFrmRPreview preview(this);
    preview.ShowReport(report);
}

void TFrm_InformeCalculoBRaiz::exportGrouped() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (!session::fields::checkField(Fecha_Proceso, windowTitle())) return;
    const GroupedStatement statement = bookValueGroupedStatement(session::reg::fieldDate(Fecha_Proceso));
    reports::exportQueryRows(statement.sql, statement.params,
                             QStringLiteral("INFORME BIENES RAICES AGRUPADO POR ROL AL ") + Fecha_Proceso->text().trimmed());
}

}  // namespace real_estate
