#pragma once
// Risk ratings of issuers, series and tickers at a date, as the batch processes ask them per
// holding: the ratings dated on or before the load date, the rating codes with their factor, and
// the paying issuer whose rating stands for an issuer's.

#include <QString>
#include <vector>

#include "caches/ColumnSearch.h"
#include "core/DateTime.h"

namespace caches {

// YQ_FIN_CL_RIESGOS rows, newest first within a key.
struct RatingTable {
    LoadState state;
    std::vector<QString> Emisor;
    std::vector<QString> Instrumento;
    std::vector<QString> Serie;  // a blank series is " "
    std::vector<QString> Nemotecnico;
    std::vector<QString> Origen;
    std::vector<QString> Tipo_Clasif;
    std::vector<TDateTime> Fecha;
    std::vector<QString> Clasificacion;
};

// YQ_FIN_NRO_RIESGOS by code.
struct RatingCodeTable {
    LoadState state;
    std::vector<QString> Codigo;
    std::vector<double> Nro_Riesgo;
    std::vector<double> Factor;
};

// YQ_FIN_EMISOR_PAGO in force at the load date.
struct PayingIssuerTable {
    LoadState state;
    std::vector<QString> Codigo_Identidad;
    std::vector<QString> Emisor_Pagador;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<QString> Codigo_Instrumento;
};

}  // namespace caches

class RatingCaches {
  public:
    // The paying issuer of each issuer in force at the date (latest start per pair).
    void Carga_Emisor_Pagador_Mem(TDateTime dFecha);
    // Loads at the server's date when nothing is loaded. The issuer's row for the instrument, else
    // its row with a blank instrument, starting on or before dFecha; not found leaves the output.
    void Emisor_Pagador_Mem(const QString& sEmisor_Origen, const QString& sInstrumento_Origen,
                            QString& sEmisor_Pagador, bool& Result, TDateTime dFecha);
    void Carga_Nro_Clasif_Riesgo();
    // The rank and factor of a rating code; false when the code is not there.
    bool Busca_Datos_Clasif_Riesgo_Mem(const QString& sClasificacion, double& fNro_Riesgo, double& fFactor);
    void Carga_Valores_Clasif_Riesgo_Mem(TDateTime dFecha);
    // Whether the rating stands in the relation ("=", "<", "<=", ">", ">=", "<>") to the reference
    // rating on the cached scale, where a better rating is the greater (AAA > AA). A rating or a
    // reference not on the scale, or another operator, answers false with the reason in the outs.
    // sEscala "N": no conversion between the long- and short-term scales (the only one there is).
    bool Aplica_Operacion_Clasif_Riesgo_Mem(const QString& sClasificacion, const QString& sReferencia,
                                            const QString& sOperacion, const QString& sEscala,
                                            const QString& sTipo_Instrumento, QString& sModulo, QString& sTexto);
    bool Aplica_Operacion_Clasif_Riesgo_Mem(const QString& sClasificacion, const QString& sReferencia,
                                            const QString& sOperacion, const QString& sEscala,
                                            const QString& sTipo_Instrumento);
    // The rating in force at the date, following the paying issuer (a cycle of paying issuers
    // gives "  "); then, the first pass that finds one wins: issuer and instrument of any series
    // (only with bObliga_Clasif_Instrum), the ticker, the series, the instrument with a blank
    // series, the issuer alone. A given origin or type must match; a blank one takes the row's.
    void Busca_Clasif_Riesgo_Origen_Tipo_Mem(const QString& sEmisor_par, const QString& sInstrumento,
                                             const QString& sSerie, const QString& sNemotecnico, TDateTime dFecha,
                                             QString& sOrigen, QString& sTipo_Clasif, bool bObliga_Clasif_Instrum,
                                             QString& sClasificacion, double& fFactor_Riesgo,
                                             QString& sEmisor_Pagador);

    void forgetRatingCaches();

  private:
    bool ratingFromPasses(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          const QString& sNemotecnico, TDateTime dFecha, QString& sOrigen, QString& sTipo_Clasif,
                          bool bObliga_Clasif_Instrum, QString& sClasificacion);
    caches::RatingTable clasificaciones_;
    caches::RatingTable clasificacionesNemo_;
    caches::RatingCodeTable nroRiesgos_;
    caches::PayingIssuerTable pagadores_;
    std::vector<QString> emisoresVisitados_;
};
