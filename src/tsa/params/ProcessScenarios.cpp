#include "tsa/params/ProcessScenarios.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dialogs/Dlg1Date.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

namespace {

const QString kCaption = QStringLiteral("Escenarios utilizados en proceso TSA");
const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");

// A row of the same process valid at the date.
bool validRowAt(const QString& proceso, TDateTime fecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT 1 FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = :p AND FECHA_DESDE <= :f"
                       " AND (FECHA_HASTA IS NULL OR FECHA_HASTA >= :f)"));
    q.bind(QStringLiteral(":p"), proceso);
    q.bindDate(QStringLiteral(":f"), fecha);
    q.exec();
    return q.next();
}

void bindDateOrNull(core::Query& q, const QString& name, TDateTime date) {
    if (date == 0)
        q.bindNull(name);
    else
        q.bindDate(name, date);
}

}  // namespace

TFrmEscenariosProcesosTSA::TFrmEscenariosProcesosTSA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmEscenariosProcesosTSA"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildTools());
    layout->addLayout(buildFields());
    layout->addStretch();
    fillCodes();
    setUpEditor();
    connectEditCycle(this);
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    connect(Btn_Clasificadora, &QToolButton::clicked, this, [this] {
        session::SearchQuery search;
        search.caption = QStringLiteral("Buscar Clasificadora");
        search.sql = QStringLiteral(
            "SELECT a.CODIGO_IDENTIDAD AS Codigo, b.RAZON_SOCIAL_PAT AS \"Razon Social\""
            " FROM YQ_SYS_ID_TIPO a LEFT JOIN YQ_SYS_IDENTIDAD b ON b.CODIGO_IDENTIDAD = a.CODIGO_IDENTIDAD"
            " WHERE a.TIPO_EMPRESA = 'AGENCIACLA' ORDER BY a.CODIGO_IDENTIDAD");
        search.current = Ed_Clasificadora->currentText();
        QString codigo = Ed_Clasificadora->currentText();
        if (session::takeCode(session::searchRow(search), codigo))
            Ed_Clasificadora->setEditText(codigo);
    });
}

QHBoxLayout* TFrmEscenariosProcesosTSA::buildTools() {
    auto* tools = new QHBoxLayout;
    BTN_Imprimir = namedButton(this, "BTN_Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Impresión"));
    BTN_Insertar = namedButton(this, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = namedButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = namedButton(this, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = namedButton(this, "BTN_Confirma", QStringLiteral("Grabar"));
    BTN_Cancela = namedButton(this, "BTN_Cancela", QStringLiteral("Cancelar"));
    btnCC = closeButton(this);
    for (QPushButton* b :
         {BTN_Imprimir, BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Confirma, BTN_Cancela})
        tools->addWidget(b);
    tools->addStretch();
    tools->addWidget(btnCC);
    return tools;
}

// The process, its dates and the code of each part of its scenario.
QGridLayout* TFrmEscenariosProcesosTSA::buildFields() {
    auto* grid = new QGridLayout;
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"), QString(),
                                               QStringLiteral("Proceso"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    BTN_Busca = namedButton(this, "BTN_Busca", QStringLiteral("..."), QStringLiteral("Buscar Registros"));
    edFechaDesde =
        session::fields::dateField(this, QStringLiteral("edFechaDesde"), QStringLiteral("Fecha Desde"));
    edFechaHasta =
        session::fields::dateField(this, QStringLiteral("edFechaHasta"), QStringLiteral("Fecha Hasta"));
    const auto code = [this](const char* name, const QString& title) {
        QComboBox* c = session::reg::lookupField(this, QString::fromLatin1(name), QString(), title);
        c->lineEdit()->setMaxLength(10);
        session::reg::keepUpperCase(c->lineEdit());
        return c;
    };
    Ed_Activos = code("Ed_Activos", QStringLiteral("Activos"));
    Ed_Riesgo_Credito = code("Ed_Riesgo_Credito", QStringLiteral("Riesgo Credito"));
    Ed_Riesgo_Prepago = code("Ed_Riesgo_Prepago", QStringLiteral("Riesgo Prepago"));
    Ed_Pasivos = code("Ed_Pasivos", QStringLiteral("Pasivos"));
    Ed_Tasa_Reinversion = code("Ed_Tasa_Reinversion", QStringLiteral("Tasa Reinversion"));
    Ed_Origen_Tasa_Mercado = code("Ed_Origen_Tasa_Mercado", QStringLiteral("Tasa Reinversion"));
    // The agencies are picked in their search dialog; a typed code is not checked.
    Ed_Clasificadora = session::reg::lookupField(this, QStringLiteral("Ed_Clasificadora"));
    Ed_Clasificadora->lineEdit()->setMaxLength(10);
    Btn_Clasificadora = new QToolButton(this);
    Btn_Clasificadora->setObjectName(QStringLiteral("Btn_Clasificadora"));
    Btn_Clasificadora->setText(QStringLiteral("..."));

    int row = 0;
    const auto add = [&](const QString& label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (extra != nullptr)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    add(QStringLiteral("Proceso :"), ed_Cod_proceso, BTN_Busca);
    add(QStringLiteral("Fecha Desde :"), edFechaDesde);
    add(QStringLiteral("Fecha Hasta :"), edFechaHasta);
    add(QStringLiteral("Activos :"), Ed_Activos);
    add(QStringLiteral("Castigos Riesgo :\nde Credito"), Ed_Riesgo_Credito);
    add(QStringLiteral("Castigos Riesgo :\nde Prepago"), Ed_Riesgo_Prepago);
    add(QStringLiteral("Pasivos :"), Ed_Pasivos);
    add(QStringLiteral("Tasa Reinversion :"), Ed_Tasa_Reinversion);
    add(QStringLiteral("Clasificadora :"), Ed_Clasificadora, Btn_Clasificadora);
    add(QStringLiteral("Origen Tasa Merc. :"), Ed_Origen_Tasa_Mercado);
    return grid;
}

void TFrmEscenariosProcesosTSA::fillCodes() {
    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("PROCESCE"));
        for (QComboBox* c :
             {Ed_Activos, Ed_Riesgo_Credito, Ed_Riesgo_Prepago, Ed_Pasivos, Ed_Tasa_Reinversion})
            session::reg::fillGeneralCodes(c, QStringLiteral("ESCENARIO"));
        session::reg::fillGeneralCodes(Ed_Origen_Tasa_Mercado, QStringLiteral("ORIGEN"));
        session::reg::fillLookup(
            Ed_Clasificadora,
            QStringLiteral("SELECT CODIGO_IDENTIDAD FROM YQ_SYS_ID_TIPO WHERE TIPO_EMPRESA = 'AGENCIACLA'"
                           " ORDER BY CODIGO_IDENTIDAD"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmEscenariosProcesosTSA::setUpEditor() {
    editor_.show = [this](session::reg::RecordEditor::State s) {
        using S = session::reg::RecordEditor::State;
        const bool open = s == S::Inserting || s == S::Editing;
        ed_Cod_proceso->setEnabled(s == S::Inserting || !open);
        edFechaDesde->setReadOnly(s != S::Inserting);
        edFechaHasta->setReadOnly(!open);
        for (QComboBox* c : codeCombos())
            c->setEnabled(open);
        Btn_Clasificadora->setEnabled(open);
        BTN_Busca->setEnabled(!open);
    };
    editor_.clear = [this] {
        for (QComboBox* c : codeCombos())
            c->setEditText(QString());
        ed_Cod_proceso->setEditText(QString());
        edFechaDesde->clear();
        edFechaHasta->clear();
    };
    editor_.validate = [this] { return validate(); };
    editor_.cancel();
}

QList<QComboBox*> TFrmEscenariosProcesosTSA::codeCombos() const {
    return {Ed_Activos,          Ed_Riesgo_Credito, Ed_Riesgo_Prepago,     Ed_Pasivos,
            Ed_Tasa_Reinversion, Ed_Clasificadora,  Ed_Origen_Tasa_Mercado};
}

ProcessScenario TFrmEscenariosProcesosTSA::onScreen() const {
    ProcessScenario s;
    s.proceso = ed_Cod_proceso->currentText().trimmed();
    s.desde = session::reg::fieldDate(edFechaDesde);
    s.hasta = session::reg::fieldDate(edFechaHasta);
    s.activos = Ed_Activos->currentText().trimmed();
    s.credito = Ed_Riesgo_Credito->currentText().trimmed();
    s.prepago = Ed_Riesgo_Prepago->currentText().trimmed();
    s.pasivos = Ed_Pasivos->currentText().trimmed();
    s.reinversion = Ed_Tasa_Reinversion->currentText().trimmed();
    s.clasificadora = Ed_Clasificadora->currentText().trimmed();
    s.origenTasa = Ed_Origen_Tasa_Mercado->currentText().trimmed();
    return s;
}

void TFrmEscenariosProcesosTSA::BTN_BuscaClick() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Escenarios ");
    search.sql = QStringLiteral(
        "SELECT PROCESO AS Proceso, FECHA_DESDE AS \"Fecha desde\", FECHA_HASTA AS \"Fecha Hasta\""
        " FROM YQ_SUP_ESCENARIOS_TSA ORDER BY PROCESO, FECHA_DESDE");
    search.dateColumns = {QStringLiteral("Fecha desde"), QStringLiteral("Fecha Hasta")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 2)
        return;
    showRow(row->at(0).toString().trimmed(), row->at(1).toDouble());
}

bool TFrmEscenariosProcesosTSA::showRow(const QString& proceso, TDateTime desde) {
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT PROCESO, FECHA_DESDE, FECHA_HASTA, ACTIVOS, CASTIGOS_RIESGO_CREDITO,"
            " CASTIGOS_RIESGO_PREPAGO, PASIVOS, TASA_REINVERSION, CLASIFICADORA, ORIGEN_TASA_MERCADO"
            " FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = :p AND FECHA_DESDE = :d"));
        q.bind(QStringLiteral(":p"), proceso);
        q.bindDate(QStringLiteral(":d"), desde);
        return showVersion(q, [this](const core::Query& row) {
            const QList<QComboBox*> combos = codeCombos();
            for (int i = 0; i < combos.size(); ++i)
                combos[i]->setEditText(row.asString(3 + i).trimmed());
        });
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmEscenariosProcesosTSA::BTN_InsertarClick() {
    editor_.beginInsert();
}

void TFrmEscenariosProcesosTSA::BTN_ModificarClick() {
    editor_.beginEdit();
}

bool TFrmEscenariosProcesosTSA::validate() {
    if (!session::fields::checkFields(this, kSaveTitle))
        return false;
    const ProcessScenario s = onScreen();
    const struct {
        bool missing;
        const char* message;
        QWidget* focus;
    } checks[] = {
        {s.proceso.isEmpty(), "Debe ingresar Proceso", ed_Cod_proceso},
        {s.desde == 0, "Debe ingresar Fecha Desde", edFechaDesde},
        {s.activos.isEmpty(), "Debe ingresar Codigo Activos", Ed_Activos},
        {s.credito.isEmpty(), "Debe ingresar Codigo Castigo Riesgo de Credito", Ed_Riesgo_Credito},
        {s.prepago.isEmpty(), "Debe ingresar Codigo Castigo Riesgo de Prepago", Ed_Riesgo_Prepago},
        {s.pasivos.isEmpty(), "Debe ingresar Codigo Pasivos", Ed_Pasivos},
        {s.reinversion.isEmpty(), "Debe ingresar Codigo Tasa Reinversion", Ed_Tasa_Reinversion},
        {s.clasificadora.isEmpty(), "Debe ingresar Clasificadora", Ed_Clasificadora},
        {s.origenTasa.isEmpty(), "Debe ingresar Origen Tasa Mercado", Ed_Origen_Tasa_Mercado},
    };
    for (const auto& c : checks)
        if (c.missing)
            return session::reg::refuse(kSaveTitle, QString::fromUtf8(c.message), c.focus);
    // Only the new start date is tried against the stored periods.
    if (editor_.state() == session::reg::RecordEditor::State::Inserting && validRowAt(s.proceso, s.desde))
        return session::reg::refuse(kSaveTitle, QStringLiteral("Codigo proceso ya existe."), edFechaDesde);
    return true;
}

bool TFrmEscenariosProcesosTSA::BTN_ConfirmaClick() {
    const bool inserting = editor_.state() == session::reg::RecordEditor::State::Inserting;
    const ProcessScenario s = onScreen();
    const bool saved = editor_.save([&](core::Database& db) {
        core::Query q(db);
        q.prepare(inserting
                      ? QStringLiteral(
                            "INSERT INTO YQ_SUP_ESCENARIOS_TSA (PROCESO, FECHA_DESDE, FECHA_HASTA, ACTIVOS,"
                            " CASTIGOS_RIESGO_CREDITO, CASTIGOS_RIESGO_PREPAGO, PASIVOS, TASA_REINVERSION,"
                            " CLASIFICADORA, ORIGEN_TASA_MERCADO) VALUES (:p, :d, :h, :a, :c, :pp, :pa, :t,"
                            " :cl, :o)")
                      : QStringLiteral(
                            "UPDATE YQ_SUP_ESCENARIOS_TSA SET FECHA_HASTA = :h, ACTIVOS = :a,"
                            " CASTIGOS_RIESGO_CREDITO = :c, CASTIGOS_RIESGO_PREPAGO = :pp, PASIVOS = :pa,"
                            " TASA_REINVERSION = :t, CLASIFICADORA = :cl, ORIGEN_TASA_MERCADO = :o"
                            " WHERE PROCESO = :p AND FECHA_DESDE = :d"));
        q.bind(QStringLiteral(":p"), s.proceso);
        q.bindDate(QStringLiteral(":d"), s.desde);
        bindDateOrNull(q, QStringLiteral(":h"), s.hasta);
        q.bind(QStringLiteral(":a"), s.activos);
        q.bind(QStringLiteral(":c"), s.credito);
        q.bind(QStringLiteral(":pp"), s.prepago);
        q.bind(QStringLiteral(":pa"), s.pasivos);
        q.bind(QStringLiteral(":t"), s.reinversion);
        q.bind(QStringLiteral(":cl"), s.clasificadora);
        q.bind(QStringLiteral(":o"), s.origenTasa);
        q.exec();
    });
    // Saved, the row is no longer shown: a new search brings it back.
    if (saved)
        editor_.cancel();
    return saved;
}

bool TFrmEscenariosProcesosTSA::BTN_EliminarClick() {
    const ProcessScenario s = onScreen();
    return editor_.remove(
        kCaption, QStringLiteral("Está seguro de borrar el registro?"), [&](core::Database& db) {
            core::Query q(db);
            q.prepare(
                QStringLiteral("DELETE FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = :p AND FECHA_DESDE = :d"));
            q.bind(QStringLiteral(":p"), s.proceso);
            q.bindDate(QStringLiteral(":d"), s.desde);
            q.exec();
        });
}

void TFrmEscenariosProcesosTSA::BTN_ImprimirClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::runShowingFailure(kCaption, [&] {
        TDateTime fecha = 0;
        bool ok = false;
        Dlg1Date::leer_1_date(core::DateOf(DM_Comun().fecha_hora_Servidor()),
                              QStringLiteral("Ingreso de Fecha"), QStringLiteral("Fecha :"), QString(), fecha,
                              ok);
        if (!ok)
            return;
        reports::ExportQuery rows = reports::OpenExportQuery(
            QStringLiteral(
                "SELECT PROCESO, ACTIVOS, CASTIGOS_RIESGO_CREDITO, CASTIGOS_RIESGO_PREPAGO, PASIVOS, "
                "TASA_REINVERSION"
                " FROM YQ_SUP_ESCENARIOS_TSA WHERE FECHA_DESDE = (SELECT MAX(x.FECHA_DESDE) FROM "
                "YQ_SUP_ESCENARIOS_TSA x"
                " WHERE x.FECHA_DESDE <= :fecha AND (x.FECHA_HASTA IS NULL OR x.FECHA_HASTA >= :fecha))"
                " ORDER BY PROCESO"),
            {{QStringLiteral(":fecha"), core::ToQDate(fecha)}});
        RPreview().Genera_Excel_Qry(rows, kCaption + QStringLiteral(" al ") + session::reg::dateText(fecha));
    });
}

}  // namespace tsa::params
