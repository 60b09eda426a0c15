#include "circular1835/b3_b4_b6/registers/B3ValuesStore.h"

#include <QStringList>
#include <array>

#include "circular1835/b2/registers/WorkTableSetStore.h"
#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RowColumns.h"

namespace circular1835 {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kColumns{
    Column{"Empresa", FieldType::String, 10},
    Column{"cartera", FieldType::String, 10},
    Column{"Fecha_Proceso", FieldType::Date},
    Column{"Emisor", FieldType::String, 10},
    Column{"Instrumento", FieldType::String, 10},
    Column{"MONEDA_INSTRUM", FieldType::String, 15},
    Column{"RUN", FieldType::String, 10},
    Column{"DIG_RUN", FieldType::String, 1},
    Column{"TIPO_INSTRUMENTO", FieldType::String, 10},
    Column{"MONEDA_EQUIV", FieldType::String, 10},
    Column{"UNIDADES", FieldType::Float},
    Column{"VALOR_CUOTA", FieldType::Float},
    Column{"VALOR_TOTAL", FieldType::Float},
    Column{"VALOR_INVERSION", FieldType::Float},
    Column{"PROVISION", FieldType::Float},
    Column{"PROVISION_VOLUNTARIA", FieldType::Float},
    Column{"VALOR_FINAL", FieldType::Float},
    Column{"PROHIBICION", FieldType::String, 1},
    Column{"TIPO_FONDO", FieldType::String, 5},
    Column{"DESCRIPCION_FONDO", FieldType::String, 30},
    Column{"NOMBRE_CARTERA", FieldType::String, 30},
    Column{"Custodia", FieldType::String, 10},
    Column{"Custodia_INV", FieldType::String, 3},
    Column{"DESCRIPCION_Custodia", FieldType::String, 60},
    Column{"TIPO_FONDO_NEM", FieldType::String, 2},
    Column{"TSA", FieldType::String, 2},
    Column{"rut_administradora", FieldType::Float},
    Column{"verificador_administrador", FieldType::String, 1},
    Column{"Nemotecnico", FieldType::String, 10},
    Column{"Serie", FieldType::String, 30},
    Column{"unidad_monetaria", FieldType::String, 6},
    Column{"activo_en_margen", FieldType::String, 10},
    Column{"unidades_en_margen", FieldType::Float},
    Column{"Nombre_Custodio", FieldType::String, 60},
    Column{"Susceptible_de_Custodia", FieldType::String, 1},
    Column{"Relacionado", FieldType::String, 2},
    Column{"Clasificacion_de_riesgo", FieldType::String, 15},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    Column{"MODELO_VALORACION", FieldType::String, 4},
    Column{"MODELO_PROPIO_DETERIORO", FieldType::String, 2},
    Column{"CRITERIO_VALORIZACION", FieldType::String, 2},
    Column{"COBERTURA", FieldType::String, 5},
    Column{"SIMULTANEA", FieldType::String, 3},
};

const GridColumn kGrid[] = {
    {"Emisor", "Emisor"},
    {"TIPO_INSTRUMENTO", "Instrumento"},
    {"MONEDA_INSTRUM", "Moneda"},
    {"RUN", "RUN"},
    {"DIG_RUN", "Dig."},
    {"UNIDADES", "Unidades", 3},
    {"VALOR_CUOTA", "Valor\nCuota", 3},
    {"VALOR_INVERSION", "Valor\nInversión", 0},
    {"VALOR_TOTAL", "Valor\nTotal", 0},
    {"PROVISION", "Provisión", 3},
    {"PROVISION_VOLUNTARIA", "Provisión\nVoluntaria", 3},
    {"VALOR_FINAL", "Valor\nFinal", 0},
    {"PROHIBICION", "Prohibición"},
    {"TIPO_FONDO", "Tipo\nFondo"},
    {"DESCRIPCION_FONDO", "Descripción\nFondo"},
    {"NOMBRE_CARTERA", "Nombre\nCartera"},
    {"Custodia", "Custodia"},
    {"Custodia_INV", "Custodia\nINV"},
    {"DESCRIPCION_Custodia", "Descripción\nCustodia"},
    {"TIPO_FONDO_NEM", "Tipo Fondo"},
    {"TSA", "TSA"},
    {"METOD_CLASIF_VALORIZ_EEFF", "Metodo de Clasificacion\nValorizacion EEFF"},
    {"MODELO_VALORACION", "Modelo\nValorizacion"},
    {"MODELO_PROPIO_DETERIORO", "Modelo Propio\nDeterioro"},
    {"CRITERIO_VALORIZACION", "CRITERIO_VALORIZACION"},
    {"COBERTURA", "COBERTURA"},
    {"SIMULTANEA", "SIMULTANEA"},
};

QString renamed(const QString& field) {
    if (field == QLatin1String("VALOR_INVERSION")) return QStringLiteral("VALOR_INVERSION_ACTUALIZADO");
    if (field == QLatin1String("verificador_administrador")) return QStringLiteral("verificador_administradora");
    return {};
}

const StoredFields kStored{QStringLiteral("YQ_SUP_1835_B3"), kColumns, renamed};

}  // namespace

const std::span<const GridColumn> kB3ValueGrid{kGrid};

void defineB3ValueFields(core::MemTable& list) {
    session::reg::defineFields(list, kColumns);
}

session::SearchQuery b3ValueSets() {
    return workTableSets(QStringLiteral("YQ_SUP_1835_B3"), QStringLiteral("Busqueda de Valores Archivo B3"), false);
}

bool readB3ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& list) {
    list.clear();
    const bool found =
        readCompanySet(kStored, empresa, cartera, fecha, {}, [&](const core::Query&) -> core::MemTable& { return list; });
    list.first();
    return found;
}

void deleteB3ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) {
    deleteCompanySet(db, QStringLiteral("YQ_SUP_1835_B3"), empresa, cartera, fecha);
}

void replaceB3ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                       const core::MemTable& list) {
    deleteB3ValueSet(db, empresa, cartera, fecha);
    core::Query q = db.query();
    q.prepare(kStored.insertSql());
    for (int row : list.rows()) {
        session::reg::bindColumns(q, list, row, kColumns);
        for (const Column& c : kColumns) {
            const QString name = QString::fromLatin1(c.name);
            if (c.type == FieldType::String && !list.at(row, name).isNull())
                q.bind(QLatin1Char(':') + name, DM_Comun().ValidaCaracteresCirculares(list.at(row, name).asString()));
        }
        q.bind(QStringLiteral(":Empresa"), empresa);
        q.bind(QStringLiteral(":cartera"), cartera);
        q.bindDate(QStringLiteral(":Fecha_Proceso"), core::DateOf(fecha));
        q.exec();
    }
}

}  // namespace circular1835
