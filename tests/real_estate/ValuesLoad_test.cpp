// The load of values in force from a file (separated and fixed width), its templates, its error
// list and its abort, opened from the values page.

#include <QDir>
#include <QFile>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/loads/TFrnCargaValoresVigentes.h"
#include "real_estate/loads/TFrmCargaContratoArriendo_CSV.h"
#include "real_estate/loads/TFrmCargaRecaudacionArriendo.h"
#include "real_estate/loads/TFrmCargaTasacionBZCSV.h"
#include "real_estate/pages/TFrmArriendosBRaiz.h"
#include "real_estate/pages/TFrmContratoBRaiz.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "real_estate/pages/TFrmVigenciaBRaiz.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "support/TemporaryFolder.h"
#include "session/dialogs/ModalDialog.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class ValuesLoad : public test::RealEstateTest {
  protected:
    ValuesLoad() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        DM_Variables_Menu().sDirExcel = dir.path() + u'/';
        DM_Variables_Menu().sDesplegar = u"SI"_s;
        DM_Global_Var().dfecha_hora = core::EncodeDate(2026, 6, 30) + 0.5;
        load.dFecha_Desde = core::EncodeDate(2020, 3, 1);
    }

    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    QStringList errors() {
        QStringList out;
        for (int r : load.T_Paradox.rows()) out << load.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }
    int values(const QString& where) { return count(u"YQ_SUP_BRAIZ_DAT"_s, where); }

    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
    real_estate::TFrnCargaValoresVigentes load;
};

TEST_F(ValuesLoad, ASeparatedFileLoadsItsGoodLinesAndListsTheOthers) {
    click(load, u"Btn_Estru_Csv"_s);
    const QString templatePath = dir.filePath(u"BBRR Valores Vigentes.csv"_s);
    ASSERT_TRUE(QFile::exists(templatePath));
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
    QFile t(templatePath);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray templ = t.readAll();
    EXPECT_TRUE(templ.startsWith("EMPRESA   ;CARTERA   ;ROL        ;FEC. VIG;COSTO ACT.;")) << templ.constData();
    EXPECT_TRUE(templ.contains("PROHIB/GRAV \r\n"));
    EXPECT_FALSE(templ.endsWith("\n"));

    // The template as written (its header a date error, its sample's ROL unknown), then the lines.
    const QByteArray lines = templ + "\r\n" +
                             "CORDILLERA;VIDA01;00123-00045;31/01/2026;1000;200;800;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045;31/12/2025;1000;200;801;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045;30/11/2025;1000;200;800;50;10;761;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045; 31/10/2025;1000;200;800;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045;31/10/2025;1000;x;800;50;10;760;0;N\r\n"
                             ";VIDA01;00123-00045;31/10/2025;1000;200;800;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;99999-00001;31/01/2026;1000;200;800;50;10;760;0;N\r\n";
    fill(load, u"FilenameEdit1"_s, file(u"valores.csv"_s, lines));
    click(load, u"Btn_Carga_Csv"_s);
    for (int run = 0; run < 2; ++run) {  // a second run replaces the same key
        SCOPED_TRACE(run);
        EXPECT_EQ(values(u"Rol = '00123-00045' AND Fecha_Vigencia = '2026-01-31' AND Fecha_Desde = '2020-03-01'"
                         " AND Valor_Final = 760 AND Prohibicion_Gravamen = 'N'"_s),
                  1);
        // Besides it, only the values the demo's office abroad holds for its closing of 27/02/2026.
        EXPECT_EQ(values(u"Fecha_Vigencia <> '2026-01-31' AND Fecha_Vigencia > '2025-01-01'"_s), 1);
        const QStringList e = errors();
        ASSERT_EQ(e.size(), 14) << e.join(u'\n').toStdString();
        EXPECT_EQ(e[0], u"Lectura Fecha Vigencia ( Linea 1) Datos Incorrectos de Fecha Vigencia "_s);
        EXPECT_TRUE(e[1].startsWith(u"Lectura ROL ( Linea 2) No existe ROL :123-4567"_s)) << e[1].toStdString();
        EXPECT_EQ(e[2], u"Lectura ROL ( Linea 4) Valor Contable :801 No Corresponde  Empresa :CORDILLERA"
                        " Cartera :VIDA01 Fecha Desde :01/03/2020"_s);
        EXPECT_EQ(e[3], u"Lectura Rol ( Linea 5) Datos Incorrectos Valor Final "_s);
        EXPECT_EQ(e[4], u"Lectura Fecha Vigencia ( Linea 6) Datos Incorrectos de Fecha Vigencia "_s);
        EXPECT_EQ(e[5], u"Lectura Depreciacion ( Linea 7) Datos Incorrectos Valores Vigentes "_s);
        EXPECT_EQ(e[6], u"Linea: 8 Datos en Blanco"_s);
        EXPECT_TRUE(e[7].startsWith(u"Lectura ROL ( Linea 9) No existe ROL :99999-00001"_s));
        // The properties in force at the last line's date without values there, of any company.
        EXPECT_EQ(e[8], u"Lectura ROL  ADVERTENCIA, ROL :00456-00012 Vigente y No Cargado  Empresa :CORDILLERA"
                        " Cartera :VIDA01"_s);
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(e[8 + i].startsWith(u"Lectura ROL  ADVERTENCIA, ROL :00555-0002%1 "_s.arg(i))) << e[8 + i].toStdString();
        EXPECT_EQ(e[13], u"Lectura ROL  ADVERTENCIA, ROL :00789-00033 Vigente y No Cargado  Empresa :CORDILLERA"
                        " Cartera :VIDA01"_s);
        EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 1    Registros con Errores: 8"_s);
        EXPECT_TRUE(load.BtnErrores->isEnabled());
        EXPECT_TRUE(load.Btn_Carga_Csv->isEnabled());
        EXPECT_FALSE(load.BTN_Abortar->isEnabled());
        EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
        if (run == 0) click(load, u"Btn_Carga_Csv"_s);
    }
    // The error list was offered as a sheet after each run.
    EXPECT_EQ(opener.opened().size(), 3);  // the template and two error lists
}

TEST_F(ValuesLoad, AFixedWidthLineIsCutByPosition) {
    env.ui().answerFileName(dir.filePath(u"valores.txt"_s));
    click(load, u"Btn_Estru_Txt"_s);
    QFile t(dir.filePath(u"valores.txt"_s));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QList<QByteArray> templ = t.readAll().split('\n');
    ASSERT_EQ(templ.size(), 2);
    EXPECT_TRUE(templ[0].startsWith("EMPRESA(10)  CARTERA(10)  ROL(11)    FEC. VIG(8)"));
    EXPECT_EQ(templ[1].size(), 114) << templ[1].constData();

    const QByteArray line = QByteArray("CORDILLERA") + "VIDA01    " + "00123-00045" + "28022026" + "00000001500" +
                            "00000000500" + "00000001000" + "0000000100" + "0000000000" + "00000000900" + "0000000001" +
                            "S";
    ASSERT_EQ(line.size(), 114);
    fill(load, u"FilenameEdit1"_s, file(u"fijo.txt"_s, line + "\r\n"));
    click(load, u"Btn_Carga_Txt"_s);
    EXPECT_EQ(values(u"Rol = '00123-00045' AND Fecha_Vigencia = '2026-02-28' AND Costo_Actualizado = 1500"
                     " AND Valor_Final = 900 AND Copropietaria = 1 AND Prohibicion_Gravamen = 'S'"_s),
              1);
    // The fixed-width totals count the closing warnings too.
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 1    Registros con Errores: 7"_s);
}

TEST_F(ValuesLoad, AnAbortKeepsTheWrittenLinesExceptOnOracle) {
    const QByteArray lines = "CORDILLERA;VIDA01;00123-00045;31/01/2026;1000;200;800;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045;28/02/2026;1000;200;800;50;10;760;0;N\r\n"
                             "CORDILLERA;VIDA01;00123-00045;31/03/2026;1000;200;800;50;10;760;0;N\r\n";
    // Values of the other properties, so that no warning (and no sheet) follows the runs.
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Desde, Fecha_Vigencia) VALUES ('VIDA01', '00456-00012', '2021-07-01', '2026-02-28');"
             "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Desde, Fecha_Vigencia) VALUES ('VIDA01', '00789-00033', '2024-05-31', '2026-02-28')"_s);
    fill(load, u"FilenameEdit1"_s, file(u"valores.csv"_s, lines));
    load.beforeLine = [&](int line) {
        if (line == 3) click(load, u"BTN_Abortar"_s);
    };
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(values(u"Fecha_Vigencia >= '2026-01-01' AND Rol = '00123-00045'"_s), 2);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);

    env.exec(u"DELETE FROM YQ_SUP_BRAIZ_DAT WHERE Fecha_Vigencia >= '2026-01-01' AND Rol = '00123-00045'"_s);
    // Oracle is only named here: the rolled-back run warns of the property left without values, and
    // the warning sheet asks the server's time in this database's own words.
    env.exec(u"UPDATE YQ_SYS_COMANDOS SET Texto_Comando = (SELECT Texto_Comando FROM YQ_SYS_COMANDOS"
             " WHERE Driver = 'SQLITE' AND Comando = 'FECHAHORA') WHERE Driver = 'ORACLE' AND Comando = 'FECHAHORA'"_s);
    DM_Variables_Menu().sDriver = u"ORACLE"_s;
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(values(u"Fecha_Vigencia >= '2026-01-01' AND Rol = '00123-00045'"_s), 0);
    EXPECT_FALSE(env.db().InTransaction());
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
}

TEST_F(ValuesLoad, MissingAndEmptyFiles) {
    fill(load, u"FilenameEdit1"_s, dir.filePath(u"no.csv"_s));
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro archivo: "_s + dir.filePath(u"no.csv"_s));
    fill(load, u"FilenameEdit1"_s, dir.path());
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo esta siendo utilizado o esta corrupto ..."_s);

    // An empty file is no load: the user is told, nothing runs and nothing says it finished.
    const QString empty = file(u"vacio.csv"_s, {});
    fill(load, u"FilenameEdit1"_s, empty);
    load.beforeLine = [](int) { ADD_FAILURE() << "no line to read"; };
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"El archivo está vacío: "_s + empty);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_FALSE(load.BTN_Abortar->isEnabled());
    EXPECT_TRUE(load.Label2->text().isEmpty());
}

// The file's amounts have two decimals: the sums are checked at that precision (in binary,
// 1000.3 - 200.1 is not 800.2).
TEST_F(ValuesLoad, TheSumsAreCheckedAtTheCents) {
    fill(load, u"FilenameEdit1"_s,
         file(u"valores.csv"_s, "CORDILLERA;VIDA01;00123-00045;31/01/2026;1000.3;200.1;800.2;50.1;10.3;760.4;0;N\r\n"
                                "CORDILLERA;VIDA01;00123-00045;28/02/2026;1000.3;200.1;800.21;50;10;760.21;0;N\r\n"));
    click(load, u"Btn_Carga_Csv"_s);
    EXPECT_EQ(values(u"Rol = '00123-00045' AND Fecha_Vigencia = '2026-01-31' AND Valor_Contable = 800.2"_s), 1);
    ASSERT_FALSE(errors().isEmpty());
    EXPECT_TRUE(errors()[0].startsWith(u"Lectura ROL ( Linea 2) Valor Contable :800.21 No Corresponde"_s))
        << errors()[0].toStdString();
}

TEST_F(ValuesLoad, AnExistingTemplateIsReplacedOnlyWhenTheUserAgrees) {
    const QString path = file(u"BBRR Valores Vigentes.csv"_s, "mine");
    env.ui().answerQuestion(false);
    click(load, u"Btn_Estru_Csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
    f.close();
    EXPECT_TRUE(env.ui().contains(u"El archivo : BBRR Valores Vigentes.csv ya existe.\n¿Desea Reemplazarlo?"_s));
    env.ui().answerQuestion(true);
    click(load, u"Btn_Estru_Csv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("EMPRESA"));
}

TEST_F(ValuesLoad, EachPageHandsItsLoadWhatItNeeds) {
    const real_estate::PageOwnerRecord owner{u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)};
    // Opens the page's load through its button and hands the window shown to check.
    const auto opened = [&](real_estate::PageFrame& page, const std::function<void(QDialog&)>& check) {
        page.setOwnerRecord(owner);
        session::DialogScript script;
        bool shown = false;
        script.then([&](QDialog& d) {
            EXPECT_EQ(d.parent(), &page);
            check(d);
            shown = true;
        });
        click(page, u"BTN_Cargar"_s);
        EXPECT_TRUE(shown) << page.objectName().toStdString();
    };
    real_estate::TFrmVigenciaBRaiz values;
    opened(values, [](QDialog& d) {
        auto* load = qobject_cast<real_estate::TFrnCargaValoresVigentes*>(&d);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->dFecha_Desde, core::EncodeDate(2020, 3, 1));
    });
    real_estate::TFrmTasacionBRaiz appraisals;
    opened(appraisals, [](QDialog& d) { EXPECT_NE(qobject_cast<real_estate::TFrmCargaTasacionBZCSV*>(&d), nullptr); });
    real_estate::TFrmContratoBRaiz contracts;
    opened(contracts, [](QDialog& d) {
        auto* load = qobject_cast<real_estate::TFrmCargaContratoArriendo_CSV*>(&d);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->dFecha_Desde_Master, core::EncodeDate(2020, 3, 1));
    });
    real_estate::TFrmArriendosBRaiz rents;
    opened(rents, [](QDialog& d) {
        auto* load = qobject_cast<real_estate::TFrmCargaRecaudacionArriendo*>(&d);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->sCartera_Registro, u"VIDA01"_s);
    });
    EXPECT_FALSE(env.ui().contains(u"no disponible"_s));
}

}  // namespace
