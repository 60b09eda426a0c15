// The issuer data load opened from the issuer window's "&Carga": each bad line listed at its first
// failing step, good lines replacing their issuer and start, and a database failure ending the run.

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "master_data/TFrmAntecedentesEmisor.h"
#include "master_data/TFrm_CargaEstadoEmi.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class IssuerDataLoadTest : public test::MasterDataTest {
  protected:
    IssuerDataLoadTest() : folder(temp.path()) {}

    // Loads the lines through the issuer window's load window; the errors it listed.
    QStringList load(const QByteArray& content, bool withErrors) {
        const QString path = temp.filePath(u"emisores.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        f.close();
        master_data::TFrmAntecedentesEmisor window;
        QStringList errors;
        dialogs.then([&](QDialog& d) {
            fill(d, u"FilenameEdit1"_s, path);
            if (withErrors) dialogs.then([](QDialog& report) { report.reject(); });
            click(d, u"Btn_Carga"_s);
            const auto& list = static_cast<master_data::TFrm_CargaEstadoEmi&>(d).T_Errores;
            for (int r : list.rows()) errors << list.at(r, u"Error"_s).asString();
            click(d, u"btnCC"_s);
        });
        click(window, u"Btn_Carga"_s);
        return errors;
    }

    QString stored(const QString& emisor) {
        return rows(u"SELECT FECHA_DESDE, COALESCE(FECHA_HASTA, 'open'), PATRIMONIO, MON_PATRIMONIO, GRUPO_EMISOR, COALESCE(MATRIZ, ''),"
                    " PROMEDIO_CREDITO FROM YQ_FIN_ESTADO_EMI WHERE EMISOR = '%1' AND FECHA_DESDE > '2024-06-30'"
                    " ORDER BY FECHA_DESDE"_s.arg(emisor));
    }

    QTemporaryDir temp;
    test::TemporaryFolder folder;
    reports::ScopedFileOpener opener;
};

TEST_F(IssuerDataLoadTest, EachBadLineStopsAtItsFirstFailingStep) {
    const QStringList errors = load("DATOS ANTECEDENTES EMISOR\r\n"
                                    "EMISOR;FECHA DESDE;FECHA HASTA\r\n"
                                    "\r\n"
                                    "CMPC;01/07/2024;          ;1;2;3;CLP;4;5;6;ESTADO;;7;8;9\r\n"
                                    "CMPC;01/07/2024;;abc;2;3;CLP;4;5;6;ESTADO;;7;8;9\r\n"
                                    "CMPC;01/07/2024;;1;2;3;XXX;4;5;6;ESTADO;;7;8;9\r\n"
                                    "CMPC;01/07/2024;;1;2;3;CLP;4;5;6;;;7;8;9\r\n"
                                    "CMPC;01/07/2024;;1;2;3;CLP;4;5;6;ESTADO;NADIE;7;8;9\r\n"
                                    "CMPC;01/07/2024;;1;2;3;CLP;4;5;6;ESTADO;;7;8\r\n",
                                    true);
    EXPECT_EQ(errors, (QStringList{u"Error 1 al procesar registro Nº 1 : Campo Emisor DATOS ANTECEDENTES EMISOR No Existe"_s,
                                   u"Error 1 al procesar registro Nº 2 : Campo Emisor EMISOR No Existe"_s,
                                   u"Error 1 al procesar registro Nº 3 : Campo Emisor  No Existe"_s,
                                   u"Error 3 al procesar registro Nº 4 : Campo Fecha Hasta no es válido"_s,
                                   u"Error 4 al procesar registro Nº 5 : Campo Patrimonio abc debe ser numerico"_s,
                                   u"Error 7 al procesar registro Nº 6 : Campo Moneda XXX No Existe"_s,
                                   u"Error 11 al procesar registro Nº 7 : Campo Grupo Emisor  No Existe"_s,
                                   u"Error 12 al procesar registro Nº 8 : Campo Matriz NADIE No Existe"_s,
                                   u"Error 15 al procesar registro Nº 9 : Campo Promedio Creditos  debe ser numerico o Mayor a Cero"_s}));
    EXPECT_EQ(stored(u"CMPC"_s), QString());
    EXPECT_TRUE(env.ui().contains(u"Carga Finalizo con Errores!"_s));
}

TEST_F(IssuerDataLoadTest, GoodLinesReplaceTheirIssuerAndStartAndTheLaterOneStays) {
    EXPECT_TRUE(load("CMPC;01/07/2024;;1000;2000;3;CLP;4;5;6;ESTADO;;7;8;9\r\n"
                     "CMPC;01/07/2024;31/12/2024;1500;2000;3;CLP;4;5;6;ESTADO;BESTADO;7;8;10\r\n",
                     false)
                    .isEmpty());
    // The load does not compare the average with the total and the number of credits.
    EXPECT_EQ(stored(u"CMPC"_s), u"2024-07-01|2024-12-31|1500|CLP|ESTADO|BESTADO|10"_s);
    EXPECT_TRUE(env.ui().contains(u"Carga Finalizada Existosamente!"_s));
}

TEST_F(IssuerDataLoadTest, ADatabaseFailureEndsTheRunAsFailedKeepingTheLinesBefore) {
    test::inject(env, test::Fault::raise(u"YQ_FIN_ESTADO_EMI"_s, 2));
    load("CMPC;01/07/2024;;1;2;3;CLP;4;5;6;ESTADO;;7;8;9\r\n"
         "CMPC;01/08/2024;;1;2;3;CLP;4;5;6;ESTADO;;7;8;9\r\n"
         "CMPC;01/09/2024;;1;2;3;CLP;4;5;6;ESTADO;;7;8;9\r\n",
         false);
    EXPECT_EQ(stored(u"CMPC"_s), u"2024-07-01|open|1|CLP|ESTADO||9"_s);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Carga Finalizada Existosamente!"_s));
}

}  // namespace
