#pragma once
// The page "DISTRIBUCION GLOBAL DE INVERSIONES": per backing strategy, the value to be backed
// against the investment a run distributed, in total and by node and instrument, written as an
// HTML sheet that spreadsheets open. The figures are read from the run's rows; the lines are a
// pure function of them, so the page can be checked without a database.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

#include "core/DateTime.h"

namespace limits::report {

// The three strategy columns of the page (the fourth, "TOTAL", sums them).
struct StrategyColumn {
    QString heading;
    QString Array_Nombre;      // company data code of the value to back
    QString Array_estrategia;  // strategy of the rows the column sums
};
const std::array<StrategyColumn, 3>& strategyColumns();

enum class Escala { Millones, Miles, Normal };

struct ColumnAmounts {
    std::array<double, 3> value{};
    double total() const { return value[0] + value[1] + value[2]; }
};

struct InstrumentFigures {
    QString nombre;
    ColumnAmounts amounts;
};

struct NodeFigures {
    QString descripcion;
    double nodo = 0;
    double orden = 0;
    ColumnAmounts amounts;
    QList<InstrumentFigures> instrumentos;  // alphabetical
};

struct DistributionFigures {
    ColumnAmounts respaldar;   // "VALOR A RESPALDAR"
    ColumnAmounts distribuida; // "INVERSION DISTRIBUIDA"
    QList<NodeFigures> nodos;  // by order
};

struct PageHeading {
    QString razonSocial, direccion, ubicacion;
    TDateTime fechaCierre = 0;
};

// The run's figures: rows of the run id in YQ_TMP_DISTGLOBAL_PASO2, values to back of the company
// at the closing date. Throws DbError.
DistributionFigures readFigures(double pid, const QString& empresa, TDateTime fechaCierre);

// A cell's amount: scaled, in the locale's format with four decimals, right-aligned in 20.
QString amountText(double amount, Escala escala, const QLocale& locale);

// The page's lines, in the order they are written.
QStringList pageLines(const DistributionFigures& figures, const PageHeading& heading, Escala escala,
                      const QLocale& locale);

}  // namespace limits::report
