#pragma once
// The run's selection work table as the projection selection writes it, for the tests and the
// benchmark that fill it themselves, and the insert of one holding into it.

#include <QString>

namespace projection_fixture {

inline const QString kCreaSeleccion = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS YQ_TEMP_PROYVCTO_SUPER3 (Fecha_Operacion DATE, Cartera VARCHAR(10),"
    " Empresa VARCHAR(10), Transaccion VARCHAR(10), Folio_Interno VARCHAR(20), Item_Omd NUMERIC,"
    " Nemotecnico VARCHAR(20), Tipo_Instrum VARCHAR(1), Valor_Nominal NUMERIC, Tasa_Mercado NUMERIC,"
    " Moneda_Instrum VARCHAR(5), Tipo_Nominales VARCHAR(1), Emisor VARCHAR(10), Instrumento VARCHAR(10),"
    " Serie VARCHAR(20), Fecha_Emision DATE, Fecha_Vencimiento DATE, Tasa_Emision NUMERIC, Tasa_Compra NUMERIC,"
    " Tasa_Base_Par VARCHAR(10), Nro_Cupones NUMERIC, Base_Conversion NUMERIC, Moneda_Pacto VARCHAR(5),"
    " Opcion_Prepago VARCHAR(1), valor_pactado_um NUMERIC, fecha_vcto_pacto DATE, Duration NUMERIC,"
    " Clasif_riesgo VARCHAR(10), fecha_prepago DATE, valor_pte_um_mdo NUMERIC, valor_pte_mc_mdo NUMERIC,"
    " valor_pte_um_cpa NUMERIC, valor_pte_mc_cpa NUMERIC, Motivo VARCHAR(10), PID NUMERIC, Fecha_Creacion DATE,"
    " DURATION_MOD_TASA_EMI NUMERIC, CUPONES_IMPAGOS NUMERIC, COMPROMETIDO VARCHAR(1))");

// A purchase ("CRF") of the demo company bought on 10/01/2023; bind :folio, :nemo, :nominal, :moneda,
// :emisor, :instrumento, :serie, :emision, :vencimiento, :base, :pid and :comprometido.
inline const QString kInsertaSeleccion = QStringLiteral(
    "INSERT INTO YQ_TEMP_PROYVCTO_SUPER3 (Fecha_Operacion, Cartera, Empresa, Transaccion, Folio_Interno,"
    " Item_Omd, Nemotecnico, Tipo_Instrum, Valor_Nominal, Tasa_Mercado, Moneda_Instrum, Tipo_Nominales, Emisor,"
    " Instrumento, Serie, Fecha_Emision, Fecha_Vencimiento, Tasa_Emision, Tasa_Compra, Tasa_Base_Par,"
    " Nro_Cupones, Base_Conversion, Moneda_Pacto, Opcion_Prepago, valor_pactado_um, Duration, Clasif_riesgo,"
    " valor_pte_um_mdo, valor_pte_mc_mdo, valor_pte_um_cpa, valor_pte_mc_cpa, Motivo, PID, Fecha_Creacion,"
    " DURATION_MOD_TASA_EMI, CUPONES_IMPAGOS, COMPROMETIDO)"
    " VALUES ('2023-01-10', 'CART1', 'CORDILLERA', 'CRF', :folio, 1, :nemo, 'S', :nominal, 3, :moneda, 'F',"
    " :emisor, :instrumento, :serie, :emision, :vencimiento, 3, 3, 'PARFIJA', 20, :base, '', 'N', 0, 4,"
    " 'AA', 1234.5, 1234.5, 1200, 1200, '', :pid, '2024-06-28', 3.9, 0, :comprometido)");

}  // namespace projection_fixture
