// unity-build: separate (a whole-output check with names of its own)
// Everything file B5 leaves, whole: every column of the rows its read step writes for the demo
// closings, the file and its as-written tables, and the error list of a read over damaged
// reference data. Worked from the program's output and checked against what the rules give; it
// keeps every output as it is while the read and write steps change their inner shape.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/b5/B5WriteStep.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/B4DemoClosing.h"
#include "circular1835/support/B5ForeignWorkRows.h"
#include "circular1835/support/FileRecords.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using Fin = generator::ReadOutcome::Fin;

namespace {

// A value as both database passes read it: a number by its value (ODBC may hand "3e+05" for
// 300000), anything else as stored, NULL as such.
QString valor(const core::Query& q, int c) {
    if (q.isNull(c))
        return u"null"_s;
    const QString s = q.asString(c);
    bool numero = false;
    const double x = s.toDouble(&numero);
    return numero ? QString::number(x, 'g', 15) : s;
}

// Every column of every row of the tables that the condition keeps, in a stable order.
QString filas(test::TestEnv& env, std::initializer_list<const char*> tablas, const QString& donde = {}) {
    QStringList out;
    for (const char* tabla : tablas) {
        out << u"["_s + QLatin1String(tabla) + u"]"_s;
        core::Query q = env.db().query();
        q.exec(u"SELECT * FROM "_s + QLatin1String(tabla) + donde);
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int c = 0; c < q.columnNames().size(); ++c)
                cols << q.columnNames().at(c).toUpper() + u"="_s + valor(q, c);
            rows << cols.join(u'|');
        }
        rows.sort();
        out << rows;
    }
    return out.join(u'\n');
}

QString delDia(const QString& fecha) {
    return u" WHERE FECHA_PROCESO = '"_s + fecha + u"'"_s;
}

// The as-written tables whole (they hold one file's rows).
QString escritas(test::TestEnv& env) {
    return filas(env, {"YQ_SUPER_B5_2", "YQ_SUPER_B5_3", "YQ_SUPER_B5_4", "YQ_SUPER_B5_5"});
}

QString errores(const generator::ErrorList& lista) {
    QStringList out;
    for (const auto& e : lista.rows())
        out << e.nemotecnico + u"|"_s + e.emisor + u"|"_s + e.instrumento + u"|"_s + e.serie + u"|"_s +
                   e.moduloError;
    return out.join(u'\n');
}

// A generator window's read step over VIDA01 at the date, as the user starts it.
template <class Window>
QString leeDelDia(Window& w, const QString& fecha) {
    w.opcionesLectura.muestraErrores = [] {};
    w.opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(fecha);
    w.BtnLecturaClick();
    DM_Global_Var().bCierre = false;
    EXPECT_EQ(w.ultimaLectura.fin, Fin::Terminado) << w.windowTitle().toStdString();
    return errores(w.T_Paradox);
}

QString archivo(TFrmGeneracionb5& w, test::TestEnv& env, const QTemporaryDir& dir) {
    w.DirectoryEdit1->setText(dir.path());
    w.BtnGeneraClick();
    EXPECT_TRUE(w.ultimaEscritura.ok) << env.ui().lastMessage().text.toStdString();
    return test::fileRecords(w.ultimaEscritura.archivo).join(u'\n');
}

void comparaPorLineas(const QString& obtenido, const char* esperado) {
    const QStringList a = obtenido.split(u'\n'), b = QString::fromUtf8(esperado).split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << "line " << i;
}

#include "B5WholeOutput_expected.inc"

TEST(B5WholeOutput, TheFirstDemoClosingRowsFileAndTables) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    { test::B1DemoClosing b1(env); }
    {
        test::B2DemoClosing b2(env);
        b2.read();
    }
    {
        test::B4DemoClosing b4;
        b4.read();
    }
    env.ui().clear();
    TFrmGeneracionb5 w;
    env.ui().answerQuestion(true);
    const QString fallos = leeDelDia(w, u"28/06/2024"_s);
    QTemporaryDir dir;
    const QString salida =
        u"<errors>\n"_s + fallos + u"\n<rows>\n"_s +
        filas(env, {"YQ_SUP_1835_B5_2", "YQ_SUP_1835_B5_3", "YQ_SUP_1835_B5_4"}, delDia(u"2024-06-28"_s)) +
        u"\n<file>\n"_s + archivo(w, env, dir) + u"\n<as written>\n"_s + escritas(env);
    comparaPorLineas(salida, kPrimerCierre);
}

TEST(B5WholeOutput, TheFullDemoClosingRowsFileAndTables) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    const QString fecha = u"27/02/2026"_s;
    {
        TFrmGeneracionb1 b1;
        env.ui().answerQuestion(true);
        leeDelDia(b1, fecha);
    }
    {
        TFrmGeneracionb2 b2;
        leeDelDia(b2, fecha);
    }
    {
        TFrmgeneracionb4 b4;
        leeDelDia(b4, fecha);
    }
    TFrmGeneracionb5 w;
    const QString fallos = leeDelDia(w, fecha);
    QTemporaryDir dir;
    const QString salida =
        u"<errors>\n"_s + fallos + u"\n<rows>\n"_s +
        filas(env, {"YQ_SUP_1835_B5_2", "YQ_SUP_1835_B5_3", "YQ_SUP_1835_B5_4"}, delDia(u"2026-02-27"_s)) +
        u"\n<file>\n"_s + archivo(w, env, dir) + u"\n<as written>\n"_s + escritas(env);
    comparaPorLineas(salida, kCierreCompleto);
}

// The read over the foreign work rows of 30 January 2026 with reference data damaged: what it keeps
// and its error list, in order.
TEST(B5WholeOutput, DamagedReferenceDataGivesItsErrorRowsInOrder) {
    const struct {
        const char* caso;
        std::vector<const char*> danos;
        const char* esperado;
    } casos[] = {
        {"no market row", {"DELETE FROM YQ_RES_MERCADO WHERE Folio_Interno = '90301'"}, kSinMercado},
        {"no ISIN or CUSIP",
         {"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto IN ('ISIN', 'CUSIP')"},
         kSinIsin},
        {"no names",
         {"UPDATE YQ_SYS_IDENTIDAD SET Razon_social_pat = NULL, Nombre_Fanta_Mat = NULL"
          " WHERE Codigo_Identidad IN ('USTREASURY', 'VANGUARD')"},
         kSinNombres},
        {"no portfolio group",
         {"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA' AND Codigo_Clasif = 'GRUPO'"},
         kSinGrupo},
        {"no presence, no country code",
         {"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'VTI' AND Codigo_Clasif = 'PRESBURSA'",
          "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'PAISES'"},
         kSinPresenciaNiPais},
        {"no instrument codes", {"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'B5'"}, kSinTipoB5},
    };
    for (const auto& c : casos) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        for (const char* sql : test::kB5ForeignWorkRows)
            env.exec(QString::fromUtf8(sql));
        for (const char* sql : c.danos)
            env.exec(QString::fromUtf8(sql));
        generator::ErrorList lista;
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2026, 1, 30);
        generator::ReadOptions op;
        op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        const auto out = circular1835::b5::ejecutaLecturaB5(form, {}, lista, op);
        DM_Global_Var().bCierre = false;
        EXPECT_EQ(out.fin, Fin::Terminado) << c.caso;
        const QString salida = errores(lista) + u"\n<rows>\n"_s +
                               filas(env, {"YQ_SUP_1835_B5_2", "YQ_SUP_1835_B5_3"}, delDia(u"2026-01-30"_s));
        SCOPED_TRACE(c.caso);
        comparaPorLineas(salida, c.esperado);
    }
}

}  // namespace

namespace {

// A read of the foreign work rows with the Treasury note held twice: a second purchase, folio
// 90302, a copy of the first; the SQL statements damage the reference data before it.
QString leeNotaDosVeces(std::initializer_list<const char*> danos, QString& salida) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    for (const char* sql : test::kB5ForeignWorkRows)
        env.exec(QString::fromUtf8(sql));
    for (const char* tabla : {"YQ_TRA_OMD", "YQ_TRA_OMD_DET_RF", "YQ_RES_MERCADO", "YQ_SUP_1835_B1"}) {
        const QString t = QLatin1String(tabla);
        env.exec(u"CREATE TEMP TABLE copia AS SELECT * FROM "_s + t + u" WHERE Folio_Interno = '90301'"_s);
        env.exec(u"UPDATE copia SET Folio_Interno = '90302'"_s);
        env.exec(u"INSERT INTO "_s + t + u" SELECT * FROM copia"_s);
        env.exec(u"DROP TABLE copia"_s);
    }
    for (const char* sql : danos)
        env.exec(QString::fromUtf8(sql));
    generator::ErrorList lista;
    generator::Inputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = core::EncodeDate(2026, 1, 30);
    generator::ReadOptions op;
    op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    EXPECT_EQ(circular1835::b5::ejecutaLecturaB5(form, {}, lista, op).fin, Fin::Terminado);
    DM_Global_Var().bCierre = false;
    salida = filas(env, {"YQ_SUP_1835_B5_2"}, delDia(u"2026-01-30"_s) + u" ORDER BY FOLIO_INTERNO"_s);
    return errores(lista);
}

}  // namespace

// Two holdings of one series under one motive: each gets the equity effect, and without a group
// for the portfolio each gets its own error row and is left out.
TEST(B5WholeOutput, EveryHoldingOfASeriesGetsItsEquityEffectOrItsErrorRow) {
    QString filasDeuda;
    EXPECT_EQ(leeNotaDosVeces({}, filasDeuda), QString());
    const QStringList deuda = filasDeuda.split(u'\n').filter(u"FOLIO_INTERNO=9030"_s);
    ASSERT_EQ(deuda.size(), 2);
    for (const QString& fila : deuda)
        EXPECT_TRUE(fila.endsWith(u"|EFECTO_PATRIMONIO=SI"_s)) << fila.toStdString();

    const QString sinGrupo = leeNotaDosVeces(
        {"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA' AND Codigo_Clasif = 'GRUPO'"}, filasDeuda);
    const QString errorNota =
        u"UST4.25-34|USTREASURY|BEXT|4.25-34| Clasificacion Cartera (GRUPO)  : No Existe "
        u"Clasificacion de cartera :VIDA01"_s;
    EXPECT_EQ(sinGrupo.split(u'\n').count(errorNota), 2) << sinGrupo.toStdString();
    EXPECT_FALSE(filasDeuda.contains(u"FOLIO_INTERNO=9030"_s));
}

// Two purchases of the note share what the series and the portfolio give, and nothing else: a
// second purchase maturing on 30/01/2030 is 48 months from the closing (the first, 15/05/2034,
// 99.5 months: 100); one under motive "EE" is reported by that method at cost while the first
// stays at fair value; an error row of the series is written for each purchase.
TEST(B5WholeOutput, PurchasesOfOneSeriesShareOnlyWhatTheSeriesGives) {
    const QString sinIsin =
        u"UST4.25-34|USTREASURY|BEXT|4.25-34| Equivalencia(SVS-1835):  : No existe Equivalencia(ISIN - "
        u"CUSIP),"
        u"Nemotecnico :UST4.25-34"_s;
    const QString sinTipoB5 =
        u"UST4.25-34|USTREASURY|BEXT|4.25-34| Equivalencia(SVS-1835):  : No existe Equivalencia(\"B5\") Para "
        u"Instrumento :BEXT"_s;
    const struct {
        const char* caso;
        const char* dano;
        std::vector<QString> primera, segunda;  // what each row holds; none of either: no rows
        QString error;
    } casos[] = {
        {"maturity",
         "UPDATE YQ_SUP_1835_B1 SET FECHA_VENCIMIENTO = '2030-01-30' WHERE Folio_interno = '90302'",
         {u"|FECHA_VENCIMIENTO=2034-05-15|"_s, u"|PLAZO_AL_VCTO=100|"_s},
         {u"|FECHA_VENCIMIENTO=2030-01-30|"_s, u"|PLAZO_AL_VCTO=48|"_s},
         {}},
        {"motive",
         "UPDATE YQ_RES_MERCADO SET Motivo_Inv = 'EE' WHERE Folio_Interno = '90302'",
         {u"|METOD_CLASIF_VALORIZ_EEFF=VR|"_s, u"|CRITERIO_VALORIZACION=VR|"_s},
         {u"|METOD_CLASIF_VALORIZ_EEFF=EE|"_s, u"|CRITERIO_VALORIZACION=CA|"_s},
         {}},
        {"no ISIN",
         "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto IN ('ISIN', 'CUSIP')",
         {u"|ISIN_CUSIP=UST4.25-34|"_s},
         {u"|ISIN_CUSIP=UST4.25-34|"_s},
         sinIsin},
        {"no instrument code", "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'B5'", {}, {}, sinTipoB5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString filasDeuda;
        const QString lista = leeNotaDosVeces({c.dano}, filasDeuda);
        if (c.error.isEmpty())
            EXPECT_EQ(lista, QString());
        else
            EXPECT_EQ(lista.split(u'\n').count(c.error), 2) << lista.toStdString();
        const QStringList deuda = filasDeuda.split(u'\n').filter(u"FOLIO_INTERNO=9030"_s);
        if (c.primera.empty()) {
            EXPECT_TRUE(deuda.isEmpty()) << filasDeuda.toStdString();
            continue;
        }
        ASSERT_EQ(deuda.size(), 2);
        for (const QString& parte : c.primera)
            EXPECT_TRUE(deuda[0].contains(u"FOLIO_INTERNO=90301|"_s) && deuda[0].contains(parte))
                << parte.toStdString() << "\n"
                << deuda[0].toStdString();
        for (const QString& parte : c.segunda)
            EXPECT_TRUE(deuda[1].contains(u"FOLIO_INTERNO=90302|"_s) && deuda[1].contains(parte))
                << parte.toStdString() << "\n"
                << deuda[1].toStdString();
    }
}
