// unity-build: separate (its file-local names repeat those of a file beside it)
// Every column of the B1 and B7 work rows and every error row the read steps leave on the demo
// closing (VIDA01, 28/06/2024), against the copies kept beside this test, reviewed when they were
// last accepted. XJV_REWRITE_REVIEWED=1 writes the new copies there instead, for the next review.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "circular1835/b7/B7ReadStep.h"
#include "circular1835/support/B1DemoClosing.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of a table, every column by name; numbers read the same through either driver.
QStringList tableRows(test::TestEnv& env, const QString& table, const QString& order) {
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM "_s + table + u" ORDER BY "_s + order);
    QStringList out;
    while (q.next()) {
        QStringList r;
        for (const QString& column : q.columnNames()) {
            const QVariant v = q.value(column);
            const QString text = q.asString(column);
            const bool number = v.typeId() == QMetaType::Double ||
                                QRegularExpression(u"^-?\\d+\\.\\d+$"_s).match(text).hasMatch();
            r << column + u'=' + (number ? QString::number(v.toDouble(), 'g', 15) : text);
        }
        out << table + u": "_s + r.join(u'|');
    }
    return out;
}

QStringList errorRows(const generator::ErrorList& errores) {
    QStringList out;
    for (const auto& e : errores.rows())
        out << u"error: "_s +
                   QStringList{e.nemotecnico, e.emisor, e.instrumento, e.serie, e.moduloError}.join(u'|');
    return out;
}

void expectReviewed(const QStringList& lines, const char* name) {
    const QString path = QStringLiteral(XJV_SOURCE_DIR "/tests/circular1835/data/") + QLatin1String(name);
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
    if (qEnvironmentVariableIntValue("XJV_REWRITE_REVIEWED") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        GTEST_SKIP() << "written " << path.toStdString();
    }
    QFile reviewed(path);
    ASSERT_TRUE(reviewed.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(reviewed.readAll()).split(u'\n');
    const QStringList actual = QString::fromUtf8(bytes).split(u'\n');
    EXPECT_EQ(actual.size(), expected.size());
    for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

TEST(B1B7DemoWorkRows, TheB1WorkRowsAndErrorsEqualTheReviewedCopy) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    QStringList lines = tableRows(env, u"YQ_SUP_1835_B1"_s, u"Folio_interno, Item_OMD"_s);
    lines << errorRows(demo.window->T_Paradox);
    expectReviewed(lines, "B1DemoWorkRows.txt");
}

// The demo's repos, forwards and swaps, with a repo and a cross-currency swap of the test beside them.
TEST(B1B7DemoWorkRows, TheB7WorkRowsAndErrorsEqualTheReviewedCopy) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    env.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
        " Moneda_Operacion, Fecha_Vcto_Pacto, Valor_Invertido_UM, Valor_Invertido_MC, Tasa_Pacto) VALUES"
        " ('CORDILLERA', 'CPC', '9650', '2024-06-14', 'VIDA01', 'BESTADO', 'CLP', '2024-07-15', 100000000,"
        " 400000000, 0.45);"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Mercado, Tasa_Emision,"
        " Valor_Invertido_MC, Valor_Invertido_UM, Moneda_Pacto, Valor_Pactado_UM, Valor_Pactado_MC,"
        " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel) VALUES ('CORDILLERA', 'CPC', "
        "'9650', 1,"
        " 'VIDA01', 'BCU0300130', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 3000, 2.4, 3.0, 100000000, "
        "100000000,"
        " 'CLP', 100450000, 100450000, 'CORDILLERA', 'CRF', '9651', 1);"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, Tasa_Emision,"
        " Tasa_Mercado_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido) VALUES"
        " ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CPC', '9650', 1, 'BCENTRAL', 'BCU', 'BCU0300130', "
        "'BCU0300130',"
        " 'UF', '2030-01-01', 3000, 3.0, 2.33, 100210000, 100210000, 100215000, 'N');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Emisor, Instrumento, Serie, Nemotecnico, Valor_Pte_MC_Cpa, Comprometido) VALUES ('2024-06-28',"
        " 'CORDILLERA', 'VIDA01', 'CRF', '9651', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', "
        "116000000, 'I');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SWP', 'DERIVADO');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('SVS-1835', 'TRANSAC', 'SWP', '2000-01-01', NULL, 'CCS');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
        " Moneda_Pacto, Fecha_Vcto_Pacto, Valor_Invertido_UM, Tipo_Documento) VALUES ('CORDILLERA', 'SWP', "
        "'9690',"
        " '2024-05-02', 'VIDA01', 'BESTADO', 'CLP', '2027-05-31', 1000, 'SWAP-CC');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
        "Emisor,"
        " Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa,"
        " Valor_Pte_MC_Mdo, Motivo_Inv) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'SWP', '9690', 1, "
        "'BCENTRAL',"
        " 'BCU', 'BCU0300130', 'CLP', 1000000, 5, 5, 1000000, 1010000, 'COBERTURA');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
        "Emisor,"
        " Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa,"
        " Valor_Pte_MC_Mdo) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'SWP', '9690', 2, 'BCENTRAL', "
        "'BCU',"
        " 'BCU0300130', 'UF', 32, 2.1, 0, 1200000, 1190000)"_s);
    circular1835::b7::B7ReadInputs in;
    in.form.cartera = u"VIDA01"_s;
    in.form.fechaProceso = test::dmy(28, 6, 2024);
    for (int i = 0; i < 3; ++i)
        env.ui().answerQuestion(true);
    generator::ErrorList errores{60};
    ASSERT_EQ(circular1835::b7::runB7ReadStep(in, errores).fin,
              generator::ReadOutcome::Fin::Terminado);
    QStringList lines;
    for (const QString& table : {u"YQ_SUP_1835_B7_3"_s, u"YQ_SUP_1835_B7_5"_s, u"YQ_SUP_1835_B7_6"_s})
        lines << tableRows(env, table, u"FECHA_PROCESO, FOLIO_OPERACION, ITEM_OPERACION"_s);
    lines << errorRows(errores);
    expectReviewed(lines, "B7DemoWorkRows.txt");
}

}  // namespace
