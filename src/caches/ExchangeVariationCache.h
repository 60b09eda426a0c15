#pragma once
// The exchange-variation exceptions of series (YQ_FIN_EXCP_VARCAM): for a range of coupons, the
// interest and amortisation follow the variation of an index or currency between two dates. Kept
// in memory sorted by series, so that the coupon table asks for each coupon without a statement.

#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace core {
class Database;
}

// One exception as the coupon table applies it; the flags are "SI" when on.
struct TReg_Excepcion_Variacion_Cambiaria {
    double fPtje_Aplica_Reajuste = 0;  // percentage of the variation that applies
    QString sCodigo_MondInd;           // the index or currency that varies
    QString s0Cod_Tratam_Inicio;       // date treatments of the start and end of the variation
    QString s1Cod_Tratam_Termino;
    TDateTime dFecha_Inicio_Tratamiento = 0;  // the dates those treatments start from
    TDateTime dFecha_Termino_Tratamiento = 0;
    QString sPaga_Reajuste_Capital;    // a coupon without amortisation pays the capital readjustment
    QString sNo_Considera_en_Interes;  // the interest is not multiplied
    QString sSolo_Aplica_en_Vctos;     // only once the coupon has matured
    QString sNo_Considera_Negativos;   // a negative factor counts as 1
};

class ExchangeVariationCache {
  public:
    void load(core::Database& db);  // every series
    void loadSeries(core::Database& db, const QString& sEmisor, const QString& sInstrumento,
                    const QString& sSerie);
    void clear();
    bool isLoaded() const { return loaded_; }

    // The exception of the series for the coupon valid at the date: its coupon range holds the
    // coupon (an empty bound is open) and Fecha_Desde <= date <= Fecha_Hasta (empty: open). Of
    // several, the one that started last.
    bool find(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie, double fCupon,
              TDateTime dFecha, TReg_Excepcion_Variacion_Cambiaria& out) const;
    // Some exception of the series depends on the operation: its table is rebuilt per position.
    bool dependsOnOperation(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie) const;

  private:
    struct Row {
        QString emisor;
        QString instrumento;
        QString serie;
        double cuponDesde = 0;  // 0: from the first coupon
        double cuponHasta = 0;  // 0: to the last
        TDateTime fechaDesde = 0;
        TDateTime fechaHasta = 0;  // null date: open
        bool dependeDeOperacion = false;
        TReg_Excepcion_Variacion_Cambiaria excepcion;
    };
    void read(core::Database& db, const QString& filter, const QString* key);
    // The rows of the series, contiguous after the sort.
    std::pair<std::vector<Row>::const_iterator, std::vector<Row>::const_iterator> seriesRows(
        const QString& sEmisor, const QString& sInstrumento, const QString& sSerie) const;

    std::vector<Row> rows_;
    bool loaded_ = false;
};
