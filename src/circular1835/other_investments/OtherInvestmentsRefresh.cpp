// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/other_investments/OtherInvestmentsRefresh.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "generator/GeneratorErrorList.h"
#include "circular1835/other_investments/InvestmentKinds.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace circular1835::other_investments {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

const QString kOtrInvDep = QStringLiteral("OTRINVDEP");

// One depositable investment of a portfolio as its holdings sum up.
struct Depositable {
    QString empresa, cartera, codigo, tipo, nemotecnico, ticker, pais, tipoInstrumento, moneda;
    TDateTime fecha = 0;
    double costo = 0, depreciacion = 0, provision = 0, valorFinal = 0, valorMercado = 0;
    QString prohibicion, clasificacion, custodia, custodiaInv, descripcionCustodia, susceptible, transaccion, tsa;
    QString metodo, modeloValoracion, modeloPropio, instrumento, emisor, criterio, tipoActivo, clasifPais;
    QString regulador, descripcionActivos;
    TDateTime fechaInforme = 0;
    double itemOrden = 0;
};

enum class Source { B1, B2 };

// The holdings of a work table at the date whose ticker (or instrument) has a valid "OTRINVDEP"
// equivalence, summed per investment.
std::vector<Depositable> holdings(Source source, const QString& objeto, TDateTime fecha) {
    const bool b1 = source == Source::B1;
    const QString tipoActivo =
        db().dialect().concat({QStringLiteral("i.Tipo_Instrumento"), QStringLiteral("' '"), QStringLiteral("i.Nom_Instrumento")});
    // expression, taken as a group column (false: a sum)
    const std::vector<std::pair<QString, bool>> columns{
        {QStringLiteral("b.Empresa"), true},
        {QStringLiteral("b.Cartera"), true},
        {QStringLiteral("b.Instrumento_Equiv"), true},
        {QStringLiteral("b.Nemotecnico_Txt"), true},
        {QStringLiteral("b.Nemotecnico"), true},
        {QStringLiteral("b.Pais"), true},
        {QStringLiteral("i.Tipo_Instrumento"), true},
        {b1 ? QStringLiteral("b.Moneda_Equiv") : QStringLiteral("b.Moneda"), true},
        {QStringLiteral("b.Fecha_Proceso"), true},
        // The register keeps thousands: B1's amounts are in pesos, B2's already in thousands.
        {b1 ? QStringLiteral("SUM(b.Valor_Pte_MC_Cpa) / 1000.0") : QStringLiteral("SUM(b.Valor_Costo)"), false},
        {b1 ? QStringLiteral("SUM(b.Provision_MC) / 1000.0") : QStringLiteral("SUM(b.Deterioro)"), false},
        {b1 ? QStringLiteral("SUM(b.Valor_Final_MC) / 1000.0") : QStringLiteral("SUM(b.Valor_Final)"), false},
        {b1 ? QStringLiteral("SUM(b.Valor_Pte_MC_Mdo) / 1000.0") : QStringLiteral("SUM(b.Valor_Mercado)"), false},
        {QStringLiteral("b.Prohibicion"), true},
        {b1 ? QStringLiteral("b.Clasif_Riesgo_Cierre") : QStringLiteral("b.Clasificacion_Riesgo"), true},
        {QStringLiteral("b.Custodia"), true},
        {QStringLiteral("b.Custodia_Inv"), true},
        {QStringLiteral("b.Descripcion_Custodia"), true},
        {b1 ? QStringLiteral("b.Susceptible_Custodia") : QStringLiteral("b.SUSCEPTIBLE_CUSTODIA"), true},
        {b1 ? QStringLiteral("b.Transaccion") : QStringLiteral("''"), b1},
        {b1 ? QStringLiteral("b.TSA") : QStringLiteral("'NO'"), b1},
        {QStringLiteral("b.METOD_CLASIF_VALORIZ_EEFF"), true},
        {QStringLiteral("b.MODELO_VALORACION"), true},
        {QStringLiteral("b.MODELO_PROPIO_DETERIORO"), true},
        {QStringLiteral("b.Instrumento"), true},
        {b1 ? QStringLiteral("b.Emisor") : QStringLiteral("''"), b1},
        {QStringLiteral("b.CRITERIO_VALORIZACION"), true},
        {tipoActivo, true},
    };
    QStringList select, group;
    for (const auto& [expr, grouped] : columns) {
        select << expr;
        if (grouped) group << expr;
    }
    const QString codigo = objeto == QLatin1String("NEMOTECNIC") ? QStringLiteral("b.Nemotecnico")
                                                                 : QStringLiteral("b.Instrumento");
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
              (b1 ? QStringLiteral("YQ_SUP_1835_B1") : QStringLiteral("YQ_SUP_1835_B2")) +
              QStringLiteral(" b JOIN YQ_FIN_INSTRUM i ON i.Cod_Instrumento = b.Instrumento"
                             " WHERE b.Fecha_Proceso = :fecha AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN e"
                             " WHERE e.Codigo_Proceso = 'OTRINVDEP' AND e.Codigo_Objeto = :objeto"
                             " AND e.Codigo_Sistema = ") +
              codigo +
              QStringLiteral(" AND e.Fecha_Desde <= b.Fecha_Proceso"
                             " AND (e.Fecha_Hasta IS NULL OR e.Fecha_Hasta >= b.Fecha_Proceso))"
                             " GROUP BY ") +
              group.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY b.Empresa, b.Cartera, b.Nemotecnico"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":objeto"), objeto);
    q.exec();
    std::vector<Depositable> out;
    while (q.next()) {
        int c = 0;
        const auto s = [&q, &c] { return q.asString(c++).trimmed(); };
        const auto n = [&q, &c] { return q.asDouble(c++); };
        Depositable d;
        d.empresa = s();
        d.cartera = s();
        d.codigo = s();
        d.nemotecnico = s();
        d.ticker = s();
        d.pais = s();
        d.tipoInstrumento = s();
        d.moneda = s();
        d.fecha = q.asDate(c++);
        d.costo = n();
        d.provision = n();
        d.valorFinal = n();
        d.valorMercado = n();
        d.prohibicion = s();
        d.clasificacion = s();
        d.custodia = s();
        d.custodiaInv = s();
        d.descripcionCustodia = s();
        d.susceptible = s();
        d.transaccion = s();
        d.tsa = s();
        d.metodo = s();
        d.modeloValoracion = s();
        d.modeloPropio = s();
        d.instrumento = s();
        d.emisor = s();
        d.criterio = s();
        d.tipoActivo = s();
        d.clasifPais = d.clasificacion;
        out.push_back(d);
    }
    return out;
}

// Taken by ticker first: a holding whose ticker is already there is not taken again by instrument.
void addByInstrument(std::vector<Depositable>& rows, std::vector<Depositable> byInstrument) {
    QSet<QString> tickers;
    for (const Depositable& d : rows) tickers.insert(d.nemotecnico);
    for (Depositable& d : byInstrument) {
        if (!tickers.contains(d.ticker)) rows.push_back(std::move(d));
    }
}

// The valid equivalence of the greatest Fecha_Desde: its code and that date.
bool validEquivalence(const QString& proceso, const QString& objeto, const QString& sistema, TDateTime fecha,
                      QString& codigo, TDateTime& desde) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Codigo_Equiv, Fecha_Desde FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = :proceso"
                             " AND Codigo_Objeto = :objeto AND Codigo_Sistema = :sistema AND Fecha_Desde <= :desde"
                             " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta) ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":proceso"), proceso);
    q.bind(QStringLiteral(":objeto"), objeto);
    q.bind(QStringLiteral(":sistema"), sistema);
    q.bindDate(QStringLiteral(":desde"), fecha);
    q.bindDate(QStringLiteral(":hasta"), fecha);
    q.exec();
    if (!q.next()) return false;
    codigo = q.asString(0).trimmed();
    desde = q.asDate(1);
    return true;
}

class Refresh {
  public:
    Refresh(TDateTime fecha, generator::ErrorList& errores) : fecha_(fecha), errores_(errores) {}

    void run() {
        std::vector<Depositable> rows = holdings(Source::B1, QStringLiteral("NEMOTECNIC"), fecha_);
        addByInstrument(rows, holdings(Source::B1, QStringLiteral("INSTRUM"), fecha_));
        std::vector<Depositable> b2 = holdings(Source::B2, QStringLiteral("NEMOTECNIC"), fecha_);
        for (Depositable& d : b2) rows.push_back(std::move(d));
        addByInstrument(rows, holdings(Source::B2, QStringLiteral("INSTRUM"), fecha_));

        DM_FuncionesMemory().Carga_Valores_Equivalencia(fecha_);
        for (Depositable& d : rows) {
            kindOf(d);
            d.clasifPais = custodianCountryRisk(d.custodia);
            d.emisor = issuerOf(d);
            d.regulador = regulatorOf(d);
            QString codigo;
            TDateTime desde = 0;
            if (validEquivalence(QStringLiteral("INF_RIESGO"), QStringLiteral("NEMOTECNIC"), d.nemotecnico, d.fecha,
                                 codigo, desde) ||
                validEquivalence(QStringLiteral("INF_RIESGO"), QStringLiteral("INSTRUM"), d.instrumento, d.fecha,
                                 codigo, desde)) {
                d.descripcionActivos = codigo;
                d.fechaInforme = desde;
            }
            // The supervisor's code of the kind becomes the investment; the holding's own code is kept
            // as its instrument.
            QString b6;
            DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("B6"), d.tipo, d.fecha, b6);
            d.tipoInstrumento = d.codigo;
            d.codigo = b6.trimmed();
        }
        write(rows);
    }

  private:
    void kindOf(Depositable& d) {
        QString tipo;
        bool found = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(kOtrInvDep, QStringLiteral("NEMOTECNIC"), d.ticker, d.fecha, tipo,
                                                    found);
        if (!found) {
            DM_FuncionesMemory().Busca_Equivalencia_Mem(kOtrInvDep, QStringLiteral("INSTRUM"), d.instrumento, d.fecha,
                                                        tipo, found);
        }
        d.tipo = found ? tipo.trimmed() : QString();
        QString descripcion;
        bool enLista = false;
        if (!d.tipo.isEmpty()) DM_Codigos_generales().Leer_Codigo_General(QStringLiteral("TIPINVER2"), d.tipo, descripcion, enLista);
        d.itemOrden = enLista ? orderItemOf(descripcion) : 0;
    }

    QString custodianCountryRisk(const QString& custodia) {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT p.CLASIF_RIESGO FROM YQ_SYS_ID_DIR d JOIN YQ_SYS_DESC_GEO g"
                                 " ON g.COD_DESC_DIVISION = d.CODIGO_GEO JOIN YQ_SYS_PAIS p ON p.COD_PAIS = g.COD_PAIS"
                                 " WHERE d.CODIGO_IDENTIDAD = :custodia"));
        q.bind(QStringLiteral(":custodia"), custodia);
        q.exec();
        if (q.next()) return q.asString(0).trimmed();
        errores_.setHolding(QString(), QString(), QString(), QString());
        errores_.Inserta_Errores(QStringLiteral(" Clasificación de Riesgo País Custodia"),
                                 QStringLiteral("No existe Clasificacion de Riesgo de País para Custodia :") + custodia);
        return QString();
    }

    // The holding's issuer, else that of its ticker among the fixed-income tickers, else among the
    // equity tickers.
    static QString issuerOf(const Depositable& d) {
        if (!d.emisor.isEmpty() || d.nemotecnico.isEmpty()) return d.emisor;
        bool found = false;
        QString emisor, instrumento, serie;
        TDateTime emision = 0;
        DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(d.nemotecnico, QString(), found, emisor, instrumento, serie, emision);
        if (found) return emisor.trimmed();
        QString tasa, formula;
        emisor.clear();
        DM_ComunInversiones().Leer_Nemotecnico_Sin_Descriptor(d.nemotecnico, tasa, formula, emisor, found);
        return found ? emisor.trimmed() : QString();
    }

    // The regulating issuer of the issuer for the instrument at the date; none: the issuer itself.
    static QString regulatorOf(const Depositable& d) {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT Emisor_Regulador FROM YQ_FIN_EMISOR_REGULADOR WHERE Codigo_Identidad = :emisor"
                                 " AND Codigo_Instrumento = :instrumento AND Fecha_Desde <= :desde"
                                 " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta) ORDER BY Fecha_Desde DESC"));
        q.bind(QStringLiteral(":emisor"), d.emisor);
        q.bind(QStringLiteral(":instrumento"), d.instrumento);
        q.bindDate(QStringLiteral(":desde"), d.fecha);
        q.bindDate(QStringLiteral(":hasta"), d.fecha);
        q.exec();
        return q.next() ? q.asString(0).trimmed() : d.emisor;
    }

    void write(const std::vector<Depositable>& rows);

    TDateTime fecha_;
    generator::ErrorList& errores_;
};

// Every investment's earlier head and the details of its date go, its head is written, then its
// details summed per distinct set of values. Only the investments the refresh derives are
// replaced: one kept by hand under another code keeps its head and details.
void Refresh::write(const std::vector<Depositable>& rows) {
    core::TransactionGuard guard(db());
    core::Query borraDetalle = db().query();
    borraDetalle.prepare(QStringLiteral(
        "DELETE FROM YQ_SUP_OTRASINV_DET1835 WHERE EMPRESA = :empresa AND CARTERA = :cartera"
        " AND CODIGO_INVERSION = :codigo AND TIPO_INVERSION = :tipo AND CUSTODIA = :custodia AND UNIDAD_MONETARIA = :moneda AND PAIS = :pais"
        " AND FECHA_PROCESO = :fecha"));
    core::Query borraCabeza = db().query();
    borraCabeza.prepare(QStringLiteral("DELETE FROM YQ_SUP_OTRASINV1835 WHERE EMPRESA = :empresa AND CARTERA = :cartera"
                                       " AND CODIGO_INVERSION = :codigo AND TIPO_INVERSION = :tipo AND CUSTODIA = :custodia"
                                       " AND UNIDAD_MONETARIA = :moneda"));
    core::Query cabeza = db().query();
    cabeza.prepare(QStringLiteral("INSERT INTO YQ_SUP_OTRASINV1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
                                  " TIPO_INSTRUMENTO, UNIDAD_MONETARIA, ITEM_ORDEN, CUSTODIA) VALUES (:empresa, :cartera,"
                                  " :codigo, :tipo, :instrumento, :moneda, :item, :custodia)"));
    QSet<QStringList> cabezas;
    for (const Depositable& d : rows) {
        const QStringList key{d.empresa, d.cartera, d.codigo, d.tipo, d.custodia, d.moneda, d.pais,
                              d.tipoInstrumento, QString::number(d.itemOrden)};
        if (cabezas.contains(key)) continue;
        cabezas.insert(key);
        for (core::Query* q : {&borraDetalle, &borraCabeza}) {
            q->bind(QStringLiteral(":empresa"), d.empresa);
            q->bind(QStringLiteral(":cartera"), d.cartera);
            q->bind(QStringLiteral(":codigo"), d.codigo);
            q->bind(QStringLiteral(":tipo"), d.tipo);
            q->bind(QStringLiteral(":custodia"), d.custodia);
            q->bind(QStringLiteral(":moneda"), d.moneda);
        }
        borraDetalle.bind(QStringLiteral(":pais"), d.pais);
        borraDetalle.bindDate(QStringLiteral(":fecha"), d.fecha);
        borraDetalle.exec();
        borraCabeza.exec();
        cabeza.bind(QStringLiteral(":empresa"), d.empresa);
        cabeza.bind(QStringLiteral(":cartera"), d.cartera);
        cabeza.bind(QStringLiteral(":codigo"), d.codigo);
        cabeza.bind(QStringLiteral(":tipo"), d.tipo);
        cabeza.bind(QStringLiteral(":instrumento"), d.tipoInstrumento);
        cabeza.bind(QStringLiteral(":moneda"), d.moneda);
        cabeza.bind(QStringLiteral(":item"), d.itemOrden);
        cabeza.bind(QStringLiteral(":custodia"), d.custodia);
        cabeza.exec();
    }

    // The details: the amounts of the rows that agree on every other value, summed.
    std::vector<Depositable> detalles;
    QHash<QStringList, size_t> indice;
    for (const Depositable& d : rows) {
        const QStringList key{d.empresa, d.cartera, d.codigo, d.tipo, d.nemotecnico, d.pais, d.tipoInstrumento,
                              d.moneda, QString::number(d.fecha, 'f', 6), d.prohibicion, d.clasificacion, d.custodia,
                              d.custodiaInv, d.descripcionCustodia, d.susceptible, d.transaccion, d.tsa, d.metodo,
                              d.modeloValoracion, d.modeloPropio, QString::number(d.fechaInforme, 'f', 6),
                              d.descripcionActivos, d.clasifPais, d.tipoActivo, d.regulador, d.criterio};
        const auto it = indice.constFind(key);
        if (it == indice.constEnd()) {
            indice.insert(key, detalles.size());
            detalles.push_back(d);
            continue;
        }
        Depositable& suma = detalles[*it];
        suma.costo += d.costo;
        suma.depreciacion += d.depreciacion;
        suma.provision += d.provision;
        suma.valorFinal += d.valorFinal;
        suma.valorMercado += d.valorMercado;
    }
    core::Query detalle = db().query();
    detalle.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_OTRASINV_DET1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION, UNIDAD_MONETARIA,"
        " CUSTODIA, TIPO_INSTRUMENTO, FECHA_PROCESO, COSTO_ACUMULADO, DEPRECIACION_ACUM, VALOR_MERCADO,"
        " PROVISION_VOLUNTARIA, VALOR_FINAL, PAIS, NEMOTECNICO, PROHIBICION, CLASIFICACION_RIESGO, CUSTODIA_INV,"
        " DESCRIPCION_CUSTODIA, TRANSACCION, SUSCEPTIBLES_DE_CUSTODIA, TSA, METOD_CLASIF_VALORIZ_EEFF,"
        " CRITERIO_VALORIZACION, MODELO_VALORACION, MODELO_PROPIO_DETERIORO, FECHA_INFORME, DESCRIPCION_ACTIVOS,"
        " CLASIF_RIESGO_PAIS, TIPO_ACTIVO, REGULADOR, COLIGADA_FILIAL_INMOB) VALUES (:empresa, :cartera, :codigo,"
        " :tipo, :moneda, :custodia, :instrumento, :fecha, :costo, :depreciacion, :mercado, :provision, :final,"
        " :pais, :nemotecnico, :prohibicion, :clasificacion, :custodiaInv, :descripcionCustodia, :transaccion,"
        " :susceptible, :tsa, :metodo, :criterio, :modelo, :propio, :informe, :activos, :clasifPais, :tipoActivo,"
        " :regulador, :coligada)"));
    for (const Depositable& d : detalles) {
        const std::pair<const char*, QString> texts[] = {
            {":empresa", d.empresa},
            {":cartera", d.cartera},
            {":codigo", d.codigo},
            {":tipo", d.tipo},
            {":moneda", d.moneda},
            {":custodia", d.custodia},
            {":instrumento", d.tipoInstrumento},
            {":pais", d.pais},
            {":nemotecnico", d.nemotecnico},
            {":prohibicion", d.prohibicion},
            {":clasificacion", d.clasificacion.left(5)},
            {":custodiaInv", d.custodiaInv},
            {":descripcionCustodia", d.descripcionCustodia},
            {":transaccion", d.transaccion},
            {":susceptible", d.susceptible},
            {":tsa", d.tsa},
            {":metodo", d.metodo},
            {":criterio", d.criterio},
            {":modelo", d.modeloValoracion},
            {":propio", d.modeloPropio},
            {":activos", d.descripcionActivos.left(100)},
            {":clasifPais", d.clasifPais.left(4)},
            {":tipoActivo", d.tipoActivo.left(60)},
            {":regulador", d.regulador.left(40)},
            {":coligada", QString()},
        };
        for (const auto& [name, value] : texts) detalle.bind(QLatin1String(name), value);
        detalle.bindDate(QStringLiteral(":fecha"), d.fecha);
        detalle.bindDate(QStringLiteral(":informe"), d.fechaInforme);
        detalle.bind(QStringLiteral(":costo"), d.costo);
        detalle.bind(QStringLiteral(":depreciacion"), d.depreciacion);
        detalle.bind(QStringLiteral(":mercado"), d.valorMercado);
        detalle.bind(QStringLiteral(":provision"), d.provision);
        detalle.bind(QStringLiteral(":final"), d.valorFinal);
        detalle.exec();
    }
    guard.commit();
}

}  // namespace

bool Carga_Otras_Inversiones_Depositables(TDateTime fechaProceso, generator::ErrorList& errores) {
    try {
        Refresh(fechaProceso, errores).run();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
}

}  // namespace circular1835::other_investments
