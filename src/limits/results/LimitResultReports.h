#pragma once
// "&Reportes" of the results viewer: the summaries and listings of the stored limit results chosen
// in its group "Excel", each as a workbook and, for the summaries, a printed report in the preview.

#include <QAbstractItemModel>
#include <functional>

#include "limits/results/ResultsContext.h"

class QWidget;

namespace limits {

// The viewer's eleven boxes of the group "Excel".
struct ReportChoice {
    bool detallado = false;              // "Detallado"
    bool porTipoInversion = false;       // "Por Tipo de Inversión"
    bool gruposEmpresariales = false;    // "Grupo Empresariales"
    bool conjunto = false;               // "Emisor - Instrumento (CONJUNTO)"
    bool emisionValorPresente = false;   // "Emisor - Instrumento (EMISION/ Valor Presente)"
    bool emisionNominales = false;       // "Emisor - Instrumento (EMISION/ Nominales)"
    bool todoDetalle = false;            // "Todos los registros del detalle"
    bool soloExcesos = false;            // "Detallado - Solo Excesos"
    bool soloExcel = false;              // "Solo Excel"
    bool unSoloLibro = false;            // "Un Solo Libro (Excel)"
    bool valorizados = false;            // "Limites en Nominales, Valorizados "
};

// What the detailed printed report needs of the viewer: its upper list as shown, and the calls
// that detach its grids (and stop reselecting the lower list) while the report walks that list,
// then reattach them and move to the first row. The list's columns are found by field name: the
// horizontal header's Qt::UserRole, else its edit or display text; values are read as Qt::EditRole.
// endWalk runs however the report ends.
struct ViewerHooks {
    const QAbstractItemModel* upperList = nullptr;
    std::function<void()> beginWalk;
    std::function<void()> endWalk;
};

// Produces the chosen outputs in order. A database or workbook error is shown and stops the
// outputs left; those already written stay. False when it stopped so.
bool produceReports(QWidget* viewer, const ResultsContext& ctx, const ReportChoice& choice,
                    const ViewerHooks& hooks);

}  // namespace limits
