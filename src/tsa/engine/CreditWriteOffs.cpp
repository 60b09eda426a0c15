#include "tsa/engine/CreditWriteOffs.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace tsa {

namespace {
core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}
}  // namespace

QString instrumentoCastigo(const Tdm_calcula_tsa& dm, const QString& sInstrumento,
                           const QString& sNemotecnico) {
    if (dm.fNodo_MH_Comercial > 0 && sInstrumento == QLatin1String("MH") &&
        DM_ComunInversiones().Determina_Objeto_Clasificado(
            DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("NEMOTECNIC"), sNemotecnico,
            QStringLiteral("INST-CONTA"), dm.fNodo_MH_Comercial, true)) {
        return QStringLiteral("MHC");
    }
    return sInstrumento;
}

void castigoPorDefault(const Tdm_calcula_tsa& dm, const QString& sInstrumento_Castigo,
                       const QString& sTipo_Clasif, const QString& sClasif_Riesgo,
                       double fduration_mod_tasa_emision, CastigosPosicion& c) {
    QString equivalente = sClasif_Riesgo;
    if (dm.bEquiv_Clasif_Riesgo) {
        QString encontrada;
        bool existe = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(sTipo_Clasif, QStringLiteral("CLASRIESGO"),
                                                    sClasif_Riesgo, dm.dFecha_Proceso, encontrada, existe);
        if (existe)
            equivalente = encontrada;
    }
    Busca_Castigos_ClasifDuration_New(dm.Reg_CastClasif_Duration_New, sInstrumento_Castigo, sTipo_Clasif,
                                      equivalente, fduration_mod_tasa_emision, c.fPtje_castigo_Clasif,
                                      c.bResult_castigo_Clasif);
}

bool factorCapitalDeudaGarantia(Tdm_calcula_tsa& dm, const QString& sInstrumento,
                                const QString& sInstrumento_Castigo, double fTasacion_1,
                                const QString& sMoneda_Tas, double fSaldoInsoluto_MC, double fCupones_Impagos,
                                const QString& sReferencia, CastigosPosicion& c) {
    // Whether the matrix lists the instrument does not change within a run.
    auto& listados = dm.cacheDesarrollo.enMatrizDeudaGarantia;
    auto it = listados.find(sInstrumento);
    if (it == listados.end()) {
        bool existe = false;
        Existe_Instrumento_Morosidad_Deuda_Garantia(dm.sEscenario_Cre, sInstrumento, dm.dFecha_Proceso,
                                                    existe);
        it = listados.insert(sInstrumento, existe);
    }
    if (!it.value())
        return true;
    c.fValor_Retasacion = fTasacion_1;
    // The balance is in the process currency and the appraisal in its own (UF as a rule): a ratio of
    // the two as they stand would never fall in the matrix's ranges.
    double tasacion = fTasacion_1;
    const QString moneda = sMoneda_Tas.trimmed();
    if (tasacion != 0 && !moneda.isEmpty() && moneda != dm.sMon_Proces) {
        QString modulo, texto;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(moneda, dm.sMon_Proces,
                                                                    QStringLiteral("BC"), dm.dFecha_Proceso,
                                                                    fTasacion_1, tasacion, modulo, texto, ok);
        if (!ok) {
            dm.errorRow(sReferencia, modulo, texto);
            return false;
        }
    }
    if (tasacion == 0) {
        const QString m = QStringLiteral("Valor de Retasacion en 0, verifique..");
        dm.errorRow(sReferencia, m, m);
        return false;
    }
    c.fPorcDeudaGtia = fSaldoInsoluto_MC / tasacion;
    Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(
        dm.Reg_CastigosMorosidadDeuGtia, sInstrumento_Castigo, c.fPorcDeudaGtia, fCupones_Impagos,
        c.fPtje_castigo_Morosidad_DeuGTia, c.bResult_castigo_Morosidad_DeuGtia, dm.sRango_Castigo);
    return true;
}

void Obtencion_Dato_Deterioro(Tdm_calcula_tsa& dm, const OperacionDeterioro& op,
                              const TArray_Mem_Desarr& tabla, const TReg_descriptor& RegDes,
                              double& fValor_Retasacion, double& fPorc_Deuda_Garantia,
                              double& fDias_Morosidad, double& fTasa_Deuda_Garantia, bool& bResult_Det) {
    bResult_Det = false;
    fValor_Retasacion = 0;
    TDateTime fechaTasacion = 0;
    QString moneda;
    const double tasacion =
        DM_ComunInversiones().Tasacion_Omd_Braiz(op.sEmpresa, op.sTransaccion, op.sFolio_Interno,
                                                 op.fItem_Omd, op.dFecha_Proceso, fechaTasacion, moneda);
    fValor_Retasacion = tasacion;
    double enMoneda = tasacion;
    if (tasacion == 0 || moneda.trimmed().isEmpty()) {
        dm.errorRow(op.sEmisor.trimmed() + QLatin1Char('-') + op.sInstrumento.trimmed() + QLatin1Char('-') +
                        op.sSerie.trimmed() + QStringLiteral("//") + op.sNemotecnico.trimmed() +
                        QStringLiteral(" (") + op.sFolio_Interno.trimmed() + QLatin1Char('-') +
                        parametros::numeroRegional(op.fItem_Omd) + QLatin1Char(')'),
                    QStringLiteral("Valor de Retasacion en 0, verifique.."), QStringLiteral("99"));
        bResult_Det = true;
        return;
    }
    if (moneda.trimmed() != op.sMoneda_Instrum.trimmed()) {
        QString modulo, texto;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, op.sMoneda_Instrum, QStringLiteral("BC"),
                                                     fechaTasacion, tasacion, enMoneda, modulo, texto, ok);
        if (!ok) {
            Mensajes_Procesos::Insertar_Registro_Errores_Mesa(
                op.sEmpresa, dm.sModulo_Ejecutado, dm.dFecha_Hora_Servidor,
                DM_Variables_Menu().sidentidad_usuario, dm.sMensaje, modulo, texto, QStringLiteral("99"));
            bResult_Det = true;
            return;
        }
    }
    double impago = 0, cupones = 0;
    DM_FuncionesMemory().Cupones_Impagos_Mem(op.sEmpresa, op.sTransaccion, op.sFolio_Interno, op.fItem_Omd,
                                             op.dFecha_Proceso, impago, cupones);
    fDias_Morosidad = 0;
    if (cupones > 0) {
        int vigente = 0;
        QString modulo, texto;
        bool ok = false;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, RegDes, op.dFecha_Proceso, false, vigente, modulo,
                                                  texto, ok);
        // A loan with more unpaid coupons than coupons before the one in force has no oldest
        // unpaid due date to count from: its days stay 0.
        const int antiguo = vigente - static_cast<int>(cupones);
        if (ok && antiguo >= 1 && antiguo <= tabla.lastCoupon) {
            fDias_Morosidad = op.dFecha_Proceso - tabla[static_cast<std::size_t>(antiguo)].Fecha_Vcto;
        }
    }
    // A converted appraisal of 0 has no ratio: the loan keeps no rate.
    if (enMoneda == 0)
        return;
    fPorc_Deuda_Garantia = (op.fSaldo_Insoluto + impago) / enMoneda * 100;
    double d1 = 0, d2 = 0, v1 = 0, v2 = 0;
    Busca_Tasa_Deuda_Garantia(dm.Reg_TasaDeudaGarantia, op.sInstrumento, fDias_Morosidad,
                              fPorc_Deuda_Garantia, d1, d2, v1, v2, fTasa_Deuda_Garantia, bResult_Det);
}

void Valor_Tasacion(const QString& sEmpresa, const QString& sFolio_interno, double fItem_omd,
                    const QString& sInstrumento, TDateTime dFecha, double& fTasacion, bool& resultado) {
    resultado = false;
    fTasacion = 0;
    const TDateTime anterior = core::IncMonth(core::DateOf(dFecha), -12);  // 29 February gives 28 February
    double t[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        core::Query q(db());
        q.prepare(QStringLiteral("SELECT MIN(b.Tasacion_%1) FROM YQ_SUP_BRAIZ a, YQ_SUP_BRAIZ_TAS b"
                                 " WHERE a.Empresa = :empresa AND a.Folio_Interno = :folio_interno"
                                 " AND a.Item_Omd = :item_omd AND a.Tipo_Instrumento = :instrumento"
                                 " AND b.Cartera = a.Cartera AND b.Rol = a.Rol AND b.Fecha_Desde <= :fecha"
                                 " AND (b.Fecha_Hasta >= :fecha OR b.Fecha_Hasta IS NULL)"
                                 " AND b.Fecha_Tasacion_%1 BETWEEN :fecha_anterior AND :fecha")
                      .arg(n));
        q.bindAll({{QStringLiteral(":empresa"), sEmpresa},
                   {QStringLiteral(":folio_interno"), sFolio_interno},
                   {QStringLiteral(":item_omd"), fItem_omd},
                   {QStringLiteral(":instrumento"), sInstrumento}});
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
        q.bindDate(QStringLiteral(":fecha_anterior"), anterior);
        q.exec();
        if (q.next() && !q.isNull(0))
            t[k] = q.asDouble(0);
    }
    fTasacion = t[1] < t[0] ? t[1] : t[0];
    if (fTasacion != 0) {
        fTasacion *= 0.9;
        resultado = true;
    }
}

}  // namespace tsa
