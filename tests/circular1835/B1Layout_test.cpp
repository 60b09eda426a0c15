// A B1 detail record rendered from a row of the work table, field by field, and the variants a row's
// instrument and transaction choose: repo, mortgage, syndicated credit, the company's own RUT.

#include <gtest/gtest.h>

#include "circular1835/b1/B1Layout.h"
#include "core/DateTime.h"
#include "core/RecordRenderer.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

namespace {

using circular1835::B1Company;

const B1Company kCompany{96123456, QStringLiteral("7"), QStringLiteral("Compañía de Seguros Demo")};
const TDateTime kProcessDate = core::EncodeDate(2024, 6, 28);

const char* const kRowKeys =
    "Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD";
const char* const kRowKeyValues = "'DEMO', 'C1', '2024-06-28', 'CPA', '123', 2";

// Inserts one work-table row (the keys plus the given columns) and renders it.
QString renderedRow(test::TestEnv& env, const QString& columns, const QString& values) {
    env.exec(QStringLiteral("INSERT INTO YQ_SUP_1835_B1 (%1, %2) VALUES (%3, %4)")
                 .arg(QLatin1String(kRowKeys), columns, QLatin1String(kRowKeyValues), values));
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT * FROM YQ_SUP_1835_B1"));
    EXPECT_TRUE(q.next());
    const core::RecordValues values_ =
        circular1835::b1DetailValues(circular1835::b1RowValues(q), kCompany, kProcessDate);
    QString record, error;
    EXPECT_TRUE(core::renderRecord(circular1835::b1DetailLayout(), values_, record, &error)) << error.toStdString();
    EXPECT_EQ(record.size(), 970);
    return record;
}

QString at(const QString& record, int pos, int width) {
    return record.mid(pos - 1, width);
}

QString zeros(int n) {
    return QString(n, QLatin1Char('0'));
}
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

struct Expected {
    int pos;
    int width;
    QString text;
};

void expectFields(const QString& record, std::initializer_list<Expected> fields) {
    for (const Expected& f : fields) {
        EXPECT_EQ(at(record, f.pos, f.width), f.text) << "field at " << f.pos;
    }
}

TEST(B1Detail, ABondRowRendersFieldByField) {
    test::TestEnv env;
    const QString record = renderedRow(
        env,
        QStringLiteral("Transaccion_txt, Nemotecnico_txt, Rut_txt, Dv_txt, Instrumento_Equiv, SERIE, Con_Descriptor,"
                       " Moneda_Equiv, Valor_Nominal, FECHA_COMPRA, Fecha_Pago, FECHA_EMISION, FECHA_VENCIMIENTO,"
                       " Fecha_Inscripcion, Fecha_Prepago, Num_Inscripcion, TASA_DE_INTERES, TASA_CPA, Tir_Mdo,"
                       " Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Provision_MC, Valor_Final_MC,"
                       " PORCEN_VALOR_PAR, DURACION, NOMBRE_CARTERA, CUSTODIA_INV, Susceptible_Custodia,"
                       " TASA_SIN_COSTO, PAIS, FUENTE_PRECIOS, RUT_FUENTE_PRECIO, DV_RUT_FUENTE_PRECIO"),
        QStringLiteral("'CDT', 'BTU0150326', '060805000', '0', 'BTU', 'A', 'S',"
                       " 'UF', 1000000.126, '2024-01-15', '2024-01-17', '2020-03-01', '2026-03-01',"
                       " '1899-12-30', '1899-12-30', 512, '1.5', 2.34567, 1005.5,"
                       " 1000.12346, 37000000.4, 36999999.6, -12, 37123,"
                       " -98.76543, 12.996, 'CARTERA DEMO', 'DCV', 'S',"
                       " 2.345678, 'CL', 'RISKAMERICA', 76123456, '5'"));
    expectFields(record, {
                             {1, 1, "2"},
                             {2, 3, "CDT"},
                             {5, 10, "0000000123"},
                             {15, 3, "002"},
                             {18, 8, "20240115"},
                             {26, 8, "20240117"},
                             {34, 9, "060805000"},
                             {43, 1, "0"},
                             {44, 10, "BTU" + blanks(7)},
                             {54, 30, "BTU0150326" + blanks(20)},
                             {84, 8, "20200301"},
                             {92, 5, "00512"},
                             {97, 8, "00000000"},  // the zero date of the registration
                             {105, 10, "A" + blanks(9)},
                             {115, 2, "CL"},
                             // 1,000,000.126 as 13 integer and 4 decimal digits
                             {117, 17, "0000001000000" + QStringLiteral("1260")},
                             {134, 17, zeros(17)},
                             {151, 6, "UF" + blanks(4)},
                             {171, 8, "00000000"},
                             {214, 30, "CARTERA DEMO" + blanks(18)},
                             {267, 8, "20260301"},
                             {278, 4, "1300"},  // 12.996 rounded as a whole to 2 decimals: 13.00
                             {284, 8, "+0015000"},
                             {341, 13, "RISKAMERICA  "},
                             {354, 9, "076123456"},
                             {363, 1, "5"},
                             {364, 3, blanks(3)},  // neither "U" nor "B": no nominal type nor treatment
                             // not a repo: the repo fields' empty forms
                             {367, 78,
                              zeros(13) + zeros(17) + blanks(6) + zeros(8) + "+" + zeros(7) + blanks(12) + blanks(1) +
                                  zeros(13)},
                             // neither mortgage nor leasing
                             {445, 190,
                              blanks(4) + "00" + blanks(3) + zeros(9) + blanks(1) + zeros(8) + zeros(17) + zeros(17) +
                                  zeros(3) + zeros(17) + zeros(13) + zeros(17) + zeros(13) + zeros(8) + zeros(17) +
                                  zeros(13) + zeros(7) + blanks(2) + zeros(3) + zeros(8) + zeros(8)},
                             // not a syndicated credit
                             {635, 160,
                              zeros(9) + blanks(1) + blanks(60) + zeros(5) + zeros(13) + zeros(9) + blanks(1) +
                                  blanks(60) + blanks(2)},
                             {795, 7, "0987654"},   // absolute value, 3+4
                             {802, 13, zeros(13)},  // no purchase amount on the row
                             {815, 8, "+0023456"},  // truncated, not rounded
                             {823, 8, "+0023456"},
                             {831, 15, "000000010001235"},
                             {846, 13, "0000037000000"},
                             {859, 8, "+0055000"},  // 1005.5 loses its whole thousands
                             {867, 13, "0000037000000"},
                             {880, 14, "-0000000000012"},
                             {894, 13, "0000000037123"},
                             {907, 3, "DCV"},
                             {910, 60, blanks(60)},
                             {970, 1, "S"},
                         });
}

TEST(B1Detail, ARepoWritesItsOwnFieldsWithTheRateSign) {
    test::TestEnv env;
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPA', 'PACTO')"));
    const QString record = renderedRow(
        env, QStringLiteral("valor_inicial_pacto, valor_pactado, Moneda_Equiv_Pacto, valor_pacto, Instrumento_Equiv"),
        QStringLiteral("5000.9, -5012.34567, '$$', 5003.7, 'PDBC'"));
    expectFields(record, {
                             {367, 13, "0000000005000"},
                             {380, 17, "0000000005012" + QStringLiteral("3457")},
                             {397, 6, "$$    "},
                             {403, 8, "00000000"},
                             {411, 8, "+0000000"},
                             {431, 1, "I"},
                             {432, 13, "0000000005003"},
                         });
}

TEST(B1Detail, AnInternalCleasRowCarriesTheCompanysRutAndItsMortgageFields) {
    test::TestEnv env;
    const QString record = renderedRow(
        env,
        QStringLiteral("Instrumento_Equiv, Rut_txt, Dv_txt, Con_Descriptor, Codigo_Agente, Finalidad_1, Monto_Dividendo,"
                       " Saldo_Insoluto_mc, Tasacion_um, Fecha_Tasacion"),
        QStringLiteral("'CLEAS', '060805000', '0', 'U', 'AG01', 3, 12.34567891, -15000.8, 900, '2023-05-02'"));
    expectFields(record, {
                             {34, 9, "096123456"},
                             {43, 1, "7"},
                             {364, 3, " CC"},
                             {445, 4, "AG01"},
                             {449, 2, "03"},
                             {472, 17, zeros(11) + "12" + QStringLiteral("3456")},  // truncated decimals
                             {539, 17, zeros(17)},   // leasing: no appraisal written for an internal row
                             {569, 8, "00000000"},
                             {594, 13, "0000000015000"},
                         });
}

TEST(B1Detail, ASyndicatedCreditSplitsItsDebtorRutAndWritesTheFullName) {
    test::TestEnv env;
    const QString name45 = QStringLiteral("BANCO DEUDOR DE PRUEBA CON NOMBRE MUY LARGO X");
    ASSERT_EQ(name45.size(), 45);
    const QString withRut = renderedRow(env, QStringLiteral("Instrumento_Equiv, Rut_Deudor, Nombre_Deudor, Con_Descriptor"),
                                        QStringLiteral("'CS', '7654321-K', '%1', 'B'").arg(name45));
    expectFields(withRut, {
                              {341, 13, blanks(13)},
                              {354, 9, zeros(9)},
                              {363, 1, "0"},
                              {364, 3, " CC"},
                              {635, 9, "007654321"},
                              {644, 1, "K"},
                              {645, 60, name45 + blanks(15)},
                          });
    env.exec(QStringLiteral("DELETE FROM YQ_SUP_1835_B1"));
    const QString empty = renderedRow(env, QStringLiteral("Instrumento_Equiv, Rut_Deudor"), QStringLiteral("'CS', ''"));
    expectFields(empty, {{635, 9, zeros(9)}, {644, 1, " "}});
}

// The detail values by field position from a work row render the record the values by key render,
// over rows of every variant read one after another into the same work row; so do the values of a
// file's run, which asks each transaction once and keeps the record before for the fields that repeat.
TEST(B1Detail, AWorkRowRendersByPositionAsByKey) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('PCT', 'PACTO')"));
    const auto row = [](const char* folio, const char* instrument, const char* descriptor) {
        circular1835::B1WorkRow r;
        r.Empresa = QStringLiteral("DEMO");
        r.FECHA_PROCESO = kProcessDate;
        r.Transaccion = QStringLiteral("CPA");
        r.Folio_interno = QLatin1String(folio);
        r.Instrumento_Equiv = QLatin1String(instrument);
        r.Con_Descriptor = QLatin1String(descriptor);
        r.SERIE = QStringLiteral("SERIE-A");
        r.Nemotecnico_txt = QStringLiteral("NEMO-") + QLatin1String(instrument);
        r.Rut_txt = QStringLiteral("060805000");
        r.Dv_txt = QStringLiteral("0");
        r.Valor_Nominal = 1000000.126;
        r.FECHA_COMPRA = core::EncodeDate(2024, 1, 15);
        r.TASA_DE_INTERES = QStringLiteral("1.5");
        r.TASA_CPA = 2.34567;
        r.Tir_Mdo = 1005.5;
        r.Valor_Pte_UM_Cpa = 1000.12346;
        r.PORCEN_VALOR_PAR = -98.76543;
        r.FUENTE_PRECIOS = QStringLiteral("RISKAMERICA");
        r.RUT_FUENTE_PRECIO = 76123456;
        r.DV_RUT_FUENTE_PRECIO = QStringLiteral("5");
        r.TIPO_VENCIMIENTO = QStringLiteral("VA");
        return r;
    };
    std::vector<circular1835::B1WorkRow> rows;
    rows.push_back(row("01", "BTU", "S"));
    rows.back().NOMBRE_CARTERA = QStringLiteral("Cartera Compañía Demo");
    rows.push_back(row("02", "BCU", "U"));
    rows.back().TASA_DE_INTERES = QStringLiteral("0");
    rows.back().NOMBRE_CARTERA = QStringLiteral("CARTERA");
    rows.push_back(row("03", "BB", "B"));
    rows.back().TASA_DE_INTERES = QStringLiteral("TAB");
    rows.push_back(row("04", "CLEAS", "U"));
    rows.back().Codigo_Agente = QStringLiteral("AG01");
    rows.back().Finalidad_1 = 3;
    rows.back().Monto_Dividendo = 12.34567891;
    rows.back().Saldo_Insoluto_mc = -15000.8;
    rows.back().Tasacion_um = 900;
    rows.back().Fecha_Tasacion = core::EncodeDate(2023, 5, 2);
    rows.push_back(row("05", "MHA", "N"));
    rows.back().Tasacion_um = 900.5;
    rows.back().Tasacion_mc = 33000.7;
    rows.back().Fecha_Tasacion = core::EncodeDate(2023, 5, 2);
    rows.back().Fecha_Primer_Dividendo = core::EncodeDate(2021, 2, 1);
    rows.push_back(row("06", "CS", "B"));
    rows.back().Rut_Deudor = QStringLiteral("7654321-K");
    rows.back().Nombre_Deudor = QStringLiteral("BANCO DEUDOR");
    rows.back().Porcen_Participa = 12.5;
    rows.push_back(row("07", "CS", "U"));
    rows.back().Rut_Deudor = QStringLiteral("123");
    rows.push_back(row("08", "CS", "S"));
    rows.push_back(row("09", "PDBC", "S"));
    rows.back().Transaccion = QStringLiteral("PCT");
    rows.back().valor_inicial_pacto = 5000.9;
    rows.back().valor_pactado = -5012.34567;
    rows.back().Moneda_Equiv_Pacto = QStringLiteral("$$");
    rows.back().valor_pacto = 5003.7;
    rows.push_back(row("10", "PDBC", "S"));  // a purchase after the repo: not a repo, its repo fields blank
    rows.back().valor_inicial_pacto = 5000.9;
    rows.push_back(row("11", "PDBC", "S"));  // the repo's transaction again, asked before
    rows.back().Transaccion = QStringLiteral("PCT");
    rows.back().valor_pactado = -1.5;
    {
        core::WorkTableWriter writer(env.db(), circular1835::B1WorkRow::table());
        for (const circular1835::B1WorkRow& r : rows)
            writer.insert(r);
    }
    core::WorkTableReader reader(env.db(), QStringLiteral("SELECT ") +
                                               core::selectColumns(circular1835::B1WorkRow::table()) +
                                               QStringLiteral(" FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"));
    circular1835::B1WorkRow back;
    core::FieldValues byPosition(circular1835::b1DetailLayout());
    circular1835::B1DetailMemo runMemo, runMemoByKey;
    core::FieldValues ofRun(circular1835::b1DetailLayout());
    core::RecordRenderer runRenderer(circular1835::b1DetailLayout()),
        runRendererByKey(circular1835::b1DetailLayout());
    int read = 0;
    std::vector<QString> records;
    while (reader.next()) {
        reader.read(back);
        const std::string folio = back.Folio_interno.str().toStdString();
        circular1835::b1DetailFieldValues(back, kCompany, kProcessDate, byPosition);
        const core::RecordValues byKey =
            circular1835::b1DetailValues(circular1835::b1RowValues(back), kCompany, kProcessDate);
        QString recordByPosition, recordByKey, error;
        ASSERT_TRUE(core::renderRecord(circular1835::b1DetailLayout(), byKey, recordByKey, &error))
            << error.toStdString();
        ASSERT_TRUE(core::renderRecord(circular1835::b1DetailLayout(), byPosition, recordByPosition, &error))
            << error.toStdString();
        EXPECT_EQ(recordByPosition, recordByKey) << folio;
        circular1835::b1DetailFieldValues(back, kCompany, kProcessDate, runMemo, ofRun);
        QString recordOfRun, recordOfRunByKey;
        ASSERT_TRUE(runRenderer.render(ofRun, recordOfRun, &error)) << error.toStdString();
        EXPECT_EQ(recordOfRun, recordByKey) << folio;
        ASSERT_TRUE(
            runRendererByKey.render(circular1835::b1DetailValues(circular1835::b1RowValues(back), kCompany,
                                                                 kProcessDate, runMemoByKey),
                                    recordOfRunByKey, &error))
            << error.toStdString();
        EXPECT_EQ(recordOfRunByKey, recordByKey) << folio;
        records.push_back(recordByKey);
        ++read;
    }
    EXPECT_EQ(read, static_cast<int>(rows.size()));

    // Read from the reader as the values ask, the columns they never read selected as NULL, every
    // row renders the same record.
    core::WorkTableReader narrow(env.db(), QStringLiteral("SELECT ") + circular1835::b1DetailSelectColumns() +
                                               QStringLiteral(" FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"));
    circular1835::B1DetailMemo narrowMemo;
    core::FieldValues ofNarrow(circular1835::b1DetailLayout());
    core::RecordRenderer narrowRenderer(circular1835::b1DetailLayout());
    size_t n = 0;
    while (narrow.next()) {
        circular1835::b1DetailFieldValues(narrow, kCompany, kProcessDate, narrowMemo, ofNarrow);
        QString record, error;
        ASSERT_TRUE(narrowRenderer.render(ofNarrow, record, &error)) << error.toStdString();
        ASSERT_LT(n, records.size());
        EXPECT_EQ(record, records[n]) << n;
        ++n;
    }
    EXPECT_EQ(n, records.size());
    // Columns no detail field derives from are among those left unread.
    EXPECT_FALSE(circular1835::b1DetailColumns()[0]);  // Empresa
    EXPECT_TRUE(circular1835::b1DetailColumns()[14]);  // Instrumento_Equiv
}

TEST(B1HeaderAndTrailer, CarryTheCompanyThePeriodAndTheRecordCount) {
    test::TestEnv env;
    QString header, trailer;
    ASSERT_TRUE(core::renderRecord(circular1835::b1HeaderLayout(), circular1835::b1HeaderValues(kCompany, kProcessDate), header));
    ASSERT_TRUE(core::renderRecord(circular1835::b1TrailerLayout(), circular1835::b1TrailerValues(0), trailer));
    const QString name = QStringLiteral("Compania de Seguros Demo");
    EXPECT_EQ(header, "1096123456" + QStringLiteral("7") + name + blanks(60 - name.size()) + "202406" + blanks(893));
    EXPECT_EQ(trailer, "3000002" + blanks(963));
}

}  // namespace
