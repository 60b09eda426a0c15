// "&Reportes" of the results viewer over a few stored results whose figures are worked out by hand
// here: the investment-type table's rows, the workbooks read back (each on its own or as sheets of
// one book), the printed summaries, the valued excess listing, and an error half way.

#include <gtest/gtest.h>

#include <QSet>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "../reports/WorkbookReader_test.h"
#include "limits/TFrmCalculoLimites.h"
#include "limits/results/LimitReportInvestmentTypes.h"
#include "limits/results/LimitResultReports.h"
#include "limits/results/ResultGrid.h"
#include "limits/results/TFrmDatosLimites.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using limits::InvestmentGroup;
using limits::InvestmentLevel;

namespace {

// ---- The investment-type table ------------------------------------------------------------------

struct TypeRow {
    QString descripcion, porcenIntrum, porcenConj, porcenEmisor;
    QVariant porIntrum, porConj, porEmisor;
};

QList<TypeRow> typeRows(const QList<InvestmentGroup>& groups) {
    core::MemTable t;
    limits::defineInvestmentTypes(t);
    limits::fillInvestmentTypes(t, groups);
    QList<TypeRow> rows;
    for (int r : t.rows()) {
        const auto v = [&](const char* f) {
            return t.at(r, QLatin1String(f)).isNull() ? QVariant() : t.at(r, QLatin1String(f)).value();
        };
        rows.append({t.at(r, u"Descripcion"_s).asString(), t.at(r, u"Porcen_Intrum"_s).asString(),
                     t.at(r, u"Porcen_Conj"_s).asString(), t.at(r, u"Porcen_Emisor"_s).asString(),
                     v("Por_Intrum_251"), v("Por_Conj_251"), v("Por_Emisor_251")});
    }
    return rows;
}

TEST(LimitReportInvestmentTypes, AGroupTakesTheRowsOfItsMostNumerousKind) {
    test::TestEnv env;
    InvestmentGroup g{u"1RF"_s, u"Renta fija"_s, {{5, 100, 50}, {10, 200, 80}}, {{15, 1000, 900}, {20, 2000, 1500}, {25, 3000, 2000}}, {}};
    InvestmentGroup empty{u"2RV"_s, u"Renta variable"_s, {}, {}, {}};
    const QList<TypeRow> rows = typeRows({g, empty});
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].descripcion, u"Renta fija"_s);
    EXPECT_TRUE(rows[1].descripcion.isEmpty());
    EXPECT_TRUE(rows[2].descripcion.isEmpty());
    EXPECT_EQ(rows[0].porIntrum.toDouble(), 100);
    EXPECT_EQ(rows[1].porIntrum.toDouble(), 200);
    EXPECT_FALSE(rows[2].porIntrum.isValid()) << "the third row has no instrument level";
    EXPECT_TRUE(rows[2].porcenIntrum.isEmpty());
    EXPECT_EQ(rows[2].porConj.toDouble(), 3000);
    EXPECT_EQ(rows[2].porcenConj, u"25%"_s);
    EXPECT_FALSE(rows[0].porEmisor.isValid());
    // A group without any level still has its row, with its description.
    EXPECT_EQ(rows[3].descripcion, u"Renta variable"_s);
    EXPECT_FALSE(rows[3].porConj.isValid());
}

TEST(LimitReportInvestmentTypes, IssueRowsOfOnePercentageMakeOneSummedLevel) {
    test::TestEnv env;
    const QList<InvestmentLevel> levels =
        limits::issueLevels({{0, 700, 100}, {10, 1000, 900}, {10, 500, 400}, {12, 50, 60}});
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[1].valor, 1500);
    EXPECT_EQ(levels[1].maximo, 1300);
    // A zero percentage writes the figures and leaves the percentage text empty.
    const QList<TypeRow> rows = typeRows({{u"1RF"_s, u"Renta fija"_s, {}, {}, levels}});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].porcenEmisor.isEmpty());
    EXPECT_EQ(rows[0].porEmisor.toDouble(), 700);
    EXPECT_EQ(rows[1].porcenEmisor, u"10%"_s);
    EXPECT_EQ(rows[1].porEmisor.toDouble(), 1500);
}

// ---- Stored results of a small run ----------------------------------------------------------------

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

// LIMEMI: issue limit counted in nominals, 1 000 held against a stored maximum of 900 (an excess of
// 100); valued, its holdings are worth 300 + 200 = 500 at market and 520 + 310 = 830 at the purchase
// rate, so its valued maximum is 830 x 900 / 1 000 = 747 and its valued margin 747 - 500 = 247.
// LIMCON: joint limit of parent MATA over its own 700 and its affiliate FILB's 800 (max 2 000).
// LIMGRP: business group GRUPO1, E1 1 000 and E2 2 500 (max 5 000); LIMGLO the same for GRUPO2 under
// the global kind. LIMINS: instrument limit of group 1RF, 3 500 at 30% (max 9 000). LIMACC: 10 shares
// of MATA against 8 allowed; valued at 12 000, its maximum is 12 000 x 8 / 10 = 9 600, margin -2 400.
const char* kStoredRun = R"SQL(
INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)
VALUES ('SQLITE', 'FECHAHORA', 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor');
INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Tipo_Limite, Codigo_Porcentaje, Porcentaje, Fecha_Desde) VALUES
 ('TLIM', 'LIMEMI', 'EMISION', 'EMISION', 10, '2024-01-01'),
 ('TLIM', 'LIMEMI', 'EMISION', 'VP', 10, '2023-01-01'),
 ('TLIM', 'LIMCON', 'CONJUNTO', 'VP', 5, '2024-01-01'),
 ('TLIM', 'LIMACC', 'EMISOR', 'ACCIONES', 20, '2024-01-01'),
 ('TLIM', 'LIMGRP', 'CONJUNTO', 'VP', 15, '2024-01-01');
INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Fecha_Desde, Fecha_Hasta) VALUES
 ('1RF', 'Renta fija nacional', '2024-01-01', NULL), ('2RV', 'Acciones nacionales', '2024-01-01', NULL),
 ('3EX', 'Vencido', '2020-01-01', '2023-12-31');
INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, Emisor, Instrumento,
  Grupo_Emisor, Porcentaje, Valor_Pte_Cartera, Minimo_Permitido, Maximo_Permitido) VALUES
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMEMI', 'EMISION', 'EMIA', 'BCO', NULL, 10, 1000, 0, 900),
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMCON', 'CONJUNTO', 'MATA', NULL, NULL, 5, 1500, 0, 2000),
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMGRP', 'CONJUNTO', NULL, NULL, 'GRUPO1', 15, 3500, 0, 5000),
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMGLO', 'GLOBALES', NULL, NULL, 'GRUPO2', 25, 100, 0, 400),
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMINS', 'INSTRUMENT', NULL, NULL, NULL, 30, 3500, 0, 9000),
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', 'LIMACC', 'EMISOR', 'MATA', NULL, NULL, 20, 10, 0, 8);
INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Codigo_RtPr, Transaccion,
  Folio_Interno, Item_Omd, Emisor, Instrumento, Nemotecnico, Matriz, Grupo_Emisor, Valor_Nominal, Valor_Pte_MC_Cpa) VALUES
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMEMI', '1RF', 'CPA', 'F1', 1, 'EMIA', 'BCO', 'BEMIA-A', NULL, NULL, 600, 500),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMEMI', '1RF', 'CPA', 'F2', 1, 'EMIA', 'BCO', 'BEMIA-B', NULL, NULL, 400, 300),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMCON', '2RV', 'CPA', 'F3', 1, 'MATA', 'ACC', 'MATA', NULL, NULL, 10, 700),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMCON', '2RV', 'CPA', 'F4', 1, 'FILB', 'BCO', 'BFILB', 'MATA', NULL, 20, 800),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMGRP', '1RF', 'CPA', 'F5', 1, 'E1', 'BCO', 'BE1', NULL, 'GRUPO1', 30, 1000),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMGRP', '1RF', 'CPA', 'F6', 1, 'E2', 'BCO', 'BE2', NULL, 'GRUPO1', 40, 2500),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMGLO', '1RF', 'CPA', 'F7', 1, 'E3', 'BCO', 'BE3', NULL, 'GRUPO2', 50, 100),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMINS', '1RF', 'CPA', 'F5', 1, 'E1', 'BCO', 'BE1', NULL, NULL, 30, 1000),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMINS', '1RF', 'CPA', 'F6', 1, 'E2', 'BCO', 'BE2', NULL, NULL, 40, 2500),
 ('CORDILLERA', 'VIDA01', 'TLIM', '2024-06-28', 'LIMACC', '2RV', 'CPA', 'F3', 1, 'MATA', 'ACC', 'MATA', NULL, NULL, 10, 700),
 ('CORDILLERA', 'PATRIM01', 'TLIM', '2024-06-28', 'LIMGRP', '1RF', 'CPA', 'F9', 1, 'E1', 'BCO', 'BE1', NULL, 'GRUPO1', 1, 99);
INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Valor_Pte_MC_Cpa, Valor_Final_SVS_MC) VALUES
 ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CPA', 'F1', 1, 520, 300),
 ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CPA', 'F2', 1, 310, 200);
INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Total_Final) VALUES
 ('CORDILLERA', 'VIDA01', '2024-06-28', 'CPA', 'MATA', 12000);
)SQL";

limits::ResultsContext context() {
    limits::ResultsContext ctx;
    ctx.empresa = u"CORDILLERA"_s;
    ctx.cartera = u"VIDA01"_s;
    ctx.proceso = u"TLIM"_s;
    ctx.fechaProceso = kFecha;
    return ctx;
}

// A sheet's rows below its labels, each as the texts of its cells from column A on.
QList<QStringList> sheetRows(const QString& file, int number) {
    const exports_test::Sheet sheet = exports_test::ReadSheet(file, number);
    QMap<int, QMap<int, QString>> byRow;
    static const QRegularExpression ref(u"^([A-Z]+)([0-9]+)$"_s);
    for (auto it = sheet.cells.constBegin(); it != sheet.cells.constEnd(); ++it) {
        const auto m = ref.match(it.key());
        int col = 0;
        for (QChar c : m.captured(1)) col = col * 26 + (c.unicode() - 'A' + 1);
        byRow[m.captured(2).toInt()][col] = it.value().value;
    }
    QList<QStringList> rows;
    for (auto it = byRow.constBegin(); it != byRow.constEnd(); ++it) {
        if (it.key() <= 8) continue;  // company heading, title and labels
        QStringList cells;
        for (int c = 1; c <= it.value().lastKey(); ++c) cells << it.value().value(c);
        rows << cells;
    }
    return rows;
}

struct Shown {
    QString name;
    int tableQry = 0;
    core::MemTable rows;
};

class LimitResultReportsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        env.exec(QString::fromUtf8(kStoredRun));
        DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
        DM_Variables_Menu().sExtencion = u"xlsx"_s;
        DM_Variables_Menu().sDesplegar = u"SI"_s;
        DM_Global_Var().bExiste_Dll = true;
    }

    // Every preview shown is recorded and closed.
    void recordPreviews(int count) {
        for (int i = 0; i < count; ++i) {
            session::queueDialogDriver([this](QDialog& dialog) {
                auto& preview = dynamic_cast<TFrmRPreview&>(dialog);
                Shown s{preview.report()->name, preview.Table_Qry, core::MemTable()};
                s.rows.copyFrom(preview.report()->rows());
                shown.append(std::move(s));
                dialog.reject();
            });
        }
    }

    test::TestEnv env;
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
    session::DialogScript script;
    QList<Shown> shown;
};

limits::ReportChoice everyOutput() {
    limits::ReportChoice c;
    c.detallado = c.porTipoInversion = c.gruposEmpresariales = c.conjunto = c.emisionValorPresente =
        c.emisionNominales = c.todoDetalle = c.soloExcesos = true;
    return c;
}

TEST_F(LimitResultReportsTest, OneBookHoldsEverySheetButTheValuedIssuesAndOpensLast) {
    limits::ReportChoice choice = everyOutput();
    choice.soloExcel = true;
    choice.unSoloLibro = true;
    choice.valorizados = true;
    ASSERT_TRUE(limits::produceReports(nullptr, context(), choice, {})) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(shown.isEmpty());

    // Output 5 goes to its own workbook, the book opens once at the end.
    ASSERT_EQ(opener.opened().size(), 2);
    const QString book = opener.opened()[1];
    EXPECT_TRUE(QFileInfo(book).fileName().startsWith(u"LMTS"_s)) << book.toStdString();
    const QStringList sheets = exports_test::SheetNames(book);
    // The sheets in the outputs' order, named by the writer from their titles.
    EXPECT_EQ(sheets, (QStringList{u"LIMITES_DE_INVERSION_DETALLADO"_s, u"LIMITES_DE_INVERSION_TIPO_INV."_s,
                                   u"LIMITES_DE_INVERSION_EMPRESARIA"_s, u"LIMITES_DE_INVERSION(_CONJUNTO_"_s,
                                   u"LIMITES_DE_INVERSION_(EMISION_N"_s, u"DETALLE_DE_TODOS_LOS_LIMITES_AL"_s,
                                   u"DETALLE_DE_TODOS_LOS_LIMITES_CO"_s}));

    // Output 5: LIMEMI valued, 1 000 nominals against 900, worth 500 with a maximum of 747.
    const QList<QStringList> issues = sheetRows(opener.opened()[0], 1);
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].mid(0, 11),
              (QStringList{u"LIMEMI"_s, u"1RF"_s, u"EMIA"_s, u"BCO"_s, u"10"_s, u"1000"_s, u"900"_s, u"500"_s,
                           u"747"_s, u"247"_s, u" "_s}));

    // Output 3, business groups: GRUPO1 of VIDA01 only (the PATRIM01 holding is another portfolio).
    const QList<QStringList> grupos = sheetRows(book, 3);
    EXPECT_EQ(grupos, (QList<QStringList>{{u"GRUPO1"_s, u"E1"_s, u"15"_s, u"5000"_s, u"1000"_s, u"4000"_s},
                                          {u"GRUPO1"_s, u"E2"_s, u"15"_s, u"5000"_s, u"2500"_s, u"2500"_s}}));
    // Output 4, parent and affiliate: MATA over FILB's bonds and its own shares.
    const QList<QStringList> conjunto = sheetRows(book, 4);
    EXPECT_EQ(conjunto, (QList<QStringList>{{u"MATA"_s, u"FILB"_s, u"BCO"_s, u"5"_s, u"2000"_s, u"800"_s, u"1200"_s},
                                            {u"MATA"_s, u"MATA"_s, u"ACC"_s, u"5"_s, u"2000"_s, u"700"_s, u"1300"_s}}));
    // Output 8, valued: LIMEMI and LIMACC exceed their stored maximum; shown valued, LIMEMI's margin
    // is positive.
    const QList<QStringList> excesos = sheetRows(book, 7);
    ASSERT_EQ(excesos.size(), 2);
    EXPECT_EQ(excesos[0][4], u"LIMEMI"_s);
    EXPECT_EQ(excesos[0][10], u"500"_s);     // VALOR_PTE_CARTERA
    EXPECT_EQ(excesos[0][11], u"747"_s);     // MAXIMO_PERMITIDO
    EXPECT_EQ(excesos[0].last(), u"247"_s);  // MARGEN
    EXPECT_EQ(excesos[1][4], u"LIMACC"_s);
    EXPECT_EQ((QStringList{excesos[1][10], excesos[1][11], excesos[1].last()}),
              (QStringList{u"12000"_s, u"9600"_s, u"-2400"_s}));

    // Output 1, valued: the limits in nominals valued, the others as stored.
    QMap<QString, QStringList> detalle;
    for (const QStringList& row : sheetRows(book, 1)) detalle[row[0]] = row.mid(9, 4);  // value, min, max, margin
    EXPECT_EQ(detalle.keys(), (QStringList{u"LIMACC"_s, u"LIMCON"_s, u"LIMEMI"_s, u"LIMGLO"_s, u"LIMGRP"_s, u"LIMINS"_s}));
    EXPECT_EQ(detalle[u"LIMEMI"_s], (QStringList{u"500"_s, u"0"_s, u"747"_s, u"247"_s}));
    EXPECT_EQ(detalle[u"LIMACC"_s], (QStringList{u"12000"_s, u"0"_s, u"9600"_s, u"-2400"_s}));
    EXPECT_EQ(detalle[u"LIMCON"_s], (QStringList{u"1500"_s, u"0"_s, u"2000"_s, u"500"_s}));
}

TEST_F(LimitResultReportsTest, EachSummaryIsAWorkbookOfItsOwnAndAPreview) {
    limits::ReportChoice choice;
    choice.gruposEmpresariales = choice.conjunto = choice.emisionValorPresente = choice.emisionNominales = true;
    recordPreviews(3);
    ASSERT_TRUE(limits::produceReports(nullptr, context(), choice, {})) << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(opener.opened().size(), 4);
    EXPECT_EQ(QSet<QString>(opener.opened().begin(), opener.opened().end()).size(), 4) << "four files";
    for (const QString& file : opener.opened()) EXPECT_EQ(exports_test::SheetNames(file).size(), 1);
    ASSERT_EQ(shown.size(), 3) << "output 5 is never printed";
    EXPECT_EQ(shown[2].name, u"LIMITES DE INVERSION (EMISION) AL 28/06/2024 CARTERA VIDA01"_s);
    // LIMEMI names no ticker: its issuer's holdings, 600 + 400 nominals against 900.
    const core::MemTable& series = shown[2].rows;
    ASSERT_EQ(series.recordCount(), 1);
    EXPECT_EQ(series.at(0, u"Emisor_Linea"_s).asString(), u"EMIA"_s);
    EXPECT_EQ(series.at(0, u"Nominales"_s).asFloat(), 1000);
    EXPECT_EQ(series.at(0, u"Margen_Permitido"_s).asFloat(), -100);
    EXPECT_EQ(series.at(0, u"Porcentaje"_s).asString(), u"10,00%"_s);
    EXPECT_EQ(shown[0].name, u"LIMITES DE INVERSION AL 28/06/2024 CARTERA VIDA01"_s);
    EXPECT_EQ(shown[1].name, u"LIMITES DE INVERSION( CONJUNTO ) AL 28/06/2024 CARTERA VIDA01"_s);
    EXPECT_EQ(shown[0].tableQry, 2);

    // The group's total line: the sum, its largest percentage, its maximum and what is left.
    const core::MemTable& grupo = shown[0].rows;
    ASSERT_EQ(grupo.recordCount(), 3);
    const int total = 2;
    EXPECT_EQ(grupo.at(0, u"Grupo"_s).asString(), u"GRUPO1"_s);
    EXPECT_TRUE(grupo.at(1, u"Grupo"_s).asString().isEmpty()) << "the group's name on its first line only";
    EXPECT_EQ(grupo.at(total, u"Grupo"_s).asString(), u"Total Grupo"_s);
    EXPECT_EQ(grupo.at(total, u"VALOR_PTE_CARTERA"_s).asFloat(), 3500);
    EXPECT_EQ(grupo.at(total, u"Maximo_Permitido"_s).asFloat(), 5000);
    EXPECT_EQ(grupo.at(total, u"Margen_Permitido"_s).asFloat(), 1500);
    EXPECT_TRUE(grupo.at(total, u"Porcentaje"_s).asString().startsWith(u"15"_s));

    const core::MemTable& matriz = shown[1].rows;
    ASSERT_EQ(matriz.recordCount(), 3);
    EXPECT_EQ(matriz.at(2, u"Matriz"_s).asString(), u"Total :"_s);
    EXPECT_EQ(matriz.at(2, u"VALOR_PTE_CARTERA"_s).asFloat(), 1500);
    EXPECT_EQ(matriz.at(2, u"Margen_Permitido"_s).asFloat(), 500);
    EXPECT_EQ(matriz.at(2, u"Porcentaje"_s).asString(), u"5%"_s);
}

TEST_F(LimitResultReportsTest, UnderTheSupervisorsImplicationTheGroupsAreTheGlobalLimits) {
    env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('LIMITES', 'SBS')"_s);
    limits::ReportChoice choice;
    choice.gruposEmpresariales = true;
    choice.soloExcel = true;
    ASSERT_TRUE(limits::produceReports(nullptr, context(), choice, {}));
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_EQ(sheetRows(opener.opened()[0], 1),
              (QList<QStringList>{{u"GRUPO2"_s, u"E3"_s, u"25"_s, u"400"_s, u"100"_s, u"300"_s}}));
}

TEST_F(LimitResultReportsTest, TheInvestmentTypeTableOfTheStoredRun) {
    limits::ReportChoice choice;
    choice.porTipoInversion = true;
    choice.soloExcel = true;
    ASSERT_TRUE(limits::produceReports(nullptr, context(), choice, {}));
    ASSERT_EQ(opener.opened().size(), 1);
    // 1RF: the instrument level 30% over 3 500, the joint level 15% over 3 500, the issue level 10%
    // with LIMEMI's stored 1 000 and 900; 2RV: MATA's joint level; 3EX has expired.
    const QList<QStringList> rows = sheetRows(opener.opened()[0], 1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{u"1"_s, u"1RF"_s, u"Renta fija nacional"_s, u"3500"_s, u"9000"_s, u"30%"_s,
                                    u"3500"_s, u"5000"_s, u"15%"_s, u"1000"_s, u"900"_s, u"10%"_s}));
    EXPECT_EQ(rows[1].mid(0, 9), (QStringList{u"2"_s, u"2RV"_s, u"Acciones nacionales"_s, QString(), QString(), u" "_s,
                                              u"1500"_s, u"2000"_s, u"5%"_s}));
}

TEST_F(LimitResultReportsTest, AnErrorHalfWayStopsTheRestAndKeepsWhatWasWritten) {
    test::inject(env, test::Fault::renameColumn(u"YQ_TRA_OMD_DAT_CRESIN"_s, u"ID_Credito"_s));
    limits::ReportChoice choice = everyOutput();
    choice.emisionValorPresente = false;
    choice.soloExcel = true;
    choice.unSoloLibro = true;
    EXPECT_FALSE(limits::produceReports(nullptr, context(), choice, {}));
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(opener.opened().isEmpty()) << "the book is not opened";
    const QStringList books = QDir(dir.path()).entryList({u"LMTS*"_s}, QDir::Files);
    ASSERT_EQ(books.size(), 1);
    // Outputs 1 to 4 and 6 are in it; 7 failed and 8 was not made.
    EXPECT_EQ(exports_test::SheetNames(dir.filePath(books[0])).size(), 5);
}

TEST_F(LimitResultReportsTest, TheDetailedReportWalksTheViewersUpperListBetweenItsHooks) {
    QStandardItemModel upper(0, 4);
    const QStringList fields{u"TIPO_LIMITE"_s, u"CODIGO_LIMITE"_s, u"VALOR_PTE_CARTERA"_s, u"MAXIMO_PERMITIDO"_s};
    for (int c = 0; c < fields.size(); ++c) {
        upper.setHeaderData(c, Qt::Horizontal, fields[c], Qt::UserRole);
        upper.setHeaderData(c, Qt::Horizontal, u"Título"_s, Qt::DisplayRole);
    }
    upper.appendRow({new QStandardItem(u"EMISION"_s), new QStandardItem(u"LIMEMI"_s), new QStandardItem(),
                     new QStandardItem()});
    upper.setData(upper.index(0, 2), 1000.0, Qt::EditRole);
    upper.setData(upper.index(0, 3), 900.0, Qt::EditRole);
    QStringList calls;
    limits::ViewerHooks hooks{&upper, [&] { calls << u"begin"_s; }, [&] { calls << u"end"_s; }};
    session::queueDialogDriver([&](QDialog& dialog) {
        calls << u"preview"_s;
        auto& preview = dynamic_cast<TFrmRPreview&>(dialog);
        EXPECT_EQ(preview.Table_Qry, 1);
        EXPECT_EQ(preview.Table_Excel.recordCount(), 6) << "the copy of the detailed selection";
        const core::MemTable& rows = preview.report()->rows();
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows.at(0, u"CODIGO_LIMITE"_s).asString(), u"LIMEMI"_s);
        EXPECT_EQ(rows.at(0, u"MARGEN"_s).asFloat(), -100);
        dialog.reject();
    });
    limits::ReportChoice choice;
    choice.detallado = true;
    ASSERT_TRUE(limits::produceReports(nullptr, context(), choice, hooks));
    EXPECT_EQ(calls, (QStringList{u"begin"_s, u"preview"_s, u"end"_s}));
}

TEST_F(LimitResultReportsTest, AfterTheDetailedReportTheViewerStandsOnItsFirstLimit) {
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'TLIM', 'Prueba')"_s);
    TFrmCalculoLimites form;
    session::reg::fill(form, u"Ed_Proceso"_s, u"TLIM"_s);
    form.Combo_Cartera->setEditText(u"VIDA01"_s);
    form.dFecha_Cierre = kFecha;
    form.BTN_GestionClick();
    auto* viewer = qobject_cast<limits::TFrmDatosLimites*>(form.FrmDatosLimites.data());
    ASSERT_NE(viewer, nullptr);
    const limits::ResultGridModel& upper = *viewer->upperModel();
    ASSERT_EQ(upper.rowCount(), 6);
    viewer->Grid_Limite->setCurrentIndex(upper.index(3, 0));
    const QString first = upper.data(upper.index(0, 0), Qt::EditRole).toString();
    ASSERT_NE(upper.data(upper.index(3, 0), Qt::EditRole).toString(), first);

    viewer->Chk_Excel[0]->setChecked(true);  // "Detallado"
    session::queueDialogDriver([&](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<TFrmRPreview&>(dialog).report()->rows().recordCount(), 6);
        dialog.reject();
    });
    viewer->BTN_Imprimir->click();
    EXPECT_EQ(session::pendingDialogDrivers(), 0) << "the report was shown";
    ASSERT_EQ(opener.opened().size(), 1);

    // The first limit is current again and the lower list holds its holdings.
    EXPECT_EQ(viewer->Grid_Limite->currentIndex().row(), 0);
    ASSERT_GT(viewer->Qry_Limite_Det.recordCount(), 0);
    for (int r : viewer->Qry_Limite_Det.rows())
        EXPECT_EQ(viewer->Qry_Limite_Det.at(r, u"CODIGO_LIMITE"_s).asString(), first);
    delete form.FrmDatosLimites.data();
}

}  // namespace
