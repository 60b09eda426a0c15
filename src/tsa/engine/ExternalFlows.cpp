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

const QString kGrupoRV =
    QStringLiteral(" GROUP BY a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo");

// The equity flows of a run, read twice from one query of the holdings (a selection run's only
// the selected ones, each at its selected percentage): summed per instrument and, with the run's
// detail, per ticker.
class FlujosRV {
  public:
    explicit FlujosRV(Tdm_calcula_tsa& dm);
    int cuenta();
    // Groups of one key are summed into one row of bucket 1.
    void agregados(int registros);
    // One detail row per ticker, numbered in the order read.
    void detalle(int registros);

  private:
    // The code, the parity and the amounts of one group; a failed conversion is listed and the
    // group's converted amounts are 0.
    struct Montos {
        QString codigo;
        double um = 0, mc = 0;
    };
    Montos montos(const QString& registro);
    QString codigoSupervisor();
    void abre(const QString& sql);
    void avanza();
    core::Query sumaAlExistente();
    void grabaFlujo(Insercion& graba, const Montos& m);
    void grabaDetalle(Insercion& det, const QStringList& cd, const Montos& m, int k);

    Tdm_calcula_tsa& dm_;
    const bool seleccion_;
    const core::InList empresas_, carteras_;
    QString from_, where_;
    QString valores_;  // the holdings' value and converted value
    int decimales_ = 0;
    core::Query q_;
};

FlujosRV::FlujosRV(Tdm_calcula_tsa& dm)
    : dm_(dm),
      seleccion_(dm.args.sOrigen_Llamada == QLatin1String("TSA_COMPANIAS_NEW")),
      empresas_(core::makeInList(QStringLiteral("emp"), dm.sString_Empresas)),
      carteras_(core::makeInList(QStringLiteral("car"), dm.sString_Carteras)),
      from_(QStringLiteral(" FROM YQ_RES_VALORIZA_RV a")),
      where_(QStringLiteral(" WHERE a.fecha_cierre = :fecha AND a.empresa IN %1 AND a.cartera IN %2")
                 .arg(empresas_.sql, carteras_.sql)),
      q_(db()) {
    if (seleccion_) {
        from_ += QStringLiteral(", YQ_SUP_TSA_INCLUYE b");
        where_ += QStringLiteral(
            " AND b.Fecha_Cierre = a.Fecha_Cierre AND b.Nemotecnico = a.Nemotecnico"
            " AND b.Transaccion = a.Transaccion AND b.Proceso = :escenario"
            " AND b.Cartera = a.Cartera AND b.Empresa = a.Empresa");
        if (dm.args.bDetalle_Flujos)
            where_ += QStringLiteral(" AND b.Incluye_en_Detalle = 'S'");
    }
    valores_ = seleccion_ ? QStringLiteral(", SUM(") + porcentaje(QStringLiteral("a.Valor_Mercado")) +
                                QStringLiteral("), SUM(") + porcentaje(QStringLiteral("a.Valor_Mercado_MC")) +
                                QLatin1Char(')')
                          : QStringLiteral(", SUM(a.Valor_Mercado), SUM(a.Valor_Mercado_MC)");
}

void FlujosRV::abre(const QString& sql) {
    q_.prepare(sql);
    q_.bindAll(empresas_.params);
    q_.bindAll(carteras_.params);
    q_.bindDate(QStringLiteral(":fecha"), dm_.dFecha_Proceso);
    if (seleccion_)
        q_.bind(QStringLiteral(":escenario"), dm_.sEscenario_Act);
    q_.exec();
}

int FlujosRV::cuenta() {
    abre(QStringLiteral("SELECT COUNT(*)") + from_ + where_);
    return q_.next() ? q_.asInt(0) : 0;
}

// The supervisor's instrument code, or the code of investments abroad for a ticker priced so.
QString FlujosRV::codigoSupervisor() {
    const QString instrumento = q_.asString(2);
    QString codigo;
    bool hay = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                                instrumento, dm_.dFecha_Proceso, codigo, hay);
    if (!hay || codigo.isEmpty())
        codigo = instrumento;
    if (dm_.Busca_Precio_Part_Ext(dm_.dFecha_Proceso, q_.asString(3))) {
        QString b5;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("B5"),
                                                    instrumento, dm_.dFecha_Proceso, b5, hay);
        if (hay && !b5.isEmpty())
            codigo = b5;
    }
    return codigo;
}

FlujosRV::Montos FlujosRV::montos(const QString& registro) {
    Montos m;
    m.codigo = codigoSupervisor();
    double paridad = 0;
    QString modulo, texto;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(q_.asString(4), dm_.sMon_Proces,
                                                                QStringLiteral("BC"), dm_.dFecha_Proceso, 1,
                                                                paridad, modulo, texto, ok);
    if (!ok) {
        paridad = 0;
        dm_.errorRow(registro + QStringLiteral("(MONEDA PRECIO MDO)"), modulo, texto);
    }
    const double v = q_.asDouble(5);
    m.um = DM_Comun().Redondeo(decimales_, v);
    m.mc = DM_Comun().Redondeo(decimales_, v * paridad);
    return m;
}

void FlujosRV::avanza() {
    dm_.mostrar(QStringLiteral("Incorporación de Flujos de Renta Variable : ") + q_.asString(2).trimmed());
    Mensajes_Procesos::Mostrar_Progreso_Reg();
}

// Adds a group to its instrument's row already written, when there is one.
core::Query FlujosRV::sumaAlExistente() {
    core::Query suma(db());
    suma.prepare(
        QStringLiteral(
            "UPDATE %1 SET TIPO_INCORPORACION = 'V', VALOR_FLUJO_ORIGINAL_UM = VALOR_FLUJO_ORIGINAL_UM + :um,"
            " VALOR_FLUJO_ORIGINAL_MC = VALOR_FLUJO_ORIGINAL_MC + :mc, FLUJO_AJUSTADO = FLUJO_AJUSTADO + :mc"
            " WHERE INSTRUMENTO_ORIGEN = :origen AND INSTRUMENTO = :instrumento AND Fecha_Proceso = :fecha"
            " AND Cartera = :cartera AND Empresa = :empresa AND Origen = 'FLUJOS_RV'")
            .arg(dm_.familia.flujos()) +
        (dm_.familia.proceso ? QStringLiteral(" AND PROCESO = :proceso") : QString()));
    return suma;
}

void FlujosRV::grabaFlujo(Insercion& graba, const Montos& m) {
    const core::Query& q = q_;
    graba(QStringLiteral("EMPRESA"), q.asString(0))(QStringLiteral("CARTERA"), q.asString(1))(
        QStringLiteral("INSTRUMENTO"), m.codigo)(QStringLiteral("INSTRUMENTO_ORIGEN"), q.asString(2))(
        QStringLiteral("TRAMO"), 1)(QStringLiteral("CLASIF_RIESGO"), QString())(
        QStringLiteral("ORIGEN"), QStringLiteral("FLUJOS_RV"))(QStringLiteral("TIPO_INCORPORACION"),
                                                               QStringLiteral("V"))(
        QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), m.um)(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), m.mc)(
        QStringLiteral("FLUJO_AJUSTADO"), m.mc);
    for (const QString& c : kMontos)
        graba(c, 0.0);
    if (dm_.familia.proceso)
        graba(QStringLiteral("PROCESO"), dm_.args.sProceso);
    graba.fecha(QStringLiteral("FECHA_PROCESO"), dm_.dFecha_Proceso).exec();
}

void FlujosRV::agregados(int registros) {
    decimales_ = DM_Comun().decimales_moneda(dm_.sMon_Proces, dm_.dFecha_Proceso);
    Mensajes_Procesos::Inicializar_Progreso_Reg(registros);
    QStringList columnas = QStringLiteral(
                               "EMPRESA,CARTERA,INSTRUMENTO,INSTRUMENTO_ORIGEN,FECHA_PROCESO,TRAMO,"
                               "CLASIF_RIESGO,ORIGEN,TIPO_INCORPORACION,VALOR_FLUJO_ORIGINAL_UM,"
                               "VALOR_FLUJO_ORIGINAL_MC,FLUJO_AJUSTADO")
                               .split(QLatin1Char(','));
    columnas += kMontos;
    if (dm_.familia.proceso)
        columnas.insert(4, QStringLiteral("PROCESO"));
    Insercion graba(dm_.familia.flujos(), columnas);
    core::Query suma = sumaAlExistente();
    q_.finish();
    abre(QStringLiteral("SELECT a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo") +
         valores_ + from_ + where_ + kGrupoRV);
    while (q_.next()) {
        avanza();
        const Montos m = montos(q_.asString(2).trimmed());
        suma.bindAll({{QStringLiteral(":um"), m.um},
                      {QStringLiteral(":mc"), m.mc},
                      {QStringLiteral(":origen"), q_.asString(2)},
                      {QStringLiteral(":instrumento"), m.codigo},
                      {QStringLiteral(":cartera"), q_.asString(1)},
                      {QStringLiteral(":empresa"), q_.asString(0)}});
        suma.bindDate(QStringLiteral(":fecha"), dm_.dFecha_Proceso);
        if (dm_.familia.proceso)
            suma.bind(QStringLiteral(":proceso"), dm_.args.sProceso);
        suma.exec();
        if (suma.numRowsAffected() <= 0)
            grabaFlujo(graba, m);
    }
}

// The detail columns an equity row sets; the others are 0.
const QStringList kTextoDetalle{
    QStringLiteral("EMPRESA"),       QStringLiteral("CARTERA"),        QStringLiteral("TRANSACCION"),
    QStringLiteral("FOLIO_INTERNO"), QStringLiteral("INSTRUMENTO"),    QStringLiteral("INSTRUMENTO_ORIGEN"),
    QStringLiteral("NEMOTECNICO"),   QStringLiteral("MONEDA_INSTRUM"), QStringLiteral("CLASIF_RIESGO"),
    QStringLiteral("CASTIGABLE"),    QStringLiteral("ORIGEN"),         QStringLiteral("PROCESO"),
    QStringLiteral("FECHA_PROCESO"), QStringLiteral("FECHA_FLUJO")};

void FlujosRV::grabaDetalle(Insercion& det, const QStringList& cd, const Montos& m, int k) {
    const core::Query& q = q_;
    const double nominales = q.asDouble(7);
    for (const QString& c : cd) {
        if (!kTextoDetalle.contains(c))
            det(c, 0.0);
    }
    det(QStringLiteral("EMPRESA"), q.asString(0))(QStringLiteral("CARTERA"), q.asString(1))(
        QStringLiteral("TRANSACCION"), QStringLiteral("CRV"))(
        QStringLiteral("FOLIO_INTERNO"), QString::number(k))(QStringLiteral("ITEM_OMD"), 1)(
        QStringLiteral("INSTRUMENTO"), m.codigo)(QStringLiteral("INSTRUMENTO_ORIGEN"), q.asString(2))(
        QStringLiteral("NEMOTECNICO"), q.asString(3))(QStringLiteral("NOMINALES"), nominales)(
        QStringLiteral("MONEDA_INSTRUM"), dm_.sMoneda_Nacional)(
        QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), m.um)(QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"), m.mc)(
        QStringLiteral("VALOR_MERCADO_UM"), m.um)(QStringLiteral("VALOR_MERCADO_MC"), m.mc)(
        QStringLiteral("FLUJO_AJUSTADO"), m.mc)(QStringLiteral("TRAMO"), 1)(
        QStringLiteral("CLASIF_RIESGO"), QString())(QStringLiteral("CASTIGABLE"), QStringLiteral("N"))(
        QStringLiteral("ORIGEN"), QStringLiteral("FLUJOS_RV"));
    if (dm_.familia.proceso)
        det(QStringLiteral("PROCESO"), dm_.args.sProceso);
    det.fecha(QStringLiteral("FECHA_PROCESO"), dm_.dFecha_Proceso)
        .fecha(QStringLiteral("FECHA_FLUJO"), dm_.dFecha_Proceso)
        .exec();
}

void FlujosRV::detalle(int registros) {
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
    if (dm_.familia.proceso)
        cd.insert(cd.indexOf(QStringLiteral("FECHA_PROCESO")) + 1, QStringLiteral("PROCESO"));
    Insercion det(dm_.familia.detalle(), cd);
    // The quantity included is the selected share of each holding, as its value is.
    const QString cantidad =
        seleccion_ ? QStringLiteral(", SUM(") + porcentaje(QStringLiteral("a.Cantidad")) + QLatin1Char(')')
                   : QStringLiteral(", SUM(a.Cantidad)");
    q_.finish();
    abre(QStringLiteral("SELECT a.Empresa, a.Cartera, a.Instrumento, a.Nemotecnico, a.Moneda_Precio_Mdo") +
         valores_ + cantidad + from_ + where_ + kGrupoRV);
    int k = 0;
    while (q_.next()) {
        ++k;
        avanza();
        grabaDetalle(det, cd, montos(q_.asString(3).trimmed()), k);
    }
}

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
    FlujosRV rv(*this);
    const int registros = rv.cuenta();
    borraOrigen(familia.flujos(), {QStringLiteral("FLUJOS_RV")});
    if (args.bDetalle_Flujos)
        borraOrigen(familia.detalle(), {QStringLiteral("FLUJOS_RV")});
    rv.agregados(registros);
    if (args.bDetalle_Flujos)
        rv.detalle(registros);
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
