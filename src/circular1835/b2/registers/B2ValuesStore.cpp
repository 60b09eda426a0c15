// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b2/registers/B2ValuesStore.h"

#include <QStringList>
#include <array>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b2/registers/WorkTableSetStore.h"
#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/register/RowColumns.h"

namespace circular1835 {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kColumns{
    Column{"Instrumento", FieldType::String, 10},
    Column{"Instrumento_Equiv", FieldType::String, 10},
    Column{"Nemotecnico", FieldType::String, 30},
    Column{"Serie", FieldType::String, 30},
    Column{"RUT_TXT", FieldType::String, 9},
    Column{"DV_TXT", FieldType::String, 1},
    Column{"Unidades", FieldType::Float},
    Column{"PRESENCIA_BURSATIL", FieldType::Float},
    Column{"VALOR_COSTO", FieldType::Float},
    Column{"VALOR_LIBRO", FieldType::Float},
    Column{"Valor_Bolsa", FieldType::Float},
    Column{"Provision", FieldType::Float},
    Column{"PROV_VOLUNTARIA", FieldType::Float},
    Column{"Valor_Final", FieldType::Float},
    Column{"Valor_Mercado", FieldType::Float},
    Column{"AJUSTE_VALOR", FieldType::String, 1},
    Column{"Prohibicion", FieldType::String, 1},
    Column{"ACTIVO_MARGEN", FieldType::String, 1},
    Column{"ACCION_PRESTAMO", FieldType::String, 1},
    Column{"Tipo_Fondo", FieldType::String, 5},
    Column{"DESCRIPCION_FONDO", FieldType::String, 30},
    Column{"NOMBRE_CARTERA", FieldType::String, 30},
    Column{"Pais", FieldType::String, 10},
    Column{"Custodia", FieldType::String, 10},
    Column{"Custodia_INV", FieldType::String, 3},
    Column{"DESCRIPCION_Custodia", FieldType::String, 60},
    Column{"RUN_TXT", FieldType::String, 9},
    Column{"DV_RUN_TXT", FieldType::String, 1},
    Column{"UNIDADES_EN_MARGEN", FieldType::Float},
    Column{"ACTIVO_RESPALDA_FONDO", FieldType::String, 5},
    Column{"UNIDADES_EN_PRESTAMO", FieldType::Float},
    Column{"SUSCEPTIBLE_CUSTODIA", FieldType::String, 1},
    Column{"RELACIONADO", FieldType::String, 2},
    Column{"CLASIFICACION_RIESGO", FieldType::String, 15},
    Column{"SIMULTANEA", FieldType::String, 3},
    Column{"MONEDA", FieldType::String, 15},
    Column{"PRECIO_MDO", FieldType::Float},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    Column{"CRITERIO_VALORIZACION", FieldType::String, 5},
    Column{"MODELO_VALORACION", FieldType::String, 4},
    Column{"MODELO_PROPIO_DETERIORO", FieldType::String, 2},
    Column{"FILIAL_COLIGADA", FieldType::String, 2},
    Column{"INGRESO", FieldType::String, 1},
    Column{"COBERTURA", FieldType::String, 5},
    Column{"PARTICIPACION_PORCENTUAL", FieldType::Float},
    Column{"PATRIMONIO_FILIAL", FieldType::Float},
    Column{"RESULTADO_SOCIEDAD_FILIAL", FieldType::Float},
    Column{"RUT_FONDO_P", FieldType::String, 9},
    Column{"DV_RUT_FONDO_P", FieldType::String, 1},
    Column{"NOMBRE_FONDO_P", FieldType::String, 30},
    Column{"COD_ACTIVIDAD_ECONOMICA", FieldType::Float},
    Column{"EFECTO_PATRIMONIO", FieldType::String, 2},
    Column{"SUBYACENTE", FieldType::String, 10},
    Column{"SEGMENTO_FONDO", FieldType::String, 2},
    Column{"TIPO_INMOBILIARIO", FieldType::String, 2},
    Column{"CUOTAS_SUSCRITAS", FieldType::Float},
    Column{"PORCENTAJE_PARTICIPACION", FieldType::Float},
    Column{"DESARROLLO_AVANCE", FieldType::String, 2},
    Column{"TIPO_GESTION", FieldType::String, 1},
};

// Only the provision is stored under another name.
QString renamed(const QString& field) {
    return field == QLatin1String("Provision") ? QStringLiteral("DETERIORO") : QString();
}

const StoredFields kStored{QStringLiteral("YQ_SUP_1835_B2"), kColumns, renamed};

// The national equity codes the register shows; the rest of a set is kept aside.
bool shownRow(const QString& pais, const QString& equiv) {
    static const QStringList kShown{QStringLiteral("ACC"),  QStringLiteral("ACCR"),     QStringLiteral("CFI"),
                                    QStringLiteral("ADR"),  QStringLiteral("CFIP"),     QStringLiteral("CFIPOIND"),
                                    QStringLiteral("ADRN")};
    return pais == QLatin1String("CL") && kShown.contains(equiv);
}

}  // namespace

const GridColumn kGrid[] = {
    {"Instrumento_Equiv", "Tipo\nInstrumento"},
    {"Nemotecnico", "Nemotécnico"},
    {"Serie", "Serie"},
    {"Unidades", "Unidades", 3},
    {"PRESENCIA_BURSATIL", "Presencia\nBursátil", 2},
    {"VALOR_COSTO", "Valor\nCosto", 0},
    {"VALOR_LIBRO", "Valor\nLibro", 0},
    {"Valor_Bolsa", "Valor\nBolsa", 0},
    {"Valor_Mercado", "Valor\nRazonable", 0},
    {"Provision", "Deterioro", 0},
    {"PROV_VOLUNTARIA", "Provisión\nVoluntaria", 0},
    {"Valor_Final", "Valor\nFinal", 0},
    {"AJUSTE_VALOR", "Ajuste\nValor"},
    {"Prohibicion", "Prohibición"},
    {"ACTIVO_MARGEN", "Activo\nen Margen"},
    {"UNIDADES_EN_MARGEN", "Unidades\nen Margen"},
    {"ACCION_PRESTAMO", "Acción\nen Préstamo"},
    {"UNIDADES_EN_PRESTAMO", "Unidades\nEn Prestamo"},
    {"ACTIVO_RESPALDA_FONDO", "Activo Respalda\nFondo"},
    {"DESCRIPCION_FONDO", "Descripcion\nFondo"},
    {"NOMBRE_CARTERA", "Nombre\nCartera"},
    {"Custodia", "Custodia"},
    {"Custodia_INV", "Custodia\nSuper"},
    {"DESCRIPCION_Custodia", "Descripción\nCustodia"},
    {"SUSCEPTIBLE_CUSTODIA", "Susceptible\nde Custodia"},
    {"RELACIONADO", "Relacionado"},
    {"FILIAL_COLIGADA", "Filial\nColigada"},
    {"CLASIFICACION_RIESGO", "Clasificacion\nRiesgo"},
    {"SIMULTANEA", "Simultanea"},
    {"METOD_CLASIF_VALORIZ_EEFF", "Metodo Clasificación\nValorización EEFF"},
    {"CRITERIO_VALORIZACION", "Criterio\nValorización"},
    {"MODELO_VALORACION", "Modelo\nValorización"},
    {"MODELO_PROPIO_DETERIORO", "Modelo Propio\nDeterioro"},
    {"Tipo_Fondo", "Tipo\nFondo"},
    {"Instrumento", "Instrumento"},
    {"MONEDA", "Moneda"},
    {"COBERTURA", "COBERTURA"},
    {"PARTICIPACION_PORCENTUAL", "PARTICIPACION_PORCENTUAL"},
    {"PATRIMONIO_FILIAL", "PATRIMONIO_FILIAL"},
    {"RESULTADO_SOCIEDAD_FILIAL", "RESULTADO_SOCIEDAD_FILIAL"},
    {"RUT_FONDO_P", "RUT_FONDO_P"},
    {"DV_RUT_FONDO_P", "DV_RUT_FONDO_P"},
    {"NOMBRE_FONDO_P", "NOMBRE_FONDO_P"},
    {"COD_ACTIVIDAD_ECONOMICA", "COD_ACTIVIDAD_ECONOMICA"},
    {"EFECTO_PATRIMONIO", "EFECTO_PATRIMONIO"},
    {"SUBYACENTE", "SUBYACENTE"},
    {"SEGMENTO_FONDO", "SEGMENTO_FONDO"},
    {"TIPO_INMOBILIARIO", "TIPO_INMOBILIARIO"},
    {"CUOTAS_SUSCRITAS", "CUOTAS_SUSCRITAS"},
    {"PORCENTAJE_PARTICIPACION", "PORCENTAJE_PARTICIPACION"},
    {"DESARROLLO_AVANCE", "DESARROLLO_AVANCE"},
    {"TIPO_GESTION", "TIPO_GESTION"},
};
const std::span<const GridColumn> kB2ValueGrid{kGrid};

void defineB2ValueFields(core::MemTable& list) {
    session::reg::defineFields(list, kColumns);
}

session::SearchQuery b2ValueSets() {
    return workTableSets(QStringLiteral("YQ_SUP_1835_B2"), QStringLiteral("Busqueda de Valores Archivo B2"), true);
}

bool readB2ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& shown,
                    core::MemTable& aside) {
    shown.clear();
    aside.clear();
    const bool found = readCompanySet(kStored, empresa, cartera, fecha, QStringLiteral("Instrumento_Equiv, Nemotecnico"),
                                      [&](const core::Query& q) -> core::MemTable& {
                                          return shownRow(q.asString(QStringLiteral("Pais")).trimmed(),
                                                          q.asString(QStringLiteral("Instrumento_Equiv")).trimmed())
                                                     ? shown
                                                     : aside;
                                      });
    shown.first();
    return found;
}

void writeB2ValueRows(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                      const core::MemTable& rows) {
    core::Query remove = db.query();
    remove.prepare(QStringLiteral("DELETE FROM YQ_SUP_1835_B2 WHERE Fecha_Proceso = :fecha AND EMPRESA = :empresa"
                                  " AND CARTERA = :cartera AND NEMOTECNICO = :nemotecnico"));
    core::Query insert = db.query();
    insert.prepare(kStored.insertSql({QStringLiteral("Empresa"), QStringLiteral("Cartera"), QStringLiteral("Fecha_Proceso"),
                                      QStringLiteral("Nemotecnico_Txt")},
                                     {QStringLiteral(":empresa"), QStringLiteral(":cartera"), QStringLiteral(":fecha"),
                                      QStringLiteral(":Nemotecnico")}));
    const TDateTime dia = core::DateOf(fecha);
    for (int row : rows.rows()) {
        remove.bindDate(QStringLiteral(":fecha"), dia);
        remove.bind(QStringLiteral(":empresa"), empresa);
        remove.bind(QStringLiteral(":cartera"), cartera);
        remove.bind(QStringLiteral(":nemotecnico"), rows.at(row, QStringLiteral("Nemotecnico")).asString());
        remove.exec();
        session::reg::bindColumns(insert, rows, row, kColumns);
        for (const char* cleaned : {"Instrumento", "Instrumento_Equiv", "Serie", "RUT_TXT", "DV_TXT"}) {
            const QString name = QString::fromLatin1(cleaned);
            insert.bind(QLatin1Char(':') + name,
                        DM_Comun().ValidaCaracteresCirculares(rows.at(row, name).asString()));
        }
        insert.bind(QStringLiteral(":empresa"), empresa);
        insert.bind(QStringLiteral(":cartera"), cartera);
        insert.bindDate(QStringLiteral(":fecha"), dia);
        insert.exec();
    }
}

void deleteEnteredB2Values(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_SUP_1835_B2 WHERE Fecha_Proceso = :fecha AND EMPRESA = :empresa"
                             " AND CARTERA = :cartera AND INGRESO = 'S'"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":cartera"), cartera);
    q.exec();
}

TickerMaster tickerMaster(const QString& ticker) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Codigo_Identidad, Codigo_Instrumento FROM YQ_FIN_NEM_RVARI"
                             " WHERE Codigo_Nemotecnico = :nemotecnico"));
    q.bind(QStringLiteral(":nemotecnico"), ticker);
    q.exec();
    TickerMaster t;
    if (!q.next()) return t;
    t.found = true;
    t.identidad = q.asString(0).trimmed();
    t.instrumento = q.asString(1).trimmed();
    return t;
}

}  // namespace circular1835
