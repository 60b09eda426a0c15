#include <QSet>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Strings.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "records/ValuationRecords.h"
#include "valuation/coupons/CouponTableExchangeVariation.h"

void Tdm_Proyeccion_Vctos::Valor_Final_Inst_Unicos(TDateTime dFecha_Proceso, const QString& sTipo_Nominales,
                                                   TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento,
                                                   const QString& sCod_Tasa_Base, double fTasa_Emision,
                                                   double fNominales, const QString& sFormula,
                                                   double& fValor_Final) {
    if (sTipo_Nominales != QLatin1String("I")) {
        fValor_Final = fNominales;
        return;
    }
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA FROM YQ_FIN_TASA_BASE"
                             " WHERE cod_tasa_base = :cod_tasa_base"));
    q.bind(QStringLiteral(":cod_tasa_base"), sCod_Tasa_Base);
    q.exec();
    double diasBase = 0;
    QString tipoInteres;
    double baseMensual = 0;
    bool definida = false;
    if (q.next()) {
        diasBase = q.asDouble(0);
        tipoInteres = q.asString(1);
        baseMensual = q.asDouble(2);
        definida = !q.isNull(0) && diasBase != 0 && !q.isNull(1) && tipoInteres != QLatin1String(" ");
    }
    q.finish();
    if (!definida) {
        diasBase = 360;
        tipoInteres = QStringLiteral("S");
        baseMensual = 30;
    }

    const int tipoDias = baseMensual == 30 ? 1 : (baseMensual == 31 ? 2 : 0);
    double dias = 0;
    DM_Comun_Gestion().Diferencia_Dias(dFecha_Emision, dFecha_Vencimiento, tipoDias, dias);
    double factor = tipoInteres == QLatin1String("C") ? std::pow(1 + fTasa_Emision / 100, dias / diasBase)
                                                      : 1 + fTasa_Emision / 100 * dias / diasBase;

    TRegFormulaPAR par;
    TRegFormulaTIR tir;
    bool found = false;
    QString mensaje;
    QString titulo;
    DM_FuncionesMemory().carga_parametros_formulas_Mem(sFormula, sFormula, par, found, mensaje, titulo, tir);
    if (found && par.Aplica_Factor_Correccion == QLatin1String("S")) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = dFecha_Proceso;
        fechas.Fecha_Emision = dFecha_Emision;
        fechas.Fecha_Inic_Periodo = dFecha_Emision;
        fechas.Fecha_Vcto_Periodo = dFecha_Vencimiento;
        fechas.Fecha_Vencimiento = dFecha_Vencimiento;
        double variacion = 1;
        TDateTime inicio = 0;
        TDateTime termino = 0;
        double valorInicio = 0;
        double valorTermino = 0;
        bool ok = true;
        DM_Excepcion_Calculos::Calcula_Variacion_Cambiaria(par.Mon_Ind_Correccion, par.Fecha_Desde_Corr,
                                                           par.Fecha_Hasta_Corr, fechas, 100.0, variacion, inicio,
                                                           termino, valorInicio, valorTermino, titulo, mensaje, ok);
        factor *= ok ? variacion : 1.0;
    }
    fValor_Final = fNominales * factor;
}

QString Tdm_Proyeccion_Vctos::Morosidad_Mdo_Cpa(const QString& sInstrumento, TDateTime dFecha_Proceso,
                                                const QString& sProceso, double fNro_Cuotas_Impagas) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT valor_asigna FROM YQ_SUP_CAST_MOROSIDAD"
        " WHERE fecha_desde <= :Fecha"
        "   AND fecha_desde = (SELECT MAX(FECHA_DESDE) FROM YQ_SUP_CAST_MOROSIDAD"
        "                       WHERE fecha_desde <= :Fecha AND (fecha_hasta > :Fecha OR fecha_hasta IS NULL)"
        "                         AND proceso = :Proceso)"
        "   AND (fecha_hasta > :Fecha OR fecha_hasta IS NULL)"
        "   AND Proceso = :Proceso AND instrumento = :Instrumento"
        "   AND meses_desde <= :Cuotas AND (meses_hasta >= :Cuotas OR meses_hasta IS NULL)"));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha_Proceso));
    q.bind(QStringLiteral(":Proceso"), sProceso);
    q.bind(QStringLiteral(":Instrumento"), sInstrumento);
    q.bind(QStringLiteral(":Cuotas"), fNro_Cuotas_Impagas);
    q.exec();
    return q.next() ? q.asString(0) : QString();
}

void Tdm_Proyeccion_Vctos::recursivo_ventas(const QString& sFolio, double fItem, const QString& sTransaccion,
                                            const QString& sEmpresa, TDateTime dFecha, double& fItem_Encontrado) {
    fItem_Encontrado = fItem;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT empresa, transaccion_omd, Folio_interno_omd, MAX(item_omd) FROM YQ_TRA_OMD_TRAZA"
        " WHERE Folio_interno_omd = :Folio AND item_movimiento = :Item AND transaccion_omd = :Transaccion"
        "   AND empresa = :Empresa AND item_omd <> item_movimiento AND FECHA_MOVIMIENTO > :Fecha"
        " GROUP BY empresa, transaccion_omd, Folio_interno_omd, item_movimiento"));
    QString folio = sFolio;
    QString transaccion = sTransaccion;
    QString empresa = sEmpresa;
    // A trace whose items lead back to one already seen would never end: stop there.
    QSet<QString> seen;
    const auto key = [](const QString& e, const QString& t, const QString& f, double item) {
        return e + u'\x1f' + t + u'\x1f' + f + u'\x1f' + QString::number(item, 'g', 17);
    };
    seen.insert(key(empresa, transaccion, folio, fItem_Encontrado));
    for (;;) {
        q.bind(QStringLiteral(":Folio"), folio);
        q.bind(QStringLiteral(":Item"), fItem_Encontrado);
        q.bind(QStringLiteral(":Transaccion"), transaccion);
        q.bind(QStringLiteral(":Empresa"), empresa);
        q.bindDate(QStringLiteral(":Fecha"), dFecha);
        q.exec();
        if (!q.next()) {
            return;
        }
        const QString nextEmpresa = q.asString(0);
        const QString nextTransaccion = q.asString(1);
        const QString nextFolio = q.asString(2);
        const double nextItem = q.asDouble(3);
        q.finish();
        const QString nextKey = key(nextEmpresa, nextTransaccion, nextFolio, nextItem);
        if (seen.contains(nextKey)) {
            return;
        }
        seen.insert(nextKey);
        empresa = nextEmpresa;
        transaccion = nextTransaccion;
        folio = nextFolio;
        fItem_Encontrado = nextItem;
    }
}
