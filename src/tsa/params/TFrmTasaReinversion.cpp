// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/params/TFrmTasaReinversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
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
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

namespace {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");
const QString kListTitle = QStringLiteral("Tasa_Reinversions utilizados en proceso CBR");

QPushButton* button(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    bar->addWidget(b);
    return b;
}

struct Reinversion {
    QString proceso, tasaBase, equivRiesgo;
    TDateTime desde = 0, hasta = 0;
    double tasa = 0;
};

QVariant day(TDateTime d) {
    return d == 0 ? QVariant() : QVariant(core::ToQDate(d));
}

void write(core::Database& db, const Reinversion& r, bool insert) {
    core::Query q = db.query();
    q.prepare(
        insert
            ? QStringLiteral("INSERT INTO YQ_SUP_CBR_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA,"
                             " TASA_REINVERSION, TASA_BASE, EQUIV_RIESGO)"
                             " VALUES (:p, :d, :h, :t, :b, :e)")
            : QStringLiteral("UPDATE YQ_SUP_CBR_TASA_REINVERSION SET FECHA_HASTA = :h, TASA_REINVERSION = :t,"
                             " TASA_BASE = :b, EQUIV_RIESGO = :e WHERE PROCESO = :p AND FECHA_DESDE = :d"));
    q.bind(QStringLiteral(":p"), r.proceso);
    q.bind(QStringLiteral(":d"), day(r.desde));
    q.bind(QStringLiteral(":h"), day(r.hasta));
    q.bind(QStringLiteral(":t"), r.tasa);
    q.bind(QStringLiteral(":b"), r.tasaBase);
    q.bind(QStringLiteral(":e"), r.equivRiesgo);
    q.exec();
}

}  // namespace

TFrmTasaReinversion::TFrmTasaReinversion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmTasaReinversion"));
    setWindowTitle(QStringLiteral("Tasa de Reinversión"));
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Grabar"));
    BTN_Cancela = button(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"));
    BTN_Imprimir = button(this, bar, "BTN_Imprimir", QStringLiteral("Impresión"));
    btnCC = button(this, bar, "btnCC", QStringLiteral("Cerrar"));

    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"), QString(),
                                               QStringLiteral("Procesos"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    BTN_Busca = new QPushButton(QStringLiteral("..."), this);
    BTN_Busca->setObjectName(QStringLiteral("BTN_Busca"));
    BTN_Busca->setToolTip(QStringLiteral("Buscar Registros"));
    edFechaDesde =
        session::fields::dateField(this, QStringLiteral("edFechaDesde"), QStringLiteral("Fecha Desde"));
    edFechaHasta =
        session::fields::dateField(this, QStringLiteral("edFechaHasta"), QStringLiteral("Fecha Hasta"));
    EdPorcentaje =
        session::fields::numberField(this, QStringLiteral("EdPorcentaje"), QStringLiteral("Valor Tasa"));
    EdTasaBase =
        session::reg::lookupField(this, QStringLiteral("EdTasaBase"), QString(), QStringLiteral("Tasa base"));
    EdTasaBase->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(EdTasaBase->lineEdit());
    Chk_EquivRiesgo =
        new QCheckBox(QStringLiteral("Utiliza equivalencia para clasificación de riesgo local"), this);
    Chk_EquivRiesgo->setObjectName(QStringLiteral("Chk_EquivRiesgo"));

    auto* escenario = new QHBoxLayout;
    escenario->addWidget(ed_Cod_proceso, 1);
    escenario->addWidget(BTN_Busca);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Escenario :"), escenario);
    form->addRow(QStringLiteral("Fecha Desde :"), edFechaDesde);
    form->addRow(QStringLiteral("Fecha Hasta :"), edFechaHasta);
    form->addRow(QStringLiteral("Valor Tasa :"), EdPorcentaje);
    form->addRow(QStringLiteral("Tasa Base :"), EdTasaBase);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(form);
    layout->addWidget(Chk_EquivRiesgo);
    layout->addStretch();

    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("ESCENARIO"));
        session::reg::fillLookup(
            EdTasaBase,
            QStringLiteral(
                "SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda = 'T' ORDER BY Cod_Moneda"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { clearFields(); };
    editor_.validate = [this] { return checks(); };
    connectEditCycle(this);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmTasaReinversion::BTN_ImprimirClick);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
    editor_.cancel();
}

void TFrmTasaReinversion::showState(State s) {
    const bool inserting = s == State::Inserting;
    const bool open = editor_.open();
    for (QWidget* w : std::initializer_list<QWidget*>{ed_Cod_proceso, edFechaDesde, edFechaHasta})
        w->setEnabled(inserting);
    EdPorcentaje->setEnabled(open);
    EdTasaBase->setEnabled(open);
    Chk_EquivRiesgo->setEnabled(open);
    BTN_Busca->setEnabled(!open);
}

void TFrmTasaReinversion::clearFields() {
    // The scenario and dates stay as the user left them; the value starts again from 0.
    EdPorcentaje->setText(QStringLiteral("0"));
    Chk_EquivRiesgo->setChecked(false);
}

void TFrmTasaReinversion::BTN_BuscaClick() {
    if (editor_.open())
        return;
    session::SearchQuery search;
    search.caption = QStringLiteral("Buscar Registros");
    search.sql = QStringLiteral(
        "SELECT PROCESO AS Escenario, FECHA_DESDE AS \"Fecha desde\", FECHA_HASTA AS \"Fecha Hasta\""
        " FROM YQ_SUP_CBR_TASA_REINVERSION ORDER BY PROCESO, FECHA_DESDE");
    search.dateColumns = {QStringLiteral("Fecha desde"), QStringLiteral("Fecha Hasta")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 2)
        return;
    muestra(row->at(0).toString().trimmed(), core::FromQDate(row->at(1).toDate()));
}

bool TFrmTasaReinversion::muestra(const QString& proceso, TDateTime desde) {
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral(
            "SELECT PROCESO, FECHA_DESDE, FECHA_HASTA, TASA_REINVERSION, TASA_BASE, EQUIV_RIESGO"
            " FROM YQ_SUP_CBR_TASA_REINVERSION WHERE PROCESO = :p AND FECHA_DESDE = :d"));
        q.bind(QStringLiteral(":p"), proceso);
        q.bind(QStringLiteral(":d"), core::ToQDate(desde));
        return showVersion(q, [this](const core::Query& row) {
            EdPorcentaje->setText(session::fields::numberText(row.asDouble(3)));
            EdTasaBase->setEditText(row.asString(4).trimmed());
            Chk_EquivRiesgo->setChecked(row.asString(5).trimmed() == u"S");
        });
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
}

void TFrmTasaReinversion::BTN_InsertarClick() {
    if (!editor_.beginInsert())
        return;
    ed_Cod_proceso->setFocus(Qt::OtherFocusReason);
}

void TFrmTasaReinversion::BTN_ModificarClick() {
    if (!editor_.beginEdit())
        return;
    EdPorcentaje->setFocus(Qt::OtherFocusReason);
}

bool TFrmTasaReinversion::checks() {
    if (!session::fields::checkFields(this, kSaveTitle))
        return false;
    if (ed_Cod_proceso->currentText().trimmed().isEmpty())
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Proceso"), ed_Cod_proceso);
    if (fieldDate(edFechaDesde) == 0)
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Fecha Desde"), edFechaDesde);
    const double tasa = fieldAmount(EdPorcentaje);
    if (!(tasa > 0))
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Valor Tasa"), EdPorcentaje);
    // The field takes percentages up to 99.
    if (tasa > 99)
        return refuse(kSaveTitle, QStringLiteral("Valor Tasa no puede ser mayor que 99"), EdPorcentaje);
    if (EdTasaBase->currentText().trimmed().isEmpty())
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Codigo Tasa Base"), EdTasaBase);
    return true;
}

bool TFrmTasaReinversion::BTN_ConfirmaClick() {
    if (!editor_.open())
        return false;
    const bool insert = editor_.state() == State::Inserting;
    const auto row = [this] {
        Reinversion r;
        r.proceso = ed_Cod_proceso->currentText().trimmed();
        r.desde = fieldDate(edFechaDesde);
        r.hasta = fieldDate(edFechaHasta);
        r.tasa = fieldAmount(EdPorcentaje);
        r.tasaBase = EdTasaBase->currentText().trimmed();
        r.equivRiesgo = Chk_EquivRiesgo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        return r;
    };
    if (!editor_.save([&](core::Database& db) { write(db, row(), insert); }))
        return false;
    editor_.cancel();
    return true;
}

bool TFrmTasaReinversion::BTN_EliminarClick() {
    if (editor_.state() != State::Browse)
        return false;
    const QString proceso = ed_Cod_proceso->currentText().trimmed();
    const TDateTime desde = fieldDate(edFechaDesde);
    return editor_.remove(
        kListTitle, QStringLiteral("Está seguro de borrar el registro?"), [&](core::Database& db) {
            core::Query q = db.query();
            q.prepare(QStringLiteral(
                "DELETE FROM YQ_SUP_CBR_TASA_REINVERSION WHERE PROCESO = :p AND FECHA_DESDE = :d"));
            q.bind(QStringLiteral(":p"), proceso);
            q.bind(QStringLiteral(":d"), core::ToQDate(desde));
            q.exec();
        });
}

void TFrmTasaReinversion::BTN_ImprimirClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::runShowingFailure(windowTitle(), [&] {
        TDateTime fecha = 0;
        bool ok = false;
        Dlg1Date::leer_1_date(DM_Comun().fecha_hora_Servidor(), QStringLiteral("Ingreso de Fecha"),
                              QStringLiteral("Fecha :"), QString(), fecha, ok);
        if (!ok)
            return;
        reports::ExportQuery rows = vigentes(fecha);
        RPreview().Genera_Excel_Qry(
            rows, kListTitle + QStringLiteral(" al ") + core::DateToStr(core::DateOf(fecha)));
    });
}

reports::ExportQuery TFrmTasaReinversion::vigentes(TDateTime fecha) {
    const QDate dia = core::ToQDate(core::DateOf(fecha));
    return reports::OpenExportQuery(
        QStringLiteral(
            "SELECT PROCESO, TASA_REINVERSION, TASA_BASE, EQUIV_RIESGO FROM YQ_SUP_CBR_TASA_REINVERSION"
            " WHERE FECHA_DESDE = (SELECT MAX(FECHA_DESDE) FROM YQ_SUP_CBR_TASA_REINVERSION"
            " WHERE FECHA_DESDE <= :d1 AND (FECHA_HASTA >= :d2 OR FECHA_HASTA IS NULL)) ORDER BY PROCESO"),
        {{QStringLiteral(":d1"), dia}, {QStringLiteral(":d2"), dia}});
}

}  // namespace tsa::params
