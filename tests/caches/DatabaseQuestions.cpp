#include "DatabaseQuestions.h"

#include <utility>

#include "core/Rounding.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace test {

namespace {

core::Query run(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q;
}

QString iso(TDateTime d) {
    return core::ToIsoText(core::DateOf(d));
}

}  // namespace

QString periodicUnits(std::initializer_list<PeriodicUnit> units) {
    QString sql;
    for (const PeriodicUnit& u : units) {
        sql +=
            QStringLiteral(
                "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION,"
                " UNIDAD_MEDIDA_MON) VALUES ('%1', '%2', '%3', 'TIEMPO', '%4');")
                .arg(QString::fromUtf8(u.Cod_Moneda), QString::fromUtf8(u.Tipo_Moneda),
                     QString::fromUtf8(u.Unidad_Conversion), QString::fromUtf8(u.Unidad_Medida));
    }
    return sql;
}

QString dbEquivalencia(const QString& proceso, const QString& objeto, const QString& sistema,
                       TDateTime fecha) {
    core::Query q =
        run(QStringLiteral("SELECT Codigo_Equiv FROM YQ_SYS_EQUIVALEN a"
                           " WHERE Codigo_Proceso = :p AND Codigo_Objeto = :o AND Codigo_Sistema = :s"
                           "   AND Fecha_Desde <= :f1 AND (Fecha_Hasta >= :f2 OR Fecha_Hasta IS NULL)"
                           "   AND Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_SYS_EQUIVALEN b"
                           "                       WHERE b.Codigo_Proceso = a.Codigo_Proceso"
                           "                         AND b.Codigo_Objeto = a.Codigo_Objeto"
                           "                         AND b.Codigo_Sistema = a.Codigo_Sistema"
                           "                         AND b.Fecha_Desde <= :f3"
                           "                         AND (b.Fecha_Hasta >= :f4 OR b.Fecha_Hasta IS NULL))"),
            {{":p", proceso},
             {":o", objeto},
             {":s", sistema},
             {":f1", iso(fecha)},
             {":f2", iso(fecha)},
             {":f3", iso(fecha)},
             {":f4", iso(fecha)}});
    return q.next() ? q.asString(0).trimmed() : QString();
}

void dbRangoTasaMercado(const QString& instrumento, const QString& nemotecnico, TDateTime fecha,
                        double& inferior, double& superior) {
    const QString valid =
        QStringLiteral(" AND Fecha_Desde <= :f1 AND (Fecha_Hasta >= :f2 OR Fecha_Hasta IS NULL)");
    const std::pair<QString, core::Params> passes[] = {
        {QStringLiteral("Instrumento = :i AND Nemotecnico = :n"), {{":i", instrumento}, {":n", nemotecnico}}},
        {QStringLiteral("Nemotecnico = :n AND (Instrumento IS NULL OR Instrumento = ' ')"),
         {{":n", nemotecnico}}},
        {QStringLiteral("Instrumento = :i AND (Nemotecnico IS NULL OR Nemotecnico = ' ')"),
         {{":i", instrumento}}},
    };
    for (const auto& [condition, params] : passes) {
        core::Params all = params;
        all.append({QStringLiteral(":f1"), iso(fecha)});
        all.append({QStringLiteral(":f2"), iso(fecha)});
        core::Query q =
            run(QStringLiteral("SELECT Valor_Inicial, Valor_Final FROM YQ_FIN_RANGO_TASA WHERE ") +
                    condition + valid,
                all);
        if (q.next()) {
            inferior = q.asDouble(0);
            superior = q.asDouble(1);
            return;
        }
    }
}

double dbTasaInstrumento(const QString& instrumento, TDateTime calculo, TDateTime vencimiento,
                         const QString& origen, QString& tipo) {
    core::Query dates = run(QStringLiteral("SELECT MAX(Fecha) FROM YQ_FIN_FECHA_TRAMO"
                                           " WHERE Codigo = :c AND Origen = :o AND Fecha <= :f"),
                            {{":c", instrumento}, {":o", origen}, {":f", iso(calculo)}});
    if (!dates.next() || dates.isNull(0)) {
        return 0;
    }
    const QString curveDate = dates.asString(0);
    const double days = vencimiento > calculo ? vencimiento - calculo : 0;
    const double term = static_cast<double>(core::RoundHalfEven(days));
    core::Query bands =
        run(QStringLiteral("SELECT Dias_desde, Dias_hasta, Valor, Tipo FROM YQ_FIN_VALOR_TRAMO"
                           " WHERE Codigo = :c AND Origen = :o AND Fecha = :f ORDER BY Dias_desde"),
            {{":c", instrumento}, {":o", origen}, {":f", curveDate}});
    double rate = 0;
    while (bands.next()) {
        if (bands.asDouble(0) <= term && term <= bands.asDouble(1)) {
            rate = bands.asDouble(2);
            tipo = bands.asString(3);
        }
    }
    return rate;
}

double dbTirMra(const QString& codigo, TDateTime vencimiento, TDateTime calculo, QString& origen,
                QString& tipo) {
    const TDateTime day = core::DateOf(calculo);
    const TDateTime curveDate = day == core::EndOfMonth(day) ? day : core::StartOfMonth(day) - 1;
    const double key = vencimiento > day ? vencimiento - day : 0;
    const bool any = origen == QLatin1String("MUL-ORIGEN");
    core::Query q =
        run(QStringLiteral("SELECT Dias_desde, Dias_hasta, Valor, Tipo, Origen FROM YQ_FIN_VALOR_TRAMO"
                           " WHERE Codigo = :c AND Fecha = :f AND (Origen = :o OR :any = 1)"
                           " ORDER BY Origen, Dias_desde"),
            {{":c", codigo}, {":f", iso(curveDate)}, {":o", origen}, {":any", any ? 1 : 0}});
    while (q.next()) {
        if (q.asDouble(0) <= key && key <= q.asDouble(1)) {
            tipo = q.asString(3);
            origen = q.asString(4);
            return q.asDouble(2);
        }
    }
    return 0;
}

bool dbTasaMercado(const QString& nemotecnico, TDateTime fecha, QString& origen, double& tasa) {
    const bool any = origen == QLatin1String("MUL-ORIGEN");
    core::Query q =
        run(QStringLiteral("SELECT Valor, Origen FROM YQ_FIN_TASA_MERCAD"
                           " WHERE Codigo_Nemotecnico = :n AND Fecha = :f AND (Origen = :o OR :any = 1)"
                           " ORDER BY Origen"),
            {{":n", nemotecnico}, {":f", iso(fecha)}, {":o", origen}, {":any", any ? 1 : 0}});
    if (!q.next()) {
        return false;
    }
    tasa = q.asDouble(0);
    origen = q.asString(1);
    return true;
}

bool dbProyPrecio(const QString& tipoProceso, double& cantidad, QString& unidad, QString& antesDespues) {
    core::Query q = run(QStringLiteral("SELECT Cantidad, Unidad, Antes_Despues FROM YQ_FIN_PROY_PRECIOS"
                                       " WHERE Tipo_Proceso = :t"),
                        {{":t", tipoProceso}});
    if (!q.next()) {
        return false;
    }
    cantidad = q.asDouble(0);
    unidad = q.asString(1);
    antesDespues = q.asString(2);
    return true;
}

QString dbMetodoSinTasaReferencia(const QString& formula, TDateTime fecha) {
    core::Query q =
        run(QStringLiteral("SELECT Metodo_Sin_T_Ref FROM YQ_FIN_MET_SINTREF WHERE Cod_Formula = :c"
                           " AND Fecha_Desde <= :f1 AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :f2)"),
            {{":c", formula}, {":f1", iso(fecha)}, {":f2", iso(fecha)}});
    return q.next() ? q.asString(0) : QString();
}

bool dbTasaBase(const QString& codigo, int& diasBase, QString& tipoInteres, QString& pais) {
    core::Query q = run(QStringLiteral("SELECT t.DIAS_BASE_TASA, t.TIPO_INTERES_TASA, m.Nacion_moneda"
                                       "  FROM YQ_FIN_TASA_BASE t, YQ_SYS_MONEDAS m"
                                       " WHERE m.Cod_Moneda = t.cod_tasa_base AND t.cod_tasa_base = :c"),
                        {{":c", codigo.trimmed()}});
    if (!q.next()) {
        return false;
    }
    diasBase = q.asInt(0);
    tipoInteres = q.asString(1);
    pais = q.asString(2);
    return true;
}

bool dbValorCambioDiario(const QString& moneda, const QString& paridad, const QString& tipoParidad,
                         TDateTime fecha, double& valor) {
    const auto read = [&](const QString& from, const QString& to, double& value) {
        core::Query q =
            run(QStringLiteral("SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Fecha_Paridad = :f"
                               " AND Cod_Moneda = :m AND Tipo_De_Paridad = :t AND Moneda_Paridad = :p"),
                {{":f", iso(fecha)}, {":m", from}, {":t", tipoParidad}, {":p", to}});
        if (!q.next() || q.isNull(0) || q.asDouble(0) == 0) {
            return false;
        }
        value = q.asDouble(0);
        return true;
    };
    if (read(moneda, paridad, valor)) {
        return true;
    }
    double inverse = 0;
    if (read(paridad, moneda, inverse)) {
        valor = 1 / inverse;
        return true;
    }
    return false;
}

}  // namespace test
