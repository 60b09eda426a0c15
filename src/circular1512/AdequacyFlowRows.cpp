#include <QStringList>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace {

const QString kProceso = QStringLiteral("PROYECCION");

// The columns of YQ_RES_FLUJOS_PROCDET in insert order; each is bound as ":" + its name.
const QStringList& flujoProcesoColumns() {
    static const QStringList columns = {
        QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("TRANSACCION"),
        QStringLiteral("FOLIO_INTERNO"), QStringLiteral("ITEM_OMD"), QStringLiteral("EMISOR"),
        QStringLiteral("INSTRUMENTO"), QStringLiteral("SERIE"), QStringLiteral("NEMOTECNICO"),
        QStringLiteral("PROCESO"), QStringLiteral("FECHA_PROCESO"), QStringLiteral("NOMINALES"),
        QStringLiteral("MONEDA_INSTRUM"), QStringLiteral("NRO_CUPON"), QStringLiteral("TOTAL_CUPONES"),
        QStringLiteral("FECHA_FLUJO"), QStringLiteral("INTERESES"), QStringLiteral("AMORTIZACION"),
        QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"),
        QStringLiteral("FACTOR_CONVERSION"), QStringLiteral("PREPAGABLE"), QStringLiteral("FECHA_PREPAGO"),
        QStringLiteral("TASA_EMISION"), QStringLiteral("TASA_COMPRA"), QStringLiteral("TASA_MERCADO"),
        QStringLiteral("TRAMO"), QStringLiteral("VALOR_MERCADO_UM"), QStringLiteral("VALOR_MERCADO_MC"),
        QStringLiteral("CLASIF_RIESGO"), QStringLiteral("PTJE_DEFAULT_GENERAL"),
        QStringLiteral("MONTO_DEFAULT_GENERAL"), QStringLiteral("CUPONES_IMPAGOS"),
        QStringLiteral("PTJE_MOROSIDAD"), QStringLiteral("MONTO_MOROSIDAD"),
        QStringLiteral("DURATION_MOD_TASA_EMISION"), QStringLiteral("PTJE_PREPAGO_GENERAL"),
        QStringLiteral("MONTO_PREPAGO_GENERAL"), QStringLiteral("SALDO_INSOLUTO"),
        QStringLiteral("PTJE_PREPAGO_SALINSOL"), QStringLiteral("MONTO_PREPAGO_SALINSOL"),
        QStringLiteral("MONTO_PROMEMI"), QStringLiteral("PTJE_PREPAGO_PROMEMI"),
        QStringLiteral("MONTO_PREPAGO_PROMEMI"), QStringLiteral("FLUJO_AJUSTADO"), QStringLiteral("CASTIGABLE"),
        QStringLiteral("ORIGEN"), QStringLiteral("SALDO_INSOLUTO_ORIGINAL_UM"),
        QStringLiteral("SALDO_INSOLUTO_ORIGINAL_MC"), QStringLiteral("SALDO_INSOLUTO_AJUSTADO"),
        QStringLiteral("PTJE_PREPAGO_PROMPREPAG"), QStringLiteral("MONTO_PREPAGO_PROMPREPAG"),
        QStringLiteral("MONTO_PREPAGO"),
    };
    return columns;
}

// 1 unit of the origin in the process currency at the date ("BC" parity); ok false on failure.
double unitFactor(const QString& origen, const QString& destino, TDateTime fecha, QString& mensaje, bool& ok) {
    double factor = 0;
    QString titulo;
    ok = true;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(origen, destino, QStringLiteral("BC"), fecha, 1.0, factor,
                                                 titulo, mensaje, ok);
    return factor;
}

QString registroTexto(const TFlujoProcesoTSA& f) {
    using core::Trim;
    return Trim(f.sEmisor) + QLatin1Char('-') + Trim(f.sInstrumento) + QLatin1Char('-') + Trim(f.sSerie) +
           QStringLiteral("//") + Trim(f.sNemotecnico) + QStringLiteral(" (") + Trim(f.sFolio_interno) +
           QLatin1Char('-') + core::FormatGeneral(f.fItem_OMD, u'.') + QLatin1Char(')');
}

}  // namespace

void Tdm_Proyeccion_Vctos::Prepara_Qry_Flujos_Proceso() {
    const QStringList& columns = flujoProcesoColumns();
    QStringList params;
    for (const QString& column : columns) {
        params << QLatin1Char(':') + column;
    }
    Qry_Flujos_Proceso.emplace(dmBaseDatos().Conexion_BaseDatos.query());
    Qry_Flujos_Proceso->prepare(QStringLiteral("INSERT INTO YQ_RES_FLUJOS_PROCDET (") + columns.join(u',') +
                                QStringLiteral(") VALUES (") + params.join(u',') + QLatin1Char(')'));

    QryValorContable.emplace(dmBaseDatos().Conexion_BaseDatos.query());
    QryValorContable->prepare(QStringLiteral(
        "SELECT b.Valor_Contable, a.Moneda_Braiz FROM YQ_SUP_BRAIZ a, YQ_SUP_BRAIZ_DAT b"
        " WHERE a.Folio_Interno = :Folio_Interno AND a.Item_Omd = :Item_Omd AND a.Transaccion = :Transaccion"
        "   AND a.Fecha_Desde <= :Fecha_Cierre AND (a.Fecha_Hasta >= :Fecha_Cierre OR a.Fecha_Hasta IS NULL)"
        "   AND b.Fecha_Vigencia = :Fecha_Cierre"
        "   AND a.Cartera = b.Cartera AND a.Rol = b.Rol AND a.Fecha_Desde = b.Fecha_Desde"));
}

void Tdm_Proyeccion_Vctos::Inserta_Registro_TSA(const TFlujoProcesoTSA& flujo, QString& Modulo_Error,
                                                QString& String_Error, bool& Result, bool bEjecuta_Proceso,
                                                const QString& sProceso, const QString& /*sOpcion_que_llama*/,
                                                const QString& /*sTIPO_INCORPORACION*/) {
    Result = true;
    if (flujo.sComprometido != QLatin1String("T")) {
        return;
    }
    Inserta_Registro_Proceso(flujo, Modulo_Error, String_Error, Result, bEjecuta_Proceso, sProceso);
}

std::optional<Tdm_Proyeccion_Vctos::ValorContable> Tdm_Proyeccion_Vctos::valorContable(
    const TFlujoProcesoTSA& f) {
    core::Query& q = *QryValorContable;
    q.bind(QStringLiteral(":Folio_Interno"), f.sFolio_interno);
    q.bind(QStringLiteral(":Item_Omd"), f.fItem_OMD);
    q.bind(QStringLiteral(":Transaccion"), f.sTransaccion);
    q.bindDate(QStringLiteral(":Fecha_Cierre"), core::DateOf(f.dFecha_Proceso));
    q.exec();
    std::optional<ValorContable> found;
    if (q.next() && !q.isNull(0)) {
        found = ValorContable{q.asDouble(0), q.asString(1)};
    }
    q.finish();
    return found;
}

void Tdm_Proyeccion_Vctos::Inserta_Registro_Proceso(TFlujoProcesoTSA f, QString& /*Modulo_Error*/,
                                                    QString& /*String_Error*/, bool& Result,
                                                    bool /*bEjecuta_Proceso*/, const QString& sProceso) {
    Result = true;
    if (f.sComprometido != QLatin1String("T")) {
        return;
    }
    if (!Qry_Flujos_Proceso) {
        Prepara_Qry_Flujos_Proceso();
    }
    const double saldo = DM_Comun().Redondeo(2, f.fSaldo_Insoluto);
    f.sOrigen = QStringLiteral("FLUJOS_RF");
    f.fSaldo_Insoluto_Original_um = saldo;
    f.fSaldo_Insoluto_Original_mc = saldo;
    f.fSaldo_Insoluto_Ajustado = saldo;
    f.fPtje_Prepago_Promprepag = 0;
    f.fMonto_Prepago_Promprepag = 0;

    const QString& usuario = DM_Variables_Menu().sidentidad_usuario;
    const bool mismaMoneda = f.sMoneda_Instrum == sMon_Proces;
    Valor_Moneda = 1.0;
    if (!mismaMoneda) {
        QString mensaje;
        bool ok = true;
        Valor_Moneda = unitFactor(f.sMoneda_Instrum, sMon_Proces, f.dFecha_Proceso, mensaje, ok);
        if (!ok) {
            Result = false;
            Mensajes_Procesos::Insertar_Registro_Errores(f.sEmpresa, kProceso, f.dFecha_Proceso, usuario,
                                                         QString(),
                                                         QStringLiteral("No se encontro valor UF para fecha "),
                                                         mensaje);
        }
    }
    const double F = Valor_Moneda;

    double um = f.fvalor_flujo_original_um;
    double mc = f.fvalor_flujo_original_mc;
    double ajustado = f.fflujo_ajustado;
    const QString& morosidad = f.sMorosidad_Mdo_Cpa;
    if (morosidad.isEmpty()) {
        um = f.fvalor_flujo_original_um;
        if (mismaMoneda) {
            mc = f.fvalor_flujo_original_um;
            ajustado = f.fflujo_ajustado;
        } else {
            mc = (f.fvalor_flujo_original_um > 0 ? f.fvalor_flujo_original_um : f.fvalor_mercado_um) * F;
            ajustado = f.fflujo_ajustado * F;
        }
    } else if (morosidad == QLatin1String("COMPRA")) {
        um = f.fvalor_Presente_um;
        mc = f.fvalor_Presente_um * F;
        ajustado = mc;
    } else if (morosidad == QLatin1String("MERCADO")) {
        um = f.fvalor_mercado_um;
        mc = f.fvalor_mercado_um * F;
        ajustado = mc;
    } else {
        ajustado = f.fflujo_ajustado;
        if (const auto libro = valorContable(f)) {
            f.sMoneda_Instrum = libro->moneda;
            double G = 1.0;
            if (libro->moneda != sMon_Proces) {
                QString mensaje;
                bool ok = true;
                G = unitFactor(libro->moneda, sMon_Proces, f.dFecha_Proceso, mensaje, ok);
                if (!ok) {
                    G = 1.0;
                    Result = false;
                }
            }
            um = libro->valor;
            mc = libro->valor * G;
        } else {
            Mensajes_Procesos::Insertar_Registro_Errores(
                f.sEmpresa, kProceso, DM_Comun().fecha_hora_Servidor(), usuario, registroTexto(f),
                QStringLiteral("TSA"),
                QStringLiteral("No se encontro valor contable con fecha:") + core::DateToStr(f.dFecha_Proceso));
            um = 0;
            mc = 0;
        }
    }

    bindFlujoProceso(f, sProceso, um, mc, ajustado);
    try {
        Qry_Flujos_Proceso->exec();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Result = false;
        bFalloEscritura = true;
    }
}

void Tdm_Proyeccion_Vctos::bindFlujoProceso(const TFlujoProcesoTSA& f, const QString& sProceso, double fValor_UM,
                                            double fValor_MC, double fFlujo_Ajustado) {
    core::Query& q = *Qry_Flujos_Proceso;
    const auto text = [&q](const char* column, const QString& value) {
        q.bind(QLatin1Char(':') + QLatin1String(column), value);
    };
    const auto number = [&q](const char* column, double value) {
        q.bind(QLatin1Char(':') + QLatin1String(column), value);
    };
    const double saldo = f.fSaldo_Insoluto_Ajustado;
    text("EMPRESA", f.sEmpresa);
    text("CARTERA", f.sCartera);
    text("TRANSACCION", f.sTransaccion);
    text("FOLIO_INTERNO", f.sFolio_interno);
    number("ITEM_OMD", f.fItem_OMD);
    text("EMISOR", f.sEmisor);
    text("INSTRUMENTO", f.sInstrumento);
    text("SERIE", f.sSerie);
    text("NEMOTECNICO", f.sNemotecnico);
    text("PROCESO", sProceso);
    q.bindDate(QStringLiteral(":FECHA_PROCESO"), f.dFecha_Proceso);
    number("NOMINALES", f.fNominales);
    text("MONEDA_INSTRUM", f.sMoneda_Instrum);
    number("NRO_CUPON", f.iNro_Cupon);
    number("TOTAL_CUPONES", f.iTotal_Cupones);
    q.bindDate(QStringLiteral(":FECHA_FLUJO"), f.dFecha_Vencimiento);
    number("INTERESES", f.fIntereses);
    number("AMORTIZACION", f.fAmortizacion);
    number("VALOR_FLUJO_ORIGINAL_UM", fValor_UM);
    number("VALOR_FLUJO_ORIGINAL_MC", fValor_MC);
    number("FACTOR_CONVERSION", f.ffactor_conversion);
    text("PREPAGABLE", f.sPrepagable);
    if (f.dFecha_Prepago == 0) {
        q.bindNull(QStringLiteral(":FECHA_PREPAGO"));
    } else {
        q.bindDate(QStringLiteral(":FECHA_PREPAGO"), f.dFecha_Prepago);
    }
    number("TASA_EMISION", f.fTasa_Emision);
    number("TASA_COMPRA", f.fTasa_Compra);
    number("TASA_MERCADO", f.fTasa_Mercado);
    number("TRAMO", f.ftramo);
    number("VALOR_MERCADO_UM", 0.0);
    number("VALOR_MERCADO_MC", 0.0);
    text("CLASIF_RIESGO", f.sClasif_Riesgo);
    number("PTJE_DEFAULT_GENERAL", f.fptje_default_general);
    number("MONTO_DEFAULT_GENERAL", f.fmonto_default_general);
    number("CUPONES_IMPAGOS", f.fNro_Cuotas_Impagas);
    number("PTJE_MOROSIDAD", f.fptje_morosidad);
    number("MONTO_MOROSIDAD", f.fmonto_morosidad);
    number("DURATION_MOD_TASA_EMISION", DM_Comun().Redondeo(2, f.fduration_mod_tasa_emision));
    number("PTJE_PREPAGO_GENERAL", f.fptje_prepago_general);
    number("MONTO_PREPAGO_GENERAL", f.fmonto_prepago_general);
    number("SALDO_INSOLUTO", saldo);
    number("PTJE_PREPAGO_SALINSOL", f.fptje_prepago_salinsol);
    number("MONTO_PREPAGO_SALINSOL", f.fmonto_prepago_salinsol);
    number("MONTO_PROMEMI", f.fmonto_promemi);
    number("PTJE_PREPAGO_PROMEMI", f.fptje_prepago_promemi);
    number("MONTO_PREPAGO_PROMEMI", f.fmonto_prepago_promemi);
    number("FLUJO_AJUSTADO", fFlujo_Ajustado);
    text("CASTIGABLE", f.sCastigable);
    text("ORIGEN", f.sOrigen);
    number("SALDO_INSOLUTO_ORIGINAL_UM", f.fSaldo_Insoluto_Original_um);
    number("SALDO_INSOLUTO_ORIGINAL_MC", f.fSaldo_Insoluto_Original_mc);
    number("SALDO_INSOLUTO_AJUSTADO", f.fSaldo_Insoluto_Ajustado);
    number("PTJE_PREPAGO_PROMPREPAG", f.fPtje_Prepago_Promprepag);
    number("MONTO_PREPAGO_PROMPREPAG", f.fMonto_Prepago_Promprepag);
    number("MONTO_PREPAGO", 0.0);
}
