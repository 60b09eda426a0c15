#pragma once
// Tickers: fixed income (YQ_FIN_NEM_RFIJA, and those only known from operations) and equities
// (YQ_FIN_NEM_RVARI). Where a ticker has several dated versions the latest one is read.

#include <QString>

#include "core/DateTime.h"

class TDM_Ayuda_Nemotecnicos {
  public:
    // The trimmed ticker is a fixed-income ticker or appears in the fixed-income operation detail,
    // of that issuer unless the issuer is blank; false for an empty ticker.
    bool Existe_Nemotecnico(const QString& sNemotecnico, const QString& sEmisor);
    // The trimmed ticker is an equity ticker, of that issuer unless the issuer is blank.
    bool Existe_Nemotecnico_RV(const QString& sNemotecnico, const QString& sEmisor);
    // The fixed-income ticker's issuer, instrument, series and issue date (issuer filter unless
    // blank); Result false for a blank or unknown ticker.
    void Leer_Nemotecnico(const QString& sNemotecnico, const QString& sEmisor, bool& Result,
                          QString& sCodigo_Identidad, QString& sInstrumento, QString& sSerie,
                          TDateTime& dFecha_Emision);
    // The same row with its implicit-issue flag ("N" when null); false for a blank ticker and when
    // no row carries an issuer.
    bool Leer_Nemotecnico_Emision_Implicita(const QString& sNemotecnico, const QString& sEmisor,
                                            TDateTime& dFecha_Emision, QString& sCodigo_Identidad,
                                            QString& sInstrumento, QString& sSerie,
                                            QString& sEmision_Implicita);

    // ---- Search dialogs (a choice replaces the ticker and sets ok; cancelled: ticker untouched)
    // Every fixed-income ticker of YQ_FIN_NEM_RFIJA, ordered by ticker; the issuer is not used.
    void Ayuda_Nemotecnico(QString& sNemotecnico, const QString& sEmisor, bool& ok);
    bool Ayuda_Nemotecnico(QString& sNemotecnico, const QString& sEmisor);
    // Fixed-income, operation and equity tickers, of the issuer unless blank.
    void Ayuda_Nemotecnico2(QString& sNemotecnico, const QString& sEmisor, bool& ok);
    // Operation tickers whose instrument type is not S, R or B (of the issuer unless blank) and
    // equity tickers.
    void Ayuda_Nemotecnico4(QString& sNemotecnico, const QString& sEmisor, bool& bEncontro);
    // As Ayuda_Nemotecnico2, also of the instrument unless blank.
    void Ayuda_Nemotecnico_Instrumento(QString& sNemotecnico, const QString& sEmisor,
                                       const QString& sInstrumento, bool& ok);
};

TDM_Ayuda_Nemotecnicos& DM_Ayuda_Nemotecnicos();
