#include "cnsf/ri/TFrmGeneracion_Archivos_VAR_RI.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "cnsf/ri/RiRun.h"
#include "core/Settings.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/TreeLookup.h"

namespace cnsf {

namespace {

const QString kSection = QStringLiteral("VARMEXICO_RI");
const QString kProceso = QStringLiteral("MEXICO_RI");

FileWindow riWindow() {
    FileWindow w;
    w.objectName = QStringLiteral("FrmGeneracion_Archivos_VAR_RI");
    w.caption = QStringLiteral("Generación Archivos VAR RI");
    w.section = kSection;
    w.reportName = QStringLiteral("Generación Archivo RI ");
    w.excelTitle = QStringLiteral("Archivo RI");
    w.excelSelect = QStringLiteral("SELECT * FROM YQ_MEXICO_VAR_RI");
    return w;
}

QString parameter(const QString& name) {
    QString valor;
    return DM_Comun().Busca_param_proceso(kProceso, name, valor) ? valor.trimmed() : QString();
}

}  // namespace

TFrmGeneracion_Archivos_VAR_RI::TFrmGeneracion_Archivos_VAR_RI(QWidget* parent)
    : CnsfFileWindow(riWindow(), parent) {
    edTipo_Contabilidad = session::reg::lookupField(this, QStringLiteral("edTipo_Contabilidad"), QString(),
                                                    QStringLiteral("Tipo Contabilidad"));
    addRow(QStringLiteral("Tipo contabilidad para\nobtención de cuenta"), edTipo_Contabilidad);
    edProceso_Valor_Exposicion = session::reg::lookupField(this, QStringLiteral("edProceso_Valor_Exposicion"),
                                                           QString(), QStringLiteral("Tipo Proceso"));
    addRow(QStringLiteral("Tipo proceso para\nValor Exposición"), edProceso_Valor_Exposicion);
    Ed_Objeto = session::reg::lookupField(this, QStringLiteral("Ed_Objeto"), QString(),
                                          QStringLiteral("Clasificacion"));
    addRow(QStringLiteral("Tipo Clasificacion :"), Ed_Objeto);
    Ed_Clasif = new session::reg::TreeLookup(this);
    Ed_Clasif->setObjectName(QStringLiteral("Ed_Clasif"));
    addRow(QStringLiteral("Reporto :"), Ed_Clasif);
    addFolderRow();
    wwDBGrid1 = new QTableView(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
    wwDBGrid1->setMaximumHeight(90);
    addRow(QString(), wwDBGrid1);
    T_Campos.addField(QStringLiteral("Motivo"), core::FieldType::String, 10);
    T_Campos.addField(QStringLiteral("Campo"), core::FieldType::String, 20);
    connect(Ed_Objeto, qOverload<int>(&QComboBox::activated), this, [this] { Ed_ObjetoCloseUp(); });
    connect(Ed_Objeto, &QComboBox::editTextChanged, this, [this] { Ed_Clasif->position(QString()); });
    FormShow();
}

void TFrmGeneracion_Archivos_VAR_RI::FormShow() {
    auto* model = new QStandardItemModel(0, 2, wwDBGrid1);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Motivo OMD (MOTIVCFIN)"), QStringLiteral("Campo Valor")});
    T_Campos.clear();
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.exec(
            QStringLiteral("SELECT PARAMETRO, VALOR FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = 'COL_VAL_RI'"
                           " ORDER BY PARAMETRO"));
        while (q.next()) {
            T_Campos.append();
            T_Campos.setValue(QStringLiteral("Motivo"), q.asString(0).trimmed());
            T_Campos.setValue(QStringLiteral("Campo"), q.asString(1).trimmed());
            T_Campos.post();
            model->appendRow(
                {new QStandardItem(q.asString(0).trimmed()), new QStandardItem(q.asString(1).trimmed())});
        }
        session::reg::fillGeneralCodes(edTipo_Contabilidad, QStringLiteral("TIPCONTAB"));
        session::reg::fillGeneralCodes(edProceso_Valor_Exposicion, QStringLiteral("PROCVAL"));
        session::reg::fillLookup(
            Ed_Objeto,
            QStringLiteral("SELECT CODIGO_OBJETO FROM YQ_SYS_CLASIFICA WHERE CODIGO_OBJETO IN"
                           " (SELECT CODIGO_CLASIF FROM YQ_SYS_CLASIF_OBJ WHERE OBJETO = 'INSTRUM')"
                           " ORDER BY CODIGO_OBJETO"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    wwDBGrid1->setModel(model);
}

void TFrmGeneracion_Archivos_VAR_RI::Ed_ObjetoCloseUp() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    try {
        q.prepare(QStringLiteral(
            "SELECT NODO, YQ_NODO, DESCRIPCION_NODO FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = :c"
            " ORDER BY NODO"));
        q.bind(QStringLiteral(":c"), Ed_Objeto->currentText().trimmed());
        q.exec();
        QList<session::reg::TreeNode> nodes;
        while (q.next())
            nodes << session::reg::TreeNode{QString::number(q.asDouble(0), 'g', 15),
                                            QString::number(q.asDouble(1), 'g', 15), q.asString(2).trimmed()};
        Ed_Clasif->load(nodes);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmGeneracion_Archivos_VAR_RI::restoreOwn(const core::IniSettings& settings) {
    Ed_Objeto->setEditText(settings.readString(kSection, QStringLiteral("Tipo Clasificacion")));
    edTipo_Contabilidad->setEditText(parameter(QStringLiteral("TIP_CONTA")));
    edProceso_Valor_Exposicion->setEditText(parameter(QStringLiteral("PROC_EXPO")));
    Ed_ObjetoCloseUp();
    Ed_Clasif->position(settings.readString(kSection, QStringLiteral("Clasificacion")));
}

void TFrmGeneracion_Archivos_VAR_RI::saveOwn(core::IniSettings& settings) {
    settings.writeString(kSection, QStringLiteral("Tipo Clasificacion"), Ed_Objeto->currentText().trimmed());
    settings.writeString(kSection, QStringLiteral("Clasificacion"), Ed_Clasif->key());
    DM_Comun().Graba_param_proceso(kProceso, QStringLiteral("TIP_CONTA"),
                                   edTipo_Contabilidad->currentText().trimmed());
    DM_Comun().Graba_param_proceso(kProceso, QStringLiteral("PROC_EXPO"),
                                   edProceso_Valor_Exposicion->currentText().trimmed());
}

RiInputs TFrmGeneracion_Archivos_VAR_RI::inputs() const {
    RiInputs in;
    in.closing = closing();
    in.tipoContabilidad = edTipo_Contabilidad->currentText().trimmed();
    in.procesoExposicion = edProceso_Valor_Exposicion->currentText().trimmed();
    in.clasificacion = Ed_Objeto->currentText().trimmed();
    in.nodoClasificacion = Ed_Clasif->key().toDouble();
    in.carpeta = DirectoryEdit1->text().trimmed();
    return in;
}

FileRunOutcome TFrmGeneracion_Archivos_VAR_RI::run(core::Progress& progress) {
    return Generacion_Var_Mexico_RI(inputs(), progress);
}

}  // namespace cnsf
