#pragma once
// The five holding filters of the selection windows over closing positions: issuer (with its search
// button), instrument, series, ticker (with its search button) and currency, each with the tick box
// that says whether it is used. Typing into a filter ticks its box; the user may untick it. The
// instrument and currency are chosen from their code lists; a typed code not in the list is
// refused and cleared.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"

#include "core/QtForward.h"

namespace session {

// A filter holds a value only when its box is ticked; the value is a LIKE pattern as typed.
struct HoldingFilterValues {
    std::optional<QString> emisor, instrumento, serie, nemotecnico, moneda;

    // " AND <alias>.<column> LIKE :<prefix><column>" for each ticked filter, on Emisor, Instrumento,
    // Serie, Nemotecnico and Moneda_Instrum; the instrument only when withInstrument.
    void appendLikes(QString& sql, core::Params& params, const QString& alias, const QString& prefix = QStringLiteral("f_"),
                     bool withInstrument = true) const;
};

class HoldingFilters : public QObject {
    Q_OBJECT
  public:
    // currencySql: the codes offered for the currency; issuerDate: the date of the issuer search.
    HoldingFilters(QWidget* owner, const QString& currencySql, std::function<TDateTime()> issuerDate);

    QLineEdit* edEmisor = nullptr;
    QToolButton* edEmisorBtn = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QComboBox* edInstrumento = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QLineEdit* edSerie = nullptr;
    QCheckBox* edSerieCHK = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QToolButton* edNemotecnicoBtn = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QComboBox* edMoneda = nullptr;
    QCheckBox* edMonedaCHK = nullptr;
    QGridLayout* layout = nullptr;  // one row per filter: label, field, search button, tick box

    HoldingFilterValues values() const;
    void setEnabled(bool enabled);

    // The search buttons' actions.
    void buscaEmisor();
    void buscaNemotecnico();

  private:
    std::function<TDateTime()> issuerDate_;
};

}  // namespace session
