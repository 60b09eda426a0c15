// The validator by folio over the demo company's adequacy test of 28/06/2024: the operations the
// run wrote for the user's company, and one operation's flows with their write-offs as the run
// stored them.

#include <QAbstractItemModel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <QTemporaryDir>

#include "DemoRun.h"
#include "reports/export/GeneratedFiles.h"
#include "core/db/Query.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "tsa/params/ValidatorByFolio.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

class ValidatorByFolio : public tsa_test::DemoRun {
  protected:
    double sum(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asDouble(0) : 0;
    }
    test::LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Chile)};
    session::DialogScript dialogs;
    QTemporaryDir temp;
    test::TemporaryFolder folder{temp.path()};
    reports::ScopedFileOpener opener;
};

TEST_F(ValidatorByFolio, ShowsTheAdjustedFlowsOfOneFolioOfTheRun) {
    dm.Calcula_TSA(argumentos(true));
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado) << errores().join(u'\n').toStdString();
    // Another company's flow of the date is not offered.
    env.exec(u"INSERT INTO YQ_SUP_TSA_FLUJOS_DET (EMPRESA, CARTERA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, FECHA_PROCESO,"
             " FECHA_FLUJO, INSTRUMENTO_ORIGEN, NEMOTECNICO) VALUES ('OTRA', 'C', 'T', '1', 1, '2024-06-28', '2025-01-01', 'BCU', 'BCU0300130')"_s);

    tsa::params::TFrmGestionTSA window;
    window.show();
    EXPECT_EQ(window.EdFecha_Desde->text(), u"28/06/2024"_s);
    EXPECT_FALSE(window.BTN_Imprimir->isEnabled());

    fill(window, u"Ed_Instrumento"_s, u"BCU"_s);
    int offered = -1;
    QStringList companies;
    dialogs.then([&](QDialog& d) {
        auto& search = static_cast<TFrmBusqueda&>(d);
        offered = search.visibleRowCount();
        for (int r = 0; r < offered; ++r) companies << search.visibleText(r, 0);
        for (int r = offered - 1; r >= 0; --r)
            if (search.visibleText(r, 3).trimmed() == u"1001"_s) search.setCurrentVisibleRow(r);
        search.accept();
    });
    ASSERT_TRUE(window.BTN_SeleccionarClick());
    EXPECT_GT(offered, 0);
    EXPECT_FALSE(companies.contains(u"OTRA"_s));
    EXPECT_EQ(window.EdFolio->text(), u"1001"_s);
    const tsa::params::FlowOperation& o = window.operation();
    EXPECT_EQ(window.EdItem->text(), QString::number(o.item));
    EXPECT_TRUE(window.BTN_Imprimir->isEnabled());

    // One grid row per stored flow; the last column is the adjusted flow plus the prepaid amount.
    const QString where = u" FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '1001' AND FECHA_PROCESO = '2024-06-28'"
                          " AND EMPRESA = '%1' AND CARTERA = '%2' AND TRANSACCION = '%3' AND ITEM_OMD = %4"_s
                              .arg(o.empresa, o.cartera, o.transaccion, QString::number(o.item));
    QAbstractItemModel* grid = window.DBGridDetalle->model();
    ASSERT_EQ(grid->rowCount(), static_cast<int>(sum(u"SELECT COUNT(*)"_s + where)));
    ASSERT_GT(grid->rowCount(), 0);
    double original = 0, ajustado = 0;
    const QLocale es(QLocale::Spanish, QLocale::Chile);
    for (int r = 0; r < grid->rowCount(); ++r) {
        original += es.toDouble(grid->index(r, 1).data().toString());
        ajustado += es.toDouble(grid->index(r, 6).data().toString());
    }
    EXPECT_NEAR(original, sum(u"SELECT SUM(VALOR_FLUJO_ORIGINAL_MC)"_s + where), 0.01 * grid->rowCount());
    EXPECT_NEAR(ajustado, sum(u"SELECT SUM(COALESCE(FLUJO_AJUSTADO, 0) + COALESCE(MONTO_PREPAGO, 0))"_s + where),
                0.01 * grid->rowCount());

    // The report previews the operation's flows; "Excel Completo" exports the flows of the date.
    int previews = 0;
    dialogs.then([&previews](QDialog& d) {
        ++previews;
        d.reject();
    });
    click(window, u"BTN_Imprimir"_s);
    EXPECT_EQ(previews, 1);
    click(window, u"Button1"_s);
    EXPECT_EQ(opener.opened().size(), 1);

    // An instrument that is not the flows' origin finds none of them.
    fill(window, u"Ed_Instrumento"_s, u"DPF"_s);
    offered = -1;
    dialogs.then([&](QDialog& d) {
        offered = static_cast<TFrmBusqueda&>(d).visibleRowCount();
        d.reject();
    });
    EXPECT_FALSE(window.BTN_SeleccionarClick());
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(window.EdFolio->text(), u"1001"_s);  // a cancelled search keeps what was shown

    fill(window, u"EdFecha_Desde"_s, QString());
    EXPECT_FALSE(window.BTN_SeleccionarClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Proceso Válida"_s);
}

}  // namespace
