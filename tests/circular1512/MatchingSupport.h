#pragma once
// A small projection of the demo company at 28/06/2024 for the matching tests: a handful of flows
// placed on the limits of the supervisor's ten tranches (the demo's "TRAMOSSVS": eight one-year
// brackets, one of two years, then the rest).

#include <QString>

#include "core/DateTime.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace matching_test {

inline const TDateTime kCierre = test::dmy(28, 6, 2024);
inline constexpr double kUfEnClp = 37564.36;  // the demo's UF at 28/06/2024, parity BC

struct Flujo {
    const char* cartera;
    const char* folio;
    int cupon;
    const char* vencimiento;  // ISO
    const char* instrumento;
    const char* moneda;
    double valorVencimiento;
    double valorCalce;
    const char* elegible;
    double factorRiesgo = 1;
    const char* prepagable = "N";
    double nominales = 1000;
};

inline void insertaFlujo(test::TestEnv& env, const Flujo& f) {
    env.exec(QStringLiteral(
                 "INSERT INTO YQ_RES_PROY_VCTOS (EMPRESA, CARTERA, TRANSACCION, EMISOR, INSTRUMENTO, INSTRUMENTO_EQUIV,"
                 " NEMOTECNICO, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD, NOMINALES, MONEDA_INSTRUM, NRO_CUPON,"
                 " FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, ELEGIBLE, FACTOR_RIESGO, PREPAGABLE, VALOR_CALCE, TASA_COMPRA)"
                 " VALUES ('CORDILLERA', '%1', 'CRF', 'BESTADO', '%2', '%2', 'NEM-%3', '2024-06-28', '%3', 1, %9, '%4',"
                 " %5, '%6', %7, '%8', %10, '%11', %12, 3.5)")
                 .arg(QString::fromLatin1(f.cartera), QString::fromLatin1(f.instrumento), QString::fromLatin1(f.folio),
                      QString::fromLatin1(f.moneda))
                 .arg(f.cupon)
                 .arg(QString::fromLatin1(f.vencimiento))
                 .arg(f.valorVencimiento)
                 .arg(QString::fromLatin1(f.elegible))
                 .arg(f.nominales)
                 .arg(f.factorRiesgo)
                 .arg(QString::fromLatin1(f.prepagable))
                 .arg(f.valorCalce));
}

// Tranche by tranche, in CLP:
//   1: 100 on the closing date + 200 on the first end date (28/06/2025)       = 300
//   2: 10 UF the day after the first end date                                 = 10 x 37,564.36
//   9: matching value 800 of a flow of 1,000 in 2033 (29/06/2032 .. 28/06/2034) = 800
//  10: matching value 300 of a flow of 500 in 2040                             = 300
// plus a flow that is not eligible and one of another portfolio, which count nowhere.
inline void insertaProyeccion(test::TestEnv& env) {
    const Flujo flujos[] = {
        {"VIDA01", "2001", 1, "2024-06-28", "BCU", "CLP", 100, 100, "E"},
        {"VIDA01", "2001", 2, "2025-06-28", "BCU", "CLP", 200, 200, "E"},
        {"VIDA01", "2002", 1, "2025-06-29", "BTU", "UF", 10, 10, "E"},
        {"VIDA01", "2003", 1, "2033-01-03", "BCU", "CLP", 1000, 800, "E"},
        {"VIDA01", "2003", 2, "2040-01-03", "BCU", "CLP", 500, 300, "E"},
        {"VIDA01", "2004", 1, "2026-01-05", "BCU", "CLP", 9999, 9999, "N"},
        {"PATRIM01", "2005", 1, "2025-01-06", "BCU", "CLP", 7777, 7777, "E"},
    };
    for (const Flujo& f : flujos) {
        insertaFlujo(env, f);
    }
}

}  // namespace matching_test
