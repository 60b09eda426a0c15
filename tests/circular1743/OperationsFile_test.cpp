// The operations file VA written from the operations registered for a closing and the equity
// valuations: the records read back field by field, the signed present value in UF, and the
// operations left out for a zero or unconvertible value, which the trailer does not count.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "circular1743/files/OperationsFile.h"
#include "core/Progress.h"
#include "core/RecordLayout.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace gen = generator;

namespace {

constexpr TDateTime kOctubreVa = 45596;  // 31/10/2024: the tests' own operations

struct VaRun {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    gen::ErrorList errores{60};
    gen::Inputs form;

    VaRun() {
        test::startDemoUserSession();
        form.cartera = QStringLiteral("VIDA01");
        form.fechaProceso = kOctubreVa;
        form.directorioDestino = dir.path();
    }
    QStringList records() const {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("VA2410.TXT")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
};

void expectVaFields(const QString& record, std::initializer_list<std::pair<int, QString>> fields) {
    for (const auto& [pos, text] : fields)
        EXPECT_EQ(record.mid(pos - 1, text.size()), text) << "position " << pos;
}

}  // namespace

TEST(OperationsFile, LayoutsAreContiguousAndOfTheirLength) {
    const circular1743::AnnexLayouts& l = circular1743::operationsLayouts();
    for (const core::RecordLayout* layout : {l.header, l.detail, l.trailer}) {
        EXPECT_EQ(core::layoutProblem(*layout), QString()) << layout->name.toStdString();
        EXPECT_EQ(layout->length, 148);
    }
}

// The present value's sign: "+" only for an amount above zero, so exactly zero is "-"; a positive
// amount that rounds to zero keeps its "+".
TEST(OperationsFile, OnlyAnAmountAboveZeroIsSignedPlus) {
    const core::RecordLayout& detail = *circular1743::operationsLayouts().detail;
    const struct {
        double valor;
        QString written;
    } cases[] = {
        {0.0, QStringLiteral("-0000000000000000")},
        {-0.0, QStringLiteral("-0000000000000000")},
        {0.00001, QStringLiteral("+0000000000000000")},
        {-7.25, QStringLiteral("-0000000000072500")},
        {1234.5, QStringLiteral("+0000000012345000")},
    };
    for (const auto& c : cases) {
        core::RecordValues v;
        v.insert(QStringLiteral("VALOR_UF"), c.valor);
        QString record;
        ASSERT_TRUE(core::renderRecord(detail, v, record, nullptr));
        EXPECT_EQ(record.mid(131, 17), c.written) << c.valor;
    }
}

TEST(OperationsFile, OperationsReadBackFieldByField) {
    VaRun run;
    run.env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_148_FOLIOS (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Cierre) VALUES"
        " ('CORDILLERA', 'CRF', '94311', 2, '2024-10-31'), ('CORDILLERA', 'CRF', '94312', 1, '2024-10-31'),"
        " ('CORDILLERA', 'CRF', '94313', 1, '2024-10-31'), ('CORDILLERA', 'CRF', '94314', 1, '2024-10-31')"));
    run.env.exec(QStringLiteral(
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Nemotecnico, Moneda_Instrum, Tasa_Mercado_Mdo, Valor_Pte_UM_Mdo) VALUES"
        " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '94311', 2, 'VA-UNO', 'UF', 3.25, 1234.5),"
        " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '94312', 1, 'VA-DOS', 'UF', 0, -7.25),"
        " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '94314', 1, 'VA-CUATRO', 'XXX', 0, 10)"));
    run.env.exec(QStringLiteral(
        "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
        "Instrumento,"
        " Valor_Mercado, Moneda_Precio_Mdo, Precio_Mdo) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-10-31', 'CRV', 'CMPC', 'ACC', 100, 'UF', 1500.123456)"));

    const gen::WriteOutcome outcome =
        circular1743::writeOperationsFile(run.form, run.errores, run.env.ui(), run.progress);
    ASSERT_TRUE(outcome.ok) << run.env.ui().lastMessage().text.toStdString();

    const QStringList r = run.records();
    ASSERT_EQ(r.size(), 5);
    for (const QString& record : r)
        EXPECT_EQ(record.size(), 148);
    expectVaFields(r[0], {{1, QStringLiteral("1096812370K")}, {72, QStringLiteral("202410")}});

    const QString fondo = QStringLiteral("CARTERA PROPIA").leftJustified(30);
    expectVaFields(r[1], {{1, QStringLiteral("2CRF09431102VIDA01    ")},
                          {23, fondo},
                          {53, QStringLiteral("VA-UNO").leftJustified(30)},
                          {83, QStringLiteral("0032500+0000000000000000000000000000000")},
                          {122, QString(10, u' ')},
                          {132, QStringLiteral("+0000000012345000")}});
    expectVaFields(r[2], {{1, QStringLiteral("2CRF09431201")}, {132, QStringLiteral("-0000000000072500")}});
    expectVaFields(r[3], {{1, QStringLiteral("2PRV00000000VIDA01    ")},
                          {53, QStringLiteral("CMPC").leftJustified(30)},
                          {105, QStringLiteral("00000001500123456")},
                          {132, QStringLiteral("+0000000001000000")}});
    // The two operations left out are not counted.
    expectVaFields(r[4], {{1, QStringLiteral("3000005")}, {8, QString(141, u' ')}});

    QStringList errores;
    for (const gen::ErrorRow& e : run.errores.rows())
        errores << e.nemotecnico + QLatin1Char('|') + e.moduloError;
    EXPECT_TRUE(errores.contains(
        QStringLiteral("|Lectura:  : Valor Mercado en CERO ... Trans. :CRF F.I.: 94313 Item : 1")))
        << errores.join(QLatin1Char('\n')).toStdString();
    bool conversion = false;
    for (const QString& e : errores)
        conversion = conversion || e.startsWith(QStringLiteral("VA-CUATRO|"));
    EXPECT_TRUE(conversion) << errores.join(QLatin1Char('\n')).toStdString();
}
