// unity-build: separate (its file-local names repeat those of a file beside it)
// The demo limits run stored and its printed reports rendered to PDF and read back: every figure
// of the limits the viewer lists stands on the detailed report's pages whole.

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTemporaryDir>

#include "limits/LimitResults.h"
#include "limits/LimitsRun.h"
#include "limits/results/LimitReportSelections.h"
#include "limits/results/LimitResultReports.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/LocaleGuard.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale kChile(QLocale::Spanish, QLocale::Chile);
const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

// The demo process over the closing of 28 June 2024, stored under the label VIDA01.
void storeDemoRun() {
    TCalculoLimitesRun run;
    QStringList errors;
    run.Inserta_Errores = [&errors](const QString& m, const QString& t, const QString&) { errors << m + t; };
    run.in.sProceso = u"LIM-INV"_s;
    run.in.dFecha_Cierre = kCierre;
    run.in.carteras = {u"PATRIM01"_s, u"VIDA01"_s};
    run.in.empresas = {u"CORDILLERA"_s};
    run.in.sMoneda_Nacional = u"CLP"_s;
    run.stamp.pid = 1;
    ASSERT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();
    limits::StoredRun stored;
    stored.empresa = u"CORDILLERA"_s;
    stored.cartera = u"VIDA01"_s;
    stored.proceso = u"LIM-INV"_s;
    stored.fechaProceso = kCierre;
    stored.carteras = run.in.carteras;
    stored.monedaInforme = u"CLP"_s;
    limits::storeResults(stored, run.T_TmpLimites, run.T_TmpDatosLimite);
}

// The viewer's upper list as a grid model: field names under Qt::UserRole.
void fillUpperList(QStandardItemModel& model, const core::MemTable& rows) {
    model.setColumnCount(rows.fieldCount());
    for (int f = 0; f < rows.fieldCount(); ++f) model.setHeaderData(f, Qt::Horizontal, rows.fieldName(f), Qt::UserRole);
    for (int r : rows.rows()) {
        QList<QStandardItem*> items;
        for (int f = 0; f < rows.fieldCount(); ++f) {
            auto* item = new QStandardItem;
            if (!rows.at(r, f).isNull()) item->setData(rows.at(r, f).value(), Qt::EditRole);
            items << item;
        }
        model.appendRow(items);
    }
}

TEST(LimitReportsDemoPdf, TheDemoRunsPrintedReportsShowEveryFigureWhole) {
    if (!test::hasPdfReader()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::LocaleGuard locale{kChile};
    test::startDemoUserSession();
    DM_Variables_Menu().fItem_Dir_Usuario = 1;
    QTemporaryDir dir;
    DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    reports::ScopedFileOpener opener;
    storeDemoRun();

    limits::ResultsContext ctx;
    ctx.empresa = u"CORDILLERA"_s;
    ctx.cartera = u"VIDA01"_s;
    ctx.proceso = u"LIM-INV"_s;
    ctx.fechaProceso = kCierre;
    const core::MemTable upperRows = limits::selectRows(limits::selectionOf(limits::upperListSelect(ctx)));
    ASSERT_GT(upperRows.recordCount(), 0);
    QStandardItemModel upper;
    fillUpperList(upper, upperRows);

    QStringList texts;
    session::DialogScript script;
    for (int i = 0; i < 5; ++i) {
        session::queueDialogDriver([&](QDialog& dialog) {
            const reports::Report& report = *dynamic_cast<TFrmRPreview&>(dialog).report();
            texts << test::pdfText(report.prepared(), dir.filePath(u"informe%1.pdf"_s.arg(texts.size())));
            dialog.reject();
        });
    }
    limits::ReportChoice choice;
    choice.detallado = choice.porTipoInversion = choice.gruposEmpresariales = choice.conjunto =
        choice.emisionNominales = true;
    ASSERT_TRUE(limits::produceReports(nullptr, ctx, choice, {&upper, {}, {}}))
        << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(texts.size(), 5);

    const QString titulo = u"LIMITES DE INVERSION AL 28/06/2024 CARTERA VIDA01"_s;
    for (int i : {0, 1, 2}) EXPECT_TRUE(texts[i].contains(titulo)) << i;
    EXPECT_TRUE(texts[3].contains(u"LIMITES DE INVERSION( CONJUNTO ) AL 28/06/2024 CARTERA VIDA01"_s));
    EXPECT_TRUE(texts[4].contains(u"LIMITES DE INVERSION (EMISION) AL 28/06/2024 CARTERA VIDA01"_s));

    // The detailed report: each limit's value and percentage with two decimals, its maximum and
    // margin in whole pesos, the central bank's excess with its sign.
    const QString& detalle = texts[0];
    bool exceeded = false;
    for (int r : upperRows.rows()) {
        const auto number = [&](const char* f) { return upperRows.at(r, QLatin1String(f)).asFloat(); };
        const double margen = number("MAXIMO_PERMITIDO") - number("VALOR_PTE_CARTERA");
        exceeded = exceeded || margen < 0;
        test::expectWhole(detalle, kChile.toString(number("VALOR_PTE_CARTERA"), 'f', 2));
        test::expectWhole(detalle, kChile.toString(number("PORCENTAJE"), 'f', 2));
        test::expectWhole(detalle, kChile.toString(std::round(number("MAXIMO_PERMITIDO")), 'f', 0));
        test::expectWhole(detalle, kChile.toString(std::round(margen), 'f', 0));
        EXPECT_TRUE(detalle.contains(upperRows.at(r, u"CODIGO_LIMITE"_s).asString()));
    }
    EXPECT_TRUE(exceeded) << "the demo's central bank limit is exceeded";
    EXPECT_TRUE(detalle.contains(u"TIPO LIMITE : EMISOR"_s));
    // The investment-type report lists the demo's groups by description.
    for (const char* grupo : {"Contratos forward", "Depósitos y captaciones bancarias"})
        EXPECT_TRUE(texts[1].contains(QString::fromUtf8(grupo))) << grupo;
    for (const QString& text : texts) EXPECT_FALSE(text.contains(u"###"_s));
}

}  // namespace
