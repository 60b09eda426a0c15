#pragma once
// Facts about a position that live in side tables: appraisals of real estate, margin pledges and
// hedges, unpaid dividends and provisions of a closing, impairment, shares held, the investment
// motive of an equity ticker, inclusion in the TSA run, foreign participation, and the accepted
// market-rate range of an instrument. Each lookup returns its documented default when nothing is
// found. "Not annulled": the operation's folio, transaction and company are not in
// YQ_CTR_ANULACION. Database errors are not caught.
//
// Implemented in PositionFactRoutines.cpp (appraisals, ranges, margin, hedges, shares, checks)
// and PositionFactRoutines_Closing.cpp (provisions, impairment, motive, TSA), the impairment of a
// note in PositionFactRoutines_Impairment.cpp.

#include <QHash>
#include <QString>

#include "core/DateTime.h"

// The thirteen figures of a mortgage loan's closing row, in the routine's parameter order.
struct UnpaidDividendFacts {
    double fMonto_Impago_UM = 0;
    double fMonto_Impago_MC = 0;
    double fProvision_UM = 0;
    double fProvision_MC = 0;
    double fValor_Retasacion = 0;
    double fNro_Cuotas_Impagas = 0;
    TDateTime dFecha_Retasacion = 0;
    TDateTime dFecha_Primer_Dividendo = 0;
    double fSaldo_Insoluto = 0;
    double fRelacion_Deuda_Garantia = 0;
    double fMorosidad_Dias = 0;
    double fDeuda_Vigente = 0;
    double fPorcentaje_Prepago = 0;
};

class PositionFactRoutines {
  public:
    // The appraisal valid at the date with the latest Fecha_Desde; 0, the null date and an empty
    // currency when there is none.
    double Tasacion_Omd_Braiz(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                              double fItem_Omd, TDateTime dFecha, TDateTime& dFecha_Retasacion,
                              QString& sMoneda_Tasacion);
    // The same from the real-estate register and its appraisal rows; the currency is the register's.
    double Tasacion_Omd_Braiz_Cleas(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                    double fItem_Omd, TDateTime dFecha, TDateTime& dFecha_Retasacion,
                                    QString& sMoneda_Tasacion);

    // Instrument and ticker, then the ticker with any instrument, then the instrument with any
    // ticker, valid at the date; both bounds are left alone when no range exists.
    void Busca_Rango_Tasa_Mercado(const QString& Codigo_Instrumento, const QString& sNemotecnico,
                                  TDateTime dFecha_Calculo, double& fLimite_Inferior, double& fLimite_Superior);

    // The payment kind of the open, not annulled, not prepaid "MARGEN" operation that pledges the
    // position; "N" when none does. A prepayment that was itself annulled does not count.
    void Busca_Activo_En_Margen(TDateTime dFecha, const QString& sEmpresa, const QString& sTransaccion,
                                const QString& sFolio_Interno, double fItem_Omd, QString& sActivo_en_Margen);
    // The same for every pledged position at once, by activoEnMargenClave: a run over many
    // positions asks once. A position that is not there is "N".
    QHash<QString, QString> Activos_En_Margen(TDateTime dFecha);
    static QString activoEnMargenClave(const QString& sEmpresa, const QString& sTransaccion,
                                       const QString& sFolio_Interno, double fItem_Omd);
    bool Existen_transacciones_en_Margen(const QString& sEmpresa, TDateTime dFecha);

    // The closing row of the position. The first eight figures are cleared on entry; the last five
    // keep what was passed unless a row with an unpaid amount is found. Null columns read as 0.
    void Busca_Valor_Div_Impagos(const QString& sEmpresa, const QString& sCARTERA, const QString& sTransaccion,
                                 const QString& sFolio_Interno, double fItem_Omd, TDateTime dFECHA,
                                 UnpaidDividendFacts& facts);

    // The impairment of the process at the date, its value converted into sMoneda_Conversion
    // (parity "BC") when kept in another unit. No row: cleared and false, sTipo_Carga untouched. A
    // failed conversion: cleared, model "NO" and false.
    void Leer_PROV_IMPAIRMENT(const QString& sProceso, const QString& sEmpresa, const QString& sTransaccion,
                              const QString& sFolio_Interno, double fItem_omd, TDateTime dFecha_Proceso,
                              const QString& sMoneda_Conversion, double& fValor, QString& sModelo_Propio,
                              double& fDeterioro_Unitario, QString& sTipo_Carga, bool& bResult);
    // The same outputs from a stored row already read (its value kept in sMoneda): for a batch that
    // reads every impairment of the date at once.
    void Convierte_PROV_IMPAIRMENT(double fValor_Guardado, const QString& sModelo_Guardado,
                                   double fDeterioro_Guardado, const QString& sMoneda, const QString& sTipo_Guardado,
                                   TDateTime dFecha_Proceso, const QString& sMoneda_Conversion, double& fValor,
                                   QString& sModelo_Propio, double& fDeterioro_Unitario, QString& sTipo_Carga,
                                   bool& bResult);

    // The impairment of an operation item at the closing date in the national currency of the user's
    // country: the impairment row of that date (converted with parity "BC"; a unit that cannot be
    // converted counts 0), plus the closing's provision for process "DET_ADIC" or the larger of the
    // two for "DET_TOTAL"; without an impairment row the provision alone; 0 when neither exists.
    double Deterioro_Provision(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                               TDateTime dFecha_Cierre, double fItem_Omd);

    // The item exists and its transaction implies "COMPRA" or "DERIVADO".
    bool Existe_Folio_Item_Compra(const QString& sEmpresa, const QString& sTransaccion,
                                  const QString& sFolio_Interno, double fItem_omd);
    // Shares of an equity item; 0 when it has no row.
    double Numero_Titulos(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                          double fItem_Omd);

    // The motive in force of the company's and portfolio's latest purchase of the ticker, else the
    // default motive code of the transaction; true when a motive (non-blank default) was found.
    bool Motivo_Nemotecnico_RV(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                               TDateTime dFecha_Cierre, const QString& sNemotecnico, QString& sMotivo);

    // "SFWV" guarantee of a forward, "S" related to a swap, "SMIX" both, "N" neither.
    void Busca_Cobertura_XJV(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                             double fItem_Omd, QString& sCobertura);

    // Listed for the TSA of the closing date: by ticker (any company) when one is given, else the
    // position of the user's company (the company argument is not read); with bProc_TSA only rows
    // of that process count.
    bool Existe_en_TSA(TDateTime dFecha_TSA, const QString& sEmpresa, const QString& sTransaccion,
                       const QString& sFolio_Interno, double fItem_Omd, const QString& sNemotecnico, bool bProc_TSA,
                       const QString& sProceso_TSA);
    bool Existe_Rol_TSA(TDateTime dFecha_TSA, const QString& sEmpresa, const QString& sRol);

    // The ticker's latest "PART-EXT" price up to the date is above 60.
    bool Participacion_Extranjera(const QString& sNemotecnico, TDateTime dFecha);
    bool Existe_Moneda_Indice(const QString& sMoneda_Indice);
};
