// Implicit issue dates from the rules of YQ_FIN_NEM_EMI_DEF, and the maturity that follows.

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/ImplicitIssueCaches.h"
#include "core/Rounding.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/FlowReuseRoutines.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"

void FlowReuseRoutines::Elemento_Fecha(const QString& sReferencia, double fAntes_Despues,
                                       const TRegistro_Fechas& Reg_Fechas, std::uint16_t& wElemento,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    implicit_issue::Elemento_Fecha(sReferencia, fAntes_Despues, Reg_Fechas, wElemento, sModulo_Err,
                                   sString_Err, Result);
}

void FlowReuseRoutines::Obtiene_Fecha_Emision_Implicita(const QString& sNemotecnico,
                                                        const TRegistro_Fechas& Reg_Fechas,
                                                        TDateTime& dFecha_Emision_Implicita,
                                                        QString& sModulo_Err, QString& sString_Err,
                                                        bool& Result) {
    // The rule is read as the cache of the rules reads it, so both derive the same date.
    core::Query q = caches::prepareQuery(
        QStringLiteral("SELECT Dia, Mes, Ano, Dia_Refer, Mes_Refer, Ano_Refer, Dia_Ant_Des, Mes_Ant_Des,"
                       "       Ano_Ant_Des"
                       "  FROM YQ_FIN_NEM_EMI_DEF WHERE Codigo_Nemotecnico = :nemotecnico"));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.exec();
    implicit_issue::Rule rule;
    if (q.next()) {
        rule = implicit_issue::readRule(q, 0);
    }
    q.finish();
    implicit_issue::deriveIssueDate(rule, Reg_Fechas,
                                    QStringLiteral("Fecha de Compra no valida, para en emisión implicita"),
                                    dFecha_Emision_Implicita, sModulo_Err, sString_Err, Result);
}

void FlowReuseRoutines::Emision_Implicita(const QString& sNemotecnico, const QString& sEmisor,
                                          const QString& sInstrumento, const QString& sSerie,
                                          const TRegistro_Fechas& Registro_Fechas,
                                          const QString& sDescriptor_Cargado, TDateTime& dFecha_Emision,
                                          TDateTime& dFecha_Vencimiento, TReg_descriptor& RegDes,
                                          QString& sModulo_Error, QString& sString_Error, bool& Result) {
    implicitIssue(sNemotecnico, sEmisor, sInstrumento, sSerie, nullptr, Registro_Fechas, sDescriptor_Cargado,
                  dFecha_Emision, dFecha_Vencimiento, RegDes, sModulo_Error, sString_Error, Result);
}

void FlowReuseRoutines::Emision_Implicita_Vig(const QString& sNemotecnico, const QString& sEmisor,
                                              const QString& sInstrumento, const QString& sSerie,
                                              TDateTime dFecha_Vig, const TRegistro_Fechas& Registro_Fechas,
                                              const QString& sDescriptor_Cargado, TDateTime& dFecha_Emision,
                                              TDateTime& dFecha_Vencimiento, TReg_descriptor& RegDes,
                                              QString& sModulo_Error, QString& sString_Error, bool& Result) {
    implicitIssue(sNemotecnico, sEmisor, sInstrumento, sSerie, &dFecha_Vig, Registro_Fechas,
                  sDescriptor_Cargado, dFecha_Emision, dFecha_Vencimiento, RegDes, sModulo_Error,
                  sString_Error, Result);
}

void FlowReuseRoutines::implicitIssue(const QString& sNemotecnico, const QString& sEmisor,
                                      const QString& sInstrumento, const QString& sSerie,
                                      const TDateTime* dFecha_Vig, const TRegistro_Fechas& Registro_Fechas,
                                      const QString& sDescriptor_Cargado, TDateTime& dFecha_Emision,
                                      TDateTime& dFecha_Vencimiento, TReg_descriptor& RegDes,
                                      QString& sModulo_Error, QString& sString_Error, bool& Result) {
    const bool fromCaches = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
    if (fromCaches) {
        DM_FuncionesMemory().Obtiene_Fecha_Emision_Implicita_Mem(
            sNemotecnico, Registro_Fechas, dFecha_Emision, sModulo_Error, sString_Error, Result);
    } else {
        Obtiene_Fecha_Emision_Implicita(sNemotecnico, Registro_Fechas, dFecha_Emision, sModulo_Error,
                                        sString_Error, Result);
    }
    if (!Result) {
        return;
    }

    if (sDescriptor_Cargado != QLatin1String("SI")) {
        if (fromCaches && dFecha_Vig) {
            DM_FuncionesMemory().Carga_Descriptor_Vig_Mem(sEmisor, sInstrumento, sSerie, *dFecha_Vig, RegDes,
                                                          sModulo_Error, sString_Error, Result);
        } else if (fromCaches) {
            DM_FuncionesMemory().Carga_Descriptor_Mem(sEmisor, sInstrumento, sSerie, RegDes, sModulo_Error,
                                                      sString_Error, Result);
        } else if (dFecha_Vig) {
            DM_ComunInversiones().Carga_Descriptor_Vig(sEmisor, sInstrumento, sSerie, *dFecha_Vig, RegDes,
                                                       sModulo_Error, sString_Error, Result);
        } else {
            DM_ComunInversiones().Carga_Descriptor(sEmisor, sInstrumento, sSerie, RegDes, sModulo_Error,
                                                   sString_Error, Result);
        }
        if (!Result) {
            return;
        }
    }

    // The whole term in months, from the issue.
    const auto whole = [](double value) { return static_cast<std::uint16_t>(core::RoundHalfEven(value)); };
    TdmComunInversiones& comun = DM_ComunInversiones();
    if (!comun.siguiente_periodo(
            sNemotecnico, RegDes.TIPO_VENCIMIENTO, static_cast<int>(core::RoundHalfEven(RegDes.NRO_CUPONES)),
            whole(RegDes.DIA_VENCIMIENTO), whole(RegDes.PERIODO_PAGO * RegDes.NRO_CUPONES),
            RegDes.TASA_FLOTANTE, dFecha_Emision)) {
        sModulo_Error = QStringLiteral("Fecha de Emisión Implicita");
        sString_Error = QStringLiteral("Error en determinación de fecha vencimiento");
        Result = false;
        return;
    }
    dFecha_Vencimiento = comun.dFecha_Siguiente_Periodo;
    Result = true;
}
