#pragma once
// The journal as the pinned tests compare it.

#include "support/PinnedOutput.h"

namespace test::pinned {

// Every column of the journal but the time it was written.
inline QString journal(TestEnv& env) {
    return rows(
        env, QStringLiteral(
                 "SELECT Cod_Contabilidad, Proceso, Empresa, Transaccion, Folio_Interno, Item_OMD, Columna,"
                 " Hecho_Econ, Cod_Columna, Plan_Cuenta, Cuenta, Debe_Haber, Columna_UM, Cod_Columna_UM,"
                 " Fecha_Cierre, Fecha_Operacion, Operacion, Identidad, Instrumento, Codigo_Clasif,"
                 " Clasificacion, Monto, Monto_UM, Cartera, Moneda_Instrum, Fecha_Ini_Calculo,"
                 " Fecha_Fin_Calculo, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion,"
                 " Moneda_Asiento, TIPO_CAMBIO, Glosa_Fechas, NEMOTECNICO, EMISOR, EVENTO,"
                 " MOTIVO_INVERSION, MOTIVO_OMD FROM YQ_CON_ASIENTO"
                 " ORDER BY Folio_Interno, Item_OMD, Hecho_Econ, Cuenta, Debe_Haber, Cod_Columna"));
}

}  // namespace test::pinned
