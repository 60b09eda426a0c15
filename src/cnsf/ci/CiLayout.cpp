#include "cnsf/ci/CiLayout.h"

namespace cnsf {

const SeparatedLayout& ciLayout() {
    using K = SeparatedKind;
    static const SeparatedLayout layout{QStringLiteral("CI"),
                                        {
                                            {"TIPO_DE_COMPANIA", K::Text, 1},
                                            {"CLAVE_DE_COMPANIA", K::Text, 4, 1, 0, true},
                                            {"FECHA_DE_REPORTE", K::Date},
                                            {"CLAVE_DEL_EMISOR", K::Text, 10},
                                            {"TIPO_DE_VALOR", K::Text, 10},
                                            {"SERIE", K::Text, 20},
                                            {"CLAVE_DE_LA_MONEDA", K::Text, 2},
                                            {"TIPO_DE_EMISOR", K::Text, 2},
                                            {"FECHA_DE_EMISION", K::Date},
                                            {"FECHA_DE_VENCIMIENTO", K::Date},
                                            {"VALOR_NOMINAL", K::Decimal, 0, 11, 2},
                                            {"TIPO_DE_MODELO", K::Text, 0},
                                            {"TASA_CUPON", K::Decimal, 0, 3, 4},
                                            {"PLAZO_DEL_CUPON", K::Text, 0},
                                            {"CLAVE_TASA_REFERENCIA", K::Text, 1},
                                            {"SOBRETASA", K::Decimal, 0, 3, 4},
                                            {"CUPON_VIGENTE", K::Integer, 0, 2},
                                            {"TASA_DEL_CUPON_VIGENTE", K::Decimal, 0, 3, 4},
                                            {"ULTIMO_CUPON_PAGADO", K::Integer, 0, 2},
                                        }};
    return layout;
}

}  // namespace cnsf
