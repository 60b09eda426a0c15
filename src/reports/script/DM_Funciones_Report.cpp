#include "reports/script/DM_Funciones_Report.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/dmBaseDatos.h"

namespace {

// Text of a whole number as the process code of a run's parameters is written.
QString processCode(int fAplicacion) {
    return QString::number(fAplicacion);
}

double graphValue(const QString& scartera, TDateTime dfecha, double fnodo_instrum, double rg_tipotasa,
                  bool chk_cartera, bool chk_instrumento, int fAplicacion) {
    QString amount;
    QString tables = QStringLiteral("YQ_TRA_OMD_STK_RF aa");
    QString conditions = QStringLiteral(
        " aa.FECHA_vencimiento > :Fecha"
        " AND aa.Valor_Nominal_Calculo > 0 AND aa.Valor_Pte_mc_Cpa > 0 AND aa.Valor_Pte_mc_Mdo > 0"
        " AND aa.transaccion NOT IN (SELECT ti.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC ti"
        "                             WHERE ti.implicancia = 'PENDIENTE')");
    if (rg_tipotasa == 0) {
        amount = QStringLiteral("SUM(aa.Valor_Pte_mc_Mdo)");
    } else if (rg_tipotasa == 1) {
        amount = QStringLiteral("SUM(aa.Valor_Pte_mc_Cpa)");
    } else {
        amount = QStringLiteral("SUM(ff.Valor_Par_mc)");
        tables += QStringLiteral(", YQ_RES_MERCADO ff");
        conditions += QStringLiteral(
            " AND ff.empresa = aa.empresa AND ff.cartera = aa.cartera AND ff.transaccion = aa.transaccion"
            " AND ff.folio_interno = aa.folio_interno AND ff.item_omd = aa.item_omd"
            " AND ff.instrumento = aa.Instrumento AND ff.moneda_instrum = aa.moneda_instrum"
            " AND ff.fecha_cierre = aa.fecha_stock AND ff.Valor_Par_mc > 0");
    }
    if (chk_cartera) {
        conditions += QStringLiteral(
            " AND aa.empresa IN (SELECT pe.empresa FROM YQ_SYS_PARAM_EMPRESA pe WHERE pe.pid = :Pid)"
            " AND aa.cartera IN (SELECT pc.cartera FROM YQ_SYS_PARAM_EMPRESA pc WHERE pc.pid = :Pid)");
    } else {
        conditions += QStringLiteral(" AND aa.Cartera = :Cartera");
    }
    if (chk_instrumento) {
        conditions += QStringLiteral(
            " AND aa.Instrumento IN (SELECT pp.Valor FROM YQ_SYS_PARAM_PROCESO pp"
            "                         WHERE pp.Parametro = 'DIST_INST' AND pp.Proceso = :Proceso)");
    }
    const QString select = QStringLiteral("SELECT ") + amount + QStringLiteral(" AS Total_valor_pte FROM ") + tables;
    // UNION ALL: the parts add up; a plain UNION would drop a part whose sum equals another's.
    const QString sql =
        select + QStringLiteral(", YQ_SYS_CLASIF_OBJ cc WHERE") + conditions +
        QStringLiteral(" AND cc.objeto = 'INSTRUM' AND cc.codigo_clasif = 'DISTCAR'"
                       " AND cc.elemento = aa.Instrumento AND cc.nodo = :Nodo") +
        QStringLiteral(" UNION ALL ") + select + QStringLiteral(", YQ_SYS_EST_CLA xx WHERE") + conditions +
        QStringLiteral(" AND xx.codigo_objeto = 'DISTCAR' AND xx.descripcion_nodo LIKE '%PACTOS%'"
                       " AND xx.nodo = :Nodo") +
        QStringLiteral(" UNION ALL ") + select + QStringLiteral(" WHERE") + conditions +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_SYS_CLASIF_OBJ nc"
                       "                  WHERE nc.objeto = 'INSTRUM' AND nc.codigo_clasif = 'DISTCAR'"
                       "                    AND nc.elemento = aa.Instrumento)");

    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindDate(QStringLiteral(":Fecha"), dfecha);
    q.bind(QStringLiteral(":Nodo"), fnodo_instrum);
    if (chk_cartera) {
        q.bind(QStringLiteral(":Pid"), static_cast<double>(fAplicacion));
    } else {
        q.bind(QStringLiteral(":Cartera"), scartera);
    }
    if (chk_instrumento) {
        q.bind(QStringLiteral(":Proceso"), processCode(fAplicacion));
    }
    q.exec();
    double total = 0;
    while (q.next()) {
        total += q.asDouble(0);
    }
    return total;
}

// Sum of Importe of the user's company's movements of one origin, dated by the column against
// the date with the comparison given.
double treasuryTotal(const QString& origen, const QString& dateColumn, const QString& comparison, TDateTime dFecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT SUM(Importe) AS Total FROM YQ_TQW_MOVIMIENTOS"
                             " WHERE Empresa = :Empresa AND cod_presup <> ' ' AND origen = :Origen AND ") +
              dateColumn + QLatin1Char(' ') + comparison + QStringLiteral(" :Fecha"));
    q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":Origen"), origen);
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    q.exec();
    return q.next() ? q.asDouble(0) : 0.0;
}

}  // namespace

Tfrm_funciones_report& frm_funciones_report() {
    return session::ModuleRegistry::get<Tfrm_funciones_report>();
}

bool Tfrm_funciones_report::MyFunc(const QString&, int) {
    return true;
}

void Tfrm_funciones_report::MyProc(const QString&) {}

double Tfrm_funciones_report::valor_pte_grafico(const QString& scartera, TDateTime dfecha, double fnodo_instrum,
                                                double rg_tipotasa, bool chk_cartera, bool chk_instrumento,
                                                int fAplicacion) {
    return graphValue(scartera, dfecha, fnodo_instrum, rg_tipotasa, chk_cartera, chk_instrumento, fAplicacion);
}

double Tfrm_funciones_report::valor_pte_grafico_emisor(const QString& scartera, TDateTime dfecha,
                                                       double fnodo_instrum, double rg_tipotasa, bool chk_cartera,
                                                       bool chk_instrumento, int fAplicacion) {
    return graphValue(scartera, dfecha, fnodo_instrum, rg_tipotasa, chk_cartera, chk_instrumento, fAplicacion);
}

void Tfrm_funciones_report::aperturaComparativoXJV_TQW(TDateTime fecha_inicio, TDateTime fecha_Analisis,
                                                       double& valor_xjv, double& valor_tqw) {
    const QString operacion = QStringLiteral("fecha_operacion");
    const QString lessThan = QStringLiteral("<");
    if (fecha_inicio == fecha_Analisis) {
        valor_xjv = treasuryTotal(QStringLiteral("XJV"), operacion, lessThan, fecha_inicio);
        valor_tqw = treasuryTotal(QStringLiteral("TQW"), operacion, lessThan, fecha_inicio);
    } else {
        valor_xjv = treasuryTotal(QStringLiteral("XJV"), operacion, lessThan, fecha_Analisis);
        valor_tqw = treasuryTotal(QStringLiteral("TQW"), QStringLiteral("fecha_Valor"), lessThan, fecha_Analisis);
    }
}

void Tfrm_funciones_report::cierreComparativoXJV_TQW(TDateTime fecha_Analisis, double& valor_xjv,
                                                     double& valor_tqw) {
    const QString upTo = QStringLiteral("<=");
    valor_xjv = treasuryTotal(QStringLiteral("XJV"), QStringLiteral("fecha_operacion"), upTo, fecha_Analisis);
    valor_tqw = treasuryTotal(QStringLiteral("TQW"), QStringLiteral("fecha_Valor"), upTo, fecha_Analisis);
}

void Tfrm_funciones_report::Total_viviendas_cartera(TDateTime fecha_proceso, const QString& cartera,
                                                    double& iTot_Cartera) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT COUNT(*) AS Cantidad"
        "  FROM YQ_RES_MERCADO a, YQ_TRA_OMD_TAS_BRAIZ b, YQ_TRA_OMD_DAT_BRAIZ c"
        " WHERE a.Empresa = b.Empresa AND a.Transaccion = b.Transaccion"
        "   AND a.Folio_Interno = b.Folio_Interno AND a.Item_Omd = b.Item_Omd"
        "   AND a.Empresa = c.Empresa AND a.Transaccion = c.Transaccion"
        "   AND a.Folio_Interno = c.Folio_Interno AND a.Item_Omd = c.Item_Omd"
        "   AND a.fecha_cierre = :Fecha"
        "   AND b.Fecha_Desde <= :Fecha AND (b.Fecha_Hasta >= :Fecha OR b.Fecha_Hasta IS NULL)"
        "   AND a.Cartera = :Cartera"));
    q.bindDate(QStringLiteral(":Fecha"), fecha_proceso);
    q.bind(QStringLiteral(":Cartera"), cartera);
    q.exec();
    const double count = q.next() ? q.asDouble(0) : 0.0;
    iTot_Cartera = count <= 0 ? 1 : count;
}

void Tfrm_funciones_report::com_imp_boleta_venta_rv(const QString& smoneda_Instrum, const QString& sMoneda_Operacion,
                                                    TDateTime dFecha_Operacion, double fValor_Pactado_MC,
                                                    double fComision_MC, double fImpuesto_MC, double fTasa_Estimada,
                                                    double& fTotal_Valor_Pactado_MC, double& fTotal_Valor_Pactado,
                                                    double& fTotal_Comisiones, double& fTotal_Impuestos,
                                                    QString& sMask_Moneda_Instrum) {
    const int decimals = DM_Comun().decimales_moneda(smoneda_Instrum, dFecha_Operacion);
    sMask_Moneda_Instrum = QStringLiteral("###,###,###,##0");
    DM_Comun().mascara_decimales(sMask_Moneda_Instrum, decimals, QStringLiteral("0"));

    QString tipoMoneda, descripcion, unidadConversion;
    DM_Ayuda_Monedas().Datos_Moneda(smoneda_Instrum, tipoMoneda, descripcion, unidadConversion);

    fTotal_Valor_Pactado_MC = fValor_Pactado_MC;
    fTotal_Valor_Pactado = fValor_Pactado_MC;
    fTotal_Comisiones = fComision_MC;
    fTotal_Impuestos = fImpuesto_MC;
    const bool singleCurrency =
        DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("MONDETUNIC"));
    // A zero rate cannot divide: the amounts stay undivided.
    if (singleCurrency && unidadConversion != sMoneda_Operacion && fTasa_Estimada != 0) {
        fTotal_Valor_Pactado = fValor_Pactado_MC / fTasa_Estimada;
        fTotal_Comisiones = fComision_MC / fTasa_Estimada;
        fTotal_Impuestos = fImpuesto_MC / fTasa_Estimada;
    }
}
