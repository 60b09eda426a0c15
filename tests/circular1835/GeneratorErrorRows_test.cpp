// What the generator windows list in their error list when a step cannot finish: a value too wide
// for its fixed-width field (the file is not generated and each such row is listed under its
// holding), and a database failure of a read step, listed under no holding unless one was being
// derived.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b8_b11/TFrmGeneracionb10.h"
#include "circular1835/support/AutomaticRunDemo.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B3DemoClosing.h"
#include "generator/GeneratorWindow.h"
#include "support/DemoCopies.h"
#include "support/FaultInjection.h"
#include "support/ProgressWindows.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every row of the demo that names the operation folio 'from' names 'to' instead.
void renameFolio(test::TestEnv& env, const QString& from, const QString& to) {
    core::Query tables = env.db().query();
    tables.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
    QStringList names;
    while (tables.next())
        names << tables.asString(0);
    for (const QString& table : names) {
        core::Query info = env.db().query();
        info.exec(u"PRAGMA table_info("_s + table + u')');
        QStringList columns;
        while (info.next())
            if (test::demo_copies::namesACopy(info.asString(1)) && !test::demo_copies::isRole(info.asString(1)))
                columns << info.asString(1);
        for (const QString& column : columns)
            env.db().execute(u"UPDATE "_s + table + u" SET "_s + column + u" = :to WHERE "_s + column + u" = :from"_s,
                             {{u":to"_s, to}, {u":from"_s, from}});
    }
}

// Holds the case's windows while it runs.
struct Windows {
    std::unique_ptr<test::B1DemoClosing> b1;
    std::unique_ptr<test::B3DemoClosing> b3;
    std::unique_ptr<TFrmGeneracionb10> b9b10;
};

struct WideCase {
    const char* name;
    std::function<void(test::TestEnv&)> before;  // widens a value of the demo's own rows
    // Reads the demo closing and returns the window whose step then writes.
    std::function<generator::GeneratorWindow&(test::TestEnv&, Windows&)> read;
    QString widen;  // or makes one value of the work rows too wide for its field
    std::function<void(generator::GeneratorWindow&)> write;
    QStringList files;  // patterns of the files the step does not generate
    QString ticker;     // the holding of the listed row
    QStringList said;   // what the listed row's error says
};

TEST(GeneratorErrorRows, AValueTooWideForItsFieldListsItsHoldingAndWritesNoFile) {
    const WideCase cases[] = {
        {"B1: the demo folio 8506 as 10000008506",
         [](test::TestEnv& env) { renameFolio(env, u"8506"_s, u"10000008506"_s); },
         [](test::TestEnv& env, Windows& w) -> generator::GeneratorWindow& {
             w.b1 = std::make_unique<test::B1DemoClosing>(env);
             return *w.b1->window;
         },
         QString(),
         [](generator::GeneratorWindow& w) { static_cast<TFrmGeneracionb1&>(w).BtnGeneraClick(); },
         {u"I240628?.TXT"_s},
         u"LE-8506"_s,
         {u"Folio 10000008506 ítem 1"_s, u"folio_operacion (posición 5, largo 10)"_s}},
        {"B3: a final value of 16 digits",
         {},
         [](test::TestEnv& env, Windows& w) -> generator::GeneratorWindow& {
             w.b3 = std::make_unique<test::B3DemoClosing>(env);
             w.b3->read();
             return *w.b3->window;
         },
         u"UPDATE YQ_SUP_1835_B3 SET VALOR_FINAL = 1234567890123456 WHERE Nemotecnico ="
         " (SELECT MIN(Nemotecnico) FROM YQ_SUP_1835_B3)"_s,
         [](generator::GeneratorWindow& w) { static_cast<TFrmGeneracionb3&>(w).BtnGeneraClick(); },
         {u"F240628?.TXT"_s},
         QString(),  // the first ticker of the work rows, read below
         {u"VALOR_FINAL (posición 154, largo 12)"_s}},
        // Files B9 and B10 are written by their read step, together or not at all.
        {"B9 and B10: an issuer's tax number of ten digits",
         {},
         [](test::TestEnv& env, Windows& w) -> generator::GeneratorWindow& {
             w.b1 = std::make_unique<test::B1DemoClosing>(env);
             w.b9b10 = std::make_unique<TFrmGeneracionb10>();
             w.b9b10->Combo_Cartera->setEditText(u"VIDA01"_s);
             w.b9b10->Fecha_Proceso->setText(u"28/06/2024"_s);
             w.b9b10->Ed_FechaInicial->setText(u"01/06/2024"_s);
             w.b9b10->Chk_MHCleas->setChecked(true);
             return *w.b9b10;
         },
         u"UPDATE YQ_SUP_1835_B1 SET Rut_Txt = '1234567890' WHERE Nemotecnico = 'BCMPC-H'"_s,
         [](generator::GeneratorWindow& w) { static_cast<TFrmGeneracionb10&>(w).BtnGeneraClick(); },
         {u"D240628?.TXT"_s},  // and file B10, published with it, is left as it was
         u"BCMPC-H"_s,
         {u"RUT_DEL_EMISOR (posición 2, largo 9)"_s}},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        if (c.before)
            c.before(env);
        Windows windows;
        generator::GeneratorWindow& window = c.read(env, windows);
        if (!c.widen.isEmpty())
            env.db().execute(c.widen);
        QString ticker = c.ticker;
        if (ticker.isEmpty()) {
            core::Query q = env.db().query();
            q.exec(u"SELECT MIN(Nemotecnico) FROM YQ_SUP_1835_B3"_s);
            ASSERT_TRUE(q.next());
            ticker = q.asString(0).trimmed();
        }
        QTemporaryDir dir;
        window.DirectoryEdit1->setText(dir.path());
        env.ui().clear();
        c.write(window);

        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        // Each file not generated is named, by itself.
        QStringList errors;
        for (const auto& m : env.ui().messages())
            errors << m.text;
        for (const QString& file : c.files) {
            const QRegularExpression said(u"(^|\\n)No se generó el archivo "_s +
                                          QRegularExpression::wildcardToRegularExpression(
                                              file, QRegularExpression::UnanchoredWildcardConversion) +
                                          u"($|;|\\n)"_s);
            EXPECT_TRUE(errors.join(u'\n').contains(said)) << file.toStdString() << "\n"
                                                           << errors.join(u'\n').toStdString();
        }
        // The holding's row in the window's list names it and the field.
        const auto& rows = window.T_Paradox.rows();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const generator::ErrorRow& r) {
            return r.error.contains(c.said.last());
        });
        ASSERT_NE(row, rows.end()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(row->nemotecnico, ticker);
        for (const QString& words : c.said)
            EXPECT_TRUE(row->error.contains(words)) << row->error.toStdString();
    }
}

// The automatic run lists the rows of a write step that did not end under its file's prefix.
TEST(GeneratorErrorRows, TheAutomaticRunListsTheRowsOfAFileItDidNotGenerate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    renameFolio(env, u"8506"_s, u"10000008506"_s);
    test::startConsolidatedDemoRun(env);
    QTemporaryDir dir;
    TFrmProcesoAutomatico1835 window;
    window.muestraErrores = [] {};
    test::chooseConsolidatedDemoClosing(window);
    window.DirectoryEdit1->setText(dir.path());
    for (int i = 0; i < window.ListaInformes->count(); ++i)
        window.ListaInformes->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    window.Boton_EjecutarClick();
    test::closeProgressWindows();

    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Fallido, no se generaron: Archivo B1"_s);
    const auto& rows = window.T_Errores;
    const auto row = std::find_if(rows.begin(), rows.end(), [](const generator::ErrorRow& r) {
        return r.modulo.startsWith(u"B1: I240628"_s);
    });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->nemotecnico, u"LE-8506"_s);
    EXPECT_TRUE(row->error.contains(u"Folio 10000008506 ítem 1"_s)) << row->error.toStdString();
}

// A database failure of a read step before it reads a holding names none: the rows of the earlier
// run are gone, and so is the holding they named.
TEST(GeneratorErrorRows, AReadStepsDatabaseFailureOfNoHoldingLeavesTheHoldingEmpty) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ASSERT_FALSE(demo.window->T_Paradox.empty());
    ASSERT_FALSE(demo.window->T_Paradox.rows().front().nemotecnico.isEmpty());
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B1"_s, 1, u"DELETE"_s));
    env.ui().answerQuestion(true);  // the work rows of the date are replaced
    env.ui().answerQuestion(true);  // no projection exists: go on
    demo.window->BtnLecturaClick();
    DM_Global_Var().bCierre = false;

    const auto& rows = demo.window->T_Paradox.rows();
    ASSERT_EQ(rows.size(), 1u);
    const generator::ErrorRow& row = rows.front();
    EXPECT_TRUE(row.error.contains(test::kInjectedFault)) << row.error.toStdString();
    EXPECT_EQ(row.nemotecnico + row.emisor + row.instrumento + row.serie, QString());
}

}  // namespace
