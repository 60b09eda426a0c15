#pragma once
// The fixed-income series of file B9: the B1 work rows of the process date and the run's scope
// that were bought in the period (mortgage bills of banks and "CLEAS" series, foreign series bought
// for the first time, instruments and tickers the equivalences list) or that are reported every
// month, once each, ordered by issuer, instrument and series (then by the other columns).

#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace circular1835 {

struct B9Scope {
    TDateTime fechaInicial = 0;
    TDateTime fechaProceso = 0;
    bool consolida = false;
    QString empresa;
    QString cartera;
    QStringList empresas;  // consolidated: the run's pairs
    QStringList carteras;
    bool mhCleas = false;              // "Incluye MH Y CLEAS"
    bool inversionExtranjera = false;  // "Incluye Inversión Extranjera"
};

struct B9Statement {
    QString sql;
    core::Params params;
};

// Columns: Emisor, Instrumento, Instrumento_Equiv, Serie, Nemotecnico_Txt, Nemotecnico,
// Fecha_Emision, Rut_Txt, Dv_Txt, PAIS_EMISOR.
B9Statement b9Selection(const B9Scope& scope);

// A row of the selection as read, texts untrimmed. 'error': its date could not be read, and reading
// it fails there.
struct B9SelectionRow {
    QString Emisor, Instrumento, Instrumento_Equiv, Serie, Nemotecnico_Txt, Nemotecnico;
    TDateTime Fecha_Emision = 0;
    QString Rut_Txt, Dv_Txt, PAIS_EMISOR;
    std::exception_ptr error;
};

// The selection read whole before its rows are described, so that counting them is reading them.
// 'error': the database failed after the last row kept.
struct B9SelectionRows {
    std::vector<B9SelectionRow> rows;
    std::exception_ptr error;
};
B9SelectionRows readB9Selection(const B9Statement& statement);

}  // namespace circular1835
