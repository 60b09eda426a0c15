// Numbers and dates that are none are refused by every master-data window, never stored as 0 or
// as no date, and a window holding unsaved work asks before it closes.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "MasterDataFixture.h"
#include "master_data/TFrmAntecedentesEmisor.h"
#include "master_data/TFrmDatosCompania.h"
#include "master_data/TFrmEmisoresRelacionados.h"
#include "master_data/TFrmInputAccCuotas.h"
#include "master_data/TFrmInputSeries.h"
#include "master_data/TFrmValoresCpaMdo.h"
#include "master_data/TFrmDefinicionLimite.h"
#include "master_data/TFrmIngresoAntEmisor.h"
#include "master_data/TFrmIngresoDefLimite.h"
#include "master_data/TFrmIngresoTipoLimites.h"
#include "master_data/TFrmTipoLimites.h"
#include "master_data/TFrm_Lim_detPorcentajes.h"
#include "session/TFRM_MenuSuper.h"
#include "session/shell/FakeAccountChecker.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using master_data::TFrmDefinicionLimite;
using master_data::TFrmTipoLimites;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const TDateTime kJanuary = core::EncodeDate(2024, 1, 1);

template <class Window>
std::unique_ptr<QWidget> started(const char* newButton) {
    auto window = std::make_unique<Window>();
    click(*window, QString::fromLatin1(newButton));
    return window;
}

// An entry dialog that works on an in-memory table of its owner window: both live in the holder.
template <class Dialog, class Tables>
struct DialogHolder : QWidget {
    Tables tables;
    Dialog* dialog = nullptr;
};

std::unique_ptr<QWidget> detailDialog() {
    auto holder = std::make_unique<DialogHolder<master_data::TFrmIngresoDefLimite, master_data::LimitTables>>();
    holder->tables.detail.append();
    holder->dialog = new master_data::TFrmIngresoDefLimite(holder->tables, {u"LIM-INV"_s, u"LIM01"_s, kJanuary}, true, holder.get());
    return holder;
}

std::unique_ptr<QWidget> memberDialog() {
    auto holder = std::make_unique<DialogHolder<master_data::TFrmIngresoTipoLimites, TFrmTipoLimites>>();
    holder->tables.T_TmpRTPRDet.append();
    holder->dialog = new master_data::TFrmIngresoTipoLimites(holder->tables.T_TmpRTPRDet, false, true, kJanuary, holder.get());
    return holder;
}

std::unique_ptr<QWidget> listDialog() {
    auto holder = std::make_unique<DialogHolder<master_data::TFrm_Lim_detPorcentajes, master_data::LimitTables>>();
    holder->dialog = new master_data::TFrm_Lim_detPorcentajes(holder->tables.lista, 1, true, holder.get());
    return holder;
}

std::unique_ptr<QWidget> issuerDialog() {
    auto dialog = std::make_unique<master_data::TFrmIngresoAntEmisor>();
    dialog->prepareInsert();
    return dialog;
}

std::unique_ptr<QWidget> subscribedDialog() {
    auto dialog = std::make_unique<master_data::TFrmInputAccCuotas>();
    dialog->prepareInsert();
    fill(*dialog, u"Ed_FechaVigencia"_s, u"31/12/2024"_s);
    return dialog;
}

std::unique_ptr<QWidget> registrationDialog() {
    auto dialog = std::make_unique<master_data::TFrmInputSeries>();
    dialog->prepareInsert();
    fill(*dialog, u"edSerie"_s, u"U"_s);
    fill(*dialog, u"Ed_FechaVigencia"_s, u"31/12/2024"_s);
    return dialog;
}

class MasterDataTypedInput : public test::MasterDataTest {};

TEST_F(MasterDataTypedInput, EveryNumberAndDateFieldRefusesWhatIsNone) {
    const QList<test::EntryWindow> windows = {
        {u"limit definitions"_s, [] { return started<TFrmDefinicionLimite>("InsertCia"); },
         {u"Ed_Fecha_Desde"_s, u"Ed_Fecha_Hasta"_s, u"Ed_Minimo"_s, u"Ed_Maximo"_s, u"Ed_Porcentaje_Cia"_s},
         u"SpeedButton12"_s, {u"YQ_SUP_251_LIM"_s}},
        {u"instrument groups"_s, [] { return started<TFrmTipoLimites>("InsertCia"); },
         {u"Ed_Fecha_Desde"_s, u"Ed_Fecha_Hasta"_s}, u"Btn_Confirmar"_s, {u"YQ_SUP_251_RTPR"_s}},
        {u"issuer financial data"_s, issuerDialog,
         {u"Ed_FechaDesde"_s, u"Ed_FechaHasta"_s, u"Ed_Patrimonio"_s, u"Ed_PatrimonioConsolidado"_s, u"Ed_AcionesSuscritas"_s,
          u"Ed_DepositoCaptacion"_s, u"Ed_LetrasCredito"_s, u"Ed_Cuotas"_s, u"Ed_MontoCredito"_s, u"Ed_NumeroCredito"_s,
          u"Ed_MontoPromedioCredito"_s},
         u"Btn_Aceptar"_s, {u"YQ_FIN_ESTADO_EMI"_s}},
        {u"limit detail"_s, detailDialog, {u"Ed_Presencia_Bursatil"_s, u"Ed_Duration"_s, u"Ed_Anos_Vcto"_s}, u"Btn_Aceptar"_s,
         {u"YQ_SUP_251_LIM_DET"_s}},
        {u"group member"_s, memberDialog, {u"Ed_Porcentaje_Max"_s}, u"Btn_Aceptar"_s, {u"YQ_SUP_251_RTPR_DET"_s}},
        {u"limit list"_s, listDialog, {u"Ed_Porcentaje"_s}, u"Btn_Agregar"_s, {u"YQ_SUP_251_LIM_LISTAVAL"_s}},
        {u"subscribed shares"_s, subscribedDialog, {u"edMonto"_s, u"Ed_FechaVigencia"_s}, u"Btn_Aceptar"_s, {u"YQ_FIN_SUSCRITAS"_s}},
        {u"registration"_s, registrationDialog,
         {u"edNumero_ins"_s, u"EdFecha_inscripcion"_s, u"edMonto"_s, u"Ed_FechaVigencia"_s}, u"Btn_Aceptar"_s,
         {u"YQ_FIN_INSCRIPCION"_s}},
        {u"valuation type"_s, [] { return started<master_data::TFrmValoresCpaMdo>("BTN_Insertar"); },
         {u"Ed_Desde"_s, u"Ed_Hasta"_s}, u"BTN_Confirma"_s, {u"YQ_SUP_VALUAC"_s}},
        {u"related issuers"_s, [] { return started<master_data::TFrmEmisoresRelacionados>("BTN_Insertar"); },
         {u"EdFechaDesde"_s, u"Ed_FechaHasta"_s}, u"SpeedButton12"_s, {u"YQ_SUP_EMISOR_REL"_s}},
        {u"company data"_s, [] { return started<master_data::TFrmDatosCompania>("BTN_Insertar"); },
         {u"ed_desde"_s, u"edValor"_s}, u"BTN_Confirmar"_s, {u"YQ_FIN_DATADIC_EMPRESA"_s}},
    };
    for (const test::EntryWindow& window : windows) test::expectTypedInputRefused(env, window);
}

TEST_F(MasterDataTypedInput, AnIssuersEquityAndEndDateThatAreNoneAreRefusedNotStored) {
    master_data::TFrmAntecedentesEmisor window;
    window.show();
    const QString stored = rows(u"SELECT CAST(PATRIMONIO AS INTEGER), COALESCE(FECHA_HASTA, 'open') FROM YQ_FIN_ESTADO_EMI"
                                " WHERE EMISOR = 'BESTADO' AND FECHA_DESDE = '2024-01-01'"_s);
    ASSERT_FALSE(stored.isEmpty());
    int r = 0;
    for (int stored : window.Qry_Emisores.rows()) {
        if (window.Qry_Emisores.at(stored, u"EMISOR"_s).asString() == u"BESTADO"_s &&
            window.Qry_Emisores.at(stored, u"FECHA_DESDE"_s).asDate() == kJanuary)
            break;
        ++r;
    }
    session::reg::clickRow(window, u"Grid"_s, r);
    QStringList messages;
    dialogs.then([&](QDialog& d) {
        fill(d, u"Ed_Patrimonio"_s, u"12abc"_s);
        fill(d, u"Ed_FechaHasta"_s, u"32/13/2024"_s);
        click(d, u"Btn_Aceptar"_s);
        for (const core::UiMessage& m : env.ui().messages()) messages << m.text;
        EXPECT_EQ(focusedName(d), u"Ed_FechaHasta"_s);
        // Corrected, the end date is refused no longer; the equity still is.
        fill(d, u"Ed_FechaHasta"_s, u"31/12/2024"_s);
        env.ui().clear();
        click(d, u"Btn_Aceptar"_s);
        EXPECT_EQ(focusedName(d), u"Ed_Patrimonio"_s);
        for (const core::UiMessage& m : env.ui().messages()) messages << m.text;
        click(d, u"Btn_Cancelar"_s);
    });
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(messages, (QStringList{u"Fecha Hasta: '32/13/2024' no es una fecha válida (dd/mm/aaaa)"_s,
                                     u"Patrimonio: '12abc' no es un número válido"_s}));
    EXPECT_EQ(rows(u"SELECT CAST(PATRIMONIO AS INTEGER), COALESCE(FECHA_HASTA, 'open') FROM YQ_FIN_ESTADO_EMI"
                   " WHERE EMISOR = 'BESTADO' AND FECHA_DESDE = '2024-01-01'"_s),
              stored);
}

TEST_F(MasterDataTypedInput, ALimitsMaximumThatIsNoNumberIsRefusedAndCanBeCorrected) {
    TFrmDefinicionLimite window;
    window.show();
    ASSERT_TRUE(window.loadLimit({u"LIM-INV"_s, u"LIM02"_s, kJanuary}));
    click(window, u"EditarCia"_s);
    fill(window, u"Ed_Maximo"_s, u"4x0y"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Maximo: '4x0y' no es un número válido"_s);
    EXPECT_EQ(focusedName(window), u"Ed_Maximo"_s);
    EXPECT_EQ(rows(u"SELECT Porcentaje FROM YQ_SUP_251_LIM WHERE Codigo_Limite = 'LIM02'"_s), u"40"_s);

    fill(window, u"Ed_Maximo"_s, u"45,5"_s);
    click(window, u"SpeedButton12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos grabados con exito"_s);
    EXPECT_EQ(rows(u"SELECT Porcentaje FROM YQ_SUP_251_LIM WHERE Codigo_Limite = 'LIM02'"_s), u"45.5"_s);
}

TEST_F(MasterDataTypedInput, AGroupRefusedForItsCodeOrDateIsCorrectedAndSavedWithoutStartingAgain) {
    TFrmTipoLimites window;
    window.show();
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Fecha_Desde"_s, u"01/07/2024"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Código de RT Y PR"_s);
    fill(window, u"Ed_Codigo"_s, u"rfnac"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados Con Exito"_s);
    EXPECT_EQ(count(u"YQ_SUP_251_RTPR"_s, u"Codigo_RTPR = 'RFNAC'"_s), 1);

    // Letters never reach a date field; the save names the empty date and leaves it to be typed.
    click(window, u"BTN_Cancelar"_s);
    click(window, u"InsertCia"_s);
    fill(window, u"Ed_Codigo"_s, u"rfext"_s);
    fill(window, u"Ed_Fecha_Desde"_s, u"abc"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Fecha Desde"_s);
    EXPECT_TRUE(window.Ed_Fecha_Desde->isEnabled());
    EXPECT_EQ(focusedName(window), u"Ed_Fecha_Desde"_s);
    click(window, u"EditarCia"_s);  // nothing stored yet: still being entered
    EXPECT_TRUE(window.Ed_Fecha_Desde->isEnabled());
    fill(window, u"Ed_Fecha_Desde"_s, u"01/08/2024"_s);
    click(window, u"Btn_Confirmar"_s);
    EXPECT_EQ(rows(u"SELECT Fecha_Desde FROM YQ_SUP_251_RTPR WHERE Codigo_RTPR = 'RFEXT'"_s), u"2024-08-01"_s);
}

TEST_F(MasterDataTypedInput, SalirAsksBeforeDroppingAnUnsavedLimit) {
    TFRM_MenuSuper main(nullptr, std::make_unique<session::FakeAccountChecker>(u"x"_s));
    main.setSessionEndHandler([] {});
    main.show();
    auto* limits = new TFrmDefinicionLimite;
    main.findChild<QMdiArea*>(u"MDIArea"_s)->addSubWindow(limits)->show();
    click(*limits, u"InsertCia"_s);
    fill(*limits, u"Ed_Codigo_Limite"_s, u"lim09"_s);
    QAction* salir = main.findChild<QAction*>(u"Salir"_s);

    env.ui().answerChoice(2);  // Cancelar
    salir->trigger();
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Desea grabar los cambios?"_s);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(limits->state(), TFrmDefinicionLimite::State::Inserting);

    // "Sí" saves first: a refused save keeps everything open.
    env.ui().answerChoice(0);
    salir->trigger();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe ingresar Proceso"_s);
    EXPECT_TRUE(main.isVisible());

    env.ui().answerChoice(1);  // No: the typed limit is dropped
    salir->trigger();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(count(u"YQ_SUP_251_LIM"_s, u"Codigo_Limite = 'LIM09'"_s), 0);
}

}  // namespace
