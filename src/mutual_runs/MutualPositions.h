#pragma once
// The fixed-income operation items that the mutual's tables 1 to 3 select and value: the one
// selection skeleton (series with a descriptor, or instruments described by the operation item
// itself), the row it returns, and the rules the three tables share.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Query;
}
struct TRegistro_Valoriza_In;
struct TRegistro_Valoriza_Out;

namespace mutual_runs {

struct MutualPosition {
    QString empresa, transaccion, folio, emisor, instrumento, serie, nemotecnico, tipoInstrum;
    QString monedaPacto, tasaBasePacto, monedaInstrum, tipoNominales, tasaBasePar, tasaBasePte;
    QString cartera, tipoInstrumento, formulaPte, emisionImplicita, monedaOperacion, motivo;
    double item = 0, valorNominal = 0, tasaMercado = 0, tasaPacto = 0, tasaEmision = 0;
    double valorInvertidoUM = 0, valorInvertidoMC = 0, tasaMercadoRel = 0;
    TDateTime fechaVctoPacto = 0, fechaEmision = 0, fechaVencimiento = 0, fechaOperacion = 0, fechaPago = 0;
    // A movement of a period: its type ("OC", "OF", "OV", "OS"), amount and unit price.
    QString tipoOperacion;
    double valorPresente = 0, tipoCambio = 0;
    // The fixed-income movements also carry the amount collected, the item's percentage of par,
    // the movement's own folio and whether its instrument has a descriptor.
    double valorCobrado = 0, porcenValorPar = 0;
    QString folioOrig, siNoDescriptor;
    // The closing result's own item and nominal (a sale's item, a maturity's nominal before the
    // amount due).
    double itemOrig = 0, nominalOrig = 0;
};

MutualPosition positionOf(const core::Query& q);

enum class PositionSource {
    Serie,  // the item's ticker joined to its ticker master (c), instrument (h) and descriptor (g)
    Item,   // the item's own issuer, instrument, series and dates, its instrument joined as h
};

// One branch of a selection: operation a and item b of the company :Empresa, not annulled, with a
// pre-printed folio, of the source's detail type. 'emisionImplicita' is the returned flag's
// expression; 'cartera' the table whose portfolio is returned ("a" or "b"); the series versions are
// taken at the bound date 'fechaVersion'. The caller appends its own conditions.
QString positionBranch(PositionSource source, const QString& emisionImplicita, const QString& cartera,
                       const QString& fechaVersion);
// " AND a.Transaccion [NOT] IN (<transactions implying 'implicancia'>)".
QString implies(const QString& implicancia, bool implica = true);

// "C" when the instrument matures within a year of 365.25 days of the operation, else "L".
QString plazo(TDateTime fechaVencimiento, TDateTime fechaOperacion);
// A nominal amount as five decimals keep it.
double fiveDecimals(double nominal);
// Deposits in initial-amount nominals count the amount they pay at maturity: their first coupon per
// 100 of nominal; every other position counts its nominal.
double unidades(const MutualPosition& p, const TRegistro_Valoriza_Out& out, double nominal);
// The valuation input of the position at 'fechaCalculo', with the descriptor and coupon table kept
// in the output reused when they belong to it.
void fillValuationInput(const MutualPosition& p, TDateTime fechaCalculo, TRegistro_Valoriza_In& in);

}  // namespace mutual_runs
