#pragma once
// A small Argentine company for the SSN stock tests: one GAAP closing (31/03/2024, portfolio
// currency ARS), its holdings, the trades of the period and the equivalences that classify them.

#include <QJsonObject>
#include <QString>
#include <functional>

#include "generator/RunErrorList.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace test {

inline argentina::ssn::SsnInputs ssnInputs() {
    argentina::ssn::SsnInputs in;
    in.closing.cierre = dmy(31, 3, 2024);
    in.closing.anterior = dmy(31, 12, 2023);
    in.closing.inicioAnterior = dmy(1, 10, 2023);
    in.closing.tipoConversion = QStringLiteral("Moneda_Cartera");
    in.closing.monedaConversion = QStringLiteral("ARS");
    in.monedaConversionText = QStringLiteral("ARS");
    in.tipoConversionLabel = QStringLiteral("MONEDA CARTERA");
    in.monedaInforme = QStringLiteral("ARS");
    in.procesoValuacion = QStringLiteral("GAAP");
    in.cartera = QStringLiteral("CART1");
    return in;
}

// The demo's Argentine branch portfolio at its GAAP closing of 31/01/2025, reported in pesos.
inline argentina::ssn::SsnInputs demoInputs() {
    argentina::ssn::SsnInputs in;
    in.closing = {
        dmy(31, 1, 2025), dmy(31, 12, 2024), dmy(1, 10, 2024), QStringLiteral("Moneda_Cartera"), {}};
    in.monedaInforme = QStringLiteral("ARS");
    in.procesoValuacion = QStringLiteral("GAAPAR");
    in.cartera = QStringLiteral("ARGVIDA01");
    return in;
}

// Equivalences, implications and the company; no holdings.
void ssnReferenceRows(TestEnv& env);
// A GAAP part-1 row of the fixture's closing.
void gaapRow(TestEnv& env, const QString& table, const QString& transaccion, const QString& folio,
             double item, const QString& instrumento, const QString& nemotecnico, const QString& tipo,
             double nominal, double market, const QString& cartera = QStringLiteral("CART1"));
// An operation and its one item.
void operation(TestEnv& env, const QString& transaccion, const QString& folio, const QString& fechaOperacion,
               const QString& fechaPago, const QString& instrumento, const QString& nemotecnico,
               double nominal, const QString& tipoInstrum = QStringLiteral("F"),
               const QString& relFolio = {});

// The query's rows, columns trimmed and joined by '|', numbers as the embedded driver gives them
// whichever driver read them.
QStringList ssnRows(const QString& sql);
// "Modulo / Error" of each listed problem, in the list's order.
QStringList ssnErrors(const generator::RunErrorList& errors);

// The JSON file 'write' saves to a temporary path the dialog is answered with, parsed back; an
// empty object when nothing was written.
QJsonObject savedJson(TestEnv& env, const std::function<void()>& write);
// The same with the members in the order the file has them; null when nothing was written.
argentina::ssn::Json savedJsonInOrder(TestEnv& env, const std::function<void()>& write);
// An object's member names in its order.
QStringList memberNames(const argentina::ssn::Json& object);

// The members of each kind of item, in the order the supervisor reads them.
inline const QStringList kStockMembers =
    QStringLiteral(
        "tipo tipoEspecie codigoEspecie cantidadDevengadoEspecies cantidadPercibidoEspecies codigoAfectacion"
        " tipoValuacion conCotizacion libreDisponibilidad emisorGrupoEconomico emisorArtRet"
        " previsionDesvalorizacion valorContable fechaPaseVT precioPaseVT enCustodia financiera"
        " valorFinanciero")
        .split(u' ');
inline const QStringList kPlazoFijoMembers =
    QStringLiteral(
        "tipo tipoPF bic cdf fechaConstitucion fechaVencimiento moneda valorNominalOrigen "
        "valorNominalNacional"
        " emisorGrupoEconomico libreDisponibilidad enCustodia codigoAfectacion tipoTasa tasa tituloDeuda"
        " codigoTitulo valorContable financiera")
        .split(u' ');
inline const QStringList kChequeMembers =
    QStringLiteral(
        "tipo codigoSGR codigoCheque fechaEmision fechaVencimiento moneda valorNominal valorAdquisicion"
        " emisorGrupoEconomico libreDisponibilidad enCustodia codigoAfectacion tipoTasa tasa valorContable"
        " financiera fechaAdquisicion")
        .split(u' ');
inline const QStringList kCompraMembers =
    QStringLiteral(
        "tipoOperacion tipoEspecie codigoEspecie cantEspecies codigoAfectacion tipoValuacion fechaMovimiento"
        " fechaLiquidacion precioCompra")
        .split(u' ');
inline const QStringList kVentaMembers =
    QStringLiteral(
        "tipoOperacion tipoEspecie codigoEspecie cantEspecies codigoAfectacion tipoValuacion fechaMovimiento"
        " fechaPaseVT precioPaseVT precioVenta fechaLiquidacion")
        .split(u' ');
inline const QStringList kConstitucionMembers =
    QStringLiteral(
        "tipoOperacion tipoPF bic cdf fechaConstitucion fechaVencimiento moneda valorNominalOrigen"
        " valorNominalNacional codigoAfectacion tipoTasa tasa tituloDeuda codigoTitulo")
        .split(u' ');

}  // namespace test
