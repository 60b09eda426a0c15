// unity-build: separate (its file-local names repeat those of a file beside it)
// The B13 work rows kept by hand: the maintainer replaces each grid row's stored row by roll,
// commune and kind (an edited key adds a row beside the old one) keeping the portfolio the read
// gave it, all in one transaction; the load from separated text starts from its template, replaces
// the date's rows of the company and refuses each bad line with its number.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include "circular1835/b13/TFrmCargaB13.h"
#include "circular1835/b13/TFrmDatos_B13.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/B13DemoClosing.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class B13MaintenanceTest : public ::testing::Test {
  protected:
    B13MaintenanceTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        test::insertB13Closing(env);
        // A row of the read step and one of an earlier load, of the closing of October.
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B13 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, ROL, COMUNA,"
            " NOMBRE_ARREN_DEUDOR, FACTURACION_MES, FOLIO_INTERNO, ITEM_OMD) VALUES ('CORDILLERA', 'VIDA01',"
            " '2024-10-31', 'BZ', '00967-00101', '101', 'ANDES', 2500, '', 0);"
            "INSERT INTO YQ_SUP_1835_B13 (EMPRESA, FECHA_PROCESO, TIPO_INSTRUMENTO, ROL, COMUNA,"
            " NOMBRE_ARREN_DEUDOR, FACTURACION_MES) VALUES ('CORDILLERA', '2024-10-31', 'BZ', '00967-00102',"
            " '114', 'CARGADO', 7)"_s);
    }
    QStringList stored() {
        return test::storedRows(env,
                                u"SELECT CARTERA, TIPO_INSTRUMENTO, ROL, COMUNA, NOMBRE_ARREN_DEUDOR,"
                                " FACTURACION_MES FROM YQ_SUP_1835_B13 ORDER BY ROL, COMUNA"_s);
    }
    void search(circular1835::WorkRowsWindow& w) {
        session::DialogScript script;
        script.then(test::pickSearchRow({u"31/10/2024"_s}));
        w.BTN_BuscarClick();
    }
    bool edit(circular1835::WorkRowsWindow& w, const QList<QPair<QString, QString>>& values) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            for (const auto& [box, value] : values)
                fill(d, box, value);
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        w.Modificar1Click();
        return accepted;
    }
    QStringList templateLines(QDialog& load) {
        click(load, u"Btn_Estructura"_s);
        QFile f(DM_Comun().directorio_temp() + u"CargaDatosB13.csv"_s);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = core::fromWindows1252(f.readAll()).split(u"\r\n"_s);
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QString file(const QStringList& lines) {
        const QString path = dir.filePath(u"carga%1.csv"_s.arg(++files_));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(core::toWindows1252(lines.join(u"\r\n"_s) + u"\r\n"_s));
        return path;
    }
    static QStringList errors(const reports::FileLoadWindow& load) {
        QStringList texts;
        for (int r : load.T_Paradox.rows())
            texts << load.T_Paradox.at(r, u"Error"_s).asString();
        return texts;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::TemporaryFolder temp{dir.path()};
    int files_ = 0;
};

TEST_F(B13MaintenanceTest, ASaveReplacesEachRowByItsKeyAndKeepsItsPortfolio) {
    circular1835::TFrmDatos_B13 w;
    w.show();
    search(w);
    ASSERT_EQ(w.T_MemDatosB13.recordCount(), 2);
    w.EditarCiaClick();
    w.wwDBGrid1->selectRow(0);
    ASSERT_TRUE(edit(w, {{u"FACTURACION_MES"_s, u"3000"_s}}));
    w.wwDBGrid1->selectRow(1);
    ASSERT_TRUE(edit(w, {{u"COMUNA"_s, u"115"_s}}));
    ASSERT_TRUE(w.SpeedButton1Click());
    // The read's row keeps its portfolio; the loaded row, its key changed, is added beside the old.
    EXPECT_EQ(stored(),
              (QStringList{u"VIDA01|BZ|00967-00101|101|ANDES|3000"_s, u"|BZ|00967-00102|114|CARGADO|7"_s,
                           u"|BZ|00967-00102|115|CARGADO|7"_s}));
}

TEST_F(B13MaintenanceTest, ARemovedRowGoesByItsKeyAndDeletingTheDateTakesTheCompanysRowsOnly) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B13 (EMPRESA, FECHA_PROCESO, TIPO_INSTRUMENTO, ROL, COMUNA,"
        " NOMBRE_ARREN_DEUDOR, FACTURACION_MES) VALUES ('CORDGEN', '2024-10-31', 'BZ', '00967-00102',"
        " '114', 'OTRA', 9)"_s);
    circular1835::TFrmDatos_B13 w;
    w.show();
    search(w);
    ASSERT_EQ(w.T_MemDatosB13.recordCount(), 2);
    // Not confirmed: nothing goes.
    env.ui().answerQuestion(false);
    w.wwDBGrid1->setCurrentIndex(w.wwDBGrid1->model()->index(1, 0));
    w.Eliminar1Click();
    EXPECT_EQ(w.T_MemDatosB13.recordCount(), 2);
    env.ui().answerQuestion(true);
    w.Eliminar1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta Seguro de borrar el Registro?"_s);
    EXPECT_EQ(w.T_MemDatosB13.recordCount(), 1);
    EXPECT_EQ(stored(),
              (QStringList{u"VIDA01|BZ|00967-00101|101|ANDES|2500"_s, u"|BZ|00967-00102|114|OTRA|9"_s}));

    env.ui().answerQuestion(true);
    w.wwDBGrid1->setCurrentIndex(w.wwDBGrid1->model()->index(0, 0));
    w.BTN_EliminarClick();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"Está seguro de borrar Valores para Archivo B13? con Fecha 31/10/2024"_s);
    EXPECT_EQ(stored(), (QStringList{u"|BZ|00967-00102|114|OTRA|9"_s}));
}

TEST_F(B13MaintenanceTest, ASaveFailingHalfWayLeavesTheTableAsItWas) {
    circular1835::TFrmDatos_B13 w;
    w.show();
    search(w);
    w.EditarCiaClick();
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B13"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B13"_s, 2));
    EXPECT_FALSE(w.SpeedButton1Click());
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B13"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(B13MaintenanceTest, TheLoadReplacesTheDateAndRefusesEachBadLineWithItsNumber) {
    circular1835::TFrmCargaB13 load(core::EncodeDate(2024, 10, 31));
    const QStringList t = templateLines(load);
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].endsWith(u' '));
    const QStringList headings = t[0].trimmed().split(u';');
    ASSERT_EQ(headings.size(), 38);
    EXPECT_EQ(headings[36], u"DEUDA_CAPITAL_INT_DEVEN_UM"_s);
    // The sample with a roll of the closing's register, and its lines spoilt one field at a time.
    QStringList sample = t[1].trimmed().split(u';');
    sample[1] = u"00967-00101"_s;
    sample[33] = u"AR"_s;
    const auto with = [&](const QList<QPair<int, QString>>& fields) {
        QStringList f = sample;
        for (const auto& [n, value] : fields)
            f[n - 1] = value;
        return f.join(u';');
    };
    fill(
        load, u"FilenameEdit1"_s,
        file(
            {t[0].trimmed(),  // 1: the headings
             with({}),        // 2: loaded
             with({{3, u"MAIPU2"_s}, {27, u"HABITACIONAL"_s}, {11, QString()}, {37, u"1,5"_s}}),  // 3: loaded
             with({{8, u"XX"_s}}),                                                                // 4
             with({{9, u"1/12/2024"_s}}),                     // 5: one-digit day
             with({{3, u"MAIPU3"_s}, {9, u"31-12-2024"_s}}),  // 6: loaded, hyphens read by position
             with({{5, QString()}}),                          // 7: a blank tax id
             with({{15, u"abc"_s}}),                          // 8
             with({{29, QString()}}),                         // 9
             with({{34, u"ZZ"_s}}),                           // 10
             with({{2, u"99999-99999"_s}}),                   // 11
             with({}),                                        // 12: same roll and commune as 2
             u";;;"_s}));                                     // 13
    click(load, u"Btn_Carga"_s);
    EXPECT_EQ(errors(load),
              (QStringList{
                  u"Codigo Rut Arrendador Deudor no es Numerico, Linea de archivo: 1"_s,
                  u"Codigo de Relacion es Erroneo :XX  Linea de archivo: 4"_s,
                  u"Fecha de Proceso Vencimiento Contrato Erronea, Linea de archivo: 5"_s,
                  u"Codigo Rut Arrendador Deudor no es Numerico, Linea de archivo: 7"_s,
                  u"Valor Mobnto sin Morosidad no es Numerico, Linea de archivo: 8"_s,
                  u"Codigo Caracteristica de Reprogramacion no puede ser Blanco, Linea de archivo: 9"_s,
                  u"Codigo de Tipo de Contrato es Erroneo :ZZ  Linea de archivo: 10"_s,
                  u"Codigo de Rol para la carga no Existe :99999-99999  Linea de archivo: 11"_s,
                  u"Registro  Duplicado, Codigo de Rol: 00967-00101 Linea de archivo: 12"_s,
                  u"Datos en blanco, Linea de archivo: 13"_s,
              }))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 3    Registros con Errores: 10"_s);
    // Both earlier rows of the date went first; a blank amount is 0, a comma a decimal mark.
    EXPECT_EQ(test::storedRows(env,
                               u"SELECT CARTERA, ROL, COMUNA, TIPO_BIEN_RAIZ, FACTURACION_MES,"
                               " DEUDA_CAPITAL_INT_DEVEN_UM, FECHA_VCTO_CONTRATO FROM YQ_SUP_1835_B13"
                               " ORDER BY COMUNA"_s),
              (QStringList{u"|00967-00101|MAIPU|BODEGA|89|44|2024-12-31"_s,
                           u"|00967-00101|MAIPU2|HABITACION|0|1.5|2024-12-31"_s,
                           u"|00967-00101|MAIPU3|BODEGA|89|44|2024-12-31"_s}));
}

}  // namespace
