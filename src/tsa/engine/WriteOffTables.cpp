// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/engine/WriteOffTables.h"

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/ParameterTable.h"

namespace tsa {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}
using parametros::abre;
using parametros::enRango;
using parametros::versionVigente;

}  // namespace

void Carga_Castigos_ClasifDuration_New(TDateTime Fecha_Proceso, const QString& sProceso,
                                       TCastigosClasif_DurationNew& Reg) {
    // The duration matrix has no end of validity: its latest start counts even when expired.
    core::Query q =
        abre(QStringLiteral(
                 "SELECT a.INSTRUMENTO, b.TIPO_CLASIF, b.DURATION_DESDE, b.DURATION_HASTA, c.CLASIF_RIESGO, "
                 "c.PTJE_CASTIGO"
                 " FROM YQ_SUP_CAST_DEFGEN_INST a, YQ_SUP_CAS_CLARIESGO b, YQ_SUP_CAS_CLARIESGO_DET c"
                 " WHERE a.FECHA_DESDE <= :fecha_proceso"
                 " AND a.FECHA_DESDE = (SELECT MAX(x.FECHA_DESDE) FROM YQ_SUP_CAST_DEFGEN_INST x"
                 "   WHERE x.FECHA_DESDE <= :fecha_proceso AND x.PROCESO = :Proceso)"
                 " AND (a.FECHA_HASTA >= :fecha_proceso OR a.FECHA_HASTA IS NULL) AND a.PROCESO = :Proceso"
                 " AND b.FECHA_DESDE <= :fecha_proceso"
                 " AND b.FECHA_DESDE = (SELECT MAX(y.FECHA_DESDE) FROM YQ_SUP_CAS_CLARIESGO y"
                 "   WHERE y.FECHA_DESDE <= :fecha_proceso AND y.PROCESO = :Proceso)"
                 " AND b.PROCESO = :Proceso"
                 " AND c.FECHA_DESDE = b.FECHA_DESDE AND c.TIPO_CLASIF = b.TIPO_CLASIF"
                 " AND c.DURATION_DESDE = b.DURATION_DESDE AND c.PROCESO = b.PROCESO"
                 " ORDER BY a.INSTRUMENTO, b.TIPO_CLASIF, b.DURATION_DESDE, c.CLASIF_RIESGO"),
             Fecha_Proceso, sProceso);
    Reg.filas.clear();
    while (q.next()) {
        if (q.asString(4).isEmpty()) {
            continue;
        }
        Reg.filas.push_back(
            {q.asString(0), q.asString(1), q.asDouble(2), q.asDouble(3), q.asString(4), q.asDouble(5)});
    }
}

void Carga_Castigos_Por_Morosidad(TDateTime Fecha_Proceso, const QString& sProceso, TCastigosMorosidad& Reg) {
    core::Query q = abre(
        QStringLiteral("SELECT t.INSTRUMENTO, t.MESES_DESDE, t.MESES_HASTA, t.PTJE_CASTIGO, t.VALOR_ASIGNA"
                       " FROM YQ_SUP_CAST_MOROSIDAD t WHERE ") +
            versionVigente(QStringLiteral("YQ_SUP_CAST_MOROSIDAD"), QStringLiteral("t")) +
            QStringLiteral(" ORDER BY t.INSTRUMENTO, t.MESES_DESDE, t.MESES_HASTA"),
        Fecha_Proceso, sProceso);
    Reg.filas.clear();
    while (q.next()) {
        Reg.filas.push_back({q.asString(0), q.asDouble(1), q.asDouble(2), q.asDouble(3), q.asString(4)});
    }
}

void Carga_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(TDateTime Fecha_Proceso, const QString& sProceso,
                                                           TCastigosMorosidadDeuGtia& Reg) {
    core::Query q = abre(
        QStringLiteral(
            "SELECT t.INSTRUMENTO, t.PORC_CAMBIO_DESDE, t.PORC_CAMBIO_HASTA, t.MESES_DESDE, t.MESES_HASTA,"
            " t.PTJE_CASTIGO FROM YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D t WHERE ") +
            versionVigente(QStringLiteral("YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D"), QStringLiteral("t")) +
            QStringLiteral(" ORDER BY t.INSTRUMENTO, t.PORC_CAMBIO_DESDE, t.PORC_CAMBIO_HASTA, t.MESES_DESDE,"
                           " t.MESES_HASTA, t.PTJE_CASTIGO"),
        Fecha_Proceso, sProceso);
    Reg.filas.clear();
    while (q.next()) {
        if (q.asDouble(5) == 0) {
            continue;
        }
        Reg.filas.push_back(
            {q.asString(0), q.asDouble(1), q.asDouble(2), q.asDouble(3), q.asDouble(4), q.asDouble(5)});
    }
}

void Busca_Castigos_ClasifDuration_New(const TCastigosClasif_DurationNew& Reg, const QString& Instrumento,
                                       const QString& tipo_Clasif, const QString& Clasificacion,
                                       double fDuration_TasaEmi, double& castigo, bool& Result) {
    castigo = 0;
    Result = false;
    QString clasif = Clasificacion;
    const QString recortada = clasif.trimmed();
    if (recortada.isEmpty() || recortada == QLatin1String("E") || recortada == QLatin1String("S/C")) {
        clasif = QStringLiteral("CCC");
    }
    const QString tipo = tipo_Clasif.trimmed().isEmpty() ? QStringLiteral("L") : tipo_Clasif;
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == Instrumento && f.Tipo_Clasif == tipo &&
            enRango(fDuration_TasaEmi, f.Duration_Desde, f.Duration_Hasta, false) &&
            f.Clasificacion == clasif) {
            castigo = f.Ptje_Castigo;
            Result = true;
            return;
        }
    }
}

namespace {
const TCastigosMorosidad::Fila* filaMorosidad(const TCastigosMorosidad& Reg, const QString& Instrumento,
                                              double fCupones_Impagos) {
    for (const auto& f : Reg.filas) {
        if (f.Instrumento == Instrumento && enRango(fCupones_Impagos, f.mes_desde, f.mes_hasta, true)) {
            return &f;
        }
    }
    return nullptr;
}
}  // namespace

void Busca_Castigos_Por_Morosidad(const TCastigosMorosidad& Reg, const QString& Instrumento,
                                  double fCupones_Impagos, double& castigo, bool& Result) {
    const auto* f = filaMorosidad(Reg, Instrumento, fCupones_Impagos);
    castigo = f ? f->castigo : 0;
    Result = f != nullptr;
}

void Busca_Valor_Por_Morosidad(const TCastigosMorosidad& Reg, const QString& Instrumento,
                               double fCupones_Impagos, QString& valor_asigna, bool& Result) {
    const auto* f = filaMorosidad(Reg, Instrumento, fCupones_Impagos);
    valor_asigna = f ? f->valor_asigna : QString();
    Result = f != nullptr;
}

void Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(const TCastigosMorosidadDeuGtia& Reg,
                                                           const QString& sInstrumento, double fDelta_Tasas,
                                                           double fMesesPara_Castigo, double& Ptje_Castigo,
                                                           bool& Result, QString& sRango_Castigo) {
    Ptje_Castigo = 0;
    Result = parametros::buscaPorDeltaTasaYMeses(Reg.filas, sInstrumento, fDelta_Tasas, fMesesPara_Castigo,
                                                 Ptje_Castigo, sRango_Castigo);
}

void Existe_Instrumento_Morosidad_Deuda_Garantia(const QString& sProceso, const QString& sInstrumento,
                                                 TDateTime Fecha_Proceso, bool& Result) {
    core::Query q(db());
    q.prepare(QStringLiteral(
        "SELECT INSTRUMENTO FROM YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D WHERE FECHA_DESDE <= :fecha_proceso"
        " AND (FECHA_HASTA >= :fecha_proceso OR FECHA_HASTA IS NULL) AND PROCESO = :Proceso"
        " AND INSTRUMENTO = :Instrumento"));
    q.bindDate(QStringLiteral(":fecha_proceso"), Fecha_Proceso);
    q.bind(QStringLiteral(":Proceso"), sProceso);
    q.bind(QStringLiteral(":Instrumento"), sInstrumento);
    q.exec();
    Result = q.next() && !q.isNull(0);
}

}  // namespace tsa
