// The file-driven close of property periods, its template and its error list, on the register's
// load panel; and the geography trees of the register.

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "reports/export/GeneratedFiles.h"
#include "session/dialogs/ModalDialog.h"
#include "session/register/TreeLookup.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class ValidityCloseTest : public test::RealEstateTest {
  protected:
    ValidityCloseTest() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        reopen();
    }
    // The switches are cached on first use: the window is opened again on a fresh cache.
    void reopen() {
        DM_FuncionesMemory().clearAll();
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        window->show();
    }
    QString file(const QByteArray& content) {
        const QString path = dir.filePath(u"vigencias.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    QStringList errors(const char* column = "Modulo_Error") {
        QStringList out;
        for (int r : window->T_Paradox.rows()) out << window->T_Paradox.at(r, QString::fromLatin1(column)).asString();
        return out;
    }
    QString hasta(const QString& rol) { return value(u"SELECT Fecha_Hasta FROM YQ_SUP_BRAIZ WHERE Rol = '%1'"_s.arg(rol)); }

    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(ValidityCloseTest, GoodLinesAreClosedTogetherAndRejectedOnesListedNewestFirst) {
    EXPECT_FALSE(window->Panel_Carga->isHidden());
    EXPECT_FALSE(window->Btn_CierraVig->isHidden());
    EXPECT_FALSE(window->BtnErrores->isEnabled());
    fill(*window, u"FilenameEdit1"_s,
         file("EMPRESA;CARTERA;ROL;FECHA DESDE;FECHA HASTA \r\n"
              "cordillera;vida01;00123-00045;01-03-2020;31-12-2025\r\n"
              "CORDILLERA;NOEXISTE;00456-00012;01-07-2021;31-12-2025\r\n"
              "CORDILLERA;VIDA01;00456-00012;31-02-2021;31-12-2025\r\n"
              "CORDILLERA;VIDA01;00456-00012;01-07-2021;xx-12-2025\r\n"
              "CORDILLERA;VIDA01;00456-00012;02-07-2021;31-12-2025\r\n"));
    click(*window, u"Btn_CierraVig"_s);
    EXPECT_EQ(hasta(u"00123-00045"_s), u"2025-12-31"_s);
    EXPECT_EQ(hasta(u"00456-00012"_s), u""_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de VIGENCIAS de Bienes Raices Realizada"_s);
    EXPECT_EQ(errors(), (QStringList{
                            u"Lectura Vigencia ( Linea 6) :  Rol NO Vigente o NO Existe  :00456-00012"_s,
                            u"Lectura Vigencia ( Linea 5) :  Fecha Hasta invalida :xx-12-2025"_s,
                            u"Lectura Vigencia ( Linea 4) :  Fecha Desde invalida :31-02-2021"_s,
                            u"Lectura Vigencia ( Linea 3) :  Cartera invalida :NOEXISTE"_s,
                            u"Lectura Vigencia ( Linea 1) :  Empresa invalida :EMPRESA"_s,
                        }));
    EXPECT_TRUE(window->BtnErrores->isEnabled());
    EXPECT_FALSE(env.db().InTransaction());

    // The error report shows the list under its title.
    session::DialogScript script;
    bool previewed = false;
    script.then([&](QDialog& d) {
        previewed = true;
        EXPECT_TRUE(d.windowTitle().contains(u"ERRORES EN ARCHIVO VIGENCIAS (BBRR)"_s)) << d.windowTitle().toStdString();
    });
    click(*window, u"BtnErrores"_s);
    EXPECT_TRUE(previewed);

    // A closed row is closed again with the new end; a line of another company closes nothing.
    env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('OTRA', 'J', 'Otra S.A.');"
             "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES ('OTRA', 'VIDA01', 'x');"
             "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde) VALUES ('OTRA', 'VIDA01', 'AJENO', '2020-01-01')"_s);
    fill(*window, u"FilenameEdit1"_s,
         file("CORDILLERA;VIDA01;00123-00045;01-03-2020;30-06-2026\r\nOTRA;VIDA01;AJENO;01-01-2020;30-06-2026\r\n"));
    click(*window, u"Btn_CierraVig"_s);
    EXPECT_EQ(hasta(u"00123-00045"_s), u"2026-06-30"_s);
    EXPECT_EQ(hasta(u"AJENO"_s), u""_s);
    EXPECT_EQ(errors(), QStringList{u"Lectura Vigencia ( Linea 2) :  Rol NO Vigente o NO Existe  :AJENO"_s});
}

TEST_F(ValidityCloseTest, ADatabaseErrorUndoesEveryClosureOfTheFile) {
    failWith(u"CREATE TRIGGER no_close BEFORE UPDATE ON YQ_SUP_BRAIZ WHEN NEW.Rol = '00456-00012'"
             " BEGIN SELECT RAISE(ABORT, 'cierre rechazado'); END"_s);
    fill(*window, u"FilenameEdit1"_s,
         file("CORDILLERA;VIDA01;00123-00045;01-03-2020;31-12-2025\r\nCORDILLERA;VIDA01;00456-00012;01-07-2021;31-12-2025\r\n"));
    click(*window, u"Btn_CierraVig"_s);
    EXPECT_EQ(hasta(u"00123-00045"_s), u""_s);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(env.ui().contains(u"Carga Masiva de VIGENCIAS"_s));
    EXPECT_TRUE(env.ui().contains(u"cierre rechazado"_s));
}

// A period cannot end before it starts: such a line is refused like a wrong date; the same day
// closes a one-day period.
TEST_F(ValidityCloseTest, AnEndBeforeTheStartIsRefused) {
    fill(*window, u"FilenameEdit1"_s,
         file("CORDILLERA;VIDA01;00123-00045;01-03-2020;29-02-2020\rCORDILLERA;VIDA01;00456-00012;01-07-2021;01-07-2021\r"));
    click(*window, u"Btn_CierraVig"_s);
    EXPECT_EQ(hasta(u"00123-00045"_s), u""_s);
    EXPECT_EQ(hasta(u"00456-00012"_s), u"2021-07-01"_s);
    EXPECT_EQ(errors(), QStringList{u"Lectura Vigencia ( Linea 1) :  Fecha Hasta anterior a Fecha Desde :29-02-2020"_s});
}

TEST_F(ValidityCloseTest, TheTemplateIsWrittenWithTheProgramsSeparator) {
    QFile ini(dir.filePath(u"xjv.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Excel]\nSeparador=|\n");
    ini.close();
    const QString path = dir.filePath(u"BBRR Vigencia.csv"_s);
    env.ui().answerFileName(path);
    click(*window, u"BtnTXTVig"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("EMPRESA|CARTERA|ROL|FECHA DESDE|FECHA HASTA \r\n"
                                      "EMPRESAXYZ|VIDA|123-4567|01-01-1900|31-12-2015 \r\n"));
    EXPECT_EQ(opener.opened(), QStringList{path});
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación de Archivo"_s);
}

TEST_F(ValidityCloseTest, ThePanelFollowsTheCompanySwitchesAndHidesWhileEditing) {
    window->insertRecord();
    EXPECT_TRUE(window->Panel_Carga->isHidden());
    window->cancelRecord();
    EXPECT_FALSE(window->Panel_Carga->isHidden());
    EXPECT_TRUE(window->Btn_Carga_Peru->isHidden());

    env.exec(u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Codigo_Transaccion = 'CORDILLERA'"_s);
    reopen();
    EXPECT_TRUE(window->Panel_Carga->isHidden());
}

TEST_F(ValidityCloseTest, TheGeographyTreesKeepTheCodesAndShowTheNames) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    EXPECT_EQ(window->Tree_Comuna->currentText(), u"Las Condes"_s);
    EXPECT_EQ(window->Tree_Ciudad->currentText(), u"Santiago"_s);
    EXPECT_EQ(window->Tree_Pais->currentText(), u"Chile"_s);
    EXPECT_TRUE(window->Ed_Comuna->isReadOnly());

    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Tree_Comuna"_s, u"13101"_s);
    EXPECT_EQ(window->Ed_Comuna->text(), u"13101"_s);
    EXPECT_EQ(window->Tree_Comuna->currentText(), u"Santiago Centro"_s);
    fill(*window, u"Tree_Pais"_s, u"US"_s);
    EXPECT_EQ(window->Ed_Pais->text(), u"US"_s);
    EXPECT_THROW(fill(*window, u"Tree_Pais"_s, u"ZZ"_s), std::logic_error);
    fill(*window, u"Tree_Pais"_s, u"CL"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(value(u"SELECT Comuna || '/' || Ciudad || '/' || Pais FROM YQ_SUP_BRAIZ WHERE Rol = '00123-00045'"_s),
              u"13101/131/CL"_s);
}

}  // namespace
