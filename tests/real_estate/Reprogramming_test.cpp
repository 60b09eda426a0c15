// The reprogramming of rents: the page keeps a row per unit and month end, and the load replaces
// a month's rows of one unit, or of every unit when the line names none.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/loads/TFrmcargareprogramacionBRaiz.h"
#include "real_estate/pages/TFrmReprogramacionBRaiz.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class Reprogramming : public test::RealEstateTest {
  protected:
    Reprogramming() {
        EXPECT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        DM_Global_Var().dfecha_hora = core::EncodeDate(2026, 6, 30) + 0.5;
    }
    void onPage(const std::function<void(real_estate::TFrmReprogramacionBRaiz&)>& driver) {
        session::DialogScript script;
        bool ran = false;
        script.then([&](QDialog& page) {
            ran = true;
            driver(static_cast<real_estate::TFrmReprogramacionBRaiz&>(page));
            click(page, u"BTN_Cancela"_s);
        });
        click(*window, u"Btn_Reprogramacion"_s);
        EXPECT_TRUE(ran);
    }
    void enter(QWidget& page, const QString& unidad, const QString& fecha, const QString& kind, const QString& monto) {
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_Unidad"_s, unidad);
        fill(page, u"Ed_fecha_Pago"_s, fecha);
        fill(page, u"Cbo_caracteristica"_s, kind);
        fill(page, u"Ed_monto_Total"_s, monto);
        click(page, u"BTN_Confirma"_s);
    }
    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
};

TEST_F(Reprogramming, CancelEmptiesTheFieldsAndSetsTheAmountToZero) {
    onPage([&](real_estate::TFrmReprogramacionBRaiz& page) {
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_Unidad"_s, u"local 2"_s);
        fill(page, u"Ed_monto_Total"_s, u"15"_s);
        click(page, u"BTN_Cancela"_s);
        EXPECT_TRUE(page.Ed_Unidad->text().isEmpty());
        EXPECT_EQ(page.Ed_monto_Total->text(), u"0"_s);
    });
}

TEST_F(Reprogramming, APageRowIsKeptAtItsMonthEndAndAskedBeforeReplacing) {
    onPage([&](real_estate::TFrmReprogramacionBRaiz& page) {
        EXPECT_TRUE(page.Ed_Cartera->isHidden());
        enter(page, u"local 1"_s, u"05/07/2024"_s, u"PDC"_s, u"0"_s);
        EXPECT_EQ(page.Ed_fecha_Pago->text(), u"31/07/2024"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Monto Reprogramacion"_s);
        fill(page, u"Ed_monto_Total"_s, u"-1500"_s);
        click(page, u"BTN_Confirma"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::Browsing);
        // A kind not listed is kept as typed; the same unit and month asks first.
        env.ui().answerQuestion(true);
        enter(page, u"LOCAL 1"_s, u"31/07/2024"_s, u"zz9"_s, u"2000"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Ya existe un registro a esta fecha, desea reemplazarlo?"_s);
        EXPECT_EQ(page.mode(), real_estate::PageFrame::Mode::Browsing);
    });
    EXPECT_EQ(value(u"SELECT UNIDAD || '|' || FECHA_DESDE || '|' || CARACTE_REPROGRAMACION || '|' || MONTO_TOTAL_REPROGRA"
                    " FROM YQ_SUP_BRAIZ_REPROGRAMACION WHERE ROL = '00123-00045' AND FECHA_PAGO = '2024-07-31'"_s),
              u"LOCAL 1|2020-03-01|ZZ9|2000"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_REPROGRAMACION"_s, u"ROL = '00123-00045'"_s), 1);
}

class ReprogrammingLoad : public Reprogramming {
  protected:
    ReprogrammingLoad() { load.sCartera_Registro = u"VIDA01"_s; }
    void run(const QByteArray& lines) {
        const QString path = dir.filePath(u"reprogramacion.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines);
        f.close();
        fill(load, u"FilenameEdit1"_s, path);
        click(load, u"BitBtn1"_s);
    }
    QStringList errors() const {
        QStringList out;
        for (int r : load.T_Paradox.rows()) out << load.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }
    real_estate::TFrmcargareprogramacionBRaiz load;
};

TEST_F(ReprogrammingLoad, AMonthIsReplacedPerUnitOrWhole) {
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde) VALUES ('OTRA', 'VIDA01', '77777-00001', '2019-01-01')"_s);
    click(load, u"BtnTXT"_s);
    QFile templ(dir.filePath(u"Reprogramacion BRAIZ.csv"_s));
    ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(templ.readAll()),
              u"ROL;FECHA_DESDE;UNIDAD;FECHA_PAGO;CARACTERISTICA_DE_REPROGRAMACION;MONTO_TOTAL_REPROGRAMACION \r\n"
              "123-4567; ;LOCAL 1;01/01/1900;PDC;150000 \r\n"_s);

    run("00123-00045;;LOCAL 1;10/05/2024;PDC;1000\r\n"
        "00123-00045;;LOCAL 2;20/05/2024;RDC;2000\r\n"
        "00123-00045;;LOCAL 3;20/05/2024;;3000\r\n"
        "77777-00001;;LOCAL 1;xx;PDC;1000\r\n"
        "00123-00045;31/02/2020;LOCAL 1;10/05/2024;PDC;1000\r\n"
        "00123-00045;;LOCAL 1;10/06/2024;PDC;1.0.0\r\n"
        ";;LOCAL 1;10/06/2024;PDC;1\r\n");
    EXPECT_EQ(errors(), (QStringList{
                            u" Linea: 3 Caracteristica Invalida \"\""_s,
                            u" Linea: 4 Rol no Existe en Maestro \"77777-00001\""_s,
                            u" Linea: 5 Fecha Desde invalida \"31/02/2020\""_s,
                            u" Linea: 6 Monto Total Reprogramacion  invalido \"1.0.0\""_s,
                            u"Linea: 7 Datos en Blanco"_s,
                        }));
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_REPROGRAMACION"_s, u"ROL = '00123-00045' AND FECHA_PAGO = '2024-05-31'"
                                                      " AND FECHA_DESDE = '2020-03-01'"_s),
              2);
    // A line without a unit replaces every unit's row of its month.
    run("00123-00045;;;01/05/2024;CON;500\r\n");
    EXPECT_EQ(value(u"SELECT COUNT(*) || '|' || MAX(CARACTE_REPROGRAMACION) || '|' || MAX(MONTO_TOTAL_REPROGRA)"
                    " FROM YQ_SUP_BRAIZ_REPROGRAMACION WHERE ROL = '00123-00045' AND FECHA_PAGO = '2024-05-31'"_s),
              u"1|CON|500"_s);
    EXPECT_EQ(DM_Global_Var().sCartera, u"VIDA01"_s);
}

}  // namespace
