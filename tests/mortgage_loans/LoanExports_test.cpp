// The spreadsheets of all mortgage loans at a date: the master list from the annex window and the
// annex data by portfolio.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "LoanFixture.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mortgage_loans/LoanExports.h"
#include "mortgage_loans/TFrmInformeBraiz.h"
#include "reports/export/GeneratedFiles.h"
#include "session/dialogs/ModalDialog.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class LoanExports : public test::LoanTest {
  protected:
    LoanExports() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        DM_Variables_Menu().sDirExcel = dir.path() + u'/';
        DM_Variables_Menu().sDesplegar = u"SI"_s;
    }
    void appraisal(const char* desde, const char* hasta, int amount, const char* folio = "8505") {
        env.exec(u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta,"
                 " Tasacion_1, Tasacion_2, Moneda_Tas) VALUES ('CORDILLERA', 'CRF', '%1', 1, '%2', %3, %4, 10, 'UF')"_s
                     .arg(QLatin1String(folio), QLatin1String(desde),
                          hasta ? u"'"_s + QLatin1String(hasta) + u"'"_s : u"NULL"_s)
                     .arg(amount));
    }
    static QString text(const core::MemTable& rows, const char* field) {
        return rows.at(0, QString::fromLatin1(field)).asString();
    }
    const TDateTime closing = core::EncodeDate(2024, 6, 28);
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(LoanExports, TheMasterListInTheSupervisorsTerms) {
    appraisal("2024-01-01", nullptr, 3000);
    appraisal("2024-06-28", nullptr, 5000);  // starting on the date: not used
    core::MemTable rows;
    mortgage_loans::masterList(closing, rows);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.fieldName(0), u"OMD"_s);
    EXPECT_EQ(rows.fieldName(31), u"endoso"_s);
    const std::vector<std::pair<const char*, QString>> expected{
        {"OMD", u"8505-1"_s},         {"emisor", u"BESTADO"_s},          {"RUT", u"12345678"_s},
        {"DV", u"9"_s},               {"Nemo_MH_CMF", u"MH2024040015BEST"_s}, {"Tipo_deudor", u"N"_s},
        {"Codigo_fin_1", u"1"_s},     {"relacionado", u"NO"_s},          {"rol_hipoteca", u"     "_s},
        {"Tipo_Destino", u"VIV"_s},   {"endoso", u"S"_s}};
    for (const auto& [field, value] : expected) EXPECT_EQ(text(rows, field), value) << field;
    EXPECT_EQ(rows.at(0, u"tasacion_original_UF"_s).asFloat(), 3000);
    EXPECT_EQ(rows.at(0, u"tasacion_Actual_UF"_s).asFloat(), 3400);
    EXPECT_EQ(rows.at(0, u"fecha_tasacion"_s).asDate(), core::EncodeDate(2024, 4, 15));

    // Another debtor type is a legal person and related; a nine-character tax id is cut at 7.
    env.exec(u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Tipo_Deudor = 'Z', Credencial = '9876543-2'"_s);
    mortgage_loans::masterList(closing, rows);
    EXPECT_EQ(text(rows, "Tipo_deudor") + text(rows, "relacionado") + text(rows, "RUT") + text(rows, "DV"),
              u"JSI98765432"_s);
    // No appraisal before the date: not listed.
    mortgage_loans::masterList(core::EncodeDate(2024, 4, 15), rows);
    EXPECT_EQ(rows.recordCount(), 0);
}

TEST_F(LoanExports, TheMasterListIsExportedFromTheAnnexWindow) {
    open();
    session::DialogScript script;
    script.then([](QDialog& d) {
        fill(d, u"ed_fecha_proceso"_s, u"28/06/2024"_s);
        click(d, u"BTN_Excel"_s);
        d.reject();
    });
    click(*window, u"BTN_Excel"_s);
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(LoanExports, TheAnnexListTakesTheAppraisalInForce) {
    appraisal("2024-05-01", nullptr, 3600);           // the latest in force
    appraisal("2023-01-01", "2023-12-31", 2000);      // ended
    core::MemTable rows;
    mortgage_loans::annexList(closing, false, u"VIDA01"_s, rows);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.fieldName(20), u"Tasacion_1_MC"_s);
    EXPECT_EQ(rows.at(0, u"Tasacion_1"_s).asFloat(), 3600);
    double uf = 0, result = 0;
    QString modulo, error;
    bool ok = false;
    uf = DM_Leer_Valor_Cambio().conversion_unidad_mon(u"UF"_s, u"CLP"_s, u"BC"_s, closing, 3600, result, modulo, error, ok);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(rows.at(0, u"Tasacion_1_MC"_s).asFloat(), result);
    EXPECT_GT(rows.at(0, u"Tasacion_2_MC"_s).asFloat(), 0);
    Q_UNUSED(uf);

    // Only an ended appraisal: left out. None at all: listed with zeros and blanks.
    env.exec(u"DELETE FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Hasta IS NULL"_s);
    mortgage_loans::annexList(closing, false, u"VIDA01"_s, rows);
    EXPECT_EQ(rows.recordCount(), 0);
    env.exec(u"DELETE FROM YQ_TRA_OMD_TAS_BRAIZ"_s);
    mortgage_loans::annexList(closing, false, u"VIDA01"_s, rows);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.at(0, u"Tasacion_1"_s).asFloat(), 0);
    EXPECT_EQ(rows.at(0, u"Observacion_1"_s).asString(), QString(60, u' '));
    EXPECT_TRUE(rows.at(0, u"Fecha_Desde"_s).isNull());
    EXPECT_EQ(rows.at(0, u"Tasacion_1_MC"_s).asFloat(), 0);
    mortgage_loans::annexList(closing, false, u"OTRA"_s, rows);
    EXPECT_EQ(rows.recordCount(), 0);
}

TEST_F(LoanExports, TheAnnexWindowChecksItsInputsAndExports) {
    mortgage_loans::TFrmInformeBraiz window;
    click(window, u"BtnGenera"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione una Cartera"_s);
    window.Combo_Cartera->setEditText(u"VIDA01"_s);
    click(window, u"BtnGenera"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);
    fill(window, u"Fecha_Proceso"_s, u"31/02/2024"_s);
    click(window, u"BtnGenera"_s);
    EXPECT_TRUE(opener.opened().isEmpty());
    fill(window, u"Fecha_Proceso"_s, u"28/06/2024"_s);
    click(window, u"BtnGenera"_s);
    ASSERT_EQ(opener.opened().size(), 1);
    // The sheet as written: the labelled columns and the demo loan's row.
    QFile sheet(opener.opened()[0]);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString written = QString::fromLatin1(sheet.readAll());
    for (const QString& part : {u"Informe Datos Anexos MH"_s, u"Tasacion_1_MC"_s, u"Comuna"_s, u"Foja"_s,
                                u"JUAN PEREZ SOTO"_s, u"8505"_s})
        EXPECT_TRUE(written.contains(part)) << part.toStdString();
}

}  // namespace
