// The inclusion-file load of the adequacy test on the demo company's closing of 28/06/2024: a file
// replaces the inclusions of its kind of the company, date and process; a wrong line, a stop or a
// database failure leaves every inclusion as it was, with the wrong lines listed.

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/selection/InclusionFileLoad.h"
#include "tsa/selection/TFrmCargaIncluyeTSA.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::LoadOutcome;

class InclusionFileLoadTest : public ::testing::Test {
  protected:
    void SetUp() override { test::startDemoUserSession(); }

    QString file(const QByteArray& content) {
        const QString name = dir.filePath(u"incluye.csv"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return name;
    }
    tsa::InclusionFileLoad load(const QString& kind, const QString& proceso = u"PROC-TSA"_s) {
        tsa::InclusionFileLoad l(kind);
        l.empresa = u"CORDILLERA"_s;
        l.fechaCierre = test::dmy(28, 6, 2024);
        l.proceso = proceso;
        return l;
    }
    QString marks() {
        return test::tableRows(env, u"SELECT Transaccion, Folio_Interno, Item_Omd, Nemotecnico, Cartera, Porcentaje,"
                                    " Incluye_en_Detalle, Proceso FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = '2024-06-28'"
                                    " ORDER BY Transaccion, Folio_Interno, Item_Omd, Nemotecnico, Proceso"_s);
    }
    QStringList errors(const tsa::InclusionFileLoad& l) {
        QStringList out;
        for (int r : l.T_Paradox.rows()) out << l.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    // The demo's equity marks, untouched by a fixed-income load and the other way round.
    const QString kEquities = u"ARV||0|FALAB|VIDA01|50|S|PROC-TSA,ARV||0|SQM-B|VIDA01|100|S|PROC-TSA"_s;
    const QString kFixedIncome =
        u"CRF|1001|1|||0|S|PROC-TSA,CRF|1001|2|||0|S|PROC-TSA,CRF|1002|1|||0|N|PROC-TSA"_s;
};

TEST_F(InclusionFileLoadTest, AFileReplacesTheInclusionsOfItsKind) {
    // Quotes are dropped, extra fields ignored and an operation given twice loaded once.
    tsa::InclusionFileLoad rentaFija = load(u"Renta Fija"_s);
    EXPECT_EQ(rentaFija.run(file("CRF;\"8501\";1\r\nCRF;1003;1;extra\r\nCRF;8501;1\r\n"), u"Carga"_s), LoadOutcome::Loaded);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_TRUE(errors(rentaFija).isEmpty());
    const QString nuevaRentaFija = u"CRF|1003|1|||0|S|PROC-TSA,CRF|8501|1|||0|S|PROC-TSA"_s;
    EXPECT_EQ(marks(), kEquities + u","_s + nuevaRentaFija);

    tsa::InclusionFileLoad rentaVariable = load(u"Renta Variable"_s);
    EXPECT_EQ(rentaVariable.run(file("ARV;\"AAPL\";VIDA01;25\nARV;SQM-B;CUI01;100\n"), u"Carga"_s), LoadOutcome::Loaded);
    EXPECT_EQ(marks(), u"ARV||0|AAPL|VIDA01|25|S|PROC-TSA,ARV||0|SQM-B|CUI01|100|S|PROC-TSA,"_s + nuevaRentaFija);
}

TEST_F(InclusionFileLoadTest, AnEmptyFileClearsTheInclusionsOfItsKind) {
    tsa::InclusionFileLoad rentaFija = load(u"Renta Fija"_s);
    EXPECT_EQ(rentaFija.run(file(""), u"Carga"_s), LoadOutcome::Loaded);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(marks(), kEquities);
}

TEST_F(InclusionFileLoadTest, AWrongLineLeavesEveryInclusionAndListsTheWrongLines) {
    struct Case {
        const char* kind;
        QByteArray content;
        QStringList errors;  // the latest first
    };
    const Case cases[] = {
        {"Renta Fija",
         "CRF;8501;1\nCRF;9999;1\n\nCRF;8502;x\n",
         {u"Lectura Item omd ( Línea 4) :  Datos Incorrectos en Item omd "_s,
          u"Lectura Item omd ( Línea 3) :  Datos Incorrectos en Item omd "_s,
          u"Lectura Folio-Item ( Línea 2) :  No existe Folio :9999 Fecha Cierre :28/06/2024"_s}},
        // The transaction's column holds 10 characters.
        {"Renta Variable",
         "ARV;NOEXISTE;VIDA01;10\n\nARV;AAPL;NOCARTERA;10\nARV;AAPL;VIDA01;diez\nABCDEFGHIJK;AAPL;VIDA01;10\n"
         "ABCDEFGHIJ;AAPL;VIDA01;10\n",
         {u"Lectura Transaccion ( Línea 5) :  Datos Incorrectos en Transaccion "_s,
          u"Lectura Item omd ( Línea 4) :  Datos Incorrectos en Porcentaje "_s,
          u"Lectura Cartera ( Línea 3) :  No existe Cartera :NOCARTERA Fecha Cierre :28/06/2024"_s,
          u"Lectura Nemotecncio ( Línea 2) :  No existe Nemotecncio : Fecha Cierre :28/06/2024"_s,
          u"Lectura Nemotecncio ( Línea 1) :  No existe Nemotecncio :NOEXISTE Fecha Cierre :28/06/2024"_s}},
    };
    const QString before = marks();
    for (const Case& c : cases) {
        env.ui().clear();
        tsa::InclusionFileLoad l = load(QLatin1String(c.kind));
        EXPECT_EQ(l.run(file(c.content), u"Carga"_s), LoadOutcome::Refused) << c.kind;
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado con Errores"_s) << c.kind;
        EXPECT_EQ(errors(l), c.errors) << c.kind;
        EXPECT_EQ(marks(), before) << c.kind;
    }
}

TEST_F(InclusionFileLoadTest, AStopOrADatabaseFailureChangesNothing) {
    const QString before = marks();
    tsa::InclusionFileLoad stopped = load(u"Renta Fija"_s);
    int lines = 0;
    stopped.cancelled = [&] { return ++lines > 1; };
    EXPECT_EQ(stopped.run(file("CRF;8501;1\nCRF;8502;1\n"), u"Carga"_s), LoadOutcome::Cancelled);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
    EXPECT_EQ(marks(), before);

    test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_INCLUYE"_s, 2));
    tsa::InclusionFileLoad failed = load(u"Renta Fija"_s);
    EXPECT_EQ(failed.run(file("CRF;8501;1\nCRF;8502;1\n"), u"Carga"_s), LoadOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_EQ(marks(), before);
}

TEST_F(InclusionFileLoadTest, WithoutAProcessCodeTheLoadCoversEveryProcess) {
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'PROC-TSA' AND Parametro = 'P_DEFECTO';"
             "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)"
             " VALUES ('2024-06-28', 'CORDILLERA', 'CRF', '8503', 1, 'OTRO')"_s);
    const QString proceso = tsa::InclusionFileLoad::processCode(QString());
    EXPECT_TRUE(proceso.isEmpty());
    tsa::InclusionFileLoad l = load(u"Renta Fija"_s, proceso);
    EXPECT_EQ(l.run(file("CRF;8501;1\n"), u"Carga"_s), LoadOutcome::Loaded);
    EXPECT_EQ(marks(), kEquities + u",CRF|8501|1|||0|S|null"_s);
    // The default process stands in for a missing one.
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('PROC-TSA', 'P_DEFECTO', 'PROC-TSA')"_s);
    EXPECT_EQ(tsa::InclusionFileLoad::processCode(u"  "_s), u"PROC-TSA"_s);
    EXPECT_EQ(tsa::InclusionFileLoad::processCode(u"CBR-BASE "_s), u"CBR-BASE"_s);
}

}  // namespace

namespace {

TEST_F(InclusionFileLoadTest, TheWindowLoadsForTheHandedOverDateAndProcess) {
    DM_Global_Var().dFechaCierreTSA = test::dmy(28, 6, 2024);
    DM_Global_Var().sTipo_Proceso_TSA = u"PROC-TSA "_s;
    TFrmCargaIncluyeTSA w(u"Renta Fija"_s);
    EXPECT_EQ(w.windowTitle(), u"Carga de Folios para TSA (Renta Fija)"_s);
    EXPECT_FALSE(w.BTN_Abortar->isEnabled());
    session::reg::fill(w, u"FilenameEdit1"_s, file("CRF;8501;1\n"));
    session::reg::click(w, u"BitBtn1"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga de Folios para TSA (Renta Fija)"_s);
    EXPECT_EQ(marks(), kEquities + u",CRF|8501|1|||0|S|PROC-TSA"_s);
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    DM_Global_Var().dFechaCierreTSA = 0;
    DM_Global_Var().sTipo_Proceso_TSA.clear();
}

}  // namespace
