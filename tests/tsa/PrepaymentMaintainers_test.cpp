// The prepayment windows: the instrument list and the general matrix read back by the run, the
// matrices whose ranges carry a detail saved from a dialog, and the checks of the matrix by
// outstanding balance.

#include <QComboBox>

#include "ParamsFixture.h"
#include "session/dialogs/TwoListPicker.h"
#include "support/FaultInjection.h"
#include "tsa/engine/PrepaymentTables.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/PrepaymentWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using tsa::params::TFrm_PrepagoGeneralDeltaTasaMeses;
using tsa::params::TFrm_PrepagoPromedioEmision;
using tsa::params::TFrm_PrepagoSaldoInsoluto;
using tsa::params::TFrmDetalleMatriz;

class PrepaymentMaintainers : public test::MatrixMaintainerTest {
  protected:
    // The detail dialog takes these rows (each cell as typed) and is accepted, or cancelled.
    void detailRows(const QList<QStringList>& typed, bool accept = true, int* shown = nullptr) {
        dialogs.then([typed, accept, shown](QDialog& d) {
            auto& detail = static_cast<TFrmDetalleMatriz&>(d);
            if (shown != nullptr) *shown = detail.model->rowCount();
            for (const QStringList& cells : typed) {
                const int row = detail.model->appendRow();
                for (int c = 0; c < cells.size(); ++c) detail.model->setData(detail.model->index(row, c), cells[c]);
            }
            if (accept) {
                detail.accept();
            } else {
                detail.reject();
            }
        });
    }
    static void onRow(tsa::params::TFrmMatrizVersion& w, int row) { w.Grilla->setCurrentIndex(w.rowsModel()->index(row, 0)); }
};

TEST_F(PrepaymentMaintainers, InstrumentsAndTheGeneralMatrixRoundTripThroughTheRun) {
    tsa::params::TFrm_PrepagoInstrumento instruments;
    instruments.show();
    instruments.setCode(QString());
    click(instruments, u"BTN_Insertar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe indicar código Proceso:"_s);
    instruments.setCode(u"ESC2"_s);
    click(instruments, u"BTN_Insertar"_s);
    EXPECT_TRUE(instruments.BTN_Busca->isEnabled());  // this window searches during an edit too
    fill(instruments, u"edFechaDesde"_s, u"01/01/2024"_s);
    instruments.Listas->choose({u"BE"_s});
    click(instruments, u"BTN_Confirma"_s);

    tsa::params::TFrm_PrepagoGeneral general;
    general.setCode(u"ESC2"_s);
    general.show();
    click(general, u"BTN_Insertar"_s);
    fill(general, u"edFechaDesde"_s, u"01/01/2024"_s);
    fill(general, u"edFechaHasta"_s, u"31/12/2024"_s);
    ASSERT_TRUE(typeRow(general, {u"0"_s, u"1"_s, u"2"_s}));
    ASSERT_TRUE(typeRow(general, {u"1"_s, u""_s, u"3,25"_s}));
    ASSERT_TRUE(typeRow(general, {u"-5"_s, u"0"_s, u"0"_s}));  // no prepayment: the run leaves it out
    click(general, u"BTN_Confirma"_s);

    tsa::TPrepagoDuration reg;
    tsa::Carga_Prepagos_Por_Duration(dmy(30, 6, 2024), u"ESC2"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    double castigo = 0;
    bool found = false;
    QString rango;
    tsa::Busca_Prepagos_Por_Duration(reg, u"BE"_s, 40, castigo, found, rango);
    EXPECT_TRUE(found);
    EXPECT_EQ(castigo, 3.25);
    // After its end the version no longer applies.
    tsa::Carga_Prepagos_Por_Duration(dmy(1, 1, 2025), u"ESC2"_s, reg);
    EXPECT_TRUE(reg.filas.empty());
}

TEST_F(PrepaymentMaintainers, AnInstrumentListIsSavedWholeOrNotAtAll) {
    env.exec(u"INSERT INTO YQ_SUP_CAST_PREPAGO_INST VALUES ('ESC2', 'BB', '2024-01-01', NULL)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_CAST_PREPAGO_INST"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CAST_PREPAGO_INST"_s, 2));
    tsa::params::TFrm_PrepagoInstrumento window;
    window.setCode(u"ESC2"_s);
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    window.Listas->choose({u"BE"_s, u"DPF"_s, u"LH"_s});
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CAST_PREPAGO_INST"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
}

TEST_F(PrepaymentMaintainers, RateChangeRangesKeepTheirMonthsDetail) {
    TFrm_PrepagoGeneralDeltaTasaMeses window;
    window.setCode(u"ESC2"_s);
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"5"_s}));
    ASSERT_TRUE(typeRow(window, {u"5"_s, u""_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT PORC_CAMBIO_DESDE, COALESCE(PORC_CAMBIO_HASTA, 'null') FROM YQ_SUP_CAST_PPAGO_DELTA_TASA"
                   " WHERE PROCESO = 'ESC2' ORDER BY 1"_s),
              u"0|5,5|null"_s);

    // A range without its upper bound has no detail.
    onRow(window, 1);
    window.Mesesrestantesafechaprepago1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar porcentaje variación Hasta"_s);
    // The detail is saved on "Aceptar", in browse mode too.
    onRow(window, 0);
    detailRows({{u"0"_s, u"12"_s, u"1,5"_s}, {u"12"_s, u""_s, u"2,5"_s}});
    window.Mesesrestantesafechaprepago1Click();
    EXPECT_EQ(rows(u"SELECT PROCESO, FECHA_DESDE, PORC_CAMBIO_DESDE, PORC_CAMBIO_HASTA, MESES_DESDE,"
                   " COALESCE(MESES_HASTA, 'null'), PTJE_CASTIGO FROM YQ_SUP_CAST_PPAGO_DEL_TAS_MES ORDER BY MESES_DESDE"_s),
              u"ESC2|2024-01-01|0|5|0|12|1.5,ESC2|2024-01-01|0|5|12|null|2.5"_s);

    // The run reads the detail of the version for every listed instrument.
    env.exec(u"INSERT INTO YQ_SUP_CAST_PREPAGO_INST VALUES ('ESC2', 'BE', '2024-01-01', NULL)"_s);
    tsa::TPrepagoDeltaTasas reg;
    tsa::Carga_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(dmy(30, 6, 2024), u"ESC2"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    EXPECT_EQ(reg.filas[1].Instrumento, u"BE"_s);
    EXPECT_EQ(reg.filas[1].MESES_DESDE, 12);
    EXPECT_EQ(reg.filas[1].Ptje_Castigo, 2.5);

    // Deleting the version leaves its detail, which shows again under the same range.
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_PPAGO_DELTA_TASA WHERE PROCESO = 'ESC2'"_s), u"0"_s);
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"5"_s}));
    onRow(window, 0);
    int shown = -1;
    detailRows({}, false, &shown);
    window.Mesesrestantesafechaprepago1Click();
    EXPECT_EQ(shown, 2);
}

struct BalanceCheck {
    const char* name;
    const char* instrument;
    const char* hasta;
    const char* yearsFrom;
    const char* yearsTo;
    const char* message;  // empty: saved
};

class BalanceChecks : public PrepaymentMaintainers, public ::testing::WithParamInterface<BalanceCheck> {};

TEST_P(BalanceChecks, RefuseWithTheirMessageOrSave) {
    const BalanceCheck c = GetParam();
    TFrm_PrepagoSaldoInsoluto window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, QString::fromLatin1(c.instrument));
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    fill(window, u"edFechaHasta"_s, QString::fromLatin1(c.hasta));
    fill(window, u"edAnos_emi_desde"_s, QString::fromLatin1(c.yearsFrom));
    fill(window, u"edAnos_emi_hasta"_s, QString::fromLatin1(c.yearsTo));
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"0"_s}));
    env.ui().clear();
    click(window, u"BTN_Confirma"_s);
    const QString message = QString::fromUtf8(c.message);
    if (message.isEmpty()) {
        EXPECT_TRUE(env.ui().messages().isEmpty()) << env.ui().lastMessage().text.toStdString();
        // A zero upper bound is a value here: it is stored as 0.
        EXPECT_EQ(rows(u"SELECT PTJE_PTE_HASTA FROM YQ_SUP_CAST_PPGO_SALINSOL"_s), u"0"_s);
    } else {
        EXPECT_EQ(env.ui().lastMessage().text, message);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_PPGO_SALINSOL"_s), u"0"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceChecks,
    ::testing::Values(
        BalanceCheck{"NoInstrument", "", "", "1", "3", "Debe Ingresar Instrumento\nNo se Grabará Registro"},
        BalanceCheck{"EndBeforeStart", "LH", "31/12/2023", "1", "3",
                     "Fecha Hasta no puede ser anterior a Fecha Desde\nNo se Grabará Registro"},
        BalanceCheck{"EndOnStart", "LH", "01/01/2024", "1", "3", ""},
        BalanceCheck{"NoYearsTo", "LH", "", "0", "0", "Debe Ingresar Año hasta \nNo se Grabará Registro"},
        BalanceCheck{"YearsFromAboveTo", "LH", "", "4", "3", "Año hasta Mayor a Año desde  \nNo se Grabará Registro"},
        BalanceCheck{"EqualYears", "LH", "", "3", "3", ""},
        BalanceCheck{"LettersInYears", "LH", "", "tres", "3", "Años Desde: 'tres' no es un número válido"}),
    [](const ::testing::TestParamInfo<BalanceCheck>& info) { return std::string(info.param.name); });

TEST_F(PrepaymentMaintainers, BalanceDetailsFollowTheirVersionAndRoundTripThroughTheRun) {
    TFrm_PrepagoSaldoInsoluto window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, u"LH"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    fill(window, u"edAnos_emi_desde"_s, u"1"_s);
    fill(window, u"edAnos_emi_hasta"_s, u"5"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"10"_s}));
    click(window, u"BTN_Confirma"_s);
    onRow(window, 0);
    detailRows({{u"0"_s, u"1.000"_s, u"4"_s}, {u"1.000"_s, u""_s, u"6"_s}});
    window.Saldoporamortizardelcredito1Click();

    // New years on the version carry over to its details, so that they still join.
    click(window, u"BTN_Modificar"_s);
    fill(window, u"edAnos_emi_hasta"_s, u"8"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT DISTINCT ANOS_EMI_DESDE, ANOS_EMI_HASTA FROM YQ_SUP_CAST_PPGO_SALINSOL_DET"_s), u"1|8"_s);
    tsa::TPrepagoSaldoInsoluto reg;
    tsa::Carga_Prepagos_Por_SaldoInsoluto(dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    double anosDesde = 0, anosHasta = 0, pteDesde = 0, pteHasta = 0, saldoDesde = 0, saldoHasta = 0, ptje = 0;
    bool found = false;
    tsa::Busca_Prepagos_Por_SaldoInsoluto(reg, u"LH"_s, 5, 5000, anosDesde, anosHasta, pteDesde, pteHasta, saldoDesde,
                                          saldoHasta, ptje, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ptje, 6);
    EXPECT_EQ(anosHasta, 8);

    // A range with details is not removed; deleting the version takes its details along.
    click(window, u"BTN_Modificar"_s);
    onRow(window, 0);
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se puede eliminar, existen Saldo por amortizar del credito."_s);
    EXPECT_EQ(window.rowsModel()->rowCount(), 1);
    click(window, u"BTN_Cancela"_s);
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    ASSERT_EQ(window.currentKey().instrumento, u"LH"_s);
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_PPGO_SALINSOL"_s), u"0"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_PPGO_SALINSOL_DET"_s), u"0"_s);
}

TEST_F(PrepaymentMaintainers, ADetailThatFailsHalfWayKeepsTheStoredDetail) {
    env.exec(u"INSERT INTO YQ_SUP_CAST_PPAGO_DELTA_TASA VALUES ('PROC-TSA', '2024-01-01', NULL, 0, 5);"
             "INSERT INTO YQ_SUP_CAST_PPAGO_DEL_TAS_MES VALUES ('PROC-TSA', '2024-01-01', 0, 5, 0, NULL, 3)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_CAST_PPAGO_DEL_TAS_MES"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CAST_PPAGO_DEL_TAS_MES"_s, 2));
    TFrm_PrepagoGeneralDeltaTasaMeses window;
    window.show();
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    onRow(window, 0);
    detailRows({{u"6"_s, u""_s, u"9"_s}});
    window.Mesesrestantesafechaprepago1Click();
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CAST_PPAGO_DEL_TAS_MES"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
}

TEST_F(PrepaymentMaintainers, AverageCreditAmountsStoreAnEmptyTopAsZeroAndRoundTripThroughTheRun) {
    TFrm_PrepagoPromedioEmision window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, u"LH"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    fill(window, u"edAnos_emi_desde"_s, u"0"_s);
    fill(window, u"edAnos_emi_hasta"_s, u"4"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"10"_s}));
    click(window, u"BTN_Confirma"_s);
    onRow(window, 0);
    detailRows({{u"0"_s, u"500"_s, u"2"_s}, {u"500"_s, u""_s, u"7,5"_s}});
    window.Montopromediodecreditos1Click();
    EXPECT_EQ(rows(u"SELECT MONTOEMI_DESDE, MONTOEMI_HASTA, CAST(ROUND(PTJE_CASTIGO * 10) AS INTEGER), ANOS_EMI_HASTA FROM YQ_SUP_CAST_PPGO_PROMEMI_DET"
                   " ORDER BY 1"_s),
              u"0|500|20|4,500|0|75|4"_s);
    // Read back, the empty top shows as 0.
    int shown = -1;
    dialogs.then([&shown](QDialog& d) {
        auto& detail = static_cast<TFrmDetalleMatriz&>(d);
        shown = detail.model->rowCount();
        EXPECT_EQ(detail.model->index(1, 1).data(Qt::EditRole).toDouble(), 0);
        detail.reject();
    });
    window.Montopromediodecreditos1Click();
    EXPECT_EQ(shown, 2);

    tsa::TPrepagoPromedioEmision reg;
    tsa::Carga_Prepagos_Por_PromedioEmision(dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    EXPECT_EQ(reg.filas[1].Monto_Desde, 500);
    EXPECT_EQ(reg.filas[1].Ptje_Castigo, 7.5);
    EXPECT_EQ(reg.filas[1].Anos_Emi_Hasta, 4);

    click(window, u"BTN_Modificar"_s);
    onRow(window, 0);
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se puede eliminar, existen Monto promedio de créditos."_s);
}

}  // namespace
