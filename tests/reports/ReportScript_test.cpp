// Report scripts on the demo data: a small report whose script calls the program's functions and
// whose printed texts carry their answers; how var parameters come back (written on success, left
// as they were otherwise, always for the routines that always write); errors of the script.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "reports/preview/Report.h"
#include "reports/script/ReportScript.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

using reports::Report;
using reports::ReportScript;

class ReportScriptTest : public ::testing::Test {
  protected:
    ReportScriptTest() { test::startDemoUserSession(); }

    // Runs the script on an empty report and gives back its notes, one per value the script wrote.
    QStringList notesOf(const QString& source) {
        Report report(QStringLiteral("Prueba"));
        ReportScript script(source);
        EXPECT_TRUE(script.run(report)) << script.error().toStdString();
        return report.notes;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(ReportScriptTest, ReportOfPortfoliosPrintsWhatTheFunctionsAnswer) {
    Report report(QStringLiteral("Carteras"));
    report.addColumn(QStringLiteral("Cod_Cartera"), QStringLiteral("Cartera"), 10);
    report.addColumn(QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 30);
    report.addColumn(QStringLiteral("Moneda"), QStringLiteral("Moneda"), 10);
    report.addColumn(QStringLiteral("Decimales"), QStringLiteral("Decimales"), 8, reports::ColumnFormat::Number);
    report.setRowsFromSql(QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = 'CORDILLERA'"
                                         " AND Cod_Cartera IN ('VIDA01', 'PATRIM01') ORDER BY Cod_Cartera"));
    ReportScript script(QStringLiteral(R"JS(
        function OnRow(row) {
            var desc = Ref(""), cli = Ref(""), mon = Ref(""), pro = Ref(""), ok = Ref(false);
            Leer_Cartera("CORDILLERA", row.Cod_Cartera, desc, cli, mon, pro, ok);
            row.Descripcion = ok.value ? desc.value : "?";
            row.Moneda = mon.value;
            row.Decimales = decimales_moneda(mon.value, "28/06/2024");
        }
        Report.title = "Carteras de " + Nom_Instrumento("BRAIZ");
        Report.subtitles.push("Moneda nacional: " + MONEDA_NACIONAL());
        var clp = Ref(0), titulo = Ref(""), mensaje = Ref(""), ok = Ref(false);
        conversion_unidad_mon("UF", "CLP", "BC", new Date(2024, 5, 28), 100, clp, titulo, mensaje, ok);
        Report.notes.push("100 UF = " + clp.value.toFixed(2) + " CLP");
    )JS"));
    ASSERT_TRUE(script.run(report)) << script.error().toStdString();
    report.prepare();

    // Demo rows: VIDA01 "Reservas Técnicas Vida", PATRIM01 "Patrimonio Libre", both in CLP (0
    // decimals); BRAIZ is "Bienes Raíces"; the UF is 37.564,36 CLP on 28/06/2024.
    const auto& prepared = report.prepared();
    for (const char* text : {"Carteras de Bienes Raíces", "Moneda nacional: CLP", "Reservas Técnicas Vida",
                             "Patrimonio Libre", "100 UF = 3756436.00 CLP"}) {
        EXPECT_FALSE(prepared.pagesContaining(QString::fromUtf8(text)).isEmpty()) << text;
    }
    const core::MemTable& rows = report.rows();
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.at(0, QStringLiteral("Cod_Cartera")).asString(), QStringLiteral("PATRIM01"));
    EXPECT_EQ(rows.at(0, QStringLiteral("Descripcion")).asString(), QStringLiteral("Patrimonio Libre"));
    EXPECT_EQ(rows.at(1, QStringLiteral("Moneda")).asString(), QStringLiteral("CLP"));
    EXPECT_EQ(rows.at(1, QStringLiteral("Decimales")).asFloat(), 0.0);
}

TEST_F(ReportScriptTest, VarParametersComeBackOnlyWhenTheRoutineGivesThem) {
    const QStringList notes = notesOf(QStringLiteral(R"JS(
        function show(refs) { Report.notes.push(refs.map(function (r) { return String(r.value); }).join("|")); }

        var d = Ref("antes"), c = Ref("c"), m = Ref("m"), p = Ref("p"), r = Ref(null);
        Leer_Cartera("CORDILLERA", "NO_EXISTE", d, c, m, p, r);
        show([d, c, m, p, r]);

        var v = Ref(-1), t = Ref("t"), s = Ref("s"), ok = Ref(null);
        conversion_unidad_mon("XXX", "CLP", "BC", "28/06/2024", 100, v, t, s, ok);
        show([v, t, s, ok]);

        var g = Ref("antes"), gok = Ref(null);
        Leer_Codigo_General("ORIGEN", "NO_EXISTE", g, gok);
        show([g, gok]);
        Leer_Codigo_General_Tmp("ORIGEN", "NO_EXISTE", g, gok);
        show([g, gok]);
        Leer_Codigo_General("ORIGEN", "BCCH", g, gok);
        show([g, gok]);

        var div = Ref("13114"), dok = Ref(false);
        Division_Geografica_Padre(div, dok);
        show([div, dok]);
        var pais = Ref("CL"), pok = Ref(null);
        Division_Geografica_Padre(pais, pok);
        show([pais, pok]);
    )JS"));
    const QStringList expected = {
        "antes|c|m|p|null",             // unknown portfolio: nothing written, Result included
        "-1|t|s|null",                  // failed conversion: amount, texts and flag as they were
        "antes|null",                   // not found: left alone
        "|false",                       // the work copy's reader always writes back
        "Banco Central de Chile|true",  // found
        "131|true",                     // the commune's parent city
        "CL|null",                      // a country has no parent: the code stays
    };
    EXPECT_EQ(notes, expected);
}

// One call of each function the tests above leave out, with what it answers and writes back on
// the demo data.
TEST_F(ReportScriptTest, EveryOtherFunctionAnswersOnTheDemoData) {
    const QStringList notes = notesOf(QStringLiteral(R"JS(
        function show(result, refs) {
            Report.notes.push([String(result)].concat(refs.map(function (r) { return String(r.value); })).join("|"));
        }
        var a = Ref(""), b = Ref(""), c = Ref(""), d = Ref(""), e = Ref(""), f = Ref(""), g = Ref(""), ok = Ref(null);
        show(MyProc("x"), []);
        show(Leer_Identidad_Direccion("CORDILLERA", 1, a, b, c, ok), [a, b, c, ok]);
        var item = Ref(0), cargo = Ref("");
        show(Leer_Contacto("CORDILLERA", 1, "28/06/2024", "GG", 1, a, item, cargo), [a, item, cargo]);
        show(Determina_Cartera_Pid("CORDILLERA", 1), []);
        ok = Ref(null);
        show(Leer_Identidad("CORDILLERA", "J", a, b, c, d, ok), [a, b, c, d, ok]);
        show(transaccion_implica_Mem("CRF", "CARTERA"), []);
        var x = Ref(-1), y = Ref(-1);
        show(aperturaComparativoXJV_TQW("01/01/2024", "28/06/2024", x, y), [x, y]);
        show(cierreComparativoXJV_TQW("28/06/2024", x, y), [x, y]);
        var nodo = Ref("antes");
        show(Determina_Descripcion_nodo("INSTRUMENTO", "BB", "SVS", nodo), [nodo]);
        var geo = Ref("antes"), gok = Ref(null);
        show(Leer_Descripcion_Geo("13114", geo, gok), [geo, gok]);
        var viv = Ref(-1);
        show(Total_viviendas_cartera("28/06/2024", "VIDA01", viv), [viv]);
        show(valor_pte_grafico("VIDA01", "28/06/2024", 1, 0, true, false, 1), []);
        show(valor_pte_grafico_emisor("VIDA01", "28/06/2024", 1, 0, true, false, 1), []);
        var clas = Ref("antes");
        show(Busca_Descripcion_Clasificacion("INSTRUMENTO", 1, clas), [clas]);
        var t1 = Ref(0), t2 = Ref(0), t3 = Ref(0), t4 = Ref(0), mask = Ref("");
        show(com_imp_boleta_venta_rv("CLP", "CLP", "28/06/2024", 1000000, 5000, 950, 0, t1, t2, t3, t4, mask),
             [t1, t2, t3, t4, mask]);
        show(StrFormatoMin("BANCO DEL ESTADO", "P"), []);
        var eq = Ref("antes"), eok = Ref(null);
        show(Busca_Equivalencia_Mem("SVS", "EMISOR", "BCS", "28/06/2024", eq, eok), [eq, eok]);
        show(Obtiene_Nro_Cuenta("CORDILLERA", "CC", "BESTADO", "CLP", "28/06/2024"), []);
        ok = Ref(null);
        show(Datos_Nemotecnico("BEST-G", "28/06/2024", a, b, c, d, e, f, g, ok), [a, b, c, d, e, f, g, ok]);
    )JS"));
    const QStringList expected = {
        "undefined",
        "undefined|Compañía de Seguros de Vida Cordillera S.A.|Av. Apoquindo 3500, piso 12|Las Condes - "
        "Santiago|true",
        "undefined|Compañía de Seguros de Vida Cordillera S.A.|0|",
        "",
        "undefined|Compañía de Seguros de Vida Cordillera S.A.|Cordillera Vida||96812370-K|true",
        "false",
        "undefined|0|0",
        "undefined|0|0",
        "false|antes",
        "undefined|Las Condes|true",
        "undefined|1",
        "0",
        "0",
        "undefined|",
        "undefined|1000000|1000000|5000|950|###,###,###,##0",
        "Banco del estado",
        "undefined|antes|false",
        "",
        "undefined|***|***|***|***||||false",
    };
    EXPECT_EQ(notes, expected) << notes.join(u'\n').toStdString();
}

TEST_F(ReportScriptTest, FunctionNamesAreMatchedInAnyCase) {
    EXPECT_EQ(notesOf(QStringLiteral("Report.notes.push(MyFunc('a', 1), MYFUNC('b', 2), myfunc('c', 3),"
                                     " mYfUnC('d', 4), typeof MyProc('e'));")),
              QStringList({"true", "true", "true", "true", "undefined"}));
}

TEST_F(ReportScriptTest, EveryFunctionIsRegisteredUnderItsDeclaration) {
    ReportScript script;
    ASSERT_EQ(script.methods().size(), 28u);
    EXPECT_EQ(script.methods()[0].category, QStringLiteral("My functions"));
    EXPECT_EQ(script.methods()[2].category, QStringLiteral("My Functions"));
    const reports::ScriptMethod* chart = script.findMethod(QStringLiteral("VALOR_PTE_GRAFICO"));
    ASSERT_NE(chart, nullptr);
    // "chk_instrumento : Boolean: Double" still declares one Boolean: seven inputs in all.
    ASSERT_EQ(chart->declaration.parameters.size(), 7u);
    EXPECT_EQ(chart->declaration.parameters[5].type, reports::ScriptType::Boolean);
    EXPECT_EQ(chart->declaration.parameters[6].name, QStringLiteral("fAplicacion"));
    const reports::ScriptMethod* national = script.findMethod(QStringLiteral("moneda_nacional"));
    ASSERT_NE(national, nullptr);
    EXPECT_TRUE(national->declaration.parameters.empty());
    EXPECT_EQ(national->declaration.resultType, reports::ScriptType::String);
}

TEST_F(ReportScriptTest, ScriptErrorsAreReportedAndLeaveTheReportAlone) {
    struct Case {
        const char* source;
        const char* expected;  // in the error text
    };
    const Case cases[] = {
        {"Report.title = 'cambiado';\nNo_Existe(1);", "línea 2"},
        {"Report.title = 'cambiado'; No_Existe(1);", "No_Existe"},
        {"Nom_Instrumento();", "Nom_Instrumento: se esperaban 1 argumentos y llegaron 0"},
        {"decimales_moneda('CLP', 'ayer');", "decimales_moneda, argumento 2 (dFecha): se esperaba una fecha"},
        {"valor_pte_grafico('VIDA01', 45000, 'x', 0, false, false, 1);",
         "valor_pte_grafico, argumento 3 (fnodo_instrum): se esperaba un número"},
        {"Leer_Codigo_General('ORIGEN', 'BCCH', '', false);",
         "Leer_Codigo_General, argumento 3 (sDescripcion): es var"},
        {"Nom_Instrumento(Ref('BRAIZ'));", "no es var"},
        {"Report.title = 'cambiado'; var x = ;", "línea 1"},
        {"function OnRow(row) { if (row.Cod_Cartera == 'VIDA01') throw new Error('fila mala'); }", "fila 2"},
    };
    for (const Case& c : cases) {
        Report report(QStringLiteral("Prueba"));
        report.title = QStringLiteral("original");
        report.addColumn(QStringLiteral("Cod_Cartera"), QStringLiteral("Cartera"));
        report.setRowsFromSql(QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = 'CORDILLERA'"
                                             " AND Cod_Cartera IN ('VIDA01', 'PATRIM01') ORDER BY Cod_Cartera"));
        ReportScript script(QString::fromUtf8(c.source));
        EXPECT_FALSE(script.run(report)) << c.source;
        EXPECT_TRUE(script.error().contains(QString::fromUtf8(c.expected))) << script.error().toStdString();
        EXPECT_EQ(report.title, QStringLiteral("original")) << c.source;
        EXPECT_EQ(report.rows().fieldCount(), 1) << c.source;
    }
}

}  // namespace
