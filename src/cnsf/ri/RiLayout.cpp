#include "cnsf/ri/RiLayout.h"

namespace cnsf {

namespace {

using K = SeparatedKind;

SeparatedField text(const char* name, int width) {
    return {name, K::Text, width};
}
SeparatedField date(const char* name) {
    return {name, K::Date};
}
// int "##########0" + 2 dec: an amount.
SeparatedField amount(const char* name) {
    return {name, K::Decimal, 0, 1, 2};
}
SeparatedField decimal(const char* name, int digits, int decimals) {
    return {name, K::Decimal, 0, digits, decimals};
}
SeparatedField integer(const char* name, int digits) {
    return {name, K::Integer, 0, digits};
}
SeparatedField emptyWhenZero(SeparatedField field) {
    field.emptyWhenZero = true;
    return field;
}

}  // namespace

const SeparatedLayout& riLayout() {
    static const SeparatedLayout layout{
        QStringLiteral("RI"),
        {
            text("Tipo_Compania", 1),
            text("Clave_Compania", 4),
            date("Fecha_Reporte"),
            text("Cuenta", 4),
            text("Sub_Cuenta", 2),
            text("Clave_Moneda", 2),
            text("Clave_Emisor", 10),
            text("Tipo_Valor", 10),
            text("Serie_Instrumento", 20),
            text("Tipo_Organismo", 2),
            text("Clave_Organismo", 3),
            text("Liquidez", 1),
            text("Numero_Contrato", 20),
            text("Numero_Titulos", 0),
            text("Moneda_Base", 2),
            text("Tipo_Inversion", 1),
            amount("Deudores_Interes"),
            decimal("Precio_Unitario", 1, 12),
            date("Fecha_Adquisicion"),
            decimal("Tasa_Valuacion", 1, 4),
            amount("Costo_Afecto_Reservas"),
            amount("Costo_Inversion"),
            amount("Costo_Afecto_Otros"),
            amount("Valor_Cotiz_Total"),
            amount("Valor_Cotiz_Reservas"),
            amount("Valor_Cotiz_CMG"),
            amount("Valor_Cotiz_Otros"),
            amount("Valor_Prenda"),
            amount("Avaluo_Fisco"),
            amount("Avaluo_Capitalizacion"),
            text("Calificacion_Instrumento", 20),
            text("Plazo_Intereses", 1),
            text("Clave_Clasificadora", 2),
            text("Plazo_Emision", 1),
            integer("Porc_Degradacion_RT", 1),
            integer("Porc_Degradacion_CMG", 1),
            {"Plazo_Reporto", K::Integer, 0, 1, 0, false, true},
            amount("Interes_por_Devengar"),
            decimal("Porcentaje_Calce_Vida", 1, 2),
            emptyWhenZero(integer("Fecha_Vencimiento", 1)),
            amount("Premio_Prestamo_Valores"),
            emptyWhenZero(integer("Consecutivo_Derivado", 1)),
            emptyWhenZero(integer("Titulos_Amparados_Derivados", 1)),
            emptyWhenZero(decimal("Tasa_Pactada", 1, 4)),
            text("Tipo_Organismo_Contraparte", 2),
            text("Organismo_Contraparte", 3),
            integer("Consecutivo_RI", 3),
            text("REGLA_CUPON", 1),
            {"PORCENTAJE_CALCE_PENSIONES", K::Decimal, 0, 1, 2, false, false, false, true},
        }};
    return layout;
}

}  // namespace cnsf
