#pragma once
// The routines of a limits run that fill the working tables for one instrument group, and the
// debt/guarantee ratio of a mortgage position. The run id and the creation time of the rows come
// in the stamp; the group code is the group being rebuilt. A statement the database rejects is
// shown (DM_Comun().ShowError) and ends the builder with what its earlier statements wrote, and
// the builder answers false; the caller decides what the run does then.

#include <QString>
#include <QStringList>
#include <utility>

#include "core/DateTime.h"
#include "limits/PositionInsert.h"
#include "limits/WorkingTables.h"

class TDM_Rutinas_CalculoLimites {
  public:
    explicit TDM_Rutinas_CalculoLimites(limits::RunStamp stamp) : stamp_(stamp) {}

    // Positions of an ordinary process: from the supervisor-file work tables B1, B4, B6 and B2
    // when sOrigen_Posicion is not blank, else from the valuation results of the closing.
    bool Genera_Tabla_Stock(const QStringList& sString_Carteras, const QStringList& sString_Empresas,
                            TDateTime dFecha_Cierre, const QString& sCodigo_RTPR, const QString& sOrigen_Posicion);

    // Derivative legs of the transaction group into YQ_TEMP_LIM_DERIV, converted into the report
    // currency, then netted one row per operation into YQ_TEMP_LIMITE. A missing exchange rate
    // leaves the leg unconverted and Result false with its title and message.
    bool Genera_Tabla_con_Transacciones(const QStringList& sString_Carteras, const QStringList& sString_Empresas,
                                        TDateTime dFecha_Cierre, const QString& sCodigo_RTPR, QString& sModulo,
                                        QString& sError, bool& Result);

    // Positions of the SBS supervisor tables (norms 11052 and 1041).
    bool Genera_Tabla_11052(const QStringList& sString_Carteras, const QStringList& sString_Empresas,
                            TDateTime dFecha_Cierre, TDateTime dFecha_Cierre_Anterior,
                            TDateTime dFecha_Inicio_Cierre_Anterior, const QString& sTipo_Conversion,
                            const QString& sMoneda_Conversion, const QString& sMoneda_Nacional,
                            const QString& sCodigo_RTPR);
    bool Genera_Tabla_1041(const QStringList& sString_Carteras, const QStringList& sString_Empresas,
                           TDateTime dFecha_Cierre, TDateTime dFecha_Cierre_Anterior,
                           TDateTime dFecha_Inicio_Cierre_Anterior, const QString& sTipo_Conversion,
                           const QString& sMoneda_Conversion, const QString& sMoneda_Nacional,
                           const QString& sCodigo_RTPR);

    // The position's debt (its nominal value with bNominal, else its outstanding balance) as a
    // percentage of the lower positive appraisal in force, rounded to 2 decimals. Database errors
    // are not caught.
    void Determina_Relacion_Deuda_Garantia(TDateTime dFecha, const QString& sEmpresa, const QString& sTRANSACCION,
                                           const QString& sFOLIO_INTERNO, double fITEM_OMD, bool bNominal,
                                           double fValor_nominal, double& fPorcentaje_Deuda_Garantia,
                                           QString& Modulo_Err, QString& String_Err, bool& Result);

    // The strategy of a position at the date: its ticker's for the portfolio, else its ticker's for
    // every portfolio, else that of a purchase of the ticker not annulled; empty when none.
    // Database errors are not caught.
    QString Busca_Estrategia_RV(const QString& sEmpresa, const QString& sTransaccion, const QString& sCartera,
                                const QString& sNemotecnico, const QString& sESTRATEGIA, TDateTime dFecha_Cierre);
    // The strategy of an operation or forward not annulled; empty when none.
    QString Busca_Estrategia(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                             const QString& sESTRATEGIA, TDateTime dFecha_Cierre);

  private:
    // Runs one builder statement with the stamp, the closing date, the group and the lists bound;
    // false after showing a rejection.
    bool runInsert(const QString& sql, const core::Params& params, TDateTime dFecha_Cierre,
                   const QString& sCodigo_RTPR, const QList<std::pair<QString, TDateTime>>& dates = {});
    limits::RunStamp stamp_;
};
