#include "tsa/engine/PrepaymentTables.h"

#include <cmath>

#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "tsa/engine/ParameterTable.h"

namespace tsa {

using parametros::abre;
using parametros::enRango;
using parametros::numeroRegional;
using parametros::versionVigente;

namespace {
const QString kInstrumentos = QStringLiteral("YQ_SUP_CAST_PREPAGO_INST");
}

void Carga_Prepagos_Por_Duration(TDateTime Fecha_Proceso, const QString& Proceso, TPrepagoDuration& Reg) {
    core::Query q = abre(
        QStringLiteral("SELECT a.INSTRUMENTO, b.MESES_DESDE, b.MESES_HASTA, b.PTJE_CASTIGO"
                       " FROM YQ_SUP_CAST_PREPAGO_INST a, YQ_SUP_CAST_PREPAGO_GRL b WHERE ") +
            versionVigente(kInstrumentos, QStringLiteral("a")) + QStringLiteral(" AND ") +
            versionVigente(QStringLiteral("YQ_SUP_CAST_PREPAGO_GRL"), QStringLiteral("b")) +
            QStringLiteral(" AND b.PTJE_CASTIGO > 0 ORDER BY a.INSTRUMENTO, b.MESES_DESDE, b.MESES_HASTA"),
        Fecha_Proceso, Proceso);
    Reg.filas.clear();
    while (q.next())
        Reg.filas.push_back({q.asString(0), q.asDouble(1), q.asDouble(2), q.asDouble(3)});
}

namespace {
// Header a (valid version) joined with its detail b; 'columnas' are the detail's two range columns.
QString matrizConDetalle(const QString& cabecera, const QString& detalle, const QString& columnas) {
    return QStringLiteral(
               "SELECT b.INSTRUMENTO, b.FECHA_DESDE, b.ANOS_EMI_DESDE, b.ANOS_EMI_HASTA, b.PTJE_PTE_DESDE,"
               " b.PTJE_PTE_HASTA, %3, b.PTJE_CASTIGO FROM %1 a, %2 b WHERE ")
               .arg(cabecera, detalle, columnas) +
           versionVigente(cabecera, QStringLiteral("a")) +
           QStringLiteral(
               " AND b.INSTRUMENTO = a.INSTRUMENTO AND b.FECHA_DESDE = a.FECHA_DESDE"
               " AND b.ANOS_EMI_DESDE = a.ANOS_EMI_DESDE AND b.ANOS_EMI_HASTA = a.ANOS_EMI_HASTA"
               " AND b.PTJE_PTE_DESDE = a.PTJE_PTE_DESDE AND b.PTJE_PTE_HASTA = a.PTJE_PTE_HASTA"
               " AND b.PROCESO = a.PROCESO"
               " ORDER BY b.INSTRUMENTO, b.FECHA_DESDE, b.ANOS_EMI_DESDE, b.ANOS_EMI_HASTA,"
               " b.PTJE_PTE_DESDE, b.PTJE_PTE_HASTA");
}

void devuelve(const TPrepagoMatrizMontos::Fila& f, double& anosDesde, double& anosHasta, double& pteDesde,
              double& pteHasta, double& montoDesde, double& montoHasta, double& ptje) {
    anosDesde = f.Anos_Emi_Desde, anosHasta = f.Anos_Emi_Hasta, pteDesde = f.Ptje_Pte_Desde;
    pteHasta = f.Ptje_Pte_Hasta, montoDesde = f.Monto_Desde, montoHasta = f.Monto_Hasta,
    ptje = f.Ptje_Castigo;
}

void cargaMatrizConDetalle(core::Query& q, TPrepagoMatrizMontos& Reg) {
    Reg.filas.clear();
    while (q.next()) {
        if (q.asDouble(8) == 0)
            continue;
        Reg.filas.push_back({q.asString(0), q.asDate(1), q.asDouble(2), q.asDouble(3), q.asDouble(4),
                             q.asDouble(5), q.asDouble(6), q.asDouble(7), q.asDouble(8)});
    }
}
}  // namespace

void Carga_Prepagos_Por_SaldoInsoluto(TDateTime Fecha_Proceso, const QString& Proceso,
                                      TPrepagoSaldoInsoluto& Reg) {
    core::Query q = abre(matrizConDetalle(QStringLiteral("YQ_SUP_CAST_PPGO_SALINSOL"),
                                          QStringLiteral("YQ_SUP_CAST_PPGO_SALINSOL_DET"),
                                          QStringLiteral("b.SALDO_DESDE, b.SALDO_HASTA")),
                         Fecha_Proceso, Proceso);
    cargaMatrizConDetalle(q, Reg);
}

void Carga_Prepagos_Por_PromedioEmision(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoPromedioEmision& Reg) {
    core::Query q = abre(matrizConDetalle(QStringLiteral("YQ_SUP_CAST_PPGO_PROMEMI"),
                                          QStringLiteral("YQ_SUP_CAST_PPGO_PROMEMI_DET"),
                                          QStringLiteral("b.MONTOEMI_DESDE, b.MONTOEMI_HASTA")),
                         Fecha_Proceso, Proceso);
    cargaMatrizConDetalle(q, Reg);
}

void Carga_Prepagos_Por_TasaEspeciales(TDateTime Fecha_Proceso, const QString& Proceso,
                                       TPrepagoTasaEspeciales& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT a.FECHA_DESDE, a.FECHA_HASTA, a.TIPO_CLASIFICACION, a.CLASIFICACION,"
                            " a.PTJE_CASTIGO, b.ELEMENTO, a.ANOS_EMI_DESDE, a.ANOS_EMI_HASTA"
                            " FROM YQ_SUP_PPAGO_CLASIF_NEMO a, YQ_SYS_CLASIF_OBJ b WHERE ") +
                 versionVigente(QStringLiteral("YQ_SUP_PPAGO_CLASIF_NEMO"), QStringLiteral("a")) +
                 QStringLiteral(" AND b.OBJETO = 'NEMOTECNIC' AND a.TIPO_CLASIFICACION = b.CODIGO_CLASIF"
                                " AND a.CLASIFICACION = b.NODO"),
             Fecha_Proceso, Proceso);
    Reg.filas.clear();
    while (q.next()) {
        if (q.asDouble(4) == 0)
            continue;
        Reg.filas.push_back({q.asDate(0), q.asDate(1), q.asString(2), q.asString(3), q.asDouble(4),
                             q.asString(5), q.asDouble(6), q.asDouble(7)});
    }
}

namespace {
void cargaTasas(core::Query& q, TPrepagoTasaSegunFuente& Reg) {
    Reg.filas.clear();
    while (q.next())
        Reg.filas.push_back({q.asString(0), q.asString(1), q.asDate(2), q.asDouble(3)});
}
}  // namespace

void Carga_Prepagos_Por_TasaSegunFuent1(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoTasaSegunFuente& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT FUENTE, NEMOTECNICO, FECHA, VALOR FROM YQ_FIN_TASA_SEGUN_FUENTE"
                            " WHERE FECHA = :fecha_proceso AND PROCESO = :Proceso ORDER BY NEMOTECNICO"),
             Fecha_Proceso, Proceso);
    cargaTasas(q, Reg);
}

void Carga_Prepagos_Por_TasaSegunFuente(TDateTime Fecha_Proceso, const QString& Proceso,
                                        TPrepagoTasaSegunFuente& Reg) {
    core::Query q = abre(
        QStringLiteral(
            "SELECT b.FUENTE, b.NEMOTECNICO, b.FECHA, b.VALOR"
            " FROM YQ_SUP_CAST_PREPAGO_INST a, YQ_FIN_NEM_RFIJA e, YQ_FIN_TASA_SEGUN_FUENTE b WHERE ") +
            versionVigente(kInstrumentos, QStringLiteral("a")) +
            QStringLiteral(
                " AND e.CODIGO_INSTRUMENTO = a.INSTRUMENTO AND b.NEMOTECNICO = e.CODIGO_NEMOTECNICO"
                " AND b.PROCESO = :Proceso AND b.FECHA = (SELECT MAX(t.FECHA) FROM YQ_FIN_TASA_SEGUN_FUENTE t"
                "   WHERE t.FECHA <= :fecha_proceso)"),
        Fecha_Proceso, Proceso);
    cargaTasas(q, Reg);
}

void Carga_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(TDateTime Fecha_Proceso, const QString& Proceso,
                                                    TPrepagoDeltaTasas& Reg) {
    core::Query q = abre(
        QStringLiteral(
            "SELECT d.INSTRUMENTO, b.PORC_CAMBIO_DESDE, b.PORC_CAMBIO_HASTA, b.MESES_DESDE, b.MESES_HASTA,"
            " b.PTJE_CASTIGO FROM YQ_SUP_CAST_PREPAGO_INST d, YQ_SUP_CAST_PPAGO_DELTA_TASA a,"
            " YQ_SUP_CAST_PPAGO_DEL_TAS_MES b WHERE ") +
            versionVigente(kInstrumentos, QStringLiteral("d")) + QStringLiteral(" AND ") +
            versionVigente(QStringLiteral("YQ_SUP_CAST_PPAGO_DELTA_TASA"), QStringLiteral("a")) +
            QStringLiteral(" AND b.FECHA_DESDE = a.FECHA_DESDE AND b.PORC_CAMBIO_DESDE = a.PORC_CAMBIO_DESDE"
                           " AND b.PORC_CAMBIO_HASTA = a.PORC_CAMBIO_HASTA"
                           " ORDER BY 1, 2, 3, 4, 5, 6"),
        Fecha_Proceso, Proceso);
    Reg.filas.clear();
    while (q.next()) {
        if (q.asDouble(5) == 0)
            continue;
        Reg.filas.push_back(
            {q.asString(0), q.asDouble(1), q.asDouble(2), q.asDouble(3), q.asDouble(4), q.asDouble(5)});
    }
}

void Busca_Prepagos_Por_Duration(const TPrepagoDuration& Reg, const QString& Instrumento, double fDuration,
                                 double& castigo, bool& Result, QString& sRango_Castigo) {
    castigo = 0;
    Result = false;
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == Instrumento && enRango(fDuration, f.meses_desde, f.meses_hasta, true)) {
            castigo = f.castigo;
            Result = true;
            sRango_Castigo = QStringLiteral(" Desde ") + numeroRegional(f.meses_desde) +
                             QStringLiteral(" Hasta ") + numeroRegional(f.meses_hasta);
            return;
        }
    }
}

void Busca_Prepagos_Por_SaldoInsoluto(const TPrepagoSaldoInsoluto& Reg, const QString& sInstrumento,
                                      double sSpreadTasaEmi, double fSaldoInsoluto, double& fAnos_Emi_Desde,
                                      double& fAnos_Emi_Hasta, double& fPtje_Pte_Desde,
                                      double& fPtje_Pte_Hasta, double& fSaldo_Desde, double& fSaldo_Hasta,
                                      double& fPtje_Prepago, bool& Result) {
    fAnos_Emi_Desde = fAnos_Emi_Hasta = fPtje_Pte_Desde = fPtje_Pte_Hasta = fSaldo_Desde = fSaldo_Hasta = 0;
    fPtje_Prepago = 0;
    Result = false;
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == sInstrumento &&
            enRango(sSpreadTasaEmi, f.Ptje_Pte_Desde, f.Ptje_Pte_Hasta, true) &&
            enRango(fSaldoInsoluto, f.Monto_Desde, f.Monto_Hasta, true)) {
            devuelve(f, fAnos_Emi_Desde, fAnos_Emi_Hasta, fPtje_Pte_Desde, fPtje_Pte_Hasta, fSaldo_Desde,
                     fSaldo_Hasta, fPtje_Prepago);
            Result = true;
            return;
        }
    }
}

void Busca_Prepagos_Por_PromedioEmision(
    const TPrepagoPromedioEmision& Reg, const ReferenciasPromedioEmision& ref, const QString& sInstrumento,
    const QString& sEmisor, const QString& sClasificacion, double fPlazo_al_vcto, double fTasa_Emision,
    double fDuration_mod_tasa_emi, double sSpreadTasaEmi, double& fMontoPromedio, double& fAnos_Emi_Desde,
    double& fAnos_Emi_Hasta, double& fPtje_Pte_Desde, double& fPtje_Pte_Hasta, double& fMontoemi_Desde,
    double& fMontoemi_Hasta, double& fPtje_Prepago, double& Tasa, bool& Result) {
    fMontoPromedio = fAnos_Emi_Desde = fAnos_Emi_Hasta = fPtje_Pte_Desde = fPtje_Pte_Hasta = 0;
    fMontoemi_Desde = fMontoemi_Hasta = fPtje_Prepago = Tasa = 0;
    Result = false;
    bool referencias = false;
    const QString anos = core::FormatGeneral(std::trunc(fPlazo_al_vcto), QLatin1Char('.'));
    for (const auto& f : Reg.filas) {
        if (f.Instrumento != sInstrumento)
            continue;
        if (!referencias) {
            referencias = true;
            double nro = 0;
            bool hay = false;
            Busca_Nro_Clasificacion_Riesgo(ref.nros, sClasificacion, nro, hay);
            double tasaMercado = 0;
            Busca_TasaMercado_por_Clasificacion_de_Riesgo(ref.tasasLetras, sInstrumento, nro, fPlazo_al_vcto,
                                                          tasaMercado, hay);
            if (!hay) {
                InsertaError(ref.errores,
                             QStringLiteral("No existe Tasa Mercado por Clasificación de Riesgo para ") +
                                 sClasificacion + QStringLiteral(" Instrumento:") + sInstrumento +
                                 QStringLiteral(" Plazo al Vcto de ") + anos + QStringLiteral(" años. "),
                             QStringLiteral("Busca Tasa Mercado por Clasificación de Riesgo / Plazo"),
                             QStringLiteral("Clasificación: ") + sClasificacion +
                                 QStringLiteral(" Instrumento: ") + sInstrumento +
                                 QStringLiteral(" Plazo al Vcto ") + anos + QStringLiteral(" años. "));
                return;
            }
            sSpreadTasaEmi =
                DM_Comun().Redondeo(2, (tasaMercado - fTasa_Emision) * fDuration_mod_tasa_emi * -1);
            Tasa = tasaMercado;
            Busca_MontoPromedioEmision(ref.montos, sEmisor, fMontoPromedio, Result);
            if (!Result) {
                InsertaError(ref.errores, QStringLiteral("Prepagos por monto promedio de creditos"),
                             QStringLiteral("Busca Monto Promedio "),
                             QStringLiteral("No existe Monto Promedio de Emisión para Emisor ") + sEmisor +
                                 QStringLiteral(" Instrumento ") + sInstrumento);
                return;
            }
            fMontoPromedio = DM_Comun().Redondeo(2, fMontoPromedio);
        }
        if (enRango(sSpreadTasaEmi, f.Ptje_Pte_Desde, f.Ptje_Pte_Hasta, true) &&
            enRango(fMontoPromedio, f.Monto_Desde, f.Monto_Hasta, true)) {
            devuelve(f, fAnos_Emi_Desde, fAnos_Emi_Hasta, fPtje_Pte_Desde, fPtje_Pte_Hasta, fMontoemi_Desde,
                     fMontoemi_Hasta, fPtje_Prepago);
            Result = true;
            return;
        }
    }
}

void Busca_Prepagos_Por_TasaSegunFuente(const TPrepagoTasaSegunFuente& Reg,
                                        const TPrepagoTasaEspeciales& Especiales,
                                        const TPrepagoTasaSegunFuente& Reg1, const QString& sFuente,
                                        const QString& sNemotecnico, double& fAnos_Emi_Desde,
                                        double& fAnos_Emi_Hasta, double& fValorTasa, bool& Result) {
    fAnos_Emi_Desde = fAnos_Emi_Hasta = fValorTasa = 0;
    Result = false;
    for (const auto* tabla : {&Reg, &Reg1}) {
        for (const auto& f : tabla->filas) {
            if (f.Fuente == sFuente && f.Nemotecnico == sNemotecnico) {
                fValorTasa = f.Valor;
                Result = true;
                break;
            }
        }
    }
    const bool deTasas = Result;
    for (const auto& f : Especiales.filas) {
        if (f.Nemotecnico == sNemotecnico) {
            fAnos_Emi_Desde = f.anos_emi_desde;
            fAnos_Emi_Hasta = f.anos_emi_hasta;
            if (!deTasas)
                fValorTasa = f.Ptje_Castigo;
            Result = true;
            return;
        }
    }
}

void Busca_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(const TPrepagoDeltaTasas& Reg,
                                                    const QString& sInstrumento, double fDelta_Tasas,
                                                    double fMesesPara_Prepago, double& Ptje_Castigo,
                                                    bool& Result, QString& sRango_Castigo) {
    Ptje_Castigo = 0;
    Result = parametros::buscaPorDeltaTasaYMeses(Reg.filas, sInstrumento, fDelta_Tasas, fMesesPara_Prepago,
                                                 Ptje_Castigo, sRango_Castigo);
}

}  // namespace tsa
