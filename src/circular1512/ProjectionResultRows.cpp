#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/AnsiTextFile.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

Tdm_Proyeccion_Vctos::Tdm_Proyeccion_Vctos() = default;
Tdm_Proyeccion_Vctos::~Tdm_Proyeccion_Vctos() = default;

void Tdm_Proyeccion_Vctos::Prepara_Qry_Flujos() {
    Qry_Flujos.emplace(dmBaseDatos().Conexion_BaseDatos.query());
    Qry_Flujos->prepare(QStringLiteral(
        "INSERT INTO YQ_RES_PROY_VCTOS (EMPRESA, CARTERA, TRANSACCION, EMISOR, INSTRUMENTO,"
        " INSTRUMENTO_EQUIV, NEMOTECNICO, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD, NOMINALES, MONEDA_INSTRUM,"
        " NRO_CUPON, TOTAL_CUPONES, FECHA_VENCIMIENTO, INTERESES, AMORTIZACION, SALDO_INSOLUTO,"
        " VALOR_VENCIMIENTO, Tasa_Flujo, ELEGIBLE, FACTOR_RIESGO, PREPAGABLE, TASA_EMISION, TASA_COMPRA,"
        " TASA_MERCADO, PLAZO_EMISION, PLAZO_VCTO, CLASIF_RIESGO, CUPONES_IMPAGOS, DURATION, PRIORIDAD,"
        " CODIGO_GRUPO, CODIGO_TRAMO, MONEDA_CALCE, VALOR_CALCE)"
        " VALUES (:EMPRESA, :CARTERA, :TRANSACCION, :EMISOR, :INSTRUMENTO, :INSTRUMENTO_EQUIV, :NEMOTECNICO,"
        " :FECHA_PROCESO, :FOLIO_INTERNO, :ITEM_OMD, :NOMINALES, :MONEDA_INSTRUM, :NRO_CUPON, :TOTAL_CUPONES,"
        " :FECHA_VENCIMIENTO, :INTERESES, :AMORTIZACION, :SALDO_INSOLUTO, :VALOR_VENCIMIENTO, :Tasa_Flujo,"
        " :ELEGIBLE, :FACTOR_RIESGO, :PREPAGABLE, :TASA_EMISION, :TASA_COMPRA, :TASA_MERCADO, :PLAZO_EMISION,"
        " :PLAZO_VCTO, :CLASIF_RIESGO, :CUPONES_IMPAGOS, :DURATION, :PRIORIDAD, :CODIGO_GRUPO,"
        " :CODIGO_TRAMO, :MONEDA_CALCE, :VALOR_CALCE)"));
}

void Tdm_Proyeccion_Vctos::Inserta_Registro(const TFlujoProyeccion& f, bool& Result) {
    Result = true;
    if (!Qry_Flujos) {
        Prepara_Qry_Flujos();
    }
    core::Query& q = *Qry_Flujos;
    q.bind(QStringLiteral(":EMPRESA"), f.sEmpresa);
    q.bind(QStringLiteral(":CARTERA"), f.sCartera);
    q.bind(QStringLiteral(":TRANSACCION"), f.sTransaccion);
    q.bind(QStringLiteral(":EMISOR"), f.sEmisor);
    q.bind(QStringLiteral(":INSTRUMENTO"), f.sInstrumento);
    q.bind(QStringLiteral(":INSTRUMENTO_EQUIV"), f.sInstrumento_Equiv);
    q.bind(QStringLiteral(":NEMOTECNICO"), f.sNemotecnico);
    q.bindDate(QStringLiteral(":FECHA_PROCESO"), f.dFecha_Proceso);
    q.bind(QStringLiteral(":FOLIO_INTERNO"), f.sFolio_interno);
    q.bind(QStringLiteral(":ITEM_OMD"), f.fItem_OMD);
    q.bind(QStringLiteral(":NOMINALES"), f.fNominales);
    q.bind(QStringLiteral(":MONEDA_INSTRUM"), f.sMoneda_Instrum);
    q.bind(QStringLiteral(":NRO_CUPON"), static_cast<double>(f.iNro_Cupon));
    q.bind(QStringLiteral(":TOTAL_CUPONES"), static_cast<double>(f.iTotal_Cupones));
    q.bindDate(QStringLiteral(":FECHA_VENCIMIENTO"), f.dFecha_Vencimiento);
    q.bind(QStringLiteral(":INTERESES"), f.fIntereses);
    q.bind(QStringLiteral(":AMORTIZACION"), f.fAmortizacion);
    q.bind(QStringLiteral(":SALDO_INSOLUTO"), f.fSaldo_Insoluto);
    q.bind(QStringLiteral(":VALOR_VENCIMIENTO"), f.fValor_Vencimiento);
    q.bind(QStringLiteral(":Tasa_Flujo"), 0.0);
    q.bind(QStringLiteral(":ELEGIBLE"), f.sElegible);
    q.bind(QStringLiteral(":FACTOR_RIESGO"), f.fFactor_Riesgo);
    q.bind(QStringLiteral(":PREPAGABLE"), f.sPrepagable);
    q.bind(QStringLiteral(":TASA_EMISION"), f.fTasa_Emision);
    q.bind(QStringLiteral(":TASA_COMPRA"), f.fTasa_Compra);
    q.bind(QStringLiteral(":TASA_MERCADO"), f.fTasa_Mercado);
    q.bind(QStringLiteral(":PLAZO_EMISION"), f.fPlazo_Emision);
    q.bind(QStringLiteral(":PLAZO_VCTO"), f.fPlazo_Vcto);
    q.bind(QStringLiteral(":CLASIF_RIESGO"), f.sClasif_Riesgo);
    q.bind(QStringLiteral(":CUPONES_IMPAGOS"), f.fNro_Cuotas_Impagas);
    q.bind(QStringLiteral(":DURATION"), f.fDuration);
    q.bind(QStringLiteral(":PRIORIDAD"), 0.0);
    q.bind(QStringLiteral(":CODIGO_GRUPO"), QString());
    q.bind(QStringLiteral(":CODIGO_TRAMO"), QString());
    q.bind(QStringLiteral(":MONEDA_CALCE"), f.sMoneda_Instrum);
    q.bind(QStringLiteral(":VALOR_CALCE"), f.fValor_Calce);
    try {
        q.exec();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Result = false;
        bFalloEscritura = true;
    }
}
