#include "limits/credit_equivalent/TFrmFactorLimites.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace limits::credit {

FactorLimitsWindow::FactorLimitsWindow(const QString& caption, const QString& table, QWidget* parent)
    : QWidget(parent), Qry_Factores(QStringLiteral("Qry_Factores")), table_(table) {
    setWindowTitle(caption);
    edProceso = new QLineEdit(this);
    edProceso->setObjectName(QStringLiteral("edProceso"));
    edProceso->setMaxLength(30);
    session::reg::keepUpperCase(edProceso);
    edFecha_Desde = session::fields::dateField(this, QStringLiteral("edFecha_Desde"), QStringLiteral("Fecha Desde"));
    edFecha_Hasta = session::fields::dateField(this, QStringLiteral("edFecha_Hasta"), QStringLiteral("Fecha Hasta"));
    BTN_Buscar = new QPushButton(QStringLiteral("Buscar"), this);
    BTN_Buscar->setObjectName(QStringLiteral("BTN_Buscar"));
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new reports::MemTableModel(Qry_Factores, this);
    DBGrid1->setModel(model_);

    auto* bar = new QHBoxLayout;
    bar->addWidget(BTN_Buscar);
    bar->addStretch();
    bar->addWidget(BTN_Salir);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Proceso :"), edProceso);
    form->addRow(QStringLiteral("Fecha Desde :"), edFecha_Desde);
    form->addRow(QStringLiteral("Fecha Hasta :"), edFecha_Hasta);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(form);
    layout->addWidget(DBGrid1, 1);

    connect(BTN_Buscar, &QPushButton::clicked, this, &FactorLimitsWindow::BTN_BuscarClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void FactorLimitsWindow::BTN_BuscarClick() {
    session::SearchQuery search;
    search.caption = windowTitle();
    search.sql = QStringLiteral("SELECT DISTINCT PROCESO AS \"Proceso\", FECHA_DESDE AS \"Fecha_Desde\" FROM %1"
                                " ORDER BY FECHA_DESDE DESC")
                     .arg(table_);
    search.dateColumns = {QStringLiteral("Fecha_Desde")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 2) return;
    edProceso->setText(row->at(0).toString().trimmed());
    edFecha_Desde->setText(session::reg::dateText(core::FromQDate(row->at(1).toDate())));
    Executa_Query();
}

void FactorLimitsWindow::Executa_Query() {
    const QString proceso = edProceso->text().trimmed();
    if (proceso.isEmpty() || session::fields::isBlank(edFecha_Desde)) return;
    if (!session::fields::checkField(edFecha_Desde, windowTitle())) return;
    try {
        Qry_Factores = core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), rowsSql(),
                                        {{QStringLiteral(":proceso"), proceso},
                                         {QStringLiteral(":fecha"), core::ToQDate(session::reg::fieldDate(edFecha_Desde))}},
                                        {{QStringLiteral("FECHA_DESDE"), core::FieldType::Date},
                                         {QStringLiteral("FECHA_HASTA"), core::FieldType::Date}});
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Qry_Factores = core::MemTable(QStringLiteral("Qry_Factores"));
    }
    model_->refresh();
}

TFrmFactorLimitesTasas::TFrmFactorLimitesTasas(QWidget* parent)
    : FactorLimitsWindow(QStringLiteral("Factores para Límites de Contratos sobre tasas de interés o inflación"),
                         QStringLiteral("YQ_SUP_520_TASAS"), parent) {
    setObjectName(QStringLiteral("FrmFactorLimitesTasas"));
}

QString TFrmFactorLimitesTasas::rowsSql() const {
    return QStringLiteral("SELECT PROCESO, FECHA_DESDE, FECHA_HASTA, ANOS_DESDE, ANOS_HASTA, FACTOR FROM YQ_SUP_520_TASAS"
                          " WHERE PROCESO = :proceso AND FECHA_DESDE = :fecha ORDER BY ANOS_DESDE");
}

TFrmFactorLimitesMonedas::TFrmFactorLimitesMonedas(QWidget* parent)
    : FactorLimitsWindow(QStringLiteral("Factores para Límites  de Contratos sobre Monedas Extranjeras"),
                         QStringLiteral("YQ_SUP_520_MONEDAS_DET"), parent) {
    setObjectName(QStringLiteral("FrmFactorLimitesMonedas"));
}

QString TFrmFactorLimitesMonedas::rowsSql() const {
    return QStringLiteral("SELECT e.DESCRIPCION_NODO AS CANASTA, m.Anos_Desde, m.Anos_Hasta, m.Factor"
                          " FROM YQ_SUP_520_MONEDAS_DET m LEFT JOIN YQ_SYS_EST_CLA e ON e.CODIGO_OBJETO = 'CANASTA'"
                          " AND e.NODO = m.Clasificacion WHERE m.Proceso = :proceso AND m.Fecha_Desde = :fecha"
                          " ORDER BY m.Clasificacion, m.Anos_Desde");
}

}  // namespace limits::credit
