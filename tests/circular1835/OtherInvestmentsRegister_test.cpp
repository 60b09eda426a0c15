// The other-investments register as a user keeps it: an investment entered with its values per
// date, found again, changed and deleted; the checks of the head and of the values in their order;
// the custody derived from the custodian and the kind; the order item a kind carries; a save that
// fails half way keeps the stored investment.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>

#include "circular1835/other_investments/InvestmentKinds.h"
#include "circular1835/other_investments/OtherInvestmentStore.h"
#include "circular1835/other_investments/TFrmOtrasInversiones1835.h"
#include "circular1835/other_investments/TfrmOtrasInversionesDet1835.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::other_investments::TFrmOtrasInversiones1835;
using circular1835::other_investments::TfrmOtrasInversionesDet1835;
using session::reg::click;
using session::reg::fill;

namespace {

// The values of one date as a user types them; the kind's boxes that are closed are skipped.
session::DialogDriver values(const QString& fecha, const QString& costo, const QString& depreciacion,
                             const QString& provision, const QString& nemo = QString()) {
    return [=](QDialog& d) {
        fill(d, u"Fecha_Proceso"_s, fecha);
        for (const auto& [name, value] : {std::pair{u"EdCostoAcumulado"_s, costo},
                                          std::pair{u"EdDepreciacionAcum"_s, depreciacion},
                                          std::pair{u"EdProvisionVoluntaria"_s, provision},
                                          std::pair{u"edNemotecnico"_s, nemo}}) {
            if (d.findChild<QWidget*>(name)->isEnabled() && !value.isEmpty()) fill(d, name, value);
        }
        fill(d, u"EdValorMercado"_s, u"900"_s);
        fill(d, u"EdPais"_s, u"CL"_s);
        fill(d, u"EdProhibicion"_s, u"N"_s);
        fill(d, u"edMetodoValoriz"_s, u"VR"_s);
        fill(d, u"edCriterio_Valorizacion"_s, u"CA"_s);
        fill(d, u"edModeloValoriz"_s, u"N"_s);
        click(d, u"BtnAcepta"_s);
    };
}

struct Register {
    std::unique_ptr<TFrmOtrasInversiones1835> w;
    Register() {
        test::startDemoUserSession();
        w = std::make_unique<TFrmOtrasInversiones1835>();
    }
    void head(const QString& cartera, const QString& codigo, const QString& tipo, const QString& moneda,
              const QString& custodia) {
        fill(*w, u"Combo_Cartera"_s, cartera);
        fill(*w, u"EdCodigoInversion"_s, codigo);
        fill(*w, u"edUnidad_Monetaria"_s, moneda);
        fill(*w, u"EdCustodia"_s, custodia);
        fill(*w, u"Combo_TipoInversion"_s, tipo);
        w->Combo_TipoInversionExit();
    }
};

QStringList details(test::TestEnv& env, const QString& codigo) {
    core::Query q = env.db().query();
    q.prepare(u"SELECT FECHA_PROCESO, NEMOTECNICO, COSTO_ACUMULADO, VALOR_FINAL, CUSTODIA_INV, DESCRIPCION_CUSTODIA"
              " FROM YQ_SUP_OTRASINV_DET1835 WHERE CODIGO_INVERSION = :c ORDER BY FECHA_PROCESO, NEMOTECNICO"_s);
    q.bind(u":c"_s, codigo);
    q.exec();
    QStringList out;
    while (q.next()) {
        out << QStringList{q.asString(0).left(10), q.asString(1), QString::number(q.asDouble(2)),
                           QString::number(q.asDouble(3)), q.asString(4), q.asString(5)}
                   .join(u'|');
    }
    return out;
}

// A new investment of a cost kind: the kind gives its order item, the final value comes from cost,
// depreciation and provision, the custodian's name goes onto every date; found again it is
// changed and saved whole; deleted, head and dates go.
TEST(OtherInvestmentsRegister, AnInvestmentIsEnteredFoundChangedAndDeleted) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    Register r;
    click(*r.w, u"BTN_Insertar"_s);
    r.head(u"VIDA01"_s, u"servidores-02"_s, u"IMEQ"_s, u"CLP"_s, u"DCV"_s);
    EXPECT_EQ(r.w->EdCodigoInversion->text(), u"SERVIDORES-02"_s);
    EXPECT_EQ(r.w->EdItemOrden->text(), u"3"_s);  // "Equipos computacionales [3]"
    {
        session::DialogScript script;
        script.then([](QDialog& d) {
            // 1000 - 200 - 50 on leaving the provision.
            fill(d, u"EdCostoAcumulado"_s, u"1000"_s);
            fill(d, u"EdDepreciacionAcum"_s, u"200"_s);
            fill(d, u"EdProvisionVoluntaria"_s, u"50"_s);
            auto& det = static_cast<TfrmOtrasInversionesDet1835&>(d);
            det.EdProvisionVoluntariaExit();
            EXPECT_EQ(det.EdValorFinal->text(), u"750"_s);
            EXPECT_FALSE(det.edNemotecnico->isEnabled());
            EXPECT_EQ(det.edSusceptibles->currentText(), u"N"_s);
            values(u"31/05/2024"_s, {}, {}, {})(d);
        });
        script.then(values(u"28/06/2024"_s, u"1200"_s, u"250"_s, u"0"_s));
        r.w->Inserta1Click();
        r.w->Inserta1Click();
    }
    ASSERT_TRUE(r.w->BTN_ConfirmarClick()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Datos Grabados con Exito "_s);
    EXPECT_EQ(details(env, u"SERVIDORES-02"_s),
              (QStringList{u"2024-05-31||1000|750|DCV|Depósito Central de Valores S.A."_s,
                           u"2024-06-28||1200|950|DCV|Depósito Central de Valores S.A."_s}));
    EXPECT_FALSE(r.w->Combo_Cartera->isEnabled());

    // Found again: newest date first; changing a row keeps its date.
    click(*r.w, u"BTN_Cancelar"_s);
    session::DialogScript search;
    search.then([](QDialog& d) {
        auto& b = static_cast<QDialog&>(d);
        auto* grid = b.findChild<QTableView*>();
        for (int i = 0; i < grid->model()->rowCount(); ++i) {
            if (grid->model()->index(i, 1).data().toString().trimmed() == u"SERVIDORES-02"_s) {
                grid->setCurrentIndex(grid->model()->index(i, 0));
            }
        }
        b.accept();
    });
    r.w->BuscaProhibicionOmdClick();
    ASSERT_EQ(r.w->TblOtrasInversiones1835.recordCount(), 2);
    r.w->TblOtrasInversiones1835.first();
    EXPECT_EQ(r.w->TblOtrasInversiones1835.asDate(u"Fecha_Proceso"_s), core::EncodeDate(2024, 6, 28));
    EXPECT_FALSE(r.w->EdCodigoInversion->isEnabled());
    click(*r.w, u"BTN_Modificar"_s);
    {
        session::DialogScript script;
        script.then([](QDialog& d) {
            EXPECT_FALSE(static_cast<TfrmOtrasInversionesDet1835&>(d).Fecha_Proceso->isEnabled());
            fill(d, u"EdCostoAcumulado"_s, u"1300"_s);
            click(d, u"BtnAcepta"_s);
        });
        r.w->wwDBGrid1->setCurrentIndex(r.w->wwDBGrid1->model()->index(0, 0));
        r.w->Modifica1Click();
    }
    ASSERT_TRUE(r.w->BTN_ConfirmarClick());
    EXPECT_EQ(details(env, u"SERVIDORES-02"_s)[1].section(u'|', 0, 2), u"2024-06-28||1300"_s);

    env.ui().answerQuestion(true);
    ASSERT_TRUE(r.w->BTN_EliminarClick());
    EXPECT_TRUE(details(env, u"SERVIDORES-02"_s).isEmpty());
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_OTRASINV1835 WHERE CODIGO_INVERSION = 'SERVIDORES-02'"_s).toInt(), 0);
}

// The head's checks in their order, then a list without values.
TEST(OtherInvestmentsRegister, TheHeadIsCheckedInItsOrder) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    Register r;
    click(*r.w, u"BTN_Insertar"_s);
    struct Step {
        const char* field;
        const char* value;
        const char* message;
    };
    for (const Step& s : {Step{"Combo_Cartera", "VIDA01", "¡Debe ingresar Cartera.!"},
                          Step{"EdCodigoInversion", "NUEVA-01", "¡Debe ingresar Código Inversión.!"},
                          Step{"Combo_TipoInversion", "CJ", "¡Debe ingresar Tipo de Inversión.!"},
                          Step{"edUnidad_Monetaria", "CLP", "¡Debe ingresar Unidad Monetaria.!"},
                          Step{"EdItemOrden", "7", "¡Debe ingresar Item Orden.!"},
                          Step{nullptr, nullptr, "¡Debe ingresar Detalles de Inversión.!"}}) {
        EXPECT_FALSE(r.w->BTN_ConfirmarClick());
        EXPECT_EQ(env.ui().lastMessage().text.toStdString(), s.message);
        if (s.field) fill(*r.w, QString::fromLatin1(s.field), QString::fromUtf8(s.value));
    }
    // Letters in the order item are refused, never taken as 0.
    fill(*r.w, u"EdItemOrden"_s, u"x"_s);
    EXPECT_FALSE(r.w->BTN_ConfirmarClick());
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_OTRASINV1835 WHERE CODIGO_INVERSION = 'NUEVA-01'"_s).toInt(), 0);
}

// The dialog's checks in their order; a date already in the list is refused except for another
// ticker of kind OTROF.
TEST(OtherInvestmentsRegister, TheValuesAreCheckedInTheirOrder) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    core::MemTable lista;
    session::reg::defineFields(lista, circular1835::other_investments::detailColumns());
    lista.append();
    lista.setValue(u"Fecha_Proceso"_s, core::EncodeDate(2024, 6, 28));
    lista.setValue(u"Nemotecnico"_s, u"CFIRENTA"_s);
    lista.post();
    struct Case {
        const char* tipo;
        std::function<void(TfrmOtrasInversionesDet1835&)> fill;
        const char* message;
    };
    const auto base = [](TfrmOtrasInversionesDet1835& d) {
        fill(d, u"Fecha_Proceso"_s, u"31/05/2024"_s);
        fill(d, u"EdCostoAcumulado"_s, u"10"_s);
        fill(d, u"EdProhibicion"_s, u"N"_s);
        fill(d, u"edMetodoValoriz"_s, u"VR"_s);
        fill(d, u"edCriterio_Valorizacion"_s, u"CA"_s);
        fill(d, u"edModeloValoriz"_s, u"N"_s);
    };
    const Case cases[] = {
        {"IMEQ", [](auto& d) { d.Fecha_Proceso->clear(); }, "¡Debe ingresar Fecha de Proceso !"},
        {"IMEQ", [](auto& d) { fill(d, u"Fecha_Proceso"_s, u"28/06/2024"_s); },
         " Ya existen Valores Ingresados para Fecha 28/06/2024"},
        {"OTROF", [](auto& d) {
             fill(d, u"Fecha_Proceso"_s, u"28/06/2024"_s);
             fill(d, u"edNemotecnico"_s, u"CFIRENTA"_s);
         }, " Ya existen Valores Ingresados para Fecha 28/06/2024"},
        {"IMEQ", [](auto& d) { fill(d, u"EdCostoAcumulado"_s, u"0"_s); }, " Debe Ingresar Costo Actualizado"},
        {"IMEQ", [](auto& d) { d.EdProhibicion->setEditText(QString()); }, " Debe Ingresar Prohibicion"},
        {"IMEQ", [](auto& d) { d.edSusceptibles->setEditText(QString()); }, " Debe Ingresar Susceptibles de Custodia"},
        {"CT", [](auto& d) { d.EdPais->addItem(u"AR"_s); fill(d, u"EdPais"_s, u"AR"_s); },
         " Equivalencia(SVS-1835), No existe Código de Equivalencia Para Pais :AR"},
        {"CT", [](auto& d) { d.edMetodoValoriz->setEditText(QString()); }, " Debe Ingresar Metodo de Valorizacion"},
        {"CT", [](auto& d) { d.edCriterio_Valorizacion->setEditText(QString()); }, " Debe Ingresar Criterio de Valorizacion"},
        {"CT", [](auto& d) { d.edModeloValoriz->setEditText(QString()); }, " Debe Ingresar Modelo de Valorizacion"},
        {"IMEQ", [](auto& d) { fill(d, u"EdCostoAcumulado"_s, u"abc"_s); }, "Costo Actualizado M$"},
    };
    for (const Case& c : cases) {
        TfrmOtrasInversionesDet1835 d(QString::fromLatin1(c.tipo), lista, true);
        base(d);
        c.fill(d);
        d.BtnAceptaClick();
        EXPECT_NE(d.result(), QDialog::Accepted) << c.message;
        EXPECT_TRUE(env.ui().lastMessage().text.contains(QString::fromUtf8(c.message)))
            << c.message << " / " << env.ui().lastMessage().text.toStdString();
    }
    // Another ticker of the same date is a new row for kind OTROF.
    TfrmOtrasInversionesDet1835 otro(u"OTROF"_s, lista, true);
    base(otro);
    fill(otro, u"Fecha_Proceso"_s, u"28/06/2024"_s);
    fill(otro, u"edNemotecnico"_s, u"CFMAHORRO"_s);
    otro.BtnAceptaClick();
    EXPECT_EQ(otro.result(), QDialog::Accepted) << env.ui().lastMessage().text.toStdString();
}

// DCV and CIA are their own custody code; another custodian of kind OIIF or OTROF is foreign unless
// an equivalence names it; of another kind it is blank. A custodian without name is refused.
TEST(OtherInvestmentsRegister, TheCustodyComesFromCustodianAndKind) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const TDateTime fecha = core::EncodeDate(2024, 6, 28);
    using circular1835::other_investments::custodyOf;
    EXPECT_EQ(custodyOf(u"DCV"_s, u"OIIF"_s, fecha).codigo, u"DCV"_s);
    EXPECT_EQ(custodyOf(u"CIA"_s, u"IMEQ"_s, fecha).codigo, u"CIA"_s);
    EXPECT_EQ(custodyOf(u"BESTADO"_s, u"OIIF"_s, fecha).codigo, u"EXT"_s);
    EXPECT_EQ(custodyOf(u"BESTADO"_s, u"IMEQ"_s, fecha).codigo, QString());
    EXPECT_EQ(custodyOf(u"BESTADO"_s, u"IMEQ"_s, fecha).nombre, u"Banco del Estado de Chile"_s);
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
             " Codigo_Equiv) VALUES ('SVS-1835', 'CUSTODIA', 'BESTADO', '2020-01-01', NULL, 'BES')"_s);
    EXPECT_EQ(custodyOf(u"BESTADO"_s, u"OIIF"_s, fecha).codigo, u"BES"_s);
    EXPECT_TRUE(custodyOf(u"NADIE"_s, u"OIIF"_s, fecha).sinNombre);
    EXPECT_FALSE(custodyOf(QString(), u"OIIF"_s, fecha).sinNombre);

    using circular1835::other_investments::orderItemOf;
    EXPECT_EQ(orderItemOf(u"Equipos [3]"_s), 3);
    EXPECT_EQ(orderItemOf(u"Equipos"_s), 0);
    EXPECT_EQ(orderItemOf(u"Equipos []"_s), 0);
    EXPECT_EQ(orderItemOf(u"Equipos [tres]"_s), 0);
}

// A key that exists is refused when the kind is left; a failure half way through a save keeps the
// stored investment as it was.
TEST(OtherInvestmentsRegister, AnExistingKeyIsRefusedAndAFailedSaveKeepsTheStoredOne) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    Register r;
    click(*r.w, u"BTN_Insertar"_s);
    r.head(u"VIDA01"_s, u"EQUIPOS-01"_s, u"IMEQ"_s, u"CLP"_s, u"DCV"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡ Registro ya existe !"_s);
    EXPECT_TRUE(r.w->EdCodigoInversion->text().isEmpty());
    EXPECT_TRUE(r.w->Combo_TipoInversion->currentText().isEmpty());

    // Typed with the custodian after the kind, the save replaces it: here it fails on its second
    // date.
    click(*r.w, u"BTN_Cancelar"_s);
    click(*r.w, u"BTN_Insertar"_s);
    fill(*r.w, u"Combo_Cartera"_s, u"VIDA01"_s);
    fill(*r.w, u"EdCodigoInversion"_s, u"EQUIPOS-01"_s);
    fill(*r.w, u"edUnidad_Monetaria"_s, u"CLP"_s);
    fill(*r.w, u"Combo_TipoInversion"_s, u"IMEQ"_s);
    r.w->Combo_TipoInversionExit();
    fill(*r.w, u"EdCustodia"_s, u"DCV"_s);
    {
        session::DialogScript script;
        script.then(values(u"31/05/2024"_s, u"1000"_s, u"0"_s, u"0"_s));
        script.then(values(u"30/04/2024"_s, u"1000"_s, u"0"_s, u"0"_s));
        r.w->Inserta1Click();
        r.w->Inserta1Click();
    }
    const QStringList tablas{u"YQ_SUP_OTRASINV1835"_s, u"YQ_SUP_OTRASINV_DET1835"_s};
    const test::TableSnapshot antes(env, tablas);
    test::inject(env, test::Fault::raise(u"YQ_SUP_OTRASINV_DET1835"_s, 2));
    EXPECT_FALSE(r.w->BTN_ConfirmarClick());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, tablas), antes);
    EXPECT_EQ(r.w->TblOtrasInversiones1835.recordCount(), 2);  // the list stays for another try
}

}  // namespace
