// unity-build: separate (its file-local names repeat those of a file beside it)
// The accounting-entry generator on a small chart: one operation row, one event of journal lines.

#include <gtest/gtest.h>

#include "JournalRows.h"
#include "annexes_var/accounting/AnnexPostingRun.h"
#include "annexes_var/accounting/Registros_Contables.h"
#include "core/db/MemTable.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace {

using Registros_Contables::Registra_Hecho_Econ;

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

class Posting : public ::testing::Test {
  protected:
    Posting() {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CIA");
        DM_Global_Var().sTipo_Contab = QStringLiteral("IFRS");
        Frm_Lista_Errores().T_Paradox.clear();
        env.exec(QStringLiteral(
            "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, Moneda_Cartera)"
            " VALUES ('CIA', 'CART1', 'Cartera', 'USD');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'DEBE', 'Debe [Monto_Debe]');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'HABER', 'Haber [Monto_Haber]');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'UM', 'Unidades [Monto_UM]');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'NADA', 'Sin monto [NULO]');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'SINCOL', 'Sin columna');"
            "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'REC', 'Recupero [Valor_Invertido_MC]');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('PLAN', 1101, "
            "'Activo');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('PLAN', 4101, "
            "'Resultado');"
            "INSERT INTO YQ_CON_H_ECON (Hecho_Econ, Descripcion) VALUES ('AJUSTE', 'Ajuste');"
            "INSERT INTO YQ_CON_ENLACE (Cod_contabilidad, Tipo_operacion, Proceso, Operacion)"
            " VALUES ('IFRS', 'T', 'ANEXO1', 'CRF');"
            "INSERT INTO YQ_CON_ENL_INSTRUM (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, "
            "Fecha_Desde,"
            " Hecho_Econ, Instrumento) VALUES ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', 'AJUSTE', "
            "'BCU')"));
        row.setName(QStringLiteral("T_Contab"));
        for (const char* f : {"Empresa", "Cartera", "TRANSACCION", "Folio_Interno", "Nemotecnico", "Emisor",
                              "Instrumento", "Moneda_Instrum", "Contraparte", "Custodia_Destino"})
            row.addField(QString::fromLatin1(f), core::FieldType::String);
        for (const char* f : {"Item_Omd", "Monto_Debe", "Monto_Haber", "Monto_UM", "Valor_Invertido_MC"})
            row.addField(QString::fromLatin1(f), core::FieldType::Float);
        row.addField(QStringLiteral("FECHA_OPERACION"), core::FieldType::Date);
        row.append();
        for (auto [f, v] : {std::pair{"Empresa", "CIA"},
                            {"Cartera", "CART1"},
                            {"TRANSACCION", "CRF"},
                            {"Folio_Interno", "77"},
                            {"Nemotecnico", "BCU0300130"},
                            {"Emisor", "BCENTRAL"},
                            {"Instrumento", "BCU"},
                            {"Moneda_Instrum", "UF"},
                            {"Contraparte", "BANCO"},
                            {"Custodia_Destino", "DCV"}})
            row.setValue(QString::fromLatin1(f), QString::fromLatin1(v));
        row.setValue(QStringLiteral("Item_Omd"), 1.0);
        row.field(QStringLiteral("FECHA_OPERACION")).setAsDate(kCierre);
        row.post();
    }

    // A line of the event: account, side, kind, amount code, UM code, adjustment mark and tolerance.
    void line(int cuenta, const char* lado, const char* tipo, const char* codigo, const char* codigoUm = "",
              const char* ajuste = nullptr, double maxAjuste = 0) {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta,"
                     " Debe_Haber, Tipo, Codigo_UM, Ajuste, Max_Ajuste) VALUES ('AJUSTE', '%1', %2, 'N',"
                     " 'PLAN', '%3', '%4', '%5', %6, %7)")
                     .arg(QString::fromLatin1(codigo))
                     .arg(cuenta)
                     .arg(QString::fromLatin1(lado), QString::fromLatin1(tipo), QString::fromLatin1(codigoUm))
                     .arg(ajuste ? QStringLiteral("'%1'").arg(QString::fromLatin1(ajuste))
                                 : QStringLiteral("NULL"))
                     .arg(maxAjuste));
    }

    void amounts(double debe, double haber, double um = 0) {
        row.edit();
        row.setValue(QStringLiteral("Monto_Debe"), debe);
        row.setValue(QStringLiteral("Monto_Haber"), haber);
        row.setValue(QStringLiteral("Monto_UM"), um);
        row.post();
    }

    void post(const QString& tipo = QStringLiteral("IFRS")) {
        Registra_Hecho_Econ(row, tipo, QStringLiteral("T"), QStringLiteral("CRF"), QStringLiteral("ANEXO1"),
                            kCierre, QStringLiteral("CIA"), QStringLiteral("ERR_ANEXO1202406"));
    }

    QString journal() {
        return test::tableRows(env,
                               QStringLiteral("SELECT Cuenta, Debe_Haber, Monto, Monto_UM FROM YQ_CON_ASIENTO"
                                              " ORDER BY Cuenta, Debe_Haber"));
    }

    QStringList errors() const {
        QStringList lines;
        const core::MemTable& t = Frm_Lista_Errores().T_Paradox;
        for (int r : t.rows())
            lines << t.at(r, QStringLiteral("Linea")).asString();
        return lines;
    }

    test::TestEnv env;
    core::MemTable row;
};

TEST(ColumnaMonto, TheNameBetweenTheFirstBrackets) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'A', 'Monto [Valor_A] y [Otro]');"
                       "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'B', 'Sin corchetes');"
                       "INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'C', 'Al reves ]x[');"
                       "INSERT INTO YQ_SYS_COD_DET VALUES ('OTRO', 'D', 'No es monto [Valor_D]')"));
    const std::pair<const char*, const char*> cases[] = {
        {"A", "Valor_A"}, {"B", ""}, {"C", ""}, {"D", ""}, {"Z", ""}};
    for (auto [code, column] : cases) {
        EXPECT_EQ(Registros_Contables::Columna_Monto(QStringLiteral("COD-MONTO"), QString::fromLatin1(code)),
                  QString::fromLatin1(column))
            << code;
    }
}

TEST_F(Posting, ANegativeDebitIsWrittenAsACreditAndUmAmountsAreWholeUnits) {
    line(1101, "D", "MONTO", "DEBE", "UM");
    line(4101, "H", "MONTO", "HABER", "UM");
    amounts(-150, -150, -12.5);
    post();
    // -150 on the debit side becomes a credit of 150 and the credit line a debit; UM -12.5 -> 12.5 -> 13.
    EXPECT_EQ(journal(), QStringLiteral("1101|H|150|13,4101|D|150|13"));
    test::pinned::expect(test::pinned::journal(env), QStringLiteral("annexes_var/data/posting_negative.txt"));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(Posting, ZeroAmountsAndNullColumnsWriteNothingAndSayNothing) {
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "NADA");
    line(4101, "H", "MONTO", "HABER");
    amounts(80, 0);
    post();
    EXPECT_EQ(journal(), QStringLiteral("1101|D|80|0"));
    // The one remaining line is the imbalance itself, which is reported.
    ASSERT_FALSE(errors().isEmpty());
    EXPECT_TRUE(errors().first().startsWith(QStringLiteral("Se produjo un descuadre de :80")));
}

TEST_F(Posting, ASmallDifferenceGoesIntoTheAdjustmentLineWithinItsTolerance) {
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "HABER", "", "S", 0.05);
    amounts(100.00, 99.99);
    post();
    EXPECT_EQ(journal(), QStringLiteral("1101|D|100|0,4101|H|100|0"));
    EXPECT_TRUE(errors().isEmpty());
    test::pinned::expect(test::pinned::journal(env),
                         QStringLiteral("annexes_var/data/posting_adjustment.txt"));
}

TEST_F(Posting, ADifferenceBeyondTheToleranceIsReportedAndLeftAsWritten) {
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "HABER", "", "S", 0);
    amounts(100.00, 99.99);
    post();
    EXPECT_EQ(journal(), QStringLiteral("1101|D|100|0,4101|H|99.99|0"));
    ASSERT_EQ(errors().size(), 2);
    // The amount in the session's number format, two decimals.
    EXPECT_EQ(errors().at(0), QStringLiteral("Se produjo un descuadre de :0") +
                                  reports::SessionDecimalSeparator() +
                                  QStringLiteral("01 para Hecho Económico: AJUSTE OMD: 77-1"))
        << errors().join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(errors().at(1), QStringLiteral("    Proceso: ANEXO1"));
}

TEST_F(Posting, AMissingColumnSkipsTheLineWithItsMessage) {
    line(1101, "D", "MONTO", "SINCOL");
    line(4101, "H", "MONTO", "HABER");
    amounts(0, 5);
    post();
    EXPECT_EQ(errors().first(), QStringLiteral("No existe columna: SINCOL []. Para Hecho Economico AJUSTE."));
}

// The event is skipped as specified, but listed: an entry missing from the books must not go unseen.
TEST_F(Posting, AnEventWhoseCurrencyColumnIsMissingIsSkippedAndListed) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_COD_DET VALUES ('COD-MONTO', 'MON', 'Moneda [Moneda_Conversion]');"
                       "UPDATE YQ_CON_H_ECON SET Columna_Moneda = 'MON'"));
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "HABER");
    amounts(10, 10);
    post();
    EXPECT_EQ(journal(), QString());
    EXPECT_EQ(errors(), QStringList{QStringLiteral(
                            "Hecho Económico: AJUSTE No se encontro Columna Moneda : Moneda_Conversion")});
}

TEST_F(Posting, ARecoveryIsSharedAmongTheItemsByInvestedValue) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Invertido_MC)"
        " VALUES ('CIA', 'CRF', '77', 1, 600);"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Invertido_MC)"
        " VALUES ('CIA', 'CRF', '77', 2, 400);"
        "INSERT INTO YQ_TRA_OMD_RECDEST VALUES ('CIA', '77', 'CRF', 'REC', 1000)"));
    line(1101, "D", "REC-DES", "REC");
    line(4101, "H", "REC-DES", "REC");
    row.edit();
    row.setValue(QStringLiteral("Valor_Invertido_MC"), 600.0);
    row.post();
    post();
    EXPECT_EQ(journal(), QStringLiteral("1101|D|600|0,4101|H|600|0"));
    test::pinned::expect(test::pinned::journal(env), QStringLiteral("annexes_var/data/posting_recovery.txt"));
}

TEST_F(Posting, WithoutAnyLinkTheRowIsListedAndNothingPosted) {
    line(1101, "D", "MONTO", "DEBE");
    amounts(10, 10);
    post(QStringLiteral("LOCAL"));
    EXPECT_EQ(journal(), QString());
    ASSERT_EQ(errors().size(), 17);
    EXPECT_EQ(errors().first(), QStringLiteral("No existe Enlace Contable para OMD:77-1"));
    EXPECT_EQ(errors().last(), QString(48, QLatin1Char('.')));
}

TEST_F(Posting, InvalidParametersWriteTheirEightLinesAndPostNothing) {
    line(1101, "D", "MONTO", "DEBE");
    amounts(10, 10);
    Registra_Hecho_Econ(row, QString(), QStringLiteral("T"), QStringLiteral("CRF"), QStringLiteral("ANEXO1"),
                        kCierre, QStringLiteral("CIA"), QString());
    Registra_Hecho_Econ(row, QStringLiteral("IFRS"), QStringLiteral("T"), QStringLiteral("CRF"),
                        QStringLiteral("ANEXO1"), core::EncodeDate(1899, 12, 31), QStringLiteral("CIA"),
                        QString());
    EXPECT_EQ(journal(), QString());
    ASSERT_EQ(errors().size(), 16);
    EXPECT_EQ(errors().at(0), QStringLiteral("Parámetros Inválidos en Registros Contables."));
    EXPECT_EQ(errors().at(7), QStringLiteral("Custodia ....: DCV"));
}

TEST_F(Posting, ATickerLinkWinsOverTheInstrumentLinkAndExpiredLinksAreIgnored) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta, Debe_Haber, "
        "Tipo)"
        " VALUES ('PORNEMO', 'DEBE', 1101, 'N', 'PLAN', 'D', 'MONTO');"
        "INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta, Debe_Haber, "
        "Tipo)"
        " VALUES ('PORNEMO', 'HABER', 4101, 'N', 'PLAN', 'H', 'MONTO');"
        "INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta, Debe_Haber, "
        "Tipo)"
        " VALUES ('VENCIDO', 'DEBE', 1101, 'N', 'PLAN', 'D', 'MONTO');"
        "INSERT INTO YQ_CON_ENL_NEMOTEC (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, Fecha_Desde,"
        " Fecha_Hasta, Hecho_Econ, NEMOTECNICO) VALUES ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-01-01', "
        "'2024-06-27',"
        " 'VENCIDO', 'BCU0300130');"
        "INSERT INTO YQ_CON_ENL_NEMOTEC (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, Fecha_Desde,"
        " Hecho_Econ, NEMOTECNICO) VALUES ('IFRS', 'T', 'ANEXO1', 'CRF', '2024-06-28', 'PORNEMO', "
        "'BCU0300130')"));
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "HABER");
    amounts(7, 7);
    post();
    EXPECT_EQ(test::tableRows(env, QStringLiteral("SELECT DISTINCT Hecho_Econ FROM YQ_CON_ASIENTO")),
              QStringLiteral("PORNEMO"));
}

TEST_F(Posting, BorraAsientosDeletesOnlyTheProcessDateTypeAndCompany) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_CON_ASIENTO (Cod_Contabilidad, Proceso, Empresa, Transaccion, "
                       "Folio_Interno, Item_OMD,"
                       " Columna, Fecha_Cierre) VALUES"
                       " ('IFRS', 'ANEXO1', 'CIA', 'CRF', '1', 1, 'x', '2024-06-28'),"
                       " ('IFRS', 'ANEXO2', 'CIA', 'CRF', '2', 1, 'x', '2024-06-28'),"
                       " ('IFRS', 'ANEXO1', 'CIA', 'CRF', '3', 1, 'x', '2024-05-31'),"
                       " ('LOCAL', 'ANEXO1', 'CIA', 'CRF', '4', 1, 'x', '2024-06-28'),"
                       " ('IFRS', 'ANEXO1', 'OTRA', 'CRF', '5', 1, 'x', '2024-06-28')"));
    Registros_Contables::Borra_Asientos(QStringLiteral("ANEXO1"), kCierre);
    EXPECT_EQ(test::tableRows(env, QStringLiteral("SELECT Folio_Interno FROM YQ_CON_ASIENTO ORDER BY 1")),
              QStringLiteral("2,3,4,5"));
}

TEST_F(Posting, ADatabaseErrorHalfWayLeavesTheJournalAsItWas) {
    line(1101, "D", "MONTO", "DEBE");
    line(4101, "H", "MONTO", "HABER");
    amounts(10, 10);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_CON_ASIENTO (Cod_Contabilidad, Proceso, Empresa, Transaccion, Folio_Interno, "
        "Item_OMD,"
        " Columna, Fecha_Cierre) VALUES ('IFRS', 'ANEXO1', 'CIA', 'CRF', 'ANTES', 1, 'x', '2024-06-28')"));
    const test::TableSnapshot before(env, {QStringLiteral("YQ_CON_ASIENTO")});
    test::inject(env, test::Fault::raise(QStringLiteral("YQ_CON_ASIENTO"), 2));
    annexes_var::PostingRunInputs in;
    in.caption = QStringLiteral("Contabilizando Anexo 1");
    in.proceso = QStringLiteral("ANEXO1");
    in.sTipo_Oper = QStringLiteral("T");
    in.tituloErrores = QStringLiteral("Errores al contabilizar Anexo 1 : ");
    in.tipoContab = QStringLiteral("IFRS");
    in.fecha = kCierre;
    core::NullProgress progress;
    EXPECT_EQ(annexes_var::runPosting(in, row, progress), annexes_var::PostingOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {QStringLiteral("YQ_CON_ASIENTO")}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

// A forward's bank line takes the bank and account of its forward table, not the operation header's
// (here an account no chart knows): the first table for any process, the closing tables of processes
// 3 and 5 by the row's closing and conversion. The account 00-123-45 of BCHILE is node 1105 of the
// chart (and holds dollars): the bank line is a debit of 100 to 1105.
TEST_F(Posting, AForwardsBankLineTakesItsForwardTablesBankAndAccount) {
    env.exec(QStringLiteral(
        "ALTER TABLE YQ_TRA_OMD ADD COLUMN BANCO_ORIGEN VARCHAR(10);"
        "ALTER TABLE YQ_TRA_OMD ADD COLUMN BANCO_DESTINO VARCHAR(10);"
        "ALTER TABLE YQ_TRA_OMD ADD COLUMN CTA_BANCO_ORIGEN VARCHAR(30);"
        "ALTER TABLE YQ_TRA_OMD ADD COLUMN CTA_BANCO_DESTINO VARCHAR(30);"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, BANCO_ORIGEN, BANCO_DESTINO,"
        " CTA_BANCO_ORIGEN, CTA_BANCO_DESTINO) VALUES ('CIA', 'FWDC', '77', 'BANCOX', 'BANCOX', '999', "
        "'999');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('FWDC', 'FORWARD');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES"
        " ('CTACTE', '00-123-45', 'PLAN', 1105);"
        "INSERT INTO YQ_SYS_ID_CTA (Codigo_Identidad, Tipo_Cuenta, Identidad_Cta, Moneda, Nro_Cuenta, "
        "Fecha_Desde)"
        " VALUES ('CIA', 'BCO', 'BCHILE', 'USD', '00-123-45', '2024-01-01');"
        "INSERT INTO YQ_GAAP_DBPART1 (Empresa, Transaccion, Folio_Interno, Banco, Cuenta_Banco) VALUES"
        " ('CIA', 'FWDC', '77', 'BCHILE', '00-123-45');"
        "INSERT INTO YQ_GAAP_DBPART3 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Proceso, Tipo_conversion, Transaccion, Folio_Interno, Banco, Cuenta_Banco) VALUES"
        " ('CIA', '2024-06-28', '2024-05-31', '2024-01-01', 'DBPART3NOC', 'Moneda_Cartera', 'FWDC', '77',"
        " 'BCHILE', '00-123-45'),"
        " ('CIA', '2024-06-28', '2024-05-31', '2024-01-01', 'DBPART3NOC', 'Moneda_Origen', 'FWDC', '77',"
        " 'BANCOX', '999'),"
        " ('CIA', '2024-05-31', '2024-04-30', '2024-01-01', 'DBPART3NOC', 'Moneda_Cartera', 'FWDC', '77',"
        " 'BANCOX', '999');"
        "INSERT INTO YQ_CON_H_ECON_DET (Hecho_Econ, Codigo, Cuenta, CUENTA_BANCO, Plan_Cuenta, Debe_Haber, "
        "Tipo)"
        " VALUES ('AJUSTE', 'DEBE', 0, 'S', 'PLAN', 'D', 'MONTO');"));
    line(4101, "H", "MONTO", "HABER");
    core::MemTable fwd;
    fwd.setName(QStringLiteral("T_Contab"));
    for (const char* f : {"Empresa", "Cartera", "Transaccion", "Folio_Interno", "Nemotecnico", "Instrumento",
                          "Contraparte", "Tipo_conversion"})
        fwd.addField(QString::fromLatin1(f), core::FieldType::String);
    for (const char* f : {"Item_Omd", "Monto_Debe", "Monto_Haber"})
        fwd.addField(QString::fromLatin1(f), core::FieldType::Float);
    for (const char* f : {"FECHA_OPERACION", "Fecha_cierre_anterior", "Fecha_Inicio_anterior"})
        fwd.addField(QString::fromLatin1(f), core::FieldType::Date);
    fwd.append();
    for (auto [f, v] : {std::pair{"Empresa", "CIA"},
                        {"Cartera", "CART1"},
                        {"Transaccion", "FWDC"},
                        {"Folio_Interno", "77"},
                        {"Nemotecnico", "FWD-77"},
                        {"Instrumento", "BCU"},
                        {"Contraparte", "BANCO"},
                        {"Tipo_conversion", "Moneda_Cartera"}})
        fwd.setValue(QString::fromLatin1(f), QString::fromLatin1(v));
    fwd.setValue(QStringLiteral("Item_Omd"), 1.0);
    fwd.setValue(QStringLiteral("Monto_Debe"), 100.0);
    fwd.setValue(QStringLiteral("Monto_Haber"), 100.0);
    fwd.field(QStringLiteral("FECHA_OPERACION")).setAsDate(kCierre);
    fwd.field(QStringLiteral("Fecha_cierre_anterior")).setAsDate(core::EncodeDate(2024, 5, 31));
    fwd.field(QStringLiteral("Fecha_Inicio_anterior")).setAsDate(core::EncodeDate(2024, 1, 1));
    fwd.post();
    const struct {
        const char* proceso;
        const char* pinned;  // the journal's kept copy
    } casos[] = {{"ANEXO1", "ANEXO1"}, {"DBPART3NOC", "noc"}};
    for (const auto& [proceso, pinned] : casos) {
        env.exec(
            QStringLiteral("DELETE FROM YQ_CON_ASIENTO;"
                           "INSERT INTO YQ_CON_ENLACE (Cod_contabilidad, Tipo_operacion, Proceso, Operacion)"
                           " VALUES ('IFRS', 'T', '%1', 'FWDC');"
                           "INSERT INTO YQ_CON_ENL_INSTRUM (Cod_contabilidad, Tipo_operacion, Proceso,"
                           " Operacion, Fecha_Desde, Hecho_Econ, Instrumento) VALUES ('IFRS', 'T', '%1',"
                           " 'FWDC', '2024-01-01', 'AJUSTE', 'BCU')")
                .arg(QString::fromLatin1(proceso)));
        Frm_Lista_Errores().T_Paradox.clear();
        Registra_Hecho_Econ(fwd, QStringLiteral("IFRS"), QStringLiteral("T"), QStringLiteral("FWDC"),
                            QString::fromLatin1(proceso), kCierre, QStringLiteral("CIA"),
                            QStringLiteral("ERR_FWD202406"));
        EXPECT_TRUE(errors().isEmpty()) << proceso << ": " << errors().join('\n').toStdString();
        EXPECT_EQ(journal(), QStringLiteral("1105|D|100|0,4101|H|100|0")) << proceso;
        test::pinned::expect(
            test::pinned::journal(env),
            QStringLiteral("annexes_var/data/posting_forward_%1.txt").arg(QString::fromLatin1(pinned)));
    }
}

}  // namespace
