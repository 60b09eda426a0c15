#include "circular1835/b7/B7Copies.h"

#include <QStringList>

#include "generator/GeneratorFile.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TextSplit.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1835::b7 {

namespace {

// The columns of a type's copy after its "Tipo" and its operation columns, as the supervisor's
// spreadsheet lays them out.
const char* const kCounterparty[] = {"LEI_CONTRAPARTE_EXTRANJERA",
                                     "NOMBRE",
                                     "NACIONALIDAD",
                                     "RELACIONADO",
                                     "TIPO_CONTRAPARTE",
                                     "CM_COMPENSACION_BILATERAL",
                                     "TIPO_DOCUMENTACION",
                                     "ANEXO_GARANTIA",
                                     "CLASIF_RIESGO"};
const char* const kFundAndPositions[] = {
    "ACT_RESPALDA_RES",    "NOMBRE_DEL_FONDO",        "NOMBRE_CARTERA",
    "NOM_ACT_OBJ_POS_LAR", "NOM_ACT_OBJ_POS_COR",     "MON_ACT_OBJ_POS_LAR",
    "MON_ACT_OBJ_POS_COR", "NOCIONAL_POSICION_LARGA", "NOCIONAL_POSICION_CORTA"};
const char* const kOptions[] = {
    "NOM_ACT_OBJ_POS_LAR",    "NOM_ACT_OBJ_POS_COR", "ACTIVO_OBJETO",  "MONEDA_EQUIV AS MONEDA",
    "PRECIO_EJERCICIO",       "PRECIO_SPOT_ACTIVO",  "PRIMA_OPCION",   "MONEDA_PRIMA_EQUIV AS MONEDA_PRIMA",
    "VALOR_RAZONABLE",        "NUMERO_CONTRATO",     "VALOR_OPCION",   "ORIGEN_INFORMACION",
    "ACT_RESPALDA_RES",       "NOMBRE_DEL_FONDO",    "NOMBRE_CARTERA", "MONTO_ACTIVO_MARGEN",
    "IDENTIFICADOR_GARANTIA", "MONTO_ACTIVO",        "MONTO_PASIVO",   "EFECTOS_RESULTADOS"};
const char* const kForwards[] = {"MONEDA_EQUIV",        "PRECIO_FORWARD_CON",          "VALOR_MERCADO_ACTIVO",
                                 "PRECIO_SPOT_ACTIVO",  "PRECIO_FORWARD_MER",          "TASA_DESCUENTO",
                                 "VALOR_RAZONABLE",     "VALOR_RAZON_FECHA_INFORM_EC", "ORIGEN_INFORMACION",
                                 "MONTO_ACTIVO_MARGEN", "IDENTIFICADOR_GARANTIA",      "MONTO_ACTIVO",
                                 "MONTO_PASIVO",        "EFECTOS_RESULTADOS"};
const char* const kFutures[] = {
    "MONEDA_EQUIV AS MONEDA", "NUMERO_CONTRATO",      "VALOR_MERCADO",
    "PRECIO_SPOT_ACTIVO",     "PRECIO_FUTURO_FECOPE", "PRECIO_FUTURO_FECINF",
    "ORIGEN_INFORMACION",     "MONTO_ACTIVO_MARGEN",  "IDENTIFICADOR_GARANTIA",
    "MONTO_ACTIVO",           "MONTO_PASIVO",         "EFECTOS_RESULTADOS AS VAL_RAZ_CONT_FUT_FECHA_INFOR"};
const char* const kSwaps[] = {"NOCIONAL_POSICION_LARGA",
                              "NOCIONAL_POSICION_CORTA",
                              "MON_ACT_OBJ_POS_LAR",
                              "MON_ACT_OBJ_POS_COR",
                              "MONEDA_POS_LAR_EQUIV AS MONEDA_POSICION_LARGA",
                              "MONEDA_POS_COR_EQUIV AS MONEDA_POSICION_CORTA",
                              "TASA_FUTURO_POS_LAR",
                              "TASA_FUTURO_POS_COR",
                              "TASA_FUT_CONTRA_POS_LARGA_EC",
                              "TASA_FUT_CONTRA_POS_CORTA_EC",
                              "TC_FUTURO",
                              "TASA_MERCADO_POS_LAR",
                              "TASA_MERCADO_POS_COR",
                              "TC_MERCADO",
                              "VALOR_PTE_POS_LAR",
                              "VALOR_PTE_POS_COR",
                              "VAL_RAZONABLE_ACT_OBJ",
                              "VAL_RAZONABLE_CONTRATO",
                              "VAL_RAZ_CONTRA_FEC_INFOR_EC",
                              "ORIGEN_INFORMACION",
                              "ACT_RESPALDA_RES",
                              "NOMBRE_DEL_FONDO",
                              "NOMBRE_CARTERA",
                              "MONTO_ACTIVO_MARGEN",
                              "IDENTIFICADOR_GARANTIA",
                              "MONTO_ACTIVO",
                              "MONTO_PASIVO",
                              "EFECTOS_RESULTADOS"};

template <std::size_t N>
void append(QStringList& columns, const char* const (&names)[N]) {
    for (const char* name : names)
        columns << QString::fromLatin1(name);
}

// "Tipo n", the operation's columns and the counterparty's tax id split at its hyphen.
QStringList head(int tipo, const char* tipoName) {
    const core::Dialect& dialect = dmBaseDatos().Conexion_BaseDatos.dialect();
    const QString rut = QStringLiteral("RUT_CONTRAPARTE_NACIONAL");
    const QString hyphen = QStringLiteral("'-'");
    return {QStringLiteral("'Tipo %1' AS %2").arg(tipo).arg(QString::fromLatin1(tipoName)),
            QStringLiteral("OBJETIVO_CONTRATO"),
            QStringLiteral("TIPO_OPERACION"),
            QStringLiteral("TIPO_CONTRATO"),
            QStringLiteral("FOLIO_OPERACION"),
            QStringLiteral("ITEM_OPERACION"),
            QStringLiteral("FECHA_OPERACION"),
            QStringLiteral("FECHA_VENCIMIENTO"),
            core::textBefore(dialect, rut, hyphen) + QStringLiteral(" AS RUT_CONTRAPARTE_NACIONAL"),
            core::textAfter(dialect, rut, hyphen) + QStringLiteral(" AS DV_CONTRAPARTE_NACIONAL")};
}

}  // namespace

CopyQuery copyQuery(int tipo, const generator::Inputs& form) {
    const QString order = QStringLiteral(" ORDER BY Tipo_Operacion, Fecha_Operacion, Fecha_Vencimiento");
    if (tipo == 6)
        return {QStringLiteral("SELECT * FROM YQ_SUP_1835_B7_6_PASO") + order, {}};
    QStringList columns = head(tipo, tipo == 5 ? "tipo" : "Tipo");
    append(columns, kCounterparty);
    switch (tipo) {
        case 2:
            append(columns, kOptions);
            break;
        case 3:
            append(columns, kFundAndPositions);
            append(columns, kForwards);
            break;
        case 4:
            append(columns, kFundAndPositions);
            append(columns, kFutures);
            break;
        default:
            append(columns, kSwaps);
            break;
    }
    columns << QStringLiteral("TSA") << QStringLiteral("METOD_CLASIF_VALORIZ_EEFF");

    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QStringList empresas, carteras;
    if (form.consolida) {
        const qint64 pid = session::RunId();
        empresas = generator::runPairs(QStringLiteral("Empresa"), pid);
        carteras = generator::runPairs(QStringLiteral("Cartera"), pid);
    }
    const generator::Scope scope =
        generator::scopeOf(form.consolida, empresa, form.cartera, empresas, carteras, QString(), QString());
    CopyQuery q;
    q.sql = QStringLiteral("SELECT %1 FROM YQ_SUP_1835_B7_%2 WHERE Fecha_Proceso = :fecha")
                .arg(columns.join(QStringLiteral(", ")))
                .arg(tipo) +
            scope.sql + order;
    q.params = scope.params;
    q.params.append({QStringLiteral(":fecha"), core::ToQDate(form.fechaProceso)});
    return q;
}

bool copyWorkTables(const generator::Inputs& form, const QString& caption, core::Ui& ui) {
    if (form.fechaProceso == core::kNullDate) {
        ui.error(caption, QStringLiteral("Seleccione Fecha Proceso"));
        return false;
    }
    if (form.cartera.trimmed().isEmpty()) {
        ui.error(caption, QStringLiteral(" Debe Seleccionar una Cartera"));
        return false;
    }
    for (int tipo = 2; tipo <= 6; ++tipo) {
        try {
            const CopyQuery q = copyQuery(tipo, form);
            // The repos' copy takes the whole list separator, the others its first character.
            const QString separator = tipo == 6 ? generator::csvSeparatorText() : generator::csvSeparator();
            generator::exportCsv(q.sql, q.params, separator,
                                 QStringLiteral("Archivo B7 Tipo Registro %1").arg(tipo),
                                 QStringLiteral("B7_%1.csv").arg(tipo), caption, ui);
        } catch (const core::DbError& e) {
            // A database error ends the copies: the later types are not written as if all went well.
            DM_Comun().ShowError(e);
            return false;
        }
    }
    return true;
}

}  // namespace circular1835::b7
