// Subscribed shares and fund units: the entry dialog's checks, the key that a save replaces and a
// modify keeps, and the load whose good lines are stored together or not at all.

#include <QDialog>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "master_data/SubscribedShares.h"
#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmAccCuotas_Suscritas;
using session::reg::click;
using session::reg::fill;

namespace {

class SubscribedSharesTest : public test::MasterDataTest {
  protected:
    SubscribedSharesTest() : folder(temp.path()) { window.show(); }

    QString file(const QByteArray& content) {
        const QString path = temp.filePath(u"suscritas.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

    void load(const QString& path) {
        env.ui().answerFileName(path);
        click(window, u"BTN_Cargar"_s);
    }

    QStringList errors() {
        QStringList out;
        for (int r : window.T_Paradox.rows()) out << window.T_Paradox.at(r, u"Error"_s).asString();
        return out;
    }

    // Amounts in hundredths, so that both drivers write them alike.
    QString stored() {
        return rows(u"SELECT Fecha_Vigencia, Nemotecnico, CAST(Monto_Suscrito * 100 AS INTEGER) FROM YQ_FIN_SUSCRITAS ORDER BY 1, 2"_s);
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
    // The B2 closing's fund is not what these cases look at; it goes before the window reads the table.
    const bool withoutB2Fund = (env.exec(u"DELETE FROM YQ_FIN_SUSCRITAS WHERE Nemotecnico = 'CFIRENTA'"_s), true);
    TFrmAccCuotas_Suscritas window;
};

TEST_F(SubscribedSharesTest, AFigureIsEnteredReplacedByItsKeyAndModifiedOnlyInItsAmount) {
    const auto enter = [this](const QString& fecha, const QString& monto) {
        dialogs.then([fecha, monto](QDialog& d) {
            fill(d, u"edNemotecnico"_s, u"CMPC"_s);
            fill(d, u"Ed_FechaVigencia"_s, fecha);
            fill(d, u"edMonto"_s, monto);
            click(d, u"Btn_Aceptar"_s);
        });
        click(window, u"BTN_Insertar"_s);
    };
    enter(u"30/06/2024"_s, u"1000"_s);
    enter(u"30/06/2024"_s, u"1500,5"_s);
    EXPECT_EQ(rows(u"SELECT CAST(Monto_Suscrito * 10 AS INTEGER) FROM YQ_FIN_SUSCRITAS WHERE Fecha_Vigencia = '2024-06-30'"_s),
              u"15005"_s);

    // No date, then an amount of 0: each refused in turn, the dialog stays open.
    QStringList said;
    dialogs.then([&](QDialog& d) {
        fill(d, u"edNemotecnico"_s, u"CMPC"_s);
        fill(d, u"edMonto"_s, u"10"_s);
        click(d, u"Btn_Aceptar"_s);
        said << env.ui().lastMessage().text;
        fill(d, u"Ed_FechaVigencia"_s, u"01/07/2024"_s);
        fill(d, u"edMonto"_s, u"0"_s);
        click(d, u"Btn_Aceptar"_s);
        said << env.ui().lastMessage().text;
        EXPECT_TRUE(d.isVisible());
        click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(said, (QStringList{u"Debe Ingresar Fecha de Vigencia Válida"_s, u"Debe Ingresar Monto Válido"_s}));

    // Modify: the ticker and the date are the key and stay; the amount changes.
    session::reg::clickRow(window, u"Grid"_s, 1);  // the demo's figure of 2023 comes first
    ASSERT_EQ(window.Qry_Suscritas.field(u"FECHA_VIGENCIA"_s).asDate(), core::EncodeDate(2024, 6, 30));
    dialogs.then([](QDialog& d) {
        EXPECT_FALSE(d.findChild<QWidget*>(u"Ed_FechaVigencia"_s)->isEnabled());
        fill(d, u"edMonto"_s, u"2000"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(stored(), u"2023-12-31|CMPC|250000000000,2024-06-30|CMPC|200000"_s);

    env.ui().answerQuestion(true);
    session::reg::clickRow(window, u"Grid"_s, 1);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(), u"2023-12-31|CMPC|250000000000"_s);
}

TEST_F(SubscribedSharesTest, TheLoadStoresGoodLinesAndListsEveryFaultOfABadOne) {
    // An equity ticker in force only until 2019 is refused for a line of 2020.
    env.db().execute(u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta) VALUES ('VIEJA', '2000-01-01', '2019-12-31')"_s);
    load(file("FECHA VIGENCIA;NEMOTECNICO;MONTO SUSCRITO;**** SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS **** \r\n"
              "01/02/2020;CMPC;1500,25\r\n"
              "1/2/2020;CMPC;10\r\n"
              "01/03/2020;VIEJA;10\r\n"
              "01/04/2020;CMPC;\r\n"
              "01/05/2020;CMPC;12x\r\n"));
    EXPECT_EQ(errors(), (QStringList{u"Error al procesar registro Nº 1 : Fecha Vigencia FECHA VIGENCIA Invalida"_s,
                                     u"Error al procesar registro Nº 1 : Nemotecnico no existe. "_s,
                                     u"Error al procesar registro Nº 1 : Monto Suscrito MONTO SUSCRITO Invalido"_s,
                                     u"Error al procesar registro Nº 3 : Fecha Vigencia 1/2/2020 Invalida"_s,
                                     u"Error al procesar registro Nº 4 : Nemotecnico no existe. "_s,
                                     u"Error al procesar registro Nº 6 : Monto Suscrito 12x Invalido"_s}));
    // An empty amount is stored as 0; the decimal comma is read whatever the regional settings.
    EXPECT_EQ(stored(), u"2020-02-01|CMPC|150025,2020-04-01|CMPC|0,2023-12-31|CMPC|250000000000"_s);
    EXPECT_EQ(window.T_Paradox.at(0, u"Modulo"_s).asString(), u"Carga Acciones Suscritas"_s);
    EXPECT_FALSE(env.ui().contains(u"Carga Finalizada sin Errores. "_s));
    EXPECT_FALSE(window.ProgressBar1->isVisible());
}

TEST_F(SubscribedSharesTest, ADatabaseFailureHalfWayLeavesNothingOfTheLoad) {
    const QString path = file("01/02/2020;CMPC;10\r\n01/03/2020;CMPC;20\r\n01/04/2020;CMPC;30\r\n");
    const test::TableSnapshot before(env, {u"YQ_FIN_SUSCRITAS"_s});
    test::inject(env, test::Fault::raise(u"YQ_FIN_SUSCRITAS"_s, 2));
    load(path);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_FIN_SUSCRITAS"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Carga Finalizada sin Errores. "_s));
}

TEST_F(SubscribedSharesTest, AGoodFileIsAnnouncedAndTheTemplateLoadsOnlyItsSample) {
    load(file("01/02/2020;CMPC;10\r\n"));
    EXPECT_EQ(env.ui().lastMessage().title, u"Finalizacion"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Finalizada sin Errores. "_s);

    const QString path = temp.filePath(u"estructura.csv"_s);
    env.ui().answerFileName(path);
    click(window, u"BTN_Estructura"_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("FECHA VIGENCIA;NEMOTECNICO;MONTO SUSCRITO;**** SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS **** \r\n"
                                            "31/12/1900;SVS-1835;123456; \r\n"));
    EXPECT_TRUE(opener.opened().isEmpty());
    env.db().execute(u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig) VALUES ('SVS-1835', '1900-01-01')"_s);
    load(path);
    EXPECT_EQ(errors().size(), 3);
    EXPECT_EQ(count(u"YQ_FIN_SUSCRITAS"_s, u"Nemotecnico = 'SVS-1835' AND Monto_Suscrito = 123456"_s), 1);
}

TEST_F(SubscribedSharesTest, ATickedDateFilterWithoutADateStopsTheSelection) {
    fill(window, u"edFInicialCHK"_s, u"S"_s);
    click(window, u"BTN_Seleccionar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Vigencia Inicial, Válida"_s);
    fill(window, u"EdFecha_Desde"_s, u"01/01/2024"_s);
    click(window, u"BTN_Seleccionar"_s);
    EXPECT_EQ(window.Qry_Suscritas.recordCount(), 0);
}

}  // namespace
