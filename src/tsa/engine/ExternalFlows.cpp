// unity-build: separate (its file-local names repeat those of a file beside it)
// Flows the adequacy test takes besides the fixed-income positions it develops: equities and fund
// units at their market value, and the scenario's flows of other assets and of liabilities.

#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace tsa {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The selected percentage of a holding's column.
QString porcentaje(const QString& columna) {
    return db().dialect().quotient(columna + QStringLiteral(" * b.Porcentaje"), QStringLiteral("100"));
}

// One insert of the named columns, prepared once and bound per row.
class Insercion {
  public:
    Insercion(const QString& tabla, const QStringList& columnas) : q_(db()) {
        q_.prepare(TsaFamily::insertSql(tabla, columnas));
    }
    Insercion& operator()(const QString& columna, const QVariant& valor) {
        q_.bind(QLatin1Char(':') + columna, valor);
        return *this;
    }
    Insercion& fecha(const QString& columna, TDateTime valor) {
        q_.bindDate(QLatin1Char(':') + columna, valor);
        return *this;
    }
    void exec() { q_.exec(); }

  private:
    core::Query q_;
};

const QStringList kMontos = QStringLiteral(
                                "MONTO_MOROSIDAD,MONTO_PREPAGO_GENERAL,MONTO_PREPAGO_SALINSOL,"
                                "MONTO_PREPAGO_PROMEMI,MONTO_PREPAGO_PROMPREPAG,MONTO_PREPAGO,"
                                "MONTO_DEFAULT_GENERAL")
                                .split(QLatin1Char(','));

}  // namespace

void Tdm_calcula_tsa::borraOrigen(const QString& tabla, const QStringList& origenes) {
    const core::InList lista = core::makeInList(QStringLiteral("ori"), origenes);
    core::Query q(db());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE origen IN %2 AND fecha_proceso = :fecha_proceso")
                  .arg(tabla, lista.sql) +
              (familia.proceso ? QStringLiteral(" AND PROCESO = :PROCESO") : QString()));
    q.bindAll(lista.params);
    q.bindDate(QStringLiteral(":fecha_proceso"), dFecha_Proceso);
    if (familia.proceso)
        q.bind(QStringLiteral(":PROCESO"), args.sProceso);
    q.exec();
}

bool Tdm_calcula_tsa::Busca_Precio_Part_Ext(TDateTime dFecha, const QString& sNemotecnico) {
    core::Query q(db());
    q.prepare(QStringLiteral(
        "SELECT a.nemotecnico FROM YQ_FIN_PRECIOS a WHERE a.nemotecnico = :nemotecnico AND a.tipo_precio = "
        "'PART-EXT'"
        " AND a.fecha_precio IN (SELECT MAX(x.fecha_precio) FROM YQ_FIN_PRECIOS x WHERE x.nemotecnico = "
        "a.nemotecnico"
        " AND x.tipo_precio = a.tipo_precio AND x.fecha_precio IN (SELECT MAX(y.fecha_precio) FROM "
        "YQ_FIN_PRECIOS y"
        " WHERE y.nemotecnico = x.nemotecnico AND y.tipo_precio = x.tipo_precio AND y.fecha_precio <= :fecha)"
        " AND x.precio > 60)"));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.exec();
    return q.next();
}

void Tdm_calcula_tsa::Incorpora_Flujos_RV() {
    const bool seleccion = args.sOrigen_Llamada == QLatin1String("TSA_COMPANIAS_NEW");
    const bool detalle = args.bDetalle_Flujos;
    const core::InList empresas = core::makeInList(QStringLiteral("emp"), sString_Empresas);
    const core::InList carteras = core::makeInList(QStringLiteral("car"), sString_Carteras);
    QString from = QStringLiteral(" FROM YQ_RES_VALORIZA_RV a");
    QString where = QStringLiteral(" WHERE a.fecha_cierre = :fecha AND a.empresa IN %1 AND a.cartera IN %2")
                        .arg(empresas.sql, carteras.sql);
    if (seleccion) {
        from += QStringLiteral(", YQ_SUP_TSA_INCLUYE b");
        where += QStringLiteral(
            " AND b.Fecha_Cierre = a.Fecha_Cierre AND b.Nemotecnico = a.Nemotecnico"
            " AND b.Transaccion = a.Transaccion AND b.Proceso = :escenario"
            " AND b.Cartera = a.Cartera AND b.Empresa = a.Empresa");
        if (detalle)
            where += QStringLiteral(" AND b.Incluye_en_Detalle = 'S'");
    }
    const auto abre = [&](core::Query& q, const QString& sql) {
        q.prepare(sql);
        q.bindAll(empresas.params);
        q.bindAll(carteras.params);
        q.bindDate(QStringLiteral(":fecha"), dFecha_Proceso);
        if (seleccion)
            q.bind(QStringLiteral(":escenario"), sEscenario_Act);
        q.exec();
    };
    core::Query q(db());
    abre(q, QStringLiteral("SELECT COUNT(*)") + from + where);
    const int registros = q.next() ? q.asInt(0) : 0;
    borraOrigen(familia.flujos(), {QStringLiteral("FLUJOS_RV")});
    if (detalle)
        borraOrigen(familia.detalle(), {QStringLiteral("FLUJOS_RV")});

    const QString valores = seleccion
                                ? QStringLiteral(", SUM(") + porcentaje(QStringLiteral("a.Valor_Mercado")) +
                                      QStringLiteral("), SUM(") +
                                      porcentaje(QStringLiteral("a.Valor_Mercado_MC")) + QLatin1Char(')')
                                : QStringLiteral(", SUM(a.Valor_Mercado), SUM(a.Valor_Mercado_MC)");
    const QString grupo =
        QStringLiteral(" GROUP BY a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo");
    const int decimales = DM_Comun().decimales_moneda(sMon_Proces, dFecha_Proceso);
    // The code, the parity and the amounts of one group; a failed conversion is listed and the
    // group's converted amounts are 0.
    struct Montos {
        QString codigo;
        double um = 0, mc = 0;
    };
    const auto montos = [&](const core::Query& g, const QString& registro) {
        Montos m;
        const QString instrumento = g.asString(2);
        bool hay = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                                    instrumento, dFecha_Proceso, m.codigo, hay);
        if (!hay || m.codigo.isEmpty())
            m.codigo = instrumento;
        QString b5;
        if (Busca_Precio_Part_Ext(dFecha_Proceso, g.asString(3))) {
            DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("B5"),
                                                        instrumento, dFecha_Proceso, b5, hay);
            if (hay && !b5.isEmpty())
                m.codigo = b5;
        }
        double paridad = 0;
        QString modulo, texto;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(
            g.asString(4), sMon_Proces, QStringLiteral("BC"), dFecha_Proceso, 1, paridad, modulo, texto, ok);
        if (!ok) {
            paridad = 0;
            errorRow(registro + QStringLiteral("(MONEDA PRECIO MDO)"), modulo, texto);
        }
        const double v = g.asDouble(5);
        m.um = DM_Comun().Redondeo(decimales, v);
        m.mc = DM_Comun().Redondeo(decimales, v * paridad);
        return m;
    };

    // Aggregated pass: groups of one key are summed into one row.
    Mensajes_Procesos::Inicializar_Progreso_Reg(registros);
    QStringList columnas = QStringLiteral(
                               "EMPRESA,CARTERA,INSTRUMENTO,INSTRUMENTO_ORIGEN,FECHA_PROCESO,TRAMO,"
                               "CLASIF_RIESGO,ORIGEN,TIPO_INCORPORACION,VALOR_FLUJO_ORIGINAL_UM,"
                               "VALOR_FLUJO_ORIGINAL_MC,FLUJO_AJUSTADO")
                               .split(QLatin1Char(','));
    columnas += kMontos;
    if (familia.proceso)
        columnas.insert(4, QStringLiteral("PROCESO"));
    Insercion graba(familia.flujos(), columnas);
    core::Query suma(db());
    suma.prepare(
        QStringLiteral(
            "UPDATE %1 SET TIPO_INCORPORACION = 'V', VALOR_FLUJO_ORIGINAL_UM = VALOR_FLUJO_ORIGINAL_UM + :um,"
            " VALOR_FLUJO_ORIGINAL_MC = VALOR_FLUJO_ORIGINAL_MC + :mc, FLUJO_AJUSTADO = FLUJO_AJUSTADO + :mc"
            " WHERE INSTRUMENTO_ORIGEN = :origen AND INSTRUMENTO = :instrumento AND Fecha_Proceso = :fecha"
            " AND Cartera = :cartera AND Empresa = :empresa AND Origen = 'FLUJOS_RV'")
            .arg(familia.flujos()) +
        (familia.proceso ? QStringLiteral(" AND PROCESO = :proceso") : QString()));
    q.finish();
    abre(q, QStringLiteral("SELECT a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo") +
                valores + from + where + grupo);
    while (q.next()) {
        mostrar(QStringLiteral("Incorporación de Flujos de Renta Variable : ") + q.asString(2).trimmed());
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        const Montos m = montos(q, q.asString(2).trimmed());
        suma.bindAll({{QStringLiteral(":um"), m.um},
                      {QStringLiteral(":mc"), m.mc},
                      {QStringLiteral(":origen"), q.asString(2)},
                      {QStringLiteral(":instrumento"), m.codigo},
                      {QStringLiteral(":cartera"), q.asString(1)},
                      {QStringLiteral(":empresa"), q.asString(0)}});
        suma.bindDate(QStringLiteral(":fecha"), dFecha_Proceso);
        if (familia.proceso)
            suma.bind(QStringLiteral(":proceso"), args.sProceso);
        suma.exec();
        if (suma.numRowsAffected() > 0)
            continue;
        graba(QStringLiteral("EMPRESA"), q.asString(0))(QStringLiteral("CARTERA"), q.asString(1))(
            QStringLiteral("INSTRUMENTO"), m.codigo)(QStringLiteral("INSTRUMENTO_ORIGEN"), q.asString(2))(
            QStringLiteral("TRAMO"), 1)(QStringLiteral("CLASIF_RIESGO"), QString())(
            QStringLiteral("ORIGEN"), QStringLiteral("FLUJOS_RV"))(QStringLiteral("TIPO_INCORPORACION"),
                                                                   QStringLiteral("V"))(
            QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), m.um)(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), m.mc)(
            QStringLiteral("FLUJO_AJUSTADO"), m.mc);
        for (const QString& c : kMontos)
            graba(c, 0.0);
        if (familia.proceso)
            graba(QStringLiteral("PROCESO"), args.sProceso);
        graba.fecha(QStringLiteral("FECHA_PROCESO"), dFecha_Proceso).exec();
    }
    if (!detalle)
        return;

    // Detail pass: one row per ticker, numbered in the order read.
    Mensajes_Procesos::Inicializar_Progreso_Reg(registros);
    QStringList cd =
        QStringLiteral(
            "EMPRESA,CARTERA,TRANSACCION,FOLIO_INTERNO,ITEM_OMD,INSTRUMENTO,INSTRUMENTO_ORIGEN,NEMOTECNICO,"
            "FECHA_PROCESO,NOMINALES,MONEDA_INSTRUM,NRO_CUPON,TOTAL_CUPONES,FECHA_FLUJO,INTERESES,"
            "AMORTIZACION,VALOR_FLUJO_ORIGINAL_UM,VALOR_FLUJO_ORIGINAL_MC,FACTOR_CONVERSION,TRAMO,"
            "VALOR_MERCADO_UM,VALOR_MERCADO_MC,CLASIF_RIESGO,PTJE_DEFAULT_GENERAL,MONTO_DEFAULT_GENERAL,"
            "CUPONES_IMPAGOS,PTJE_MOROSIDAD,MONTO_MOROSIDAD,DURATION_MOD_TASA_EMISION,PTJE_PREPAGO_GENERAL,"
            "MONTO_PREPAGO_GENERAL,MESES_RESTANTES_AL_PREPAGO,SALDO_INSOLUTO,PTJE_PREPAGO_SALINSOL,"
            "MONTO_PREPAGO_SALINSOL,MONTO_PROMEMI,PTJE_PREPAGO_PROMEMI,MONTO_PREPAGO_PROMEMI,FLUJO_AJUSTADO,"
            "CASTIGABLE,ORIGEN,SALDO_INSOLUTO_ORIGINAL_UM,SALDO_INSOLUTO_ORIGINAL_MC,SALDO_INSOLUTO_AJUSTADO,"
            "PTJE_PREPAGO_PROMPREPAG,MONTO_PREPAGO_PROMPREPAG")
            .split(QLatin1Char(','));
    if (familia.proceso)
        cd.insert(cd.indexOf(QStringLiteral("FECHA_PROCESO")) + 1, QStringLiteral("PROCESO"));
    Insercion det(familia.detalle(), cd);
    // The quantity included is the selected share of each holding, as its value is.
    const QString cantidad =
        seleccion ? QStringLiteral(", SUM(") + porcentaje(QStringLiteral("a.Cantidad")) + QLatin1Char(')')
                  : QStringLiteral(", SUM(a.Cantidad)");
    q.finish();
    abre(q, QStringLiteral("SELECT a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo") +
                valores + cantidad + from + where + grupo);
    int k = 0;
    const QStringList texto{QStringLiteral("EMPRESA"),       QStringLiteral("CARTERA"),
                            QStringLiteral("TRANSACCION"),   QStringLiteral("FOLIO_INTERNO"),
                            QStringLiteral("INSTRUMENTO"),   QStringLiteral("INSTRUMENTO_ORIGEN"),
                            QStringLiteral("NEMOTECNICO"),   QStringLiteral("MONEDA_INSTRUM"),
                            QStringLiteral("CLASIF_RIESGO"), QStringLiteral("CASTIGABLE"),
                            QStringLiteral("ORIGEN"),        QStringLiteral("PROCESO"),
                            QStringLiteral("FECHA_PROCESO"), QStringLiteral("FECHA_FLUJO")};
    while (q.next()) {
        ++k;
        mostrar(QStringLiteral("Incorporación de Flujos de Renta Variable : ") + q.asString(2).trimmed());
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        const double nominales = q.asDouble(7);
        const Montos m = montos(q, q.asString(3).trimmed());
        for (const QString& c : cd) {
            if (!texto.contains(c))
                det(c, 0.0);
        }
        det(QStringLiteral("EMPRESA"), q.asString(0))(QStringLiteral("CARTERA"), q.asString(1))(
            QStringLiteral("TRANSACCION"), QStringLiteral("CRV"))(
            QStringLiteral("FOLIO_INTERNO"), QString::number(k))(QStringLiteral("ITEM_OMD"), 1)(
            QStringLiteral("INSTRUMENTO"), m.codigo)(QStringLiteral("INSTRUMENTO_ORIGEN"), q.asString(2))(
            QStringLiteral("NEMOTECNICO"), q.asString(3))(QStringLiteral("NOMINALES"), nominales)(
            QStringLiteral("MONEDA_INSTRUM"), sMoneda_Nacional)(
            QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), m.um)(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), m.mc)(
            QStringLiteral("VALOR_MERCADO_UM"), m.um)(QStringLiteral("VALOR_MERCADO_MC"), m.mc)(
            QStringLiteral("FLUJO_AJUSTADO"), m.mc)(QStringLiteral("TRAMO"), 1)(
            QStringLiteral("CLASIF_RIESGO"), QString())(QStringLiteral("CASTIGABLE"), QStringLiteral("N"))(
            QStringLiteral("ORIGEN"), QStringLiteral("FLUJOS_RV"));
        if (familia.proceso)
            det(QStringLiteral("PROCESO"), args.sProceso);
        det.fecha(QStringLiteral("FECHA_PROCESO"), dFecha_Proceso)
            .fecha(QStringLiteral("FECHA_FLUJO"), dFecha_Proceso)
            .exec();
    }
}

void Tdm_calcula_tsa::incorporaExternos(const QString& tabla, const QStringList& origenes,
                                        const QString& escenario, const QString& columnaAjustado,
                                        bool conOriginal, const QString& texto) {
    core::Query q(db());
    const auto abre = [&](const QString& sql) {
        q.prepare(sql);
        q.bindDate(QStringLiteral(":fecha_cierre"), dFecha_Proceso);
        q.bind(QStringLiteral(":PROCESO"), escenario);
        q.exec();
    };
    abre(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FECHA_PROCESO = :fecha_cierre AND PROCESO = :PROCESO")
             .arg(tabla));
    Mensajes_Procesos::Inicializar_Progreso_Reg(q.next() ? q.asInt(0) : 0);
    q.finish();
    borraOrigen(familia.flujos(), origenes);
    if (args.bDetalle_Flujos)
        borraOrigen(familia.detalle(), origenes);

    QStringList agregadas = QStringLiteral(
                                "EMPRESA,CARTERA,INSTRUMENTO,INSTRUMENTO_ORIGEN,FECHA_PROCESO,TRAMO,ORIGEN,"
                                "TIPO_INCORPORACION,FLUJO_AJUSTADO")
                                .split(QLatin1Char(','));
    QStringList detalle = QStringLiteral(
                              "FOLIO_INTERNO,ITEM_OMD,INSTRUMENTO,FECHA_PROCESO,TRAMO,FLUJO_AJUSTADO,"
                              "CASTIGABLE,ORIGEN,NRO_CUPON,TRANSACCION,EMPRESA,CARTERA,TIPO_INCORPORACION")
                              .split(QLatin1Char(','));
    // Only the assets carry their original flow and the zero amounts.
    const QStringList ceros =
        QStringLiteral(
            "NOMINALES,TOTAL_CUPONES,INTERESES,AMORTIZACION,SALDO_INSOLUTO_ORIGINAL_UM,"
            "VALOR_FLUJO_ORIGINAL_UM,SALDO_INSOLUTO_ORIGINAL_MC,FACTOR_CONVERSION,TASA_EMISION,"
            "TASA_COMPRA,TASA_MERCADO,VALOR_MERCADO_UM,VALOR_MERCADO_MC,PTJE_DEFAULT_GENERAL,"
            "MONTO_DEFAULT_GENERAL,CUPONES_IMPAGOS,PTJE_MOROSIDAD,MONTO_MOROSIDAD,"
            "DURATION_MOD_TASA_EMISION,PTJE_PREPAGO_GENERAL,MONTO_PREPAGO_GENERAL,"
            "SALDO_INSOLUTO_AJUSTADO,SALDO_INSOLUTO,PTJE_PREPAGO_SALINSOL,MONTO_PREPAGO_SALINSOL,"
            "MONTO_PROMEMI,PTJE_PREPAGO_PROMEMI,MONTO_PREPAGO_PROMEMI,PTJE_PREPAGO_PROMPREPAG,"
            "MONTO_PREPAGO_PROMPREPAG,MONTO_PREPAGO,SALDO_INSOLUTO_PREPAGO,AMORTIZACION_ORIGINAL,"
            "FORMULA_TSA,MESES_RESTANTES_AL_PREPAGO,TASA_PREPAGO_PROMEDIO")
            .split(QLatin1Char(','));
    if (conOriginal) {
        agregadas << QStringLiteral("VALOR_FLUJO_ORIGINAL_MC") << QStringLiteral("VALOR_FLUJO_ORIGINAL_UM")
                  << kMontos;
        detalle << QStringLiteral("INSTRUMENTO_ORIGEN") << QStringLiteral("VALOR_FLUJO_ORIGINAL_MC") << ceros;
    }
    if (familia.proceso) {
        agregadas << QStringLiteral("PROCESO");
        detalle << QStringLiteral("PROCESO");
    }
    Insercion graba(familia.flujos(), agregadas);
    std::optional<Insercion> det;
    if (args.bDetalle_Flujos)
        det.emplace(familia.detalle(), detalle);

    abre(QStringLiteral("SELECT TRAMO, ORIGEN_FLUJO, CODIGO_FLUJO, %1%2 FROM %3"
                        " WHERE FECHA_PROCESO = :fecha_cierre AND PROCESO = :PROCESO ORDER BY TRAMO")
             .arg(columnaAjustado, conOriginal ? QStringLiteral(", VALOR_FLUJO_ORIGINAL_MC") : QString(),
                  tabla));
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    int k = 0;
    while (q.next()) {
        ++k;
        const double tramo = q.asDouble(0);
        const QString origen = q.asString(1), codigo = q.asString(2);
        mostrar(texto + parametros::numeroRegional(tramo).trimmed() +
                (conOriginal ? QStringLiteral(")") : QString()));
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        graba(QStringLiteral("EMPRESA"), empresa)(QStringLiteral("CARTERA"), origen)(
            QStringLiteral("INSTRUMENTO"), codigo)(QStringLiteral("INSTRUMENTO_ORIGEN"), codigo)(
            QStringLiteral("TRAMO"), tramo)(QStringLiteral("ORIGEN"), origen)(
            QStringLiteral("TIPO_INCORPORACION"), QStringLiteral("V"))(QStringLiteral("FLUJO_AJUSTADO"),
                                                                       q.asDouble(3));
        if (conOriginal) {
            graba(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), q.asDouble(4))(
                QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), 0.0);
            for (const QString& c : kMontos)
                graba(c, 0.0);
        }
        if (familia.proceso)
            graba(QStringLiteral("PROCESO"), args.sProceso);
        graba.fecha(QStringLiteral("FECHA_PROCESO"), dFecha_Proceso).exec();
        if (!det)
            continue;
        (*det)(QStringLiteral("FOLIO_INTERNO"), QString::number(k))(QStringLiteral("ITEM_OMD"), 1)(
            QStringLiteral("INSTRUMENTO"), codigo)(QStringLiteral("TRAMO"), tramo)(
            QStringLiteral("FLUJO_AJUSTADO"), q.asDouble(3))(
            QStringLiteral("CASTIGABLE"), QStringLiteral("N"))(QStringLiteral("ORIGEN"), origen)(
            QStringLiteral("NRO_CUPON"), 0)(QStringLiteral("TRANSACCION"), origen)(
            QStringLiteral("EMPRESA"), empresa)(QStringLiteral("CARTERA"), origen)(
            QStringLiteral("TIPO_INCORPORACION"), QStringLiteral("V"));
        if (conOriginal) {
            (*det)(QStringLiteral("INSTRUMENTO_ORIGEN"), codigo)(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"),
                                                                 q.asDouble(4));
            for (const QString& c : ceros)
                (*det)(c, 0.0);
        }
        if (familia.proceso)
            (*det)(QStringLiteral("PROCESO"), args.sProceso);
        det->fecha(QStringLiteral("FECHA_PROCESO"), dFecha_Proceso).exec();
    }
}

void Tdm_calcula_tsa::Incorpora_Flujos_Activos() {
    incorporaExternos(QStringLiteral("YQ_SUP_TSA_FLUJOS_BRAIZ"),
                      {QStringLiteral("BRAIZ"), QStringLiteral("OTROS_ACT")}, sEscenario_Act,
                      QStringLiteral("VALOR_FLUJO"), true,
                      QStringLiteral("Cargando Flujos de Activos (tramo: "));
}

void Tdm_calcula_tsa::Incorpora_Flujos_Pasivos() {
    incorporaExternos(QStringLiteral("YQ_SUP_TSA_FLUJOS_PASIVOS"), {QStringLiteral("PASIVOS")},
                      sEscenario_Pas, QStringLiteral("VALOR_FLUJO_AJUSTADO"), false,
                      QStringLiteral("Carga de Flujos de PASIVOS para tramo : "));
}

}  // namespace tsa
