// The prices or rates by ticker: the values kept one by one, the load of a whole file (all of it or
// nothing), the copy of a date and the validation, read back by the adequacy test's loaders.

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include "ParamsFixture.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FaultInjection.h"
#include "support/ProgressWindows.h"
#include "support/TemporaryFolder.h"
#include "tsa/engine/PrepaymentTables.h"
#include "tsa/params/RatesByTicker.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using tsa::params::TFrm_PrecioTasaPorNemotecnico;

class RatesByTicker : public test::MatrixMaintainerTest {
  protected:
    RatesByTicker() : folder(temp.path()) {
        // The window's own rates only: the demo's prepayment rate of BCMPC-H is the run's.
        env.exec(u"DELETE FROM YQ_FIN_TASA_SEGUN_FUENTE"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPROC', 'ESC2', 'Otro')"_s);
        window.show();
    }

    QString file(const QByteArray& content) {
        const QString path = temp.filePath(u"tasas.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }
    bool load(const QByteArray& content) {
        fill(window, u"FilenameEdit"_s, file(content));
        return window.BTN_CargaClick();
    }
    // Values in ten-thousandths, so that both drivers write them alike.
    QString stored() {
        return rows(
            u"SELECT PROCESO, FUENTE, NEMOTECNICO, FECHA, CAST(ROUND(VALOR * 10000) AS INTEGER)"
            " FROM YQ_FIN_TASA_SEGUN_FUENTE ORDER BY 1, 2, 3, 4"_s);
    }
    void keys(const QString& fecha, const QString& fuente) {
        fill(window, u"edFecha_Precios"_s, fecha);
        fill(window, u"edTipo_Precio"_s, fuente);
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
    TFrm_PrecioTasaPorNemotecnico window;
};

TEST_F(RatesByTicker, AFileLoadsUnderTheWindowsCodeAndTheRunReadsIt) {
    // The TSA branch works on the default process whatever code its caller wrote.
    EXPECT_EQ(window.code(), u"PROC-TSA"_s);
    ASSERT_TRUE(
        load("TASAPREPAG;BCMPC-H;28062024;3,5\r\n"
             "TASAPREPAG;BEST-D;28062024;\"4.25\"\r\n"
             "TASA;BEST-D;28062024;\r\n"
             "TASAPREPAG;BCMPC-H;28062024;3.75\r\n"));
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Masiva de Tasas por nemotenicos Realizada"_s);
    // The same key twice keeps its last value; a blank value is 0.
    EXPECT_EQ(stored(),
              u"PROC-TSA|TASA|BEST-D|2024-06-28|0,PROC-TSA|TASAPREPAG|BCMPC-H|2024-06-28|37500,"
              "PROC-TSA|TASAPREPAG|BEST-D|2024-06-28|42500"_s);

    tsa::TPrepagoTasaSegunFuente reg;
    tsa::Carga_Prepagos_Por_TasaSegunFuent1(dmy(28, 6, 2024), u"PROC-TSA"_s, reg);
    ASSERT_EQ(reg.filas.size(), 3u);
    EXPECT_EQ(reg.filas[0].Nemotecnico, u"BCMPC-H"_s);
    EXPECT_EQ(reg.filas[0].Valor, 3.75);
    EXPECT_EQ(reg.filas[0].Fecha, dmy(28, 6, 2024));

    // Listing the source of a date shows its values, and the search finds a ticker by its start.
    keys(u"28/06/2024"_s, u"TASAPREPAG"_s);
    click(window, u"SpeedButton1"_s);
    ASSERT_EQ(window.DBGrid1->model()->rowCount(), 2);
    fill(window, u"Ed_Nemotecnico"_s, u"BES"_s);
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 1);
    EXPECT_TRUE(window.BTN_Imprimir->isEnabled());
    int previews = 0;
    dialogs.then([&previews](QDialog& d) {
        ++previews;
        d.reject();
    });
    click(window, u"BTN_Imprimir"_s);
    EXPECT_EQ(previews, 1);
}

// A file of a few thousand lines lets the window's events through and paints its bar a few times,
// not once a line; the bar ends on the file's last line.
TEST_F(RatesByTicker, ALongFilePaintsTheWindowAFewTimesAndEndsOnItsLastLine) {
    const int lines = 3000;
    QByteArray content;
    for (int i = 0; i < lines; ++i)
        content += "TASAPREPAG;BCMPC-H;28062024;" + QByteArray::number(i) + "\r\n";
    int passes = 0;
    int paints = 0;
    test::PaintCounter counter(window.ProgressBar1, paints);
    {
        test::EventPassCounter passCounter(passes);
        ASSERT_TRUE(load(content));
    }
    EXPECT_LT(passes, lines / 10);
    EXPECT_LT(paints, lines / 10);
    EXPECT_EQ(window.ProgressBar1->value(), lines);
    EXPECT_EQ(stored(), u"PROC-TSA|TASAPREPAG|BCMPC-H|2024-06-28|29990000"_s);
}

TEST_F(RatesByTicker, AnyRefusedLineOrFailureLoadsNothing) {
    env.exec(
        u"INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE (PROCESO, FUENTE, NEMOTECNICO, FECHA, VALOR)"
        " VALUES ('PROC-TSA', 'TASAPREPAG', 'BEST-D', '2024-06-28', 1)"_s);
    const test::TableSnapshot before(env, {u"YQ_FIN_TASA_SEGUN_FUENTE"_s});
    const QByteArray good = "TASAPREPAG;BCMPC-H;28062024;3.5\r\nTASAPREPAG;BEST-D;28062024;2\r\n";
    const struct {
        QByteArray file;
        QString message;
    } refused[] = {
        {"FUENTE;NEMOTECNICO;FECHA;VALOR\r\n" + good, u"Codigo FUENTE inválido : FUENTE"_s},
        {good + "TASAPREPAG;NOEXISTE;28062024;1\r\n", u"Nemotécnico inválido : NOEXISTE"_s},
        {good + "TASAPREPAG;BEST-D;31022024;1\r\n", u"Fecha inválida ..."_s},
        {good + "TASAPREPAG;BEST-D;28062024;uno\r\n", u"Valor No Numérico ..."_s},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(load(c.file));
        EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_FIN_TASA_SEGUN_FUENTE"_s}), before)
            << c.message.toStdString();
    }

    // A database failure on the second line undoes the first.
    test::inject(env, test::Fault::raise(u"YQ_FIN_TASA_SEGUN_FUENTE"_s, 2));
    EXPECT_FALSE(load(good));
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Realizada"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_FIN_TASA_SEGUN_FUENTE"_s}), before);

    // A missing file is told and writes nothing.
    fill(window, u"FilenameEdit"_s, temp.filePath(u"no.csv"_s));
    EXPECT_FALSE(window.BTN_CargaClick());
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación de Archivo"_s);
}

TEST_F(RatesByTicker, ValuesAreEnteredModifiedDeletedAndCopied) {
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe indicar Fecha"_s);
    keys(u"28/06/2024"_s, u"TASAPREPAG"_s);
    const auto enter = [this](const QString& ticker, const QString& value) {
        dialogs.then([ticker, value](QDialog& d) {
            fill(d, u"edNemotecnico"_s, ticker);
            fill(d, u"ed_Precio"_s, value);
            click(d, u"BTN_Aceptar"_s);
        });
        click(window, u"BTN_Insertar"_s);
    };
    enter(u"NOEXISTE"_s, u"1"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Nemotécnico Ingresado No Existe"_s);
    enter(u"BCMPC-H"_s, u"2,5"_s);
    enter(u"BEST-D"_s, u"3"_s);
    // Letters typed as the value are refused, never stored as 0: the dialog stays open.
    bool stayedOpen = false;
    dialogs.then([&](QDialog& d) {
        fill(d, u"edNemotecnico"_s, u"BEST-F"_s);
        fill(d, u"ed_Precio"_s, u"tres"_s);
        click(d, u"BTN_Aceptar"_s);
        stayedOpen = d.isVisible();
        d.reject();
    });
    click(window, u"BTN_Insertar"_s);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(stored(),
              u"PROC-TSA|TASAPREPAG|BCMPC-H|2024-06-28|25000,PROC-TSA|TASAPREPAG|BEST-D|2024-06-28|30000"_s);

    // Modify changes the value of the current ticker only.
    session::reg::clickRow(window, u"DBGrid1"_s, 1);
    dialogs.then([](QDialog& d) {
        EXPECT_FALSE(d.findChild<QLineEdit*>(u"edNemotecnico"_s)->isEnabled());
        fill(d, u"ed_Precio"_s, u"3,25"_s);
        click(d, u"BTN_Aceptar"_s);
    });
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(
        rows(
            u"SELECT CAST(VALOR * 100 AS INTEGER) FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE NEMOTECNICO = 'BEST-D'"_s),
        u"325"_s);

    // The copy replaces the destination date's values of the source.
    env.exec(
        u"INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE (PROCESO, FUENTE, NEMOTECNICO, FECHA, VALOR)"
        " VALUES ('PROC-TSA', 'TASAPREPAG', 'BEST-G', '2024-07-31', 9), ('PROC-TSA', 'TASA', 'BEST-G', '2024-07-31', 8)"_s);
    click(window, u"Button1"_s);
    EXPECT_TRUE(window.copyMode());
    EXPECT_FALSE(window.BTN_Insertar->isEnabled());
    fill(window, u"edFecha_Hasta"_s, u"28/06/2024"_s);
    EXPECT_FALSE(window.BTN_AceptarClick());  // onto itself it would delete what it copies
    fill(window, u"edFecha_Hasta"_s, u"31/07/2024"_s);
    env.ui().answerQuestion(true);
    EXPECT_TRUE(window.BTN_AceptarClick());
    EXPECT_FALSE(window.copyMode());
    EXPECT_EQ(
        rows(
            u"SELECT FUENTE, NEMOTECNICO FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE FECHA = '2024-07-31' ORDER BY 1, 2"_s),
        u"TASA|BEST-G,TASAPREPAG|BCMPC-H,TASAPREPAG|BEST-D"_s);

    // A copy failing half way leaves the destination as it was.
    const test::TableSnapshot before(env, {u"YQ_FIN_TASA_SEGUN_FUENTE"_s});
    test::inject(env, test::Fault::raise(u"YQ_FIN_TASA_SEGUN_FUENTE"_s, 1));
    fill(window, u"edTipo_Precio"_s, QString());
    click(window, u"Button1"_s);
    fill(window, u"edFecha_Hasta"_s, u"31/07/2024"_s);
    env.ui().answerQuestion(true);
    EXPECT_FALSE(window.BTN_AceptarClick());
    EXPECT_TRUE(window.copyMode());
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_FIN_TASA_SEGUN_FUENTE"_s}), before);
    click(window, u"BTN_Cancelar"_s);

    // Delete asks first.
    keys(u"28/06/2024"_s, u"TASAPREPAG"_s);
    click(window, u"SpeedButton1"_s);
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(0, 0));
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT NEMOTECNICO FROM YQ_FIN_TASA_SEGUN_FUENTE WHERE FECHA = '2024-06-28'"_s),
              u"BEST-D"_s);
}

TEST_F(RatesByTicker, TheTemplateAndTheValidation) {
    const QString path = temp.filePath(u"plantilla.csv"_s);
    env.ui().answerFileName(path);
    click(window, u"BtnTXTVig"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("FUENTE;NEMOTECNICO;FECHA;VALOR \r\nTASAPREPAG;BSTDS-AF;31012017;3.5 \r\n"));

    // No instrument chosen: nothing to find.
    keys(u"28/06/2024"_s, u"TASAPREPAG"_s);
    dialogs.then([](QDialog& d) { d.accept(); });
    click(window, u"Btn_Valida"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontraron errores en la validacion de datos"_s);
    EXPECT_TRUE(tsa::params::tickersWithoutValue(dmy(28, 6, 2024), u"TASAPREPAG"_s, u"PROC-TSA"_s).isEmpty());
}

}  // namespace
