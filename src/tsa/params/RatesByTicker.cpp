// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/params/RatesByTicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/TemplateFile.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/LoadRun.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/SeparatedLoad.h"
#include "tsa/params/TFrmMatrizVersion.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

namespace {

const QString kCaption = QStringLiteral("Precios o Tasas por Nemotecnicos.");
const QString kDeleteTitle = QStringLiteral("Precios Renta Variable");
const QString kSelectionKey = QStringLiteral("TAS_X_NEMO");
const QString kSelectionParameter = QStringLiteral("VAL_INST");

QString valueText(double value) {
    return QLocale().toString(value, 'f', 10);
}

// The key of a ticker's value: its source, ticker, date and process.
void bindTickerKey(core::Query& q, const QString& fuente, const QString& nemotecnico, TDateTime fecha,
                   const QString& proceso) {
    q.bind(QStringLiteral(":fuente"), fuente);
    q.bind(QStringLiteral(":nemo"), nemotecnico);
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":proceso"), proceso);
}

}  // namespace

QList<QPair<QString, double>> tickerValues(TDateTime fecha, const QString& fuente, const QString& proceso) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT NEMOTECNICO, VALOR FROM YQ_FIN_TASA_SEGUN_FUENTE"
        " WHERE FECHA = :fecha AND FUENTE = :fuente AND PROCESO = :proceso ORDER BY NEMOTECNICO"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":fuente"), fuente);
    q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    QList<QPair<QString, double>> rows;
    while (q.next())
        rows.append({q.asString(0).trimmed(), q.asDouble(1)});
    return rows;
}

void replaceTickerValue(core::Database& db, const QString& fuente, const QString& nemotecnico,
                        TDateTime fecha, double valor, const QString& proceso) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE FUENTE = :fuente AND NEMOTECNICO = :nemo"
                       " AND FECHA = :fecha AND PROCESO = :proceso"));
    bindTickerKey(del, fuente, nemotecnico, fecha, proceso);
    del.exec();
    core::Query ins = db.query();
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE (FUENTE, NEMOTECNICO, FECHA, VALOR, PROCESO)"
                       " VALUES (:fuente, :nemo, :fecha, :valor, :proceso)"));
    bindTickerKey(ins, fuente, nemotecnico, fecha, proceso);
    ins.bind(QStringLiteral(":valor"), valor);
    ins.exec();
}

void copyTickerValues(core::Database& db, TDateTime origen, TDateTime destino, const QString& fuente,
                      const QString& proceso) {
    const QString bySource = fuente.isEmpty() ? QString() : QStringLiteral(" AND FUENTE = :fuente");
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE FECHA = :fecha AND PROCESO = :proceso") +
        bySource);
    del.bindDate(QStringLiteral(":fecha"), destino);
    del.bind(QStringLiteral(":proceso"), proceso);
    if (!fuente.isEmpty())
        del.bind(QStringLiteral(":fuente"), fuente);
    del.exec();
    core::Query ins = db.query();
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE (FUENTE, NEMOTECNICO, FECHA, VALOR, PROCESO)"
                       " SELECT FUENTE, NEMOTECNICO, :destino, VALOR, PROCESO FROM YQ_FIN_TASA_SEGUN_FUENTE"
                       " WHERE FECHA = :fecha AND PROCESO = :proceso") +
        bySource);
    ins.bindDate(QStringLiteral(":destino"), destino);
    ins.bindDate(QStringLiteral(":fecha"), origen);
    ins.bind(QStringLiteral(":proceso"), proceso);
    if (!fuente.isEmpty())
        ins.bind(QStringLiteral(":fuente"), fuente);
    ins.exec();
}

QStringList tickersWithoutValue(TDateTime fecha, const QString& fuente, const QString& proceso) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT DISTINCT a.NEMOTECNICO FROM YQ_RES_MERCADO a, YQ_FIN_DESCRIPTOR b"
        " WHERE a.FECHA_CIERRE = :fecha AND a.EMPRESA = :empresa"
        " AND a.INSTRUMENTO IN (SELECT x.VALOR FROM YQ_SYS_PARAM_PROCESO x WHERE x.PROCESO = :clave AND "
        "x.PARAMETRO = :parametro)"
        " AND b.CODIGO_EMISOR = a.EMISOR AND b.CODIGO_INSTRUMENTO = a.INSTRUMENTO AND b.SERIE = a.SERIE"
        " AND b.OPCION_PREPAGO = 'V' AND COALESCE(b.TIPO_PREPAGO, ' ') <> 'VP'"
        " AND a.NEMOTECNICO NOT IN (SELECT t.NEMOTECNICO FROM YQ_FIN_TASA_SEGUN_FUENTE t"
        "   WHERE t.FECHA = :fecha AND t.FUENTE = :fuente AND t.PROCESO = :proceso)"
        " ORDER BY a.NEMOTECNICO"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":clave"), kSelectionKey);
    q.bind(QStringLiteral(":parametro"), kSelectionParameter);
    q.bind(QStringLiteral(":fuente"), fuente);
    q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    QStringList tickers;
    while (q.next())
        tickers << q.asString(0).trimmed();
    return tickers;
}

TFrm_InpOutTasaPromedioPorNemotecnico::TFrm_InpOutTasaPromedioPorNemotecnico(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_InpOutTasaPromedioPorNemotecnico"));
    setWindowTitle(QStringLiteral("Ingreso de Datos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    edFecha_Cierre = new QLineEdit(this);
    edFecha_Cierre->setObjectName(QStringLiteral("edFecha_Cierre"));
    edFecha_Cierre->setReadOnly(true);
    edNemotecnico = new QLineEdit(this);
    edNemotecnico->setObjectName(QStringLiteral("edNemotecnico"));
    edNemotecnico->setMaxLength(30);
    session::reg::keepUpperCase(edNemotecnico);
    btnNemotecnico = new QToolButton(this);
    btnNemotecnico->setObjectName(QStringLiteral("btnNemotecnico"));
    btnNemotecnico->setText(QStringLiteral("..."));
    ed_Precio =
        session::fields::numberField(this, QStringLiteral("ed_Precio"), QStringLiteral("Tasa o Precio"));
    grid->addWidget(new QLabel(QStringLiteral("Fecha Cierre :"), this), 0, 0);
    grid->addWidget(edFecha_Cierre, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nemotécnico :"), this), 1, 0);
    grid->addWidget(edNemotecnico, 1, 1);
    grid->addWidget(btnNemotecnico, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tasa o Precio :"), this), 2, 0);
    grid->addWidget(ed_Precio, 2, 1);
    QDialogButtonBox* box = session::acceptCancelButtons(this);
    BTN_Aceptar = session::acceptButton(box);
    BTN_Aceptar->setObjectName(QStringLiteral("BTN_Aceptar"));
    session::cancelButton(box)->setObjectName(QStringLiteral("BTN_Cancelar"));
    grid->addWidget(box, 3, 0, 1, 3);
    connect(btnNemotecnico, &QToolButton::clicked, this, [this] {
        QString ticker = edNemotecnico->text();
        if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(ticker, QString()))
            edNemotecnico->setText(ticker);
    });
    allowTicker(false);
}

void TFrm_InpOutTasaPromedioPorNemotecnico::allowTicker(bool allowed) {
    edNemotecnico->setEnabled(allowed);
    btnNemotecnico->setEnabled(allowed);
}

void TFrm_InpOutTasaPromedioPorNemotecnico::done(int result) {
    // Letters typed as the value are refused, never taken as 0.
    if (result == QDialog::Accepted && !session::fields::checkField(ed_Precio, windowTitle()))
        return;
    QDialog::done(result);
}

TFrm_PrecioTasaPorNemotecnico::TFrm_PrecioTasaPorNemotecnico(QWidget* parent)
    : QWidget(parent), T_Errores(QStringLiteral("T_Errores")) {
    setObjectName(QStringLiteral("Frm_PrecioTasaPorNemotecnico"));
    setWindowTitle(kCaption);
    T_Errores.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Errores.addField(QStringLiteral("Error"), core::FieldType::String, 200);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildTools());
    layout->addLayout(buildKeys());
    buildGrid(layout);
    QToolButton* browse = buildLoad(layout);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString name =
            core::ui().openFileName(windowTitle(), FilenameEdit->text(), QStringLiteral("*.csv"));
        if (!name.isEmpty())
            FilenameEdit->setText(name);
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] { BTN_InsertarClick(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] { BTN_ModificarClick(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { BTN_ModificarClick(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BTN_Aceptar, &QPushButton::clicked, this, [this] { BTN_AceptarClick(); });
    connect(BTN_Cancelar, &QPushButton::clicked, this, [this] { BTN_CancelarClick(); });
    connect(BTN_Carga, &QPushButton::clicked, this, [this] { BTN_CargaClick(); });
    connect(BtnTXTVig, &QPushButton::clicked, this, [this] { BtnTXTVigClick(); });
    connect(Btn_Valida, &QPushButton::clicked, this, [this] { Btn_ValidaClick(); });
    connect(BTN_Imprimir, &QPushButton::clicked, this, [this] { BTN_ImprimirClick(); });
    connect(Ed_Nemotecnico, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!listed_ || text.isEmpty())
            return;
        for (int r = 0; r < model_->rowCount(); ++r) {
            if (model_->item(r, 0)->text().startsWith(text, Qt::CaseSensitive)) {
                DBGrid1->setCurrentIndex(model_->index(r, 0));
                return;
            }
        }
    });

    try {
        session::reg::fillGeneralCodes(edTipo_Precio, QStringLiteral("TIPOVALOR"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    setCopyMode(false);
}

QHBoxLayout* TFrm_PrecioTasaPorNemotecnico::buildTools() {
    auto* tools = new QHBoxLayout;
    BTN_Insertar = namedButton(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = namedButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar =
        namedButton(this, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Imprimir = namedButton(this, "BTN_Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    Button1 = namedButton(this, "Button1", QStringLiteral("Copia Tasa o Precio"));
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Imprimir, Button1})
        tools->addWidget(b);
    tools->addStretch();
    return tools;
}

// The process, the date and price type of the values, and the copy's destination date.
QGridLayout* TFrm_PrecioTasaPorNemotecnico::buildKeys() {
    auto* keys = new QGridLayout;
    Label_Proceso = new QLabel(QStringLiteral("Proceso:"), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"), QString(),
                                               QStringLiteral("Procesos"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    edFecha_Precios =
        session::fields::dateField(this, QStringLiteral("edFecha_Precios"), QStringLiteral("Fecha"));
    SpeedButton1 = namedButton(this, "SpeedButton1", QStringLiteral("..."),
                               QStringLiteral("Revisar Precios a fecha indicada"));
    edTipo_Precio = session::reg::lookupField(this, QStringLiteral("edTipo_Precio"), QString(),
                                              QStringLiteral("Tipo Precio"));
    edTipo_Precio->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edTipo_Precio->lineEdit());
    Lbl_Fecha_Hasta = new QLabel(QStringLiteral("Fecha Destino"), this);
    Lbl_Fecha_Hasta->setObjectName(QStringLiteral("Lbl_Fecha_Hasta"));
    edFecha_Hasta =
        session::fields::dateField(this, QStringLiteral("edFecha_Hasta"), QStringLiteral("Fecha Destino"));
    BTN_Aceptar = namedButton(this, "BTN_Aceptar", QStringLiteral("&Aceptar"));
    BTN_Cancelar = namedButton(this, "BTN_Cancelar", QStringLiteral("&Cancelar"));
    keys->addWidget(Label_Proceso, 0, 0);
    keys->addWidget(ed_Cod_proceso, 0, 1);
    keys->addWidget(new QLabel(QStringLiteral("Fecha"), this), 1, 0);
    keys->addWidget(edFecha_Precios, 1, 1);
    keys->addWidget(SpeedButton1, 1, 2);
    keys->addWidget(new QLabel(QStringLiteral("Tipo Precio"), this), 2, 0);
    keys->addWidget(edTipo_Precio, 2, 1);
    keys->addWidget(Lbl_Fecha_Hasta, 3, 0);
    keys->addWidget(edFecha_Hasta, 3, 1);
    auto* copyButtons = new QHBoxLayout;
    copyButtons->addWidget(BTN_Aceptar);
    copyButtons->addWidget(BTN_Cancelar);
    keys->addLayout(copyButtons, 4, 1);
    return keys;
}

// The values of the date by ticker, and the search by ticker below.
void TFrm_PrecioTasaPorNemotecnico::buildGrid(QVBoxLayout* layout) {
    model_ = new QStandardItemModel(0, 2, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Nemotécnico"), QStringLiteral("Tasa o Precio")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setColumnWidth(0, 30 * 8);
    DBGrid1->setColumnWidth(1, 26 * 8);
    layout->addWidget(DBGrid1, 1);
    Ed_Nemotecnico = new QLineEdit(this);
    Ed_Nemotecnico->setObjectName(QStringLiteral("Ed_Nemotecnico"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Busqueda de  Nemotécnico"), this));
    search->addWidget(Ed_Nemotecnico);
    layout->addLayout(search);
}

// The load from a file; returns its browse button.
QToolButton* TFrm_PrecioTasaPorNemotecnico::buildLoad(QVBoxLayout* layout) {
    auto* load = new QHBoxLayout;
    FilenameEdit = new QLineEdit(this);
    FilenameEdit->setObjectName(QStringLiteral("FilenameEdit"));
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    BTN_Carga = namedButton(this, "BTN_Carga", QStringLiteral("Carga"));
    BtnTXTVig = namedButton(this, "BtnTXTVig", QStringLiteral("&Estructura"));
    Btn_Valida = namedButton(this, "Btn_Valida", QStringLiteral("Valida Datos"));
    load->addWidget(FilenameEdit, 1);
    load->addWidget(browse);
    load->addWidget(BTN_Carga);
    load->addWidget(BtnTXTVig);
    load->addWidget(Btn_Valida);
    layout->addLayout(load);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    return browse;
}

void TFrm_PrecioTasaPorNemotecnico::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (configured_)
        return;
    configured_ = true;
    T_Errores.clear();
    // On the TSA branch the window works on the default process, whatever code its caller wrote.
    if (!configureProcessCode(this, Label_Proceso, ed_Cod_proceso, true))
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrm_PrecioTasaPorNemotecnico::setCode(const QString& code) {
    ed_Cod_proceso->setEditText(code.trimmed().toUpper());
}

QString TFrm_PrecioTasaPorNemotecnico::code() const {
    return ed_Cod_proceso->currentText().trimmed().toUpper();
}

TDateTime TFrm_PrecioTasaPorNemotecnico::fecha() const {
    return session::reg::fieldDate(edFecha_Precios);
}

QString TFrm_PrecioTasaPorNemotecnico::fuente() const {
    return edTipo_Precio->currentText().trimmed().toUpper();
}

bool TFrm_PrecioTasaPorNemotecnico::codeGiven() {
    if (!code().isEmpty())
        return true;
    core::ui().information(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
    return false;
}

bool TFrm_PrecioTasaPorNemotecnico::dateGiven() {
    if (fecha() != 0)
        return true;
    core::ui().information(windowTitle(), QStringLiteral("Debe indicar Fecha"));
    return false;
}

bool TFrm_PrecioTasaPorNemotecnico::sourceGiven() {
    if (!fuente().isEmpty())
        return true;
    core::ui().information(windowTitle(), QStringLiteral("Debe indicar Tipo Precio"));
    return false;
}

QString TFrm_PrecioTasaPorNemotecnico::currentTicker() const {
    const QModelIndex at = DBGrid1->currentIndex();
    if (!at.isValid())
        return {};
    return model_->item(at.row(), 0)->text();
}

void TFrm_PrecioTasaPorNemotecnico::setCopyMode(bool on) {
    copyMode_ = on;
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Imprimir})
        b->setEnabled(!on);
    if (!on)
        BTN_Imprimir->setEnabled(listed_);
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Nemotecnico, SpeedButton1, BTN_Carga, BtnTXTVig,
                                                      FilenameEdit, ProgressBar1})
        w->setVisible(!on);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Lbl_Fecha_Hasta, edFecha_Hasta, BTN_Aceptar, BTN_Cancelar})
        w->setVisible(on);
}

void TFrm_PrecioTasaPorNemotecnico::list(const QString& positionOn) {
    model_->removeRows(0, model_->rowCount());
    try {
        for (const auto& [ticker, value] : tickerValues(fecha(), fuente(), code())) {
            auto* number = new QStandardItem(valueText(value));
            number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model_->appendRow({new QStandardItem(ticker), number});
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    listed_ = true;
    BTN_Imprimir->setEnabled(true);
    int row = model_->rowCount() > 0 ? 0 : -1;
    if (!positionOn.isEmpty()) {
        for (int r = 0; r < model_->rowCount(); ++r) {
            if (model_->item(r, 0)->text().startsWith(positionOn)) {
                row = r;
                break;
            }
        }
    }
    if (row >= 0)
        DBGrid1->setCurrentIndex(model_->index(row, 0));
}

void TFrm_PrecioTasaPorNemotecnico::SpeedButton1Click() {
    setCopyMode(false);
    if (!codeGiven() || !dateGiven() || !sourceGiven())
        return;
    list();
}

bool TFrm_PrecioTasaPorNemotecnico::askValue(QString& ticker, double& value, bool tickerAllowed) {
    TFrm_InpOutTasaPromedioPorNemotecnico dialog(this);
    dialog.edFecha_Cierre->setText(edFecha_Precios->text());
    dialog.edNemotecnico->setText(ticker);
    dialog.ed_Precio->setText(session::fields::numberText(value));
    dialog.allowTicker(tickerAllowed);
    if (session::execModal(dialog) != QDialog::Accepted)
        return false;
    ticker = dialog.edNemotecnico->text().trimmed().toUpper();
    value = session::fields::numberOf(dialog.ed_Precio).value_or(0);
    return true;
}

void TFrm_PrecioTasaPorNemotecnico::BTN_InsertarClick() {
    if (!dateGiven() || !sourceGiven())
        return;
    QString ticker;
    double value = 0;
    if (!askValue(ticker, value, true))
        return;
    try {
        if (!DM_Ayuda_Nemotecnicos().Existe_Nemotecnico(ticker, QString())) {
            core::ui().error(QStringLiteral("Ingreso de Datos"),
                             QStringLiteral("Nemotécnico Ingresado No Existe"));
            return;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    const TDateTime date = fecha();
    const QString source = fuente(), proceso = code();
    // A failed insert must not pass for a stored value: the error is shown and nothing changes.
    session::reg::saveAtomically(
        [&](core::Database& db) { replaceTickerValue(db, source, ticker, date, value, proceso); });
    list(ticker);
}

void TFrm_PrecioTasaPorNemotecnico::execOnTickerRow(const QString& sql, const QString& ticker,
                                                    const std::function<void(core::Query&)>& bindMore) {
    const TDateTime date = fecha();
    const QString source = fuente(), proceso = code();
    session::reg::saveAtomically([&](core::Database& db) {
        core::Query q = db.query();
        q.prepare(sql);
        if (bindMore)
            bindMore(q);
        bindTickerKey(q, source, ticker, date, proceso);
        q.exec();
    });
}

void TFrm_PrecioTasaPorNemotecnico::BTN_ModificarClick() {
    QString ticker = currentTicker();
    // A double click reaches it too: refused before the dialog while a run holds the session.
    if (ticker.isEmpty() || !session::reg::mayWrite(this))
        return;
    double value =
        session::fields::parseNumber(model_->item(DBGrid1->currentIndex().row(), 1)->text()).value_or(0);
    if (!askValue(ticker, value, false))
        return;
    execOnTickerRow(
        QStringLiteral("UPDATE YQ_FIN_TASA_SEGUN_FUENTE SET VALOR = :valor WHERE NEMOTECNICO = :nemo"
                       " AND FECHA = :fecha AND FUENTE = :fuente AND PROCESO = :proceso"),
        ticker, [value](core::Query& q) { q.bind(QStringLiteral(":valor"), value); });
    list(ticker);
}

void TFrm_PrecioTasaPorNemotecnico::BTN_EliminarClick() {
    const QString ticker = currentTicker();
    if (ticker.isEmpty())
        return;
    if (!core::ui().question(kDeleteTitle, QStringLiteral("Esta seguro de borrar el registro?"), false))
        return;
    execOnTickerRow(
        QStringLiteral("DELETE FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE FECHA = :fecha AND NEMOTECNICO = :nemo"
                       " AND FUENTE = :fuente AND PROCESO = :proceso"),
        ticker);
    list();
}

void TFrm_PrecioTasaPorNemotecnico::Button1Click() {
    setCopyMode(true);
    edFecha_Precios->setFocus();
}

bool TFrm_PrecioTasaPorNemotecnico::BTN_AceptarClick() {
    if (!codeGiven() || !dateGiven())
        return false;
    const TDateTime destino = session::reg::fieldDate(edFecha_Hasta);
    if (destino == 0) {
        core::ui().information(windowTitle(), QStringLiteral("Debe indicar Fecha Destino"));
        return false;
    }
    // Copying a date onto itself would delete the values it is about to read.
    if (destino == fecha()) {
        core::ui().information(windowTitle(), QStringLiteral("Fecha Destino debe ser distinta de Fecha"));
        return false;
    }
    if (!core::ui().question(kDeleteTitle, QStringLiteral("Esta seguro de borrar los registros anteriores ?"),
                             false))
        return false;
    const TDateTime origen = fecha();
    const QString source = fuente(), proceso = code();
    if (!session::reg::saveAtomically(
            [&](core::Database& db) { copyTickerValues(db, origen, destino, source, proceso); }))
        return false;
    setCopyMode(false);
    edFecha_Precios->setFocus();
    return true;
}

void TFrm_PrecioTasaPorNemotecnico::BTN_CancelarClick() {
    setCopyMode(false);
}

bool TFrm_PrecioTasaPorNemotecnico::BTN_CargaClick() {
    const session::RunningForm running(*this);
    if (!running)
        return false;
    if (!codeGiven())
        return false;
    const QString proceso = code();
    session::reg::LoadRun run(windowTitle(), session::reg::LoadTransaction::AllOrNothing);
    run.separator = reports::loadSeparator();
    run.fieldCount = 4;
    run.missingTitle = QStringLiteral("Generación de Archivo");
    run.started = [this](int total) {
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(0);
    };
    run.paint = [this](int done, int) {
        ProgressBar1->setValue(done);
        QCoreApplication::processEvents();
    };
    const session::reg::LoadOutcome outcome =
        run.run(FilenameEdit->text().trimmed(), [&](const session::reg::LoadLine& line, core::Database& db) {
            const QString source = line.fields[0].trimmed();
            if (!isGeneralCode(QStringLiteral("TIPOVALOR"), source))
                return QStringLiteral("Codigo FUENTE inválido : ") + source;
            const QString ticker = line.fields[1].trimmed();
            if (!isFixedIncomeTicker(ticker))
                return QStringLiteral("Nemotécnico inválido : ") + ticker;
            const std::optional<TDateTime> date = loadDate(line.fields[2], false);
            if (!date)
                return QStringLiteral("Fecha inválida ...");
            const std::optional<double> value = loadNumber(line.fields[3]);
            if (!value)
                return QStringLiteral("Valor No Numérico ...");
            replaceTickerValue(db, source, ticker, *date, *value, proceso);
            return QString();
        });
    if (outcome != session::reg::LoadOutcome::Loaded)
        return false;
    core::ui().information(windowTitle(), QStringLiteral("Carga Masiva de Tasas por nemotenicos Realizada"));
    return true;
}

void TFrm_PrecioTasaPorNemotecnico::BtnTXTVigClick() {
    writeLoadTemplate(windowTitle(), QStringLiteral("Precios o Tasas Por Nemotecnicos (Prepagos)"),
                      QStringLiteral("Precios o Tasas Por Nemo.csv"),
                      {{{QStringLiteral("FUENTE"), QStringLiteral("NEMOTECNICO"), QStringLiteral("FECHA"),
                         QStringLiteral("VALOR")}},
                       {{QStringLiteral("TASAPREPAG"), QStringLiteral("BSTDS-AF"), QStringLiteral("31012017"),
                         QStringLiteral("3.5")}}});
}

void TFrm_PrecioTasaPorNemotecnico::Btn_ValidaClick() {
    if (!codeGiven() || !dateGiven() || !sourceGiven())
        return;
    try {
        Parametros_Selecion::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"),
                                                 QStringLiteral("COD_INSTRUMENTO"), QString(), kSelectionKey,
                                                 kSelectionParameter);
        T_Errores.clear();
        const QString dateText = session::reg::dateText(fecha());
        for (const QString& ticker : tickersWithoutValue(fecha(), fuente(), code())) {
            T_Errores.append();
            T_Errores.setValue(QStringLiteral("Modulo"), QStringLiteral("Tasa Clausula de Prepago"));
            T_Errores.setValue(QStringLiteral("Error"),
                               QStringLiteral("No se encontraron datos para Nemotecnico ") + ticker +
                                   QStringLiteral(" fuente ") + fuente() + QStringLiteral(" al ") + dateText);
            T_Errores.post();
        }
        if (T_Errores.recordCount() == 0) {
            DM_Comun().MensajeBox(windowTitle(),
                                  QStringLiteral("No se encontraron errores en la validacion de datos"));
            return;
        }
        reports::previewLoadErrors(T_Errores, QStringLiteral("VALIDACION DATOS"),
                                   QStringLiteral("Mantenedor"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_PrecioTasaPorNemotecnico::BTN_ImprimirClick() {
    // The report names its date, source and code: it is printed only for ones given.
    if (!codeGiven() || !dateGiven() || !sourceGiven())
        return;
    const QString sql = QStringLiteral(
        "SELECT a.NEMOTECNICO AS Nemotecnico, b.CODIGO_IDENTIDAD AS Codigo_Identidad, a.VALOR AS Precio"
        " FROM YQ_FIN_TASA_SEGUN_FUENTE a,"
        " (SELECT DISTINCT CODIGO_NEMOTECNICO, CODIGO_IDENTIDAD FROM YQ_FIN_NEM_RFIJA) b"
        " WHERE b.CODIGO_NEMOTECNICO = a.NEMOTECNICO AND a.FECHA = :fecha AND a.FUENTE = :fuente AND "
        "a.PROCESO = :proceso"
        " ORDER BY a.NEMOTECNICO");
    const core::Params params{{QStringLiteral(":fecha"), core::ToQDate(fecha())},
                              {QStringLiteral(":fuente"), fuente()},
                              {QStringLiteral(":proceso"), code()}};
    try {
        reports::Report report(QStringLiteral("PRECIOS O TASAS POR NEMOTECNICOS"));
        report.title = QStringLiteral("PRECIOS O TASAS POR NEMOTECNICOS");
        report.subtitles = {QStringLiteral("Tipo Precio : ") + fuente(),
                            QStringLiteral("Fecha : ") + edFecha_Precios->text()};
        report.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("Nemotecnico"), 30);
        report.addColumn(QStringLiteral("Codigo_Identidad"), QStringLiteral("Emisor"), 12);
        report.addColumn(QStringLiteral("Precio"), QStringLiteral("Precio"), 20,
                         reports::ColumnFormat::Number, 10);
        report.setRowsFromSql(sql, params);
        TFrmRPreview preview;
        preview.Qry_excel = reports::OpenExportQuery(sql, params);
        preview.Table_Qry = 2;
        preview.ShowReport(report);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace tsa::params
