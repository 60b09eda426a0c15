#include "valuation/forwards/ForwardValuation.h"

#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/register/RowColumns.h"
#include "valuation/entry/Valoriza_General.h"

namespace Valorizacion_Forwards {

namespace {

const QString kModuloCambio = QStringLiteral("Cálculo Forward");
const QString kBC = QStringLiteral("BC");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// One contract as both sources deliver it.
struct Contract {
    QString empresa, cartera, folio, transaccion, observacion;
    TDateTime fechaOperacion = 0, fechaVcto = 0, fechaPago = 0;
    double montoUM = 0, montoMC = 0, tcFwd = 0;
    double montoUMIndice = 0, montoMCIndice = 0, tcFwdIndice = 0;
    QString monedaOrigen, monedaConversion, monedaResultado, tipoForward, monedaCartera;
};

// One side of the contract as stored: its nine columns.
struct Side {
    QString moneda;
    double monto = 0, tcContrato = 0, valorContrato = 0, spot = 0, valorMdo = 0, tcFwdAct = 0,
           valorMdoFut = 0, valorRazonable = 0;
};

struct ResultRow {
    Side larga, corta;
    double valorRazonable = 0, valorRazonableAnt = 0, variacionMoneda = 0, variacionIndice = 0;
    double tirMercado = 0;
    QString metodo, formula, motivo;
};

// The selection of one source: its own parameter names, so both halves stand in one statement.
QString sourceSql(bool curva, const core::InList& carteras, const core::InList& empresas, const QString& s) {
    const QString from =
        curva ? QStringLiteral(
                    " d.Moneda_Resultado AS Moneda_Resultado, 'C' AS Tipo_Forward, c.Moneda_Cartera"
                    " FROM YQ_TRA_FWD_CURVA f"
                    " JOIN YQ_FIN_CURVA_FORWARD d ON d.Codigo_Curva = f.Codigo_Curva AND d.Tipo = 'MONEDA'")
              : QStringLiteral(
                    " f.Moneda_Conversion AS Moneda_Resultado, 'F' AS Tipo_Forward, c.Moneda_Cartera"
                    " FROM YQ_TRA_FWD f");
    return QStringLiteral(
               "SELECT f.Empresa, f.Cartera, f.Fecha_Operacion, f.Folio_Interno, f.Transaccion, f.Fecha_Vcto,"
               " f.Monto_Ope_UM, f.Monto_Ope_MC, f.Moneda_Origen, f.Moneda_Conversion, f.Tipo_Cambio_FWD,"
               " f.Fecha_de_Pago, f.Monto_Ope_UM_Indice, f.Monto_Ope_MC_Indice, f.Tipo_Cambio_FWD_Indice,"
               " f.Observacion,") +
           from +
           QStringLiteral(
               " JOIN YQ_FIN_CARTERAS c ON c.Cod_Cartera = f.Cartera AND c.Cod_Empresa = f.Empresa"
               " WHERE f.Fecha_Operacion <= :cierre") +
           s + QStringLiteral(" AND f.Fecha_Vcto > :vcto") + s + QStringLiteral(" AND f.Cartera IN ") +
           carteras.sql + QStringLiteral(" AND f.Empresa IN ") + empresas.sql +
           QStringLiteral(
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = f.Folio_Interno"
               " AND n.Transaccion = f.Transaccion AND n.Empresa = f.Empresa)"
               " AND NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_PREPAGO_PACTO p WHERE p.Folio_Interno_Rel = "
               "f.Folio_Interno"
               " AND p.Transaccion_Rel = f.Transaccion AND p.Empresa_Rel = f.Empresa AND p.Fecha_Prepago <= "
               ":prepago") +
           s +
           QStringLiteral(
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n2 WHERE n2.Folio = p.Folio_Interno"
               " AND n2.Transaccion = p.Transaccion AND n2.Empresa = p.Empresa))");
}

class ForwardRun {
  public:
    ForwardRun(TDateTime cierre, TDateTime anterior, const QStringList& carteras, const QStringList& empresas,
               ForwardErrors& errores, core::Progress* progress)
        : cierre_(cierre),
          anterior_(anterior),
          carteras_(carteras),
          empresas_(empresas),
          errores_(errores),
          progress_(progress) {}

    ForwardRunEnd run();

  private:
    void status(const QString& text) {
        if (progress_)
            progress_->setText(text);
    }
    void deletePrevious();
    void loadCaches();
    void bindSelection(core::Query& q, const QString& sql);
    // False: the contract has an error row and is left out.
    bool value(const Contract& c, ResultRow& r);
    bool valuation(const Contract& c, TDateTime fecha, const QString& moneda, const QString& liquidacion,
                   double monto1, double monto2, bool buscaMetodo, ResultRow& r, TRegistro_Valoriza_Out& out);
    bool exchangeValue(const QString& from, const QString& to, TDateTime fecha, const QString& fechaTexto,
                       double& valor);
    double round(const Contract& c, double value) const {
        return DM_Comun().redondeo_moneda(c.monedaCartera, value, cierre_);
    }
    void insert(core::Query& ins, const Contract& c, const ResultRow& r);

    const TDateTime cierre_;
    const TDateTime anterior_;
    const QStringList& carteras_;
    const QStringList& empresas_;
    ForwardErrors& errores_;
    core::Progress* progress_;
    QString proceso_;  // the process code: the engine's valuation process, stored as Tipo_Libro
};

ForwardRunEnd ForwardRun::run() {
    errores_.clear();
    status(QStringLiteral("Buscando Información de Contrato..."));
    try {
        // Inside a caller's transaction the rows join it, and the caller commits or undoes them.
        core::TransactionGuard guard(db());
        deletePrevious();
        if (!DM_Comun().Busca_param_proceso(DM_Variables_Menu().sEmpresa_Usuario,
                                            QStringLiteral("LIBCONTFWD"), proceso_) ||
            proceso_.trimmed().isEmpty())
            proceso_ = QStringLiteral("MERCADO");
        proceso_ = proceso_.trimmed();
        loadCaches();

        status(QStringLiteral("Seleccionando registros ..."));
        const QString union_ =
            sourceSql(false, core::makeInList(QStringLiteral("carA"), carteras_),
                      core::makeInList(QStringLiteral("empA"), empresas_), QStringLiteral("A")) +
            QStringLiteral(" UNION ") +
            sourceSql(true, core::makeInList(QStringLiteral("carB"), carteras_),
                      core::makeInList(QStringLiteral("empB"), empresas_), QStringLiteral("B"));
        core::Query count = db().query();
        bindSelection(count, QStringLiteral("SELECT COUNT(*) FROM (") + union_ + QStringLiteral(") t"));
        const int total = count.next() ? count.asInt(0) : 0;
        count.finish();
        if (progress_)
            progress_->start(QStringLiteral("Seleccionando registros ..."), total);

        std::vector<Contract> contracts;
        core::Query q = db().query();
        bindSelection(q, union_);
        while (q.next()) {
            Contract c;
            c.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
            c.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
            c.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion"));
            c.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
            c.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
            c.fechaVcto = q.asDate(QStringLiteral("Fecha_Vcto"));
            c.montoUM = q.asDouble(QStringLiteral("Monto_Ope_UM"));
            c.montoMC = q.asDouble(QStringLiteral("Monto_Ope_MC"));
            c.monedaOrigen = q.asString(QStringLiteral("Moneda_Origen")).trimmed();
            c.monedaConversion = q.asString(QStringLiteral("Moneda_Conversion")).trimmed();
            c.tcFwd = q.asDouble(QStringLiteral("Tipo_Cambio_FWD"));
            c.fechaPago = q.asDate(QStringLiteral("Fecha_de_Pago"));
            c.montoUMIndice = q.asDouble(QStringLiteral("Monto_Ope_UM_Indice"));
            c.montoMCIndice = q.asDouble(QStringLiteral("Monto_Ope_MC_Indice"));
            c.tcFwdIndice = q.asDouble(QStringLiteral("Tipo_Cambio_FWD_Indice"));
            c.observacion = q.asString(QStringLiteral("Observacion"));
            c.monedaResultado = q.asString(QStringLiteral("Moneda_Resultado")).trimmed();
            c.tipoForward = q.asString(QStringLiteral("Tipo_Forward"));
            c.monedaCartera = q.asString(QStringLiteral("Moneda_Cartera")).trimmed();
            contracts.push_back(c);
        }
        q.finish();

        core::Query ins = db().query();
        int done = 0;
        for (const Contract& c : contracts) {
            if (progress_) {
                progress_->setRecord(++done);
                if (progress_->cancelled())
                    return ForwardRunEnd::Cancelado;
            }
            status(QStringLiteral("Obteniendo Datos Forward, Folio Interno ") + c.folio);
            ResultRow r;
            if (value(c, r))
                insert(ins, c, r);
        }
        guard.commit();
        return ForwardRunEnd::Terminado;
    } catch (const core::DbError& e) {
        // Neither the deletion nor any row of the run stays (a caller's transaction is undone by it).
        DM_Comun().ShowError(e);
        return ForwardRunEnd::Fallido;
    }
}

void ForwardRun::deletePrevious() {
    status(QStringLiteral("Borrando proceso anterior..."));
    const core::InList carteras = core::makeInList(QStringLiteral("car"), carteras_);
    const core::InList empresas = core::makeInList(QStringLiteral("emp"), empresas_);
    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM YQ_RES_VALORIZA_FORWARD WHERE Fecha_Cierre = :cierre"
                               " AND Fecha_Cierre_Anterior = :anterior AND Cartera IN ") +
                carteras.sql + QStringLiteral(" AND Empresa IN ") + empresas.sql);
    del.bindDate(QStringLiteral(":cierre"), cierre_);
    del.bindDate(QStringLiteral(":anterior"), anterior_);
    del.bindAll(carteras.params);
    del.bindAll(empresas.params);
    del.exec();
}

void ForwardRun::loadCaches() {
    auto& mem = DM_FuncionesMemory();
    // No market register and no separate latest curves: a forward's valuation reads neither the
    // positions' market results nor any curve but the one of the day it is valued at, which this
    // load holds and the engine's look-up loads itself for a day outside it.
    status(QStringLiteral("Carga valores de cambio por tramo ..."));
    // An earlier run of the session may have read this date's values before a correction.
    mem.forgetExchangeValues();
    mem.Carga_Valores_de_Cambio_Tramo_Mem(anterior_ - 3, cierre_ + 5, QString());
    status(QStringLiteral("Carga tasas instrumento ..."));
    mem.Carga_Valores_Tasas_Instrumento_Mem(cierre_);
    status(QStringLiteral("Carga Instrumentos unicos ..."));
    mem.Carga_Instrumentos_Unicos_Mem();
    status(QStringLiteral("Cargando Ultimas Tasas de Mercado ..."));
    mem.Carga_Last_Tasas_Mercado_Mem(QStringLiteral("VALORIZA"), cierre_);
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
}

void ForwardRun::bindSelection(core::Query& q, const QString& sql) {
    q.prepare(sql);
    for (const QString& s : {QStringLiteral("A"), QStringLiteral("B")}) {
        q.bindDate(QStringLiteral(":cierre") + s, cierre_);
        q.bindDate(QStringLiteral(":vcto") + s, cierre_);
        q.bindDate(QStringLiteral(":prepago") + s, cierre_);
        q.bindAll(core::makeInList(QStringLiteral("car") + s, carteras_).params);
        q.bindAll(core::makeInList(QStringLiteral("emp") + s, empresas_).params);
    }
    q.exec();
}

bool ForwardRun::exchangeValue(const QString& from, const QString& to, TDateTime fecha,
                               const QString& fechaTexto, double& valor) {
    bool found = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(from, to, kBC, fecha, valor, found);
    if (!found) {
        Inserta_Errores(kModuloCambio,
                        QStringLiteral("No se encontró valor de cambio de '") + from +
                            QStringLiteral("' a '") + to + QStringLiteral("'\nCon fecha : ") + fechaTexto,
                        errores_);
    }
    return found;
}

bool ForwardRun::valuation(const Contract& c, TDateTime fecha, const QString& moneda,
                           const QString& liquidacion, double monto1, double monto2, bool buscaMetodo,
                           ResultRow& r, TRegistro_Valoriza_Out& out) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = QStringLiteral("U");
    in.sEmisor = QStringLiteral("XXX");
    in.sSerie = QStringLiteral("XXX");
    in.sInstrumento =
        QStringLiteral("FW-") + c.monedaOrigen.left(3) + QLatin1Char('-') + c.monedaConversion.left(3);
    in.sUnidadMonetaria = moneda;
    in.sMoneda_Conversion = liquidacion;
    in.sTipoNominales = QStringLiteral("F");
    in.dFechaVencimiento = c.fechaVcto;
    in.dFechaCalculo = in.dFechaCalculoOriginal = fecha;
    in.dFechaOperacion = c.fechaOperacion;
    in.dFechaCompra = c.fechaOperacion;
    in.dFechaPago = c.fechaPago;
    in.Con_Cupon = true;
    in.Valoriza_Par_Pte = QStringLiteral("VAL");
    in.Tabla_Desarr_Cargada = QStringLiteral("NO");
    in.Descriptor_Cargado = QStringLiteral("NO");
    in.Tipo_Proceso = QStringLiteral("B");
    in.Proceso_Valuacion = proceso_;
    in.Pais_Titulo = DM_Variables_Menu().sPais_Usuario;
    in.Transaccion = c.transaccion;
    in.dFecha_Vig =
        DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG"))
            ? 0
            : fecha;
    if (buscaMetodo) {
        r.metodo.clear();
        r.formula.clear();
        double base = 0;
        QString monInd, origen, tasaBase, codigoFormula;
        bool found = false;
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, r.metodo, r.formula, base, monInd, origen, tasaBase,
                                                 codigoFormula, found);
        if (!found) {
            r.metodo.clear();
            r.formula.clear();
        }
    }
    out = TRegistro_Valoriza_Out{};
    out.Valor_Par_UM = monto1;
    out.Valor_Par_MC = monto2;
    QString titulo, mensaje;
    bool ok = false;
    Valoriza_General::Valoriza_Registro(in, out, titulo, mensaje, ok);
    if (!ok) {
        Inserta_Errores(titulo, mensaje, errores_);
        return false;
    }
    r.tirMercado = out.Rate_Used_Valuacion;
    return true;
}

bool ForwardRun::value(const Contract& c, ResultRow& r) {
    r.motivo = Busca_Motivo(c.empresa, c.cartera, c.transaccion, c.folio, 1, cierre_);

    QString tipoMoneda, descripcion, unidadIndice;
    DM_FuncionesMemory().Datos_Moneda_Mem(c.monedaConversion, tipoMoneda, descripcion, unidadIndice);
    const bool indice = tipoMoneda.trimmed() == QLatin1String("I");
    unidadIndice = unidadIndice.trimmed();
    QString liquidacion = indice ? unidadIndice : c.monedaConversion;
    const QString resultado = c.tipoForward == QLatin1String("C") ? c.monedaResultado : liquidacion;
    const bool invertido = resultado != liquidacion;
    QString moneda = c.monedaOrigen;
    double monto1 = c.montoUM, monto2 = c.montoMC, indice1 = c.montoUMIndice, indice2 = c.montoMCIndice;
    if (invertido) {
        moneda = liquidacion;
        liquidacion = c.monedaOrigen;
        std::swap(monto1, monto2);
        std::swap(indice1, indice2);
    }
    const bool enCartera = liquidacion == c.monedaCartera;
    TRegistro_Valoriza_Out out;

    // At the previous closing: the fair value the month's variation starts from.
    double spotAnterior = 0, tcIndiceAnterior = 0;
    r.valorRazonableAnt = 0;
    if (anterior_ >= c.fechaOperacion) {
        double factorAnterior = 1;
        if (!enCartera && !exchangeValue(liquidacion, c.monedaCartera, anterior_, core::DateToStr(anterior_),
                                         factorAnterior))
            return false;
        if (!valuation(c, anterior_, moneda, liquidacion, monto1, monto2, true, r, out))
            return false;
        spotAnterior = out.Tipo_cambio;
        tcIndiceAnterior = out.Tipo_cambio;
        const double motorAnterior = invertido ? -out.ValorInvertidoUM : out.ValorInvertidoUM;
        double indiceAnterior = 0;
        if (indice) {
            if (!valuation(c, anterior_, c.monedaConversion, liquidacion, indice1, indice2, false, r, out))
                return false;
            indiceAnterior = round(c, out.ValorInvertidoUM);
            tcIndiceAnterior = out.Tipo_cambio;
        }
        r.valorRazonableAnt = round(c, (indiceAnterior - motorAnterior) * factorAnterior);
    } else {
        double origen = 0;
        const QString fecha = core::DateToStr(c.fechaOperacion);
        if (!exchangeValue(c.monedaOrigen, c.monedaConversion, c.fechaOperacion, fecha, origen))
            return false;
        // Asked in the settlement currency; the message names the currency asked twice, as users know it.
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(c.monedaConversion, liquidacion, kBC, c.fechaOperacion,
                                                  tcIndiceAnterior, found);
        if (!found) {
            Inserta_Errores(kModuloCambio,
                            QStringLiteral("No se encontró valor de cambio de '") + c.monedaConversion +
                                QStringLiteral("' a '") + c.monedaConversion +
                                QStringLiteral("'\nCon fecha : ") + fecha,
                            errores_);
            return false;
        }
    }

    double factor = 1;
    if (!enCartera && !exchangeValue(liquidacion, c.monedaCartera, cierre_, core::DateToStr(cierre_), factor))
        return false;
    if (!valuation(c, cierre_, moneda, liquidacion, monto1, monto2, true, r, out))
        return false;
    double larga = out.Valor_Razonable_Pos_Larga, corta = out.Valor_Razonable_Pos_Corta;
    double spot = out.Tipo_cambio, fwd = out.Tipo_cambio_fwd;
    if (invertido) {
        std::swap(larga, corta);
        spot = spot != 0 ? 1 / spot : 0;
        fwd = fwd != 0 ? 1 / fwd : 0;
    }

    Side origen;
    origen.moneda = c.monedaOrigen;
    origen.monto = c.montoUM;
    origen.tcContrato = c.tcFwd;
    origen.valorContrato = c.montoMC;
    origen.spot = spot;
    origen.valorMdo = round(c, enCartera ? c.montoUM * spot : c.montoUM * factor);
    origen.tcFwdAct = fwd;
    origen.valorMdoFut = DM_Comun().redondeo_moneda(c.monedaOrigen, c.montoUM * fwd, cierre_);
    origen.valorRazonable = round(c, larga * factor);

    Side conversion;
    conversion.moneda = c.monedaConversion;
    conversion.monto = c.montoMC;
    conversion.tcContrato = 1;
    conversion.spot = 1;
    conversion.tcFwdAct = 1;
    double parteIndice = 0;
    if (indice) {
        if (!valuation(c, cierre_, c.monedaConversion, unidadIndice, indice1, indice2, true, r, out))
            return false;
        conversion.monto = indice1;
        conversion.tcContrato = c.tcFwdIndice;
        conversion.valorContrato = c.montoMCIndice;
        conversion.spot = out.Tipo_cambio;
        conversion.valorMdo = round(c, c.montoUMIndice * out.Tipo_cambio * factor);
        conversion.tcFwdAct = out.Tipo_cambio_fwd;
        conversion.valorMdoFut = round(c, out.Tipo_cambio_fwd * conversion.monto);
        parteIndice = round(c, out.ValorInvertidoUM);
        r.variacionIndice = (conversion.spot - tcIndiceAnterior) * conversion.monto * factor;
    }
    conversion.valorRazonable = round(c, (parteIndice + corta) * factor);

    r.valorRazonable = parteIndice - (round(c, larga * factor) - round(c, corta * factor));
    const double referencia = anterior_ >= c.fechaOperacion ? spotAnterior : c.tcFwd;
    r.variacionMoneda = factor * c.montoUM * (spot - referencia);

    if (DM_FuncionesMemory().transaccion_implica_Mem(c.transaccion, QStringLiteral("FORWARD")) &&
        DM_FuncionesMemory().transaccion_implica_Mem(c.transaccion, QStringLiteral("PASIVO"))) {
        r.variacionMoneda = -r.variacionMoneda;
        r.corta = origen;
        r.larga = conversion;
    } else {
        r.valorRazonable = -r.valorRazonable;
        r.valorRazonableAnt = -r.valorRazonableAnt;
        r.corta = conversion;
        r.larga = origen;
    }
    return true;
}

void ForwardRun::insert(core::Query& ins, const Contract& c, const ResultRow& r) {
    static const char* const kColumns[] = {"Fecha_Cierre",
                                           "Fecha_Cierre_Anterior",
                                           "Empresa",
                                           "Cartera",
                                           "Tipo_Libro",
                                           "Fecha_Operacion",
                                           "Transaccion",
                                           "Folio_Interno",
                                           "Instrumento",
                                           "Moneda_Pos_Larga",
                                           "Moneda_Pos_Corta",
                                           "Fecha_Vcto",
                                           "Posicion_Larga",
                                           "Posicion_Corta",
                                           "TC_FWD_Pos_Larga_Contrato",
                                           "TC_FWD_Pos_Corta_Contrato",
                                           "Valor_Contrato_Pos_Larga",
                                           "Valor_Contrato_Pos_Corta",
                                           "Plazo",
                                           "TC_Spot_Cierre_Pos_Larga",
                                           "TC_Spot_Cierre_Pos_Corta",
                                           "Valor_Mdo_Pos_Larga",
                                           "Valor_Mdo_Pos_Corta",
                                           "TC_FWD_Pos_Larga_Act",
                                           "TC_FWD_Pos_Corta_Act",
                                           "Valor_Mdo_Fut_Pos_Larga",
                                           "Valor_Mdo_Fut_Pos_Corta",
                                           "Valor_Razonable_Pos_Larga",
                                           "Valor_Razonable_Pos_Corta",
                                           "Valor_Razonable",
                                           "Diferencia_por_Cobrar",
                                           "Diferencia_por_Pagar",
                                           "Valor_Razonable_Ant",
                                           "Diferencia_por_Cobrar_Ant",
                                           "Diferencia_por_Pagar_Ant",
                                           "Variacion_Mes_VR",
                                           "Tir_Mercado",
                                           "Metodo_Valor_Razonable",
                                           "Formula_Pte_Mdo",
                                           "Observacion",
                                           "Motivo_Inversion",
                                           "Variacion_Moneda",
                                           "Variacion_Financiera",
                                           "Variacion_Indice"};
    if (ins.sql().isEmpty()) {
        QStringList names;
        for (const char* col : kColumns)
            names << QLatin1String(col);
        ins.prepare(session::reg::insertStatement(QStringLiteral("YQ_RES_VALORIZA_FORWARD"), names));
    }
    const auto num = [&ins](const char* col, double v) {
        ins.bind(QLatin1Char(':') + QLatin1String(col), v);
    };
    const auto text = [&ins](const char* col, const QString& v) {
        ins.bind(QLatin1Char(':') + QLatin1String(col), v);
    };
    const auto cobrar = [](double v) { return v > 0 ? v : 0.0; };
    const auto pagar = [](double v) { return v > 0 ? 0.0 : -v; };
    ins.bindDate(QStringLiteral(":Fecha_Cierre"), cierre_);
    ins.bindDate(QStringLiteral(":Fecha_Cierre_Anterior"), anterior_);
    text("Empresa", c.empresa);
    text("Cartera", c.cartera);
    text("Tipo_Libro", proceso_);
    ins.bindDate(QStringLiteral(":Fecha_Operacion"), c.fechaOperacion);
    text("Transaccion", c.transaccion);
    text("Folio_Interno", c.folio);
    text("Instrumento",
         QStringLiteral("FW-") + c.monedaOrigen.left(3) + QLatin1Char('-') + c.monedaConversion.left(3));
    text("Moneda_Pos_Larga", r.larga.moneda);
    text("Moneda_Pos_Corta", r.corta.moneda);
    ins.bindDate(QStringLiteral(":Fecha_Vcto"), c.fechaVcto);
    num("Posicion_Larga", r.larga.monto);
    num("Posicion_Corta", r.corta.monto);
    num("TC_FWD_Pos_Larga_Contrato", r.larga.tcContrato);
    num("TC_FWD_Pos_Corta_Contrato", r.corta.tcContrato);
    num("Valor_Contrato_Pos_Larga", r.larga.valorContrato);
    num("Valor_Contrato_Pos_Corta", r.corta.valorContrato);
    num("Plazo", c.fechaVcto - cierre_);
    num("TC_Spot_Cierre_Pos_Larga", r.larga.spot);
    num("TC_Spot_Cierre_Pos_Corta", r.corta.spot);
    num("Valor_Mdo_Pos_Larga", r.larga.valorMdo);
    num("Valor_Mdo_Pos_Corta", r.corta.valorMdo);
    num("TC_FWD_Pos_Larga_Act", r.larga.tcFwdAct);
    num("TC_FWD_Pos_Corta_Act", r.corta.tcFwdAct);
    num("Valor_Mdo_Fut_Pos_Larga", r.larga.valorMdoFut);
    num("Valor_Mdo_Fut_Pos_Corta", r.corta.valorMdoFut);
    num("Valor_Razonable_Pos_Larga", r.larga.valorRazonable);
    num("Valor_Razonable_Pos_Corta", r.corta.valorRazonable);
    num("Valor_Razonable", r.valorRazonable);
    num("Diferencia_por_Cobrar", cobrar(r.valorRazonable));
    num("Diferencia_por_Pagar", pagar(r.valorRazonable));
    num("Valor_Razonable_Ant", r.valorRazonableAnt);
    num("Diferencia_por_Cobrar_Ant", cobrar(r.valorRazonableAnt));
    num("Diferencia_por_Pagar_Ant", pagar(r.valorRazonableAnt));
    num("Variacion_Mes_VR", r.valorRazonable - r.valorRazonableAnt);
    num("Tir_Mercado", r.tirMercado);
    text("Metodo_Valor_Razonable", r.metodo);
    text("Formula_Pte_Mdo", r.formula);
    text("Observacion", c.observacion);
    text("Motivo_Inversion", r.motivo);
    num("Variacion_Moneda", r.variacionMoneda);
    num("Variacion_Financiera",
        r.valorRazonable - r.valorRazonableAnt - r.variacionMoneda - r.variacionIndice);
    num("Variacion_Indice", r.variacionIndice);
    ins.exec();
}

}  // namespace

void Inserta_Errores(const QString& Modulo, const QString& Error, ForwardErrors& T_Paradox_Err) {
    QString text = Error;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    T_Paradox_Err.push_back({Modulo, text});
}

ForwardRunEnd Valoriza_Forwards(TDateTime Fecha_Cierre, TDateTime Fecha_Cierre_Anterior,
                                const QStringList& carteras, const QStringList& empresas,
                                ForwardErrors& T_Paradox_Err, core::Progress* progress) {
    ForwardRun run(Fecha_Cierre, Fecha_Cierre_Anterior, carteras, empresas, T_Paradox_Err, progress);
    return run.run();
}

QString Busca_Motivo(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                     const QString& sFolio, double fItem, TDateTime dFecha) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT Cod_Motivo FROM YQ_TRA_OMD_MOTIVO WHERE Empresa = :empresa AND Transaccion = :transaccion"
        " AND Folio_Interno = :folio AND Item_Omd = :item AND (Cartera IS NULL OR Cartera = :cartera)"
        " AND Fecha_Desde <= :desde AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)"
        " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bind(QStringLiteral(":folio"), sFolio);
    q.bind(QStringLiteral(":item"), fItem);
    q.bind(QStringLiteral(":cartera"), sCartera);
    q.bindDate(QStringLiteral(":desde"), dFecha);
    q.bindDate(QStringLiteral(":hasta"), dFecha);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

}  // namespace Valorizacion_Forwards
