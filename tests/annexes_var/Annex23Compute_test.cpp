// Annexes 2 and 3 computed over the demo's closing of 29 November 2024 (the pension institute's bond
// and three shares of VIDA01), written as files A2 and A3 and their VaR variants, and posted.

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "annexes_var/annexes/Annex1Compute.h"
#include "annexes_var/annexes/Annex1Posting.h"
#include "annexes_var/annexes/Annex3Compute.h"
#include "annexes_var/annexes/AnnexFileWrite.h"
#include "annexes_var/annexes/TFrmGeneraAnexo2.h"
#include "annexes_var/annexes/TFrmGeneraAnexoVAR.h"
#include "core/AnsiTextFile.h"
#include "core/ScriptedUi.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace {

using annexes_var::AnnexFileKind;
using annexes_var::AnnexOutcome;
namespace gen = generator;

const TDateTime kCierre23 = core::EncodeDate(2024, 11, 29);

annexes_var::Annex1Inputs inputs23(const QString& caption) {
    annexes_var::Annex1Inputs in;
    in.caption = caption;
    in.scope.empresa = QStringLiteral("CORDILLERA");
    in.scope.cartera = QStringLiteral("VIDA01");
    in.fechaProceso = kCierre23;
    return in;
}

QStringList errorTexts(const annexes_var::AnnexErrorList& errores) {
    QStringList out;
    for (int r : errores.T_Paradox.rows())
        out << errores.T_Paradox.at(r, QStringLiteral("Modulo_Error")).asString();
    return out;
}

class Annexes23 : public ::testing::Test {
  protected:
    Annexes23() : env(test::TestEnv::WithDemoData) { test::startDemoUserSession(); }

    AnnexOutcome compute2() {
        core::NullProgress progress;
        return annexes_var::computeAnnex2(inputs23(QStringLiteral("Generación Anexo 2")), errores, progress);
    }
    AnnexOutcome compute3() {
        core::NullProgress progress;
        return annexes_var::computeAnnex3(inputs23(QStringLiteral("Generación Anexo 3")), errores, progress);
    }
    QStringList write(AnnexFileKind kind, const QString& name) {
        gen::Inputs f;
        f.cartera = QStringLiteral("VIDA01");
        f.fechaProceso = kCierre23;
        f.directorioDestino = dir.path();
        core::NullProgress progress;
        const gen::WriteOutcome out =
            annexes_var::writeAnnexFile(kind, QStringLiteral("Anexo"), f, errores, env.ui(), progress);
        EXPECT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
        QStringList lines;
        core::readAnsiLines(QDir(dir.path()).filePath(name), lines);
        return lines;
    }

    test::TestEnv env;
    QTemporaryDir dir;
    annexes_var::AnnexErrorList errores;
};

// The pension institute's bond: term in days, thousands rounded by the peso's rule, ratings kept
// with their signs, the motive translated when it has a supervisor code.
TEST_F(Annexes23, Annex2KeepsTheBondWithItsDaysRatingsAndMotive) {
    env.exec(
        QStringLiteral("UPDATE YQ_RES_MERCADO SET Clasif_Riesgo = 'AA+', Valor_Pte_MC_Cpa = 1234567, "
                       "Valor_Final_SVS_MC = 1300600"
                       " WHERE Fecha_Cierre = '2024-11-29' AND Folio_Interno = '8507';"
                       "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, "
                       "Fecha_Desde, Codigo_Equiv)"
                       " VALUES ('SVS-1835', 'MOTIVO', 'PI', '2024-01-01', 'X')"));
    ASSERT_EQ(compute2(), AnnexOutcome::Done);
    // 15/03/2030 - 01/06/1985 = 40 years of 365 days + 10 leap days + 1461 + 287 days = 16358.
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral("SELECT Folio_interno, Plazo_Vcto, Valor_Pte_MC_Cpa, Valor_Final_MC,"
                                      " Clasif_Riesgo_Cierre, Clasif_Inv, Tipo_Instrum, Cuenta_Fecu,"
                                      " INSTRUMENTO_EQUIV FROM YQ_SUP_1122_ANEXO2")),
              QStringLiteral("8507|16358|1235|1301|AA+|X|23|5113040|BR"));
    EXPECT_EQ(errorTexts(errores),
              QStringList{
                  QStringLiteral("Clasificación de Riesgo :  : No Existe Clasif.Riesgo(Fecha Cpa.) Emisor IPS"
                                 " Instrumento BR Serie AL65150330")});
}

TEST(Annex2Selection, HoldingsOutsideTheAnnexAreNotSelected) {
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"repurchase kind", "UPDATE YQ_TRA_OMD_DET_RF SET Tipo_Instrum = 'R' WHERE Folio_Interno = '8507'"},
        {"matured",
         "UPDATE YQ_TRA_OMD_DET_RF SET Fecha_Vencimiento = '2024-11-29' WHERE Folio_Interno = '8507'"},
        {"an equity code",
         "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
         " Fecha_Hasta, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'BR', '1990-01-01', '1990-12-31', 'ACC')"},
        {"listed for Annex 1", "INSERT INTO YQ_SUP_1318_EXCP (Proceso, Valor) VALUES ('ANEXO1', 'BR')"},
    };
    for (const Case& c : cases) {
        test::TestEnv local(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        local.exec(QString::fromUtf8(c.sql));
        annexes_var::AnnexErrorList list;
        core::NullProgress progress;
        EXPECT_EQ(annexes_var::computeAnnex2(inputs23(QStringLiteral("Generación Anexo 2")), list, progress),
                  AnnexOutcome::Done)
            << c.name;
        EXPECT_TRUE(local.ui().contains(QStringLiteral("No existen datos para Procesar"))) << c.name;
    }
}

// A money-market fund's units need no currency, account or country code nor a rating; the file
// leaves them out.
TEST_F(Annexes23, AMoneyMarketFundIsKeptWithoutCodesAndLeftOutOfTheFile) {
    env.exec(QStringLiteral(
        "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'CFM' WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema "
        "= 'BR';"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Codigo_Equiv)"
        " VALUES ('SUPER', 'INST_SVSGE', 'CFM', '2024-01-01', '24');"
        "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto IN ('MON_SVSGEN', 'CTAFECUUNI', 'PAISES')"));
    ASSERT_EQ(compute2(), AnnexOutcome::Done);
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral("SELECT Folio_interno, Moneda_Equiv, Cuenta_Fecu, PAIS, Tipo_Instrum"
                                      " FROM YQ_SUP_1122_ANEXO2")),
              QStringLiteral("8507||||24"));
    EXPECT_TRUE(errorTexts(errores).isEmpty()) << errorTexts(errores).join('\n').toStdString();
    EXPECT_EQ(write(AnnexFileKind::A2, QStringLiteral("A22411.TXT")).size(), 2);
}

TEST_F(Annexes23, FileA2ReadsBackFieldByField) {
    env.exec(
        QStringLiteral("UPDATE YQ_RES_MERCADO SET Clasif_Riesgo = 'AA+' WHERE Fecha_Cierre = '2024-11-29'"
                       " AND Folio_Interno = '8507'"));
    ASSERT_EQ(compute2(), AnnexOutcome::Done);
    env.exec(
        QStringLiteral("UPDATE YQ_SUP_1122_ANEXO2 SET Tir_Cpa = -1.256, Tir_Mdo = 0, Valor_Nominal = 1500.5,"
                       " Valor_Pte_MC_Cpa = 50008, Valor_Final_MC = 50656, Valor_Pte_MC_Mdo = 50600"));
    const QStringList file = write(AnnexFileKind::A2, QStringLiteral("A22411.TXT"));
    ASSERT_EQ(file.size(), 3);
    for (const QString& line : file)
        EXPECT_EQ(line.size(), 160);
    const QString& d = file[1];
    const struct {
        int pos, width;
        const char* expected;
    } fields[] = {
        {1, 1, "2"},
        {2, 7, "5113040"},
        {9, 9, "061979440"},
        {18, 1, "0"},
        {19, 2, "23"},
        {21, 20, "AL65150330          "},
        {41, 8, "19850601"},
        {57, 6, "016358"},
        {63, 12, "000000001500"},
        {75, 2, "50"},
        {77, 2, "UF"},
        {91, 1, "-"},
        {92, 3, "001"},
        {95, 2, "26"},
        {97, 12, "000000050008"},
        {109, 13, "+000000000648"},
        {122, 1, "+"},
        {123, 3, "000"},
        {126, 2, "00"},
        {128, 12, "000000050600"},
        {140, 12, "000000050656"},
        {152, 1, "N"},
        {156, 3, "AA+"},
        {160, 1, "D"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(d.mid(f.pos - 1, f.width), QString::fromLatin1(f.expected)) << "position " << f.pos;
    EXPECT_EQ(file[2].mid(54, 6), QStringLiteral("000003"));
}

TEST_F(Annexes23, Annex3KeepsOneRowPerShareWithItsTypeAndProvisionInPesos) {
    env.exec(
        QStringLiteral("UPDATE YQ_RES_VALORIZA_RV SET PRESENCIA_BUR = 9.99 WHERE Fecha_Cierre = '2024-11-29' "
                       "AND Nemotecnico = 'SQM-B';"
                       "UPDATE YQ_RES_VALORIZA_RV SET PRESENCIA_BUR = 10, Provision = 1234600 WHERE "
                       "Fecha_Cierre = '2024-11-29'"
                       " AND Nemotecnico = 'FALAB' AND Transaccion = 'ARV'"));
    ASSERT_EQ(compute3(), AnnexOutcome::Done);
    // FALAB's two valuation rows make one holding: 20000 + 5000 shares, 1234600 + 0 pesos of
    // provision kept as 1000 x 1235 thousands.
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral("SELECT Nemotecnico, Tipo_Instrum, Unidades, Provision, Cuenta_Fecu,"
                                      " CUSTODIA_INV, Clasif_Riesgo_Cpa FROM YQ_SUP_1122_ANEXO3"
                                      " ORDER BY Nemotecnico")),
              QStringLiteral("FALAB|10|25000|1235000|5111410|OTR|1,SQM-B|20|10000|0|5111410|OTR|1"));
    EXPECT_EQ(errorTexts(errores),
              QStringList{QStringLiteral("Datos Emisor :  : No existe Pais,para Emisor BSANTANDER")});
}

// The equity run is all or nothing: an insert failing half way leaves the earlier rows.
TEST_F(Annexes23, AFailedInsertLeavesTheEarlierAnnex3Rows) {
    ASSERT_EQ(compute3(), AnnexOutcome::Done);
    const QString table = QStringLiteral("YQ_SUP_1122_ANEXO3");
    const test::TableSnapshot before(env, {table});
    env.ui().clear();
    env.ui().answerQuestion(true);
    test::inject(env, test::Fault::raise(table, 2));
    EXPECT_EQ(compute3(), AnnexOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {table}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(QStringLiteral("Proceso Finalizado")));
}

TEST(Annex3Custody, TheCustodianGivesTheClassOrLeavesTheShareOut) {
    struct Case {
        const char* name;
        const char* sql;
        const char* expected;  // SQM-B's class; empty: left out with the custody error
    };
    const Case cases[] = {
        {"DCV without look-up", "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'DCV'", "DCV|DCV"},
        {"no code", "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'BOVEDA'", "BOVEDA|OTR"},
        {"an unknown class",
         "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'BOVEDA';"
         "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
         "Codigo_Equiv)"
         " VALUES ('SUPER', 'CUSTODIA', 'BOVEDA', '2024-01-01', 'XYZ')",
         ""},
    };
    for (const Case& c : cases) {
        test::TestEnv local(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        // The shares' purchases are purchases.
        local.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('ARV', 'COMPRA');") +
                   QString::fromUtf8(c.sql));
        annexes_var::AnnexErrorList list;
        core::NullProgress progress;
        ASSERT_EQ(annexes_var::computeAnnex3(inputs23(QStringLiteral("Generación Anexo 3")), list, progress),
                  AnnexOutcome::Done);
        EXPECT_EQ(
            test::tableRows(local, QStringLiteral("SELECT CUSTODIA, CUSTODIA_INV FROM YQ_SUP_1122_ANEXO3"
                                                  " WHERE Nemotecnico = 'SQM-B'")),
            QString::fromUtf8(c.expected))
            << c.name;
        if (!*c.expected) {
            EXPECT_TRUE(
                errorTexts(list).contains(QStringLiteral("Equivalencia(SUPER):  : No existe Código de "
                                                         "Equivalencia Para Custodia ;BOVEDA Instrumento ;ACC"
                                                         " Nemotécnico ;SQM-B")))
                << errorTexts(list).join('\n').toStdString();
        }
    }
}

TEST_F(Annexes23, FileA3WritesPresenceAndProvisionInThousands) {
    ASSERT_EQ(compute3(), AnnexOutcome::Done);
    env.exec(
        QStringLiteral("UPDATE YQ_SUP_1122_ANEXO3 SET Pres_Bursatil = 45.678, Provision = -1235000, Serie = "
                       "'B' WHERE Nemotecnico = 'SQM-B';"
                       "UPDATE YQ_SUP_1122_ANEXO3 SET Pres_Bursatil = 9.999, Provision = 0, Serie = 'UNICA' "
                       "WHERE Nemotecnico = 'FALAB'"));
    const QStringList file = write(AnnexFileKind::A3, QStringLiteral("A32411.TXT"));
    ASSERT_EQ(file.size(), 4);
    for (const QString& line : file)
        EXPECT_EQ(line.size(), 122);
    const QString& falab = file[1];
    const QString& sqm = file[2];
    EXPECT_EQ(falab.mid(50, 5), QStringLiteral("01000"));
    EXPECT_EQ(falab.mid(91, 13), QStringLiteral("+000000000000"));
    // A series is cut to its three places so the record keeps its length.
    EXPECT_EQ(falab.mid(119, 3), QStringLiteral("UNI"));
    EXPECT_EQ(sqm.mid(50, 5), QStringLiteral("04568"));
    EXPECT_EQ(sqm.mid(91, 13), QStringLiteral("-000000001235"));
    EXPECT_EQ(file[3].mid(40, 14), QStringLiteral("-0000000001235"));
    EXPECT_EQ(file[3].mid(67, 6), QStringLiteral("000004"));
}

// The VaR files: only the operations chosen for the VaR, the type of the "SUPERVAR" code (a row
// without one listed and not written), the market value in place of the final value.
TEST_F(Annexes23, TheVarFilesWriteTheChosenOperationsWithTheirVarTypes) {
    annexes_var::Annex1Inputs in1 = inputs23(QStringLiteral("Generación Anexo 1"));
    core::NullProgress progress;
    ASSERT_EQ(annexes_var::computeAnnex1(in1, errores, progress), AnnexOutcome::Done);
    ASSERT_EQ(compute2(), AnnexOutcome::Done);
    ASSERT_EQ(compute3(), AnnexOutcome::Done);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CRF', '8502', 1, '2024-11-29'),"
        " ('CORDILLERA', 'CRF', '8505', 1, '2024-11-29'), ('CORDILLERA', 'CRF', '8506', 1, '2024-11-29'),"
        " ('CORDILLERA', 'CRF', '8507', 1, '2024-11-29'), ('CORDILLERA', 'CRF', '8503', 1, '2024-11-28');"
        "UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Mdo = 777777 WHERE Fecha_Cierre = '2024-11-29' AND "
        "Folio_Interno = '8502';"
        "UPDATE YQ_SUP_1122_ANEXO3 SET Provision = 1235000 WHERE Nemotecnico = 'FALAB'"));

    // 8503 was chosen another day; 8506's leasing contract has no VaR type.
    const QStringList a1 = write(AnnexFileKind::A1Var, QStringLiteral("A12411.TXT"));
    ASSERT_EQ(a1.size(), 4);
    EXPECT_EQ(a1[1].mid(18, 2), QStringLiteral("12"));
    EXPECT_EQ(a1[1].mid(143, 12), QStringLiteral("000000777777"));
    EXPECT_EQ(a1[2].mid(18, 2), QStringLiteral("13"));
    EXPECT_EQ(a1[3].mid(54, 6), QStringLiteral("000004"));
    EXPECT_EQ(errorTexts(errores),
              QStringList{QStringLiteral(
                  "Equivalencia : NO Existe Equivalencia(INSTRUM)(SUPERVAR), Instrumento : LE")});

    const QStringList a2 = write(AnnexFileKind::A2Var, QStringLiteral("A22411.TXT"));
    ASSERT_EQ(a2.size(), 3);
    EXPECT_EQ(a2[1].mid(18, 2), QStringLiteral("23"));
    EXPECT_TRUE(errorTexts(errores).isEmpty());

    const QStringList a3 = write(AnnexFileKind::A3Var, QStringLiteral("A32411.TXT"));
    ASSERT_EQ(a3.size(), 4);
    for (const QString& line : a3)
        EXPECT_EQ(line.size(), 122);
    EXPECT_EQ(a3[1].mid(18, 2), QStringLiteral("10"));
    EXPECT_EQ(a3[1].mid(91, 13), QStringLiteral("+000001235000"));
}

// Annex 3 accrues each holding's provision: "DEVENGA", the portfolio as folio, item 0.
TEST_F(Annexes23, Annex3PostsTheProvisionOfEachHolding) {
    ASSERT_EQ(compute3(), AnnexOutcome::Done);
    annexes_var::AnnexScope scope{QStringLiteral("CORDILLERA"), QStringLiteral("VIDA01")};
    core::MemTable rows;
    annexes_var::fillAnnexPostingRows(3, scope, kCierre23, rows);
    QStringList out;
    for (int r : rows.rows()) {
        out << QStringList{rows.at(r, QStringLiteral("Nemotecnico")).asString(),
                           rows.at(r, QStringLiteral("TRANSACCION")).asString(),
                           rows.at(r, QStringLiteral("Folio_Interno")).asString(),
                           QString::number(rows.at(r, QStringLiteral("Item_Omd")).asFloat()),
                           rows.at(r, QStringLiteral("Moneda_Instrum")).asString(),
                           QString::number(rows.at(r, QStringLiteral("Provision")).asFloat(), 'f', 0)}
                   .join('|');
    }
    EXPECT_EQ(out.join(','),
              QStringLiteral("FALAB|DEVENGA|VIDA01|0|CLP|1250000,SQM-B|DEVENGA|VIDA01|0|CLP|0"));
}

TEST(AnnexWindows, EachWindowShowsTheControlsOfItsMode) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    annexes_var::TFrmGeneraAnexo2 anexo2;
    EXPECT_EQ(anexo2.windowTitle(), QStringLiteral("Generación Anexo 2"));
    EXPECT_TRUE(anexo2.Grupo_Informe->isHidden());
    EXPECT_FALSE(anexo2.BtnInforme->isHidden());
    annexes_var::TFrmGeneraAnexo1VAR var;
    EXPECT_EQ(var.windowTitle(), QStringLiteral("Generación Anexo 1 VAR"));
    EXPECT_TRUE(var.BtnLectura->isHidden());
    EXPECT_TRUE(var.BtnInforme->isHidden());
    EXPECT_FALSE(var.BtnGenera->isHidden());
    var.BtnGenera->click();
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Seleccione una Cartera"));
    anexo2.BtnInforme->click();
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Debe Seleccionar Cartera"));
}

}  // namespace
