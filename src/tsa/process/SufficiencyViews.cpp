#include "tsa/process/SufficiencyViews.h"

#include <QMap>

#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/MonthlyBuckets.h"
#include "tsa/reports/BaseRate.h"

namespace tsa {

QString tituloSuficiencia(PaginaSuficiencia pagina) {
    switch (pagina) {
        case PaginaSuficiencia::Normativo:
            return QStringLiteral("Suficiencia de Activos - Normativo");
        case PaginaSuficiencia::SinCastigos:
            return QStringLiteral("Suficiencia de Activos - Sin Castigos");
        case PaginaSuficiencia::CastigoDefault:
            return QStringLiteral("Suficiencia de Activos - Castigos por Default");
        case PaginaSuficiencia::CastigoPrepago:
            return QStringLiteral("Suficiencia de Activos - Castigos por Prepago");
    }
    return {};
}

namespace {

// The page's penalised asset amount of a month.
QString columnaCastigada(PaginaSuficiencia pagina) {
    switch (pagina) {
        case PaginaSuficiencia::Normativo:
            return QStringLiteral("a.ACTIVO");
        case PaginaSuficiencia::SinCastigos:
            return QStringLiteral("SUM(b.VALOR_FLUJO_ORIGINAL_MC)");
        case PaginaSuficiencia::CastigoDefault:
            return QStringLiteral(
                "SUM(b.VALOR_FLUJO_ORIGINAL_MC) - SUM(b.MONTO_MOROSIDAD) - SUM(b.MONTO_DEFAULT_GENERAL)");
        case PaginaSuficiencia::CastigoPrepago:
            return QStringLiteral(
                "SUM(b.VALOR_FLUJO_ORIGINAL_MC) - SUM(b.MONTO_PREPAGO_GENERAL) - "
                "SUM(b.MONTO_PREPAGO_SALINSOL)"
                " - SUM(b.MONTO_PREPAGO_PROMEMI) - SUM(b.MONTO_PREPAGO_PROMPREPAG) + SUM(b.MONTO_PREPAGO)");
    }
    return {};
}

// What reading a page shares: where its months are and how it counts them.
struct LecturaSuficiencia {
    PaginaSuficiencia pagina;
    bool cbr;
    QString resumen;    // the run's buckets
    QString enProceso;  // the process condition of a risk-based capital run
    bool normativo() const { return pagina == PaginaSuficiencia::Normativo; }
    bool sinCastigos() const { return pagina == PaginaSuficiencia::SinCastigos; }
};

// Adds a row of the run to its month.
void sumaAlMes(const LecturaSuficiencia& l, const FilaSuficiencia& f, FilaSuficiencia& m) {
    const double interes = m.Interes + f.Interes;
    m.Mes = f.Mes;
    m.Monto_Pasivo += f.Monto_Pasivo;
    m.Monto_Activo += f.Monto_Activo;
    m.Monto_Activo_Castigado += f.Monto_Activo_Castigado;
    m.Diferencia += l.normativo()
                        ? f.Diferencia
                        : (l.sinCastigos() ? f.Monto_Activo : f.Monto_Activo_Castigado) - f.Monto_Pasivo;
    m.Interes = interes;
    m.Monto_Acumulado += f.Monto_Acumulado;
    m.Flujos_Disponibles += f.Flujos_Disponibles;
    m.tasa_descuento += f.tasa_descuento;
}

// The normative page's sufficiency and rate of return, as the run stored them in bucket 1.
void leeTotalesDelProceso(const LecturaSuficiencia& l, TDateTime fecha, const QString& proceso,
                          VistaSuficiencia& v) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Suficiencia, tir FROM %1 a WHERE a.FECHA_PROCESO = :fecha AND a.TRAMO = 1%2")
            .arg(l.resumen, l.enProceso));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    if (l.cbr)
        q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    if (q.next()) {
        v.suficiencia = q.asDouble(0);
        v.tir = q.asDouble(1);
    }
}

}  // namespace

VistaSuficiencia Seleccion_Suficiencia(PaginaSuficiencia pagina, TDateTime fecha, bool cbr,
                                       const QString& proceso) {
    const LecturaSuficiencia l{
        pagina, cbr, cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCRES") : QStringLiteral("YQ_SUP_TSA_FLUJOS_RES"),
        cbr ? QStringLiteral(" AND a.PROCESO = :proceso") : QString()};
    const QString flujos =
        cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_NEW") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_NEW");
    const QString castigado = columnaCastigada(pagina);
    const bool normativo = l.normativo();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
                  "SELECT a.TRAMO, a.PASIVO, SUM(b.VALOR_FLUJO_ORIGINAL_MC), %1, a.DIFERENCIA, a.INTERES,"
                  " a.ACUMULADO, a.FLUJOS_DISPONIBLES, a.TASA_REINVERSION"
                  " FROM %2 a LEFT JOIN %3 b ON b.FECHA_PROCESO = a.FECHA_PROCESO AND b.TRAMO = a.TRAMO%4"
                  " WHERE a.FECHA_PROCESO = :fecha%5%6"
                  " GROUP BY a.TRAMO, a.PASIVO, a.ACTIVO, a.DIFERENCIA, a.INTERES, a.ACUMULADO,"
                  " a.FLUJOS_DISPONIBLES, a.TASA_REINVERSION ORDER BY a.TRAMO")
                  .arg(castigado, l.resumen, flujos,
                       cbr ? QStringLiteral(" AND b.PROCESO = a.PROCESO") : QString(), l.enProceso,
                       normativo ? QStringLiteral(" AND a.INTERES > 0") : QString()));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    if (cbr)
        q.bind(QStringLiteral(":proceso"), proceso);
    q.exec();
    // One row per month of the page, months in order.
    QMap<double, FilaSuficiencia> meses;
    double vpPasivos = 0, vpActivos = 0;
    while (q.next()) {
        FilaSuficiencia f;
        f.Mes = q.asDouble(0);
        f.Monto_Pasivo = q.asDouble(1);
        f.Monto_Activo = q.asDouble(2);
        f.Monto_Activo_Castigado = pagina == PaginaSuficiencia::SinCastigos ? f.Monto_Activo : q.asDouble(3);
        f.Diferencia = normativo ? q.asDouble(4) : 0;
        f.Interes = q.asDouble(5);
        f.Monto_Acumulado = q.asDouble(6);
        f.Flujos_Disponibles = q.asDouble(7);
        f.tasa_descuento = q.asDouble(8);
        const double activo =
            pagina == PaginaSuficiencia::SinCastigos ? f.Monto_Activo : f.Monto_Activo_Castigado;
        // A month without its discount factor adds nothing to the present values.
        if (f.Interes != 0) {
            vpPasivos += f.Monto_Pasivo / f.Interes;
            vpActivos += activo / f.Interes;
        }
        sumaAlMes(l, f, meses[f.Mes]);
    }
    VistaSuficiencia v;
    for (FilaSuficiencia m : meses) {
        if (m.Interes != 0) {
            m.Valor_Presente_Pasivo = m.Monto_Pasivo / m.Interes;
            m.Valor_Presente_Activo =
                (pagina == PaginaSuficiencia::SinCastigos ? m.Monto_Activo : m.Monto_Activo_Castigado) /
                m.Interes;
        }
        v.filas << m;
    }
    v.vpPasivos = vpPasivos;
    v.vpActivos = vpActivos;
    if (normativo) {
        leeTotalesDelProceso(l, fecha, proceso, v);
    } else if (!v.filas.isEmpty()) {
        v.suficiencia = v.vpActivos - v.vpPasivos;
        v.tir = Calcula_TIR(v.filas, fecha);
    }
    return v;
}

double Calcula_TIR(const QVector<FilaSuficiencia>& filas, TDateTime fecha) {
    QString codigo;
    DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), QStringLiteral("TASA_BASE"), codigo);
    const BaseTasaTramos base = baseTasaDe(codigo);
    const TTasa_Reinversion_Anos sinTabla;
    const Tramificacion t(fecha, base, sinTabla);
    std::vector<std::pair<double, double>> meses;  // days from the process date, difference
    for (const FilaSuficiencia& f : filas) {
        if (f.Mes == 0)
            continue;
        TDateTime dia = 0;
        ObtieneFechaPorTramo(core::DateOf(fecha), static_cast<int>(f.Mes), dia);
        meses.emplace_back(t.dias(core::DateOf(fecha), dia), f.Diferencia);
    }
    return t.tasaQueAnula(meses, 8);
}

}  // namespace tsa
