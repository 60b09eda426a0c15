#pragma once
// The B1 benches' synthetic holdings: a table of N holdings of three templates (one per issuer of the
// demo), each carrying every column the read step's phases read, the reference rows that give each
// its row without a warning, and the position query over the table.

#include <QString>

#include "circular1835/b1/B1Run.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace bench_b1 {

using namespace Qt::Literals::StringLiterals;

inline const QString kCreaPosiciones =
    u"CREATE TABLE B1_BENCH_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
    " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10), Serie VARCHAR(30),"
    " Nemotecnico VARCHAR(30), Valor_Nominal NUMERIC, Fecha_Operacion DATE, Fecha_Emision DATE, Fecha_Vencimiento DATE,"
    " Fecha_de_Pago DATE, Tipo_Vencimiento VARCHAR(2), Por_Valor_Par_Cpa NUMERIC, DURATION_MOD_TASA_EMI NUMERIC,"
    " Valor_Pte_UM_Cpa NUMERIC, Valor_Pte_MC_Cpa NUMERIC, Valor_Pte_UM_Mdo NUMERIC, Valor_Pte_MC_Mdo NUMERIC,"
    " Contraparte VARCHAR(10) DEFAULT 'CORREDOR', Moneda_Instrum VARCHAR(15) DEFAULT 'UF',"
    " Custodia_Dest VARCHAR(10) DEFAULT 'DCV', Origen_Mdo VARCHAR(10) DEFAULT 'MDO', Tipo_Instrum VARCHAR(2) DEFAULT '',"
    " Motivo_Inv VARCHAR(10) DEFAULT '', Tasa_Base_Par VARCHAR(10) DEFAULT '', Base_Original NUMERIC DEFAULT 0,"
    " Clasif_Riesgo VARCHAR(15) DEFAULT 'AA', Estado VARCHAR(10) DEFAULT 'XXXXXXXXXX', Moneda_Operacion VARCHAR(15)"
    " DEFAULT 'UF', Moneda_Pacto VARCHAR(15) DEFAULT '', Saldo_Insoluto_UM NUMERIC DEFAULT 0, Tasa_Compra NUMERIC"
    " DEFAULT 3.25, Tasa_Emision NUMERIC DEFAULT 3.0, Tasa_Sin_Costo NUMERIC DEFAULT 3.4, Tipo_Nominales VARCHAR(2)"
    " DEFAULT 'N', Tipo_Valuac_Mdo VARCHAR(10) DEFAULT 'TASAMERC', Tir_Mercado NUMERIC DEFAULT 3.1,"
    " VALOR_FINAL_SVS_UM NUMERIC, VALOR_FINAL_SVS_MC NUMERIC, Valor_inicial_um NUMERIC DEFAULT 0,"
    " Valor_Invertido_OMD NUMERIC, Valor_pactado_um NUMERIC DEFAULT 0, Valor_Par_UM NUMERIC, Valor_Par_MC NUMERIC)"_s;

// The reference rows the issuer and instrument phases read for the three issuers, so that every
// holding gets its row: portfolio group, addresses in Chile, credentials, equivalences, custody
// registrations (the custody classification is the demo's), activity nodes and a price source.
inline const QString kReferencias =
    u"INSERT OR REPLACE INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDILLERA', 'VIDA01');"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GRUPO', 1, 'VIDA');"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'GRUPO', 1);"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 3, 'Banca [641100]');"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 4, 'Celulosa [170100]');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2000-01-01', NULL, 'BCU');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BB', '2000-01-01', NULL, 'BB');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BE', '2000-01-01', NULL, 'BE');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('BCENTRAL', 'Razon BCENTRAL', '97029000-1');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('BESTADO', 'Razon BESTADO', '97030000-7');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('CMPC', 'Razon CMPC', '90222000-3');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('BCENTRAL', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('BESTADO', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('CMPC', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'BCENTRAL', 'ACTECONOMI', 3);"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'BESTADO', 'ACTECONOMI', 3);"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'CMPC', 'ACTECONOMI', 4);"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('CORREDOR', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('RVA', 'Riskamerica', '76123456-K');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'PAISES', 'CL', '2000-01-01', NULL, 'CL');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'UF', '2000-01-01', NULL, '3');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'FUENTEPREC', 'MDO', '2000-01-01', NULL, 'RVA');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2020-01-01', 'BCENTRAL', 'BCU', 'BCU0300130', '512', '2019-12-01');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2021-01-01', 'BESTADO', 'BB', 'D', '600', '2021-01-01');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2019-01-01', 'CMPC', 'BE', 'H', '700', '2019-01-01')"_s;

struct Plantilla {
    const char* emisor;
    const char* instrumento;
    const char* serie;
    const char* nemotecnico;
    double nominal;
};

inline const Plantilla kPlantillas[] = {
    {"CMPC", "BE", "H", "BCMPC-H", 5000},
    {"BESTADO", "BB", "D", "BEST-D", 300000000},
    {"BCENTRAL", "BCU", "BCU0300130", "BCU0300130", 10000},
};

inline void llenaPosiciones(int tenencias) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    core::Query q(db);
    q.prepare(u"INSERT INTO B1_BENCH_POS (Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento,"
              " Serie, Nemotecnico, Valor_Nominal, Fecha_Operacion, Fecha_Emision, Fecha_Vencimiento, Fecha_de_Pago,"
              " Tipo_Vencimiento, Por_Valor_Par_Cpa, DURATION_MOD_TASA_EMI, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa,"
              " Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, VALOR_FINAL_SVS_UM, VALOR_FINAL_SVS_MC, Valor_Invertido_OMD,"
              " Valor_Par_UM, Valor_Par_MC) VALUES ('CORDILLERA', 'VIDA01', 'CPA', :folio, 1, :emisor, :instrumento,"
              " :serie, :nemo, :nominal, '2024-01-10', '2020-01-01', '2030-01-01', '2024-01-12', 'BU', 101.5, 4.2,"
              " :um, :mc, :um, :mc, :um, :mc, :mc, :um, :mc)"_s);
    for (int i = 0; i < tenencias; ++i) {
        const Plantilla& p = kPlantillas[i % 3];
        q.bindAll({{u":folio"_s, QString::number(i + 1)},
                   {u":emisor"_s, QString::fromLatin1(p.emisor)},
                   {u":instrumento"_s, QString::fromLatin1(p.instrumento)},
                   {u":serie"_s, QString::fromLatin1(p.serie)},
                   {u":nemo"_s, QString::fromLatin1(p.nemotecnico)},
                   {u":nominal"_s, p.nominal},
                   {u":um"_s, p.nominal * 1.01},
                   {u":mc"_s, p.nominal * 10.0}});
        q.exec();
    }
    guard.commit();
}

inline void abrePosiciones(const circular1835::B1RunState&, core::Query& q) {
    q.prepare(u"SELECT * FROM B1_BENCH_POS ORDER BY Emisor, Instrumento, Serie"_s);
    q.exec();
}

// The table of 'tenencias' holdings and the reference rows, in the open database (schema and demo
// loaded).
inline void prepareHoldings(int tenencias) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::runSqlText(db, kCreaPosiciones);
    core::runSqlText(db, kReferencias);
    core::runSqlText(db, u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'TASABASE', 'TIR');"
                         "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('FEC_TASASC', 'FEC_TASASC', '01/01/2020')"_s);
    llenaPosiciones(tenencias);
}

inline int cuentaPosiciones(const circular1835::B1RunState&, core::Database& db) {
    core::Query q(db);
    q.exec(u"SELECT COUNT(*) FROM B1_BENCH_POS"_s);
    return q.next() ? q.asInt(0) : 0;
}

}  // namespace bench_b1
