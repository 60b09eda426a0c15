// The initial position file PI written from the valuation results of a closing: a fixed-income
// holding and an equity holding read back field by field, a holding whose issuer has no RUT left
// out of the file and its count, the codes without equivalence listed, and a run that fails half
// way leaving the earlier file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "circular1743/files/InitialPositionFile.h"
#include "core/Progress.h"
#include "core/RecordLayout.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace gen = generator;

namespace {

constexpr TDateTime kOctubre = 45596;    // 31/10/2024: the tests' own holdings
constexpr TDateTime kNoviembre = 45626;  // 30/11/2024: no holding

struct PiRun {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    gen::ErrorList errores{60};
    gen::Inputs form;

    PiRun() {
        test::startDemoUserSession();
        form.cartera = QStringLiteral("VIDA01");
        form.fechaProceso = kOctubre;
        form.directorioDestino = dir.path();
    }
    gen::WriteOutcome write() {
        return circular1743::writeInitialPositionFile(form, errores, env.ui(), progress);
    }
    QByteArray bytes(const QString& name) const {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList records(const QString& name) const {
        QString text = QString::fromLatin1(bytes(name));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    QStringList errorTexts() const {
        QStringList texts;
        for (const gen::ErrorRow& e : errores.rows())
            texts << e.moduloError;
        return texts;
    }
    // A deposit that falls due after the closing, a holding of an issuer without RUT, and a share.
    void addHoldings() {
        env.exec(
            QStringLiteral("INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, "
                           "Folio_Interno, Item_Omd,"
                           " Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Emision, "
                           "Fecha_Vcto, Valor_Nominal,"
                           " Fecha_Operacion) VALUES"
                           " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '1234567', 3, 'BESTADO', 'DPF', "
                           "'PI1', 'DPF-PI1', 'CLP',"
                           "  '2024-01-15', '2025-03-01', 1234.56789, '2024-02-01'),"
                           " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '94301', 1, 'PISINRUT', 'DPF', "
                           "'PI2', 'DPF-PI2', 'CLP',"
                           "  '2024-01-15', '2025-03-01', 10, '2024-02-01'),"
                           " ('2024-10-31', 'CORDILLERA', 'VIDA01', 'CRF', '94302', 1, 'BESTADO', 'DPF', "
                           "'PI3', 'DPF-PI3', 'CLP',"
                           "  '2024-01-15', '2024-10-30', 10, '2024-02-01')"));
        env.exec(
            QStringLiteral("INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, "
                           "Cartera, Nemotecnico,"
                           " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Tasa_Mercado, "
                           "Tasa_Emision, Tipo_Nominales)"
                           " VALUES ('CORDILLERA', 'CRF', '1234567', 3, 'VIDA01', 'DPF-PI1', 'B', 'BESTADO', "
                           "'DPF', 'PI1', 'CLP',"
                           "  -5.12346, 2.99996, 'F'),"
                           " ('CORDILLERA', 'CRF', '94301', 1, 'VIDA01', 'DPF-PI2', 'B', 'PISINRUT', 'DPF', "
                           "'PI2', 'CLP', 1, 1, 'F'),"
                           " ('CORDILLERA', 'CRF', '94302', 1, 'VIDA01', 'DPF-PI3', 'B', 'BESTADO', 'DPF', "
                           "'PI3', 'CLP', 1, 1, 'F')"));
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
            " VALUES ('PISINRUT', 'J', 'Emisor sin RUT')"));
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, "
                           "Fecha_Desde, Fecha_Hasta,"
                           " Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'DPF', '2000-01-01', NULL, 'DPC')"));
        env.exec(
            QStringLiteral("INSERT INTO YQ_SUP_1658_SPREAD (Empresa, Transaccion, Folio_Interno, Item_Omd,"
                           " Spread) VALUES ('CORDILLERA', 'VTA', '1234567', 3, 99.9),"
                           " ('CORDILLERA', 'CRF', '1234567', 3, 12.34567)"));
        env.exec(
            QStringLiteral("INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, "
                           "Nemotecnico, Instrumento,"
                           " Cantidad, Moneda_Precio_Mdo) VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', "
                           "'CRV', 'CMPC', 'ACC', 2500,"
                           " 'CLP')"));
    }
};

struct PiField {
    int pos;
    QString text;
};

void expectPiFields(const QString& record, std::initializer_list<PiField> fields) {
    for (const PiField& f : fields)
        EXPECT_EQ(record.mid(f.pos - 1, f.text.size()), f.text) << "position " << f.pos;
}

}  // namespace

TEST(InitialPositionFile, LayoutsAreContiguousAndOfTheirLength) {
    const circular1743::AnnexLayouts& l = circular1743::initialPositionLayouts();
    for (const core::RecordLayout* layout : {l.header, l.detail, l.trailer}) {
        EXPECT_EQ(core::layoutProblem(*layout), QString()) << layout->name.toStdString();
        EXPECT_EQ(layout->length, 227);
    }
}

TEST(InitialPositionFile, HoldingsReadBackFieldByField) {
    PiRun run;
    run.addHoldings();
    const gen::WriteOutcome outcome = run.write();
    ASSERT_TRUE(outcome.ok) << run.env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("PI2410.TXT"));

    const QStringList r = run.records(QStringLiteral("PI2410.TXT"));
    // The holding whose issuer has no RUT and the one already matured are not in the file.
    ASSERT_EQ(r.size(), 4);
    for (const QString& record : r)
        EXPECT_EQ(record.size(), 227);
    expectPiFields(
        r[0], {{1, QStringLiteral("1096812370K")}, {72, QStringLiteral("202410")}, {78, QString(150, u' ')}});

    // Ordered by issuer: BESTADO's deposit, then CMPC's share.
    const QString& deposito = r[1];
    expectPiFields(deposito, {
                                 {1, QStringLiteral("2VIDA01    ")},
                                 {12, QStringLiteral("CARTERA PROPIA").leftJustified(30)},
                                 {42, QStringLiteral("20240201")},
                                 {50, QStringLiteral("CRF")},     // no supervisor's code: as stored
                                 {53, QStringLiteral("234567")},  // the folio's last six digits
                                 {59, QStringLiteral("03")},
                                 {61, QStringLiteral("0970300007")},
                                 {71, QStringLiteral("DPF-PI1").leftJustified(30)},
                                 {101, QStringLiteral("PI1").leftJustified(30)},
                                 {131, QStringLiteral("DPL       ")},  // 411 days: a long deposit
                                 {141, QStringLiteral("B")},
                                 {142, QStringLiteral("000000012345679")},
                                 {157, QStringLiteral("0051235")},  // the absolute market rate
                                 {164, QStringLiteral("2024011520250301")},
                                 {180, QStringLiteral("F")},
                                 {181, QStringLiteral("0030000")},  // 2.99996 rounds up
                                 {188, QStringLiteral("TIR       ")},
                                 {198, QStringLiteral("$$").leftJustified(15)},
                                 {213, QStringLiteral("00000000")},
                                 {221, QStringLiteral("0123457")},  // the first transaction's spread
                             });

    const QString& accion = r[2];
    expectPiFields(accion, {
                               {1, QStringLiteral("2VIDA01    ")},
                               {42, QStringLiteral("20241031")},
                               {53, QStringLiteral("00000000")},  // folio and item of no operation
                               {71, QStringLiteral("CMPC").leftJustified(30)},
                               {141, QStringLiteral("R")},
                               {142, QStringLiteral("000000025000000")},
                               {157, QStringLiteral("0000000")},
                               {164, QStringLiteral("0000000000000000")},
                               {198, QStringLiteral("$$").leftJustified(15)},
                               {221, QStringLiteral("0000000")},
                           });

    expectPiFields(r[3], {{1, QStringLiteral("3000004")}, {8, QString(220, u' ')}});

    const QStringList errores = run.errorTexts();
    EXPECT_TRUE(errores.contains(QStringLiteral("Datos Emisor :  : No encontró Rut para Emisor : PISINRUT")))
        << errores.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral(
        "Equivalencia(SUPERVAR) :  : No existe Código de Equivalencia Para Transaccion :CRF")));
    // The share's transaction is no operation of fixed income: no folio or item error.
    for (const QString& e : errores)
        EXPECT_FALSE(e.contains(QStringLiteral("sin informacion para operacion"))) << e.toStdString();
}

TEST(InitialPositionFile, ClosingWithoutHoldingsGivesHeaderAndTrailer) {
    PiRun run;
    run.form.fechaProceso = kNoviembre;
    ASSERT_TRUE(run.write().ok);
    const QStringList r = run.records(QStringLiteral("PI2411.TXT"));
    ASSERT_EQ(r.size(), 2);
    expectPiFields(r[1], {{1, QStringLiteral("3000002")}});
}

TEST(InitialPositionFile, FailedRunKeepsTheEarlierFile) {
    PiRun run;
    run.addHoldings();
    {
        QFile f(QDir(run.dir.path()).filePath(QStringLiteral("PI2410.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    run.env.ui().answerQuestion(true);
    // The spreads' table is read for each holding after the header was written.
    test::inject(run.env, test::Fault::dropTable(QStringLiteral("YQ_SUP_1658_SPREAD")));
    EXPECT_FALSE(run.write().ok);
    EXPECT_GE(test::databaseErrorBoxes(run.env), 1);
    EXPECT_EQ(run.bytes(QStringLiteral("PI2410.TXT")), QByteArray("anterior\r\n"));
}
