// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7RegisterStore.h"

#include <algorithm>
#include <array>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b2/registers/WorkTableSetStore.h"
#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace circular1835::b7 {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kRepos{
    Column{"EMPRESA", FieldType::String, 10},
    Column{"CARTERA", FieldType::String, 10},
    Column{"FECHA_PROCESO", FieldType::Date},
    Column{"TRANSACCION", FieldType::String, 10},
    Column{"TIPO_OPERACION", FieldType::String, 10},
    Column{"FOLIO_OPERACION", FieldType::String, 10},
    Column{"ITEM_OPERACION", FieldType::Float},
    Column{"FECHA_OPERACION", FieldType::Date},
    Column{"FECHA_VENCIMIENTO", FieldType::Date},
    Column{"TASA_PACTO", FieldType::Float},
    Column{"NOMBRE", FieldType::String, 60},
    Column{"NACIONALIDAD", FieldType::String, 2},
    Column{"RELACIONADO", FieldType::String, 2},
    Column{"ACTIVO_OBJETO_NOMBRE", FieldType::String, 30},
    Column{"SERIE_ACTIVO_OBJETO", FieldType::String, 30},
    Column{"NRO_RUT_ACTIVO_OBJETO", FieldType::Float},
    Column{"DIG_RUT_ACTIVO_OBJETO", FieldType::String, 1},
    Column{"VALOR_NOMINAL", FieldType::Float},
    Column{"TIR_COMPRA", FieldType::Float},
    Column{"TASA_EMISION", FieldType::Float},
    Column{"ACTIVO_OBJETO_MONTO", FieldType::Float},
    Column{"MONEDA", FieldType::String, 6},
    Column{"TASA_PRECIO_MERCADO", FieldType::Float},
    Column{"VALOR_MERCADO_FEC_SUS", FieldType::Float},
    Column{"VALOR_INICIAL", FieldType::Float},
    Column{"VALOR_PACTADO", FieldType::Float},
    Column{"INTERES_DEVENGADO", FieldType::Float},
    Column{"VALORIZACION_FECHA_CIERRE", FieldType::Float},
    Column{"VALOR_MERCADO_FEC_INF", FieldType::Float},
    Column{"TSA", FieldType::String, 2},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
};

// The derivative tables share these runs of columns, in these places.
constexpr std::array kParties{
    Column{"EMPRESA", FieldType::String, 10},
    Column{"CARTERA", FieldType::String, 10},
    Column{"FECHA_PROCESO", FieldType::Date},
    Column{"CONTRAPARTE", FieldType::String, 10},
};

constexpr std::array kContract{
    Column{"TIPO_OPERACION", FieldType::String, 10}, Column{"FOLIO_OPERACION", FieldType::Float},
    Column{"ITEM_OPERACION", FieldType::Float},      Column{"FECHA_OPERACION", FieldType::Date},
    Column{"FECHA_VENCIMIENTO", FieldType::Date},    Column{"NOMBRE", FieldType::String, 60},
    Column{"NACIONALIDAD", FieldType::String, 2},    Column{"RELACIONADO", FieldType::String, 2},
    Column{"CLASIF_RIESGO", FieldType::String, 15},
};

constexpr std::array kFund{
    Column{"ACT_RESPALDA_RES", FieldType::String, 5},
    Column{"NOMBRE_DEL_FONDO", FieldType::String, 30},
    Column{"NOMBRE_CARTERA", FieldType::String, 30},
};

constexpr std::array kUnderlying{
    Column{"NOM_ACT_OBJ_POS_LAR", FieldType::String, 30},
    Column{"NOM_ACT_OBJ_POS_COR", FieldType::String, 30},
    Column{"MON_ACT_OBJ_POS_LAR", FieldType::Float},
    Column{"MON_ACT_OBJ_POS_COR", FieldType::Float},
    Column{"MONEDA", FieldType::String, 15},
    Column{"MONEDA_EQUIV", FieldType::String, 6},
};

constexpr std::array kAmountsAndCounterparty{
    Column{"MONTO_ACTIVO_MARGEN", FieldType::Float},
    Column{"MONTO_ACTIVO", FieldType::Float},
    Column{"MONTO_PASIVO", FieldType::Float},
    Column{"EFECTOS_RESULTADOS", FieldType::Float},
    Column{"TSA", FieldType::String, 2},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    Column{"TIPO_CONTRATO", FieldType::String, 2},
    Column{"RUT_CONTRAPARTE_NACIONAL", FieldType::String, 20},
    Column{"LEI_CONTRAPARTE_EXTRANJERA", FieldType::String, 20},
    Column{"TIPO_CONTRAPARTE", FieldType::String, 2},
    Column{"CM_COMPENSACION_BILATERAL", FieldType::String, 2},
    Column{"TIPO_DOCUMENTACION", FieldType::String, 2},
    Column{"ANEXO_GARANTIA", FieldType::String, 2},
};

constexpr std::array kNotionals{
    Column{"NOCIONAL_POSICION_LARGA", FieldType::Float},
    Column{"NOCIONAL_POSICION_CORTA", FieldType::Float},
};

constexpr std::array kGuarantee{
    Column{"IDENTIFICADOR_GARANTIA", FieldType::String, 14},
};

constexpr std::array kObjective5{Column{"OBJETIVO_CONTRATO", FieldType::String, 5}};
constexpr std::array kObjective3{Column{"OBJETIVO_CONTRATO", FieldType::String, 3}};

// The columns of the parts, one after another.
template <std::size_t... N>
constexpr auto joined(const std::array<Column, N>&... parts) {
    std::array<Column, (N + ...)> out{};
    auto at = out.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return out;
}

constexpr std::array kForwardsOwn{
    Column{"PRECIO_FORWARD_CON", FieldType::Float},      Column{"VALOR_MERCADO_ACTIVO", FieldType::Float},
    Column{"PRECIO_SPOT_ACTIVO", FieldType::Float},      Column{"PRECIO_FORWARD_MER", FieldType::Float},
    Column{"TASA_DESCUENTO", FieldType::Float},          Column{"VALOR_RAZONABLE", FieldType::Float},
    Column{"ORIGEN_INFORMACION", FieldType::String, 30},
};

constexpr auto kForwards =
    joined(kParties, kObjective5, kContract, kFund, kUnderlying, kForwardsOwn, kAmountsAndCounterparty,
           kNotionals, std::array{Column{"VALOR_RAZON_FECHA_INFORM_EC", FieldType::Float}}, kGuarantee);

constexpr std::array kSwapsOwn{
    Column{"MON_ACT_OBJ_POS_LAR", FieldType::Float},
    Column{"MON_ACT_OBJ_POS_COR", FieldType::Float},
    Column{"MONEDA_POS_LAR", FieldType::String, 15},
    Column{"MONEDA_POS_LAR_EQUIV", FieldType::String, 6},
    Column{"MONEDA_POS_COR", FieldType::String, 15},
    Column{"MONEDA_POS_COR_EQUIV", FieldType::String, 6},
    Column{"TASA_FUTURO_POS_LAR", FieldType::String, 30},
    Column{"TASA_FUTURO_POS_COR", FieldType::String, 30},
    Column{"TC_FUTURO", FieldType::Float},
    Column{"TASA_MERCADO_POS_LAR", FieldType::Float},
    Column{"TASA_MERCADO_POS_COR", FieldType::Float},
    Column{"TC_MERCADO", FieldType::Float},
    Column{"VALOR_PTE_POS_LAR", FieldType::Float},
    Column{"VALOR_PTE_POS_COR", FieldType::Float},
    Column{"VAL_RAZONABLE_ACT_OBJ", FieldType::Float},
    Column{"VAL_RAZONABLE_CONTRATO", FieldType::Float},
    Column{"ORIGEN_INFORMACION", FieldType::String, 30},
};

constexpr std::array kSwapsRates{
    Column{"TASA_FUT_CONTRA_POS_LARGA_EC", FieldType::String, 2},
    Column{"TASA_FUT_CONTRA_POS_CORTA_EC", FieldType::String, 2},
    Column{"VAL_RAZ_CONTRA_FEC_INFOR_EC", FieldType::Float},
};

constexpr auto kSwaps = joined(kParties, kObjective5, kContract, kSwapsOwn, kFund, kAmountsAndCounterparty,
                               kNotionals, kSwapsRates, kGuarantee);

constexpr std::array kOptionsOwn{
    Column{"NOM_ACT_OBJ_POS_LAR", FieldType::String, 30},
    Column{"NOM_ACT_OBJ_POS_COR", FieldType::String, 30},
    Column{"ACTIVO_OBJETO", FieldType::Float},
    Column{"MONEDA", FieldType::String, 15},
    Column{"MONEDA_EQUIV", FieldType::String, 6},
    Column{"PRECIO_EJERCICIO", FieldType::Float},
    Column{"PRECIO_SPOT_ACTIVO", FieldType::Float},
    Column{"PRIMA_OPCION", FieldType::Float},
    Column{"MONEDA_PRIMA", FieldType::String, 15},
    Column{"MONEDA_PRIMA_EQUIV", FieldType::String, 6},
    Column{"VALOR_RAZONABLE", FieldType::Float},
    Column{"NUMERO_CONTRATO", FieldType::Float},
    Column{"VALOR_OPCION", FieldType::Float},
    Column{"ORIGEN_INFORMACION", FieldType::String, 30},
};

constexpr auto kOptions =
    joined(kParties, kObjective3, kContract, kOptionsOwn, kFund, kAmountsAndCounterparty, kGuarantee);

constexpr std::array kFuturesOwn{
    Column{"NUMERO_CONTRATO", FieldType::Float},      Column{"VALOR_MERCADO", FieldType::Float},
    Column{"PRECIO_SPOT_ACTIVO", FieldType::Float},   Column{"PRECIO_FUTURO_FECOPE", FieldType::Float},
    Column{"PRECIO_FUTURO_FECINF", FieldType::Float}, Column{"ORIGEN_INFORMACION", FieldType::String, 30},
};

constexpr auto kFutures = joined(kParties, kObjective3, kContract, kFund, kUnderlying, kFuturesOwn,
                                 kAmountsAndCounterparty, kNotionals, kGuarantee);

bool optionCleaned(const QString& column) {
    return column != QLatin1String("CONTRAPARTE") && column != QLatin1String("MONEDA") &&
           column != QLatin1String("MONEDA_PRIMA") && column != QLatin1String("TIPO_CONTRATO") &&
           column != QLatin1String("RUT_CONTRAPARTE_NACIONAL") &&
           column != QLatin1String("TIPO_DOCUMENTACION");
}

// Futures keep their texts as typed but for the codes of the counterparty's annexes.
bool futureCleaned(const QString& column) {
    static const QStringList kCleaned{
        QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"), QStringLiteral("LEI_CONTRAPARTE_EXTRANJERA"),
        QStringLiteral("CM_COMPENSACION_BILATERAL"), QStringLiteral("ANEXO_GARANTIA"),
        QStringLiteral("IDENTIFICADOR_GARANTIA")};
    return kCleaned.contains(column);
}

bool isKey(const QString& column) {
    return column == QLatin1String("EMPRESA") || column == QLatin1String("CARTERA") ||
           column == QLatin1String("FECHA_PROCESO");
}

bool repoCleaned(const QString&) {
    return true;
}

// The forwards' codes of the supervisor's lists that the file takes as they stand.
bool forwardCleaned(const QString& column) {
    return column != QLatin1String("TIPO_CONTRATO") && column != QLatin1String("RUT_CONTRAPARTE_NACIONAL") &&
           column != QLatin1String("TIPO_CONTRAPARTE") && column != QLatin1String("TIPO_DOCUMENTACION");
}

bool swapCleaned(const QString& column) {
    static const QStringList kCleaned{QStringLiteral("OBJETIVO_CONTRATO"),
                                      QStringLiteral("TIPO_OPERACION"),
                                      QStringLiteral("NOMBRE"),
                                      QStringLiteral("NACIONALIDAD"),
                                      QStringLiteral("RELACIONADO"),
                                      QStringLiteral("CLASIF_RIESGO"),
                                      QStringLiteral("MONEDA_POS_LAR_EQUIV"),
                                      QStringLiteral("MONEDA_POS_COR_EQUIV"),
                                      QStringLiteral("ORIGEN_INFORMACION"),
                                      QStringLiteral("ACT_RESPALDA_RES"),
                                      QStringLiteral("NOMBRE_DEL_FONDO"),
                                      QStringLiteral("NOMBRE_CARTERA"),
                                      QStringLiteral("TSA"),
                                      QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"),
                                      QStringLiteral("LEI_CONTRAPARTE_EXTRANJERA"),
                                      QStringLiteral("CM_COMPENSACION_BILATERAL"),
                                      QStringLiteral("ANEXO_GARANTIA"),
                                      QStringLiteral("IDENTIFICADOR_GARANTIA")};
    return kCleaned.contains(column);
}

}  // namespace

const B7Table& reposTable() {
    static const B7Table t{QStringLiteral("YQ_SUP_1835_B7_6"), QStringLiteral("Pactos"), kRepos, repoCleaned};
    return t;
}

const B7Table& forwardsTable() {
    static const B7Table t{QStringLiteral("YQ_SUP_1835_B7_3"), QStringLiteral("Forwards"), kForwards,
                           forwardCleaned};
    return t;
}

const B7Table& swapsTable() {
    static const B7Table t{QStringLiteral("YQ_SUP_1835_B7_5"), QStringLiteral("Swaps"), kSwaps, swapCleaned};
    return t;
}

const B7Table& optionsTable() {
    static const B7Table t{QStringLiteral("YQ_SUP_1835_B7_2"), QStringLiteral("Opciones"), kOptions,
                           optionCleaned};
    return t;
}

const B7Table& futuresTable() {
    static const B7Table t{QStringLiteral("YQ_SUP_1835_B7_4"), QStringLiteral("Futuros"), kFutures,
                           futureCleaned};
    return t;
}

void defineFields(const B7Table& table, core::MemTable& list) {
    session::reg::defineFields(list, table.columns);
}

session::SearchQuery storedSets(const B7Table& table) {
    return workTableSets(table.table,
                         QStringLiteral("Busqueda de Valores Archivo B7(") + table.kind + QStringLiteral(")"),
                         false);
}

bool readSet(const B7Table& table, const QString& empresa, const QString& cartera, TDateTime fecha,
             core::MemTable& list) {
    session::reg::FilteredSql statement;
    // The table is one of the registers' own, never a typed name.
    statement.sql =
        QStringLiteral(
            "SELECT %1 FROM %2 WHERE Empresa = :empresa AND Cartera = :cartera"
            " AND Fecha_Proceso = :fecha ORDER BY Tipo_Operacion, Folio_Operacion, Item_Operacion")
            .arg(session::reg::columnNames(table.columns).join(QStringLiteral(", ")), table.table);
    statement.params = {{QStringLiteral(":empresa"), empresa}, {QStringLiteral(":cartera"), cartera}};
    statement.days = {{QStringLiteral(":fecha"), core::DateOf(fecha)}};
    session::reg::readRows(list, table.columns, statement);
    return !list.isEmpty();
}

void deleteSet(core::Database& db, const B7Table& table, const QString& empresa, const QString& cartera,
               TDateTime fecha) {
    deleteCompanySet(db, table.table, empresa, cartera, fecha);
}

void replaceSet(core::Database& db, const B7Table& table, const QString& empresa, const QString& cartera,
                TDateTime fecha, const core::MemTable& list) {
    deleteSet(db, table, empresa, cartera, fecha);
    core::Query q = db.query();
    q.prepare(session::reg::insertStatement(table.table, session::reg::columnNames(table.columns)));
    const auto text = [&table](const Column& c, const QString& value) {
        const QString name = QString::fromLatin1(c.name);
        return !isKey(name) && table.cleaned(name) ? DM_Comun().ValidaCaracteresCirculares(value) : value;
    };
    for (int row : list.rows()) {
        session::reg::bindColumns(q, list, row, table.columns, text);
        // The rows belong to the set that was deleted, whatever they were read under.
        q.bind(QStringLiteral(":EMPRESA"), empresa);
        q.bind(QStringLiteral(":CARTERA"), cartera);
        q.bindDate(QStringLiteral(":FECHA_PROCESO"), core::DateOf(fecha));
        q.exec();
    }
}

void updateRepoMarks(core::Database& db, TDateTime fecha, const core::MemTable& list) {
    core::Query q = db.query();
    q.prepare(
        QStringLiteral("UPDATE YQ_SUP_1835_B7_6 SET TSA = :tsa, METOD_CLASIF_VALORIZ_EEFF = :metodo"
                       " WHERE EMPRESA = :empresa AND Cartera = :cartera AND FECHA_PROCESO = :fecha"
                       " AND Transaccion = :transaccion AND Folio_Operacion = :folio"
                       " AND Item_Operacion = :item"));
    for (int row : list.rows()) {
        const auto value = [&](const char* column) { return list.at(row, QString::fromLatin1(column)); };
        q.bind(QStringLiteral(":tsa"), DM_Comun().ValidaCaracteresCirculares(value("TSA").asString()));
        q.bind(QStringLiteral(":metodo"),
               DM_Comun().ValidaCaracteresCirculares(value("METOD_CLASIF_VALORIZ_EEFF").asString()));
        q.bind(QStringLiteral(":empresa"), value("EMPRESA").asString());
        q.bind(QStringLiteral(":cartera"), value("CARTERA").asString());
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
        q.bind(QStringLiteral(":transaccion"), value("TRANSACCION").asString());
        q.bind(QStringLiteral(":folio"), value("FOLIO_OPERACION").asString());
        q.bind(QStringLiteral(":item"), value("ITEM_OPERACION").asFloat());
        q.exec();
    }
}

}  // namespace circular1835::b7
