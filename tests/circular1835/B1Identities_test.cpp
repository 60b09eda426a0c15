// unity-build: separate (its file-local names repeat those of a file beside it)
// The identity and code phases of one B1 holding: every code derived, the error rows that drop a
// holding and those that let it be written, the exclusions, tickers, activity and group, and the
// instrument-equivalence and custody caches.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "B1IdentitiesFixture.h"
#include "caches/B1IdentityCaches.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "circular1835/b1/B1Identities.h"
#include "core/db/Query.h"
#include "investments/comun/PositionFactRoutines.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

struct Lectura {
    bool escribe = false;
    B1WorkRow row;
    std::vector<B1Error> errores;  // newest first
    QString grupoCartera;
};

// One holding of CMPC's bond BE series H (folio 103, item 2) read through both phases after the
// case's statements changed the reference rows of the fixture.
Lectura lee(const QString& sql, const std::function<void(B1RunState&)>& ajusta = {}) {
    test::TestEnv env;
    test::startDemoUserSession();
    test::siembraReferenciasB1(env);
    env.exec(u"CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
             " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10),"
             " Serie VARCHAR(30), Nemotecnico VARCHAR(30), Fecha_Vencimiento DATE);"
             "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CPA', '103', 2, 'CMPC', 'BE', 'H', 'BCMPC-H',"
             " '2029-04-01')"_s);
    test::completaPosicionesB1(env, u"B1_POS"_s);
    if (!sql.isEmpty()) env.exec(sql);
    DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();

    B1RunState run;
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    run.nodoCustodiable = 7;
    if (ajusta) ajusta(run);
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS"_s);
    EXPECT_TRUE(q.next());
    Lectura l;
    B1ErrorList errores;
    errores.setHolding(q);
    TArray_Mem_Desarr tabla;
    B1Holding h{run, q, l.row, errores, tabla};
    // The identity and code phases alone, in the read step's order.
    l.escribe = b1Identidades(h) && b1MonedaPrendaMargen(h) && b1EmisorYNemotecnico(h) && b1Custodia(h) &&
                b1ClaseCustodia(h) && b1RegistroLeasing(h) && b1Inscripcion(h) && b1CodigosYNemotecnicos(h);
    l.errores.assign(errores.rows().begin(), errores.rows().end());
    l.grupoCartera = h.sGrupo_Cartera;
    return l;
}

QString errores(const Lectura& l) {
    QString s;
    for (const B1Error& e : l.errores) s += e.modulo + u" | "_s + e.error + u"\n"_s;
    return s;
}

TEST(B1Identities, DerivesEveryCodeOfAHolding) {
    const Lectura l = lee(u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'NEMOTECNIC', 'BCMPC-H', '2000-01-01', NULL, 'CMPC-H');"
                          "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'NEMSERIE', 'BCMPC-H', '2000-01-01', NULL, 'SERIE H');"
                          "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'TASABASE', 'TIR', '2000-01-01', NULL, 'TP');"
                          "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MOTIVO', 'NEG', '2000-01-01', NULL, 'N');"
                          "UPDATE B1_POS SET Tasa_Base_Par = 'TIR', Motivo_Inv = 'NEG'"_s);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    EXPECT_EQ(l.grupoCartera, u"VIDA"_s);
    const struct {
        const char* columna;
        QString valor;
    } textos[] = {
        {"PAIS", u"CL"_s},            {"PAIS_EMISOR", u"CL"_s},        {"Rut_txt", u"090222000"_s},
        {"Dv_txt", u"3"_s},           {"Instrumento_Equiv", u"BE"_s},   {"Moneda_Equiv", u"3"_s},
        {"Prohibicion", u"N"_s},      {"Activo_Margen", u"N"_s},        {"Emisor_Equiv", u"CMPC"_s},
        {"Nemotecnico_txt", u"CMPC-H"_s}, {"SERIE", u"SERIE H"_s},      {"CUSTODIA", u"DCV"_s},
        {"CUSTODIA_INV", u"DCV"_s},   {"Relacionado", u"NR"_s},         {"clasificacion_inversion", u"N"_s},
        {"Susceptible_Custodia", u"S"_s}, {"TASA_BASE", u"TP"_s},       {"CODIGO_ACTIVIDAD_ECONOMICA", u"170100"_s},
        {"GRUPO_ECONOMICO", u"0000"_s}, {"FUENTE_PRECIOS", u"RVA"_s},   {"DV_RUT_FUENTE_PRECIO", u"K"_s},
    };
    core::RecordValues valores;
    l.row.recordValues(valores);
    for (const auto& t : textos) {
        EXPECT_EQ(valores.value(QString::fromLatin1(t.columna)).toString(), t.valor) << t.columna;
    }
    EXPECT_EQ(l.row.Num_Inscripcion, 700);
    EXPECT_EQ(l.row.Fecha_Inscripcion, core::EncodeDate(2019, 1, 1));
    EXPECT_EQ(l.row.RUT_FUENTE_PRECIO, 76123456);
}

TEST(B1Identities, ErrorsThatDropTheHolding) {
    const struct {
        QString sql;
        bool paisUniversal;
        QString modulo;
        QString mensaje;
    } casos[] = {
        {u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA'"_s, false, u"Clasificacion Cartera (GRUPO) : "_s,
         u"No Existe Clasificacion de cartera ;VIDA01"_s},
        // The address check comes before the extra datum that could give a country.
        {u"DELETE FROM YQ_SYS_ID_DIR WHERE Codigo_Identidad = 'CORREDOR'"_s, true, u"Datos Contraparte : "_s,
         u"No existe Pais,para Contraparte CORREDOR  Folio :103 Item ;2"_s},
        {u"UPDATE YQ_SYS_ID_DIR SET Codigo_Geo = 'AR' WHERE Codigo_Identidad = 'CORREDOR'"_s, false,
         u" Equivalencia(SVS-1835): "_s, u"No existe Código de Equivalencia Para Pais ;AR Cod. Objeto : PAISES  Contraparte ;CORREDOR"_s},
        {u"DELETE FROM YQ_SYS_ID_DIR WHERE Codigo_Identidad = 'CMPC'"_s, false, u"Datos Contraparte : "_s,
         u"No existe Pais,para Emisor CMPC  Folio :103 Item ;2"_s},
        {u"UPDATE YQ_SYS_ID_DIR SET Codigo_Geo = 'PE' WHERE Codigo_Identidad = 'CMPC'"_s, false,
         u" Equivalencia(SVS-1835): "_s, u"No existe Código de Equivalencia Para Pais ;PE Cod.Objeto PAISES  Emisor ;CMPC"_s},
        // Reported before the instrument is looked at, even for a code that is left out.
        {u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = NULL WHERE Codigo_Identidad = 'CMPC';"
         "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'PHIP' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE'"_s,
         false, u"Datos Emisor : "_s, u"No existe Credencial,para Emisor ;CMPC"_s},
        {u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = 'ABC-1' WHERE Codigo_Identidad = 'CMPC'"_s, false, u"Lectura : "_s,
         u"RUT emisor debe ser numérico ;ABC"_s},
        {u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE'"_s, false,
         u" Equivalencia(SVS-1835): "_s, u"No existe Código de Equivalencia Para Instrumento ;BE Cod.Proceso INSTRUM"_s},
        {u"UPDATE B1_POS SET Moneda_Instrum = 'EUR'"_s, false, u"Equivalencia(SVS-1835): "_s,
         u"No existe Código de Equivalencia Para Moneda ;EURCod.Objeto MONEDA "_s},
        {u"UPDATE B1_POS SET Custodia_Dest = 'BANCOX'"_s, false, u" Custodia : "_s,
         u"No existe Razón Social Para Custodia ;BANCOX Transacción ;CPA Folio ;103 Item ;2"_s},
        {u"UPDATE B1_POS SET Custodia_Dest = 'CMPC';"
         "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'CUSTODIA', 'CMPC', '2000-01-01', NULL, 'XYZ')"_s,
         false, u"Equivalencia(SVS-1835): "_s,
         u"No existe Código de Equivalencia Para Custodia ;CMPC Transacción ;CPA Folio ;103 Item ;2"_s},
        {u"UPDATE YQ_FIN_INSCRIPCION SET Nro_Inscripcion = 'N-700'"_s, false, u"Lectura : "_s,
         u"Numero de Inscripcion debe ser numérico ;N-700"_s},
        {u"UPDATE B1_POS SET Motivo_Inv = 'NEG'"_s, false, u"Lectura : "_s,
         u"No existe Código de Equivalencia Para Motivo ;NEG Cod.Proceso SVS-1835 y Cod.Objeto MOTIVO "_s},
        {u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = 'CUSTODIA'"_s, false, u"Lectura : "_s,
         u"Instrumento BE No tiene clasificacion de custodia;"_s},
        {u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'RVA'"_s, false,
         u"Datos Fuente Precio : "_s, u"No existe Credencial,para Fuente ;RVA"_s},
        {u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = 'X-1' WHERE Codigo_Identidad = 'RVA'"_s, false, u"Lectura : "_s,
         u"RUT Fuente Precio debe ser numérico ;X"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql, [&](B1RunState& run) { run.bPais_Universal = c.paisUniversal; });
        EXPECT_FALSE(l.escribe) << c.mensaje.toStdString();
        ASSERT_FALSE(l.errores.empty()) << c.mensaje.toStdString();
        EXPECT_EQ(l.errores.front().modulo, c.modulo) << c.mensaje.toStdString();
        EXPECT_EQ(l.errores.front().error, c.mensaje);
        EXPECT_EQ(l.errores.front().emisor, u"CMPC"_s);
    }
}

TEST(B1Identities, ExcludedCodesAreDroppedWithoutAnErrorRow) {
    for (const QString& codigo : {u"PARC"_s, u"PCOM"_s, u"PHIP"_s, u"PPEN"_s}) {
        const Lectura l = lee(
            u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = '%1' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE'"_s.arg(
                codigo));
        EXPECT_FALSE(l.escribe) << codigo.toStdString();
        EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    }
}

TEST(B1Identities, WarningsLetTheHoldingBeWritten) {
    const struct {
        QString sql;
        QString modulo;
        QString mensaje;
    } casos[] = {
        // Corporate bonds ("BE") go without a registration silently; other codes are warned of.
        {u"DELETE FROM YQ_FIN_INSCRIPCION;"
         "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'BCP' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE'"_s,
         u"Mant. Inscripciones Bursatiles : "_s,
         u"ADVERTENCIA : No encontro datos en mantenedor de Inscripciones Bursatiles,  Folio ;103 Item ;2"_s},
        {u"UPDATE B1_POS SET Origen_Mdo = 'OTRO'"_s, u"Fuente Precio "_s,
         u" ADVERTENCIA : Fuente de precio ;OTRO Sin Equivalencia para SVS Folio103-2"_s},
        {u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'Celulosa' WHERE Codigo_Objeto = 'ACTECONOMI'"_s,
         u"Código Actividad Económica"_s, u"ADVERTENCIA:  en Codificación para emisor : CMPC Folio: 103-2"_s},
        {u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'Celulosa []' WHERE Codigo_Objeto = 'ACTECONOMI'"_s,
         u"Código Actividad Económica"_s, u"ADVERTENCIA:  en Codificación para emisor : CMPC Folio: 103-2"_s},
        {u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = 'ACTECONOMI'"_s, u"Código Actividad Económica"_s,
         u"ADVERTENCIA: No existe Clasificación para Emisor : CMPC Folio: 103-2"_s},
        {u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'PAISES', 'AR', '2000-01-01', NULL, 'AR');"
         "UPDATE YQ_SYS_ID_DIR SET Codigo_Geo = 'AR' WHERE Codigo_Identidad = 'CORREDOR'"_s,
         u" Equivalencia Cod.Proceso(SVS-1835): "_s, u"No existe Equivalencia(ISIN - CUSIP),Nemotecnico :BCMPC-H Cod.Objeto CUSIP"_s},
        {u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('PIDE-ISIN', 'INSTRUM', 'BE', '2000-01-01', NULL, 'S')"_s,
         u" Equivalencia Cod.Proceso(SVS-1835): "_s,
         u"No existe Equivalencia(ISIN - CUSIP),Nemotecnico :BCMPC-H Cod.Objeto ISIN o CUSIP"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        EXPECT_TRUE(l.escribe) << c.mensaje.toStdString();
        ASSERT_EQ(l.errores.size(), 1u) << errores(l).toStdString();
        EXPECT_EQ(l.errores.front().modulo, c.modulo);
        EXPECT_EQ(l.errores.front().error, c.mensaje);
    }
    // A source without equivalence reports nothing of another holding's source.
    const Lectura sinFuente = lee(u"UPDATE B1_POS SET Origen_Mdo = 'OTRO'"_s);
    EXPECT_EQ(sinFuente.row.FUENTE_PRECIOS.str(), QString());
    EXPECT_EQ(sinFuente.row.RUT_FUENTE_PRECIO, 0);
    EXPECT_EQ(sinFuente.row.DV_RUT_FUENTE_PRECIO.str().trimmed(), QString());
    const Lectura sinInscripcion = lee(u"DELETE FROM YQ_FIN_INSCRIPCION"_s);
    EXPECT_EQ(sinInscripcion.row.Num_Inscripcion, 0);
    EXPECT_EQ(sinInscripcion.row.CODIGO_ACTIVIDAD_ECONOMICA.str(), u"170100"_s);
}

TEST(B1Identities, EconomicGroupOfAnUnregisteredIssue) {
    const struct {
        const char* grupoEmisor;
        QString grupo;
        bool advierte;
    } casos[] = {{"G-12", u"12"_s, false}, {"G12", u"12"_s, false}, {"1234", u"1234"_s, false}, {"ABC", u"0000"_s, true}};
    for (const auto& c : casos) {
        const Lectura l = lee(u"DELETE FROM YQ_FIN_INSCRIPCION;"
                              "INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, GRUPO_EMISOR) VALUES ('CMPC', '2020-01-01', '%1')"_s
                                  .arg(QLatin1String(c.grupoEmisor)));
        EXPECT_TRUE(l.escribe);
        EXPECT_EQ(l.row.GRUPO_ECONOMICO.str(), c.grupo) << c.grupoEmisor;
        EXPECT_EQ(!l.errores.empty() && l.errores.front().modulo == u"Grupo Económico"_s, c.advierte) << c.grupoEmisor;
        if (c.advierte) {
            EXPECT_EQ(l.errores.front().error, u"ADVERTENCIA:  en Codificación para emisor : CMPC Folio: 103-2"_s);
        }
    }
}

// A lease (CLEAS) of an unregistered issue: with "DEUDOR" the debtor of the leasing register
// (BESTADO, a bank, group G-7) gives the activity and group, else the issuer CMPC (group G-12).
TEST(B1Identities, LeaseDebtorGivesActivityAndGroup) {
    const QString arriendo =
        u"DELETE FROM YQ_FIN_INSCRIPCION;"
        "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'CLEAS' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE';"
        "UPDATE YQ_SYS_IDENTIDAD SET Juridico_Natural = 'J' WHERE Codigo_Identidad = 'BESTADO';"
        "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Tipo_Instrumento, Transaccion, Folio_Interno,"
        " Item_Omd, Tipo_Deudor, Credencial) VALUES ('CORDILLERA', 'VIDA01', '12-34', '2024-01-01', 'LEASING', 'CPA',"
        " '103', 2, 'B', '97030000-7');"
        "INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, GRUPO_EMISOR) VALUES ('CMPC', '2020-01-01', 'G-12'),"
        " ('BESTADO', '2020-01-01', 'G-7')"_s;
    const struct {
        QString sql;
        QString actividad;
        QString grupo;
    } casos[] = {
        {arriendo + u";INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'DEUDOR')"_s, u"641100"_s, u"7"_s},
        {arriendo, u"170100"_s, u"12"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.Instrumento_Equiv.str(), u"CLEAS"_s);
        EXPECT_EQ(l.row.CODIGO_ACTIVIDAD_ECONOMICA.str(), c.actividad) << errores(l).toStdString();
        EXPECT_EQ(l.row.GRUPO_ECONOMICO.str(), c.grupo);
    }
}

TEST(B1Identities, ReportedTickers) {
    const struct {
        QString sql;
        QString codigo;
        QString ticker;
    } casos[] = {
        {u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'DPC' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'BE';"
         "UPDATE B1_POS SET Nemotecnico = 'ABCDEFGH', Fecha_Vencimiento = '2026-03-05'"_s,
         u"DPC"_s, u"ABCDEF050326"_s},
        // An issuer in Chile with a foreign counterparty reports the ISIN.
        {u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'PAISES', 'AR', '2000-01-01', NULL, 'AR');"
         "UPDATE YQ_SYS_ID_DIR SET Codigo_Geo = 'AR' WHERE Codigo_Identidad = 'CORREDOR';"
         "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'ISIN', 'BCMPC-H', '2000-01-01', NULL, 'CL0001234567')"_s,
         u"BE"_s, u"CL0001234567"_s},
        // Other investments held as deposits: code and ticker composed from issuer, folio and maturity.
        {u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('OTRINVDEP', 'INSTRUM', 'BE', '2000-01-01', NULL, 'OIND');"
         "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('NEMPNR', 'INSTRUM', 'BE', '2000-01-01', NULL, 'DEP')"_s,
         u"BEOIND"_s, u"DEP902220003000000010320290401"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        EXPECT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.Instrumento_Equiv.str(), c.codigo);
        EXPECT_EQ(l.row.Nemotecnico_txt.str(), c.ticker);
    }
}

TEST(B1Identities, APledgedIssuerOrTickerIsReported) {
    const struct {
        const char* emisor;
        const char* nemotecnico;
        QString prohibicion;
    } casos[] = {{"CMPC", "", u"S"_s}, {"", "BCMPC-H", u"S"_s}, {"BESTADO", "", u"N"_s}};
    for (const auto& c : casos) {
        const Lectura l = lee(u"INSERT INTO YQ_FIN_PROHIBICION_EMI VALUES ('%1', '%2', '2024-01-01', NULL)"_s.arg(
                                  QLatin1String(c.emisor), QLatin1String(c.nemotecnico)),
                              [](B1RunState& run) {
                                  run.bBusca_Prohibiciones = true;
                                  DM_FuncionesMemory().Carga_Prohibicion_Emisor_Nemotecnico(kFecha);
                              });
        EXPECT_EQ(l.row.Prohibicion.str(), c.prohibicion) << c.emisor << c.nemotecnico;
    }
}

// An item listed among the custody exceptions of its latest closing by the date is not custodiable,
// whatever its instrument's class.
TEST(B1Identities, CustodyExceptionsOfTheLatestClosing) {
    const struct {
        const char* filas;
        const char* susceptible;
    } casos[] = {
        {"", "S"},
        {"('CORDILLERA', '2024-05-31', 'CPA', '103', 2, '')", "N"},
        {"('CORDILLERA', '2024-07-31', 'CPA', '103', 2, '')", "S"},  // a closing after the date
        {"('CORDILLERA', '2024-05-31', 'CPA', '103', 1, '')", "S"},  // another item
        {"('OTRA', '2024-05-31', 'CPA', '103', 2, '')", "S"},
        // Folios compare as the column does: trailing blanks do not count, leading characters do.
        {"('CORDILLERA', '2024-05-31', 'CPA', '103  ', 2.0, '')", "N"},
        {"('CORDILLERA', '2024-05-31', 'CPA', '0103', 2, '')", "S"},
        // The earlier closing still lists it: its latest listing by the date is that one.
        {"('CORDILLERA', '2024-04-30', 'CPA', '103', 2, ''), ('CORDILLERA', '2024-05-31', 'CPA', '999', 1, '')", "N"},
    };
    for (const auto& c : casos) {
        const QString filas = QLatin1String(c.filas);
        const Lectura l = lee(filas.isEmpty() ? QString() : u"INSERT INTO YQ_SUP_EXCP_CUSTODIA VALUES "_s + filas);
        EXPECT_TRUE(l.escribe) << c.filas << errores(l).toStdString();
        EXPECT_EQ(l.row.Susceptible_Custodia.str(), QLatin1String(c.susceptible)) << c.filas;
    }
}

TEST(B1Identities, CustodyInForceComesBeforeTheDestination) {
    const Lectura l = lee(
        u"INSERT INTO YQ_TRA_CUSTODIA VALUES ('CORDILLERA', 'CPA', '000103', 2, '2024-01-01', 'BANCOA');"
        "INSERT INTO YQ_TRA_CUSTODIA VALUES ('CORDILLERA', 'CPA', '000103', 2, '2024-07-01', 'BANCOB');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('BANCOA', 'Banco A')"_s,
        [](B1RunState& run) { run.cachesIdentidad->Carga_Custodias_Vigentes_Mem(kFecha); });
    EXPECT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_EQ(l.row.CUSTODIA.str(), u"BANCOA"_s);
    EXPECT_EQ(l.row.CUSTODIA_INV.str(), u"EXT"_s);
    EXPECT_EQ(l.row.DESCRIPCION_CUSTODIA.str(), u"Banco A"_s);
}

TEST(B1IdentityCaches, InstrumentEquivalenceFromTheMostSpecificKey) {
    test::TestEnv env;
    env.exec(u"INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BE', '', '', '', '', '2000-01-01', NULL, 'TODOS');"
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BE', '3', '', '', '', '2000-01-01', NULL, 'TIPO');"
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BE', '3', 'CMPC', '', '', '2000-01-01', NULL, 'EMISOR');"
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BE', '9', 'CMPC', 'H', 'CL', '2000-01-01', NULL, 'SERIE');"
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BE', '3', 'OTRO', '', '', '2000-01-01', '2024-01-01', 'VENCIDA');"
             // Rows of another instrument or process, loaded among the others, are never read for BE.
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('P', 'BC', '3', 'CMPC', 'H', 'CL', '2000-01-01', NULL, 'OTRO INSTRUMENTO');"
             "INSERT INTO YQ_SYS_EQUIV_INST VALUES ('Q', 'BE', '3', 'CMPC', 'H', 'CL', '2000-01-01', NULL, 'OTRO PROCESO')"_s);
    const struct {
        QString tipo, emisor, serie, pais;
        QString codigo;  // empty: not found
    } casos[] = {
        {u"3"_s, u"CMPC"_s, u"H"_s, u"CL"_s, u"SERIE"_s},  // any type, issuer, series and country
        {u"3"_s, u"CMPC"_s, u"X"_s, u"CL"_s, u"EMISOR"_s},
        {u"3"_s, u"OTRO"_s, u"X"_s, u"CL"_s, u"TIPO"_s},   // the expired row of OTRO is not in force
        {u"1"_s, u"OTRO"_s, u"X"_s, u"CL"_s, u"TODOS"_s},
    };
    B1IdentityCaches caches;
    for (const auto& c : casos) {
        QString codigo = u"SIN"_s;
        const bool found = caches.Busca_Equivalencia_Instrum_Mem(u"P"_s, u"BE"_s, c.tipo, kFecha, c.serie, c.emisor,
                                                                 c.pais, codigo);
        EXPECT_TRUE(found);
        EXPECT_EQ(codigo, c.codigo) << c.emisor.toStdString() << " " << c.serie.toStdString();
    }
    QString codigo = u"SIN"_s;
    EXPECT_FALSE(caches.Busca_Equivalencia_Instrum_Mem(u"P"_s, u"BB"_s, u"3"_s, kFecha, u"H"_s, u"CMPC"_s, u"CL"_s, codigo));
    EXPECT_EQ(codigo, u"SIN"_s);
}

}  // namespace

namespace {

// A run of CORDILLERA at the process date, the fixture's custody node the custodiable one.
B1RunState corridaDeCodigos() {
    B1RunState run;
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    run.nodoCustodiable = 7;
    return run;
}

// The holdings of B1_POS in folio order through the identity and code phases of the run, as the
// read step takes them one after another; each is written.
std::vector<B1WorkRow> codigosDeCadaHolding(test::TestEnv& env, const B1RunState& run) {
    std::vector<B1WorkRow> rows;
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS ORDER BY Folio_Interno"_s);
    while (q.next()) {
        B1WorkRow row;
        B1ErrorList errores;
        TArray_Mem_Desarr tabla;
        B1Holding h{run, q, row, errores, tabla};
        EXPECT_TRUE(b1Identidades(h) && b1MonedaPrendaMargen(h) && b1EmisorYNemotecnico(h) && b1Custodia(h) &&
                    b1ClaseCustodia(h) && b1Inscripcion(h) && b1CodigosYNemotecnicos(h))
            << q.asString(u"Folio_Interno"_s).toStdString();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Holdings of three issuers read in one run, twice over: what a look-up answered for one issuer,
// instrument or series must never be handed to another.
TEST(B1Identities, OneRunKeepsEachIssuersOwnAnswers) {
    test::TestEnv env;
    test::startDemoUserSession();
    test::siembraReferenciasB1(env);
    env.exec(u"CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
             " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10),"
             " Serie VARCHAR(30), Nemotecnico VARCHAR(30), Fecha_Vencimiento DATE);"
             "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CPA', '101', 1, 'BCENTRAL', 'BCU', 'BCU0300130',"
             " 'BCU0300130', '2030-01-01');"
             "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CPA', '102', 1, 'BESTADO', 'BB', 'D', 'BEST-D', '2031-09-01');"
             "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CPA', '103', 2, 'CMPC', 'BE', 'H', 'BCMPC-H', '2029-04-01')"_s);
    test::completaPosicionesB1(env, u"B1_POS"_s);
    DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    const B1RunState run = corridaDeCodigos();
    const struct {
        const char* rut;
        double inscripcion;
        const char* actividad;
    } esperado[] = {{"097029000", 512, "641100"}, {"097030000", 600, "641100"}, {"090222000", 700, "170100"}};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const std::vector<B1WorkRow> rows = codigosDeCadaHolding(env, run);
        ASSERT_EQ(rows.size(), std::size(esperado));
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& e = esperado[i];
            EXPECT_EQ(rows[i].Rut_txt.str(), QLatin1String(e.rut));
            EXPECT_EQ(rows[i].Num_Inscripcion, e.inscripcion) << e.rut;
            EXPECT_EQ(rows[i].CODIGO_ACTIVIDAD_ECONOMICA.str(), QLatin1String(e.actividad)) << e.rut;
        }
    }
}

// Holdings of one series one after another, each differing from the last in one position column
// that its codes depend on: each gets the codes of its own columns, not the last holding's.
TEST(B1Identities, EachHoldingOfASeriesTakesTheCodesOfItsOwnColumns) {
    test::TestEnv env;
    test::startDemoUserSession();
    test::siembraReferenciasB1(env);
    env.exec(
        u"CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
        " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10),"
        " Serie VARCHAR(30), Nemotecnico VARCHAR(30), Fecha_Vencimiento DATE)"_s);
    test::completaPosicionesB1(env, u"B1_POS"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'USD', '2000-01-01', NULL, '13');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'TASABASE', 'TAB', '2000-01-01', NULL, 'TAB30');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MOTIVO', 'NEG', '2000-01-01', NULL, 'N');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'NEMSERIE', 'BCMPC-H2', '2000-01-01', NULL, 'H2');"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('CLA-OTRINV', 9, 'OI');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES"
        " ('NEMOTECNIC', 'BCMPC-H3', 'CLA-OTRINV', 9)"_s);
    const struct {
        const char* nemotecnico;
        const char* moneda;
        const char* tasaBase;
        const char* motivo;
        const char* instrumentoEquiv;
        const char* monedaEquiv;
        const char* serie;
        const char* tasaBaseEquiv;
        const char* clasificacion;
    } casos[] = {
        {"BCMPC-H", "UF", "", "", "BE", "3", "H", "", "M"},
        {"BCMPC-H", "USD", "", "", "BE", "13", "H", "", "M"},               // the currency
        {"BCMPC-H", "USD", "TAB", "", "BE", "13", "H", "TAB30", "M"},       // the base rate
        {"BCMPC-H", "USD", "TAB", "NEG", "BE", "13", "H", "TAB30", "N"},    // the motive
        {"BCMPC-H2", "USD", "TAB", "NEG", "BE", "13", "H2", "TAB30", "N"},  // the ticker's series
        {"BCMPC-H3", "UF", "", "", "BEOI", "3", "H", "", "M"},              // the ticker's suffix
        {"BCMPC-H", "UF", "", "", "BE", "3", "H", "", "M"},
    };
    int folio = 100;
    for (const auto& c : casos) {
        env.exec(
            u"INSERT INTO B1_POS (Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, "
            u"Instrumento,"
            " Serie, Nemotecnico, Fecha_Vencimiento, Moneda_Instrum, Tasa_Base_Par, Motivo_Inv) VALUES"
            " ('CORDILLERA', 'VIDA01', 'CPA', '%1', 1, 'CMPC', 'BE', 'H', '%2', '2029-04-01', '%3', '%4', '%5')"_s
                .arg(++folio)
                .arg(QLatin1String(c.nemotecnico), QLatin1String(c.moneda), QLatin1String(c.tasaBase),
                     QLatin1String(c.motivo)));
    }
    DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    const std::vector<B1WorkRow> rows = codigosDeCadaHolding(env, corridaDeCodigos());
    ASSERT_EQ(rows.size(), std::size(casos));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& c = casos[i];
        const B1WorkRow& row = rows[i];
        EXPECT_EQ(row.Instrumento_Equiv.str(), QLatin1String(c.instrumentoEquiv)) << i;
        EXPECT_EQ(row.Moneda_Equiv.str(), QLatin1String(c.monedaEquiv)) << i;
        EXPECT_EQ(row.SERIE.str(), QLatin1String(c.serie)) << i;
        EXPECT_EQ(row.TASA_BASE.str(), QLatin1String(c.tasaBaseEquiv)) << i;
        EXPECT_EQ(row.clasificacion_inversion.str(), QLatin1String(c.clasificacion)) << i;
    }
}

// The position row is read by column name whatever the query's column order, also when one
// statement is run again with other columns.
TEST(B1Identities, PositionColumnsAreFoundInEachQuerysOwnOrder) {
    test::TestEnv env;
    B1RunState run;
    B1WorkRow row;
    B1ErrorList errores;
    TArray_Mem_Desarr tabla;
    core::Query a = env.db().query();
    core::Query b = env.db().query();
    a.exec(u"SELECT 'E1' AS Emisor, 'C1' AS Cartera"_s);
    b.exec(u"SELECT 'C2' AS cartera, 7 AS Item_Omd, 'E2' AS Emisor"_s);
    ASSERT_TRUE(a.next() && b.next());
    const B1Holding ha{run, a, row, errores, tabla};
    const B1Holding hb{run, b, row, errores, tabla};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        EXPECT_EQ(identidades::texto(ha, identidades::B1Pos::Cartera), u"C1"_s);
        EXPECT_EQ(identidades::texto(hb, identidades::B1Pos::Cartera), u"C2"_s);
        EXPECT_EQ(identidades::texto(ha, identidades::B1Pos::Emisor), u"E1"_s);
        EXPECT_EQ(identidades::texto(hb, identidades::B1Pos::Emisor), u"E2"_s);
        EXPECT_EQ(identidades::numero(hb, identidades::B1Pos::Item_Omd), 7);
        EXPECT_EQ(identidades::numero(ha, identidades::B1Pos::Item_Omd), 0);  // a column the query lacks
    }
    a.exec(u"SELECT 3 AS Item_Omd, 'C3' AS Cartera"_s);
    ASSERT_TRUE(a.next());
    EXPECT_EQ(identidades::texto(ha, identidades::B1Pos::Cartera), u"C3"_s);
    EXPECT_EQ(identidades::numero(ha, identidades::B1Pos::Item_Omd), 3);
    EXPECT_EQ(identidades::texto(ha, identidades::B1Pos::Emisor), QString());
}

// A holding without a company takes the user's, trimmed, of the run it belongs to: a run of another
// user's company after it takes that one's.
TEST(B1Identities, AHoldingWithoutCompanyTakesTheUsersOfItsRun) {
    test::TestEnv env;
    B1WorkRow row;
    B1ErrorList errores;
    TArray_Mem_Desarr tabla;
    core::Query q = env.db().query();
    q.exec(u"SELECT '' AS Empresa, 'VIDA01' AS Cartera UNION ALL SELECT ' OTRA ', 'VIDA01'"_s);
    B1RunState primera, segunda;
    primera.empresaUsuario = u" CORDILLERA "_s;
    segunda.empresaUsuario = u"ANDES"_s;
    ASSERT_TRUE(q.next());
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        EXPECT_EQ(identidades::empresa(B1Holding{primera, q, row, errores, tabla}), u"CORDILLERA"_s);
        EXPECT_EQ(identidades::empresa(B1Holding{segunda, q, row, errores, tabla}), u"ANDES"_s);
    }
    ASSERT_TRUE(q.next());
    EXPECT_EQ(identidades::empresa(B1Holding{segunda, q, row, errores, tabla}), u"OTRA"_s);
}

// Rows read one after another as the read step reads them, straight from the database: a text that
// repeats the row before's, blanks and all, is handed on trimmed, and one that changes, even only in
// its blanks or to nothing, is the row's own; the error list names each holding as the row gives it.
TEST(B1Identities, RepeatedTextsOfTheRowBeforeAreReadAsTheirOwnRow) {
    test::TestEnv env;
    const char* const series[] = {" H ", " H ", " J ", "H2  ", "H2", "", " H "};
    QString filas;
    for (const char* serie : series)
        filas += (filas.isEmpty() ? u"SELECT '"_s : u" UNION ALL SELECT '"_s) + QLatin1String(serie) +
                 u"' AS Serie, 'E ' AS Emisor, 'BE' AS Instrumento, 'N-1 ' AS Nemotecnico"_s;
    core::Query q = env.db().query();
    q.setDirect(true);
    q.exec(filas);
    B1RunState run;
    B1WorkRow row;
    B1ErrorList errores;
    TArray_Mem_Desarr tabla;
    B1PositionValues leidos;
    for (const char* serie : series) {
        ASSERT_TRUE(q.next());
        leidos.nuevaFila();
        leidos.queryFixed = true;
        leidos.columnsKnown = false;
        B1Holding h{run, q, row, errores, tabla};
        h.leidos = &leidos;
        identidades::nombraEnErrores(h);
        EXPECT_EQ(identidades::texto(h, identidades::B1Pos::Serie), QString::fromLatin1(serie).trimmed())
            << serie;
        EXPECT_EQ(identidades::texto(h, identidades::B1Pos::Emisor), u"E"_s);
        errores.Inserta_Errores(u"M"_s, u"m"_s);
        EXPECT_EQ(errores.rows().front().serie, QLatin1String(serie));
        EXPECT_EQ(errores.rows().front().nemotecnico, u"N-1 "_s);
    }
}

}  // namespace

namespace {

// A pledge is found by its whole position key; the folios kept apart only spare the others the key.
TEST(B1Identities, MarginPledgeNeedsTheWholePositionKey) {
    const auto clave = &PositionFactRoutines::activoEnMargenClave;
    const B1MarginPledges prendas(
        {{clave(u"EMP"_s, u"CPA"_s, u"F1"_s, 1), u"S"_s}, {clave(u"EMP"_s, u"CPA"_s, u"F2  "_s, 2), u"P"_s}});
    const struct {
        const char *empresa, *transaccion, *folio;
        double item;
        const char* esperado;
    } casos[] = {
        {"EMP", "CPA", "F1", 1, "S"}, {"EMP", "CPA", "F2", 2, "P"},  // the pledge's folio kept with trailing
                                                                     // blanks
        {"EMP", "CPA", "F1", 2, "N"},                                // same folio, another item
        {"EMP", "VTA", "F1", 1, "N"}, {"OTRA", "CPA", "F1", 1, "N"}, {"EMP", "CPA", "F3", 1, "N"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(prendas.kind(QString::fromLatin1(c.empresa), QString::fromLatin1(c.transaccion),
                               QString::fromLatin1(c.folio), c.item),
                  QString::fromLatin1(c.esperado))
            << c.empresa << " " << c.transaccion << " " << c.folio << " " << c.item;
    }
}

}  // namespace
