#pragma once
// The fields the delimited loads of the derivative registers open with: the company (ignored), the
// portfolio, the process date, the counterparty, the contract's folio, item and dates.

#include "reports/loads/DelimitedLoadWindow.h"

namespace circular1835::b7 {

// What the loads' column tables are written in.
using Check = reports::DelimitedColumn::Check;
using reports::delimited::checked;
using reports::delimited::number;
using reports::delimited::text;

constexpr reports::DelimitedColumn loadCompany() {
    return {.heading = "EMPRESA",
            .column = "EMPRESA",
            .check = reports::DelimitedColumn::Check::Company,
            .cut = 10};
}
constexpr reports::DelimitedColumn loadPortfolio() {
    return reports::delimited::checked(reports::DelimitedColumn::Check::Portfolio, "CARTERA ", "CARTERA", 10,
                                       {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Cartera "},
                                       {}, "DERIVADOS ");
}
constexpr reports::DelimitedColumn loadProcessDate(reports::LoadFailure otherDate = {}) {
    return reports::delimited::date(
        "FECHA PROCESO ", "FECHA_PROCESO",
        {"Lectura Fecha Proceso ( Línea ", " Datos Incorrectos de Fecha Proceso "}, "31/01/2024 ", otherDate);
}
// The folio and the item are numbers of the table: text there is refused with its line rather than
// left to the database, and so is a folio that is no folio.
constexpr reports::DelimitedColumn loadFolio(const char* reason, const char* sample) {
    reports::DelimitedColumn c = reports::delimited::number("FOLIO OPERACION ", "FOLIO_OPERACION",
                                                            {"Lectura Folio Operacion ( Línea ", reason}, sample);
    c.kind = session::reg::kFolioNumber;
    return c;
}
constexpr reports::DelimitedColumn loadItem(const char* reason, const char* sample,
                                            const char* sample2 = nullptr) {
    return reports::delimited::number("ITEM OPERACION ", "ITEM_OPERACION",
                                      {"Lectura Item Operacion ( Línea ", reason}, sample, {}, sample2);
}
constexpr reports::DelimitedColumn loadOperationDate(const char* sample) {
    return reports::delimited::date(
        "FECHA OPERACION ", "FECHA_OPERACION",
        {"Lectura Fecha Operacion ( Línea ", " Datos Incorrectos de Fecha Operacion "}, sample);
}
constexpr reports::DelimitedColumn loadMaturityDate() {
    return reports::delimited::date(
        "FECHA VENCIMIENTO ", "FECHA_VENCIMIENTO",
        {"Lectura Fecha Vencimiento ( Línea ", " Datos Incorrectos de Fecha Vencimiento "}, "31/01/2025 ");
}

}  // namespace circular1835::b7
