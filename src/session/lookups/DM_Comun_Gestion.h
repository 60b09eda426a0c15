#pragma once
// Equity tickers and prices, maturity brackets and the ordered list of risk ratings.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/DateTime.h"

class TDM_Comun_Gestion {
  public:
    // The ticker's YQ_FIN_NEM_RVARI row in force at the day. Not found: issuer, instrument, series
    // and sector "***", country, RUN and currency empty, bResultado false.
    void Datos_Nemotecnico(const QString& sNemotecnico, TDateTime dFecha, QString& sEmisor,
                           QString& sInstrumento, QString& sSerie, QString& sSector, QString& sPais,
                           QString& sRun, QString& sMoneda, bool& bResultado);
    // The price of the ticker and price type at the day; when the day has none, the price of the
    // business day before it (the user's division); 0 when neither exists.
    double Precio_Rv(const QString& sNemotecnico, const QString& sTipo_Precio, TDateTime dFecha);

    // The end of a bracket of iNro units (sUnidad "DIA", "MES" or "ANO") from dFecha_Inicio; any
    // other unit leaves dFecha_Fin unchanged.
    void Fecha_Fin_Tramo(TDateTime dFecha_Inicio, const QString& sUnidad, int iNro, TDateTime& dFecha_Fin);
    // The chained end dates of the bracket set, in Item_Orden order, at positions 1..iCantidad of
    // aFechas (at most 500). Without brackets iCantidad is 0 and aFechas is left alone.
    void Fechas_Tramificacion(const QString& sCodigo_Tramifica, TDateTime dFecha_Inicio,
                              std::vector<TDateTime>& aFechas, int& iCantidad);

    // Days from dFecha_Inicio to dFecha_Fin: iTipo 0 calendar days, 1 on 30-day months and
    // 360-day years (a day 31 counts as 30), 2 on the month lengths of a 365-day year (no leap day).
    void Diferencia_Dias(TDateTime dFecha_Inicio, TDateTime dFecha_Fin, int iTipo, double& fDias);

    // Loads the rating codes of YQ_FIN_NRO_RIESGOS, best first (Nro_Riesgo order).
    void Carga_Clasificaciones_Riesgos();
    // The rating's position 1..39 in the loaded list; 40 when it is not there.
    int Valor(const QString& sClasificacion);

    static constexpr int kMaxTramos = 500;
    static constexpr int kMaxClasificaciones = 39;

  private:
    QStringList clasificaciones_;
};

TDM_Comun_Gestion& DM_Comun_Gestion();
