#include "tsa/engine/RateTables.h"

#include <cmath>

#include "core/db/DbError.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/ParameterTable.h"

namespace tsa {

using parametros::abre;
using parametros::enRango;

void InsertaError(const RegistroErrores& r, const QString& sRegistro, const QString& sModulo,
                  const QString& sDescripcion) {
    Mensajes_Procesos::Insertar_Registro_Errores(
        DM_Variables_Menu().sEmpresa_Usuario, r.sModulo_Ejecutado, r.dFecha_Hora_Servidor,
        DM_Variables_Menu().sidentidad_usuario, sRegistro, sModulo, sDescripcion);
}

namespace {

// Rows of a rate by two ranges; a rate of 0 is no row.
void cargaDosRangos(core::Query& q, TTasaDosRangos& Reg) {
    Reg.filas.clear();
    while (q.next()) {
        if (q.asDouble(6) == 0)
            continue;
        Reg.filas.push_back({q.asString(0), q.asDate(1), q.asDouble(2), q.asDouble(3), q.asDouble(4),
                             q.asDouble(5), q.asDouble(6)});
    }
}

void buscaDosRangos(const TTasaDosRangos& Reg, const QString& sInstrumento, double v1, double v2,
                    double& Desde1, double& Hasta1, double& Desde2, double& Hasta2, double& Tasa,
                    bool& Result) {
    Desde1 = Hasta1 = Desde2 = Hasta2 = Tasa = 0;
    Result = false;
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == sInstrumento && enRango(v1, f.Desde1, f.Hasta1, true) &&
            enRango(v2, f.Desde2, f.Hasta2, true)) {
            Desde1 = f.Desde1, Hasta1 = f.Hasta1, Desde2 = f.Desde2, Hasta2 = f.Hasta2, Tasa = f.Tasa;
            Result = true;
            return;
        }
    }
}

}  // namespace

void Carga_Tasa_Promedio_Otorgamiento(TDateTime Fecha_Proceso, const QString& Proceso,
                                      TTasaPromedioOtorgamiento& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT INSTRUMENTO, FECHA, ANOS_DESDE, ANOS_HASTA, VALOR_DESDE, VALOR_HASTA,"
                            " TASA FROM YQ_FIN_TASA_VALOR_PROMEDIO_DET"
                            " WHERE FECHA = :fecha_proceso AND PROCESO = :Proceso"),
             Fecha_Proceso, Proceso);
    cargaDosRangos(q, Reg);
}

void Carga_Nro_Clasificacion_Riesgo(TDateTime /*Fecha_Proceso*/, TNroClasifRiesgo& Reg) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(QStringLiteral("SELECT CODIGO, NRO_RIESGO FROM YQ_FIN_NRO_RIESGOS ORDER BY CODIGO"));
    Reg.filas.clear();
    while (q.next())
        Reg.filas.push_back({q.asString(0), q.asDouble(1)});
}

void Carga_TasaMercado_Letras(TDateTime Fecha_Proceso, const QString& Proceso,
                              const TNroClasifRiesgo& Reg_Nro, TTasaMercadoLetras& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT INSTRUMENTO, FECHA, CLASIFICACION, OPERACION, ANOS_DESDE, ANOS_HASTA,"
                            " TASA FROM YQ_FIN_TASA_DURATION WHERE FECHA = :fecha_proceso"
                            " AND PROCESO = :Proceso"
                            " ORDER BY INSTRUMENTO, CLASIFICACION, ANOS_DESDE, ANOS_HASTA"),
             Fecha_Proceso, Proceso);
    Reg.filas.clear();
    while (q.next()) {
        TTasaMercadoLetras::Fila f{q.asString(0), q.asDate(1),   q.asString(2), 0,
                                   q.asString(3), q.asDouble(4), q.asDouble(5), q.asDouble(6)};
        bool encontro = false;
        Busca_Nro_Clasificacion_Riesgo(Reg_Nro, f.Clasificacion, f.Nro_Clasificacion, encontro);
        Reg.filas.push_back(f);
    }
}

void Carga_MontoPromedioEmision(TDateTime Fecha_Proceso, const QString& sMon_Proces,
                                const RegistroErrores& errores, TMontoPromedioEmision& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT a.EMISOR, a.PROMEDIO_CREDITO, a.MON_PATRIMONIO FROM YQ_FIN_ESTADO_EMI a"
                            " WHERE a.FECHA_DESDE = (SELECT MAX(b.FECHA_DESDE) FROM YQ_FIN_ESTADO_EMI b"
                            "   WHERE b.EMISOR = a.EMISOR AND b.FECHA_DESDE <= :fecha_proceso"
                            "   AND (b.FECHA_HASTA IS NULL OR b.FECHA_HASTA >= :fecha_proceso))"),
             Fecha_Proceso, QString());
    Reg.filas.clear();
    while (q.next()) {
        const double promedio = q.asDouble(1);
        if (promedio == 0)
            continue;
        const QString emisor = q.asString(0);
        const QString moneda = q.asString(2);
        double valor = 0;
        QString modulo, texto;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(
            moneda, sMon_Proces, QStringLiteral("BC"), Fecha_Proceso, 1, valor, modulo, texto, ok);
        if (!ok) {
            valor = 0;
            InsertaError(errores, texto, QStringLiteral("Conversión de Monto Promedio de emisión "),
                         QStringLiteral("Monto Promedio de Emisión para Emisor ") + emisor +
                             QLatin1Char(' ') + moneda + QStringLiteral(" a ") + sMon_Proces +
                             QStringLiteral(" fecha: ") +
                             core::ToQDate(Fecha_Proceso).toString(QStringLiteral("dd/MM/yyyy")));
        }
        Reg.filas.push_back({emisor, promedio, promedio * 1000000.0 * valor});
    }
}

void Carga_Tasa_Reinversion_Anos(const QString& /*sOrigen_Llamada*/, TDateTime Fecha_Proceso,
                                 const QString& Proceso, TTasa_Reinversion_Anos& Reg) {
    Reg.filas.clear();
    Reg.cargada = true;
    try {
        core::Query q = abre(QStringLiteral("SELECT MAX(FECHA_DESDE) FROM YQ_SUP_CAST_TASA_REINVERSION"
                                            " WHERE FECHA_DESDE <= :fecha_proceso AND PROCESO = :Proceso"
                                            " AND (FECHA_HASTA >= :fecha_proceso OR FECHA_HASTA IS NULL)"),
                             Fecha_Proceso, Proceso);
        const TDateTime desde = q.next() ? q.asDate(0) : 0;
        q.finish();
        q.prepare(QStringLiteral(
            "SELECT ANOS_DESDE, ANOS_HASTA, TASA FROM YQ_SUP_CAST_TASA_REINVERSION"
            " WHERE FECHA_DESDE = :desde AND PROCESO = :Proceso ORDER BY ANOS_DESDE, ANOS_HASTA"));
        q.bindDate(QStringLiteral(":desde"), desde);
        q.bind(QStringLiteral(":Proceso"), Proceso);
        q.exec();
        while (q.next())
            Reg.filas.push_back({q.asDouble(0), q.asDouble(1), q.asDouble(2)});
    } catch (const core::DbError&) {
        // A table that cannot be read gives no rate at all, never a stale one.
        Reg.filas.assign(2, TTasa_Reinversion_Anos::Fila{});
    }
}

void Carga_Tasa_Deuda_Garantia(TDateTime Fecha_Proceso, const QString& Proceso, TTasaDeudaGarantia& Reg) {
    core::Query q =
        abre(QStringLiteral("SELECT INSTRUMENTO, FECHA, DIAS_DESDE, DIAS_HASTA, VALOR_DESDE, VALOR_HASTA,"
                            " TASA FROM YQ_SUP_MATRIZ_DEUDA_GARANT_DET WHERE PROCESO = :Proceso"
                            " AND FECHA = (SELECT MAX(m.FECHA) FROM YQ_SUP_MATRIZ_DEUDA_GARANT_DET m"
                            "   WHERE m.FECHA <= :fecha_proceso AND m.PROCESO = :Proceso)"),
             Fecha_Proceso, Proceso);
    cargaDosRangos(q, Reg);
}

void Busca_Tasa_Promedio_Otorgamiento(const TTasaPromedioOtorgamiento& Reg, const QString& sInstrumento,
                                      double fPlazo_en_anos, double fSaldoInsoluto, double& Anos_Desde,
                                      double& Anos_Hasta, double& Valor_Desde, double& Valor_Hasta,
                                      double& Tasa, bool& Result) {
    buscaDosRangos(Reg, sInstrumento, fPlazo_en_anos, fSaldoInsoluto, Anos_Desde, Anos_Hasta, Valor_Desde,
                   Valor_Hasta, Tasa, Result);
}

void Busca_Nro_Clasificacion_Riesgo(const TNroClasifRiesgo& Reg, const QString& Clasificacion,
                                    double& fNroClasif, bool& Result) {
    fNroClasif = 0;
    Result = false;
    for (const auto& f : Reg.filas) {
        if (f.Clasificacion == Clasificacion) {
            fNroClasif = f.Numero;
            Result = true;
            return;
        }
    }
}

namespace {
bool cumpleRango(const QString& operacion, double pedido, double fila) {
    const QString op = operacion.trimmed();
    if (op == QLatin1String("<"))
        return pedido < fila;
    if (op == QLatin1String("<="))
        return pedido <= fila;
    if (op == QLatin1String(">"))
        return pedido > fila;
    if (op == QLatin1String(">="))
        return pedido >= fila;
    if (op == QLatin1String("="))
        return pedido == fila;
    return false;
}
}  // namespace

void Busca_TasaMercado_por_Clasificacion_de_Riesgo(const TTasaMercadoLetras& Reg, const QString& Instrumento,
                                                   double NroClasif, double fPlazo_al_vcto,
                                                   double& fValorTasa, bool& Result) {
    fValorTasa = 0;
    Result = false;
    bool clasifica = false;
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == Instrumento && cumpleRango(f.Operacion, NroClasif, f.Nro_Clasificacion)) {
            clasifica = true;
        }
        if (clasifica && f.Anos_Desde <= fPlazo_al_vcto &&
            (fPlazo_al_vcto <= f.Anos_Hasta || f.Anos_Hasta == 0)) {
            fValorTasa = f.Tasa;
            Result = true;
            return;
        }
    }
}

void Busca_MontoPromedioEmision(const TMontoPromedioEmision& Reg, const QString& sEmisor,
                                double& fMontoPromedio, bool& Result) {
    fMontoPromedio = 0;
    Result = false;
    for (const auto& f : Reg.filas) {
        if (f.Emisor == sEmisor) {
            fMontoPromedio = f.Promedio_Convertido;
            Result = true;
            return;
        }
    }
}

void Busca_Tasa_Reinversion_Anos(const TTasa_Reinversion_Anos& Reg, double fAnos, double& fTasa_Reinversion,
                                 bool& bExisteTasa) {
    bExisteTasa = false;
    if (!Reg.cargada)
        return;
    fTasa_Reinversion = 0;
    for (const auto& f : Reg.filas) {
        if (f.Anos_Desde < fAnos && fAnos <= f.Anos_Hasta) {
            fTasa_Reinversion = f.Tasa;
            bExisteTasa = true;
            return;
        }
    }
}

void Busca_Tasa_Deuda_Garantia(const TTasaDeudaGarantia& Reg, const QString& sInstrumento,
                               double fDias_Morosidad, double fSaldoInsoluto, double& Dias_Desde,
                               double& Dias_Hasta, double& Valor_Desde, double& Valor_Hasta, double& Tasa,
                               bool& Result) {
    buscaDosRangos(Reg, sInstrumento, fDias_Morosidad, DM_Comun().Redondeo(8, fSaldoInsoluto), Dias_Desde,
                   Dias_Hasta, Valor_Desde, Valor_Hasta, Tasa, Result);
}

void obtiene_tasa_reinversion_cbr(const QString& sEscenario_TRe, TDateTime dfecha_Proceso,
                                  QString& sPorcentaje_TSA, QString& sTasa_Base_TSA) {
    sPorcentaje_TSA = QStringLiteral("0");
    sTasa_Base_TSA.clear();
    core::Query q = abre(QStringLiteral("SELECT TASA_REINVERSION, TASA_BASE FROM YQ_SUP_CBR_TASA_REINVERSION"
                                        " WHERE FECHA_DESDE <= :fecha_proceso"
                                        " AND (FECHA_HASTA >= :fecha_proceso OR FECHA_HASTA IS NULL)"
                                        " AND PROCESO = :Proceso"),
                         dfecha_Proceso, sEscenario_TRe);
    if (q.next() && !q.asString(1).trimmed().isEmpty()) {
        sPorcentaje_TSA = q.asString(0);
        sTasa_Base_TSA = q.asString(1);
    }
}

}  // namespace tsa
