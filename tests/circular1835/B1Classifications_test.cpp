// The classification phases of one B1 holding: months and amortisation type on their own, then a
// holding of the demo data through the phases with the reference rows each case changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Caches.h"
#include "circular1835/b1/B1Classifications.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

TDateTime d(int y, int m, int day) { return core::EncodeDate(y, m, day); }

TEST(B1Classifications, MonthsBetweenCountsLeftoverDaysInQuarterSteps) {
    const struct {
        TDateTime desde, hasta;
        double meses;
    } casos[] = {
        {d(2024, 1, 15), d(2024, 3, 16), 2},     // one leftover day adds nothing
        {d(2024, 1, 15), d(2024, 3, 18), 2.25},  // 3 days
        {d(2024, 1, 15), d(2024, 3, 22), 2.5},   // 7 days
        {d(2024, 1, 15), d(2024, 4, 4), 2.75},   // 20 days after borrowing January's 31
        {d(2024, 1, 15), d(2024, 4, 10), 3},     // 26 days after borrowing January's 31
        {d(2024, 3, 10), d(2024, 1, 15), 2},     // order of the dates does not matter
        // The borrowed month is the earlier date's: January lends 31 days and 2 are left
        // (borrowing February, the month before the later date, would leave none).
        {d(2023, 1, 30), d(2023, 3, 1), 1.25},
        {d(2023, 1, 31), d(2023, 3, 1), 1},      // 31 January's month lends 31 days: 1 left
        {d(2023, 11, 20), d(2024, 2, 5), 2.75},  // across the year: 2 months and 16 days
        {d(2024, 6, 28), d(2029, 4, 1), 57.25},
        {d(2024, 6, 28), d(2024, 6, 28), 0},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(MonthsBetween(c.desde, c.hasta), c.meses)
            << core::DateToStr(c.desde).toStdString() << " - " << core::DateToStr(c.hasta).toStdString();
    }
}

// A table of n coupons: interest and amortisation per coupon.
TArray_Mem_Desarr tabla(const std::vector<std::pair<double, double>>& cupones) {
    TArray_Mem_Desarr t(cupones.size() + 1);
    t.lastCoupon = static_cast<int>(cupones.size());
    for (size_t k = 0; k < cupones.size(); ++k) {
        t[k + 1].Interes = cupones[k].first;
        t[k + 1].Amortizacion = cupones[k].second;
    }
    return t;
}

// Answers kept by text: keys asked in turn, again after a third, and kept again over an old answer
// each give their own answer, whichever of the last ones asked they are.
TEST(B1Classifications, AnswersByTextGiveEachKeyItsOwnAnswer) {
    B1AnswersByText<QString> respuestas;
    EXPECT_EQ(respuestas.find(u"AA"_s), nullptr);
    respuestas.insert(u"AA"_s, u"1"_s);
    respuestas.insert(u"BBB"_s, u"2"_s);
    const struct {
        QString clave;
        const char16_t* respuesta;  // null: none kept
    } pasos[] = {
        {u"AA"_s, u"1"},   {u"BBB"_s, u"2"}, {u"AA"_s, u"1"},  {u"BBB"_s, u"2"},
        {u"C"_s, nullptr}, {u"AA"_s, u"1"},  {u"BBB"_s, u"2"}, {u"BBB"_s, u"2"},
    };
    for (const auto& p : pasos) {
        const QString* r = respuestas.find(p.clave);
        if (p.respuesta == nullptr) {
            EXPECT_EQ(r, nullptr) << p.clave.toStdString();
        } else {
            ASSERT_NE(r, nullptr) << p.clave.toStdString();
            EXPECT_EQ(*r, QStringView(p.respuesta)) << p.clave.toStdString();
        }
    }
    // AA is the one before the last asked: kept anew, it answers anew, and BBB keeps its own.
    respuestas.insert(u"AA"_s, u"3"_s);
    EXPECT_EQ(*respuestas.find(u"BBB"_s), u"2"_s);
    EXPECT_EQ(*respuestas.find(u"AA"_s), u"3"_s);
    EXPECT_EQ(respuestas[u"C"_s], QString());
    EXPECT_EQ(*respuestas.find(u"AA"_s), u"3"_s);
}

TEST(B1Classifications, AmortisationTypeOfACouponTable) {
    test::TestEnv env;
    const struct {
        const char* caso;
        std::vector<std::pair<double, double>> cupones;
        int tipo;
    } casos[] = {
        {"bullet", {{3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 100}}, 3},
        {"five level instalments", {{5, 18.1}, {4.1, 19}, {3.15, 19.95}, {2.15, 20.95}, {1.1, 22}}, 2},
        // Level instalments differing only past the 4th decimal are still level.
        {"level to 4 decimals", {{5, 20.00001}, {4, 21}, {3, 22}, {2, 23}, {1, 24}}, 2},
        // Three coupons that all amortise: level, but too few coupons for type 2.
        {"three level coupons", {{2, 31}, {1, 32}, {0, 33}}, 4},
        {"amortising late only", {{5, 0}, {5, 0}, {5, 0}, {5, 50}, {2.5, 50}}, 4},
        // An early amortisation (coupon 1 of 4, before the half) and uneven instalments.
        {"early and uneven", {{5, 10}, {4, 0}, {4, 0}, {4, 90}}, 0},
        // The last coupon is left out of the level test: a balloon keeps a level schedule level.
        {"level with balloon", {{5, 10}, {4, 11}, {3, 12}, {2, 13}, {1, 60}}, 2},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(amortisationTypeOfTable(tabla(c.cupones), static_cast<double>(c.cupones.size())), c.tipo) << c.caso;
    }
}

TEST(B1Classifications, SingleCouponSeriesIsTypeOneWithoutLoadingATable) {
    test::TestEnv env;
    TArray_Mem_Desarr t = tabla({{7, 0}, {7, 100}});
    TReg_descriptor des;
    des.NRO_CUPONES = 1;
    bool ok = false;
    QString mensaje, modulo;
    double tipo = -1;
    Determina_Tipo_Amortizacion(t, des, ok, mensaje, modulo, tipo, TRegistro_Fechas{}, u"X"_s);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(t[2].Amortizacion, 100);  // untouched
}

struct Lectura {
    bool escribe = false;
    B1WorkRow row;
    std::vector<B1Error> errores;  // newest first
    bool tablaCargada = false;
    std::vector<core::UiMessage> mensajes;
    QStringList carterasB1;  // the work table's rows of the holding's folio afterwards
};

QString errores(const Lectura& l) {
    QString s;
    for (const B1Error& e : l.errores) s += e.modulo + u" | "_s + e.error + u"\n"_s;
    return s;
}

struct Opciones {
    QString codigo = u"BE"_s;  // the instrument code the identity phase reported
    QString grupo = u"VIDA"_s;
    std::function<void(B1RunState&)> ajusta;
};

// The demo's bullet bond BCMPC-H (folio 8502) of VIDA01 at 28/06/2024.
const QString kPosicion =
    u"CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
    " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10),"
    " Serie VARCHAR(30), Nemotecnico VARCHAR(30), Tipo_Instrum VARCHAR(2), Valor_Nominal NUMERIC,"
    " Tasa_Emision NUMERIC, Fecha_Emision DATE, Fecha_Vencimiento DATE, Fecha_Operacion DATE,"
    " Moneda_Instrum VARCHAR(15), Moneda_Operacion VARCHAR(15), Clasif_Riesgo VARCHAR(10),"
    " Estado VARCHAR(10), Fecha_de_Pago DATE, Tipo_Vencimiento VARCHAR(2), Por_Valor_Par_Cpa NUMERIC,"
    " DURATION_MOD_TASA_EMI NUMERIC);"
    "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CRF', '8502', 1, 'CMPC', 'BE', 'H', 'BCMPC-H', 'S',"
    " 5000, 2.2, '2019-04-01', '2029-04-01', '2024-04-15', 'UF', 'CLP', 'AA', 'XXXXXXXXXX', '2024-04-15',"
    " 'SD', 99.5, 4.2)"_s;

// That holding through the classification phases, after the case's statements.
Lectura lee(const QString& sql, const Opciones& o = {}) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Global_Var().dfecha_hora = kFecha + 0.5;  // floating rates are read up to now
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;  // as in the read step
    env.exec(kPosicion);
    if (!sql.isEmpty()) env.exec(sql);
    // The run's caches, as the read step loads them before the holdings.

    B1RunState run;
    cargaCachesB1(kFecha, *run.cachesIdentidad, [](const QString&) {});
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    run.sClasificadora_Default = u"FELLERRATE"_s;
    run.sCartera_BR = u"VIDA01"_s;
    run.Flag_CLAFON = true;
    run.Flag_Cobertura = true;
    if (o.ajusta) o.ajusta(run);
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS"_s);
    EXPECT_TRUE(q.next());
    Lectura l;
    B1ErrorList lista;
    lista.setHolding(q);
    l.row.Cartera = q.asString(u"Cartera"_s);
    l.row.Instrumento_Equiv = o.codigo;
    TArray_Mem_Desarr cupones;
    B1Holding h{run, q, l.row, lista, cupones};
    h.sGrupo_Cartera = o.grupo;
    l.escribe = b1ValoresYDescriptor(h) && b1Clasificaciones(h) && b1ClasifRiesgoReconocimiento(h) && b1ActivoCalce(h);
    l.errores.assign(lista.rows().begin(), lista.rows().end());
    l.tablaCargada = h.bTablaCargada;
    l.mensajes = {env.ui().messages().begin(), env.ui().messages().end()};
    core::Query b1 = env.db().query();
    b1.exec(u"SELECT Cartera FROM YQ_SUP_1835_B1 WHERE Folio_interno = '%1' ORDER BY Cartera"_s.arg(q.asString(u"Folio_Interno"_s)));
    while (b1.next()) l.carterasB1 << b1.asString(0);
    return l;
}

TEST(B1Classifications, ABulletBondOfTheLifePortfolio) {
    const Lectura l = lee({});
    ASSERT_TRUE(l.escribe) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    EXPECT_TRUE(l.tablaCargada);
    const struct {
        const char* columna;
        QString valor;
    } textos[] = {
        {"Instrumento_Vencido", u"N"_s}, {"Prepago_Rescate", u"S"_s},   {"TIPO_INTERES", u"F"_s},
        {"TASA_DE_INTERES", u"2.2"_s},   {"TSA", u"NO"_s},              {"Clasif_Riesgo_Cierre", u"AA"_s},
        {"TIPO_FONDO", u"GRAL"_s},       {"DESCRIPCION_FONDO", u"NO APLICA"_s},
        {"NOMBRE_CARTERA", u"NO APLICA"_s}, {"METOD_CLASIF_VALORIZ_EEFF", u"XX"_s},
        {"Activo_Calce", u"NAC"_s},      {"Cartera", u"VIDA01"_s},      {"Instrumento_Equiv", u"BE"_s},
    };
    core::RecordValues valores;
    l.row.recordValues(valores);
    for (const auto& t : textos) EXPECT_EQ(valores.value(QString::fromLatin1(t.columna)).toString(), t.valor) << t.columna;
    EXPECT_EQ(l.row.TIPO_AMORTIZACION, 3);
    EXPECT_EQ(l.row.Fecha_Prepago, d(2026, 4, 1));  // the descriptor's current version
    EXPECT_EQ(l.row.Valor_Nominal, 5000);
    EXPECT_EQ(l.row.VALOR_NOMINAL_ORIGINAL, 5000);  // the market rows' nominal
    EXPECT_NEAR(l.row.Plazo_Emision_Vcto, 3653 / 365.25, 1e-9);
    EXPECT_EQ(l.row.PLAZO_AL_VENCIMIENTO, 57);  // 57.25 months
    EXPECT_EQ(l.row.FECHA_COMPRA, d(2024, 4, 15));
    EXPECT_EQ(l.row.DURACION, 4.2);
}

// Holdings of one series share the descriptor the read step keeps: what a phase changes in one
// holding's descriptor stays that holding's, and the next one gets the series' as it was loaded.
TEST(B1Classifications, AHoldingsChangeToItsDescriptorStaysItsOwn) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    env.exec(kPosicion);
    for (int item = 2; item <= 3; ++item) {
        env.exec(
            u"INSERT INTO B1_POS SELECT Empresa, Cartera, Transaccion, Folio_Interno, %1, Emisor, "
            u"Instrumento,"
            " Serie, Nemotecnico, Tipo_Instrum, Valor_Nominal, Tasa_Emision, Fecha_Emision, "
            "Fecha_Vencimiento,"
            " Fecha_Operacion, Moneda_Instrum, Moneda_Operacion, Clasif_Riesgo, Estado, Fecha_de_Pago,"
            " Tipo_Vencimiento, Por_Valor_Par_Cpa, DURATION_MOD_TASA_EMI FROM B1_POS WHERE Item_Omd = 1"_s
                .arg(item));
    }
    B1RunState run;
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS ORDER BY Item_Omd"_s);
    B1ErrorList lista;
    TArray_Mem_Desarr cupones;
    B1TablaAmortizacion tabla;
    B1DescriptorGuardado guardado;
    for (int item = 1; item <= 3; ++item) {
        ASSERT_TRUE(q.next());
        B1WorkRow row;
        B1Holding h{run, q, row, lista, cupones};
        h.tablaAmortizacion = &tabla;
        h.descriptorGuardado = &guardado;
        ASSERT_TRUE(b1ValoresYDescriptor(h)) << item;
        EXPECT_EQ(descriptor(h).SERIE.trimmed(), u"H"_s) << item;
        descriptorPropio(h).SERIE = u"X"_s;
        EXPECT_EQ(descriptor(h).SERIE, u"X"_s) << item;
    }
}

TEST(B1Classifications, SeriesOfTheDemoGiveTheirAmortisationType) {
    const struct {
        QString sql;
        int tipo;
    } casos[] = {
        // Twenty equal amortisations with falling interest, the first before the half.
        {u"UPDATE B1_POS SET Emisor = 'BESTADO', Instrumento = 'BB', Serie = 'D', Nemotecnico = 'BEST-D',"
         " Fecha_Emision = '2021-09-01', Fecha_Vencimiento = '2031-09-01'"_s, 0},
        // A deposit described by its instrument: one coupon.
        {u"UPDATE B1_POS SET Emisor = 'BESTADO', Instrumento = 'DPF', Serie = 'FNBES-160125', Nemotecnico = 'FNBES-160125',"
         " Tipo_Instrum = 'U', Moneda_Instrum = 'CLP', Fecha_Emision = '2024-05-10', Fecha_Vencimiento = '2025-01-16'"_s, 1},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        ASSERT_TRUE(l.escribe) << c.sql.toStdString() << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.TIPO_AMORTIZACION, c.tipo) << c.sql.toStdString();
        EXPECT_EQ(l.tablaCargada, c.tipo != 1);
    }
}

TEST(B1Classifications, TheAssetSufficiencyTestListsTheItemOfItsProcess) {
    const QString incluye =
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)"
        " VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8502', 1, 'TSA-A')"_s;
    const struct {
        const char* caso;
        bool conFecha;
        QString proceso, tsa;
    } casos[] = {
        {"listed", true, u"TSA-A"_s, u"SI"_s},
        {"listed for another process", true, u"TSA-B"_s, u"NO"_s},
        {"no TSA date", false, u"TSA-A"_s, u"NO"_s},
    };
    for (const auto& c : casos) {
        Opciones o;
        o.ajusta = [&](B1RunState& run) {
            run.bProceso_TSA = c.conFecha;
            run.form.fechaTsa = c.conFecha ? kFecha : 0;
            run.sProceso_TSA = c.proceso;
        };
        const Lectura l = lee(incluye, o);
        ASSERT_TRUE(l.escribe) << c.caso << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.TSA.str(), c.tsa) << c.caso;
    }
}

TEST(B1Classifications, FailuresOfDescriptorAndTablesSkipTheHolding) {
    const struct {
        QString sql;
        QString modulo;
        QString mensaje;
    } casos[] = {
        {u"UPDATE B1_POS SET Serie = 'Z'"_s, u"Lectura de Descriptor"_s, u"No existe descriptor para: CMPC - BE - Z"_s},
        {u"DELETE FROM YQ_FIN_DESARR WHERE Codigo_Emisor = 'CMPC' AND Serie = 'H'"_s, {}, {}},
        // A floating series whose fixing of the current coupon is missing.
        {u"UPDATE B1_POS SET Emisor = 'BESTADO', Instrumento = 'BB', Serie = 'F', Nemotecnico = 'BEST-F',"
         " Fecha_Emision = '2023-03-01', Fecha_Vencimiento = '2026-03-01'"_s,
         u"Obtención de Valores Tasa"_s, u"No se encontro Valor para TAB30. Con Fecha :28/05/2024"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        EXPECT_FALSE(l.escribe) << c.sql.toStdString();
        ASSERT_EQ(l.errores.size(), 1u) << c.sql.toStdString() << "\n" << errores(l).toStdString();
        EXPECT_FALSE(l.errores[0].error.isEmpty());
        if (!c.modulo.isEmpty()) {
            EXPECT_EQ(l.errores[0].modulo, c.modulo);
            EXPECT_EQ(l.errores[0].error, c.mensaje);
        }
    }
}

TEST(B1Classifications, RatingsAtPurchaseAndAtClosing) {
    const QString ratings =
        u"INSERT INTO YQ_FIN_CL_RIESGOS VALUES ('CMPC', 'BE', 'H', '2024-01-02', 'FELLERRATE', 'LP', NULL, 'AA+');"
        "INSERT INTO YQ_FIN_CL_RIESGOS VALUES ('CMPC', 'BE', 'H', '2024-05-02', 'FELLERRATE', 'LP', NULL, 'AA-');"
        "INSERT INTO YQ_FIN_CL_RIESGOS VALUES ('CMPC', 'BE', 'H', '2024-01-02', 'OTRA', 'LP', NULL, 'C');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'RIESGO1835', 'AA+', '2000-01-01', NULL, 'AA1');"_s;
    const struct {
        QString sql;
        QString compra, cierre;
    } casos[] = {
        // At purchase (15/04/2024) the default agency's rating then in force, translated.
        {ratings, u"AA1"_s, u"AA"_s},
        {ratings + u"UPDATE B1_POS SET Clasif_Riesgo = ''"_s, u"AA1"_s, u"S/C"_s},
        {ratings + u"UPDATE B1_POS SET Clasif_Riesgo = 'AA+'"_s, u"AA1"_s, u"AA1"_s},
        {u""_s, u""_s, u"AA"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.Clasif_Riesgo_Cpa.str(), c.compra) << c.sql.toStdString();
        EXPECT_EQ(l.row.Clasif_Riesgo_Cierre.str(), c.cierre) << c.sql.toStdString();
    }
}

TEST(B1Classifications, RecognitionBondsRatedBRTakeTheirRatingAtTheProcessDate) {
    const QString bono = u"UPDATE B1_POS SET Instrumento = 'BR', Tipo_Instrum = 'U', Clasif_Riesgo = 'BR';"
                         "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'RIESGO1835', 'BR', '2000-01-01', NULL, 'BRX');"_s;
    const struct {
        QString sql;
        QString cierre;
    } casos[] = {
        {bono + u"INSERT INTO YQ_FIN_CL_RIESGOS VALUES ('CMPC', 'BR', ' ', '2024-05-02', 'FELLERRATE', 'LP', NULL, 'AAA')"_s,
         u"AAA"_s},
        {bono, u"BRX"_s},  // nothing at the process date: the position's, translated
        {bono + u"UPDATE B1_POS SET Instrumento = 'BE'"_s, u"BRX"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql);
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.Clasif_Riesgo_Cierre.str(), c.cierre) << c.sql.toStdString();
    }
}

TEST(B1Classifications, ShortDepositsAreCashEquivalentsAndLongOnesReportedAsDPL) {
    const QString deposito =
        u"UPDATE B1_POS SET Emisor = 'BESTADO', Instrumento = 'DPF', Serie = 'FNBES-160125', Nemotecnico = 'FNBES-160125',"
        " Tipo_Instrum = 'U', Moneda_Instrum = 'CLP', Fecha_Emision = '2024-06-01', "_s;
    const struct {
        QString sql;
        bool efectivoEquiv;
        QString clase, codigo;
    } casos[] = {
        {deposito + u"Fecha_Vencimiento = '2024-09-25'"_s, false, u"EE"_s, u"DPC"_s},  // 89 days
        {deposito + u"Fecha_Vencimiento = '2024-09-26'"_s, false, u"XX"_s, u"DPC"_s},  // 90 days
        {deposito + u"Fecha_Vencimiento = '2024-09-25'"_s, true, u"XX"_s, u"DPC"_s},   // 'EFECTEQUIV' exists
        // 400 days from issue to maturity: more than a year.
        {QString(deposito).replace(u"2024-06-01"_s, u"2023-08-21"_s) + u"Fecha_Vencimiento = '2024-09-24'"_s, false, u"EE"_s,
         u"DPL"_s},
    };
    for (const auto& c : casos) {
        Opciones o;
        o.codigo = u"DPC"_s;
        o.ajusta = [&](B1RunState& run) { run.bEfectivo_Equiv = c.efectivoEquiv; };
        const Lectura l = lee(c.sql, o);
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.METOD_CLASIF_VALORIZ_EEFF.str(), c.clase) << c.sql.toStdString();
        EXPECT_EQ(l.row.Instrumento_Equiv.str(), c.codigo) << c.sql.toStdString();
    }
}

TEST(B1Classifications, MonthsToMaturityAreRoundedHalfAwayFromZero) {
    const struct {
        const char* vencimiento;
        double meses;
    } casos[] = {
        {"2024-08-29", 2},  // 2 months and 1 day
        {"2024-09-01", 2},  // 2.25
        {"2024-09-05", 3},  // 2.5
        {"2024-09-24", 3},  // 2 months and 27 days: 3
    };
    for (const auto& c : casos) {
        const Lectura l = lee(u"UPDATE B1_POS SET Instrumento = 'DPF', Tipo_Instrum = 'U', Fecha_Emision = '2024-06-01',"
                              " Fecha_Vencimiento = '%1'"_s.arg(QLatin1String(c.vencimiento)));
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_EQ(l.row.PLAZO_AL_VENCIMIENTO, c.meses) << c.vencimiento;
    }
}

TEST(B1Classifications, FundClassFirstMatchWins) {
    const QString nodo = u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('%1', %2, '%3');"
                         "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('%4', '%5', '%1', %2);"_s;
    const QString rf = nodo.arg(u"CLAFON-RF"_s, u"1"_s, u" CUIRF "_s, u"CARTERA"_s, u"VIDA01"_s);
    const QString porNemo = nodo.arg(u"CLAFON-132"_s, u"1"_s, u"FONDO MUTUO"_s, u"NEMOTECNIC"_s, u"BCMPC-H"_s);
    const QString porCartera = nodo.arg(u"CLAFON-132"_s, u"2"_s, u"CARTERA 132"_s, u"CARTERA"_s, u"VIDA01"_s);
    const QString clafon = u"INSERT INTO YQ_TRA_OMD_CLAFON VALUES ('CORDILLERA', 'CRF', '8502', 1, 'FM');"_s;
    const QString descripcion = u"UPDATE YQ_FIN_CARTERAS SET Descripcion = 'Vida ñandú', TIPO_CARTERA = 'SUBCAR'"
                                " WHERE Cod_Cartera = 'VIDA01';"_s;
    const QString grupoVida = u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'VIDA' WHERE Codigo_Objeto = 'GRUPO' AND Nodo = 2;"_s;
    const struct {
        const char* caso;
        QString sql;
        bool clafon;
        QString clase, tipo, descripcionFondo, nombre;
    } casos[] = {
        {"CLAFON-RF", rf + porNemo + clafon + descripcion, true, u"CUI"_s, u"CUIRF"_s, u"Vida nandu"_s, u""_s},
        {"CLAFON-132 by ticker", porNemo + porCartera + clafon + descripcion, true, u"CUI"_s, u"FONDO"_s, u"Vida nandu"_s,
         u"NO APLICA"_s},
        {"CLAFON-132 by portfolio", porCartera + clafon, true, u"CUI"_s, u"CARTE"_s, u"Reservas Tecnicas Vida"_s,
         u"NO APLICA"_s},
        {"operation item", clafon + descripcion, true, u"XX"_s, u"FM"_s, u"Vida nandu"_s, u"NO APLICA"_s},
        {"register closed", clafon + descripcion + grupoVida, false, u"XX"_s, u"VIDA"_s, u"NO APLICA"_s,
         u"Vida nandu"_s},
        {"group", grupoVida, true, u"XX"_s, u"VIDA"_s, u"NO APLICA"_s, u"NO APLICA"_s},
    };
    for (const auto& c : casos) {
        Opciones o;
        o.grupo = u"OTRO"_s;
        o.ajusta = [&](B1RunState& run) { run.Flag_CLAFON = c.clafon; };
        const Lectura l = lee(c.sql, o);
        ASSERT_TRUE(l.escribe) << c.caso << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.METOD_CLASIF_VALORIZ_EEFF.str(), c.clase) << c.caso;
        EXPECT_EQ(l.row.TIPO_FONDO.str(), c.tipo) << c.caso;
        EXPECT_EQ(l.row.DESCRIPCION_FONDO.str(), c.descripcionFondo) << c.caso;
        EXPECT_EQ(l.row.NOMBRE_CARTERA.str(), c.nombre) << c.caso;
    }
}

TEST(B1Classifications, AHoldingWithoutAGroupIsSkipped) {
    const Lectura l = lee(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = 'GRUPO' AND Elemento = 'VIDA01'"_s);
    EXPECT_FALSE(l.escribe);
    ASSERT_EQ(l.errores.size(), 1u);
    EXPECT_EQ(l.errores[0].modulo, u"Clasificacion Cartera (CLAFON-132/GRUPO) : "_s);
    EXPECT_EQ(l.errores[0].error, u"No Existe Clasificacion de cartera ;VIDA01"_s);
}

TEST(B1Classifications, MatchingAssetClass) {
    const QString vida = u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'VIDA' WHERE Codigo_Objeto = 'GRUPO' AND Nodo = 2;"_s;
    const QString proyeccion =
        u"INSERT INTO YQ_RES_PROY_VCTOS (EMPRESA, CARTERA, TRANSACCION, EMISOR, INSTRUMENTO, FECHA_PROCESO, FOLIO_INTERNO,"
        " ITEM_OMD, NRO_CUPON, ELEGIBLE) VALUES ('CORDILLERA', 'VIDA01', 'CRF', 'CMPC', 'BE', '2024-06-28', '8502', 1, %1, '%2');"_s;
    const QString cobertura = u"INSERT INTO YQ_TRA_OMD_COBERTURA (Empresa, Cartera_Ori, Folio_Interno_Ori, Item_Omd_Ori,"
                              " Activo_Calce) VALUES ('CORDILLERA', 'VIDA01', '8502', 1, 'CAC');"_s;
    const QString calce = u"INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'CCALCE', 1);"_s;
    const QString advertencia =
        u"ADVERTENCIA: OMD No existe en proy. de vctos.Activo Calce se informará \"NAC\" ; folio : 8502 Cartera :VIDA01"_s;
    const struct {
        const char* caso;
        QString sql;
        QString grupo;
        bool universal, sinProy;
        QString calce;
        bool aviso;
    } casos[] = {
        {"general fund of a life group", {}, u"VIDA"_s, false, false, u"NAC"_s, false},
        {"general fund of another group", {}, u"PATRIMONIO"_s, false, false, u""_s, false},
        {"eligible", vida + proyeccion.arg(1).arg(u"S"_s), u"VIDA"_s, false, false, u"CAA"_s, false},
        {"not eligible, hedged", vida + proyeccion.arg(1).arg(u"N"_s) + cobertura, u"VIDA"_s, false, false, u"CAC"_s, false},
        {"not eligible", vida + proyeccion.arg(1).arg(u"N"_s), u"VIDA"_s, false, false, u"NAC"_s, false},
        {"both", vida + proyeccion.arg(1).arg(u"N"_s) + proyeccion.arg(2).arg(u"S"_s), u"VIDA"_s, false, false, u"CAB"_s,
         false},
        // One value in every coupon, trailing blanks not counting: eligible.
        {"eligible in every coupon", vida + proyeccion.arg(1).arg(u"S"_s) + proyeccion.arg(2).arg(u"S "_s), u"VIDA"_s,
         false, false, u"CAA"_s, false},
        {"no projection", vida + calce, u"VIDA"_s, false, false, u"NAC"_s, true},
        {"no projection, portfolio not CCALCE", vida, u"VIDA"_s, false, false, u"NAC"_s, false},
        {"no projection, going on without it", vida + calce, u"VIDA"_s, false, true, u"NAC"_s, false},
        {"extra datum", vida + proyeccion.arg(1).arg(u"S"_s) +
                            u"INSERT INTO YQ_TRA_OMD_DATADI_UNI VALUES ('CORDILLERA', 'CRF', '8502', 1, 'TIPCALCE',"
                            " '2024-01-01', NULL, 'CAX')"_s,
         u"VIDA"_s, true, false, u"CAX"_s, false},
        {"extra data without the holding's", vida + proyeccion.arg(1).arg(u"S"_s), u"VIDA"_s, true, false, u"NAC"_s, false},
    };
    for (const auto& c : casos) {
        Opciones o;
        o.grupo = c.grupo;
        o.ajusta = [&](B1RunState& run) {
            run.bTipCalce_Universal = c.universal;
            run.bSinProy = c.sinProy;
        };
        const Lectura l = lee(c.sql, o);
        ASSERT_TRUE(l.escribe) << c.caso << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.Activo_Calce.str(), c.calce) << c.caso;
        ASSERT_EQ(l.errores.size(), c.aviso ? 1u : 0u) << c.caso << "\n" << errores(l).toStdString();
        if (c.aviso) {
            EXPECT_EQ(l.errores[0].modulo, u"Lectura : "_s);
            EXPECT_EQ(l.errores[0].error, advertencia);
        }
    }
}

}  // namespace

namespace {

// The demo's recognition bond that matured on 15/05/2024 (folio 8508, 800 nominal), with the index
// value of its issue the demo lacks.
const QString kBonoVencido =
    u"UPDATE B1_POS SET Folio_Interno = '8508', Emisor = 'IPS', Instrumento = 'BR', Serie = 'AL60150524',"
    " Nemotecnico = 'AL60150524', Tipo_Instrum = 'B', Valor_Nominal = 800, Tasa_Emision = 4,"
    " Fecha_Emision = '1983-05-01', Fecha_Vencimiento = '2024-05-15', Fecha_Operacion = '2019-08-12', Estado = 'VN';"
    "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
    " VALUES ('IPC', 'BC', 'IPC', '1990-06-30', 20.5);"_s;

TEST(B1Classifications, AMaturedRecognitionBondReportsTheNominalLeftAtItsValueAtMaturity) {
    const QString venta =
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Moneda_Operacion)"
        " VALUES ('CORDILLERA', 'VRF', '9508', '2020-03-02', 'VIDA01', 'CLP');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Valor_Nominal,"
        " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
        " VALUES ('CORDILLERA', 'VRF', '9508', 1, 'VIDA01', 'AL60150524', 300, 'CORDILLERA', 'CRF', '8508', 1);"_s;
    const Lectura entero = lee(kBonoVencido);
    const Lectura vendido = lee(kBonoVencido + venta);
    ASSERT_TRUE(entero.escribe) << errores(entero).toStdString();
    ASSERT_TRUE(vendido.escribe) << errores(vendido).toStdString();
    EXPECT_EQ(entero.row.Valor_Nominal, 800);
    EXPECT_EQ(vendido.row.Valor_Nominal, 500);
    // The nominal before the sales stays for the purchase side of the file.
    EXPECT_EQ(entero.row.VALOR_NOMINAL_ORIGINAL, 800);
    EXPECT_EQ(vendido.row.VALOR_NOMINAL_ORIGINAL, 800);
    EXPECT_EQ(vendido.row.Instrumento_Vencido.str(), u"S"_s);
    EXPECT_EQ(vendido.row.TIPO_AMORTIZACION, 1);  // one payment at maturity
    const double valor = vendido.row.Valor_Final_MC;
    EXPECT_GT(valor, 0);
    EXPECT_EQ(valor, std::round(valor));  // pesos have no decimals
    // The value is that of the nominal left (to the peso rounding of each).
    EXPECT_NEAR(valor, entero.row.Valor_Final_MC * 500 / 800, 1);
    for (double v : {vendido.row.Valor_Pte_UM_Mdo, vendido.row.Valor_Pte_MC_Mdo, vendido.row.Valor_Pte_UM_Cpa,
                     vendido.row.Valor_Pte_MC_Cpa, vendido.row.Valor_Final_UM}) {
        EXPECT_EQ(v, valor);
    }
}

TEST(B1Classifications, AMaturedRecognitionBondOfAUnitLinkedFundMovesToTheReportingPortfolio) {
    const QString cui =
        u"UPDATE B1_POS SET Cartera = 'CUI01';"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('CLAFON-RF', 1, 'CUI');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'CUI01', 'CLAFON-RF', 1);"
        // What an earlier run left for the holding: its row under the reporting portfolio goes, the
        // other portfolio's stays.
        "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'CRF', '8508', 1);"
        "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD)"
        " VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'CRF', '8508', 1);"_s;
    struct Caso {
        const char* caso;
        QString sql;
        QString carteraBR;
        QString cartera, clase, tipo, nombre;
        QStringList quedan;
    };
    const Caso casos[] = {
        {"moved", cui, u"VIDA01"_s, u"VIDA01"_s, u"XX"_s, u"VIDA0"_s, u"NO APLICA"_s, {u"PATRIM01"_s}},
        {"no reporting portfolio", cui, u" "_s, u"CUI01"_s, u"CUI"_s, u"CUI"_s, u""_s, {u"PATRIM01"_s, u"VIDA01"_s}},
        {"alive", cui + u"UPDATE B1_POS SET Estado = 'XXXXXXXXXX'"_s, u"VIDA01"_s, u"CUI01"_s, u"CUI"_s, u"CUI"_s, u""_s,
         {u"PATRIM01"_s, u"VIDA01"_s}},
    };
    for (const Caso& c : casos) {
        Opciones o;
        o.codigo = u"BR"_s;
        o.ajusta = [&](B1RunState& run) { run.sCartera_BR = c.carteraBR; };
        const Lectura l = lee(kBonoVencido + c.sql, o);
        ASSERT_TRUE(l.escribe) << c.caso << "\n" << errores(l).toStdString();
        EXPECT_EQ(l.row.Cartera.str(), c.cartera) << c.caso;
        EXPECT_EQ(l.row.METOD_CLASIF_VALORIZ_EEFF.str(), c.clase) << c.caso;
        EXPECT_EQ(l.row.TIPO_FONDO.str(), c.tipo) << c.caso;
        EXPECT_EQ(l.row.NOMBRE_CARTERA.str(), c.nombre) << c.caso;
        EXPECT_EQ(l.carterasB1, c.quedan) << c.caso;
    }
}

}  // namespace
