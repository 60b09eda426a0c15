// Stock-exchange registrations: the series list a save stores, the key a save replaces, the issue
// date a modify shows, the descriptor search's list, and the step-coded load of registrations.

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "master_data/DescriptorSearch.h"
#include "master_data/TFrmInscripciones.h"
#include "master_data/TFrm_CargaInscripcionBursatil.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmInscripciones;
using session::reg::click;
using session::reg::fill;

namespace {

class RegistrationsTest : public test::MasterDataTest {
  protected:
    RegistrationsTest() : folder(temp.path()) { window.show(); }

    QString file(const QByteArray& content) {
        const QString path = temp.filePath(u"inscripciones.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

    // Finds the listed row without moving the list, then picks it in the grid as a user does.
    int rowOf(const QString& serie, TDateTime vigencia) {
        int r = 0;
        for (int stored : window.Qry_Inscripcion.rows()) {
            if (window.Qry_Inscripcion.at(stored, u"SERIE"_s).asString() == serie &&
                window.Qry_Inscripcion.at(stored, u"FECHA_VIGENCIA"_s).asDate() == vigencia) {
                session::reg::clickRow(window, u"Grid"_s, r);
                return r;
            }
            ++r;
        }
        return -1;
    }

    QString stored(const QString& serie) {
        return rows(u"SELECT Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Nro_Inscripcion, Fecha_Inscripcion,"
                    " CAST(Monto_Inscripcion AS INTEGER), Moneda_Inscripcion, Series FROM YQ_FIN_INSCRIPCION WHERE Serie = '%1'"
                    " ORDER BY Fecha_Vigencia"_s.arg(serie));
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
    TFrmInscripciones window;
};

TEST_F(RegistrationsTest, AnEmptySeriesListStoresTheSeriesAndASecondSaveOfTheKeyReplacesTheFirst) {
    const auto enter = [this](const QString& numero, const QString& series) {
        dialogs.then([numero, series](QDialog& d) {
            fill(d, u"edEmisor"_s, u"BESTADO"_s);
            fill(d, u"edInstrumento"_s, u"BB"_s);
            fill(d, u"edSerie"_s, u"D"_s);
            fill(d, u"edNumero_ins"_s, numero);
            fill(d, u"EdFecha_inscripcion"_s, u"15/08/2021"_s);
            fill(d, u"edMonto"_s, u"5000000"_s);
            fill(d, u"LkMonedas"_s, u"UF"_s);
            fill(d, u"Ed_FechaVigencia"_s, u"01/01/2024"_s);
            fill(d, u"Edit_Series"_s, series);
            click(d, u"Btn_Aceptar"_s);
        });
        click(window, u"BTN_Insertar"_s);
    };
    enter(u"900"_s, QString());
    EXPECT_EQ(stored(u"D"_s), u"2024-01-01|BESTADO|BB|900|2021-08-15|5000000|UF|D"_s);
    enter(u"901"_s, u"d,e"_s);
    EXPECT_EQ(stored(u"D"_s), u"2024-01-01|BESTADO|BB|901|2021-08-15|5000000|UF|D,E"_s);

    // Modify: the issue date comes from the descriptor; emptying the list stores the series again.
    const int row = rowOf(u"D"_s, core::EncodeDate(2024, 1, 1));
    ASSERT_GE(row, 0);
    dialogs.then([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(u"edFecha_emision"_s)->text(), u"01/09/2021"_s);
        EXPECT_FALSE(d.findChild<QLineEdit*>(u"Ed_FechaVigencia"_s)->isEnabled());
        fill(d, u"Edit_Series"_s, QString());
        fill(d, u"edNumero_ins"_s, u"902"_s);
        click(d, u"Btn_Aceptar"_s);
    });
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(stored(u"D"_s), u"2024-01-01|BESTADO|BB|902|2021-08-15|5000000|UF|D"_s);

    env.ui().answerQuestion(true);
    ASSERT_GE(rowOf(u"D"_s, core::EncodeDate(2024, 1, 1)), 0);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(u"D"_s), QString());
}

TEST_F(RegistrationsTest, TheDialogAsksForAValidityDateThenForASeries) {
    QStringList said;
    dialogs.then([&](QDialog& d) {
        click(d, u"Btn_Aceptar"_s);
        said << env.ui().lastMessage().text;
        fill(d, u"Ed_FechaVigencia"_s, u"01/01/2024"_s);
        click(d, u"Btn_Aceptar"_s);
        said << env.ui().lastMessage().text;
        click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(said, (QStringList{u"Debe Ingresar Fecha de Vigencia Válida"_s, u"Debe Ingresar Descriptor Válido"_s}));
    EXPECT_EQ(count(u"YQ_FIN_INSCRIPCION"_s), 1);
}

TEST_F(RegistrationsTest, TheIssueDateIsEmptyWhenTheSeriesHasNoDescriptor) {
    env.db().execute(u"INSERT INTO YQ_FIN_INSCRIPCION (Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Serie, Series)"
                     " VALUES ('2024-01-01', 'CMPC', 'BE', 'ZZ', 'ZZ')"_s);
    click(window, u"BTN_Seleccionar"_s);
    ASSERT_GE(rowOf(u"ZZ"_s, core::EncodeDate(2024, 1, 1)), 0);
    dialogs.then([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(u"edFecha_emision"_s)->text(), QString());
        click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_Modificar"_s);
}

TEST_F(RegistrationsTest, ASeriesBoughtAndDescribedAlikeIsListedOnceAndAnnulledPurchasesNotAtAll) {
    env.db().execute(u"INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Fecha_Emision, Tasa_Emision,"
                     " Nro_Cupones, Plazo_En_Anos) VALUES ('CMPC', 'BE', 'NUEVA', '2024-01-01', '2024-01-01', 5, 1, 60)"_s);
    for (const char* folio : {"X1", "X2", "X3"}) {
        env.db().execute(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento,"
                         " Nemotecnico, Tipo_Instrum, Fecha_Emision, Fecha_Vencimiento, Tasa_Emision)"
                         " VALUES ('CORDILLERA', 'CRF', :f, 1, 'CMPC', 'BE', :n, 'B', '2024-01-01', '2024-03-01', 5)"_s,
                         {{u":f"_s, QString::fromLatin1(folio)},
                          {u":n"_s, QString::fromLatin1(folio) == u"X1"_s ? u"NUEVA"_s : u"OTRA"_s + QString::fromLatin1(folio)}});
    }
    env.db().execute(u"INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('CORDILLERA', 'CRF', 'X3')"_s);
    QStringList listed;
    for (const QVariantList& r : master_data::descriptorRows()) {
        const QString serie = r.value(2).toString();
        if (serie == u"NUEVA"_s || serie.startsWith(u"OTRA"_s))
            listed << serie + u"|"_s + r.value(5).toString() + u"|"_s + r.value(6).toString();
    }
    // An operation's series has one coupon and its term in days from issue to maturity.
    EXPECT_EQ(listed, (QStringList{u"NUEVA|1|60"_s, u"OTRAX2|1|60"_s}));
}

class RegistrationLoadTest : public RegistrationsTest {
  protected:
    QStringList loadFile(const QByteArray& content, bool withErrors = false) {
        auto* load = window.openLoad();
        fill(*load, u"FilenameEdit1"_s, file(content));
        if (withErrors) dialogs.then([](QDialog& d) { d.reject(); });  // the error report
        click(*load, u"Btn_Carga"_s);
        QStringList out;
        for (int r : load->T_Errores.rows()) out << load->T_Errores.at(r, u"Error"_s).asString();
        return out;
    }
};

TEST_F(RegistrationLoadTest, EachBadLineIsListedAtItsFirstFailingStepAndTheLaterOfTwoLinesStays) {
    const QStringList errors = loadFile(
        "INSCRIPCIONES BURSATILES\r\n"
        "FECHA VIGENCIA;CODIGO EMISOR;CODIGO INSTRUMENTO;SERIE;NUMERO INSCRIPCION;FECHA INSCRIPCION;MONTO INSCRIPCION;MONEDA INSCRIPCION;SERIES \r\n"
        "01/01/2024;BESTADO;BB;D;700;15/08/2021;1000;UF\r\n"
        "01/01/2024;BESTADO;PDBC;D;700;15/08/2021;1000;UF;D\r\n"
        "44000;BESTADO;BB;D;700;15/08/2021;1000;UF;D\r\n"
        "01/01/2024;BESTADO;BB;D;7x;15/08/2021;1000;UF;D\r\n"
        "01/01/2024;BESTADO;BB;D;701;15/08/2021;2000;UF;D,E\r\n",
        true);
    EXPECT_EQ(errors, (QStringList{u"Error 1 al procesar registro Nº 1 : Campo Fecha Vigencia no es válido"_s,
                                   u"Error 1 al procesar registro Nº 2 : Campo Fecha Vigencia no es válido"_s,
                                   u"Error 3 al procesar registro Nº 4 : Campo Codigo Instrumento PDBC No Existe Para Emisor BESTADO"_s,
                                   u"Error 1 al procesar registro Nº 5 : Campo Fecha Vigencia no es válido"_s,
                                   u"Error 5 al procesar registro Nº 6 : Campo Numero Inscripcion 7x debe ser numerico"_s}));
    EXPECT_EQ(stored(u"D"_s), u"2024-01-01|BESTADO|BB|701|2021-08-15|2000|UF|D,E"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Finalizo con Errores!"_s);
}

TEST_F(RegistrationLoadTest, ALineOfEightFieldsStoresItsSeriesAsTheList) {
    EXPECT_TRUE(loadFile("01/02/2024;CMPC;BE;U;846;15/03/2017;7000000;UF\r\n").isEmpty());
    EXPECT_EQ(stored(u"U"_s), u"2023-01-01|CMPC|BE|845|2017-03-15|7000000|UF|U,2024-02-01|CMPC|BE|846|2017-03-15|7000000|UF|U"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Finalizada Existosamente!"_s);
}

TEST_F(RegistrationLoadTest, ADatabaseFailureEndsTheLoadKeepingTheLinesBefore) {
    test::inject(env, test::Fault::raise(u"YQ_FIN_INSCRIPCION"_s, 2));
    loadFile("01/02/2024;CMPC;BE;U;846;15/03/2017;7000000;UF\r\n"
             "01/03/2024;CMPC;BE;U;847;15/03/2017;7000000;UF\r\n"
             "01/04/2024;CMPC;BE;U;848;15/03/2017;7000000;UF\r\n");
    EXPECT_EQ(rows(u"SELECT Nro_Inscripcion FROM YQ_FIN_INSCRIPCION ORDER BY Fecha_Vigencia"_s), u"845,846"_s);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Carga Finalizada Existosamente!"_s));
}

}  // namespace
