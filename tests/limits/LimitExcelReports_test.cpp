// The four workbooks of the stored limit results of a date, read back from the files written: a
// small set of results of two processes whose figures are worked out by hand below; a date that has
// results of one kind only; a text that is no date; and a limit whose base is not single.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include "../reports/ExportFixture_test.h"
#include "../reports/WorkbookReader_test.h"
#include "limits/LimitExcelExports.h"
#include "limits/MenuEntries.h"
#include "limits/TfrmGeneraExcelInformesLimites.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kJunio = core::EncodeDate(2024, 6, 28);

// Results of 28/06/2024 of the processes P1 ("Proceso Uno") and P2 ("Proceso Dos"), and of
// 31/07/2024 one joint limit stored under two portfolio labels with different bases.
const char* const kFixture =
    "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'P1', 'Proceso Uno');"
    "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'P2', 'Proceso Dos');"
    "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Fecha_Desde) VALUES ('GBC', 'Bonos Banco Central', '2024-01-01');"
    "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Fecha_Desde) VALUES ('GDP', 'Depósitos a plazo', '2024-01-01');"
    "INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Descripcion, Tipo_Limite, Porcentaje, Fecha_Desde) VALUES"
    " ('P1', 'LI1', 'Bonos estatales', 'INSTRUMENT', 40, '2024-01-01'),"
    " ('P1', 'LI2', 'Depósitos', 'INSTRUMENT', 30, '2024-01-01'),"
    " ('P2', 'LP1', 'Estatales P2', 'INSTRUMENT', 25, '2024-01-01'),"
    " ('P1', 'LC1', 'Conjunto renta fija', 'CONJUNTO', 50, '2024-01-01'),"
    " ('P1', 'LC2', 'Conjunto por emisor', 'CONJUNTO', 10, '2024-01-01'),"
    " ('P1', 'LE1', 'Emisión por serie', 'EMISION', 20, '2024-01-01');"
    "INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, Emisor,"
    " Series_Inscritas, Porcentaje, Valor_Pte_Cartera, Maximo_Permitido) VALUES"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LI1', 'INSTRUMENT', ' ', NULL, 40, 600, 400),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LI2', 'INSTRUMENT', ' ', NULL, 30, 400, 300),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P2', 'LP1', 'INSTRUMENT', ' ', NULL, 25, 100, 25),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LC1', 'CONJUNTO', ' ', NULL, 50, 300, 500),"
    " ('CIA', 'VIDA', '2024-06-28', 'P1', 'LC1', 'CONJUNTO', NULL, NULL, 50, 100, 500),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LC2', 'CONJUNTO', 'BSANT', NULL, 10, 80, 100),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LC2', 'CONJUNTO', 'BCHILE', NULL, 10, 50, 100),"
    " ('CIA', 'CONSOLIDA', '2024-06-28', 'P1', 'LE1', 'EMISION', 'BCHILE', 'SERIE-A', 20, 3000, 2000),"
    " ('CIA', 'CONSOLIDA', '2024-07-31', 'P1', 'LI1', 'INSTRUMENT', ' ', NULL, 40, 10, 400),"
    " ('CIA', 'CONSOLIDA', '2024-07-31', 'P1', 'LC1', 'CONJUNTO', ' ', NULL, 50, 300, 500),"
    " ('CIA', 'VIDA', '2024-07-31', 'P1', 'LC1', 'CONJUNTO', ' ', NULL, 50, 100, 800);"
    "INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Codigo_RtPr, Emisor,"
    " Nemotecnico, Moneda_Instrum, Valor_Nominal, Valor_Pte_MC_Cpa) VALUES"
    " ('CIA', 'VIDA01', 'P1', '2024-06-28', 'LI1', 'GBC', 'BCCH', 'BCU0300', 'UF', 10, 250),"
    " ('CIA', 'PATR01', 'P1', '2024-06-28', 'LI1', 'GBC', 'BCCH', 'BCU0500', 'UF', 10, 350),"
    " ('CIA', 'VIDA01', 'P1', '2024-06-28', 'LI2', 'GDP', 'BSANT', 'FNSAN', 'CLP', 10, 400),"
    " ('CIA', 'VIDA01', 'P2', '2024-06-28', 'LP1', 'GBC', 'BCCH', 'BCU0300', 'UF', 10, 100),"
    " ('CIA', 'VIDA01', 'P1', '2024-06-28', 'LE1', 'GBC', 'BCHILE', 'BCHI-A1', 'UF', 1500, 0),"
    " ('CIA', 'PATR01', 'P1', '2024-06-28', 'LE1', 'GBC', 'BCHILE', 'BCHI-A1', 'UF', 500, 0),"
    " ('CIA', 'VIDA01', 'P1', '2024-06-28', 'LE1', 'GBC', 'BCHILE', 'BCHI-A2', 'UF', 1000, 0),"
    " ('CIA', 'VIDA01', 'P1', '2024-07-31', 'LI1', 'GBC', 'BCCH', 'BCU0300', 'UF', 10, 10);";

// A sheet's column labels (its first row after the title) and its rows, as texts.
struct SheetRows {
    QStringList labels;
    QList<QStringList> rows;
};

SheetRows readRows(const QString& file) {
    const exports_test::Sheet sheet = exports_test::ReadSheet(file);
    auto ref = [](int column, int row) { return QString(QChar(u'A' + column)) + QString::number(row); };
    SheetRows read;
    for (int c = 0; sheet.at(ref(c, 8)).kind != u"none"_s; ++c) read.labels << sheet.text(ref(c, 8));
    for (int r = 9; sheet.at(ref(0, r)).kind != u"none"_s; ++r) {
        QStringList row;
        for (int c = 0; c < read.labels.size(); ++c) row << sheet.text(ref(c, r));
        read.rows << row;
    }
    return read;
}

double number(const QString& text) { return text.toDouble(); }

class LimitExcelReports : public exports_test::ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        env.exec(QString::fromUtf8(kFixture));
    }
};

}  // namespace

TEST_F(LimitExcelReports, TheFourWorkbooksOfADate) {
    TfrmGeneraExcelInformesLimites form;
    EXPECT_EQ(form.windowTitle(), u"Genera Excel Infomes Limites"_s);
    ASSERT_EQ(form.edFecha_proceso->count(), 2);
    EXPECT_EQ(form.edFecha_proceso->itemText(0), u"31/07/2024"_s);  // newest first
    EXPECT_EQ(form.edFecha_proceso->itemText(1), u"28/06/2024"_s);

    session::reg::fill(form, u"edFecha_proceso"_s, u"28/06/2024"_s);
    EXPECT_TRUE(form.btnGenerarExcelClick());
    EXPECT_EQ(form.lblEstado->text(), u"Listo"_s);
    EXPECT_TRUE(form.btnGenerarExcel->isEnabled());
    ASSERT_EQ(opener.opened().size(), 4);
    const QString fecha = QString::number(kJunio);

    // By instrument: each limit's positions over all the positions of its process's instrument
    // limits. P1: 250 + 350 = 600 of 600 + 400 = 1000, 60 %; 400 of 1000, 40 %. P2: 100 of 100.
    const SheetRows instrumento = readRows(opener.opened()[0]);
    EXPECT_EQ(exports_test::ReadSheet(opener.opened()[0]).text(u"A7"_s), u"LIMITES POR INSTRUMENTO AL: 28/06/2024"_s);
    EXPECT_EQ(instrumento.labels, (QStringList{u"FECHA_PROCESO"_s, u"TIPO_LIMITE"_s, u"Descripcion_Proceso"_s, u"LIMITE"_s,
                                               u"Codigo_Grupo"_s, u"Grupo_Instrumentos"_s, u"VALOR_PTE_CARTERA"_s,
                                               u"Porcentaje"_s, u"Limite"_s}));
    ASSERT_EQ(instrumento.rows.size(), 3);
    EXPECT_EQ(instrumento.rows[0], (QStringList{fecha, u"INSTRUMENT"_s, u"Proceso Dos"_s, u"Estatales P2"_s, u"GBC"_s,
                                                u"Bonos Banco Central"_s, u"100"_s, u"100"_s, u"25"_s}));
    EXPECT_EQ(instrumento.rows[1], (QStringList{fecha, u"INSTRUMENT"_s, u"Proceso Uno"_s, u"Bonos estatales"_s, u"GBC"_s,
                                                u"Bonos Banco Central"_s, u"600"_s, u"60"_s, u"40"_s}));
    EXPECT_EQ(instrumento.rows[2], (QStringList{fecha, u"INSTRUMENT"_s, u"Proceso Uno"_s, u"Depósitos"_s, u"GDP"_s,
                                                u"Depósitos a plazo"_s, u"400"_s, u"40"_s, u"30"_s}));

    // Joint without issuer: both portfolio labels, 300 + 100, over the base 500 x 100 / 50 = 1000.
    const SheetRows conjunto = readRows(opener.opened()[1]);
    EXPECT_EQ(conjunto.labels, (QStringList{u"FECHA_PROCESO"_s, u"TIPO_LIMITE"_s, u"CODIGO_LIMITE"_s, u"Descripcion_Proceso"_s,
                                            u"LIMITE"_s, u"VALOR_PTE_CARTERA"_s, u"Porcentaje"_s, u"LIMITE_PORC"_s}));
    ASSERT_EQ(conjunto.rows.size(), 1);
    EXPECT_EQ(conjunto.rows[0], (QStringList{fecha, u"LIMITE CONJUNTOS INSTRUMENTO"_s, u"LC1"_s, u"Proceso Uno"_s,
                                             u"Conjunto renta fija"_s, u"400"_s, u"40"_s, u"50"_s}));

    // Joint per issuer, by issuer: base 100 x 100 / 10 = 1000 each.
    const SheetRows emisor = readRows(opener.opened()[2]);
    EXPECT_EQ(emisor.labels[5], u"EMISOR"_s);
    ASSERT_EQ(emisor.rows.size(), 2);
    EXPECT_EQ(emisor.rows[0], (QStringList{fecha, u"LIMITE CONJUNTO EMISOR INSTRUMENTO"_s, u"LC2"_s, u"Proceso Uno"_s,
                                           u"Conjunto por emisor"_s, u"BCHILE"_s, u"50"_s, u"5"_s, u"10"_s}));
    EXPECT_EQ(emisor.rows[1][5], u"BSANT"_s);
    EXPECT_DOUBLE_EQ(number(emisor.rows[1][7]), 8);

    // Issue per ticker: the size 2000 x 100 / 20 = 10000; BCHI-A1 1500 + 500, 20 %.
    const SheetRows emision = readRows(opener.opened()[3]);
    EXPECT_EQ(emision.labels, (QStringList{u"FECHA_PROCESO"_s, u"TIPO_LIMITE"_s, u"PROCESO"_s, u"Descripcion_Proceso"_s,
                                           u"LIMITE"_s, u"nemotecnico"_s, u"serie"_s, u"VALOR_NOMINAL"_s, u"EMISION_SERIE"_s,
                                           u"MONEDA_INSTRUM"_s, u"PORCENTAJE_EMISION_SERIE"_s, u"Porc_Limite"_s}));
    ASSERT_EQ(emision.rows.size(), 2);
    EXPECT_EQ(emision.rows[0], (QStringList{fecha, u"EMISION"_s, u"P1"_s, u"Proceso Uno"_s, u"Emisión por serie"_s,
                                            u"BCHI-A1"_s, u"SERIE-A"_s, u"2000"_s, u"10000"_s, u"UF"_s, u"20"_s, u"20"_s}));
    EXPECT_EQ(emision.rows[1][5], u"BCHI-A2"_s);
    EXPECT_DOUBLE_EQ(number(emision.rows[1][10]), 10);
}

TEST_F(LimitExcelReports, NamesOfTheWorkbooks) {
    const QString h = QString::number(session::RunId());
    EXPECT_EQ(limits::limitExcelFileName(limits::LimitExcelExport::ConjuntoEmisor, kJunio),
              u"LIMITE_CONJUNTO_EMISOR_INSTRUMENTO_28-06-2024_"_s + h);
    EXPECT_EQ(limits::limitExcelTitle(limits::LimitExcelExport::EmisionNemotecnico, kJunio),
              u"LIMITE EMISION NEMOTECNICO AL: 28/06/2024"_s);
    // Without the workbook library the sheets are named after their name part.
    DM_Global_Var().bExiste_Dll = false;
    writeSettings("[Excel]\r\nConsulta=0\r\nGeneraExcel=1\r\n");
    TfrmGeneraExcelInformesLimites form;
    session::reg::fill(form, u"edFecha_proceso"_s, u"28/06/2024"_s);
    ASSERT_TRUE(form.btnGenerarExcelClick());
    ASSERT_EQ(opener.opened().size(), 4);
    EXPECT_EQ(QFileInfo(opener.opened()[0]).fileName(), u"LIMITES_POR_INSTRUMENTO_28-06-2024_"_s + h + u"102030.Html"_s);
}

TEST_F(LimitExcelReports, ADateWithResultsOfOneKindAndATextThatIsNoDate) {
    env.exec(u"DELETE FROM YQ_SUP_251 WHERE Fecha_Proceso = '2024-07-31' AND Codigo_Limite = 'LC1'"_s);
    TfrmGeneraExcelInformesLimites form;
    for (const QString& text : {QString(), u"AB/CD/EFGH"_s, u"31/02/2024"_s}) {
        session::reg::fill(form, u"edFecha_proceso"_s, text);
        EXPECT_FALSE(form.btnGenerarExcelClick());
        EXPECT_TRUE(opener.opened().isEmpty());
        EXPECT_TRUE(env.ui().messages().isEmpty());
        EXPECT_EQ(form.lblEstado->text(), QString());
    }
    session::reg::fill(form, u"edFecha_proceso"_s, u"31/07/2024"_s);
    EXPECT_TRUE(form.btnGenerarExcelClick());
    ASSERT_EQ(opener.opened().size(), 4);
    EXPECT_EQ(readRows(opener.opened()[0]).rows.size(), 1);
    for (int i = 1; i < 4; ++i) {
        const SheetRows empty = readRows(opener.opened()[i]);
        EXPECT_FALSE(empty.labels.isEmpty());
        EXPECT_TRUE(empty.rows.isEmpty()) << i;
    }
}

TEST_F(LimitExcelReports, AFailedExportStopsTheRestAndIsNeverReady) {
    struct Case {
        const char* name;
        const char* fecha;
        std::function<void()> fault;
        int written;  // workbooks written before the failure
        bool databaseError;  // else the workbook that could not be written is told, once
    };
    const Case cases[] = {
        // 28/06/2024 has four good exports: the first one that cannot be written ends the run.
        {"a workbook that cannot be written", "28/06/2024", [&] {
             QFile plainFile(path(u"lleno"_s));
             ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
             DM_Variables_Menu().sDirExcel = path(u"lleno/"_s);
         }, 0, false},
        // 31/07/2024: the joint limit's two portfolio labels give the bases 1000 and 1600.
        {"two bases of one limit", "31/07/2024", [] {}, 1, true},
        {"the database fails", "31/07/2024",
         [&] { test::inject(env, test::Fault::renameColumn(u"YQ_SUP_251_RTPR"_s, u"Descripcion"_s)); }, 0, true},
    };
    for (const Case& c : cases) {
        DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
        c.fault();
        env.ui().clear();
        TfrmGeneraExcelInformesLimites form;
        const int before = static_cast<int>(opener.opened().size());
        session::reg::fill(form, u"edFecha_proceso"_s, QString::fromLatin1(c.fecha));
        EXPECT_FALSE(form.btnGenerarExcelClick()) << c.name;
        EXPECT_EQ(opener.opened().size() - before, c.written) << c.name;
        if (c.databaseError) {
            EXPECT_GT(test::databaseErrorBoxes(env), 0) << c.name;
        } else {
            EXPECT_EQ(test::databaseErrorBoxes(env), 0) << c.name;
            ASSERT_EQ(env.ui().messages().size(), 1) << c.name;
            EXPECT_TRUE(env.ui().messages().first().text.startsWith(u"No se pudo grabar el libro"_s)) << c.name;
        }
        EXPECT_NE(form.lblEstado->text(), u"Listo"_s) << c.name;
        EXPECT_TRUE(form.btnGenerarExcel->isEnabled()) << c.name;
    }
}

TEST(LimitExcelReportsWindow, OpensFromTheMenuWithItsRights) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    if (session::MenuCatalog::find(u"XJV_SU_90_02"_s) == nullptr) limits::addMenuEntries();
    // Later tests add the menu themselves: what this one added goes with it.
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
    });
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_90_02"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, u"Genera Excel Informes Limites"_s);
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    QWidget* w = session::openMenuEntry(area, *entry);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), u"frmGeneraExcelInformesLimites"_s);
    EXPECT_EQ(test::tableRows(env, u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                                   " AND nombre_programa = 'XJV_SU_90_02'"_s),
              u"S"_s);
    area.closeAllSubWindows();
}
