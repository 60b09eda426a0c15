// The development stages of a property period: the page's checks and replace rules, and the load
// that writes every line under the session's company.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/loads/TFrmCargaDAvance.h"
#include "real_estate/pages/TFrmDesarrolloAvance.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class DevelopmentProgress : public test::RealEstateTest {
  protected:
    DevelopmentProgress() {
        EXPECT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        DM_Global_Var().dfecha_hora = core::EncodeDate(2026, 6, 30) + 0.5;
    }
    void onPage(const std::function<void(real_estate::TFrmDesarrolloAvance&)>& driver) {
        session::DialogScript script;
        bool ran = false;
        script.then([&](QDialog& page) {
            ran = true;
            driver(static_cast<real_estate::TFrmDesarrolloAvance&>(page));
            click(page, u"BTN_Cancela"_s);
        });
        click(*window, u"Btn_Desarrollo_Avance"_s);
        EXPECT_TRUE(ran);
    }
    void newStage(QWidget& page, const QString& desde, const QString& hasta, const QString& code) {
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_Fecha_Desde_DA"_s, desde);
        fill(page, u"Ed_Fecha_Hasta_DA"_s, hasta);
        fill(page, u"Ed_Desarrollo_Avance"_s, code);
        click(page, u"BTN_Confirma"_s);
    }
    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
};

TEST_F(DevelopmentProgress, TheStageChecksAndAnOpenEndStoredEmpty) {
    onPage([&](real_estate::TFrmDesarrolloAvance& page) {
        EXPECT_EQ(page.Ed_Comuna->text(), u"13114"_s);
        EXPECT_FALSE(page.Lbl_Desc_Comuna->text().isEmpty());
        newStage(page, u"01/03/2024"_s, u"01/02/2024"_s, u"EC"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Hasta es menor a Fecha Desde "_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Desarrollo Avance Bienes Raíces"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::New);
        fill(page, u"Ed_Desarrollo_Avance"_s, QString());
        fill(page, u"Ed_Fecha_Hasta_DA"_s, QString());
        click(page, u"BTN_Confirma"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"! Codigo Desarrollo de Avance esta Incorrecto !"_s);
        fill(page, u"Ed_Desarrollo_Avance"_s, u"EC"_s);
        click(page, u"BTN_Confirma"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::Browsing);
        // An end equal to the start is a one-day stage.
        newStage(page, u"01/04/2024"_s, u"01/04/2024"_s, u"TE"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::Browsing);
    });
    EXPECT_EQ(value(u"SELECT Empresa || '|' || Cartera || '|' || Comuna || '|' || Desarrollo_Avance || '|' ||"
                    " COALESCE(Fecha_Hasta, 'null') FROM YQ_SUP_BRAIZ_DAVANCE WHERE Fecha_Desde = '2024-03-01'"_s),
              u"CORDILLERA|VIDA01|13114|EC|null"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAVANCE"_s, u"Fecha_Desde = '2024-04-01' AND Fecha_Hasta = '2024-04-01'"_s), 1);
}

// The same start asks before replacing; another company's row of the same stage is neither
// replaced nor deleted.
TEST_F(DevelopmentProgress, OnlyTheUsersCompanyRowsAreReplacedOrDeleted) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ_DAVANCE (Empresa, Cartera, Rol, Fecha_Desde_Master, Comuna, Fecha_Desde,"
             " Desarrollo_Avance) VALUES ('OTRA', 'VIDA01', '00123-00045', '2020-03-01', '13114', '2024-05-01', 'T1')"_s);
    onPage([&](real_estate::TFrmDesarrolloAvance& page) {
        newStage(page, u"01/05/2024"_s, QString(), u"T2"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::Browsing);
        env.ui().answerQuestion(false);
        newStage(page, u"01/05/2024"_s, QString(), u"EC"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Desarrollo Avance Bienes Raices"_s);
        EXPECT_EQ(value(u"SELECT Desarrollo_Avance FROM YQ_SUP_BRAIZ_DAVANCE WHERE Fecha_Desde = '2024-05-01'"
                        " AND Empresa = 'CORDILLERA'"_s),
                  u"T2"_s);
        // Delete takes the stage shown, code included.
        fill(page, u"Ed_Desarrollo_Avance"_s, u"T2"_s);
        env.ui().answerQuestion(true);
        click(page, u"BTN_Eliminar"_s);
    });
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAVANCE"_s, u"Fecha_Desde = '2024-05-01' AND Empresa = 'CORDILLERA'"_s), 0);
    EXPECT_EQ(value(u"SELECT Desarrollo_Avance FROM YQ_SUP_BRAIZ_DAVANCE WHERE Fecha_Desde = '2024-05-01'"
                    " AND Empresa = 'OTRA'"_s),
              u"T1"_s);
}

class DevelopmentProgressLoad : public DevelopmentProgress {
  protected:
    void run(const QByteArray& lines) {
        const QString path = dir.filePath(u"avance.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines);
        f.close();
        fill(load, u"FilenameEdit1"_s, path);
        click(load, u"Btn_Carga"_s);
    }
    QStringList errors() const {
        QStringList out;
        for (int r : load.T_Paradox.rows()) out << load.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }
    real_estate::TFrmCargaDAvance load;
};

TEST_F(DevelopmentProgressLoad, LinesAreCheckedInOrderAndWrittenUnderTheSessionsCompany) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde) VALUES ('OTRA', 'VIDA01', '77777-00001', '2019-01-01')"_s);
    click(load, u"Btn_Estructura"_s);
    QFile templ(dir.filePath(u"CargaDatosDAvance.csv"_s));
    ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(templ.readAll()),
              u"EMPRESA;CARTERA;ROL;FECHA_DESDE_MASTER;COMUNA;FECHA_DESDE;FECHA_HASTA;DESARROLLO_AVANCE \r\n"
              "CORDILLERA;VIDA01;00123-00045; ;13114;01/01/2024;30/06/2024;T1 \r\n"_s);

    run("otra;vida01;77777-00001;;13101;01/01/2024;30/06/2023;t1\r\n"
        " ;VIDA01;00123-00045;;13114;01/01/2024;;T1\r\n"
        "\r\n"
        "CORDILLERA;VIDA01;00123-00045;31/02/2020;13114;01/01/2024;;T1\r\n"
        "CORDILLERA;VIDA01;00123-00045;;13114;01/01/2024;;XX\r\n"
        "CORDILLERA;VIDA01;99999-00001;;13114;01/01/2024;;T1\r\n"
        "CORDILLERA;VIDA01;00123-00045;;;01/01/2024;;T1\r\n"
        "CORDILLERA;VIDA01;00123-00045;01/03/2020;13114;01/01/2024;;EC\r\n");
    EXPECT_EQ(errors(), (QStringList{
                            u"Codigo de Empresa no puede ser Blanco, Linea de archivo: 2"_s,
                            u"Datos en blanco, Linea de archivo: 3"_s,
                            u"Fecha Desde del Master es incorrecta, Linea de archivo: 4"_s,
                            u"Codigo de Desarro Avance es incorrecto, Linea de archivo: 5"_s,
                            u"Lectura ROL ( Linea 6) No existe ROL :99999-00001 Empresa :CORDILLERA Cartera :VIDA01"
                            " Fecha Desde :01/01/2024"_s,
                            u"Codigo de Comuna es incorrecto, Linea de archivo: 7"_s,
                        }));
    // The other company's line passed its property check but is written under the session's
    // company, its end before its start as given.
    EXPECT_EQ(value(u"SELECT Empresa || '|' || Fecha_Desde_Master || '|' || Fecha_Hasta || '|' || Desarrollo_Avance"
                    " FROM YQ_SUP_BRAIZ_DAVANCE WHERE Rol = '77777-00001'"_s),
              u"CORDILLERA|2019-01-01|2023-06-30|T1"_s);
    EXPECT_EQ(value(u"SELECT COALESCE(Fecha_Hasta, 'null') || '|' || Fecha_Desde_Master FROM YQ_SUP_BRAIZ_DAVANCE"
                    " WHERE Rol = '00123-00045' AND Fecha_Desde = '2024-01-01'"_s),
              u"null|2020-03-01"_s);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 6"_s);
    EXPECT_EQ(load.Lbl_Proceso->text(), u"Regsitros Procesador: 8 de un Total de: 8"_s);
    EXPECT_EQ(DM_Variables_Menu().sEmpresa, u"CORDILLERA"_s);
}

}  // namespace
