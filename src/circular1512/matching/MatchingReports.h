#pragma once
// The five matching reports of the matching window: the matching table, the eligible flows per
// instrument and tranche, per holding and tranche, the flows not eligible for matching, and the
// investments whose eligible flows fall in tranches 9 and 10.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "circular1512/matching/MatchingStore.h"
#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

#include "core/QtForward.h"

namespace circular1512 {

inline const QString kNoExisteProyeccion = QStringLiteral("! No existe Proyección de Vctos. generada a esta fecha !");

enum InformeCalce {
    TotalPasivosActivos = 0,
    ResumenPorInstrumento = 1,
    DetalleCalce = 2,
    NoElegibles = 3,
    InversionesTramos9y10 = 4,
};

// What the options dialog of the detail and non-eligible reports returns.
struct OpcionesInforme {
    bool bInstrumentos = false;  // only the instruments stored under 'INDCAL_INS'
    bool bTramos = false;        // only the tranches stored under 'INDCAL_TRA'
    QString sFolio;              // only that folio, when typed
};

struct MatchingReportInputs {
    MatchingKey clave;  // its portfolio is "CONSOLIDA" when consolidated
    bool bConsolida = false;
    QString sCarteraTexto;  // as the portfolio box shows it, for the title
    QString sFechaTexto;    // as typed
    bool bInstrumento = false;
    QString sInstrumento;
    bool ordenPorFecha = false;  // non-eligible report ordered by maturity instead of folio
    QProgressBar* barra = nullptr;
    QWidget* owner = nullptr;
    // The options dialog; nothing when cancelled. Empty: TFrm_Param_RepIndice.
    std::function<std::optional<OpcionesInforme>()> pideOpciones;
};

// The report laid out with its rows, or nothing (no projection at the date, options cancelled,
// no rows for tranches 9 and 10). Raises core::DbError.
std::optional<reports::Report> informeCalce(int item, const MatchingReportInputs& in);

// The report previewed; false when there is no projection at the date (message shown).
bool muestraInformeCalce(int item, const MatchingReportInputs& in);

}  // namespace circular1512
