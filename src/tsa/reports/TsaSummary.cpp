#include "tsa/reports/TsaSummary.h"

#include <QDate>
#include <QLocale>
#include <QMap>

#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/annex4/ResultRows.h"
#include "tsa/reports/BaseRate.h"
#include "tsa/reports/MonthGrid.h"

namespace tsa {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The run's operations: included under the run's process code at the date, in one of its portfolios.
QString deLaCorrida(const QString& alias) {
    return QStringLiteral(
               " AND EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE i WHERE i.FOLIO_INTERNO = %1.FOLIO_INTERNO"
               " AND i.ITEM_OMD = %1.ITEM_OMD AND i.TRANSACCION = %1.TRANSACCION AND i.EMPRESA = %1.EMPRESA"
               " AND i.FECHA_CIERRE = :fecha AND i.PROCESO = :tipo)"
               " AND %1.CARTERA IN (SELECT VALOR FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = 'TSA-TABLA1'"
               " AND PARAMETRO = :parametro)")
        .arg(alias);
}

struct Corrida {
    TDateTime fecha;
    QString tipo;
    void bind(core::Query& q) const {
        q.bindDate(QStringLiteral(":fecha"), fecha);
        q.bind(QStringLiteral(":tipo"), tipo);
        q.bind(QStringLiteral(":parametro"), core::ToQDate(fecha).toString(QStringLiteral("ddMMyyyy")));
    }
};

QString numero(double v) {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(v, 'g', 15).trimmed();
}

// The lines of a table by their item (0 the heading; a flow line by its bucket, the others from 1),
// replacing those of its date together.
using Lineas = QMap<int, QString>;

Lineas numeradas(const QStringList& lineas) {
    Lineas r;
    for (int i = 0; i < lineas.size(); ++i)
        r.insert(i, lineas[i]);
    return r;
}

void graba(TDateTime fecha, TablaResumen tabla, const Lineas& lineas) {
    core::TransactionGuard guard(db());
    core::Query q(db());
    q.prepare(QStringLiteral(
        "DELETE FROM YQ_SUP_TSA_RESUMEN WHERE FECHA_PROCESO = :fecha AND TIPO_PROCESO = :tipo"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":tipo"), tipoProceso(tabla));
    q.exec();
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_TSA_RESUMEN (FECHA_PROCESO, TIPO_PROCESO, ITEM_PROCESO, TEXTO_PROCESO)"
        " VALUES (:fecha, :tipo, :item, :texto)"));
    for (auto l = lineas.cbegin(); l != lineas.cend(); ++l) {
        q.bindDate(QStringLiteral(":fecha"), fecha);
        q.bind(QStringLiteral(":tipo"), tipoProceso(tabla));
        q.bind(QStringLiteral(":item"), l.key());
        q.bind(QStringLiteral(":texto"), l.value());
        q.exec();
    }
    guard.commit();
}

struct FlujoMes {
    QString instrumento;
    double tramo, estresado, original;
};

// A pass over the flows: the flow table's lines and the filled tramos.
void pasada(const QList<FlujoMes>& flujos, bool estresados, const annex4::ColumnDefinition& columnas, int n,
            const QString& encabezado, Lineas& lineas, TArray_Resumen& tramos,
            const std::function<void(const QString&)>& estado) {
    MonthGrid grid;
    const annex4::RowProgress shown(estado, QStringLiteral("Generando Flujos (%1): ")
                                                .arg(estresados ? QStringLiteral("Estresados")
                                                                : QStringLiteral("Originales")));
    for (int i = 0; i < flujos.size(); ++i) {
        const FlujoMes& f = flujos[i];
        shown(i + 1, static_cast<int>(flujos.size()));
        grid.add(f.tramo, columnas.columnOf(f.instrumento, annex4::kOtherColumn),
                 estresados ? f.estresado : f.original, f.instrumento);
    }
    lineas = Lineas{{0, encabezado}};
    tramos.assign(kTramos, TReg_Resumen{});
    for (int b = 1; b <= MonthGrid::kMonths; ++b) {
        if (!grid.received(b))
            continue;
        QString linea = QString::number(b) + QLatin1Char(';');
        double suma = 0;
        for (int j = 2; j <= n - 1; ++j) {
            if (!columnas.hasTitle(j))
                continue;
            const double v = grid.at(b, j);
            linea += v != 0 ? numero(v) + QLatin1Char(';') : QStringLiteral("0;");
            suma += v;
        }
        lineas.insert(b, linea + numero(suma));
        tramos[b].tramo = b;
        tramos[b].activo = tramos[b].diferencia = suma;
    }
}

// The rate at which the tramos' present value meets the target, by halving -99 to 50.
double biseccion(const Tramificacion& t, const TArray_Resumen& tramos, double objetivo, int pasos) {
    double bajo = -99, alto = 50, medio = 0;
    bool encontrado = false;
    for (int i = 0; i < pasos && !encontrado; ++i) {
        medio = (bajo + alto) / 2;
        double vp = 0;
        t.Calcula_Tasa_reinversion(tramos, medio, vp);
        const double a = DM_Comun().Redondeo(10, vp), b = DM_Comun().Redondeo(10, objetivo);
        encontrado = a == b;
        if (a >= b) {
            bajo = medio;
        } else {
            alto = medio;
        }
    }
    return medio;
}

}  // namespace

QString tipoProceso(TablaResumen tabla) {
    switch (tabla) {
        case TablaResumen::Originales:
            return QStringLiteral("ORIGINALES");
        case TablaResumen::Estresados:
            return QStringLiteral("ESTRESADOS");
        case TablaResumen::ResumenOriginales:
            return QStringLiteral("RESUMEN_ORIGINALES");
        case TablaResumen::ResumenEstresados:
            return QStringLiteral("RESUMEN_ESTRESADOS");
        case TablaResumen::DetallesPrepagos:
            return QStringLiteral("DETALLES_OMD_PREPAGOS");
    }
    return {};
}

QString tituloResumen(TablaResumen tabla) {
    switch (tabla) {
        case TablaResumen::Originales:
            return QStringLiteral("FLUJOS ORIGINALES");
        case TablaResumen::Estresados:
            return QStringLiteral("FLUJOS ESTRESADOS");
        case TablaResumen::ResumenOriginales:
            return QStringLiteral("RESUMEN DE FLUJOS ORIGINALES");
        case TablaResumen::ResumenEstresados:
            return QStringLiteral("RESUMEN DE FLUJOS ESTRESADOS");
        case TablaResumen::DetallesPrepagos:
            return QStringLiteral("DETALLES DE OMD SUJETAS A PREPAGOS");
    }
    return {};
}

namespace {

// What the summary's phases share: the run, its parameters and the values read on the way.
struct Resumen {
    Corrida corrida;
    const std::function<void(const QString&)>& estado;
    QString monProceso, monConver, tasaBase;
    double factor = 0;                 // the process currency in the conversion currency
    double vpc = 0, vpm = 0;           // present values at purchase and at market
    double tcp = 0, tmp = 0, dmp = 0;  // average purchase and market rates, average duration
    annex4::ColumnDefinition columnas;
    int n = 0;  // the titled columns
    QString encabezado;
    QList<FlujoMes> flujos;
};

bool hayProceso(const Corrida& corrida) {
    core::Query q(db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_DET a WHERE a.FECHA_PROCESO = :fecha") +
              deLaCorrida(QStringLiteral("a")));
    corrida.bind(q);
    q.exec();
    return q.next() && q.asInt(0) != 0;
}

std::optional<AvisoResumen> leeParametros(Resumen& r) {
    QString monProceso, monConver, proyeccion;
    DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Proces"), monProceso);
    DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Conver"), monConver);
    DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), QStringLiteral("TASA_BASE"), r.tasaBase);
    DM_Comun().Busca_param_proceso(QStringLiteral("CIR-188"), QStringLiteral("Utiliza_Pr"), proyeccion);
    // The parameters window stores no conversion currency when the projection is off: the summary
    // then stays in the process currency rather than refusing every run saved that way.
    if (monConver.trimmed().isEmpty() && proyeccion.trimmed() != QLatin1String("S"))
        monConver = monProceso;
    if (monProceso.trimmed().isEmpty() || monConver.trimmed().isEmpty() || r.tasaBase.trimmed().isEmpty())
        return AvisoResumen{QStringLiteral("Problemas con los Parametros de TSA, Verifique ..."), {}};
    r.monProceso = monProceso.trimmed();
    r.monConver = monConver.trimmed();
    return std::nullopt;
}

std::optional<AvisoResumen> leeFactor(Resumen& r) {
    QString modulo, texto;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(r.monProceso, r.monConver, QStringLiteral("BC"),
                                                 r.corrida.fecha, 1, r.factor, modulo, texto, ok);
    // A zero factor would divide the present values by nothing.
    if (!ok || r.factor == 0)
        return AvisoResumen{
            QStringLiteral("Problemas con el valor de UF para fecha de proceso, Ingreselo..."), {}};
    return std::nullopt;
}

void leeValoresPresentes(Resumen& r) {
    r.estado(QStringLiteral("Buscando Valores Presentes... "));
    core::Query q(db());
    q.prepare(
        QStringLiteral("SELECT SUM(a.VALOR_PTE_MC_CPA), SUM(a.VALOR_PTE_MC_MDO) FROM YQ_TRA_OMD_STK_RF a"
                       " WHERE a.FECHA_VENCIMIENTO > :fecha AND a.FECHA_OPERACION <= :fecha"
                       " AND a.VALOR_PTE_MC_CPA > 0 AND a.VALOR_PTE_MC_MDO > 0 AND a.VALORIZACION_MIXTA > 0"
                       " AND a.VALOR_NOMINAL_CALCULO > 0 AND NOT EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC m"
                       " WHERE m.CODIGO_TRANSACCION = a.TRANSACCION AND m.IMPLICANCIA = 'COMPC')") +
        deLaCorrida(QStringLiteral("a")));
    r.corrida.bind(q);
    q.exec();
    if (q.next()) {
        r.vpc = q.asDouble(0) / r.factor;
        r.vpm = q.asDouble(1) / r.factor;
    }
}

// An average of the run's operations weighted by a present value.
double promedio(const Resumen& r, const QString& aviso, const QString& valor, const QString& peso) {
    core::Query q(db());
    r.estado(aviso);
    q.prepare(
        QStringLiteral("SELECT ") +
        dmBaseDatos().Conexion_BaseDatos.dialect().quotient(
            QStringLiteral("SUM(a.%1 * a.%2)").arg(valor, peso), QStringLiteral("SUM(a.%1)").arg(peso)) +
        QStringLiteral(" FROM YQ_RES_MERCADO a WHERE a.FECHA_CIERRE = :fecha") +
        deLaCorrida(QStringLiteral("a")));
    r.corrida.bind(q);
    q.exec();
    return q.next() ? q.asDouble(0) : 0.0;
}

void leePromedios(Resumen& r) {
    r.tcp = promedio(r, QStringLiteral("Buscando Tasa Compra Promedio... "), QStringLiteral("TASA_COMPRA"),
                     QStringLiteral("VALOR_PTE_MC_CPA"));
    r.tmp = promedio(r, QStringLiteral("Buscando Tasa Mercado Promedio... "),
                     QStringLiteral("TASA_MERCADO_MDO"), QStringLiteral("VALOR_PTE_MC_MDO"));
    r.dmp = promedio(r, QStringLiteral("Buscando Duration TM Promedio... "), QStringLiteral("DURATION"),
                     QStringLiteral("VALOR_PTE_MC_MDO"));
}

std::optional<AvisoResumen> leeColumnas(Resumen& r) {
    r.estado(QStringLiteral("Buscando Columnas de Activos... "));
    r.columnas.read(QStringLiteral("CIR-188"));
    if (!r.columnas.ok) {
        return AvisoResumen{
            QStringLiteral("No existe definición de columnas para anexo 4 en YQ_SYS_PARAM_PROCESO"),
            QStringLiteral("Caption")};
    }
    for (int c = 1; c <= annex4::kColumns; ++c) {
        if (!r.columnas.hasTitle(c))
            continue;
        ++r.n;
        r.encabezado += r.columnas.titulos[c] + QLatin1Char(';');
    }
    return std::nullopt;
}

void leeFlujos(Resumen& r) {
    r.estado(QStringLiteral("Buscando Datos para Activos... "));
    core::Query q(db());
    q.prepare(
        QStringLiteral(
            "SELECT a.INSTRUMENTO, a.TRAMO, SUM(COALESCE(a.FLUJO_AJUSTADO, 0) + COALESCE(a.MONTO_PREPAGO, "
            "0)),"
            " SUM(a.VALOR_FLUJO_ORIGINAL_MC) FROM YQ_SUP_TSA_FLUJOS_DET a WHERE a.FECHA_PROCESO = :fecha"
            " AND a.ORIGEN IN ('FLUJOS_RF', 'PREPAGO')") +
        deLaCorrida(QStringLiteral("a")) + QStringLiteral(" GROUP BY a.INSTRUMENTO, a.TRAMO ORDER BY 1, 2"));
    r.corrida.bind(q);
    q.exec();
    while (q.next())
        r.flujos.append({q.asString(0), q.asDouble(1), q.asDouble(2), q.asDouble(3)});
}

// The flow table of one pass and its line of present values, rates and durations.
void grabaPasada(const Resumen& r, const Tramificacion& t, bool estresados) {
    const QString cabeceraResumen = QStringLiteral(
        "Valor Presente Compra;TIR Compra;Tasa Cpa.Prom.P.;Valor Presente Mercado;TIR Mercado;Tasa "
        "Merc.Prom.P.;"
        "Duration TIR Merc.;Duration TM Promedio");
    Lineas lineas;
    TArray_Resumen tramos;
    pasada(r.flujos, estresados, r.columnas, r.n, r.encabezado, lineas, tramos, r.estado);
    graba(r.corrida.fecha, estresados ? TablaResumen::Estresados : TablaResumen::Originales, lineas);
    r.estado(estresados ? QStringLiteral("Buscando Tir Flujos (Estresados)")
                        : QStringLiteral("Buscando Tir Flujos (Originales)"));
    const double tirCompra = biseccion(t, tramos, r.vpc, 500);
    const double tirMercado = biseccion(t, tramos, r.vpm, 200);
    double duration = 0;
    t.Calcula_Duration_Tsa(tramos, tirMercado, duration);
    const QStringList valores{numero(r.vpc),      numero(tirCompra), numero(r.tcp),    numero(r.vpm),
                              numero(tirMercado), numero(r.tmp),     numero(duration), numero(r.dmp)};
    graba(r.corrida.fecha, estresados ? TablaResumen::ResumenEstresados : TablaResumen::ResumenOriginales,
          numeradas({cabeceraResumen, valores.join(QLatin1Char(';'))}));
}

// The operations subject to prepayment, one line each; none is a warning, not a stop.
void grabaPrepagos(const Resumen& r, QList<AvisoResumen>& avisos) {
    r.estado(QStringLiteral("Buscando OMD con Prepagos ..."));
    const QString p = QStringLiteral(
        "(COALESCE(a.PTJE_PREPAGO_GENERAL, 0) + COALESCE(a.PTJE_PREPAGO_SALINSOL, 0) + "
        "COALESCE(a.PTJE_PREPAGO_PROMEMI, 0)"
        " + COALESCE(a.PTJE_PREPAGO_PROMPREPAG, 0))");
    const core::MemTable detalle = core::selectFrom(
        db().handle(),
        QStringLiteral(
            "SELECT DISTINCT a.FOLIO_INTERNO, a.ITEM_OMD, a.EMISOR, a.NEMOTECNICO, a.SERIE, b.FECHA_EMISION,"
            " a.FECHA_PREPAGO, a.CLASIF_RIESGO, a.TASA_EMISION, b.TASA_MERCADO_MDO, b.DURATION,"
            " a.DURATION_MOD_TASA_EMISION, a.FORMULA_TSA, a.RANGO_CASTIGO, %1 AS CASTIGO, b.VALOR_PTE_MC_CPA,"
            " b.VALOR_PTE_MC_MDO, b.VALOR_NOMINAL FROM YQ_SUP_TSA_FLUJOS_DET a JOIN YQ_RES_MERCADO b"
            " ON a.FECHA_PROCESO = b.FECHA_CIERRE AND a.FOLIO_INTERNO = b.FOLIO_INTERNO"
            " AND a.ITEM_OMD = b.ITEM_OMD AND a.TRANSACCION = b.TRANSACCION"
            " WHERE a.FECHA_PROCESO = :fecha AND %1 > 0")
                .arg(p) +
            deLaCorrida(QStringLiteral("a")) + QStringLiteral(" ORDER BY a.FOLIO_INTERNO, a.ITEM_OMD"),
        {{QStringLiteral(":fecha"), core::ToQDate(r.corrida.fecha)},
         {QStringLiteral(":tipo"), r.corrida.tipo},
         {QStringLiteral(":parametro"), core::ToQDate(r.corrida.fecha).toString(QStringLiteral("ddMMyyyy"))}},
        {{QStringLiteral("FECHA_EMISION"), core::FieldType::Date},
         {QStringLiteral("FECHA_PREPAGO"), core::FieldType::Date}});
    if (detalle.recordCount() == 0) {
        avisos << AvisoResumen{QStringLiteral("Existe problemas entre la valorización y TSA, verifique..."),
                               {}};
    } else {
        QStringList lineas{
            QStringLiteral("Folio;Item;Emisor;Nemotecnico;Serie;Fecha_emision;Fecha_prepago;Clasificacion;"
                           "Tasa_Emision;Tasa_Mercado;"
                           "Duration;Duraction_Mod;Formula TSA;Rango Castigo;Castigo;Valor Pte. CPA;Valor "
                           "Pte. Mercado;Nominales")};
        for (int fila : detalle.rows()) {
            QString linea;
            for (int c = 0; c < detalle.fieldCount(); ++c) {
                const QVariant v = detalle.at(fila, c).value();
                const core::FieldType tipo = detalle.fieldType(c);
                if (v.isNull()) {
                } else if (tipo == core::FieldType::Date) {
                    linea += core::DateToStr(v.toDouble());
                } else if (tipo == core::FieldType::Float || tipo == core::FieldType::Integer) {
                    linea += numero(v.toDouble());
                } else {
                    linea += v.toString().trimmed();
                }
                linea += QLatin1Char(';');
            }
            lineas << linea;
        }
        graba(r.corrida.fecha, TablaResumen::DetallesPrepagos, numeradas(lineas));
    }
}

}  // namespace

std::optional<AvisoResumen> Genera_Resumen_TSA(TDateTime fecha, const QString& tipoProcesoTsa,
                                               const std::function<void(const QString&)>& estado,
                                               QList<AvisoResumen>& avisos) {
    Resumen r{{fecha, tipoProcesoTsa}, estado};
    if (!hayProceso(r.corrida))
        return AvisoResumen{QStringLiteral("Para Generar Resumen, No existe Proceso TSA ..."), {}};
    if (auto aviso = leeParametros(r))
        return aviso;
    const TTasa_Reinversion_Anos sinTabla;
    const Tramificacion t(fecha, baseTasaDe(r.tasaBase.trimmed()), sinTabla);
    if (auto aviso = leeFactor(r))
        return aviso;
    leeValoresPresentes(r);
    leePromedios(r);
    if (auto aviso = leeColumnas(r))
        return aviso;
    leeFlujos(r);
    for (const bool estresados : {true, false})
        grabaPasada(r, t, estresados);
    grabaPrepagos(r, avisos);
    estado(QStringLiteral(" "));
    return std::nullopt;
}

std::optional<core::MemTable> Tabla_Resumen(TDateTime fecha, TablaResumen tabla) {
    core::Query q(db());
    q.prepare(QStringLiteral(
        "SELECT ITEM_PROCESO, TEXTO_PROCESO FROM YQ_SUP_TSA_RESUMEN WHERE FECHA_PROCESO = :fecha"
        " AND TIPO_PROCESO = :tipo ORDER BY ITEM_PROCESO"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":tipo"), tipoProceso(tabla));
    q.exec();
    if (!q.next() || q.asInt(0) != 0)
        return std::nullopt;
    const auto partes = [](const QString& linea) {
        QStringList p = linea.split(QLatin1Char(';'));
        for (QString& s : p)
            s = s.remove(QLatin1Char('"')).trimmed();
        return p.mid(0, annex4::kColumns);
    };
    core::MemTable t(QStringLiteral("Tbl_Tabla1"));
    if (tabla == TablaResumen::DetallesPrepagos) {
        using core::FieldType;
        const QList<QPair<QString, FieldType>> campos{{QStringLiteral("Folio"), FieldType::String},
                                                      {QStringLiteral("Item"), FieldType::Float},
                                                      {QStringLiteral("Emisor"), FieldType::String},
                                                      {QStringLiteral("Nemotecnico"), FieldType::String},
                                                      {QStringLiteral("Serie"), FieldType::String},
                                                      {QStringLiteral("Fecha_emision"), FieldType::Date},
                                                      {QStringLiteral("Fecha_prepago"), FieldType::Date},
                                                      {QStringLiteral("Clasificacion"), FieldType::String},
                                                      {QStringLiteral("Tasa_Emision"), FieldType::Float},
                                                      {QStringLiteral("Tasa_Mercado"), FieldType::Float},
                                                      {QStringLiteral("Duration"), FieldType::Float},
                                                      {QStringLiteral("Duraction_Mod"), FieldType::Float},
                                                      {QStringLiteral("Formula_TSA"), FieldType::Float},
                                                      {QStringLiteral("Rango_Castigo"), FieldType::String},
                                                      {QStringLiteral("Castigo"), FieldType::Float},
                                                      {QStringLiteral("Valor_Pte_CPA"), FieldType::Float},
                                                      {QStringLiteral("Valor_Pte_Mercado"), FieldType::Float},
                                                      {QStringLiteral("Nominales"), FieldType::Float}};
        for (const auto& [nombre, tipo] : campos)
            t.addField(nombre, tipo, tipo == FieldType::String ? 30 : 0);
    } else {
        for (const QString& nombre : partes(q.asString(1)))
            if (!nombre.isEmpty())
                t.addField(nombre, core::FieldType::Float);
    }
    const QLocale local;
    while (q.next()) {
        const QStringList valores = partes(q.asString(1));
        t.append();
        for (int k = 0; k < t.fieldCount() && k < valores.size(); ++k) {
            const QString& v = valores[k];
            if (v.isEmpty())
                continue;
            switch (t.fieldType(k)) {
                case core::FieldType::String:
                    t.setValue(t.fieldName(k), v);
                    break;
                case core::FieldType::Date: {
                    TDateTime d = 0;
                    if (core::TryStrToDate(v, d))
                        t.setValue(t.fieldName(k), d);
                    break;
                }
                default: {
                    bool ok = false;
                    const double x = local.toDouble(v, &ok);
                    if (ok)
                        t.setValue(t.fieldName(k), x);
                    break;
                }
            }
        }
        t.post();
    }
    t.first();
    return t;
}

}  // namespace tsa
