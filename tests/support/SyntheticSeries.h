#pragma once
// Bullet series of any number of coupons, made like the demo's dollar bond CMPC U (4.375 %, coupons
// on day 4, 1000 of base) under a series name of their own: descriptor, ticker and coupon rows.
// Header only, so that the valuation bench builds the same series as the tests.

#include <QString>
#include <cmath>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"

namespace test {

struct SyntheticSeries {
    QString name;  // series and ticker
    int coupons = 1;
    TDateTime issue = 0;  // on day 4
    int months = 6;       // between coupons
};

inline void addSyntheticSeries(core::Database& db, const SyntheticSeries& s) {
    const TDateTime maturity = core::IncMonth(s.issue, s.coupons * s.months);
    core::Query descriptor(db);
    descriptor.prepare(QStringLiteral(
        "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Serie_Bolsa,"
        " Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon,"
        " Plazo_En_Anos, Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento,"
        " Decimal_Ajuste, Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D,"
        " Opcion_Prepago, Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo,"
        " Tipo_Pago, Periodo_Gracia)"
        " VALUES ('CMPC', 'BE', :serie, :emision, :serie, :emision, 4.375, 4.375, 'TIR', 'TIR', 'USD',"
        " :plazo, 'BULLET', :cupones, :periodo, 'SD', 4, 4, 'R', 1000, 1000, 'PARFIJA', 'PTEFIJA',"
        " 'N', NULL, NULL, 'N', 'I', 'N', 'NORMAL', 0)"));
    descriptor.bind(QStringLiteral(":serie"), s.name);
    descriptor.bindDate(QStringLiteral(":emision"), s.issue);
    descriptor.bind(QStringLiteral(":plazo"), (s.coupons * s.months + 11) / 12);
    descriptor.bind(QStringLiteral(":cupones"), s.coupons);
    descriptor.bind(QStringLiteral(":periodo"), s.months);
    descriptor.exec();

    core::Query ticker(db);
    ticker.prepare(QStringLiteral(
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento,"
        " Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)"
        " VALUES (:serie, :emision, 'CMPC', 'BE', :serie, :emision, :vencimiento, 'N', 0)"));
    ticker.bind(QStringLiteral(":serie"), s.name);
    ticker.bindDate(QStringLiteral(":emision"), s.issue);
    ticker.bindDate(QStringLiteral(":vencimiento"), maturity);
    ticker.exec();

    // The interest of the period at the effective annual rate, as the demo rows have it.
    const double interest = std::round(1000 * (std::pow(1.04375, s.months / 12.0) - 1) * 1e4) / 1e4;
    core::Query rows(db);
    rows.prepare(QStringLiteral(
        "INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon,"
        " Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon)"
        " VALUES ('CMPC', 'BE', :serie, :emision, :cupon, :interes, :amortizacion, :saldo)"));
    for (int n = 1; n <= s.coupons; ++n) {
        const bool last = n == s.coupons;
        rows.bind(QStringLiteral(":serie"), s.name);
        rows.bindDate(QStringLiteral(":emision"), s.issue);
        rows.bind(QStringLiteral(":cupon"), n);
        rows.bind(QStringLiteral(":interes"), interest);
        rows.bind(QStringLiteral(":amortizacion"), last ? 1000.0 : 0.0);
        rows.bind(QStringLiteral(":saldo"), last ? 0.0 : 1000.0);
        rows.exec();
    }
}

// A position of nominal 1000 bought on the issue date, valued "AMBOS" into pesos on dFecha.
inline TRegistro_Valoriza_In syntheticPosition(const SyntheticSeries& s, TDateTime dFecha) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = QStringLiteral("S");
    in.sEmisor = QStringLiteral("CMPC");
    in.sInstrumento = QStringLiteral("BE");
    in.sSerie = s.name;
    in.Nemotecnico = s.name;
    in.Nemotecnico_Original = s.name;
    in.dTasaEmision = 4.375;
    in.sUnidadMonetaria = QStringLiteral("USD");
    in.sTipoNominales = QStringLiteral("F");
    in.dFechaEmision = s.issue;
    in.dFechaVencimiento = core::IncMonth(s.issue, s.coupons * s.months);
    in.dFechaCompra = s.issue;
    in.dFechaPago = s.issue;
    in.dFecha_Vig = dFecha;
    in.dFechaCalculo = dFecha;
    in.dFechaCalculoOriginal = dFecha;
    in.Nominales_Compra = 1000;
    in.sMoneda_Conversion = QStringLiteral("CLP");
    in.Valoriza_Par_Pte = QStringLiteral("AMBOS");
    in.Proceso_Valuacion = QStringLiteral("PRESENTE");
    in.Cartera = QStringLiteral("VIDA01");
    in.Emision_Implicita = QStringLiteral("N");
    in.Transaccion = QStringLiteral("CRF");
    in.Empresa = QStringLiteral("CORDILLERA");
    in.Folio_Interno = QStringLiteral("1");
    in.Item_OMD = 1;
    return in;
}

}  // namespace test
