// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/registers/SwapsRegister.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields(
    {
        {"ACTIVO_OBJETO_POSLARGA", FieldType::String, 30},
        {"ACTIVO_OBJETO_POSCORTA", FieldType::String, 30},
        {"MONTO_ACTIVO_OBJ_POSLARGA", FieldType::Float},
        {"MONTO_ACTIVO_OBJ_POSCORTA", FieldType::Float},
        {"MONEDA_POSLARGA", FieldType::String, 4},
        {"MONEDA_POSCORTA", FieldType::String, 4},
        {"TASA_FUTURO_CONT_POSLARGA", FieldType::String, 30},
        {"TASA_FUTURO_CONT_POSCORTA", FieldType::String, 30},
        {"TC_FUTURO_CONTRATO", FieldType::Float},
        {"TC_FUTURO_POSLARGA", FieldType::Float},
        {"TC_FUTURO_POSCORTA", FieldType::Float},
        {"TC_FUTURO", FieldType::Float},
        {"TC_EXT_DOLAR_FUTURO", FieldType::Float},
        {"TC_DOLAR_OBSERVADO", FieldType::Float},
        {"VERTICE_RF_POSLARGA", FieldType::String, 10},
        {"VERTICE_RF_POSCORTA", FieldType::String, 10},
        {"VERTICE_RF_PACT_POSLARGA", FieldType::Float},
        {"VERTICE_RF_PACT_POSCORTA", FieldType::Float},
        {"MONTO_VERTICE_UFUS", FieldType::Float},
        {"MONTO_VERTICE_UF", FieldType::Float},
    },
    FundPlace::Last);

const std::vector<PositionGridColumn> kGrid = operationGrid({
    {"RELACIONADO", "Relacionado"},
    {"CLASIF_RIESGO", "Clasificación~de Riesgo"},
    {"ACTIVO_OBJETO_POSLARGA", "Activo Objeto~Posicion Larga"},
    {"ACTIVO_OBJETO_POSCORTA", "Activo Objeto~Posicion Corta"},
    {"MONTO_ACTIVO_OBJ_POSLARGA", "Monto Activo Objeto~Posicion Larga"},
    {"MONTO_ACTIVO_OBJ_POSCORTA", "Monto Activo Objeto~Posicion Corta"},
    {"MONEDA_POSLARGA", "Moneda~Pos. Larga"},
    {"MONEDA_POSCORTA", "Moneda~Pos. Corta"},
    {"TASA_FUTURO_CONT_POSLARGA", "Tasa Futuro Cont.~Posicion Larga"},
    {"TASA_FUTURO_CONT_POSCORTA", "Tasa Futuro Cont.~Posicion Corta"},
    {"TC_FUTURO_CONTRATO", "Tipo de Cambio~Futuro Contrato"},
    {"TC_FUTURO_POSLARGA", "Tipo de Cambio~Futuro Pos. Larga"},
    {"TC_FUTURO_POSCORTA", "Tipo de Cambio~Futuro Pos. Corta"},
    {"TC_FUTURO", "Tipo de Cambio a Futuro"},
    {"TC_EXT_DOLAR_FUTURO", "Tipo de Cambio Extranjera~Dolar Futuro"},
    {"TC_DOLAR_OBSERVADO", "Tipo de Cambio~Dolar Observado"},
    {"VERTICE_RF_POSLARGA", "Vertice Renta Fija~Posicion Larga"},
    {"VERTICE_RF_POSCORTA", "Vertice Renta Fija~Posicion Corta"},
    {"VERTICE_RF_PACT_POSLARGA", "Monto Vertice Renta Fija~Posicion Larga"},
    {"VERTICE_RF_PACT_POSCORTA", "Monto Vertice Renta Fija~Posicion Corta"},
    {"MONTO_VERTICE_UFUS", "Monto Vertice~UF/US"},
    {"MONTO_VERTICE_UF", "Monto Vertice~UF"},
    {"ACTIVO_RESERVA_FONDO", "Activo Respalda Reserva~Valor de fondo"},
    {"FONDO", "Fondo"},
    {"NOMBRE_FONDO", "Nombre Fondo"},
});

// The currencies are plain texts, cut to the row's four characters.
const EntryField kEntry[] = {
    {"ed_ActivoObjetoPosLarga", "Nombre Activo Objeto Pos. Larga", "ACTIVO_OBJETO_POSLARGA", Kind::Text, 30},
    {"ed_ActivoObjetoPosCorta", "Nombre Activo Objeto Pos. Corta", "ACTIVO_OBJETO_POSCORTA", Kind::Text, 30},
    {"Ed_MontoActivoObjetoPosLarga", "Monto Activo Objeto Pos. Larga", "MONTO_ACTIVO_OBJ_POSLARGA",
     Kind::Number},
    {"Ed_MontoActivoObjetoPosCorta", "Monto Activo Objeto Pos. Corta", "MONTO_ACTIVO_OBJ_POSCORTA",
     Kind::Number},
    {"ed_TasaFuturoCPosLarga", "Tasa a Futuro Contrato Pos. Larga", "TASA_FUTURO_CONT_POSLARGA", Kind::Text,
     30},
    {"ed_TasaFuturoCPosCorta", "Tasa a Futuro Contrato Pos. Corta", "TASA_FUTURO_CONT_POSCORTA", Kind::Text,
     30},
    {"ed_TCFuturoContrato", "Tipo de Cambio Futuro Contrato", "TC_FUTURO_CONTRATO", Kind::Number},
    {"ed_TasaFuturoPosLarga", "Tasa a Futuro Pos. Larga", "TC_FUTURO_POSLARGA", Kind::Number},
    {"ed_TasaFuturoPosCorta", "Tasa a Futuro Pos. Corta", "TC_FUTURO_POSCORTA", Kind::Number},
    {"ed_TC_Futuro", "Tipo de Cambio a Futuro", "TC_FUTURO", Kind::Number},
    {"Ed_Tc_ExtDolar_Futuro", "T.C. Externa Dolar", "TC_EXT_DOLAR_FUTURO", Kind::Number},
    {"Ed_Tc_Dolar_Observado", "Tipo Cambio Dolar Observado", "TC_DOLAR_OBSERVADO", Kind::Number},
    {"ed_VerticeRfPosLarga", "Vertice R.F. Pos. Larga", "VERTICE_RF_POSLARGA", Kind::Text, 10},
    {"ed_VerticeRfPosCorta", "Vertice R.F. Pos. Corta", "VERTICE_RF_POSCORTA", Kind::Text, 10},
    {"ed_MontoVerticeRfPosLarga", "Monto Vertice R.F. Pos. Larga", "VERTICE_RF_PACT_POSLARGA", Kind::Number},
    {"ed_MontoVerticeRfPosCorta", "Monto Vertice R.F. Pos. Corta", "VERTICE_RF_PACT_POSCORTA", Kind::Number},
    {"ed_VerticeUFUS", "Vertice UF/US$", "MONTO_VERTICE_UFUS", Kind::Number},
    {"ed_VerticeUF", "Vertice", "MONTO_VERTICE_UF", Kind::Number},
    {"ed_MonedaPosLarga", "Moneda Pos. Larga", "MONEDA_POSLARGA", Kind::Text, 30},
    {"ed_MonedaPosCorta", "Moneda Pos. Corta", "MONEDA_POSCORTA", Kind::Text, 30},
};

const PositionType kType{6,
                         "FrmPosMensual1743Tip6",
                         "Swaps",
                         "YQ_SUP_1743_TIPO6",
                         "T_TmpDatos1743Tip6",
                         kFields,
                         kGrid,
                         {QStringLiteral("INSTRUMENTO"), QStringLiteral("NOMBRE_FONDO")},
                         QStringLiteral("INSTRUMENTO"),
                         {}};

}  // namespace

TFrmIngPosMensual1743Tip6::TFrmIngPosMensual1743Tip6(TDateTime fechaProceso, QWidget* parent)
    : PositionEntryDialog("FrmIngPosMensual1743Tip6", QStringLiteral("Mantención Swaps"), fechaProceso,
                          kEntry, parent) {
    riskRequired_ = false;
}

bool TFrmIngPosMensual1743Tip6::checks() {
    if (!commonChecks())
        return false;
    // The fund's default name is set before the remaining checks, which may still refuse.
    ownPortfolioName();
    return instrumentEquivalence() && counterpartyCountry(false);
}

TFrmPosMensual1743Tip6::TFrmPosMensual1743Tip6(QWidget* parent) : PositionRegisterWindow(kType, parent) {
    Button1 = addButton("Button1", QStringLiteral("Carga Automatica"),
                        QStringLiteral("Carga a la ultima fecha de cierre"));
    connect(Button1, &QPushButton::clicked, this, &TFrmPosMensual1743Tip6::Button1Click);
}

std::unique_ptr<PositionEntryDialog> TFrmPosMensual1743Tip6::entryDialog() {
    return std::make_unique<TFrmIngPosMensual1743Tip6>(fechaProceso(), this);
}

void TFrmPosMensual1743Tip6::Button1Click() {
    const QString title = QStringLiteral("Carga Automática");
    if (cartera().isEmpty()) {
        core::ui().error(title, QStringLiteral("Debe Ingresar Cartera"));
        return;
    }
    if (session::fields::isBlank(EdFecha)) {
        core::ui().error(title, QStringLiteral("Debe Ingresar Fecha Cierre"));
        return;
    }
    if (!core::ui().question(
            windowTitle(),
            QStringLiteral("Esta Seguro de borrar Valores Para Parte 6  con Fecha ") + EdFecha->text(),
            false))
        return;
    // The stored register of the date goes at once, as the question says; a database error ends the
    // load with nothing carried.
    if (!deleteStoredRegister())
        return;
    core::MemTable& table = rows();
    const int before = table.recordCount();
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        const QString where = QStringLiteral("Empresa = :empresa AND Cartera = :cartera");
        q.prepare(QStringLiteral("SELECT %1 FROM YQ_SUP_1743_TIPO6 WHERE %2 AND Fecha_Vencimiento >= :fecha"
                                 " AND Fecha_Proceso = (SELECT MAX(Fecha_Proceso) FROM YQ_SUP_1743_TIPO6"
                                 " WHERE %2 AND Fecha_Proceso <= :fecha)")
                      .arg(session::reg::columnNames(type().fields).join(QStringLiteral(", ")), where));
        q.bindAll(keyParams());
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(fechaProceso()));
        q.exec();
        while (q.next()) {
            table.append();
            session::reg::readColumns(q, table, type().fields);
            table.post();
        }
    } catch (const core::DbError& error) {
        while (table.recordCount() > before) {
            table.setRecNo(table.recordCount());
            table.deleteRow();
        }
        rowsAppended(0);
        DM_Comun().ShowError(error);
        return;
    }
    rowsAppended(table.recordCount() - before);
    core::ui().information(windowTitle(), QStringLiteral(" Valores Cargados "));
}

}  // namespace circular1743
