#pragma once
// A closing of its own for file B13 on 31 October 2024 for VIDA01 (no other process closes that
// month): what the B4 and B1 read steps left for that date (two property rolls leased by units, a
// leasing contract and a mortgage loan), the register rows, contracts and collection records of
// the rolls, the valuation rows and the instalments falling due of the two operations, and the UF
// of the day. It is the tests' own: other folders read those tables whole.
//
// Roll 00967-00101: offices in Santiago Centro let by units 1 and 2, each with its contract in
// force and its collection record of the month, in pesos. Roll 00967-00102: a shop in Las Condes
// whose only contract ended in September, reported once without tenant from its collection record.
// Roll 00967-00103: a warehouse sold under the leasing contract 96701/1 (in UF) with its lessee's
// contract; four instalments of 40 UF fall due around the month. The mortgage loan 96702/1 (type
// MHA, in UF) of a person in Santiago Centro: one instalment of 10 UF due and paid on 5 October.

#include <QString>

#include "support/TestEnv.h"

namespace test {

inline void insertB13Closing(TestEnv& env) {
    env.exec(QString::fromUtf8(R"sql(
INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPCAARR', 'N/A', 'Sin reprogramación');
INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda, Tipo) VALUES ('UF', 'BC', 'CLP', '2024-10-31', 38000, NULL);

INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Casa, Departamento, Tipo_Instrumento, Relacion, Comuna, Pais, Moneda_Braiz)
VALUES ('CORDILLERA', 'VIDA01', '00967-00101', '2024-10-01', '2024-10-31', 'S', 'S', 'N', 'N', 'N', 'BZ', 'NR', '13101', 'CL', 'CLP');
INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato, Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato, Codigo_Actividad_Economica, Relacion)
VALUES ('VIDA01', '00967-00101', '2024-10-01', '2024-10-01', '2026-09-30', 2500000, 'CLP', 'ESTUDIO JURIDICO ANDES LTDA', '76543210-3', '1', 'AR', '691000', 'NR');
INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato, Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato, Codigo_Actividad_Economica, Relacion)
VALUES ('VIDA01', '00967-00101', '2024-10-01', '2024-10-01', '2027-03-31', 1800000, 'CLP', 'CONSULTORA PEÑALOLÉN SPA', '77111222-K', '2', 'AR', '702000', 'RE');
INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO, FACTURACION_MES, RECAUDACION_MES_ACTUAL, RECAUDACION_MESES_ANTERIORES, RECAUDACION_MES_TOTAL, MONTO_SIN_MOROSIDAD, MOROSIDAD_MENOR_A_30_DIAS, MOROSIDAD_ENTRE_30_60_DIAS, MOROSIDAD_ENTRE_60_90_DIAS, MOROSIDAD_ENTRE_90_180_DIAS, MOROSIDAD_ENTRE_180_1_ANO, MOROSIDAD_MAYOR_A_1_2_ANOS, MOROSIDAD_MAYOR_A_2_3_ANOS, MOROSIDAD_MAYOR_A_3_4_ANOS, MOROSIDAD_MAYOR_A_4_ANOS, MOROSIDAD_TOTAL, PROVISION_INCOBRABILIDAD, NUMERO_CUOTAS_VENCIDAS, TOTAL_M2_DISPONIBLES_ARRIENDO, TOTAL_M2_EN_ARRIENDO, TOTAL_M2_NO_ARRENDADOS, VALOR_M2_ARRIENDO, VALOR_M2_ESPERADO)
VALUES ('00967-00101', '2024-10-01', '1', '2024-10-31', 2500000, 2500000, 0, 2500000, 2500000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250, 250, 0, 10000.126, 10000);
INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO, FACTURACION_MES, RECAUDACION_MES_ACTUAL, RECAUDACION_MESES_ANTERIORES, RECAUDACION_MES_TOTAL, MONTO_SIN_MOROSIDAD, MOROSIDAD_MENOR_A_30_DIAS, MOROSIDAD_ENTRE_30_60_DIAS, MOROSIDAD_ENTRE_60_90_DIAS, MOROSIDAD_ENTRE_90_180_DIAS, MOROSIDAD_ENTRE_180_1_ANO, MOROSIDAD_MAYOR_A_1_2_ANOS, MOROSIDAD_MAYOR_A_2_3_ANOS, MOROSIDAD_MAYOR_A_3_4_ANOS, MOROSIDAD_MAYOR_A_4_ANOS, MOROSIDAD_TOTAL, PROVISION_INCOBRABILIDAD, NUMERO_CUOTAS_VENCIDAS, TOTAL_M2_DISPONIBLES_ARRIENDO, TOTAL_M2_EN_ARRIENDO, TOTAL_M2_NO_ARRENDADOS, VALOR_M2_ARRIENDO, VALOR_M2_ESPERADO)
VALUES ('00967-00101', '2024-10-01', '2', '2024-10-31', 1800000, 0, 1750000, 1750000, 0, 1800000, 0, 0, 0, 0, 0, 0, 0, 0, 1800000, 90000, 1, 150, 150, 0, 12000, 12500);
INSERT INTO YQ_SUP_BRAIZ_REPROGRAMACION (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO, CARACTE_REPROGRAMACION, MONTO_TOTAL_REPROGRA)
VALUES ('00967-00101', '2024-10-01', '2', '2024-10-31', 'PDC', 1800000);

INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Casa, Departamento, Tipo_Instrumento, Relacion, Comuna, Pais, Moneda_Braiz)
VALUES ('CORDILLERA', 'VIDA01', '00967-00102', '2024-10-01', '2024-10-31', 'S', 'N', 'N', 'N', 'N', 'BZ', 'NR', '13114', 'CL', 'CLP');
INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato, Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato, Codigo_Actividad_Economica, Relacion)
VALUES ('VIDA01', '00967-00102', '2024-10-01', '2024-01-01', '2024-09-30', 900000, 'CLP', 'ANTIGUO ARRENDATARIO SA', '76000111-2', '', 'AR', '471000', 'NR');
INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO, FACTURACION_MES, RECAUDACION_MES_ACTUAL, RECAUDACION_MESES_ANTERIORES, RECAUDACION_MES_TOTAL, MONTO_SIN_MOROSIDAD, MOROSIDAD_MENOR_A_30_DIAS, MOROSIDAD_ENTRE_30_60_DIAS, MOROSIDAD_ENTRE_60_90_DIAS, MOROSIDAD_ENTRE_90_180_DIAS, MOROSIDAD_ENTRE_180_1_ANO, MOROSIDAD_MAYOR_A_1_2_ANOS, MOROSIDAD_MAYOR_A_2_3_ANOS, MOROSIDAD_MAYOR_A_3_4_ANOS, MOROSIDAD_MAYOR_A_4_ANOS, MOROSIDAD_TOTAL, PROVISION_INCOBRABILIDAD, NUMERO_CUOTAS_VENCIDAS, TOTAL_M2_DISPONIBLES_ARRIENDO, TOTAL_M2_EN_ARRIENDO, TOTAL_M2_NO_ARRENDADOS, VALOR_M2_ARRIENDO, VALOR_M2_ESPERADO)
VALUES ('00967-00102', '2024-10-01', '', '2024-10-31', 0, 0, 450000, 450000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 120, 0, 7500);

INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Fecha_Hasta, Local, Oficina, Bodega, Casa, Departamento, Tipo_Instrumento, Transaccion, Folio_Interno, Item_Omd, Relacion, Comuna, Pais, Moneda_Braiz, Credencial)
VALUES ('CORDILLERA', 'VIDA01', '00967-00103', '2024-10-01', '2024-10-31', 'N', 'N', 'S', 'N', 'N', 'CLEAS', 'CRF', '96701', 1, 'NR', '13114', 'CL', 'UF', '96555444-5');
INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato, Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato, Codigo_Actividad_Economica, Relacion)
VALUES ('VIDA01', '00967-00103', '2024-10-01', '2024-10-01', NULL, 4800, 'UF', 'TRANSPORTES DEL NORTE SA', '96555444-5', '', 'LE', '492000', 'NR');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Moneda_Instrum, Fecha_Vcto, Valor_Par_UM, Valor_Par_MC)
VALUES ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '96701', 1, 'UF', '2034-10-31', 5000.12346, 190004691);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_UM_Pagado)
VALUES ('CORDILLERA', 'VCTO', '96701-1', 'CRF', '96701', 1, '2024-08-31', NULL, 40, 0);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_UM_Pagado)
VALUES ('CORDILLERA', 'VCTO', '96701-2', 'CRF', '96701', 1, '2024-09-10', '2024-10-05', 40, 41);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_UM_Pagado)
VALUES ('CORDILLERA', 'VCTO', '96701-3', 'CRF', '96701', 1, '2024-10-10', '2024-10-12', 40, 40);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_UM_Pagado)
VALUES ('CORDILLERA', 'VCTO', '96701-4', 'CRF', '96701', 1, '2024-10-20', '2024-11-05', 40, 40);

INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial, Ub_Geografica)
VALUES ('CORDILLERA', 'CRF', '96702', 1, 'MARÍA JOSÉ GONZÁLEZ', '12345678-5', '13101');
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Moneda_Instrum, Fecha_Vcto, Valor_Par_UM, Valor_Par_MC)
VALUES ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '96702', 1, 'UF', '2039-10-31', 1500.5, 57019000);
INSERT INTO YQ_TES_EGRING (Empresa, Transaccion, Folio_Interno, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Fecha_Mov, Fecha_Pago, Monto_UM_Movimiento, Monto_UM_Pagado)
VALUES ('CORDILLERA', 'VCTO', '96702-1', 'CRF', '96702', 1, '2024-10-05', '2024-10-05', 10, 10);

INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Transaccion, Folio_Interno, Item_Omd, Uso, Tipo_Instrumento, Tipo_Instrumento_txt, Nemotecnico_txt, Arrendatario, Relacion, Comuna, Moneda_Braiz, Provision)
VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', '00967-00101', NULL, NULL, NULL, 'A', 'BZ', 'BZ', NULL, NULL, 'NR', '13101', 'CLP', 0);
INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Transaccion, Folio_Interno, Item_Omd, Uso, Tipo_Instrumento, Tipo_Instrumento_txt, Nemotecnico_txt, Arrendatario, Relacion, Comuna, Moneda_Braiz, Provision)
VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', '00967-00102', NULL, NULL, NULL, 'A', 'BZ', 'BZ', NULL, NULL, 'NR', '13114', 'CLP', 0);
INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Transaccion, Folio_Interno, Item_Omd, Uso, Tipo_Instrumento, Tipo_Instrumento_txt, Nemotecnico_txt, Arrendatario, Relacion, Comuna, Moneda_Braiz, Provision)
VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', '00967-00103', 'CRF', '96701', 1, 'A', 'LE', 'CLEAS', 'LEAS96701', 'TRANSPORTES DEL NORTE SA', 'NR', '13114', 'UF', 150000);
INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD, Nemotecnico_txt, Nro_Cuotas_Impagas)
VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', 'CRF', '96701', 1, 'LEAS96701', 2);
INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD, Nemotecnico_txt, Instrumento_Equiv, Rut_Deudor_MH_txt, Dv_Deudor_MH_txt, CODIGO_ACTIVIDAD_ECONOMICA, Relacionado, FECHA_VENCIMIENTO, Provision_MC, Nro_Cuotas_Impagas)
VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', 'CRF', '96702', 1, 'MHA96702', 'MHA', '12345678', '5', '0', 'NR', '2039-10-31', 25000, 0);
)sql"));
}

}  // namespace test
