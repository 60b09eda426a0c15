#include "tsa/params/RateWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/register/LoadRun.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/SeparatedLoad.h"

namespace tsa::params {

namespace {

using Kind = MatrixColumn::Kind;
using Modify = MaintainerOptions::ModifyNeeds;
using session::reg::LoadLine;

const QString kEditMode = QStringLiteral("Debe estar en modo de edición");
const QString kNotSaved = QStringLiteral("\nNo se Grabará Registro");
const QString kCodeSuffix = QStringLiteral(", Revise que sea un Codigo valido. ");
const QString kCodigoSuffix = QStringLiteral(", Revise que sea un código valido. ");
const QString kDateSuffix = QStringLiteral(", Revise que sea un Fecha valida. ");
const QString kNumberSuffix = QStringLiteral(", Revise que sea un Numero valido. ");

// The fields the rate files share, read in their order: instrument, date (dd?mm?yyyy), the
// window's own codes (middle), the numbers from field firstNumber on and the process of field 8.
struct RateLine {
    QString instrument;
    TDateTime date = 0;
    std::vector<double> numbers;
    QString proceso;
};
QString readRateLine(const LoadLine& line, const std::function<QString()>& middle, int firstNumber,
                     const QStringList& numberNames, RateLine& out) {
    const int n = line.number;
    out.instrument = line.fields[0].trimmed();
    if (!isInstrument(out.instrument))
        return lineError(QStringLiteral("Codigo Instrumento"), n, kCodeSuffix);
    const std::optional<TDateTime> date = loadDate(line.fields[1], true);
    if (!date)
        return lineError(QStringLiteral("Fecha"), n, kDateSuffix);
    out.date = *date;
    if (middle) {
        const QString refusal = middle();
        if (!refusal.isEmpty())
            return refusal;
    }
    out.numbers.clear();
    for (int i = 0; i < numberNames.size(); ++i) {
        const std::optional<double> value = loadNumber(line.fields[firstNumber + i]);
        if (!value)
            return lineError(numberNames[i], n, kNumberSuffix);
        out.numbers.push_back(*value);
    }
    out.proceso = line.fields[7].trimmed();
    if (!isGeneralCode(QStringLiteral("TIPPROC"), out.proceso))
        return lineError(QStringLiteral("codigo Proceso"), n, kCodigoSuffix);
    return {};
}

MaintainerOptions grantingRate() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_TasaPromedioOtorgamiento");
    o.caption = QStringLiteral("Matriz de Tasas Promedio de Otorgamiento.");
    o.notInListTitle = QStringLiteral("Matriz de Tasas Promedio de Otorgamiento");
    o.table.table = QStringLiteral("YQ_FIN_TASA_VALOR_PROMEDIO");
    o.table.keyedByInstrument = true;
    o.table.startColumn = QStringLiteral("FECHA");
    o.table.withEnd = false;
    // The upper bound is written even when zero: the rates by amount join their range on it.
    o.table.columns = {{"ANOS_DESDE", "Desde", Kind::Number, 10, 2},
                       {"ANOS_HASTA", "Hasta", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("ANOS_DESDE, ANOS_HASTA");
    o.table.searchOrder = QStringLiteral("FECHA DESC, INSTRUMENTO DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Plazo Original (años)");
    o.startLabel = QStringLiteral("Fecha Desde :");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento") + kNotSaved;
    o.editModeMessage = kEditMode;
    return o;
}

RangeDetail grantingRateDetail() {
    return {{QStringLiteral("YQ_FIN_TASA_VALOR_PROMEDIO_DET"),
             {{"VALOR_DESDE", "Desde", Kind::Number, 12, 2},
              {"VALOR_HASTA", "Hasta", Kind::Number, 12, 2, true},
              {"TASA", "Tasa", Kind::Number, 10, 2}},
             QStringLiteral("VALOR_DESDE")},
            QStringLiteral("Tbl_Saldos"),
            "DetalledeTasasPromedio1",
            QStringLiteral("Detalle de Tasas Promedio"),
            QStringLiteral("Frm_TasaPromedioOtorgamientoDet"),
            QStringLiteral("Detalle de Tasas Promedio."),
            QStringLiteral("ANOS_DESDE"),
            QStringLiteral("Debe ingresar Año Desde"),
            QStringLiteral("ANOS_HASTA"),
            QStringLiteral("Debe ingresar Año Hasta"),
            QStringLiteral("No se puede eliminar, existen Detalle Asociado.")};
}

// The debt/guarantee matrix: delinquency ranges in days, each with its rate by debt-to-guarantee
// band; the run reads the bands.
MaintainerOptions debtGuarantee() {
    MaintainerOptions o = grantingRate();
    o.formName = QStringLiteral("Frm_MatrizDeudaGarantia");
    o.caption = QStringLiteral("Matriz Deuda Garantia");
    o.notInListTitle = QStringLiteral("Codigo Proceso");
    o.table.table = QStringLiteral("YQ_SUP_MATRIZ_DEUDA_GARANTIA");
    o.table.columns = {{"DIAS_DESDE", "Desde", Kind::Number, 10, 2},
                       {"DIAS_HASTA", "Hasta", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("DIAS_DESDE, DIAS_HASTA");
    o.gridCaption = QStringLiteral("Morosidad (días)");
    o.startLabel = QStringLiteral("Fecha Desde ");
    return o;
}

RangeDetail debtGuaranteeDetail() {
    RangeDetail d = grantingRateDetail();
    d.table.table = QStringLiteral("YQ_SUP_MATRIZ_DEUDA_GARANT_DET");
    d.popupName = "Saldoporamortizardelcredito1";
    d.dialogName = QStringLiteral("Frm_MatrizDeudaGarantiaDet");
    d.dialogCaption = QStringLiteral("Detalle Deuda Garantia");
    d.lower = QStringLiteral("DIAS_DESDE");
    d.lowerMissing = QStringLiteral("Debe ingresar Morosidad Desde");
    d.upper = QStringLiteral("DIAS_HASTA");
    d.upperMissing = QStringLiteral("Debe ingresar Morosidad Hasta");
    return d;
}

MaintainerOptions mortgageBondRate() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_TasaMercadoLetras");
    o.caption = QStringLiteral("Tasa Mercado Para Letras Hipotecarias.");
    o.notInListTitle = QStringLiteral("Tasa Mercado Para Letras Hipotecarias");
    o.table.table = QStringLiteral("YQ_FIN_TASA_DURATION");
    o.table.keyedByInstrument = true;
    o.table.startColumn = QStringLiteral("FECHA");
    o.table.withEnd = false;
    o.table.keyCodes = {
        {QStringLiteral("edClasificacion"), QStringLiteral("CLASIFICACION"),
         QStringLiteral("Clasificación de Riesgo:"), QStringLiteral("SERIES"),
         QStringLiteral("Clasificación de Riesgo"), QStringLiteral("Debe Ingresar Clasificación ")},
        {QStringLiteral("Ed_Operacion"), QStringLiteral("OPERACION"),
         QStringLiteral("Operación Sobre Clasif.Riesgo:"), QStringLiteral("OPECLASIF"),
         QStringLiteral("Operación Sobre Clasif. Riesgo"), QStringLiteral("Debe Ingresar Operación ")}};
    o.table.columns = {{"ANOS_DESDE", "Desde", Kind::Number, 10, 2},
                       {"ANOS_HASTA", "Hasta", Kind::Number, 10, 2, true},
                       {"TASA", "Tasa", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("ANOS_DESDE, ANOS_HASTA");
    o.table.searchOrder = QStringLiteral("FECHA DESC, INSTRUMENTO, CLASIFICACION");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Años al Vencimiento");
    o.startLabel = QStringLiteral("Fecha para Tasas: ");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento") + kNotSaved;
    o.editModeMessage = kEditMode;
    return o;
}

MaintainerOptions reinvestmentRate() {
    MaintainerOptions o;
    o.formName = QStringLiteral("frmTasa_Reinversion_Anos");
    o.caption = QStringLiteral("Tasa de Reinversión por periodo");
    o.notInListTitle = QStringLiteral("Tasa de Reinversión por Período");
    o.table.table = QStringLiteral("YQ_SUP_CAST_TASA_REINVERSION");
    o.table.endInKey = false;
    o.table.columns = {{"ANOS_DESDE", "Desde Años", Kind::Number, 10, 2},
                       {"ANOS_HASTA", "Hasta Años", Kind::Number, 10, 2, true},
                       {"TASA", "Tasa", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("ANOS_DESDE, ANOS_HASTA");
    o.rowsName = QStringLiteral("Tbl_Tasas_Reinversion");
    o.gridCaption = QStringLiteral("Rango en años desde la fecha de cálculo");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha");
    o.modifyRemembersEnd = false;
    o.deleteNeedsStartMessage = QStringLiteral("Debe Ingresar Fecha");
    o.startMissingMessage = QStringLiteral("Debe Ingresar Fecha\nNo se grabará registro");
    o.editModeMessage = kEditMode;
    return o;
}

// A line of blanks and separators alone (a spreadsheet's empty row) holds no range: read as
// numbers it would be a range of 0 years at 0 %. Line 1 still has to give the code and date.
bool sinRango(int n, const QStringList& f) {
    return n > 1 &&
           std::all_of(f.begin(), f.end(), [](const QString& field) { return field.trimmed().isEmpty(); });
}

QString invalido(const QString& what, int n, const QString& field) {
    return what + QStringLiteral(" en línea ") + QString::number(n) + QStringLiteral(" no es válido (") +
           field + QLatin1Char(')');
}

// The version a reinvestment-rate file replaces: the code and start date of its line 1.
struct VersionCargada {
    QString codeList;  // where the code is looked up
    QString proceso;
    TDateTime desde = 0;
};

// Why line n is refused, or nothing; line 1 also gives the version.
QString rechazoDeLinea(VersionCargada& v, int n, const QStringList& f) {
    QString refusal;
    if (n == 1) {
        v.proceso = f[0].trimmed();
        if (!isGeneralCode(v.codeList, v.proceso))
            refusal = invalido(QStringLiteral("Campo ") + v.codeList, n, f[0]);
        else if (!core::TryStrToDate(f[1].trimmed(), v.desde) || v.desde == 0)
            refusal = invalido(QStringLiteral("Campo Fecha Desde"), n, f[1]);
    }
    if (refusal.isEmpty() && !loadNumber(f[2]))
        refusal = invalido(QStringLiteral("Campo Años Desde"), n, f[2]);
    if (refusal.isEmpty() && !loadNumber(f[3]))
        refusal = invalido(QStringLiteral("Campo Años Hasta"), n, f[3]);
    if (refusal.isEmpty() && !loadNumber(f[4]))
        refusal = invalido(QStringLiteral("Campo tasa"), n, f[4]);
    return refusal;
}

// Whether the reinvestment rates hold a version of the code from the date.
bool versionGuardada(TDateTime desde, const QString& proceso) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_CAST_TASA_REINVERSION WHERE FECHA_DESDE = :desde AND "
                       "PROCESO = :proceso"));
    q.bindDate(QStringLiteral(":desde"), desde);
    q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

// A stored version of the code and date is replaced only when the user says so.
bool confirmaReemplazo(const QString& caption, const VersionCargada& v) {
    const bool stored = versionGuardada(v.desde, v.proceso);
    if (stored &&
        !core::ui().question(
            caption,
            QStringList{QStringLiteral("El cargar este archivo eliminará todos los registros para:"),
                        QStringLiteral("Escenario = \"") + v.proceso + QLatin1Char('"'),
                        QStringLiteral("Fecha Desde = \"") + core::DateToStr(v.desde) + QLatin1Char('"'),
                        QString(), QStringLiteral("¿Desea continuar carga?")}
                .join(QLatin1Char('\n')),
            false)) {
        core::ui().information(caption, QStringLiteral("Se ha cancelado carga de archivo."));
        return false;
    }
    return true;
}

QString cargaLinea(const LoadLine& line, core::Database& db, const VersionCargada& v) {
    try {
        if (line.number == 1) {
            core::Query del = db.query();
            del.prepare(
                QStringLiteral("DELETE FROM YQ_SUP_CAST_TASA_REINVERSION WHERE FECHA_DESDE = :desde "
                               "AND PROCESO = :proceso"));
            del.bindDate(QStringLiteral(":desde"), v.desde);
            del.bind(QStringLiteral(":proceso"), v.proceso);
            del.exec();
        }
        core::Query ins = db.query();
        ins.prepare(
            QStringLiteral("INSERT INTO YQ_SUP_CAST_TASA_REINVERSION (FECHA_DESDE, ANOS_DESDE, "
                           "ANOS_HASTA, TASA, PROCESO)"
                           " VALUES (:desde, :anos_desde, :anos_hasta, :tasa, :proceso)"));
        ins.bindDate(QStringLiteral(":desde"), v.desde);
        ins.bind(QStringLiteral(":anos_desde"), loadNumber(line.fields[2]).value_or(0));
        ins.bind(QStringLiteral(":anos_hasta"), loadNumber(line.fields[3]).value_or(0));
        ins.bind(QStringLiteral(":tasa"), loadNumber(line.fields[4]).value_or(0));
        ins.bind(QStringLiteral(":proceso"), v.proceso);
        ins.exec();
    } catch (const core::DbError& error) {
        return QStringLiteral("Error al insertar línea ") + QString::number(line.number) + QLatin1Char('\n') +
               error.message();
    }
    return QString();
}

}  // namespace

// ---- Average granting rate

TFrm_MatrizDeudaGarantia::TFrm_MatrizDeudaGarantia(QWidget* parent)
    : TFrmMatrizConDetalle(debtGuarantee(), debtGuaranteeDetail(), parent) {}

TFrm_TasaPromedioOtorgamiento::TFrm_TasaPromedioOtorgamiento(QWidget* parent)
    : TFrmMatrizConDetalle(grantingRate(), grantingRateDetail(), parent),
      T_Errores(QStringLiteral("T_Errores")) {
    setUpLoad(this);
}

bool TFrm_TasaPromedioOtorgamiento::BtnGeneraClick() {
    // A line writes its term range unless the line before wrote the same one.
    std::optional<QStringList> lastRange;
    return loadWithErrorList(
        this, carga.FilenameEdit, carga.Lbl_Registro, T_Errores,
        {QStringLiteral("Carga de Tasa Promedio Otorgamineto"),
         QStringLiteral("Errores en Carga de Tasa Promedio Otorgamineto"), 8},
        [&](const LoadLine& line, core::Database& db) {
            RateLine r;
            const QString refusal = readRateLine(
                line, {}, 2,
                {QStringLiteral("Años Desde"), QStringLiteral("Años Hasta"), QStringLiteral("Valor Desde"),
                 QStringLiteral("Valor Hasta"), QStringLiteral("Valor de Tasa")},
                r);
            if (!refusal.isEmpty())
                return refusal;
            const QList<QPair<QString, QVariant>> range{{QStringLiteral("INSTRUMENTO"), r.instrument},
                                                        {QStringLiteral("PROCESO"), r.proceso},
                                                        {QStringLiteral("FECHA"), core::ToQDate(r.date)},
                                                        {QStringLiteral("ANOS_DESDE"), r.numbers[0]},
                                                        {QStringLiteral("ANOS_HASTA"), r.numbers[1]}};
            const QStringList rangeKey{r.instrument, r.proceso, QString::number(r.date),
                                       QString::number(r.numbers[0]), QString::number(r.numbers[1])};
            if (lastRange != rangeKey) {
                deleteAndInsert(db, QStringLiteral("YQ_FIN_TASA_VALOR_PROMEDIO"), range, range);
                lastRange = rangeKey;
            }
            QList<QPair<QString, QVariant>> amount = range;
            amount << qMakePair(QStringLiteral("VALOR_DESDE"), QVariant(r.numbers[2]))
                   << qMakePair(QStringLiteral("VALOR_HASTA"), QVariant(r.numbers[3]));
            QList<QPair<QString, QVariant>> values = amount;
            values << qMakePair(QStringLiteral("TASA"), QVariant(r.numbers[4]));
            deleteAndInsert(db, QStringLiteral("YQ_FIN_TASA_VALOR_PROMEDIO_DET"), amount, values);
            return QString();
        });
}

void TFrm_TasaPromedioOtorgamiento::BtnTXTClick() {
    writeLoadTemplate(
        windowTitle(), QStringLiteral("Carga Datos Tasa prom otorgada"),
        QStringLiteral("Carga Datos Tasa prom otorgada.csv"),
        {{{QStringLiteral("INSTRUMENTO"), QStringLiteral("FECHA "), QStringLiteral("AÑO DESDE"),
           QStringLiteral("AÑO HASTA"), QStringLiteral("VALOR DESDE"), QStringLiteral("VALOR HASTA"),
           QStringLiteral("TASA"), QStringLiteral("PROCESO")}},
         {{QStringLiteral("MH"), QStringLiteral("31/12/2005"), QStringLiteral("0"), QStringLiteral("15"),
           QStringLiteral("0"), QStringLiteral("99.99"), QStringLiteral("5.99"), QStringLiteral("SUPER")}},
         {{QStringLiteral("MH"), QStringLiteral("31/12/2005"), QStringLiteral("16"), QStringLiteral("20"),
           QStringLiteral("100"), QStringLiteral("2500"), QStringLiteral("5.25"), QStringLiteral("SUPER")},
          false}});
}

// ---- Market rate of mortgage bonds

TFrm_TasaMercadoLetras::TFrm_TasaMercadoLetras(QWidget* parent)
    : TFrmMatrizVersion(mortgageBondRate(), parent), T_Errores(QStringLiteral("T_Errores")) {
    setUpLoad(this);
}

bool TFrm_TasaMercadoLetras::BtnGeneraClick() {
    return loadWithErrorList(
        this, carga.FilenameEdit, carga.Lbl_Registro, T_Errores,
        {QStringLiteral("Carga de Tasa Mercado Letras"),
         QStringLiteral("Errores en Carga de Tasa Mercado Letras Hipotecarias"), 8},
        [&](const LoadLine& line, core::Database& db) {
            const QString rating = line.fields[2].trimmed();
            const QString operation = line.fields[3].trimmed();
            const auto codes = [&] {
                if (!isGeneralCode(QStringLiteral("SERIES"), rating))
                    return lineError(QStringLiteral("codigo Clasificacion"), line.number, kCodigoSuffix);
                if (!isGeneralCode(QStringLiteral("OPECLASIF"), operation))
                    return lineError(QStringLiteral("codigo Operacion"), line.number, kCodigoSuffix);
                return QString();
            };
            RateLine r;
            const QString refusal = readRateLine(
                line, codes, 4,
                {QStringLiteral("Años Desde"), QStringLiteral("Años Hasta"), QStringLiteral("Valor de Tasa")},
                r);
            if (!refusal.isEmpty())
                return refusal;
            const QList<QPair<QString, QVariant>> key{{QStringLiteral("INSTRUMENTO"), r.instrument},
                                                      {QStringLiteral("CLASIFICACION"), rating},
                                                      {QStringLiteral("OPERACION"), operation},
                                                      {QStringLiteral("FECHA"), core::ToQDate(r.date)},
                                                      {QStringLiteral("ANOS_DESDE"), r.numbers[0]},
                                                      {QStringLiteral("ANOS_HASTA"), r.numbers[1]},
                                                      {QStringLiteral("PROCESO"), r.proceso}};
            QList<QPair<QString, QVariant>> values = key;
            values << qMakePair(QStringLiteral("TASA"), QVariant(r.numbers[2]));
            deleteAndInsert(db, QStringLiteral("YQ_FIN_TASA_DURATION"), key, values);
            return QString();
        });
}

void TFrm_TasaMercadoLetras::BtnTXTClick() {
    writeLoadTemplate(
        windowTitle(), QStringLiteral("Carga Datos Tasa Mercado Letras"),
        QStringLiteral("Carga Datos Tasa Mercado Letras.csv"),
        {{{QStringLiteral("INSTRUMENTO"), QStringLiteral("FECHA "), QStringLiteral("CLASIFICACION"),
           QStringLiteral("OPERACION"), QStringLiteral("AÑO DESDE"), QStringLiteral("AÑO HASTA"),
           QStringLiteral("TASA"), QStringLiteral("PROCESO")}},
         {{QStringLiteral("LH"), QStringLiteral("31/12/2005"), QStringLiteral("AAA"), QStringLiteral("<="),
           QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("5.99"), QStringLiteral("SUPER")}},
         {{QStringLiteral("LH"), QStringLiteral("31/12/2005"), QStringLiteral("AAA"), QStringLiteral("<="),
           QStringLiteral("5.1"), QStringLiteral("10"), QStringLiteral("5.25"), QStringLiteral("SUPER")},
          false}});
}

// ---- Reinvestment rate by years

TfrmTasa_Reinversion_Anos::TfrmTasa_Reinversion_Anos(QWidget* parent)
    : TFrmMatrizVersion(reinvestmentRate(), parent) {
    BTN_Cargar_Archivo = new QPushButton(QStringLiteral("Carga Valores"), this);
    BTN_Cargar_Archivo->setObjectName(QStringLiteral("BTN_Cargar_Archivo"));
    BTN_Cargar_Archivo->setToolTip(QStringLiteral("Carga desde archivo"));
    static_cast<QVBoxLayout*>(layout())->addWidget(BTN_Cargar_Archivo);
    connect(BTN_Cargar_Archivo, &QPushButton::clicked, this, [this] { BTN_Cargar_ArchivoClick(); });
    Grilla->installEventFilter(this);
}

bool TfrmTasa_Reinversion_Anos::eventFilter(QObject* watched, QEvent* event) {
    // A new version whose key is already stored is told so; saving it replaces the stored one.
    if (watched == Grilla && event->type() == QEvent::FocusIn &&
        state() == session::reg::RecordEditor::State::Inserting) {
        const VersionKey key = currentKey();
        try {
            const bool guardada = versionGuardada(key.desde, key.proceso);
            if (key.desde != 0 && guardada)
                core::ui().information(windowTitle(), QStringLiteral("Ya existe registro con esta clave"));
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    }
    return TFrmMatrizVersion::eventFilter(watched, event);
}

bool TfrmTasa_Reinversion_Anos::BTN_Cargar_ArchivoClick() {
    const session::RunningForm running(*this);
    if (!running)
        return false;
    const QString caption = windowTitle();
    if (!BTN_Busca->isEnabled()) {
        core::ui().information(
            caption, QStringLiteral("Debe confirmar o cancelar operación actual antes de cargar archivo"));
        return false;
    }
    BTN_CancelaClick();
    const QString fileName =
        core::ui().openFileName(QStringLiteral("Archivo Carga Automática"), QString(),
                                QStringLiteral("Archivos CSV (*.csv);;Todos los archivos (*)"));
    if (fileName.isEmpty())
        return false;

    session::reg::LoadRun run(caption, session::reg::LoadTransaction::AllOrNothing);
    run.separator = regionalListSeparator();
    run.fieldCount = 5;
    run.paint = [](int, int) { QCoreApplication::processEvents(); };
    QList<QStringList> lines;
    if (!run.readFields(fileName, lines))
        return false;

    // The code and start date of line 1 hold for the whole file.
    const QString context = DM_Variables_Menu().sLlamado_Desde;
    VersionCargada v;
    v.codeList =
        context == QStringLiteral("MESA DE DINERO") || context == QStringLiteral("SUPERINTENDENCIA CBR")
            ? QStringLiteral("ESCENARIO")
            : QStringLiteral("TIPPROC");
    try {
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList& f = lines[i];
            const int n = i + 1;
            if (sinRango(n, f))
                continue;
            const QString refusal = rechazoDeLinea(v, n, f);
            if (!refusal.isEmpty()) {
                core::ui().information(caption, refusal);
                return false;
            }
        }
        if (!confirmaReemplazo(caption, v))
            return false;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }

    // The version is replaced in one transaction: a failed line leaves the stored one whole.
    const session::reg::LoadOutcome outcome =
        run.run(fileName, [&](const LoadLine& line, core::Database& db) {
            return sinRango(line.number, line.fields) ? QString() : cargaLinea(line, db, v);
        });
    if (outcome != session::reg::LoadOutcome::Loaded)
        return false;
    core::ui().information(caption, QStringLiteral("Carga archivo finalizada"));
    return true;
}

}  // namespace tsa::params
