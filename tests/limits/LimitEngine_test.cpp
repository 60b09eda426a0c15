// unity-build: separate (its file-local names repeat those of a file beside it)
// The limits applied to a run's positions: amounts, permitted minimum and maximum and margin of
// each kind of limit, worked out by hand from the positions and bases each case sets.

#include <gtest/gtest.h>

#include <cmath>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "limits/LimitEngine.h"
#include "limits/LimitsRun.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

struct Position {
    const char* emisor;
    const char* nemotecnico;
    const char* grupo;  // instrument group
    double valorCpa;
    double nominal = 0;
    const char* instrumento = "BONO";
    const char* tipo = "";
    const char* serie = "";
    const char* moneda = "CLP";
    const char* folio = "";  // blank: a holding without an operation of its own
};

void add(TCalculoLimitesRun& run, const Position& p) {
    core::MemTable& t = run.T_TmpDatos;
    t.append();
    t.field(u"Empresa"_s).setAsString(u"E"_s);
    t.field(u"Cartera"_s).setAsString(u"C"_s);
    t.field(u"Emisor"_s).setAsString(QString::fromLatin1(p.emisor));
    t.field(u"Emisor_Original"_s).setAsString(QString::fromLatin1(p.emisor));
    t.field(u"Nemotecnico"_s).setAsString(QString::fromLatin1(p.nemotecnico));
    t.field(u"Codigo_RTPR"_s).setAsString(QString::fromLatin1(p.grupo));
    t.field(u"Instrumento"_s).setAsString(QString::fromLatin1(p.instrumento));
    t.field(u"Tipo_Instrum"_s).setAsString(QString::fromLatin1(p.tipo));
    t.field(u"Serie"_s).setAsString(QString::fromLatin1(p.serie));
    t.field(u"Moneda_Instrum"_s).setAsString(QString::fromLatin1(p.moneda));
    t.field(u"Folio_interno"_s).setAsString(QString::fromLatin1(p.folio));
    t.field(u"Valor_Pte_mc_Cpa"_s).setAsFloat(p.valorCpa);
    t.field(u"Valor_Final_svs_mc"_s).setAsFloat(p.valorCpa);
    t.field(u"Valor_Nominal"_s).setAsFloat(p.nominal);
    t.post();
}

// A limit L of process P on group G (its columns as "column = value" pairs of SQL literals).
void limit(test::TestEnv& env, const QString& columns, const QString& values, const char* codigo = "L",
           const char* grupo = "G") {
    env.exec(u"INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Tipo_Limite, Fecha_Desde%1) VALUES ('P', '%3', 'T',"
             " '2024-01-01'%2);"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
             " VALUES ('P', '%3', '2024-01-01', '%4')"_s.arg(columns.isEmpty() ? QString() : u", "_s + columns,
                                                              values.isEmpty() ? QString() : u", "_s + values,
                                                              QString::fromLatin1(codigo), QString::fromLatin1(grupo)));
}

struct Row {
    QString key;
    double held = 0, minimo = 0, maximo = 0;
    bool hasMargin = false;
    double margin = 0;
};

QList<Row> outcome(const TCalculoLimitesRun& run) {
    QList<Row> rows;
    const core::MemTable& t = run.T_TmpLimites;
    for (int r : t.rows()) {
        Row row;
        for (const char* f : {"Emisor", "Nemotecnico", "Grupo_Emisor", "Id_Credito", "Moneda_Instrum"}) {
            if (!t.at(r, QString::fromLatin1(f)).asString().isEmpty()) row.key += t.at(r, QString::fromLatin1(f)).asString() + u'/';
        }
        row.held = t.at(r, u"Valor_Pte_Cartera"_s).asFloat();
        row.minimo = t.at(r, u"Minimo_Permitido"_s).asFloat();
        row.maximo = t.at(r, u"Maximo_Permitido"_s).asFloat();
        row.hasMargin = !t.at(r, u"Margen"_s).isNull();
        row.margin = t.at(r, u"Margen"_s).asFloat();
        rows << row;
    }
    return rows;
}

struct Engine {
    test::TestEnv env;
    TCalculoLimitesRun run;
    QStringList errors;

    Engine() {
        DM_Variables_Menu().sEmpresa_Usuario = u"E"_s;
        run.in.sProceso = u"P"_s;
        run.in.dFecha_Cierre = kCierre;
        run.in.carteras = {u"C"_s};
        run.in.empresas = {u"E"_s};
        run.data.sMoneda_Nacional = u"CLP"_s;
        run.Inserta_Errores = [this](const QString& m, const QString& t, const QString&) { errors << m + t; };
    }
    QList<Row> apply() {
        limits::LimitEngine engine(run);
        engine.Carga_Serie_Vigentes();
        engine.applyLimits();
        return outcome(run);
    }
    int counted(const char* emisor = nullptr) const {
        int n = 0;
        for (int r : run.T_TmpDatosLimite.rows()) {
            if (emisor == nullptr || run.T_TmpDatosLimite.at(r, u"Emisor"_s).asString() == QLatin1String(emisor)) ++n;
        }
        return n;
    }
};

}  // namespace

TEST(LimitEngine, OneTotalAgainstAPercentageOfThePortfolio) {
    struct Case {
        const char* name;
        const char* columns;
        const char* values;
        double fValor_Pte_Compra;
        int rows;
        double held, maximo;
    };
    // Positions of group G: A 600 (nominal 1000) and B 300 (nominal 500); the portfolio at purchase 2,000.
    const Case cases[] = {
        {"40% of the portfolio", "Codigo_Porcentaje, Porcentaje", "'VP', 40", 2000, 1, 900, 800},
        {"nominal values compared", "Codigo_Porcentaje, Porcentaje, Valor_Comparacion", "'VP', 40, 'VN'", 2000, 1, 1500, 800},
        {"a fixed amount", "Tipo_Def_Limite, Porcentaje", "'MONTO_FIJO', 1000", 2000, 1, 900, 1000},
        {"a base of 0 gives a maximum of 0", "Codigo_Porcentaje, Porcentaje", "'VP', 40", 0, 1, 900, 0},
    };
    for (const Case& c : cases) {
        Engine e;
        limit(e.env, QString::fromLatin1(c.columns), QString::fromLatin1(c.values));
        add(e.run, {"A", "NA", "G", 600, 1000});
        add(e.run, {"B", "NB", "G", 300, 500});
        add(e.run, {"X", "NX", "OTRO", 5000, 0});  // another group's position is not counted
        e.run.data.fValor_Pte_Compra = c.fValor_Pte_Compra;
        const QList<Row> rows = e.apply();
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        EXPECT_DOUBLE_EQ(rows[0].held, c.held) << c.name;
        EXPECT_DOUBLE_EQ(rows[0].maximo, c.maximo) << c.name;
        EXPECT_EQ(rows[0].hasMargin, c.maximo != 0) << c.name << ": no margin without a maximum";
        if (c.maximo != 0) {
            EXPECT_DOUBLE_EQ(rows[0].margin, c.maximo - c.held) << c.name;
        }
        EXPECT_EQ(e.counted(), 2) << c.name;
    }
}

TEST(LimitEngine, EdgeCases) {
    // No positions in the group: nothing counted, no row.
    {
        Engine e;
        limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'VP', 40"_s);
        add(e.run, {"X", "NX", "OTRO", 5000});
        e.run.data.fValor_Pte_Compra = 1000;
        EXPECT_TRUE(e.apply().isEmpty());
        EXPECT_EQ(e.counted(), 0);
    }
    // Per issuer with a base of 0: no row, and the issuer's counted positions are dropped.
    {
        Engine e;
        limit(e.env, u"Suma_Inversion, Codigo_Porcentaje, Porcentaje"_s, u"'EMIINSTRUM', 'VP', 40"_s);
        add(e.run, {"A", "NA", "G", 600});
        e.run.data.Reg_Emisores = {{u"A"_s}};
        EXPECT_TRUE(e.apply().isEmpty());
        EXPECT_EQ(e.counted(), 0);
    }
    // A total of exactly 0 writes no row even with positions counted.
    {
        Engine e;
        limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'VP', 40"_s);
        add(e.run, {"A", "NA", "G", 600});
        add(e.run, {"A", "NB", "G", -600});
        e.run.data.fValor_Pte_Compra = 1000;
        EXPECT_TRUE(e.apply().isEmpty());
    }
    // A limit on a list of values: the largest of 1% of the portfolio (2,000 -> 20) and 0.5% of the
    // technical reserves (10,000 -> 50) is the maximum itself, with that entry's percentage.
    {
        Engine e;
        limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'MAX_LISTA', 99"_s);
        e.run.data.Reg_ListaVal_Ptje = {{u"L"_s, 1, u"VP"_s, {}}, {u"L"_s, 0.5, u"RT"_s, {}}};
        e.run.data.fValor_Pte_Compra = 2000;
        e.run.data.fReserva_Tecnica = 10000;
        add(e.run, {"A", "NA", "G", 60});
        const QList<Row> rows = e.apply();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].maximo, 50);
        EXPECT_DOUBLE_EQ(rows[0].margin, -10) << "60 held over 50 permitted";
        EXPECT_DOUBLE_EQ(e.run.T_TmpLimites.at(0, u"Porcentaje"_s).asFloat(), 0.5);
    }
}

TEST(LimitEngine, IssuerAndParentCompanyLimits) {
    // A parent has no parent of its own, whether stored as null or as the blank the issuer
    // window saves.
    for (const char* noParent : {"NULL", "''"}) {
        SCOPED_TRACE(noParent);
        Engine e;
        // P is the parent of S1 and S2; Q stands alone. Reserves 10,000 and risk equity 5,000.
        e.env.exec(
            u"INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, GRUPO_EMISOR, MATRIZ, DEP_Y_CAP) VALUES"
            " ('P', '2024-01-01', 'G1', %1, 500), ('S1', '2024-01-01', 'G1', 'P', 0),"
            " ('S2', '2024-01-01', 'G1', 'P', 0), ('Q', '2024-01-01', 'G2', %1, 0)"_s.arg(
                QLatin1String(noParent)));
        limit(e.env, u"Suma_Inversion, Codigo_Porcentaje, Porcentaje"_s, u"'EMIFILIAL', 'VP', 10"_s, "F");
        limit(e.env, u"Suma_Inversion, Codigo_Porcentaje, Porcentaje"_s, u"'EMIINSTRUM', 'DEPOSITOS', 5"_s,
              "D");
        for (const Position& p : {Position{"P", "NP", "G", 100}, Position{"S1", "NS1", "G", 200},
                                  Position{"S2", "NS2", "G", 300}, Position{"Q", "NQ", "G", 400}}) {
            add(e.run, p);
        }
        e.run.data.fValor_Pte_Compra = 10000;
        e.run.data.fReserva_Tecnica = 10000;
        e.run.data.fPatrimonio_Riesgo = 5000;
        e.run.data.Reg_Emisores = {
            {u"P"_s, u"P"_s, u"G1"_s}, {u"Q"_s, {}, u"G2"_s}, {u"S1"_s, {}, u"G1"_s}, {u"S2"_s, {}, u"G1"_s}};
        const QList<Row> rows = e.apply();
        // D: deposits 500 thousand at 5% permit 25,000 to P; Q has no deposits, so no row and its
        // positions are not kept (no deposit instruments, so no error either).
        // F: the parent group P+S1+S2 holds 600 against 10% of reserves plus risk equity (1,500); Q
        // keeps its own row, 10% of the portfolio (1,000).
        ASSERT_EQ(rows.size(), 3) << e.errors.join(u'\n').toStdString();
        EXPECT_EQ(rows[0].key, u"P/"_s);
        EXPECT_DOUBLE_EQ(rows[0].held, 100);
        EXPECT_DOUBLE_EQ(rows[0].maximo, 25000);
        EXPECT_EQ(rows[1].key, u"Q/"_s);
        EXPECT_DOUBLE_EQ(rows[1].held, 400);
        EXPECT_DOUBLE_EQ(rows[1].maximo, 1000);
        EXPECT_EQ(rows[2].key, u"P/"_s);
        EXPECT_DOUBLE_EQ(rows[2].held, 600);
        EXPECT_DOUBLE_EQ(rows[2].maximo, 1500);
        EXPECT_DOUBLE_EQ(rows[2].margin, 900);
        EXPECT_EQ(e.run.T_TmpLimites.at(2, u"Matriz"_s).asString(), u"P"_s);
        EXPECT_TRUE(e.errors.isEmpty()) << e.errors.join(u'\n').toStdString();
        const core::MemTable& d = e.run.T_TmpDatosLimite;
        for (int r : d.rows()) {
            const QString emisor = d.at(r, u"Emisor"_s).asString();
            if (d.at(r, u"Codigo_Limite"_s).asString() != u"F"_s)
                continue;
            EXPECT_EQ(d.at(r, u"Matriz"_s).asString(), emisor.startsWith(u'S') ? u"P"_s : QString())
                << emisor.toStdString();
        }
    }
}

TEST(LimitEngine, SharesAgainstTheSubscribedShares) {
    Engine e;
    e.env.exec(u"INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, ACC_SUSCRITAS) VALUES ('A', '2024-01-01', 100000);"
               "INSERT INTO YQ_FIN_SUSCRITAS (FECHA_VIGENCIA, NEMOTECNICO, MONTO_SUSCRITO) VALUES ('2024-01-01', 'NB', 20000)"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'ACCIONES', 10"_s);
    add(e.run, {"A", "NA", "G", 700, 12000, "ACC"});
    add(e.run, {"A", "NB", "G", 50, 1000, "ACC"});
    add(e.run, {"A", "NC", "G", 80, 0, "ACC"});  // no shares held
    e.run.data.Reg_Emisores_Nem = {{u"A"_s, u"ACC"_s, u"NA"_s}, {u"A"_s, u"ACC"_s, u"NB"_s}, {u"A"_s, u"ACC"_s, u"NC"_s}};
    const QList<Row> rows = e.apply();
    // NA: 12,000 shares of the issuer's 100,000 (10% = 10,000): 2,000 over. NB: the ticker's own
    // 20,000 subscribed (10% = 2,000), 1,000 held. NC: nothing held, no row.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].key, u"A/NA/"_s);
    EXPECT_DOUBLE_EQ(rows[0].held, 12000);
    EXPECT_DOUBLE_EQ(rows[0].maximo, 10000);
    EXPECT_DOUBLE_EQ(rows[0].margin, -2000);
    EXPECT_EQ(rows[1].key, u"A/NB/"_s);
    EXPECT_DOUBLE_EQ(rows[1].maximo, 2000);
    EXPECT_EQ(e.counted(), 2) << "the ticker held with no shares leaves no positions";
}

TEST(LimitEngine, IssueLimitsAgainstRegisteredSeries) {
    Engine e;
    // Series A and B registered together for 1,000 (the later registration wins); C not registered.
    e.env.exec(u"INSERT INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, SERIES,"
               " MONTO_INSCRIPCION, MONEDA_INSCRIPCION) VALUES"
               " ('2023-01-01', 'A', 'BONO', 'A', '''A'',''B''', 800, 'CLP'),"
               " ('2024-02-01', 'A', 'BONO', 'A', '''A'',''B''', 1000, 'CLP')"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje, Porcentaje_Min"_s, u"'EMISION', 20, 5"_s);
    add(e.run, {"A", "NA", "G", 90, 150, "BONO", "S", "A"});
    add(e.run, {"A", "NB", "G", 60, 100, "BONO", "S", "B"});
    add(e.run, {"A", "NC", "G", 70, 100, "BONO", "S", "C"});
    const QList<Row> rows = e.apply();
    // 250 nominal of both series against 20% of 1,000: 50 over the cap of 200.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].held, 250);
    EXPECT_DOUBLE_EQ(rows[0].maximo, 200);
    EXPECT_DOUBLE_EQ(rows[0].minimo, 50);
    EXPECT_DOUBLE_EQ(rows[0].margin, -50) << "an excess is negative, as on every other row";
    EXPECT_EQ(e.run.T_TmpLimites.at(0, u"Series_Inscritas"_s).asString(), u"'A','B'"_s);
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_EQ(e.errors[0], u" Emisión de Series  No existe emisión de series Emisor: A Instrumento: BONO Serie: C Moneda: CLP"_s);
    EXPECT_EQ(e.counted(), 2);
}

TEST(LimitEngine, ConvertedIssueLimitsComparePesos) {
    Engine e;
    // One UF is 37,000 pesos. Issuer A keeps deposits of 500 thousand pesos; issuer B registered
    // its series K for 1,000,000 pesos. Both positions are in UF, held in pesos.
    e.env.exec(
        u"INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, TIPO_VARIACION) VALUES ('TIEMPO', 'DIA', 'D');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES"
        " ('CLP', 'M', 'TIEMPO', 'DIA'), ('UF', 'M', 'TIEMPO', 'DIA');"
        "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        "Valor_Moneda)"
        " VALUES ('UF', 'BC', 'CLP', '2024-06-28', 37000);"
        "INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, DEP_Y_CAP) VALUES ('A', '2024-01-01', 500);"
        "INSERT INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, SERIES,"
        " MONTO_INSCRIPCION, MONEDA_INSCRIPCION) VALUES ('2024-01-01', 'B', 'BONO', 'K', 'K', 1000000, 'CLP')"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'EMISION-VC', 10"_s);
    add(e.run, {"A", "NA", "G", 60000, 2, "DPF", "", "", "UF"});
    add(e.run, {"B", "NB", "G", 74000, 2, "BONO", "S", "K", "UF"});
    const QList<Row> rows = e.apply();
    // A: 500 x 1,000 x 10% = 50,000 against 60,000 held. B: 10% of 1,000,000 = 100,000 against 74,000.
    ASSERT_EQ(rows.size(), 2) << e.errors.join(u'\n').toStdString();
    EXPECT_EQ(rows[0].key, u"A/"_s);
    EXPECT_DOUBLE_EQ(rows[0].maximo, 50000);
    EXPECT_DOUBLE_EQ(rows[0].margin, -10000);
    EXPECT_EQ(rows[1].key, u"B/"_s);
    EXPECT_NEAR(rows[1].maximo, 100000, 1e-6);
    EXPECT_NEAR(rows[1].margin, 26000, 1e-6);
}

TEST(LimitEngine, NominalIssueLimitsOnDepositsCompareWholePesos) {
    Engine e;
    // Issuer A keeps deposits of 500 thousand pesos; its time deposit (not a registered series)
    // has a nominal of 60,000 pesos.
    e.env.exec(
        u"INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, DEP_Y_CAP) VALUES ('A', '2024-01-01', 500)"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'EMISION', 10"_s);
    add(e.run, {"A", "NA", "G", 59000, 60000, "DPF"});
    const QList<Row> rows = e.apply();
    // 10% of 500 x 1,000 = 50,000 permitted against 60,000 nominal: 10,000 over.
    ASSERT_EQ(rows.size(), 1) << e.errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(rows[0].held, 60000);
    EXPECT_DOUBLE_EQ(rows[0].maximo, 50000);
    EXPECT_DOUBLE_EQ(rows[0].margin, -10000);
}

TEST(LimitEngine, AReserveBaseIsItsOwnCodesLatestValue) {
    Engine e;
    // The reserve RVITAL before and after the closing, and another code valued later in June.
    e.env.exec(
        u"INSERT INTO YQ_FIN_DATADIC_EMPRESA (EMPRESA, CODIGO, FECHA, CARTERA, VALOR) VALUES"
        " ('E', 'RVITAL', '2024-01-31', NULL, 10000), ('E', 'RVITAL', '2024-05-31', '', 20000),"
        " ('E', 'RVITAL', '2024-07-31', NULL, 50000), ('E', 'OTRA', '2024-06-15', NULL, 999)"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje, Tipo_Reserva"_s, u"'MONTORESER', 10, 'RVITAL'"_s);
    add(e.run, {"A", "NA", "G", 1500});
    const QList<Row> rows = e.apply();
    // 10% of May's 20,000: 2,000 permitted, 500 left.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].maximo, 2000);
    EXPECT_DOUBLE_EQ(rows[0].margin, 500);
}

TEST(LimitEngine, AnOperationInTwoGroupsOfALimitCountsOnce) {
    Engine e;
    limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'VP', 50"_s);
    e.env.exec(
        u"INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
        " VALUES ('P', 'L', '2024-01-01', 'H')"_s);
    // Operation 101 is in groups G and H, 102 only in H; C and D are holdings without an operation.
    add(e.run, {"A", "NA", "G", 600, 0, "BONO", "", "", "CLP", "101"});
    add(e.run, {"A", "NA", "H", 600, 0, "BONO", "", "", "CLP", "101"});
    add(e.run, {"B", "NB", "H", 300, 0, "BONO", "", "", "CLP", "102"});
    add(e.run, {"C", "NC", "G", 40});
    add(e.run, {"D", "ND", "G", 60});
    e.run.data.fValor_Pte_Compra = 10000;
    const QList<Row> rows = e.apply();
    // 600 + 300 + 40 + 60 held against 50% of 10,000.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].held, 1000);
    EXPECT_DOUBLE_EQ(rows[0].margin, 4000);
    EXPECT_EQ(e.counted(), 4);
    EXPECT_EQ(e.counted("A"), 1);
}

TEST(LimitEngine, SharesInTwoGroupsOfALimitCountOnce) {
    Engine e;
    e.env.exec(
        u"INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, ACC_SUSCRITAS) VALUES ('A', '2024-01-01', 100000)"_s);
    limit(e.env, u"Codigo_Porcentaje, Porcentaje"_s, u"'ACCIONES', 10"_s);
    e.env.exec(
        u"INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
        " VALUES ('P', 'L', '2024-01-01', 'H')"_s);
    // Groups G and H both select the shares: 4,400 of NA, and two holdings of 100 NB each that
    // agree in every field (no operation of their own tells them apart).
    for (const char* grupo : {"G", "H"}) {
        add(e.run, {"A", "NA", grupo, 700, 4400, "ACC"});
        add(e.run, {"A", "NB", grupo, 50, 100, "ACC"});
        add(e.run, {"A", "NB", grupo, 50, 100, "ACC"});
    }
    e.run.data.Reg_Emisores_Nem = {{u"A"_s, u"ACC"_s, u"NA"_s}, {u"A"_s, u"ACC"_s, u"NB"_s}};
    const QList<Row> rows = e.apply();
    // NA: 4,400 held against 10% of the issuer's 100,000 shares, 5,600 left; NB: 200 held.
    ASSERT_EQ(rows.size(), 2) << e.errors.join(u'\n').toStdString();
    EXPECT_EQ(rows[0].key, u"A/NA/"_s);
    EXPECT_DOUBLE_EQ(rows[0].held, 4400);
    EXPECT_DOUBLE_EQ(rows[0].margin, 5600);
    EXPECT_EQ(rows[1].key, u"A/NB/"_s);
    EXPECT_DOUBLE_EQ(rows[1].held, 200);
    EXPECT_EQ(e.counted(), 3);
}

TEST(StrategyLookups, PortfolioFirstThenAnyPortfolioThenThePurchase) {
    test::TestEnv env;
    env.exec(u"INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Valor) VALUES"
             " ('N1', 'C1', 'EST', '2024-01-01', 'PROPIA'), ('N1', '', 'EST', '2023-01-01', 'GENERAL'),"
             " ('N2', 'C1', 'EST', '2024-01-01', ' '), ('N2', '', 'EST', '2023-01-01', 'GENERAL2'),"
             " ('N2', '', 'EST', '2025-01-01', 'FUTURA');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES"
             " ('E', 'CRV', '10', 1, 'N3'), ('E', 'CRV', '11', 1, 'N4');"
             "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Valor)"
             " VALUES ('E', 'CRV', '10', 1, 'EST', '2024-01-01', 'COMPRA'), ('E', 'CRV', '11', 1, 'EST', '2024-01-01', 'ANULADA');"
             "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('E', 'CRV', '11');"
             "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno) VALUES ('E', 'CRF', '20'), ('E', 'CRF', '21');"
             "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato, Fecha_Desde, Valor)"
             " VALUES ('E', 'CRF', '20', 1, 'EST', '2023-01-01', 'VIEJA'), ('E', 'CRF', '20', 1, 'EST', '2024-03-01', 'NUEVA'),"
             " ('E', 'CRF', '21', 1, 'EST', '2024-01-01', 'X');"
             "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('E', 'CRF', '21')"_s);
    TDM_Rutinas_CalculoLimites r({1, 0});
    const auto rv = [&](const char* cartera, const char* nemo) {
        return r.Busca_Estrategia_RV(u"E"_s, u"CRV"_s, QString::fromLatin1(cartera), QString::fromLatin1(nemo), u"EST"_s, kCierre);
    };
    EXPECT_EQ(rv("C1", "N1"), u"PROPIA"_s);
    EXPECT_EQ(rv("C2", "N1"), u"GENERAL"_s);
    EXPECT_EQ(rv("C1", "N2"), u"GENERAL2"_s) << "a blank value falls back; a later row is not in force yet";
    EXPECT_EQ(rv("C1", "N3"), u"COMPRA"_s);
    EXPECT_EQ(rv("C1", "N4"), QString()) << "an annulled purchase gives no strategy";
    EXPECT_EQ(r.Busca_Estrategia(u"E"_s, u"CRF"_s, u"20"_s, u"EST"_s, kCierre), u"NUEVA"_s);
    EXPECT_EQ(r.Busca_Estrategia(u"E"_s, u"CRF"_s, u"21"_s, u"EST"_s, kCierre), QString());
}
