#include "svci/SvciOperRv.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/RunReads.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/startup/RunId.h"
#include "svci/SvciEquityCodes.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciOperRvLots.h"
#include "svci/SvciOperRvRows.h"
#include "svci/SvciSql.h"

namespace svci {

namespace {

const QString kProceso = QStringLiteral("SSVCIOPRV");

class OperRvRun {
  public:
    OperRvRun(const QString& caption, const OperRvInputs& in, mutual_runs::MutualErrorList& errores,
              core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}
    OperRvOutcome run();

  private:
    void storeChoices();
    void deleteWorkRows(TDateTime creacion, bool resultados);
    void insertPurchases(const OperRvSelection& sel, TDateTime creacion);
    std::vector<SvciTmpOperRvRow> workRows(double pid);
    // The result row of a work row; false when it is not reported (an error listed, or silently for
    // a foreign issuer or ticker).
    bool complete(const SvciTmpOperRvRow& w, SvciOperacionRvRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return mutual_runs::equivalenciaSuseso(objeto, codigo, in_.fechaTermino, equiv);
    }
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    QString caption_;
    OperRvInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    OperRvOutcome out_;
    QString empresa_, origen_;
    ForeignParticipation extranjera_{in_.fechaTermino};
};

void OperRvRun::storeChoices() {
    // The last choices are a convenience: a database error loses them and nothing else.
    try {
        TDataModule_Comun& comun = DM_Comun();
        comun.Graba_param_proceso(kProceso, QStringLiteral("FECHAINIC"), core::DateToStr(in_.fechaInicio));
        comun.Graba_param_proceso(kProceso, QStringLiteral("FECHATERM"), core::DateToStr(in_.fechaTermino));
        if (in_.cartera.trimmed() != QLatin1String("CONSOLIDA"))
            comun.Graba_param_proceso(kProceso, QStringLiteral("CARTERA"), in_.cartera.trimmed());
    } catch (const core::DbError&) {
    }
}

void OperRvRun::deleteWorkRows(TDateTime creacion, bool resultados) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    if (resultados) {
        q.prepare(QStringLiteral(
            "DELETE FROM YQ_SVCI_OPERACION_RV WHERE Fecha_Proceso = :Fecha AND Empresa = :Empresa"));
        q.bindDate(QStringLiteral(":Fecha"), in_.fechaTermino);
        q.bind(QStringLiteral(":Empresa"), empresa_);
        q.exec();
    }
    // Rows older than two days were left by runs that never finished.
    for (const char* tabla : {"YQ_TEMP_STOCK_RV", "YQ_TMP_SVCIOPER_RV"}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE Pid = :pid").arg(QLatin1String(tabla)));
        q.bind(QStringLiteral(":pid"), static_cast<double>(session::RunId()));
        q.exec();
        if (creacion == core::kNullDate)
            continue;
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE Fecha_Creacion < :antes").arg(QLatin1String(tabla)));
        q.bindDate(QStringLiteral(":antes"), creacion - 2);
        q.exec();
    }
}

void OperRvRun::insertPurchases(const OperRvSelection& sel, TDateTime creacion) {
    core::Params params{{QStringLiteral(":pid"), sel.pid},
                        {QStringLiteral(":creacion"), core::ToIsoText(creacion)}};
    const QString desde = periodSelection(sel, sel.compras, false, params);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("INSERT INTO YQ_TMP_SVCIOPER_RV (") + core::selectColumns(SvciTmpOperRvRow::table()) +
        QStringLiteral(
            ") SELECT d.Empresa, d.Cartera, d.Transaccion, d.Folio_Interno, d.Item_Omd, b.Fecha_Operacion,"
            " 'OC', d.Emisor, d.Instrumento, d.Nemotecnico, d.Serie, d.Valor_Nominal, d.Moneda_Instrum,"
            " 'N', 'NO', ' ', d.Valor_Invertido_MC, d.Fecha_Vencimiento, b.Fecha_de_Pago,"
            " d.Porcen_Valor_Par, :pid, :creacion, d.Transaccion, d.Folio_Interno, d.Item_Omd,"
            " d.Valor_Nominal, d.Valor_Invertido_MC") +
        desde);
    q.bindAll(params);
    q.exec();
}

std::vector<SvciTmpOperRvRow> OperRvRun::workRows(double pid) {
    core::WorkTableReader reader(dmBaseDatos().Conexion_BaseDatos,
                                 QStringLiteral("SELECT ") + core::selectColumns(SvciTmpOperRvRow::table()) +
                                     QStringLiteral(" FROM YQ_TMP_SVCIOPER_RV WHERE Pid = :pid"
                                                    " AND Valor_Nominal_Compra >= 0.00009"),
                                 {{QStringLiteral(":pid"), pid}});
    std::vector<SvciTmpOperRvRow> filas;
    while (reader.next()) {
        SvciTmpOperRvRow w;
        reader.read(w);
        filas.push_back(w);
    }
    return filas;
}

OperRvOutcome OperRvRun::run() {
    if (!valida_parametro(caption_, in_, out_))
        return out_;
    storeChoices();
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    const TDateTime fecha = in_.fechaTermino;
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    try {
        progress_.setText(QStringLiteral("Seleccionando :"));
        origen_ = loadEquityCaches(fecha);
        const OperRvSelection sel = operRvSelection(in_.fechaInicio, fecha, in_.consolida, in_.cartera);

        const int hay = firstText(QStringLiteral("SELECT COUNT(*) FROM YQ_SVCI_OPERACION_RV"
                                                 " WHERE Fecha_Proceso = :Fecha AND Empresa = :Empresa"),
                                  {{QStringLiteral(":Fecha"), core::ToIsoText(fecha)},
                                   {QStringLiteral(":Empresa"), empresa_}})
                            .toInt();
        if (hay > 0 &&
            !core::ui().question(QStringLiteral("Generación Operaciones RV"),
                                 QStringLiteral("Generación de Archivo Ya Existe, Reemplaza"), false)) {
            out_.fin = OperRvOutcome::Fin::Conservado;
            return out_;
        }

        core::TransactionGuard guard(db);
        const TDateTime creacion = DM_Comun().fecha_hora_Servidor();
        deleteWorkRows(creacion, true);
        Calcula_Detalle_Vta_RV(sel, progress_);
        insertPurchases(sel, creacion);
        const std::vector<SvciTmpOperRvRow> filas = workRows(sel.pid);
        if (filas.empty()) {
            deleteWorkRows(core::kNullDate, false);
            guard.commit();
            progress_.finish();
            core::ui().information(caption_, QStringLiteral("No Existe Información para datos Ingresados"));
            out_.fin = OperRvOutcome::Fin::SinDatos;
            return out_;
        }

        errores_.clear();
        errores_.setHolding(QString(), QString(), QString(), QString());
        progress_.start(QStringLiteral("Registro :"), static_cast<int>(filas.size()));
        core::WorkTableWriter writer(db, SvciOperacionRvRow::table());
        for (const SvciTmpOperRvRow& w : filas) {
            if (progress_.cancelled()) {
                progress_.finish();
                out_.fin = OperRvOutcome::Fin::Abortado;
                return out_;
            }
            ++out_.leidos;
            progress_.setRecord(out_.leidos);
            SvciOperacionRvRow r;
            if (!complete(w, r))
                continue;
            writer.insert(r);
            ++out_.insertados;
        }
        deleteWorkRows(core::kNullDate, false);
        guard.commit();
        progress_.finish();
        core::ui().information(caption_, QStringLiteral("Proceso Finalizado..."));
        out_.fin = OperRvOutcome::Fin::Terminado;
    } catch (const core::DbError& e) {
        progress_.finish();
        DM_Comun().ShowError(e);
        out_.fin = OperRvOutcome::Fin::Fallido;
    }
    return out_;
}

bool OperRvRun::complete(const SvciTmpOperRvRow& w, SvciOperacionRvRow& r) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = in_.fechaTermino;
    const QString nemotecnico = w.NEMOTECNICO.str();

    QString emisor = payingIssuer(w.EMISOR.str(), fecha);
    const QString nacional = firstText(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_IDENTIDAD i"
                                                      " WHERE i.Codigo_Identidad = :e AND ") +
                                           domesticIssuerCondition(QStringLiteral("i.Codigo_Identidad")),
                                       {{QStringLiteral(":e"), emisor}});
    if (nacional.toInt() == 0 || extranjera_(nemotecnico))
        return false;

    QString tipoFondo, moneda, instrumento, rut;
    bool ok = fundTypeAndCurrency(w.CARTERA, w.MONEDA_INSTRUM, fecha, errores_, tipoFondo, moneda);
    ok = reportingIssuer(emisor, nemotecnico, fecha, errores_, rut) && ok;
    if (!equivalencia(QStringLiteral("INSTRUM"), w.INSTRUMENTO, instrumento)) {
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + w.INSTRUMENTO.str());
        ok = false;
    }

    QString emisorM, instrumentoM, serie, sector, pais, run, monedaM;
    bool enMaestro = false;
    DM_Comun_Gestion().Datos_Nemotecnico(nemotecnico, fecha, emisorM, instrumentoM, serie, sector, pais, run,
                                         monedaM, enMaestro);
    serie = enMaestro ? serie.trimmed() : QStringLiteral("***");
    run = run.trimmed();
    if (instrumento == QLatin1String("CFM") || instrumento == QLatin1String("CFI")) {
        if (!equivalencia(QStringLiteral("RUNFONDO"), nemotecnico, run)) {
            error(QStringLiteral("Codigo Equivalencia(SUSESO): "),
                  QStringLiteral("No existe Código de Equivalencia Para RUNFONDO ;") + nemotecnico);
            run.clear();
        }
    }
    if (run.isEmpty())
        run = QStringLiteral("000000000-0");
    const bool prohibido =
        mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(emisor, nemotecnico) ||
        mem.Busca_Prohibicion_Folios_Mem(empresa_, w.CARTERA, w.TRANSACCION, w.FOLIO_INTERNO, w.ITEM_OMD);
    const bool relacionado = mutual_runs::relatedIssuer(empresa_, emisor);

    const QString categoria = riskCategory(emisor, w.INSTRUMENTO, w.SERIE, nemotecnico, fecha, origen_);

    mutual_runs::SvciGroups grupos =
        mutual_runs::svciGroups(emisor, w.CARTERA, w.INSTRUMENTO, fecha, errores_);
    if (grupos.grupo.contains(QLatin1String("CLASIF")))
        grupos.grupoEquiv = QStringLiteral("0");

    double convertido = 0;
    QString modulo, texto;
    bool convertida = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(w.MONEDA_INSTRUM, QStringLiteral("CLP"),
                                                 QStringLiteral("BC"), fecha, 1, convertido, modulo, texto,
                                                 convertida);
    if (!convertida) {
        error(QStringLiteral("Valor de Cambio :"),
              QStringLiteral("No Existe definicion de Valor de Cambio para: ") + w.MONEDA_INSTRUM.str());
        ok = false;
    }
    const TickerCodes codigos = tickerCodes(nemotecnico, serie, instrumento, fecha);
    if (!ok)
        return false;

    r.EMPRESA = w.EMPRESA;
    r.CARTERA = w.CARTERA;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = tipoFondo.left(1);
    r.TRANSACCION = w.TRANSACCION;
    r.FOLIO_INTERNO = w.FOLIO_INTERNO;
    r.ITEM_OMD = w.ITEM_OMD;
    r.FECHA_OPERACION = w.FECHA_OPERACION;
    r.TIPO_OPERACION = w.TIPO_OPERACION;
    r.FECHA_PAGO = w.FECHA_PAGO;
    r.RUT_EMISOR = rut;
    r.RUN_FONDO = run;
    r.INSTRUMENTO = w.INSTRUMENTO;
    r.INSTRUMENTO_EQUIV = codigos.instrumento;
    r.NEMOTECNICO = nemotecnico;
    r.NEMOTECNICO_EQUIV = codigos.nemotecnico;
    r.SERIE = serie;
    r.SERIE_EQUIV = codigos.serie;
    r.VALOR_NOMINAL = w.VALOR_NOMINAL;
    r.MONEDA_INSTRUM = moneda;
    r.PRECIO_UNITARIO = w.PRECIO_UNITARIO;
    r.VALOR_OPERACION = w.VALOR_OPERACION;
    r.PROHIBICION = prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.RELACIONADO = relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIF_RIESGO = categoria;
    r.GRUPO_EMPRESARIAL = grupos.grupo;
    r.GRUPO_EMPRESARIAL_EQUIV = grupos.grupoEquiv;
    r.GRUPO_CIRCULAR = grupos.circular;
    r.TRANSACCION_COMPRA = w.TRANSACCION_COMPRA;
    r.FOLIO_INTERNO_COMPRA = w.FOLIO_INTERNO_COMPRA;
    r.ITEM_OMD_COMPRA = w.ITEM_OMD_COMPRA;
    r.VALOR_NOMINAL_COMPRA = w.VALOR_NOMINAL_COMPRA;
    r.VALOR_OPERACION_PROPOR = w.VALOR_OPERACION_PROPOR;
    return true;
}

}  // namespace

TDateTime periodStart(TDateTime fechaTermino) {
    const QDate d = core::ToQDate(fechaTermino);
    return core::EncodeDate(d.year(), d.month(), 1);
}

bool valida_parametro(const QString& caption, OperRvInputs& in, OperRvOutcome& out) {
    if (in.fechaInicio == core::kNullDate && in.fechaTermino != core::kNullDate)
        in.fechaInicio = periodStart(in.fechaTermino);
    const auto refuse = [&](const char* mensaje, OperRvControl foco) {
        core::ui().warning(caption, QString::fromUtf8(mensaje));
        out.foco = foco;
        out.fin = OperRvOutcome::Fin::Rechazado;
        return false;
    };
    if (in.cartera.trimmed().isEmpty())
        return refuse("Debe Seleccionar una Cartera Válida", OperRvControl::Cartera);
    if (in.fechaInicio == core::kNullDate)
        return refuse("Debe Seleccionar Fecha Inicio Válida", OperRvControl::FechaTermino);
    if (in.fechaTermino == core::kNullDate)
        return refuse("Debe Seleccionar Fecha Termino Válida", OperRvControl::FechaTermino);
    if (in.fechaTermino < in.fechaInicio)
        return refuse("Fecha Inicio no debe ser mayor a Fecha Termino", OperRvControl::Ninguno);
    if (in.carpeta.trimmed().isEmpty())
        return refuse("Debe Indicar Directorio", OperRvControl::Ninguno);
    return true;
}

OperRvOutcome runOperRv(const QString& caption, OperRvInputs in, mutual_runs::MutualErrorList& errores,
                        core::Progress& progress) {
    return OperRvRun(caption, in, errores, progress).run();
}

}  // namespace svci
