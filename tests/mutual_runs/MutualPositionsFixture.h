#pragma once
// Purchases and sales of the demo's Central Bank bond in a portfolio of the tests' own, so a test
// sees how the mutual's tables treat the nominal still held without touching the demo's figures.

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

inline const QString kMutualPortfolio = QStringLiteral("MUT3");

inline void insertOperation(TestEnv& env, const QString& transaccion, const QString& folio, TDateTime fecha,
                            const QString& motivo = QString()) {
    core::Query q(env.db());
    q.prepare(
        QStringLiteral("INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, "
                       "Cartera, Moneda_Operacion,"
                       " Folio_Preimpreso, Fecha_De_Pago, Motivo) VALUES ('CORDILLERA', :t, :f, :d, :c, "
                       "'CLP', :p, :d, :m)"));
    q.bind(QStringLiteral(":t"), transaccion);
    q.bind(QStringLiteral(":f"), folio);
    q.bindDate(QStringLiteral(":d"), fecha);
    q.bind(QStringLiteral(":c"), kMutualPortfolio);
    q.bind(QStringLiteral(":p"), QStringLiteral("P-") + folio);
    q.bind(QStringLiteral(":m"), motivo.isEmpty() ? QVariant() : QVariant(motivo));
    q.exec();
}

// A purchase of 'nominal' UF of BCU0300130 at 2.35%.
inline void buyBond(TestEnv& env, const QString& folio, double nominal, TDateTime fecha) {
    insertOperation(env, QStringLiteral("CRF"), folio, fecha);
    core::Query q(env.db());
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, "
        "Valor_Nominal,"
        " Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, "
        "Porcen_Valor_PAR)"
        " VALUES ('CORDILLERA', 'CRF', :f, 1, :c, 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF',"
        " '2020-01-01', '2030-01-01', :n, 2.35, 3.00, 'F', :mc, :um, 98.76)"));
    q.bind(QStringLiteral(":f"), folio);
    q.bind(QStringLiteral(":c"), kMutualPortfolio);
    q.bind(QStringLiteral(":n"), nominal);
    q.bind(QStringLiteral(":mc"), nominal * 37000);
    q.bind(QStringLiteral(":um"), nominal);
    q.exec();
}

// A sale of 'nominal' out of the purchase 'compra', item 1.
inline void sellBond(TestEnv& env, const QString& folio, const QString& compra, double nominal,
                     TDateTime fecha, const QString& motivo = QString()) {
    insertOperation(env, QStringLiteral("VRF"), folio, fecha, motivo);
    core::Query q(env.db());
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, "
        "Valor_Nominal,"
        " Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Empresa_Rel,"
        " Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel, Tasa_Mercado_Rel)"
        " VALUES ('CORDILLERA', 'VRF', :f, 1, :c, 'BCU0300130', 'S', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF',"
        " '2020-01-01', '2030-01-01', :n, 2.10, 3.00, 'F', :mc, :um, 'CORDILLERA', 'CRF', :r, 1, 2.35)"));
    q.bind(QStringLiteral(":f"), folio);
    q.bind(QStringLiteral(":c"), kMutualPortfolio);
    q.bind(QStringLiteral(":n"), nominal);
    q.bind(QStringLiteral(":mc"), nominal * 38000);
    q.bind(QStringLiteral(":um"), nominal * 1.02);
    q.bind(QStringLiteral(":r"), compra);
    q.exec();
}

}  // namespace test
