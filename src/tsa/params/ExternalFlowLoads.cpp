#include "tsa/params/ExternalFlowLoads.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/SeparatedLoad.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

namespace {

using session::reg::LoadLine;
using session::reg::LoadOutcome;

QString general(double value) {
    return session::fields::numberText(value);
}

const QString kPasivosModulo = QStringLiteral(" Datos Incorrectos Carga de Pasivos ");

QStringList pasivosHeading() {
    return {QStringLiteral("PROCESO"),
            QStringLiteral("FECHA PROCESO"),
            QStringLiteral("ORIGEN FLUJO"),
            QStringLiteral("CODIGO FLUJO"),
            QStringLiteral("TRAMO"),
            QStringLiteral("VALOR FLUJO ORIGINAL"),
            QStringLiteral("GASTOS OPERACIONALES"),
            QStringLiteral("AJUSTES"),
            QStringLiteral("VALOR FLUJO AJUSTADO")};
}

}  // namespace

bool liabilityFlowBalances(double original, double gastos, double ajustes, double ajustado) {
    const double diferencia = std::round((original + gastos + ajustes - ajustado) * 1e5) / 1e5;
    return std::fabs(diferencia) <= 0.00009 + 1e-12;
}

FlowLoadWindow::FlowLoadWindow(const QString& caption, const QString& formName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(formName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Archivo Lectura :"), this));
    FilenameEdit = new QLineEdit(this);
    FilenameEdit->setObjectName(QStringLiteral("FilenameEdit"));
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    file->addWidget(FilenameEdit, 1);
    file->addWidget(browse);
    layout->addLayout(file);
    Lbl_Registro = new QLabel(QStringLiteral("Registros Procesados :"), this);
    Lbl_Registro->setObjectName(QStringLiteral("Lbl_Registro"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Lbl_Registro);
    layout->addWidget(Label1);
    buttons_ = new QHBoxLayout;
    BtnGenera = namedButton(this, "BtnGenera", QStringLiteral("&Carga"), QStringLiteral("Carga de Tasas"));
    buttons_->addWidget(BtnGenera);
    buttons_->addStretch();
    btnCC = closeButton(this);
    buttons_->addWidget(btnCC);
    layout->addLayout(buttons_);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString name =
            core::ui().openFileName(windowTitle(), FilenameEdit->text(), QStringLiteral("*.csv"));
        if (!name.isEmpty())
            FilenameEdit->setText(name);
    });
    connect(BtnGenera, &QPushButton::clicked, this, [this] { BtnGeneraClick(); });
}

QString FlowLoadWindow::replacedKey(const QString& codigo, TDateTime fecha) {
    return codigo + QLatin1Char('|') + QString::number(core::DateOf(fecha), 'f', 0);
}

void FlowLoadWindow::storing(const QString& codigo, TDateTime fecha, core::Database& db) {
    Q_ASSERT(run_);
    run_->storing(replacedKey(codigo, fecha), db);
}

LoadOutcome FlowLoadWindow::BtnGeneraClick() {
    const session::RunningForm running(*this);
    if (!running)
        return LoadOutcome::Failed;  // nothing started
    const std::optional<QString> file = takeLoadFileName(FilenameEdit);
    if (!file)
        return LoadOutcome::Failed;
    // The last load's counts go before the first reading, which takes seconds on a large file and
    // lets events through as it goes.
    Lbl_Registro->setText(QStringLiteral("Registros Procesados :"));
    Label1->clear();
    const std::function<bool()> events = core::pacedCancel([] {
        QCoreApplication::processEvents();
        return false;
    });
    const auto pass = [&events] { events(); };
    pass();
    const Layout l = layout();
    session::reg::LoadRun run(windowTitle(), l.rule);
    run.separator = l.separator;
    run.fieldCount = l.fieldCount;
    run.heading = l.heading;
    // What the file replaces is deleted only for a line to store in its place.
    run.needsAcceptedLine = true;

    // The first reading: every date must be one, and the last line names what the file replaces.
    QList<QStringList> lines;
    if (!run.readFields(*file, lines, pass))
        return LoadOutcome::Failed;
    QString codigo;
    TDateTime fecha = 0;
    for (int n = 0; n < lines.size(); ++n) {
        pass();
        const QStringList& fields = lines[n];
        if (run.isHeading(n + 1, fields))
            continue;
        const std::optional<TDateTime> d = loadDate(fields[l.dateField], true);
        if (!d) {
            core::ui().error(windowTitle(), QStringLiteral("'%1' no es una fecha válida (linea : %2)")
                                                .arg(fields[l.dateField], QString::number(n + 1)));
            return LoadOutcome::Failed;
        }
        fecha = *d;
        codigo = fields[l.codeField].trimmed();
    }

    fCont_Grabados = fCont_Errores = 0;
    // The last line's code and date go only for a line of theirs that is stored: a refused last line
    // leaves them as they are.
    run.replaces(replacedKey(codigo, fecha), [&](core::Database& db) {
        core::Query del(db);
        del.prepare(QStringLiteral("DELETE FROM %1 WHERE FECHA_PROCESO = :fecha AND PROCESO = :proceso")
                        .arg(l.table));
        del.bindDate(QStringLiteral(":fecha"), fecha);
        del.bind(QStringLiteral(":proceso"), codigo);
        del.exec();
    });
    run_ = &run;
    const auto notRunning = qScopeGuard([this] { run_ = nullptr; });
    run.started = [&](int) { beforeLines(); };
    run.paint = [this](int done, int total) {
        Lbl_Registro->setText(
            QStringLiteral("Registros Procesados : %1 de %2").arg(qMin(done + 1, total)).arg(total));
        QCoreApplication::processEvents();
    };
    run.refused = [this](int line, const QString& why) { lineRefused(line, why); };
    const LoadOutcome outcome =
        run.run(*file, [this](const LoadLine& line, core::Database& db) { return loadLine(line, db); });
    if (outcome == LoadOutcome::Failed && run.total() == 0)
        return outcome;
    // What the run undid was not written.
    fCont_Grabados = outcome == LoadOutcome::Loaded ? run.accepted() : 0;
    fCont_Errores = run.refusedCount();
    Label1->setText(QStringLiteral("Registros Grabados: ") + general(fCont_Grabados) +
                    QStringLiteral("    Registros con Errores: ") + general(fCont_Errores));
    if (outcome == LoadOutcome::Loaded)
        DM_Comun().MensajeBox(QStringLiteral("Lectura"), QStringLiteral("Proceso Finalizado"));
    else if (outcome == LoadOutcome::Refused && l.rule != session::reg::LoadTransaction::AllOrNothing)
        core::ui().error(windowTitle(), session::reg::LoadRun::notLoaded());  // no line to store
    afterLoad(outcome);
    return outcome;
}

// --- liabilities ---------------------------------------------------------------------------------

TFrm_CargaDatosPasivos::TFrm_CargaDatosPasivos(QWidget* parent)
    : FlowLoadWindow(QStringLiteral("Proceso de Carga automática (Datos Pasivos)."),
                     QStringLiteral("Frm_CargaDatosPasivos"), parent),
      T_Paradox(QStringLiteral("T_Paradox")) {
    for (const auto& [name, width] : {std::pair{"Error", 60},
                                      {"Nemotecnico", 30},
                                      {"Emisor", 10},
                                      {"Instrumento", 10},
                                      {"Serie", 30},
                                      {"Modulo", 60},
                                      {"Modulo_Error", 250}})
        T_Paradox.addField(QString::fromLatin1(name), core::FieldType::String, width);
    BtnErrores = namedButton(this, "BtnErrores", QStringLiteral("&Errores"),
                             QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnTXT =
        namedButton(this, "BtnTXT", QStringLiteral("&Estructura"), QStringLiteral("Estructura de Archivo"));
    buttons_->insertWidget(1, BtnErrores);
    buttons_->insertWidget(2, BtnTXT);
    // Tab goes along the row as it shows, the exit last.
    setTabOrder(BtnGenera, BtnErrores);
    setTabOrder(BtnErrores, BtnTXT);
    setTabOrder(BtnTXT, btnCC);
    connect(BtnErrores, &QPushButton::clicked, this, [this] { BtnErroresClick(); });
    connect(BtnTXT, &QPushButton::clicked, this, [this] { BtnTXTClick(); });
}

FlowLoadWindow::Layout TFrm_CargaDatosPasivos::layout() const {
    // Always ";" whatever the settings say (a TAB separates too).
    return {QStringLiteral("YQ_SUP_TSA_FLUJOS_PASIVOS"), QLatin1Char(';'), 0, 1, 9,
            session::reg::LoadTransaction::PerLine, pasivosHeading()};
}

void TFrm_CargaDatosPasivos::beforeLines() {
    T_Paradox.clear();
}

QString TFrm_CargaDatosPasivos::loadLine(const LoadLine& line, core::Database& db) {
    const QString n = general(line.number);
    const QString proceso = line.fields[0].trimmed();
    if (!isGeneralCode(QStringLiteral("ESCENARIO"), proceso))
        return QStringLiteral("Error al obtener codigo escenario, linea : ") + n +
               QStringLiteral(", Revise que sea un código valido. ");
    const std::optional<TDateTime> fecha = loadDate(line.fields[1], true);
    const QString miles = QStringLiteral(
        ", Revise que este y otros valores numericos, NO contengan formatos con separador de miles");
    const QString miles2 = QStringLiteral(
        ", Revise que este y otros valores numericos NO contengan, formatos con separador de miles");
    const struct {
        int field;
        QString message;
    } numeros[] = {
        {4, QStringLiteral("Error al obtener valor del tramo en linea : ") + n + miles},
        {5, QStringLiteral("Error al obtener valor de Flujo Original en linea : ") + n + miles},
        {6, QStringLiteral("Error al obtener Valor de Gasto Operacional en linea : ") + n + miles},
        {7, QStringLiteral("Error al obtener Valor de Ajuste en linea : ") + n + miles2},
        {8, QStringLiteral("Error al obtener Valor de Flujo Ajustado en linea : ") + n + miles2},
    };
    double v[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> x = loadNumber(
            line.fields[numeros[i].field], i == 0 ? kTrancheNumber : session::reg::NumberKind::amount());
        if (!x)
            return numeros[i].message;
        v[i] = *x;
    }
    if (!liabilityFlowBalances(v[1], v[2], v[3], v[4]))
        return QStringLiteral("Valor flujo para tramo ") + general(v[0]) +
               QStringLiteral(" Mal reportado en linea (") + QStringLiteral(" Línea ") + n + QLatin1Char(')');
    try {
        storing(proceso, *fecha, db);
        core::Query q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO,"
            " TRAMO, VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO)"
            " VALUES (:p, :f, :o, :c, :t, :v1, :v2, :v3, :v4)"));
        q.bind(QStringLiteral(":p"), proceso);
        q.bindDate(QStringLiteral(":f"), *fecha);
        q.bind(QStringLiteral(":o"), line.fields[2]);
        q.bind(QStringLiteral(":c"), line.fields[3]);
        q.bind(QStringLiteral(":t"), v[0]);
        q.bind(QStringLiteral(":v1"), v[1]);
        q.bind(QStringLiteral(":v2"), v[2]);
        q.bind(QStringLiteral(":v3"), v[3]);
        q.bind(QStringLiteral(":v4"), v[4]);
        q.exec();
    } catch (const core::DbError&) {
        core::ui().error(windowTitle(), QStringLiteral("Error al Insertar Registro en Tabla YQ_SU"));
        throw;  // the load ends and nothing of it stays
    }
    return {};
}

void TFrm_CargaDatosPasivos::lineRefused(int, const QString& why) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Error"), why);
    T_Paradox.setValue(QStringLiteral("Modulo"), kPasivosModulo);
    T_Paradox.setValue(QStringLiteral("Modulo_Error"), kPasivosModulo + QStringLiteral(" : ") + why);
    T_Paradox.post();
}

void TFrm_CargaDatosPasivos::afterLoad(LoadOutcome outcome) {
    if (outcome != LoadOutcome::Failed && T_Paradox.recordCount() > 0)
        BtnErroresClick();
}

void TFrm_CargaDatosPasivos::BtnErroresClick() {
    reports::previewErrorList(T_Paradox, QStringLiteral("ERRORES EN CARGA DE PASIVOS"), true);
}

void TFrm_CargaDatosPasivos::BtnTXTClick() {
    // A file written while the window's load goes would pass for part of it: refused then.
    const session::RunningForm running(*this);
    if (!running)
        return;
    // Each sample balances to the cent, as the load demands of every line.
    writeLoadTemplate(
        windowTitle(), QStringLiteral("Carga Datos Pasivos"), QStringLiteral("Carga Datos Pasivos.csv"),
        {{pasivosHeading()},
         {{QStringLiteral("NCG209"), QStringLiteral("31/12/2005"), QStringLiteral("PASIVOS"),
           QStringLiteral("PASIVOS"), QStringLiteral("54"), QStringLiteral("82276,81"),
           QStringLiteral("1486,22"), QStringLiteral("0"), QStringLiteral("83763,03")}},
         {{QStringLiteral("NCG209"), QStringLiteral("31/12/2005"), QStringLiteral("PASIVOS"),
           QStringLiteral("PASIVOS"), QStringLiteral("55"), QStringLiteral("82196,18"),
           QStringLiteral("1485,12"), QStringLiteral("0"), QStringLiteral("83681,3")},
          false}});
}

// --- other assets --------------------------------------------------------------------------------

TFrm_CargaDatosBienesRaices::TFrm_CargaDatosBienesRaices(QWidget* parent)
    : FlowLoadWindow(QStringLiteral("Proceso de Carga automática (Activos)"),
                     QStringLiteral("Frm_CargaDatosBienesRaices"), parent) {}

FlowLoadWindow::Layout TFrm_CargaDatosBienesRaices::layout() const {
    // The first refused line ends the load with the stored flows of the date as they were: a file
    // loaded in part would leave the test with part of its other assets.
    return {QStringLiteral("YQ_SUP_TSA_FLUJOS_BRAIZ"),  reports::loadSeparator(), 6, 0, 7,
            session::reg::LoadTransaction::AllOrNothing};
}

QString TFrm_CargaDatosBienesRaices::loadLine(const LoadLine& line, core::Database& db) {
    const QString n = QString::number(line.number);
    const std::optional<TDateTime> fecha = loadDate(line.fields[0], true);
    const QString dato = QStringLiteral(", Revise que sea un dato valido. ");
    const std::optional<double> tramo = loadNumber(line.fields[3], kTrancheNumber);
    if (!tramo)
        return QStringLiteral("Error al obtener tramo, linea : ") + n + dato;
    const std::optional<double> original = loadNumber(line.fields[5]);
    if (!original)
        return QStringLiteral("Error al obtener valor flujo original, linea : ") + n + dato;
    const std::optional<double> flujo = loadNumber(line.fields[4]);
    if (!flujo)
        return QStringLiteral("Error al obtener valor flujo, linea : ") + n + dato;
    // Taken as written: a code with blanks around it is not the list's code.
    const QString proceso = line.fields[6];
    if (proceso != proceso.trimmed() || !isGeneralCode(QStringLiteral("ESCENARIO"), proceso))
        return QStringLiteral("Error al obtener codigo escenario, linea : ") + n +
               QStringLiteral(", Revise que sea un código valido. ");
    try {
        storing(proceso, *fecha, db);
        core::Query q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_TSA_FLUJOS_BRAIZ (FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO,"
            " VALOR_FLUJO, VALOR_FLUJO_ORIGINAL_MC, PROCESO) VALUES (:f, :o, :c, :t, :v, :vo, :p)"));
        q.bindDate(QStringLiteral(":f"), *fecha);
        q.bind(QStringLiteral(":o"), line.fields[1]);
        q.bind(QStringLiteral(":c"), line.fields[2]);
        q.bind(QStringLiteral(":t"), *tramo);
        q.bind(QStringLiteral(":v"), *flujo);
        q.bind(QStringLiteral(":vo"), *original);
        q.bind(QStringLiteral(":p"), proceso);
        q.exec();
    } catch (const core::DbError&) {
        core::ui().error(windowTitle(),
                         QStringLiteral("Error al Insertar Registro en Tabla YQ_SUP_TSA_FLUJOS_BRAIZ"));
        throw;
    }
    return {};
}

}  // namespace tsa::params
