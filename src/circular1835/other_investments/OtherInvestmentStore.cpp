#include "circular1835/other_investments/OtherInvestmentStore.h"

#include <QDate>

#include "circular1835/other_investments/InvestmentKinds.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace circular1835::other_investments {

namespace {

using core::FieldType;
using session::reg::Column;

const Column kDetail[] = {
    {"Fecha_Proceso", FieldType::Date},
    {"Costo_Acumulado", FieldType::Float},
    {"Depreciacion_Acum", FieldType::Float},
    {"Valor_Mercado", FieldType::Float},
    {"Provision_Voluntaria", FieldType::Float},
    {"Valor_Final", FieldType::Float},
    {"Pais", FieldType::String, 3},
    {"Nemotecnico", FieldType::String, 30},
    {"Prohibicion", FieldType::String, 1},
    {"Clasificacion_Riesgo", FieldType::String, 5},
    {"Custodia", FieldType::String, 10},
    {"Custodia_INV", FieldType::String, 3},
    {"Descripcion_Custodia", FieldType::String, 60},
    {"Transaccion", FieldType::String, 10},
    {"Susceptibles_de_Custodia", FieldType::String, 1},
    {"TSA", FieldType::String, 2},
    {"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    {"CRITERIO_VALORIZACION", FieldType::String, 2},
    {"MODELO_VALORACION", FieldType::String, 4},
    {"MODELO_PROPIO_DETERIORO", FieldType::String, 2},
    {"Fecha_Informe", FieldType::Date},
    {"DESCRIPCION_ACTIVOS", FieldType::String, 100},
    {"CLASIF_RIESGO_PAIS", FieldType::String, 4},
    {"TIPO_ACTIVO", FieldType::String, 60},
    {"REGULADOR", FieldType::String, 40},
    {"COLIGADA_FILIAL_INMOB", FieldType::String, 1},
};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

const QString kKeyWhere = QStringLiteral(
    " WHERE EMPRESA = :empresa AND CARTERA = :cartera AND CODIGO_INVERSION = :codigo AND TIPO_INVERSION = :tipo"
    " AND UNIDAD_MONETARIA = :moneda AND (CUSTODIA = :custodia OR (CUSTODIA IS NULL AND :sinCustodia = 1))");

void bindKey(core::Query& q, const InvestmentKey& k) {
    q.bind(QStringLiteral(":empresa"), k.empresa);
    q.bind(QStringLiteral(":cartera"), k.cartera);
    q.bind(QStringLiteral(":codigo"), k.codigo);
    q.bind(QStringLiteral(":tipo"), k.tipo);
    q.bind(QStringLiteral(":moneda"), k.moneda);
    q.bind(QStringLiteral(":custodia"), k.custodia);
    q.bind(QStringLiteral(":sinCustodia"), k.custodia.trimmed().isEmpty() ? 1 : 0);
}

}  // namespace

std::span<const Column> detailColumns() { return kDetail; }

Custody custodyOf(const QString& custodia, const QString& tipo, TDateTime fecha) {
    Custody c;
    const QString cust = custodia.trimmed();
    if (cust == QLatin1String("DCV") || cust == QLatin1String("CIA")) {
        c.codigo = cust;
    } else {
        if (tipo == QLatin1String("OIIF") || tipo == QLatin1String("OTROF")) c.codigo = QStringLiteral("EXT");
        QString equivalente;
        DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("CUSTODIA"), cust, fecha,
                                                 equivalente);
        if (!equivalente.trimmed().isEmpty()) c.codigo = equivalente.trimmed();
    }
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :Codigo_Identidad"));
    q.bind(QStringLiteral(":Codigo_Identidad"), cust);
    q.exec();
    c.nombre = q.next() ? q.asString(0).trimmed() : QString();
    c.sinNombre = !cust.isEmpty() && c.nombre.isEmpty();
    c.nombre = c.nombre.left(60);
    return c;
}

bool investmentExists(const InvestmentKey& key) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_OTRASINV1835") + kKeyWhere);
    bindKey(q, key);
    q.exec();
    return q.next();
}

void readDetails(const InvestmentKey& key, core::MemTable& details) {
    session::reg::FilteredSql s;
    s.sql = QStringLiteral("SELECT * FROM YQ_SUP_OTRASINV_DET1835") + kKeyWhere +
            QStringLiteral(" ORDER BY EMPRESA, CARTERA, CODIGO_INVERSION, FECHA_PROCESO DESC");
    s.params = {{QStringLiteral(":empresa"), key.empresa},   {QStringLiteral(":cartera"), key.cartera},
                {QStringLiteral(":codigo"), key.codigo},     {QStringLiteral(":tipo"), key.tipo},
                {QStringLiteral(":moneda"), key.moneda},     {QStringLiteral(":custodia"), key.custodia},
                {QStringLiteral(":sinCustodia"), key.custodia.trimmed().isEmpty() ? 1 : 0}};
    session::reg::readRows(details, kDetail, s);
}

std::optional<double> kindOrderItem(const QString& tipo) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QStringLiteral("TIPINVER2"), tipo, descripcion, found);
    if (!found || descripcion.trimmed().isEmpty()) return std::nullopt;
    return orderItemOf(descripcion);
}

bool countryHasCode(const QString& pais, TDateTime fecha) {
    QString codigo;
    DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("PAISES"), pais.trimmed(), fecha,
                                             codigo);
    return !codigo.trimmed().isEmpty();
}

void replaceInvestment(core::Database& database, const InvestmentKey& key, double itemOrden,
                       const core::MemTable& details, const Custody& custody) {
    deleteInvestment(database, key);
    core::Query head = database.query();
    head.prepare(QStringLiteral("INSERT INTO YQ_SUP_OTRASINV1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
                                " UNIDAD_MONETARIA, ITEM_ORDEN, CUSTODIA) VALUES (:empresa, :cartera, :codigo, :tipo,"
                                " :moneda, :item, :custodia)"));
    head.bind(QStringLiteral(":empresa"), key.empresa);
    head.bind(QStringLiteral(":cartera"), key.cartera);
    head.bind(QStringLiteral(":codigo"), key.codigo);
    head.bind(QStringLiteral(":tipo"), key.tipo);
    head.bind(QStringLiteral(":moneda"), key.moneda);
    head.bind(QStringLiteral(":item"), itemOrden);
    head.bind(QStringLiteral(":custodia"), key.custodia);
    head.exec();

    QStringList names{QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("CODIGO_INVERSION"),
                      QStringLiteral("TIPO_INVERSION"), QStringLiteral("UNIDAD_MONETARIA")};
    names << session::reg::columnNames(kDetail);
    core::Query detail = database.query();
    detail.prepare(session::reg::insertStatement(QStringLiteral("YQ_SUP_OTRASINV_DET1835"), names));
    for (int row : details.rows()) {
        detail.bind(QStringLiteral(":EMPRESA"), key.empresa);
        detail.bind(QStringLiteral(":CARTERA"), key.cartera);
        detail.bind(QStringLiteral(":CODIGO_INVERSION"), key.codigo);
        detail.bind(QStringLiteral(":TIPO_INVERSION"), key.tipo);
        detail.bind(QStringLiteral(":UNIDAD_MONETARIA"), key.moneda);
        session::reg::bindColumns(detail, details, row, kDetail);
        // The investment's custody, the same on every detail.
        detail.bind(QStringLiteral(":Custodia_INV"), custody.codigo);
        detail.bind(QStringLiteral(":Descripcion_Custodia"), custody.nombre);
        detail.exec();
    }
}

void deleteInvestment(core::Database& database, const InvestmentKey& key) {
    for (const char* table : {"YQ_SUP_OTRASINV1835", "YQ_SUP_OTRASINV_DET1835"}) {
        core::Query q = database.query();
        q.prepare(QStringLiteral("DELETE FROM ") + QLatin1String(table) + kKeyWhere);
        bindKey(q, key);
        q.exec();
    }
}

}  // namespace circular1835::other_investments
