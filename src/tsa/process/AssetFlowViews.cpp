#include "tsa/process/AssetFlowViews.h"

#include <QDate>

#include "core/db/LocalSql.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/ExportDataSet.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/reports/MonthGrid.h"

namespace tsa {

namespace {

struct ColumnaFlujo {
    const char* nombre;
    const char* titulo;  // "\n" breaks it into two lines
};

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString detalle(bool cbr) {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET");
}
QString agregados(bool cbr) {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_NEW") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_NEW");
}

// The run's condition on the flows aliased b, with its values.
QString deLaCorrida(const CorridaFlujos& c, const QString& alias, core::Params& params) {
    params.append({QStringLiteral(":fecha"), core::ToQDate(c.fecha)});
    QString sql = QStringLiteral(" %1.FECHA_PROCESO = :fecha").arg(alias);
    if (c.cbr) {
        sql += QStringLiteral(" AND %1.PROCESO = :proceso").arg(alias);
        params.append({QStringLiteral(":proceso"), c.proceso});
    }
    return sql;
}

QString suma(const QString& columna) {
    return QStringLiteral("SUM(COALESCE(b.%1, 0))").arg(columna);
}

// The write-off and prepayment columns both upper levels show; level 1 adds the prepaid amount to
// the adjusted flow, level 2 does not.
QString sumasDeFlujos(bool conPrepago) {
    return suma(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC")) + QStringLiteral(" AS VALOR_FLUJO_ORIGINAL, ") +
           suma(QStringLiteral("MONTO_DEFAULT_GENERAL")) + QStringLiteral(" + ") +
           suma(QStringLiteral("MONTO_MOROSIDAD")) + QStringLiteral(" AS CASTIGO_POR_DEFAULT, ") +
           suma(QStringLiteral("MONTO_PREPAGO_GENERAL")) + QStringLiteral(" + ") +
           suma(QStringLiteral("MONTO_PREPAGO_SALINSOL")) + QStringLiteral(" + ") +
           suma(QStringLiteral("MONTO_PREPAGO_PROMEMI")) + QStringLiteral(" + ") +
           suma(QStringLiteral("MONTO_PREPAGO_PROMPREPAG")) + QStringLiteral(" AS CASTIGOS_POR_PREPAGO, ") +
           suma(QStringLiteral("MONTO_PREPAGO")) + QStringLiteral(" AS PREPAGOS, ") +
           suma(QStringLiteral("FLUJO_AJUSTADO")) +
           (conPrepago ? QStringLiteral(" + ") + suma(QStringLiteral("MONTO_PREPAGO")) : QString()) +
           QStringLiteral(" AS FLUJO_AJUSTADO");
}

// Every column of a run's flows, in the order the single-flow level shows them, under its title.
const ColumnaFlujo kColumnasFlujo[] = {
    {"EMPRESA", "Empresa"},
    {"CARTERA", "Cartera"},
    {"ORIGEN", "Origen"},
    {"TRANSACCION", "Transacción"},
    {"FOLIO_INTERNO", "Folio Interno"},
    {"ITEM_OMD", "Item OMD"},
    {"EMISOR", "Emisor"},
    {"INSTRUMENTO", "Instrumento"},
    {"SERIE", "Serie"},
    {"NEMOTECNICO", "Nemotécnico"},
    {"FECHA_PROCESO", "Fecha\nProceso"},
    {"NOMINALES", "Nominales"},
    {"MONEDA_INSTRUM", "Moneda\nInstrumento"},
    {"NRO_CUPON", "Nro.\nCupón"},
    {"TOTAL_CUPONES", "Total\nCupones"},
    {"FECHA_FLUJO", "Fecha\nFlujo"},
    {"INTERESES", "Intereses"},
    {"AMORTIZACION", "Amortización"},
    {"SALDO_INSOLUTO_ORIGINAL_UM", "Saldo Insoluto\nOriginal UM"},
    {"VALOR_FLUJO_ORIGINAL_UM", "Valor Flujo\nOriginal UM"},
    {"SALDO_INSOLUTO_ORIGINAL_MC", "Saldo Insoluto\nOriginal MC"},
    {"VALOR_FLUJO_ORIGINAL_MC", "Valor Flujo\nOriginal MC"},
    {"FACTOR_CONVERSION", "Factor\nConversión"},
    {"PREPAGABLE", "Prepagable"},
    {"FECHA_PREPAGO", "Fecha\nPrepago"},
    {"TASA_EMISION", "Tasa\nEmisión"},
    {"TASA_COMPRA", "Tasa\nCompra"},
    {"TASA_MERCADO", "Tasa\nMercado"},
    {"TRAMO", "Tramo"},
    {"VALOR_MERCADO_UM", "Valor\nMercado UM"},
    {"VALOR_MERCADO_MC", "Valor\nMercado MC"},
    {"CLASIF_RIESGO", "Clasificación\nRiesgo"},
    {"PTJE_DEFAULT_GENERAL", "Ptje. Default\nGeneral"},
    {"MONTO_DEFAULT_GENERAL", "Monto Default\nGeneral"},
    {"CUPONES_IMPAGOS", "Cupones\nImpagos"},
    {"PTJE_MOROSIDAD", "Ptje.\nMorosidad"},
    {"MONTO_MOROSIDAD", "Monto\nMorosidad"},
    {"DURATION_MOD_TASA_EMISION", "Duration Mod.\nTasa Emisión"},
    {"PTJE_PREPAGO_GENERAL", "Ptje. Prepago\nGeneral"},
    {"MONTO_PREPAGO_GENERAL", "Monto Prepago\nGeneral"},
    {"SALDO_INSOLUTO_AJUSTADO", "Saldo Insoluto\nAjustado"},
    {"SALDO_INSOLUTO", "Saldo\nInsoluto"},
    {"PTJE_PREPAGO_SALINSOL", "Ptje. Prepago\nSaldo Insoluto"},
    {"MONTO_PREPAGO_SALINSOL", "Monto Prepago\nSaldo Insoluto"},
    {"MONTO_PROMEMI", "Monto Promedio\nEmisión"},
    {"PTJE_PREPAGO_PROMEMI", "Ptje. Prepago\nProm. Emisión"},
    {"MONTO_PREPAGO_PROMEMI", "Monto Prepago\nProm. Emisión"},
    {"PTJE_PREPAGO_PROMPREPAG", "Ptje. Prepago\nProm. Prepago"},
    {"MONTO_PREPAGO_PROMPREPAG", "Monto Prepago\nProm. Prepago"},
    {"FLUJO_AJUSTADO", "Flujo\nAjustado"},
    {"CASTIGABLE", "Castigable"},
    {"MONTO_PREPAGO", "Monto\nPrepago"},
    {"SALDO_INSOLUTO_PREPAGO", "Saldo Insoluto\nPrepago"},
    {"AMORTIZACION_ORIGINAL", "Amortización\nOriginal"},
    {"FORMULA_TSA", "Formula TSA"},
    {"RANGO_CASTIGO", "Rango\nCastigo"},
    {"MESES_RESTANTES_AL_PREPAGO", "Meses Restantes\nal Prepago"},
    {"IDENTIFICACION_prepago", "Identificación\nPrepago"},
    {"TASA_PREPAGO_PROMEDIO", "Tasa Prepago\nPromedio"},
    {"TIPO_INCORPORACION", "Tipo\nIncorporación"},
    {"INSTRUMENTO_ORIGEN", "Instrumento\nOrigen"},
    {"VALOR_RETASACION", "Valor\nRetasación"},
    {"RELACION_DEUDA_GARANTIA", "Relación\nDeuda/Garantía"},
    {"MOROSIDAD_DIAS", "Días\nMorosidad"},
};

// The columns as a select list on the flows aliased b.
QString columnasFlujo() {
    QStringList r;
    for (const ColumnaFlujo& c : kColumnasFlujo)
        r << QStringLiteral("b.") + QLatin1String(c.nombre);
    return r.join(QStringLiteral(", "));
}

}  // namespace

const core::ColumnTypes kFechasFlujo{{QStringLiteral("FECHA_PROCESO"), core::FieldType::Date},
                                     {QStringLiteral("FECHA_FLUJO"), core::FieldType::Date},
                                     {QStringLiteral("FECHA_PREPAGO"), core::FieldType::Date}};

const QStringList& titulosFlujo() {
    static const QStringList titulos = [] {
        QStringList r;
        for (const ColumnaFlujo& c : kColumnasFlujo)
            r << QString::fromUtf8(c.titulo);
        return r;
    }();
    return titulos;
}

void rotulaFlujos(reports::FieldDisplay& display) {
    for (const ColumnaFlujo& c : kColumnasFlujo)
        display.setLabel(QLatin1String(c.nombre),
                         QString::fromUtf8(c.titulo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

namespace {

// The month amounts of the run's aggregated flows by instrument and month: the fixed-income flows
// of the run's portfolios and the other assets of every portfolio, two parts of which identical
// rows count once.
struct Montos {
    QString rentaFija, otros;
};

Montos montosDe(PaginaResumida pagina) {
    const QString original = QStringLiteral("SUM(COALESCE(a.VALOR_FLUJO_ORIGINAL_MC, 0))");
    const auto menos = [](const QStringList& columnas) {
        QString s;
        for (const QString& c : columnas)
            s += QStringLiteral(" - SUM(COALESCE(a.%1, 0))").arg(c);
        return s;
    };
    switch (pagina) {
        case PaginaResumida::Normativo:
            return {QStringLiteral("SUM(COALESCE(a.FLUJO_AJUSTADO, 0)) + SUM(COALESCE(a.MONTO_PREPAGO, 0))"),
                    QStringLiteral("SUM(COALESCE(a.FLUJO_AJUSTADO, 0))")};
        case PaginaResumida::SinCastigos:
            return {original, original};
        case PaginaResumida::CastigoDefault: {
            const QString m = original + menos({QStringLiteral("MONTO_MOROSIDAD"),
                                                QStringLiteral("MONTO_DEFAULT_GENERAL")});
            return {m, m};
        }
        case PaginaResumida::CastigoPrepago: {
            const QString m =
                original +
                menos({QStringLiteral("MONTO_PREPAGO_GENERAL"), QStringLiteral("MONTO_PREPAGO_SALINSOL"),
                       QStringLiteral("MONTO_PREPAGO_PROMEMI"), QStringLiteral("MONTO_PREPAGO_PROMPREPAG")}) +
                QStringLiteral(" + SUM(COALESCE(a.MONTO_PREPAGO, 0))");
            return {m, m};
        }
    }
    return {};
}

struct FlujoMes {
    QString instrumento;
    double tramo = 0, monto = 0;
};

QList<FlujoMes> flujosPorMes(PaginaResumida pagina, const CorridaFlujos& c, bool soloSinColumna) {
    const Montos m = montosDe(pagina);
    core::Params params;
    const QString corrida = deLaCorrida(c, QStringLiteral("a"), params);
    const QString sinColumna =
        soloSinColumna ? QStringLiteral(
                             " AND a.INSTRUMENTO NOT IN (SELECT VALOR FROM YQ_SYS_PARAM_PROCESO"
                             " WHERE PROCESO = 'CIR-188' AND PARAMETRO LIKE 'COL_%' AND VALOR IS NOT NULL)")
                       : QString();
    const QString parte = QStringLiteral(
        "SELECT a.INSTRUMENTO, a.TRAMO, %1 AS FLUJO_AJUSTADO FROM %2 a WHERE%3%4%5"
        " GROUP BY a.INSTRUMENTO, a.TRAMO");
    const QString rf =
        parte.arg(m.rentaFija, agregados(c.cbr), corrida,
                  QStringLiteral(" AND a.ORIGEN IN ('FLUJOS_RF', 'PREPAGO') AND a.CARTERA IN"
                                 " (SELECT VALOR FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = :tabla"
                                 " AND PARAMETRO = :parametro)"),
                  sinColumna);
    const QString otros =
        parte.arg(m.otros, agregados(c.cbr), corrida,
                  QStringLiteral(" AND a.ORIGEN IN ('FLUJOS_RV', 'BRAIZ', 'OTROS_ACT')"), sinColumna);
    core::Query q(db());
    q.prepare(rf + QStringLiteral(" UNION ") + otros + QStringLiteral(" ORDER BY 1, 2"));
    q.bindAll(params);
    q.bind(QStringLiteral(":tabla"), c.cbr ? c.proceso : QStringLiteral("TSA-TABLA1"));
    q.bind(QStringLiteral(":parametro"), core::ToQDate(c.fecha).toString(QStringLiteral("ddMMyyyy")));
    q.exec();
    QList<FlujoMes> filas;
    while (q.next())
        filas.append({q.asString(0), q.asDouble(1), q.asDouble(2)});
    return filas;
}

}  // namespace

core::MemTable ConsultaFlujos::lee() const {
    if (sql.isEmpty())
        return core::MemTable();
    return core::selectFrom(db().handle(), sql, params, kFechasFlujo);
}

void Borra_Temp_Flujos() {
    const qint64 pid = session::RunId();
    const TDateTime limite = DM_Comun().fecha_hora_Servidor() - 1;
    core::TransactionGuard guard(db());
    core::Query q(db());
    for (const QString& tabla :
         {QStringLiteral("YQ_TEMP_RES_TSA_INSTRUM"), QStringLiteral("YQ_TEMP_RES_TSA_FOLIO")}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE PID = :pid").arg(tabla));
        q.bind(QStringLiteral(":pid"), pid);
        q.exec();
    }
    for (const QString& tabla :
         {QStringLiteral("YQ_TEMP_RES_TSA_INSTRUM"), QStringLiteral("YQ_TEMP_RES_TSA_FOLIO")}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE FECHA_CREACION < :limite").arg(tabla));
        q.bindDate(QStringLiteral(":limite"), limite);
        q.exec();
    }
    guard.commit();
}

ConsultaFlujos Seleccion_Flujos_de_Activos_Detallado(const CorridaFlujos& c) {
    Borra_Temp_Flujos();
    const qint64 pid = session::RunId();
    const TDateTime creacion = DM_Comun().fecha_hora_Servidor();
    {
        core::TransactionGuard guard(db());
        core::Query q(db());
        core::Params params;
        const QString corrida = deLaCorrida(c, QStringLiteral("b"), params);
        q.prepare(QStringLiteral(
                      "INSERT INTO YQ_TEMP_RES_TSA_FOLIO (PID, FECHA_CREACION, TRANSACCION, FOLIO_INTERNO,"
                      " ITEM_OMD, NEMOTECNICO, INSTRUMENTO, VALOR_NOMINAL, SALDO_INSOLUTO)"
                      " SELECT DISTINCT :pid, :creacion, b.TRANSACCION, b.FOLIO_INTERNO, b.ITEM_OMD,"
                      " b.NEMOTECNICO, b.INSTRUMENTO, b.NOMINALES, b.SALDO_INSOLUTO_ORIGINAL_UM"
                      " FROM %1 b WHERE%2 AND b.ORIGEN = 'FLUJOS_RF'")
                      .arg(detalle(c.cbr), corrida));
        q.bindAll(params);
        q.bind(QStringLiteral(":pid"), pid);
        q.bindDate(QStringLiteral(":creacion"), creacion);
        q.exec();
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_TEMP_RES_TSA_INSTRUM (PID, FECHA_CREACION, INSTRUMENTO, VALOR_NOMINAL,"
            " SALDO_INSOLUTO) SELECT PID, FECHA_CREACION, INSTRUMENTO, SUM(VALOR_NOMINAL),"
            " SUM(SALDO_INSOLUTO) FROM YQ_TEMP_RES_TSA_FOLIO WHERE PID = :pid"
            " GROUP BY PID, FECHA_CREACION, INSTRUMENTO"));
        q.bind(QStringLiteral(":pid"), pid);
        q.exec();
        guard.commit();
    }
    core::Query q(db());
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_TEMP_RES_TSA_INSTRUM WHERE PID = :pid"));
    q.bind(QStringLiteral(":pid"), pid);
    q.exec();
    if (!q.next())
        return {};
    ConsultaFlujos r;
    const QString corrida = deLaCorrida(c, QStringLiteral("b"), r.params);
    r.params.append({QStringLiteral(":pid"), pid});
    r.sql = QStringLiteral(
                "SELECT a.INSTRUMENTO, a.VALOR_NOMINAL, a.SALDO_INSOLUTO, %1"
                " FROM YQ_TEMP_RES_TSA_INSTRUM a JOIN %2 b ON b.INSTRUMENTO = a.INSTRUMENTO AND%3"
                " WHERE a.PID = :pid GROUP BY a.INSTRUMENTO, a.VALOR_NOMINAL, a.SALDO_INSOLUTO"
                " ORDER BY a.INSTRUMENTO")
                .arg(sumasDeFlujos(true), detalle(c.cbr), corrida);
    return r;
}

ConsultaFlujos Flujos_Por_Folio(const CorridaFlujos& c, const QString& instrumento) {
    ConsultaFlujos r;
    const QString corrida = deLaCorrida(c, QStringLiteral("b"), r.params);
    r.params.append({QStringLiteral(":pid"), session::RunId()});
    r.params.append({QStringLiteral(":instrumento"), instrumento});
    r.sql = QStringLiteral(
                "SELECT a.TRANSACCION, a.FOLIO_INTERNO, a.ITEM_OMD, a.NEMOTECNICO, a.INSTRUMENTO,"
                " a.VALOR_NOMINAL, a.SALDO_INSOLUTO, %1"
                " FROM YQ_TEMP_RES_TSA_FOLIO a JOIN %2 b ON b.FOLIO_INTERNO = a.FOLIO_INTERNO"
                " AND b.ITEM_OMD = a.ITEM_OMD AND b.TRANSACCION = a.TRANSACCION AND%3"
                " WHERE a.PID = :pid AND a.INSTRUMENTO = :instrumento"
                " GROUP BY a.TRANSACCION, a.FOLIO_INTERNO, a.ITEM_OMD, a.NEMOTECNICO, a.INSTRUMENTO,"
                " a.VALOR_NOMINAL, a.SALDO_INSOLUTO ORDER BY a.FOLIO_INTERNO, a.ITEM_OMD")
                .arg(sumasDeFlujos(false), detalle(c.cbr), corrida);
    return r;
}

namespace {

// Every column of the run's flows that meet the condition on b.
ConsultaFlujos flujosDonde(const CorridaFlujos& c, const QString& condicion, const core::Params& valores) {
    ConsultaFlujos r;
    const QString corrida = deLaCorrida(c, QStringLiteral("b"), r.params);
    r.params.append(valores);
    r.sql = QStringLiteral("SELECT %1 FROM %2 b WHERE%3 AND %4")
                .arg(columnasFlujo(), detalle(c.cbr), corrida, condicion);
    return r;
}

}  // namespace

ConsultaFlujos Flujos_De_Operacion(const CorridaFlujos& c, const QString& folio, const QVariant& item,
                                   const QString& transaccion) {
    return flujosDonde(
        c, QStringLiteral("b.FOLIO_INTERNO = :folio AND b.ITEM_OMD = :item AND b.TRANSACCION = :transaccion"),
        {{QStringLiteral(":folio"), folio},
         {QStringLiteral(":item"), item},
         {QStringLiteral(":transaccion"), transaccion}});
}

ConsultaFlujos Flujos_De_Instrumento(const CorridaFlujos& c, const QString& instrumento) {
    return flujosDonde(c, QStringLiteral("b.INSTRUMENTO = :instrumento"),
                       {{QStringLiteral(":instrumento"), instrumento}});
}

QString tituloResumido(PaginaResumida pagina) {
    switch (pagina) {
        case PaginaResumida::Normativo:
            return QStringLiteral("Flujos de Activos - Normativo");
        case PaginaResumida::SinCastigos:
            return QStringLiteral("Flujos de Activos - Sin Castigos");
        case PaginaResumida::CastigoDefault:
            return QStringLiteral("Flujos de Activos - Castigos por Default");
        case PaginaResumida::CastigoPrepago:
            return QStringLiteral("Flujos de Activos - Castigos por Prepago");
    }
    return {};
}

core::MemTable Flujos_Resumidos(PaginaResumida pagina, const CorridaFlujos& c,
                                const annex4::ColumnDefinition& columnas) {
    core::MemTable t(QStringLiteral("Tabla 1A"));
    for (int n = 1; n <= annex4::kColumns; ++n)
        if (columnas.hasTitle(n))
            t.addField(columnas.titulos[n], core::FieldType::Float);
    MonthGrid grid;
    for (const FlujoMes& f : flujosPorMes(pagina, c, false))
        grid.add(f.tramo, columnas.columnOf(f.instrumento, annex4::kOtherColumn), f.monto, f.instrumento);
    const QString periodo = columnas.titulos[1];
    const QString total =
        columnas.hasTitle(annex4::kTotalColumn) ? columnas.titulos[annex4::kTotalColumn] : QString();
    for (int m = 1; m <= MonthGrid::kMonths; ++m) {
        if (!grid.received(m))
            continue;
        t.append();
        t.setValue(periodo, m);
        double suma = 0;
        bool alguno = false;
        for (int col = 2; col <= annex4::kColumns; ++col) {
            if (!columnas.hasTitle(col)) {
                if (col < annex4::kTotalColumn)
                    throw FaltaTitulo{col};
                continue;
            }
            const double v = grid.at(m, col);
            if (v == 0)
                continue;
            if (col != annex4::kTotalColumn)
                t.setValue(columnas.titulos[col], v);
            suma += v;
            alguno = true;
        }
        if (!total.isEmpty() && alguno)
            t.setValue(total, suma);
        t.post();
    }
    t.first();
    return t;
}

core::MemTable Flujos_Detalle_Otros(const CorridaFlujos& c) {
    const QList<FlujoMes> filas = flujosPorMes(PaginaResumida::Normativo, c, true);
    QStringList titulos{QStringLiteral("PERIODO (1)")};
    MonthGrid grid;
    QString anterior;
    for (const FlujoMes& f : filas) {
        if (titulos.size() == 1 || f.instrumento != anterior) {
            titulos << QStringLiteral("%1 (%2)").arg(f.instrumento.trimmed()).arg(titulos.size() + 1);
            anterior = f.instrumento;
        }
        grid.add(f.tramo, static_cast<int>(titulos.size()), f.monto, f.instrumento);
    }
    core::MemTable t(QStringLiteral("Tbl_Detalle_Otros"));
    for (const QString& titulo : titulos)
        t.addField(titulo, core::FieldType::Float);
    for (int m = 1; m <= MonthGrid::kMonths; ++m) {
        if (!grid.received(m))
            continue;
        t.append();
        t.setValue(titulos[0], m);
        for (int col = 2; col <= titulos.size(); ++col)
            if (grid.at(m, col) != 0)
                t.setValue(titulos[col - 1], grid.at(m, col));
        t.post();
    }
    t.first();
    return t;
}

}  // namespace tsa
