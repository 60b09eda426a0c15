// unity-build: separate (its file-local names repeat those of a file beside it)
// Repurchase, mortgage, leasing and syndicated-credit data of one B1 holding: the phases driven on
// a holding row of the test's own, with the reference rows each case needs.
#include <gtest/gtest.h>

#include <functional>

#include "caches/B1IdentityCaches.h"
#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "circular1835/b1/B1Classifications.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1SpecialData.h"
#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2025, 3, 10);

// The holding: BESTADO's series T1 (ticker MH-T1), bought on 01/02/2024 in pesos. A case changes
// it and the reference rows with its own statements.
const char* const kPosicion =
    "CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10), Folio_Interno VARCHAR(15),"
    " Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10), Serie VARCHAR(30), Nemotecnico VARCHAR(30),"
    " Tipo_Instrum VARCHAR(2), Moneda_Instrum VARCHAR(15), Moneda_Operacion VARCHAR(15), Moneda_Pacto VARCHAR(15),"
    " Fecha_Operacion DATE, Fecha_Emision DATE, Fecha_Vencimiento DATE, Valor_Nominal NUMERIC, Base_Original NUMERIC,"
    " Tasa_Emision NUMERIC, Valor_Pte_UM_Cpa NUMERIC, Valor_Pte_MC_Cpa NUMERIC, Valor_Par_UM NUMERIC,"
    " Valor_Par_MC NUMERIC, Valor_inicial_um NUMERIC, Valor_pactado_um NUMERIC, Valor_Invertido_OMD NUMERIC,"
    " Saldo_Insoluto_UM NUMERIC);"
    "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CRF', '77', 1, 'BESTADO', 'MH', 'T1', 'MH-T1', 'S', 'CLP',"
    " 'CLP', NULL, '2024-02-01', '2024-01-01', '2026-01-01', 1000, 100, 5, 980.5, 980500, 1010.2, 1010249,"
    " 0, 0, 0, 500);"
    // Four half-yearly coupons of 25 on a base of 100 at 2.5 % a period.
    "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie,"
    " Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)"
    " VALUES ('MH-T1', '2024-01-01', 'BESTADO', 'MH', 'T1', '2024-01-01', '2026-01-01', 'N', 0);"
    "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa, Fecha_Emision,"
    " Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, Plazo_En_Anos, Tipo_Amortizac,"
    " Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, Tipo_Ajuste, Base_Original,"
    " Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante,"
    " Tipo_Nominales, Fechas_SiNo, Tipo_Pago, Periodo_Gracia)"
    " VALUES ('BESTADO', 'MH', 'T1', '2024-01-01', 'MH-T1', '2024-01-01', 5, 5, 'TIR', 'TIR', 'CLP', 2, 'AMORT', 4,"
    " 6, 'SD', 1, 4, 'R', 100, 100, 'PARFIJA', 'PTEFIJA', 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0);"
    "INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon,"
    " Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'MH', 'T1', '2024-01-01', 1, 2.5, 25, 75),"
    " ('BESTADO', 'MH', 'T1', '2024-01-01', 2, 1.875, 25, 50), ('BESTADO', 'MH', 'T1', '2024-01-01', 3, 1.25, 25, 25),"
    " ('BESTADO', 'MH', 'T1', '2024-01-01', 4, 0.625, 25, 0);"
    "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA, VIGENCIA_VALOR,"
    " VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TIR', 365, 'C', 30, 0, 0, 'EXACTOS');"
    "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion)"
    " VALUES ('TIR', 'Tasa Interna de Retorno', 'T', 'CL', 'TIR');"
    "INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual)"
    " VALUES ('TIR', 'EFECTIVA', 12, 'N', 100)";

struct Lectura {
    bool escribe = false;
    B1WorkRow row;
    std::vector<B1Error> errores;  // newest first
    bool pacto = false;
    double pactoPteUM = 0, pactoPteMC = 0, pactoFinalMC = 0;  // what the final values take
    QString grupo;
};

struct Caso {
    QString codigo;                            // the instrument code the identity phases gave
    std::function<bool(B1Holding&)> fases;     // the phases under test, in the read step's order
    std::function<void(B1RunState&)> ajusta{};
};

Lectura lee(const QString& sql, const Caso& caso) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(QString::fromLatin1(kPosicion));
    if (!sql.isEmpty()) env.exec(sql);
    DM_B1OperationCaches().Carga_Tasaciones_Mem(kFecha);
    DM_B1OperationCaches().Carga_Codigo_Externo_Mem();

    B1RunState run;
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    run.sEquiv_Identidad = u"96812370"_s;
    if (caso.ajusta) caso.ajusta(run);
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS"_s);
    EXPECT_TRUE(q.next());
    Lectura l;
    B1ErrorList errores;
    errores.setHolding(q);
    TArray_Mem_Desarr tabla;
    B1Holding h{run, q, l.row, errores, tabla};
    h.fRut_Emisor = 97030000;
    h.sDv_Emisor = u"7"_s;
    l.row.Instrumento_Equiv = caso.codigo;
    l.escribe = caso.fases(h);
    l.errores.assign(errores.rows().begin(), errores.rows().end());
    l.pacto = h.bPacto;
    l.pactoPteUM = h.fPacto_Valor_Pte_UM_Cpa;
    l.pactoPteMC = h.fPacto_Valor_Pte_MC_Cpa;
    l.pactoFinalMC = h.fPacto_Valor_Final_MC;
    l.grupo = h.sGrupo_Empresarial;
    return l;
}

QString errores(const Lectura& l) {
    QString s;
    for (const B1Error& e : l.errores) s += e.modulo + u" | "_s + e.error + u"\n"_s;
    return s;
}

const Caso kPacto{u"BCU"_s, b1DatosPacto};

TEST(B1SpecialData, RepurchaseAgreementValuesReplaceThePurchaseValues) {
    const QString repo =
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPC', 'PACTO');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'CLP', '2000-01-01', NULL, '1');"
        "UPDATE B1_POS SET Transaccion = 'CPC', Moneda_Pacto = 'CLP', Valor_Pte_UM_Cpa = 3093, Valor_Pte_MC_Cpa = 116186565,"
        " Valor_inicial_um = 3102.1, Valor_pactado_um = 3109.1, Valor_Invertido_OMD = 116500000"_s;
    const Lectura l = lee(repo, kPacto);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_EQ(l.row.Transaccion_txt.str(), u"CRV"_s);
    EXPECT_EQ(l.row.Moneda_Equiv_Pacto.str(), u"1"_s);
    EXPECT_DOUBLE_EQ(l.row.valor_inicial_pacto, 116500);  // 116,500,000 in thousands
    EXPECT_DOUBLE_EQ(l.row.valor_pactado, 3109.1);
    EXPECT_DOUBLE_EQ(l.row.valor_pacto, 116187);  // 116,186.565 to a whole number
    EXPECT_TRUE(l.pacto);
    EXPECT_DOUBLE_EQ(l.pactoPteUM, 3102.1);
    EXPECT_DOUBLE_EQ(l.pactoPteMC, 116500000);
    EXPECT_DOUBLE_EQ(l.pactoFinalMC, 116500);

    // Any other purchase: "CDT" and nothing of an agreement.
    const Lectura compra = lee(u"UPDATE B1_POS SET Moneda_Pacto = 'CLP', Valor_Invertido_OMD = 5000"_s, kPacto);
    ASSERT_TRUE(compra.escribe);
    EXPECT_EQ(compra.row.Transaccion_txt.str(), u"CDT"_s);
    EXPECT_EQ(compra.row.Moneda_Equiv_Pacto.str(), QString());
    EXPECT_EQ(compra.row.valor_inicial_pacto, 0);
    EXPECT_FALSE(compra.pacto);

    const Lectura sinMoneda = lee(repo + u";UPDATE B1_POS SET Moneda_Pacto = 'EUR'"_s, kPacto);
    EXPECT_FALSE(sinMoneda.escribe);
    ASSERT_EQ(sinMoneda.errores.size(), 1u);
    EXPECT_EQ(sinMoneda.errores[0].modulo, u"Equivalencia(SVS-1835): "_s);
    EXPECT_EQ(sinMoneda.errores[0].error, u"No existe Código de Equivalencia Para Moneda Pacto ;EUR Cod. Objeto MONEDA "_s);
}

// The mortgage register of the holding: a bank's loan to 12345678-9, deed of 12/07/2024, agent
// AB12 (administrators kept per loan), appraised at 95 million pesos.
const QString kHipotecario =
    u"INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Credito, Finalidad,"
    " Tipo_Deudor, Credencial, Codigo_Externo, Fecha_Escritura, Correlativo_Anual, Endoso, Grupo_Empresarial,"
    " Administradora) VALUES ('CORDILLERA', 'CRF', '77', 1, 'VIV', 'C', 'A', '12345678-9', '900', '2024-07-12', 15,"
    " 'S', 'GRUPO 12', 'AB12XY');"
    "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BESTADO', 'BCO', '2000-01-01');"
    "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'FIN1', 'VIV', '2000-01-01', NULL, '3');"
    "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'RELDEUDOR', 'A', '2000-01-01', NULL, 'RE');"
    "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CRF', '77', 1, '2024-07-01', NULL, 95000000, 'CLP')"_s;

const Caso kMH{u"MH"_s, b1DatosHipotecarioSindicadoCleas, [](B1RunState& r) { r.bImplicancia_AdminisMH = true; }};

TEST(B1SpecialData, MortgageLoanTickerCodeAndData) {
    const Lectura l = lee(kHipotecario, kMH);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    const struct {
        const char* columna;
        QString valor;
    } textos[] = {
        {"Nemotecnico_txt", u"MHB2024070123456789AB1215"_s},
        {"Instrumento_Equiv", u"MHB"_s},
        {"Emisor_Equiv", u"AB12XY"_s},
        {"Codigo_Agente", u"AB12"_s},  // the column holds four characters
        {"Finalidad_2", u"C"_s},
        {"Tipo_Deudor", u"A"_s},
        {"ENDOSO", u"SI"_s},
        {"Relacionado", u"RE"_s},
        {"Rut_Deudor_MH_txt", u"012345678"_s},
        {"Dv_Deudor_MH_txt", u"9"_s},
    };
    core::RecordValues valores;
    l.row.recordValues(valores);
    for (const auto& t : textos) EXPECT_EQ(valores.value(QString::fromLatin1(t.columna)).toString(), t.valor) << t.columna;
    EXPECT_EQ(l.row.Finalidad_1, 3);
    EXPECT_EQ(l.grupo, u"GRUPO 12"_s);
    EXPECT_EQ(l.row.Tasacion_um, 95000000);
    EXPECT_EQ(l.row.Tasacion_mc, 95000);
    EXPECT_EQ(l.row.Fecha_Tasacion, core::EncodeDate(2024, 7, 1));
    // Coupon 1 of a half-yearly series paying on day 1, from the issue date of the ticker.
    EXPECT_EQ(l.row.Fecha_Primer_Dividendo, core::EncodeDate(2024, 7, 1));
}

// The run keeps a series' first due date for its next holdings; a holding issued on another day
// still gets its own. The ticker has no row of its own, so each holding's issue date counts.
TEST(B1SpecialData, HoldingsOfOneSeriesTakeTheFirstDueDateOfTheirIssueDate) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(QString::fromLatin1(kPosicion));
    env.exec(u"UPDATE B1_POS SET Nemotecnico = 'MH-T9';"
             "CREATE TABLE B1_COPIA AS SELECT * FROM B1_POS;"
             "UPDATE B1_COPIA SET Folio_Interno = '78', Fecha_Emision = '2024-03-15';"
             "INSERT INTO B1_POS SELECT * FROM B1_COPIA;"
             "INSERT INTO B1_POS SELECT * FROM B1_POS WHERE Folio_Interno = '77'"_s);
    B1RunState run;
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    const auto lookups = std::make_shared<B1PhaseLookups>();
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS ORDER BY rowid"_s);
    // Half-yearly on day 1: six months after the issue, on the first of that month.
    const TDateTime esperadas[] = {core::EncodeDate(2024, 7, 1), core::EncodeDate(2024, 9, 1),
                                   core::EncodeDate(2024, 7, 1)};
    for (const TDateTime esperada : esperadas) {
        ASSERT_TRUE(q.next());
        const std::string folio = q.asString(u"Folio_Interno"_s).toStdString();
        B1WorkRow row;
        B1ErrorList errores;
        TArray_Mem_Desarr tabla;
        B1Holding h{run, q, row, errores, tabla};
        h.runLookups = lookups;
        TDateTime emision = 0, primerDividendo = 0;
        ASSERT_TRUE(especiales::fechaPrimerDividendo(h, emision, primerDividendo)) << folio;
        EXPECT_EQ(primerDividendo, esperada) << folio;
    }
}

TEST(B1SpecialData, MortgageTickerVariants) {
    const struct {
        const char* caso;
        QString sql;
        QString nemotecnico;
        QString codigo;
    } casos[] = {
        {"bank, correlative 0", u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Correlativo_Anual = 0"_s,
         u"MHB2024070123456789AB12"_s, u"MHB"_s},
        {"other issuer, correlative 7",
         u"DELETE FROM YQ_SYS_ID_TIPO; UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Correlativo_Anual = 7"_s,
         u"MH2024070007AB12"_s, u"MHA"_s},
        {"no generated tickers: no deed or correlative asked",
         u"DELETE FROM YQ_SYS_ID_TIPO; INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'NONEMO');"
         "UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Correlativo_Anual = 0, Fecha_Escritura = NULL"_s,
         u"MHMH-T1"_s, u"MHA"_s},
        {"bank without generated tickers", u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'NONEMO')"_s,
         u"MHBMH-T1"_s, u"MHB"_s},
        {"portfolio keeps its tickers", u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NEMOTECB1', 'VIDA01', 'S')"_s,
         u"MH-T1"_s, u"MHB"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(kHipotecario + u";"_s + c.sql, kMH);
        ASSERT_TRUE(l.escribe) << c.caso << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.Nemotecnico_txt.str(), c.nemotecnico) << c.caso;
        EXPECT_EQ(l.row.Instrumento_Equiv.str(), c.codigo) << c.caso;
    }
}

TEST(B1SpecialData, MortgageDataErrorsDropTheHolding) {
    const QString fi = u", Folio ;77 Item ;1"_s;
    const struct {
        QString sql;
        QString modulo;
        QString mensaje;
    } casos[] = {
        {u"DELETE FROM YQ_TRA_OMD_DAT_BRAIZ"_s, u"Datos Adicionales MH : "_s,
         u"No existe registro en Datos Anexos MH, para Generar Nemotécnico, Folio ;77 Item ;1"_s},
        {u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'FIN1'"_s, u"Lectura : "_s,
         u"No existe Código de Equivalencia Para Finalidad 1 ;VIV Cod. Objeto FIN1 "_s + fi},
        {u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'X3' WHERE Codigo_Objeto = 'FIN1'"_s, u"Lectura : "_s,
         u"Código de Equivalencia Para Finalidad 1 debe ser numérico ;X3"_s + fi},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Finalidad = 'Z'"_s, u"Datos adicionales MH "_s,
         u"Código Finalidad 2 debe ser \"A\",\"C\", \"R\", \"F\", \"P\" u \"O\" ;Z"_s + fi},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Tipo_Deudor = 'E'"_s, u"Datos adicionales MH "_s,
         u"Tipo Deudor debe ser \"A\" o \"B\" o \"C\" o \"D\" ;E"_s + fi},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Endoso = 'X'"_s, u"Datos adicionales MH "_s,
         u"Endoso debe ser \"SI\" o \"NO\" ;X"_s + fi},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Fecha_Escritura = NULL"_s, u"Datos adicionales MH  : "_s,
         u"Fecha Escritura no ha sido ingresada ;"_s + fi},
        {u"DELETE FROM YQ_SYS_ID_TIPO; UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Correlativo_Anual = 0"_s,
         u"Datos adicionales MH "_s, u"Correlativo Anual debe ser mayor a cero ;0"_s + fi},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Credencial = 'X12-3'"_s, u"Lectura : "_s,
         u"Credencial Deudor debe ser numérico ;X12"_s},
        {u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Administradora = NULL"_s, u"Lectura : "_s,
         u"No existe Código Administradora Para Folio-Item ;77 - 1 Revisar Datos Adicionales MH "_s},
        {u"UPDATE YQ_TRA_OMD_TAS_BRAIZ SET Moneda_Tas = NULL"_s, u"Tasacion MH : "_s,
         u"Moneda Tasacion esta en blanco,  Folio ;77 Item ;1"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(kHipotecario + u";"_s + c.sql, kMH);
        EXPECT_FALSE(l.escribe) << c.sql.toStdString();
        ASSERT_FALSE(l.errores.empty()) << c.sql.toStdString();
        EXPECT_EQ(l.errores.front().modulo, c.modulo) << c.sql.toStdString();
        EXPECT_EQ(l.errores.front().error, c.mensaje) << c.sql.toStdString();
    }
    // Without administrators per loan the agent is the issuer's regulator code.
    const Lectura sinAgente = lee(kHipotecario, {u"MH"_s, b1DatosHipotecarioSindicadoCleas});
    EXPECT_FALSE(sinAgente.escribe);
    ASSERT_FALSE(sinAgente.errores.empty());
    EXPECT_EQ(sinAgente.errores.front().error,
              u"No existe Código de Equivalencia Para Emisor ;BESTADO Cod.Objeto IDENTIDAD "_s);
    // An unknown related-party code is only a warning: "NR".
    const Lectura sinRelacion =
        lee(kHipotecario + u";DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'RELDEUDOR'"_s, kMH);
    ASSERT_TRUE(sinRelacion.escribe) << errores(sinRelacion).toStdString();
    EXPECT_EQ(sinRelacion.row.Relacionado.str(), u"NR"_s);
    ASSERT_EQ(sinRelacion.errores.size(), 1u);
    EXPECT_EQ(sinRelacion.errores[0].modulo, u"ADVERTENCIA : "_s);
}

TEST(B1SpecialData, SyndicatedCreditDataAndLeader) {
    const QString sql =
        u"UPDATE B1_POS SET Instrumento = 'CS';"
        "INSERT INTO YQ_TRA_OMD_DAT_CRESIN (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor, Credencial,"
        " Porc_Participacion, Monto_Prestamo, Moneda, Lider, Clasificacion_bco_lider)"
        " VALUES ('CORDILLERA', 'CRF', '77', 1, 'Constructora Sur', '76543210-K', 12.5, 2500000500, 'CLP', 'BLIDER', 'S');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Credencial)"
        " VALUES ('BLIDER', 'J', 'Banco Lider S.A.', 'Banco Líder', '97004000-5')"_s;
    const Caso cs{u"CS"_s, b1DatosHipotecarioSindicadoCleas};
    const Lectura l = lee(sql, cs);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    EXPECT_EQ(l.row.Nemotecnico_txt.str(), u"CS9703000072024010120260101"_s);
    EXPECT_EQ(l.row.Rut_Deudor.str(), u"76543210-K"_s);
    EXPECT_EQ(l.row.Nombre_Deudor.str(), u"Constructora Sur"_s);
    EXPECT_EQ(l.row.Porcen_Participa, 12.5);
    EXPECT_EQ(l.row.Monto_Prestamo, 2500001);  // 2,500,000.5 thousand to a whole number
    EXPECT_EQ(l.row.CLASIFICACION_BCO_LIDER.str(), u"SI"_s);
    EXPECT_EQ(l.row.RUT_LIDER, 97004000);
    EXPECT_EQ(l.row.DV_RUT_LIDER.str(), u"5"_s);

    const Lectura sinLider = lee(sql + u";DELETE FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = 'BLIDER'"_s, cs);
    ASSERT_TRUE(sinLider.escribe);
    EXPECT_EQ(sinLider.row.RUT_LIDER, 0);
    ASSERT_EQ(sinLider.errores.size(), 1u);
    EXPECT_EQ(sinLider.errores[0].error,
              u"ADVERTENCIA : No se encontró indentificación de Lider para BLIDER  Folio ;77 Item ;1"_s);

    const Lectura sinDatos = lee(u"UPDATE B1_POS SET Instrumento = 'CS'"_s, cs);
    EXPECT_FALSE(sinDatos.escribe);
    ASSERT_EQ(sinDatos.errores.size(), 1u);
    EXPECT_EQ(sinDatos.errores[0].modulo, u"Datos Adicionales CS : "_s);

    // Holdings of other kinds leave the syndicated-credit columns at their defaults.
    const Lectura otro = lee(QString(), {u"BE"_s, b1DatosHipotecarioSindicadoCleas});
    ASSERT_TRUE(otro.escribe);
    EXPECT_EQ(otro.row.Rut_Deudor.str(), u"0"_s);
    EXPECT_EQ(otro.row.CLASIFICACION_BCO_LIDER.str(), QString());
    EXPECT_EQ(otro.row.Nemotecnico_txt.str(), QString());
}

// A financial lease of the real-estate register (role 12-34) with its VAT credit, external code 42
// and spread.
const QString kCleas =
    u"INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SUPER', 'INSTRUM', 'LEASING', '2000-01-01', NULL, 'CLEAS');"
    "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Tipo_Instrumento, Transaccion, Folio_Interno,"
    " Item_Omd, Codigo_Externo, Tipo_Deudor, Relacion, Credencial, Moneda_Braiz, Obra_En_Construcci)"
    " VALUES ('CORDILLERA', 'VIDA01', '12-34', '2024-01-01', 'LEASING', 'CRF', '77', 1, '42', 'B', 'RE',"
    " '76111222-3', 'CLP', 'S');"
    "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Fecha_Desde, Valor_Contable, Iva_Credito)"
    " VALUES ('VIDA01', '12-34', '2025-03-10', '2024-01-01', 800000, 50);"
    "INSERT INTO YQ_SUP_1658_SPREAD VALUES ('CORDILLERA', 'CRF', '77', 1, 1.35)"_s;

TEST(B1SpecialData, LeasingTickerRegisterAndFinalValues) {
    const Caso cleas{u"CLEAS"_s, [](B1Holding& h) { return b1DatosHipotecarioSindicadoCleas(h) && b1RegistroLeasing(h); }};
    const Lectura l = lee(kCleas, cleas);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    // Company code 968..., external code 42, issued in January 2024 (the blanks that follow are not kept).
    EXPECT_EQ(l.row.Nemotecnico_txt.str(), u"CLEAS9680042012024"_s);
    EXPECT_EQ(l.row.Spread_emision, 1.35);
    EXPECT_EQ(l.row.Rut_Deudor_MH_txt.str(), u"097030000"_s);  // the issuer's, without "DEUDOR"
    EXPECT_EQ(l.row.Dv_Deudor_MH_txt.str(), u"7"_s);
    EXPECT_EQ(l.row.Tipo_Deudor.str(), u"B"_s);
    EXPECT_EQ(l.row.Relacionado.str(), u"RE"_s);
    // VAT 50 (thousands of pesos) on the purchase values; no unpaid instalments, no provision.
    EXPECT_DOUBLE_EQ(l.row.Valor_Final_UM, 980.5 + 50000);
    EXPECT_DOUBLE_EQ(l.row.Valor_Final_MC, 1031000);  // 1,030,500 / 1000 to 1031, x 1000
    EXPECT_EQ(l.row.Provision_MC, 0);

    // The company's own code for leases of the portfolio; no values in force: a warning and no VAT.
    const Lectura sinIva = lee(kCleas + u";DELETE FROM YQ_SUP_BRAIZ_DAT;"
                                        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'NEMOSCLEAS', 'VIDA01', '2000-01-01', NULL, 'XYZW')"_s,
                               cleas);
    ASSERT_TRUE(sinIva.escribe) << errores(sinIva).toStdString();
    EXPECT_EQ(sinIva.row.Nemotecnico_txt.str(), u"CLEASXYZ0042012024"_s);
    EXPECT_DOUBLE_EQ(sinIva.row.Valor_Final_MC, 981000);
    ASSERT_EQ(sinIva.errores.size(), 1u);
    EXPECT_EQ(sinIva.errores[0].error, u"ADVERTENCIA, No existen datos vigentes (CLEAS) para Rol :12-34"_s);

    // A spread kept under two transactions: the first transaction's, whichever was stored first.
    const Lectura dosSpreads =
        lee(kCleas + u";INSERT INTO YQ_SUP_1658_SPREAD VALUES ('CORDILLERA', 'ANT', '77', 1, 2.5)"_s, cleas);
    ASSERT_TRUE(dosSpreads.escribe) << errores(dosSpreads).toStdString();
    EXPECT_EQ(dosSpreads.row.Spread_emision, 2.5);

    const Lectura sinCodigo = lee(kCleas + u";UPDATE YQ_SUP_BRAIZ SET Codigo_Externo = NULL"_s, cleas);
    EXPECT_FALSE(sinCodigo.escribe);
    ASSERT_FALSE(sinCodigo.errores.empty());
    EXPECT_EQ(sinCodigo.errores.front().error,
              u"No Existe Cód.Externo (Campo Correlativo) para Generar Nemotécnico Folio ;77 Item ;1"_s);
}

// Unpaid instalments of the purchase (01/02/2024) and of the closing, and the appraisals of each.
const QString kMontos =
    u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
    " DIVIDENDO_IMPAGO_UM, DIVIDENDO_IMPAGO_MC, PROVISION_UM, PROVISION_MC, NRO_DIVIDENDOS_IMP, FECHA_PRIMER_DIV)"
    " VALUES ('2024-02-01', 'CORDILLERA', 'VIDA01', 'CRF', '77', 1, 10, 10000, 0, 0, 1, '2024-07-01'),"
    " ('2025-03-10', 'CORDILLERA', 'VIDA01', 'CRF', '77', 1, 30, 30000, 3, 3000, 2, '2024-07-01');"
    "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CRF', '77', 1, '2024-01-15', '2024-12-31', 1600, 'CLP');"
    "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CRF', '77', 1, '2025-01-01', NULL, 2000, 'CLP')"_s;

const Caso kMontosMH{u"MH"_s, [](B1Holding& h) { return b1MontosLeasingHipotecario(h) && b1PlazoContratoYGarantias(h); }};

TEST(B1SpecialData, MortgageAmountsAndDebtToGuarantee) {
    const Lectura l = lee(kMontos, kMontosMH);
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    EXPECT_EQ(l.row.Nro_Cuotas_Impagas, 2);
    EXPECT_EQ(l.row.Dividendo_Impago_UM, 30);
    EXPECT_EQ(l.row.Dividendo_Impago_MC, 30000);
    EXPECT_EQ(l.row.Provision_MC, 3000);
    EXPECT_EQ(l.row.Valor_Retasacion, 2000);
    EXPECT_EQ(l.row.Fecha_Retasacion, core::EncodeDate(2025, 1, 1));
    // Coupon 3 is current on 10/03/2025: balance 50 after coupon 2; (1000 x 50 % + 30) / 2000.
    EXPECT_DOUBLE_EQ(l.row.DEUDA_GARANTIA_PER, 26.5);
    // At purchase coupon 1 is current, its own balance 75: (1000 x 75 % + 10) / 1600.
    EXPECT_DOUBLE_EQ(l.row.DEUDA_GARANTIA_OTOR, 47.5);
    EXPECT_DOUBLE_EQ(l.row.Monto_Dividendo, 262.5);   // coupon 3: 26.25 per 100
    EXPECT_DOUBLE_EQ(l.row.Dividendo_Final, 256.25);  // coupon 4: 25.625 per 100
    EXPECT_DOUBLE_EQ(l.row.Saldo_Insoluto_um, 1010.2);
    EXPECT_EQ(l.row.Saldo_Insoluto_mc, 1010);
    EXPECT_EQ(l.row.SALDO_PLAZO_CONTRATO, 10);  // 9 months and 22 days
    EXPECT_EQ(l.row.Valor_Nominal_Vigente, 500);
    EXPECT_EQ(l.row.FIN_CLEAS.str(), QString());  // a blank

    // No appraisal at the closing: a warning, then the ratio cannot be computed.
    const Lectura sinTasacion = lee(kMontos + u";DELETE FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Desde = '2025-01-01'"_s,
                                    kMontosMH);
    EXPECT_FALSE(sinTasacion.escribe);
    ASSERT_EQ(sinTasacion.errores.size(), 2u);
    EXPECT_EQ(sinTasacion.errores[1].modulo, u"Tasacion MH : "_s);
    EXPECT_EQ(sinTasacion.errores[1].error, u"No Existe Tasacion Folio :77 Item : 1 a Fecha operacion 01/02/2024"_s);
    EXPECT_EQ(sinTasacion.errores[0].error,
              u"No pudo calcular Relacion deuda garantia percibida, valor de Retasacion UM en 0 para Folio ;77 Item ;1,"
              " Folio ;77 Item ;1"_s);

    // Leases read the construction flag of the register; other holdings keep every default.
    const Lectura leasing = lee(kMontos + u";"_s + kCleas + u";INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol,"
                                                       " Fecha_Desde_Master, Fecha_Desde, Tasacion_1) VALUES"
                                                       " ('VIDA01', '12-34', '2024-01-01', '2024-01-01', 2000)"_s,
                                {u"LEASING"_s, kMontosMH.fases});
    ASSERT_TRUE(leasing.escribe) << errores(leasing).toStdString();
    EXPECT_EQ(leasing.row.FIN_CLEAS.str(), u"S"_s);
    EXPECT_DOUBLE_EQ(leasing.row.DEUDA_GARANTIA_OTOR, 38);  // (750 + 10) / 2000
    const Lectura otro = lee(kMontos, {u"BB"_s, kMontosMH.fases});
    ASSERT_TRUE(otro.escribe);
    for (double v : {otro.row.DEUDA_GARANTIA_PER, otro.row.DEUDA_GARANTIA_OTOR, otro.row.Monto_Dividendo,
                     otro.row.SALDO_PLAZO_CONTRATO, otro.row.Nro_Cuotas_Impagas, otro.row.Valor_Nominal_Vigente}) {
        EXPECT_EQ(v, 0);
    }
}

TEST(B1SpecialData, MonthsLeftCountLeftoverDaysInQuarters) {
    const struct {
        int y1, m1, d1, y2, m2, d2;
        double meses;
    } casos[] = {
        {2024, 1, 10, 2024, 3, 11, 2},     // one leftover day adds nothing
        {2024, 1, 10, 2024, 3, 12, 2.25},  // 2 days
        {2024, 1, 10, 2024, 3, 17, 2.5},   // 7 days
        {2024, 1, 10, 2024, 3, 25, 2.75},  // 15 days
        {2024, 1, 10, 2024, 3, 31, 3},     // 21 days
        {2025, 3, 10, 2026, 1, 1, 9 + 1},  // 22 days borrowed from March's 31
        {2026, 1, 1, 2025, 3, 10, 10},     // either order
        {2024, 2, 20, 2024, 3, 5, 0.5},    // 14 days: February 2024 has 29
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(MonthsBetween(core::EncodeDate(c.y1, c.m1, c.d1), core::EncodeDate(c.y2, c.m2, c.d2)), c.meses)
            << c.y1 << "-" << c.m1 << "-" << c.d1;
    }
}

TEST(B1SpecialData, TickerAndCompanyTypeCaches) {
    test::TestEnv env;
    env.exec(u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Serie,"
             " Fecha_Emision) VALUES ('MH-X', NULL, 'BESTADO', 'MH', 'X', '2020-01-01'),"
             " ('MH-X', '2024-01-01', 'BESTADO', 'MH', 'X', '2024-01-01'), ('MH-X', '2025-06-01', 'BESTADO', 'MH', 'X', '2025-06-01');"
             "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES"
             " ('BESTADO', 'BCO', '2000-01-01', NULL), ('CMPC', 'BCO', '2000-01-01', '2010-01-01')"_s);
    const struct {
        TDateTime dia;
        TDateTime emision;
    } casos[] = {{core::EncodeDate(2025, 3, 10), core::EncodeDate(2024, 1, 1)},
                 {core::EncodeDate(2025, 6, 1), core::EncodeDate(2025, 6, 1)},  // dated that very day
                 {core::EncodeDate(2023, 1, 1), core::EncodeDate(2020, 1, 1)}};
    for (const auto& c : casos) {
        DM_FuncionesMemory().Carga_Nemotecnicos_Mem(c.dia);
        TDateTime emision = 0;
        QString emisor, implicita, serie, instrumento;
        bool encontro = false;
        DM_FuncionesMemory().Leer_Nemotecnico_Mem(u"MH-X"_s, emision, emisor, encontro, implicita, serie, instrumento);
        ASSERT_TRUE(encontro);
        EXPECT_EQ(emision, c.emision);
        EXPECT_EQ(serie, u"X"_s);
        DM_FuncionesMemory().Leer_Nemotecnico_Mem(u"MH-Y"_s, emision, emisor, encontro, implicita, serie, instrumento);
        EXPECT_FALSE(encontro);
    }
    B1IdentityCaches caches;
    EXPECT_TRUE(caches.Tipo_Empresa_Mem(u"BESTADO"_s, u"BCO"_s, core::EncodeDate(2025, 3, 10)));
    EXPECT_FALSE(caches.Tipo_Empresa_Mem(u"CMPC"_s, u"BCO"_s, core::EncodeDate(2025, 3, 10)));  // no longer a bank
    EXPECT_FALSE(caches.Tipo_Empresa_Mem(u"BESTADO"_s, u"AGENCIACLA"_s, core::EncodeDate(2025, 3, 10)));
}

}  // namespace
