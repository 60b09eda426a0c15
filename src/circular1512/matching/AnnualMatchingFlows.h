#pragma once
// The annual matching flows: the eligible projected flows of a closing date in thirty yearly
// columns, one file by instrument ("FLUJOS_CALCE.TXT") and one by holding
// ("FLUJOS_CALCE_DETALLE.TXT"), ';'-separated. Years 22 to 30 weigh each flow by its risk factor
// and leave out the prepayable ones.

#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "circular1512/matching/MatchingStore.h"
#include "core/DateTime.h"

class QProgressBar;

namespace circular1512 {

inline constexpr int kAnosFlujos = 30;

// The last day of years 1 .. 29 (year 30 is open): each one calendar year after the one before,
// the first one year after the closing date.
std::array<TDateTime, kAnosFlujos> finesDeAno(TDateTime dFecha_Cierre);
// The year 1 .. 30 of a maturity; 0 before the closing date.
int anoDeFlujo(const std::array<TDateTime, kAnosFlujos>& fines, TDateTime dFecha_Cierre, TDateTime vencimiento);

struct TFlujos {
    QString sCartera;
    QString sInstrumento;
    std::array<double, kAnosFlujos + 1> fVencimiento{};  // years 1 .. 30
};

struct FlujoAnualDetalle {
    QString cartera;
    QString folio;
    double item = 0;
    QString instrumento;
    QString nemotecnico;
    QString moneda;
    std::array<double, kAnosFlujos + 1> tramo{};  // years 1 .. 30
};

struct FlujosAnuales {
    QList<TFlujos> porInstrumento;  // in order of first appearance
    QList<FlujoAnualDetalle> detalle;  // by portfolio, folio, item and ticker
};

// The yearly sums of the key's company, closing date and portfolio (the run's portfolios when
// consolidated), converted into the key's currency. Raises core::DbError.
FlujosAnuales leeFlujosAnuales(const MatchingKey& clave, bool bConsolida, QProgressBar* gauge = nullptr);

// The two files' lines.
QStringList lineasPorInstrumento(const FlujosAnuales& f);
QStringList lineasDetalle(const FlujosAnuales& f);

// Both files or neither, whatever stops the program (the next start settles them). Throws
// core::DbError.
bool escribeFlujosAnuales(const FlujosAnuales& f, const QString& archivoInstrumento, const QString& archivoDetalle,
                          QString* error = nullptr);

// "Flujos Anuales" of the matching window: the two file names, the window's check, the files and
// the closing message.
struct AnnualFlowsInputs {
    std::function<bool()> validar;
    std::function<MatchingKey()> clave;
    std::function<bool()> bConsolida;
    QString caption;
    QProgressBar* gauge = nullptr;
};
void generaFlujosAnuales(const AnnualFlowsInputs& in);

}  // namespace circular1512
