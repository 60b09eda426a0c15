#include "circular1743/files/PositionCopies.h"

#include <QStringList>

#include "generator/GeneratorFile.h"
#include "core/db/DbError.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"

namespace circular1743 {

namespace gen = generator;

namespace {

const char* const kOperation[] = {
    "INSTRUMENTO", "FOLIO_OPERACION",    "ITEM_OPERACION", "FECHA_COMPRA", "FECHA_VENCIMIENTO",
    "PLAZO",       "NOMBRE_CONTRAPARTE", "NACIONALIDAD",   "RELACIONADO",  "CLASIF_RIESGO"};
const char* const kFund[] = {"ACTIVO_RESERVA_FONDO", "NOMBRE_FONDO"};
const char* const kOptions[] = {"NEMOTECNICO_POSLARGA",
                                "NEMOTECNICO_POSCORTA",
                                "MONTO_ACTIVO_POSLARGA",
                                "MONTO_ACTIVO_POSCORTA",
                                "NOMINALES",
                                "MONEDA_DERIVADO",
                                "PRECIO_EJERCICIO",
                                "PRECIO_SPOT",
                                "DELTA_OPCION",
                                "BETA_ACTIVOSUB",
                                "NOMBRE_VERTICE",
                                "MONTO_VERTICE",
                                "MONTO_VERTICE_UFUS",
                                "MONTO_VERTICE_UF",
                                "MONTO_PRIMA_OPCION",
                                "MONEDA_PRIMA_OPCION",
                                "VALOR_MERCADO",
                                "NRO_CONTRATOS"};
const char* const kCurrencyForwards[] = {
    "ACTIVOOBJ_POSLARGA", "ACTIVOOBJ_POSCORTA", "MONTO_ACTIVO_POSLARGA", "MONTO_ACTIVO_POSCORTA",
    "TC_FUTURO_CONTRATO", "TC_FUTURO",          "TC_EXT_DOLAR_FUTURO",   "TC_DOLAR_FUTURO",
    "TC_DOLAR_OBSERVADO", "MONTO_VERTICE_UFUS", "MONTO_VERTICE_UF"};
const char* const kRateForwards[] = {
    "ACTIVO_OBJETO",       "MONTO_ACTIVO_OBJETO", "MONEDA",  "TASA_FUTURO_CONTRATO", "TASA_FUTURO",
    "TC_EXT_DOLAR_FUTURO", "TC_DOLAR_OBSERVADO",  "VERTICE", "MONTO_VERTICE",        "MONTO_VERTICE_UFUS",
    "MONTO_VERTICE_UF"};
const char* const kEquityForwards[] = {"ACTIVO_OBJETO",
                                       "MONTO_ACTIVO_OBJETO",
                                       "MONEDA",
                                       "PRECIOACC_FUTURO_CONTRATO",
                                       "PRECIOACC_FUTURO",
                                       "TC_EXT_DOLAR_FUTURO",
                                       "TC_DOLAR_OBSERVADO",
                                       "VERTICE_ACC",
                                       "MONTO_VERTICE_ACC",
                                       "MONTO_VERTICE_UFUS",
                                       "MONTO_VERTICE_UF"};
// The reserve backing stands twice in the swaps' copy, as the supervisor's review sheet has it.
const char* const kSwaps[] = {"ACTIVO_RESERVA_FONDO",
                              "ACTIVO_OBJETO_POSLARGA",
                              "ACTIVO_OBJETO_POSCORTA",
                              "MONTO_ACTIVO_OBJ_POSLARGA",
                              "MONTO_ACTIVO_OBJ_POSCORTA",
                              "MONEDA_POSLARGA",
                              "MONEDA_POSCORTA",
                              "TASA_FUTURO_CONT_POSLARGA",
                              "TASA_FUTURO_CONT_POSCORTA",
                              "TC_FUTURO_CONTRATO",
                              "TC_FUTURO_POSLARGA",
                              "TC_FUTURO_POSCORTA",
                              "TC_FUTURO",
                              "TC_EXT_DOLAR_FUTURO",
                              "TC_DOLAR_OBSERVADO",
                              "VERTICE_RF_POSLARGA",
                              "VERTICE_RF_POSCORTA",
                              "VERTICE_RF_PACT_POSLARGA",
                              "VERTICE_RF_PACT_POSCORTA",
                              "MONTO_VERTICE_UFUS",
                              "MONTO_VERTICE_UF",
                              "ACTIVO_RESERVA_FONDO",
                              "NOMBRE_FONDO"};
const char* const kRepos[] = {"FECHA_PROCESO",
                              "EMPRESA",
                              "CARTERA",
                              "TIPO_OPERACION",
                              "FOLIO_OPERACION",
                              "ITEM_OPERACION",
                              "FECHA_COMPRA",
                              "FECHA_VENCIMIENTO",
                              "PLAZO",
                              "CONTRAPARTE",
                              "NOMBRE_CONTRAPARTE",
                              "NACIONALIDAD",
                              "RELACIONADO",
                              "ACTIVO_OBJETO_NOMBRE",
                              "ACTIVO_OBJETO_MONTO",
                              "MONEDA_INST",
                              "SERIE",
                              "NRO_RUT",
                              "NRO_RUT_DV",
                              "NOMINALES",
                              "TIR_COMPRA",
                              "TASA_EMISION",
                              "TASA_FUTURO_CONTRATO",
                              "TASA_O_PRECIO_MDO",
                              "TC_EXT_DOLAR",
                              "TC_DOLAR_OBSERVADO",
                              "VERTICE_RF_NOMBRE",
                              "VERTICE_RF_MONTO",
                              "VERTICE_UF_US",
                              "VERTICE_UF",
                              "VALOR_MERCADO",
                              "MONEDA_MDO",
                              "VALOR_PACTO"};

// Each column under its own name as written here: the copy's heading does not take the stored case.
template <std::size_t N>
void append(QStringList& columns, const char* const (&names)[N]) {
    for (const char* name : names)
        columns << QStringLiteral("%1 AS %1").arg(QString::fromLatin1(name));
}

}  // namespace

QString copyColumns(int tipo) {
    QStringList columns{QStringLiteral("%1 AS TIPO").arg(tipo)};
    if (tipo != 7)
        append(columns, kOperation);
    switch (tipo) {
        case 2:
            append(columns, kOptions);
            append(columns, kFund);
            break;
        case 3:
            append(columns, kFund);
            append(columns, kCurrencyForwards);
            break;
        case 4:
            append(columns, kFund);
            append(columns, kRateForwards);
            break;
        case 5:
            append(columns, kFund);
            append(columns, kEquityForwards);
            break;
        case 6:
            append(columns, kSwaps);
            break;
        default:
            append(columns, kRepos);
            break;
    }
    return columns.join(QStringLiteral(", "));
}

bool copyPositionTables(PositionFile file, const gen::Inputs& form, core::Ui& ui) {
    const QString prefijo = file == PositionFile::B16 ? QStringLiteral("B16") : QStringLiteral("DP");
    for (int tipo = 2; tipo <= 7; ++tipo) {
        bool failed = false;
        try {
            const gen::Scope s = positionSelection(form);
            const QString done = tipo <= 3
                                     ? QStringLiteral("El Archivo (Tipo %1) se Genero exitosamente").arg(tipo)
                                     : QStringLiteral("El Archivo se Genero exitosamente");
            gen::exportCsv(QStringLiteral("SELECT ") + copyColumns(tipo) + QStringLiteral(" FROM ") +
                               positionTable(tipo) + s.sql,
                           s.params, reports::ExcelExportSettings::read().Separador,
                           QStringLiteral("Archivo %1 Tipo Registro %2").arg(prefijo).arg(tipo),
                           QStringLiteral("%1_%2.csv").arg(prefijo).arg(tipo), kPositionFileCaption, ui, done,
                           &failed);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
            failed = true;
        }
        // A failed copy ends the copies: the later types are not written as if all went well.
        if (failed)
            return false;
    }
    return true;
}

}  // namespace circular1743
