#pragma once
// The register on the demo database, shown offscreen for the demo user, with helpers that fill a
// valid new property and count the rows of a table.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "real_estate/TFrmBienesRaices.h"
#include "support/FormDriver.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

class RealEstateTest : public ::testing::Test {
  protected:
    RealEstateTest() {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        window->show();
    }

    // A new direct property, every required field given; the test then spoils one.
    void fillNewProperty(const QString& rol = QStringLiteral("00999-00001")) {
        using session::reg::fill;
        window->insertRecord();
        fill(*window, QStringLiteral("Cbo_Cartera"), QStringLiteral("VIDA01"));
        fill(*window, QStringLiteral("Ed_Rol"), rol);
        fill(*window, QStringLiteral("edFecha_Desde"), QStringLiteral("01/01/2025"));
        fill(*window, QStringLiteral("Chk_Oficina"), QStringLiteral("S"));
        fill(*window, QStringLiteral("Cbo_Tipo_Inmueble"), QStringLiteral("01"));
        fill(*window, QStringLiteral("Cbo_Destino"), QStringLiteral("OF"));
        fill(*window, QStringLiteral("Cbo_Uso"), QStringLiteral("A"));
        fill(*window, QStringLiteral("Cbo_Instrumento"), QStringLiteral("BRAIZ"));
        fill(*window, QStringLiteral("Ed_Ubicacion"), QStringLiteral("Huérfanos 1234"));
        fill(*window, QStringLiteral("Tree_Comuna"), QStringLiteral("13101"));
        fill(*window, QStringLiteral("Tree_Ciudad"), QStringLiteral("131"));
        fill(*window, QStringLiteral("Tree_Pais"), QStringLiteral("CL"));
        fill(*window, QStringLiteral("edFecha_Compra"), QStringLiteral("15/12/2024"));
        fill(*window, QStringLiteral("Cbo_Moneda_Braiz"), QStringLiteral("CLP"));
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

    // Makes the database refuse a statement half way (a trigger body holds ';', which exec splits on).
    void failWith(const QString& trigger) {
        core::Query q = env.db().query();
        q.exec(trigger);
    }

    TestEnv env{TestEnv::WithDemoData};
    std::unique_ptr<real_estate::TFrmBienesRaices> window;
};

}  // namespace test
