#pragma once
// Reference rows under which the B1 test holdings get every identity and code without an error
// row: portfolio group, addresses in Chile, credentials, equivalences, custody classification,
// registrations, activity nodes and a price source. Rows of the demo data with the same keys are
// replaced.

#include <QString>

#include "caches/DM_FuncionesMemory.h"
#include "support/TestEnv.h"

namespace test {

inline void siembraReferenciasB1(TestEnv& env) {
    // The tests' own custody class stands alone, whatever the demo classes.
    env.exec(QStringLiteral("DELETE FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = 'CUSTODIA'"));
    env.exec(QStringLiteral(
        "INSERT OR REPLACE INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDILLERA', 'VIDA01');"
        "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GRUPO', 1, 'VIDA');"
        "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'GRUPO', 1);"
        "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 7, 'CUSTODIABLES');"
        "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 3, 'Banca [641100]');"
        "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 4, 'Celulosa [170100]')"));
    for (const char* instrumento : {"BCU", "BB", "BE"}) {
        env.exec(QStringLiteral("INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', "
                                "'%1', 'CUSTODIA', 7);"
                                "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', '%1', '2000-01-01', NULL, '%1')")
                     .arg(QLatin1String(instrumento)));
    }
    const struct {
        const char* emisor;
        const char* credencial;
        int nodo;
    } emisores[] = {{"BCENTRAL", "97029000-1", 3}, {"BESTADO", "97030000-7", 3}, {"CMPC", "90222000-3", 4}};
    for (const auto& e : emisores) {
        env.exec(QStringLiteral("INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES "
                                "('%1', 'Razon %1', '%2');"
                                "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES "
                                "('%1', 1, 'CL', '2000-01-01');"
                                "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES "
                                "('EMISOR', '%1', 'ACTECONOMI', %3)")
                     .arg(QLatin1String(e.emisor), QLatin1String(e.credencial))
                     .arg(e.nodo));
    }
    env.exec(QStringLiteral(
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
        " Fecha_Inscripcion) VALUES ('2019-01-01', 'CMPC', 'BE', 'H', '700', '2019-01-01')"));
    DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
}

// The position columns the identity phases read, added to a test's holdings table: every holding
// bought from CORREDOR in UF, held at DCV and priced by the market source.
inline void completaPosicionesB1(TestEnv& env, const QString& tabla) {
    env.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Contraparte VARCHAR(10) DEFAULT 'CORREDOR';"
                            "ALTER TABLE %1 ADD COLUMN Moneda_Instrum VARCHAR(15) DEFAULT 'UF';"
                            "ALTER TABLE %1 ADD COLUMN Custodia_Dest VARCHAR(10) DEFAULT 'DCV';"
                            "ALTER TABLE %1 ADD COLUMN Origen_Mdo VARCHAR(10) DEFAULT 'MDO';"
                            "ALTER TABLE %1 ADD COLUMN Tipo_Instrum VARCHAR(2) DEFAULT '';"
                            "ALTER TABLE %1 ADD COLUMN Motivo_Inv VARCHAR(10) DEFAULT '';"
                            "ALTER TABLE %1 ADD COLUMN Tasa_Base_Par VARCHAR(10) DEFAULT ''")
                 .arg(tabla));
}

}  // namespace test
