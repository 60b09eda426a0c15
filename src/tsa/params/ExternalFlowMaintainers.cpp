#include "tsa/params/ExternalFlowMaintainers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/TFrmMatrizVersion.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

namespace {

const QString kNoSave = QStringLiteral("\nNo se Grabará Registro");

double amountOf(const QLineEdit* field) {
    return session::fields::numberOf(field).value_or(0);
}

// A row's key, as every statement of the window names it.
const QString kKey = QStringLiteral(
    " WHERE PROCESO = :p AND FECHA_PROCESO = :f AND ORIGEN_FLUJO = :o AND CODIGO_FLUJO = :c"
    " AND TRAMO = :t");

void bindKey(core::Query& q, const QString& proceso, TDateTime fecha, const QString& origen,
             const QString& codigo, double tramo) {
    q.bind(QStringLiteral(":p"), proceso);
    q.bindDate(QStringLiteral(":f"), fecha);
    q.bind(QStringLiteral(":o"), origen);
    q.bind(QStringLiteral(":c"), codigo);
    q.bind(QStringLiteral(":t"), tramo);
}

}  // namespace

FlowMaintainer::FlowMaintainer(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(options_.formName);
    setWindowTitle(options_.caption);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    BTN_Insertar = namedButton(this, QStringLiteral("BTN_Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = namedButton(this, QStringLiteral("BTN_Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = namedButton(this, QStringLiteral("BTN_Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = namedButton(this, QStringLiteral("BTN_Confirma"), QStringLiteral("Grabar"));
    BTN_Cancela = namedButton(this, QStringLiteral("BTN_Cancela"), QStringLiteral("Cancelar"));
    SpeedButton1 = namedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Borrar Fecha"),
                               QStringLiteral("Borrar toda la información de la Fecha Proceso"));
    for (QPushButton* b :
         {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Confirma, BTN_Cancela, SpeedButton1})
        tools->addWidget(b);
    tools->addStretch();
    btnCC = closeButton(this);
    tools->addWidget(btnCC);
    layout->addLayout(tools);

    auto* grid = new QGridLayout;
    Label_Proceso = new QLabel(QStringLiteral("Proceso: "), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"), QString(),
                                               QStringLiteral("Procesos"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    EdFECHA_PROCESO =
        session::fields::dateField(this, QStringLiteral("EdFECHA_PROCESO"), QStringLiteral("Fecha Proceso"));
    BTN_Busca =
        namedButton(this, options_.searchName, QStringLiteral("..."), QStringLiteral("Buscar Registros"));
    if (options_.liabilities) {
        EdORIGEN_FLUJO = session::reg::lookupField(this, QStringLiteral("EdORIGEN_FLUJO"));
        EdCODIGO_FLUJO = session::reg::lookupField(this, QStringLiteral("EdCODIGO_FLUJO"));
    } else {
        EdORIGEN_FLUJO = session::reg::lookupField(this, QStringLiteral("EdORIGEN_FLUJO"), QString(),
                                                   QStringLiteral("Origen Flujo"));
        EdCODIGO_FLUJO = session::reg::lookupField(this, QStringLiteral("EdCODIGO_FLUJO"), QString(),
                                                   QStringLiteral("Codigo Flujo"));
    }
    EdTRAMO = session::fields::numberField(this, QStringLiteral("EdTRAMO"), QStringLiteral("Tramo"));
    int row = 0;
    const auto add = [&](const QString& label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(label.isEmpty() ? static_cast<QWidget*>(Label_Proceso) : new QLabel(label, this), row,
                        0);
        grid->addWidget(field, row, 1);
        if (extra != nullptr)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    add(QString(), ed_Cod_proceso);
    add(QStringLiteral("Fecha Proceso"), EdFECHA_PROCESO, BTN_Busca);
    add(QStringLiteral("Codigo Flujo"), EdCODIGO_FLUJO);
    add(QStringLiteral("Origen Flujo"), EdORIGEN_FLUJO);
    add(QStringLiteral("Tramo"), EdTRAMO);
    for (int i = 0; i < options_.amountColumns.size(); ++i) {
        QLineEdit* a = session::fields::numberField(this, options_.amountNames[i], options_.amountLabels[i]);
        amounts << a;
        add(options_.amountLabels[i], a);
    }
    layout->addLayout(grid);
    layout->addStretch();

    if (!options_.liabilities) {
        try {
            session::reg::fillLookup(
                EdORIGEN_FLUJO,
                QStringLiteral("SELECT COD_DETAIL FROM YQ_SYS_COD_DET WHERE COD_GENERAL = 'COD_ORIGEN'"
                               " ORDER BY COD_DETAIL"));
            session::reg::fillLookup(
                EdCODIGO_FLUJO,
                QStringLiteral("SELECT COD_DETAIL FROM YQ_SYS_COD_DET WHERE COD_GENERAL = 'COD_FLUJO'"
                               " ORDER BY COD_DETAIL"));
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    }
    clearFields();
    setEditable(false, false);

    connectEditCycle(this);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

void FlowMaintainer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (configured_)
        return;
    configured_ = true;
    // The TSA branch always shows its default process, whatever the caller set.
    if (!configureProcessCode(this, Label_Proceso, ed_Cod_proceso, true))
        QTimer::singleShot(0, this, &QWidget::close);
}

void FlowMaintainer::setCode(const QString& code) {
    ed_Cod_proceso->setEditText(code.trimmed().toUpper());
}

QString FlowMaintainer::code() const {
    return ed_Cod_proceso->currentText().trimmed();
}

void FlowMaintainer::setEditable(bool keys, bool values) {
    EdFECHA_PROCESO->setReadOnly(!keys);
    EdTRAMO->setReadOnly(!keys);
    // The liabilities' origin and code are always "PASIVOS".
    const bool codes = keys && !options_.liabilities;
    EdORIGEN_FLUJO->setEnabled(codes);
    EdCODIGO_FLUJO->setEnabled(codes);
    for (QLineEdit* a : amounts)
        a->setReadOnly(!values);
}

void FlowMaintainer::clearFields() {
    EdFECHA_PROCESO->clear();
    EdORIGEN_FLUJO->setEditText(QString());
    EdCODIGO_FLUJO->setEditText(QString());
    EdTRAMO->setText(session::fields::numberText(0));
    for (QLineEdit* a : amounts)
        a->setText(session::fields::numberText(0));
}

bool FlowMaintainer::dateGiven() {
    if (session::reg::fieldDate(EdFECHA_PROCESO) != 0)
        return true;
    core::ui().error(windowTitle(), QStringLiteral("Debe Ingresar Fecha Desde "));
    return false;
}

void FlowMaintainer::BTN_BuscaClick() {
    if (code().isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
        return;
    }
    session::SearchQuery search;
    search.caption = QStringLiteral("Búsqueda de Código");
    search.sql = QStringLiteral(
                     "SELECT FECHA_PROCESO AS \"Fecha Proceso\", CODIGO_FLUJO AS \"Código Flujo\","
                     " ORIGEN_FLUJO AS \"Origen Flujo\", TRAMO AS Tramo FROM %1 WHERE PROCESO = :proceso"
                     " ORDER BY FECHA_PROCESO, CODIGO_FLUJO, ORIGEN_FLUJO, TRAMO")
                     .arg(options_.table);
    search.params = {{QStringLiteral(":proceso"), code()}};
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 4 || row->at(0).toDouble() == 0)
        return;
    showRow(row->at(0).toDouble(), row->at(2).toString(), row->at(1).toString(), row->at(3).toDouble());
}

bool FlowMaintainer::showRow(TDateTime fecha, const QString& origen, const QString& codigo, double tramo) {
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT %1 FROM %2")
                      .arg(options_.amountColumns.join(QStringLiteral(", ")), options_.table) +
                  kKey);
        bindKey(q, code(), fecha, origen, codigo, tramo);
        q.exec();
        if (!q.next())
            return false;
        ed_Cod_proceso->setEnabled(false);
        EdFECHA_PROCESO->setText(session::reg::dateText(fecha));
        EdORIGEN_FLUJO->setEditText(origen.trimmed());
        EdCODIGO_FLUJO->setEditText(codigo.trimmed());
        EdTRAMO->setText(session::fields::numberText(tramo));
        for (int i = 0; i < amounts.size(); ++i)
            amounts[i]->setText(session::fields::numberText(q.asDouble(i)));
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void FlowMaintainer::BTN_InsertarClick() {
    Modo = QStringLiteral("I");
    ed_Cod_proceso->setEnabled(true);
    clearFields();
    if (options_.liabilities) {
        EdORIGEN_FLUJO->setEditText(QStringLiteral("PASIVOS"));
        EdCODIGO_FLUJO->setEditText(QStringLiteral("PASIVOS"));
    }
    setEditable(true, true);
    BTN_Busca->setEnabled(false);
    fTramo_Aux = 0;
    sCodigo_Flujo_Aux.clear();
    sOrigen_Flujo_Aux.clear();
    fFecha_Proceso_Axu = 0;
}

void FlowMaintainer::BTN_ModificarClick() {
    Modo = QStringLiteral("M");
    if (!dateGiven())
        return;
    ed_Cod_proceso->setEnabled(false);
    setEditable(false, true);
    fFecha_Proceso_Axu = session::reg::fieldDate(EdFECHA_PROCESO);
    sOrigen_Flujo_Aux = EdORIGEN_FLUJO->currentText();
    sCodigo_Flujo_Aux = EdCODIGO_FLUJO->currentText();
    fTramo_Aux = amountOf(EdTRAMO);
    BTN_Busca->setEnabled(false);
}

bool FlowMaintainer::checkSave() {
    if (!session::fields::checkFields(this, windowTitle()))
        return false;
    const auto refuse = [this](const QString& text, QWidget* focus) {
        return session::reg::refuse(windowTitle(), text + kNoSave, focus);
    };
    if (options_.liabilities) {
        if (session::reg::fieldDate(EdFECHA_PROCESO) == 0)
            return refuse(QStringLiteral("Debe Ingresar Fecha Desde"), EdFECHA_PROCESO);
        if (amountOf(EdTRAMO) == 0)
            return refuse(QStringLiteral("Debe Ingresar Valor Tramo"), EdTRAMO);
        return true;
    }
    if (session::reg::fieldDate(EdFECHA_PROCESO) == 0)
        return refuse(QStringLiteral("Debe Ingresar Fecha Proceso"), EdFECHA_PROCESO);
    if (EdORIGEN_FLUJO->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Ingresar Origen Flujo "), EdORIGEN_FLUJO);
    if (EdCODIGO_FLUJO->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Ingresar Codigo Flujo "), EdCODIGO_FLUJO);
    if (amountOf(EdTRAMO) == 0)
        return refuse(QStringLiteral("Debe Ingresar Valor Tramo"), EdTRAMO);
    if (amountOf(amounts[0]) == 0)
        return refuse(QStringLiteral("Debe Ingresar Valor Flujo Original para Tramo"), amounts[0]);
    if (amountOf(amounts[1]) == 0)
        return refuse(QStringLiteral("Debe Ingresar Valor Flujo Ajustado Tramo"), amounts[1]);
    return true;
}

bool FlowMaintainer::BTN_ConfirmaClick() {
    if (Modo != u"I" && Modo != u"M")
        return false;
    if (!checkSave())
        return false;
    const TDateTime fecha = session::reg::fieldDate(EdFECHA_PROCESO);
    const QString origen = EdORIGEN_FLUJO->currentText().trimmed(),
                  codigo = EdCODIGO_FLUJO->currentText().trimmed();
    const double tramo = amountOf(EdTRAMO);
    if (Modo == u"I") {
        try {
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(QStringLiteral("SELECT 1 FROM %1").arg(options_.table) + kKey);
            bindKey(q, code(), fecha, origen, codigo, tramo);
            q.exec();
            if (q.next())
                return session::reg::refuse(
                    windowTitle(),
                    (options_.liabilities ? QStringLiteral("Registro ya Existe, vuelva a intentar...")
                                          : QStringLiteral("Registro ya Existe, vuelva a intentar... ")) +
                        kNoSave);
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
            return false;
        }
    }
    // The modified row's old key and the new row go together.
    const bool saved = session::reg::saveAtomically([&](core::Database& db) {
        if (Modo == u"M") {
            core::Query del(db);
            del.prepare(QStringLiteral("DELETE FROM %1").arg(options_.table) + kKey);
            bindKey(del, code(), fFecha_Proceso_Axu, sOrigen_Flujo_Aux, sCodigo_Flujo_Aux, fTramo_Aux);
            del.exec();
        }
        QStringList columns{QStringLiteral("PROCESO"), QStringLiteral("FECHA_PROCESO"),
                            QStringLiteral("ORIGEN_FLUJO"), QStringLiteral("CODIGO_FLUJO"),
                            QStringLiteral("TRAMO")};
        QStringList values{QStringLiteral(":p"), QStringLiteral(":f"), QStringLiteral(":o"),
                           QStringLiteral(":c"), QStringLiteral(":t")};
        for (int i = 0; i < amounts.size(); ++i) {
            columns << options_.amountColumns[i];
            values << QStringLiteral(":v%1").arg(i);
        }
        core::Query ins(db);
        ins.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(options_.table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
        bindKey(ins, code(), fecha, origen, codigo, tramo);
        for (int i = 0; i < amounts.size(); ++i)
            ins.bind(QStringLiteral(":v%1").arg(i), amountOf(amounts[i]));
        ins.exec();
    });
    if (!saved)
        return false;
    setEditable(false, false);
    fTramo_Aux = 0;
    sCodigo_Flujo_Aux.clear();
    sOrigen_Flujo_Aux.clear();
    fFecha_Proceso_Axu = 0;
    Modo.clear();
    BTN_Busca->setEnabled(true);
    return true;
}

void FlowMaintainer::BTN_CancelaClick() {
    Modo.clear();
    ed_Cod_proceso->setEnabled(true);
    setEditable(false, false);
    clearFields();
    BTN_Busca->setEnabled(true);
}

bool FlowMaintainer::BTN_EliminarClick() {
    Modo.clear();
    if (!dateGiven())
        return false;
    BTN_Busca->setEnabled(true);
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está seguro de borrar el registro?"), false))
        return false;
    const TDateTime fecha = session::reg::fieldDate(EdFECHA_PROCESO);
    const QString origen = EdORIGEN_FLUJO->currentText().trimmed(),
                  codigo = EdCODIGO_FLUJO->currentText().trimmed();
    const double tramo = amountOf(EdTRAMO);
    const bool deleted = session::reg::saveAtomically([&](core::Database& db) {
        core::Query q(db);
        q.prepare(QStringLiteral("DELETE FROM %1").arg(options_.table) + kKey);
        bindKey(q, code(), fecha, origen, codigo, tramo);
        q.exec();
    });
    // The code stays fixed until the window is closed.
    ed_Cod_proceso->setEnabled(false);
    clearFields();
    setEditable(false, false);
    return deleted;
}

bool FlowMaintainer::SpeedButton1Click() {
    Modo.clear();
    if (!dateGiven())
        return false;
    BTN_Busca->setEnabled(true);
    if (!core::ui().question(
            windowTitle(), QStringLiteral("¿Está seguro de borrar toda la información de la Fecha Proceso?"),
            false))
        return false;
    const TDateTime fecha = session::reg::fieldDate(EdFECHA_PROCESO);
    // Every code's rows of the date.
    const bool deleted = session::reg::saveAtomically([&](core::Database& db) {
        core::Query q(db);
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE FECHA_PROCESO = :f").arg(options_.table));
        q.bindDate(QStringLiteral(":f"), fecha);
        q.exec();
    });
    clearFields();
    setEditable(false, false);
    return deleted;
}

TFrm_MantenedorDatosPasivos::TFrm_MantenedorDatosPasivos(QWidget* parent)
    : FlowMaintainer({QStringLiteral("Frm_MantenedorDatosPasivos"),
                      QStringLiteral("Mantenedor de Datos de Pasivos."),
                      QStringLiteral("YQ_SUP_TSA_FLUJOS_PASIVOS"),
                      QStringLiteral("BTN_Busca"),
                      {QStringLiteral("VALOR_FLUJO_ORIGINAL"), QStringLiteral("GASTOS_OPERACIONALES"),
                       QStringLiteral("AJUSTES"), QStringLiteral("VALOR_FLUJO_AJUSTADO")},
                      {QStringLiteral("Valor Flujo Original"), QStringLiteral("Gastos Operacionales"),
                       QStringLiteral("Ajustes"), QStringLiteral("Valor Flujo Ajustado")},
                      {QStringLiteral("EdVALOR_FLUJO_ORIGINAL"), QStringLiteral("EdGASTOS_OPERACIONALES"),
                       QStringLiteral("EdAJUSTES"), QStringLiteral("EdVALOR_FLUJO_AJUSTADO")},
                      true},
                     parent) {}

TFrm_MantenedorBienesRaices::TFrm_MantenedorBienesRaices(QWidget* parent)
    : FlowMaintainer({QStringLiteral("Frm_MantenedorBienesRaices"),
                      QStringLiteral("Mantenedor Flujos de Activos.."),
                      QStringLiteral("YQ_SUP_TSA_FLUJOS_BRAIZ"),
                      QStringLiteral("BTN_Busca_datos"),
                      {QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), QStringLiteral("VALOR_FLUJO")},
                      {QStringLiteral("Valor Flujo Original"), QStringLiteral("Valor Flujo Ajustado")},
                      {QStringLiteral("edVALOR_FLUJO_Original"), QStringLiteral("EdVALOR_FLUJO")},
                      false},
                     parent) {
    BTN_Excel = namedButton(this, QStringLiteral("BTN_Excel"), QStringLiteral("Imprimir"),
                            QStringLiteral("Imprimir"));
    static_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout())
        ->insertWidget(6, BTN_Excel);
    connect(BTN_Excel, &QPushButton::clicked, this, [this] { BTN_ExcelClick(); });
}

void TFrm_MantenedorBienesRaices::BTN_ExcelClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (session::fields::isBlank(EdFECHA_PROCESO))
        return;
    const TDateTime fecha = session::reg::fieldDate(EdFECHA_PROCESO);
    reports::runShowingFailure(windowTitle(), [&] {
        reports::ExportQuery rows = reports::OpenExportQuery(
            QStringLiteral("SELECT * FROM YQ_SUP_TSA_FLUJOS_BRAIZ WHERE FECHA_PROCESO = :fecha"),
            {{QStringLiteral(":fecha"), core::ToQDate(fecha)}});
        RPreview().Genera_Excel_Qry(
            rows, QStringLiteral("Mantenedor de Flujos de Activos al ") + EdFECHA_PROCESO->text());
    });
}

}  // namespace tsa::params
