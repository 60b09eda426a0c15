#pragma once
// The annex window on the demo database, shown offscreen for the demo user. The demo's mortgage
// loan is CRF 8505 item 1 (ticker MH-8505); fresh() removes its annex rows so that a test enters
// them itself.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "mortgage_loans/TFrmBienRaiz.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace test {

class LoanTest : public ::testing::Test {
  protected:
    LoanTest() {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    }

    void open() {
        window = std::make_unique<mortgage_loans::TFrmBienRaiz>();
        window->show();
    }

    void fresh() {
        env.exec(QStringLiteral("DELETE FROM YQ_TRA_OMD_DAT_BRAIZ; DELETE FROM YQ_TRA_OMD_TAS_BRAIZ"));
    }

    // A new loan for the demo purchase, every field given; the test then spoils one.
    void fillNewLoan() {
        using session::reg::fill;
        window->insertRecord();
        fill(*window, QStringLiteral("Ed_Folio_Interno"), QStringLiteral("8505"));
        fill(*window, QStringLiteral("Ed_Item_Omd"), QStringLiteral("1"));
        fill(*window, QStringLiteral("Ed_Deudor"), QStringLiteral("maría soto"));
        fill(*window, QStringLiteral("Ed_Credencial"), QStringLiteral("12345678-5"));
        fill(*window, QStringLiteral("Ed_Tipo_Deudor"), QStringLiteral("A"));
        fill(*window, QStringLiteral("Tree_Ubicacion"), QStringLiteral("13114"));
        fill(*window, QStringLiteral("Ed_Direccion"), QStringLiteral("Apoquindo 3000"));
        fill(*window, QStringLiteral("Ed_Tipo_Vivienda"), QStringLiteral("DEPTO"));
        fill(*window, QStringLiteral("Ed_Finalidad"), QStringLiteral("C"));
        fill(*window, QStringLiteral("Ed_Rol"), QStringLiteral("00412-0007"));
        fill(*window, QStringLiteral("Ed_Codigo_Externo"), QStringLiteral("8505"));
        fill(*window, QStringLiteral("Cbo_Tipo_Credito"), QStringLiteral("VIV"));
        fill(*window, QStringLiteral("Ed_Fecha_Escritura"), QStringLiteral("12/03/2024"));
        fill(*window, QStringLiteral("Ed_Correlativo_Anual"), QStringLiteral("27"));
        fill(*window, QStringLiteral("Combo_Administradora"), QStringLiteral("BESTADO"));
        fill(*window, QStringLiteral("ed_Endoso"), QStringLiteral("S"));
        fill(*window, QStringLiteral("Ed_Grupo"), QStringLiteral("SIN CLASIF"));
    }

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where));
        return q.next() ? q.asInt(0) : -1;
    }

    QString value(const QString& sql) {
        core::Query q = env.db().query();
        q.exec(sql);
        return q.next() ? q.asString(0).trimmed() : QStringLiteral("<none>");
    }

    TestEnv env{TestEnv::WithDemoData};
    std::unique_ptr<mortgage_loans::TFrmBienRaiz> window;
};

}  // namespace test
