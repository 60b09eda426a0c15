// Numbers and dates that are none are refused by every matrix window and dialog, never stored as 0
// or as no date.

#include <QComboBox>
#include <QLineEdit>

#include "ParamsFixture.h"
#include "support/TypedInput.h"
#include "tsa/params/PrepaymentWindows.h"
#include "tsa/params/SpecialClassification.h"
#include "tsa/params/WriteOffWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

// A new version started, its other keys given, so that only the field under test can refuse.
template <class Window>
std::unique_ptr<QWidget> started() {
    std::unique_ptr<QWidget> window = std::make_unique<Window>();
    window->show();
    click(*window, u"BTN_Insertar"_s);
    if (window->findChild<QComboBox*>(u"EdInstrumento"_s) != nullptr) fill(*window, u"EdInstrumento"_s, u"LH"_s);
    if (window->findChild<QLineEdit*>(u"edAnos_emi_hasta"_s) != nullptr) fill(*window, u"edAnos_emi_hasta"_s, u"3"_s);
    return window;
}

class MatrixTypedInput : public test::MatrixMaintainerTest {};

TEST_F(MatrixTypedInput, EveryNumberAndDateFieldRefusesWhatIsNone) {
    const QStringList dates{u"edFechaDesde"_s, u"edFechaHasta"_s};
    const QStringList datesAndYears{u"edFechaDesde"_s, u"edFechaHasta"_s, u"edAnos_emi_desde"_s, u"edAnos_emi_hasta"_s};
    const QList<test::EntryWindow> windows = {
        {u"morosity"_s, started<tsa::params::TFrm_CastigoMorosidad>, dates, u"BTN_Confirma"_s, {u"YQ_SUP_CAST_MOROSIDAD"_s}},
        {u"general prepayment"_s, started<tsa::params::TFrm_PrepagoGeneral>, dates, u"BTN_Confirma"_s,
         {u"YQ_SUP_CAST_PREPAGO_GRL"_s}},
        {u"default instruments"_s, started<tsa::params::TFrm_DefaultInstrumento>, dates, u"BTN_Confirma"_s,
         {u"YQ_SUP_CAST_DEFGEN_INST"_s}},
        {u"outstanding balance"_s, started<tsa::params::TFrm_PrepagoSaldoInsoluto>, datesAndYears, u"BTN_Confirma"_s,
         {u"YQ_SUP_CAST_PPGO_SALINSOL"_s, u"YQ_SUP_CAST_PPGO_SALINSOL_DET"_s}},
        {u"special classification"_s, started<tsa::params::TFrm_CastigoPorClasificacionNemotecnico>, datesAndYears,
         u"BTN_Confirma"_s, {u"YQ_SUP_PPAGO_CLASIF_NEMO"_s}},
        {u"classification dialog"_s, [] { return std::make_unique<tsa::params::TFrm_CastigoPorClasificacion>(); },
         {u"edCastigo"_s}, u"BtnAceptar"_s, {u"YQ_SUP_PPAGO_CLASIF_NEMO"_s}},
    };
    for (const test::EntryWindow& window : windows) test::expectTypedInputRefused(env, window);
}

}  // namespace
