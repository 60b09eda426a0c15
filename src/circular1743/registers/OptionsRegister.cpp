// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1743/registers/OptionsRegister.h"

#include <QComboBox>
#include <QLineEdit>

#include "investments/DM_ComunInversiones.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace circular1743 {

namespace {

using core::FieldType;
using Kind = EntryField::Kind;

const std::vector<session::reg::Column> kFields = positionFields(
    {
        {"NEMOTECNICO_POSLARGA", FieldType::String, 30},
        {"NEMOTECNICO_POSCORTA", FieldType::String, 30},
        {"MONTO_ACTIVO_POSLARGA", FieldType::Float},
        {"MONTO_ACTIVO_POSCORTA", FieldType::Float},
        {"NOMINALES", FieldType::Float},
        {"MONEDA_DERIVADO", FieldType::String, 4},
        {"PRECIO_EJERCICIO", FieldType::Float},
        {"PRECIO_SPOT", FieldType::Float},
        {"DELTA_OPCION", FieldType::Float},
        {"BETA_ACTIVOSUB", FieldType::Float},
        {"NOMBRE_VERTICE", FieldType::String, 10},
        {"MONTO_VERTICE", FieldType::Float},
        {"MONTO_VERTICE_UFUS", FieldType::Float},
        {"MONTO_VERTICE_UF", FieldType::Float},
        {"MONTO_PRIMA_OPCION", FieldType::Float},
        {"MONEDA_PRIMA_OPCION", FieldType::String, 4},
        {"VALOR_MERCADO", FieldType::Float},
        {"NRO_CONTRATOS", FieldType::Float},
    },
    FundPlace::Last);

const PositionGridColumn kGrid[] = {
    {"INSTRUMENTO", "Instrumento"},
    {"FOLIO_OPERACION", "Folio~Operación"},
    {"ITEM_OPERACION", "Item~Operación"},
    {"FECHA_COMPRA", "Fecha~Compra"},
    {"FECHA_VENCIMIENTO", "Fecha~Vcto."},
    {"PLAZO", "Plazo"},
    {"NACIONALIDAD", "Nacionalidad"},
    {"RELACIONADO", "Relacionado"},
    {"CLASIF_RIESGO", "Clasificación~de Riesgo"},
    {"NEMOTECNICO_POSLARGA", "Activo Objeto~Posición Larga"},
    {"NEMOTECNICO_POSCORTA", "Activo Objeto~Posición Corta"},
    {"MONTO_ACTIVO_POSLARGA", "Monto Activo Objeto~Posición Larga"},
    {"MONTO_ACTIVO_POSCORTA", "Monto Activo Objeto~Posición Corta"},
    {"NOMINALES", "Activo~Objeto"},
    {"MONEDA_DERIVADO", "Moneda"},
    {"PRECIO_EJERCICIO", "Precio de~Ejercicio"},
    {"PRECIO_SPOT", "Precio Spot del~Activo Subyacente"},
    {"DELTA_OPCION", "Delta de la~Opción"},
    {"BETA_ACTIVOSUB", "Beta del Activo~Subyacente"},
    {"NOMBRE_VERTICE", "Nombre Vértice"},
    {"MONTO_VERTICE", "Monto Vértice"},
    {"MONTO_VERTICE_UFUS", "Monto Vertice~UF/US"},
    {"MONTO_VERTICE_UF", "Monto Vertice~UF"},
    {"MONTO_PRIMA_OPCION", "Monto Prima~de la Opción"},
    {"MONEDA_PRIMA_OPCION", "Moneda Prima~de la Opción"},
    {"VALOR_MERCADO", "Valor Mercado~Activo Objeto"},
    {"NRO_CONTRATOS", "Numero de~Contratos"},
    {"ACTIVO_RESERVA_FONDO", "Activo Respalda Reserva~Valor de fondo"},
    {"NOMBRE_FONDO", "Nombre Fondo"},
};

const EntryField kEntry[] = {
    {"Ed_MontoPosLarga", "Monto Activo Objeto Pos. Larga", "MONTO_ACTIVO_POSLARGA", Kind::Number},
    {"Ed_MontoPosCorta", "Monto Activo Objeto Pos. Corta", "MONTO_ACTIVO_POSCORTA", Kind::Number},
    {"Ed_Nominales", "Unidades Activo Objetos", "NOMINALES", Kind::Number},
    {"Ed_Moneda", "Moneda", "MONEDA_DERIVADO", Kind::Currency, 4},
    {"ed_PrecioEjercicio", "Precio de Ejercicio", "PRECIO_EJERCICIO", Kind::Number},
    {"ed_PrecioSpotSub", "Precio Spot Activo Subyacente", "PRECIO_SPOT", Kind::Number},
    {"ed_DeltaOpcion", "Delta de la Opcion", "DELTA_OPCION", Kind::Number},
    {"ed_BetaActivoSub", "Beta del Activo Subyacente", "BETA_ACTIVOSUB", Kind::Number},
    {"ed_Vertice", "Vertice", "NOMBRE_VERTICE", Kind::Text, 10},
    {"ed_MontoVertice", "Monto Vertice", "MONTO_VERTICE", Kind::Number},
    {"ed_VerticeUFUS", "Vertice UF/US$", "MONTO_VERTICE_UFUS", Kind::Number},
    {"ed_VerticeUF", "Vertice UF", "MONTO_VERTICE_UF", Kind::Number},
    {"ed_MontoPrima", "Monto Prima de la Opcion", "MONTO_PRIMA_OPCION", Kind::Number},
    {"ed_MonedaPrima", "Moneda Prima de la Opcion", "MONEDA_PRIMA_OPCION", Kind::Currency, 4},
    {"ed_ValorActivoObjeto", "Valor Activo Objeto", "VALOR_MERCADO", Kind::Number},
    {"ed_NroContratos", "Numero de Contratos", "NRO_CONTRATOS", Kind::Number},
    {"ed_NemotecnicoPosLarga", "Nombre Activo Objeto Pos. Larga", "NEMOTECNICO_POSLARGA", Kind::Text, 30},
    {"ed_NemotecnicoPosCorta", "Nombre Activo Objeto Pos. Corta", "NEMOTECNICO_POSCORTA", Kind::Text, 30},
};

const PositionType kOptions{2,
                            "FrmPosMensual1743Tip2",
                            "Opciones",
                            "YQ_SUP_1743_TIPO2",
                            "T_TmpDatos1743Tip2",
                            kFields,
                            kGrid,
                            {QStringLiteral("INSTRUMENTO"), QStringLiteral("NOMBRE_FONDO")},
                            QStringLiteral("INSTRUMENTO"),
                            {}};

}  // namespace

TFrmIngPosMensual1743Tip2::TFrmIngPosMensual1743Tip2(TDateTime fechaProceso, QWidget* parent)
    : PositionEntryDialog("FrmIngPosMensual1743Tip2", QStringLiteral("Mantención Opciones"), fechaProceso,
                          kEntry, parent) {
    ed_DeltaOpcion = own<QLineEdit>("ed_DeltaOpcion");
    own<QLineEdit>("ed_ValorActivoObjeto")
        ->setToolTip(QStringLiteral("Valor de Mercado del Activo Objeto a la Fecha de Informacion"));
    connect(ed_DeltaOpcion, &QLineEdit::editingFinished, this, [this] { deltaInRange(); });
}

bool TFrmIngPosMensual1743Tip2::deltaInRange() {
    const double delta = session::fields::numberOf(ed_DeltaOpcion).value_or(0);
    if (delta >= 0 && delta <= 1)
        return true;
    bCerrar = false;
    return session::reg::refuse(windowTitle(), QStringLiteral(" Delta Debe ser 1 o Cero"), ed_DeltaOpcion);
}

bool TFrmIngPosMensual1743Tip2::tickerEquivalence(const char* field) {
    const QString ticker = own<QLineEdit>(field)->text().trimmed();
    if (ticker.isEmpty())
        return true;
    for (const QString& objeto : {QStringLiteral("ISIN"), QStringLiteral("CUSIP")}) {
        QString equivalencia;
        DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SUPER"), objeto, ticker, fecha_,
                                                 equivalencia);
        if (!equivalencia.trimmed().isEmpty())
            return true;
    }
    return session::reg::refuse(
        windowTitle(), QStringLiteral("No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:") + ticker);
}

bool TFrmIngPosMensual1743Tip2::checks() {
    // The delta is tested again here: a delta refused when typed must not be stored by accepting.
    if (!commonChecks() || !deltaInRange())
        return false;
    if (!currencyEquivalence(own<QComboBox>("Ed_Moneda"),
                             QStringLiteral("No existe Código de Equivalencia(SUPER) Para Moneda :")) ||
        !currencyEquivalence(own<QComboBox>("ed_MonedaPrima"),
                             QStringLiteral("No existe Código de Equivalencia(SUPER) Para Moneda Prima :")))
        return false;
    if (!counterpartyCountry(false) || !tickerEquivalence("ed_NemotecnicoPosLarga") ||
        !tickerEquivalence("ed_NemotecnicoPosCorta"))
        return false;
    ownPortfolioName();
    return true;
}

TFrmPosMensual1743Tip2::TFrmPosMensual1743Tip2(QWidget* parent) : PositionRegisterWindow(kOptions, parent) {}

std::unique_ptr<PositionEntryDialog> TFrmPosMensual1743Tip2::entryDialog() {
    return std::make_unique<TFrmIngPosMensual1743Tip2>(fechaProceso(), this);
}

}  // namespace circular1743
