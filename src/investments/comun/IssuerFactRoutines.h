#pragma once
// Facts about issuers and instruments that the regulators' files ask: the issuer code the
// regulator uses, issuers related to a company, prohibitions, and an instrument's RTPR code.
// "Valid at a date": Fecha_Desde on or before it and Fecha_Hasta null or on or after it.
//
// Database errors are not caught. Implemented in IssuerFactRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

class IssuerFactRoutines {
  public:
    // The regulator's code of the issuer for the instrument valid at the date, else the issuer's
    // code for any instrument valid at the date; empty when neither exists.
    QString leer_regulador(const QString& sEmisor, const QString& sInstrumento, TDateTime dFecha);
    // A relation of the issuer to the company valid at the date exists.
    bool Emisores_Relacionado_Cia(const QString& sEmpresa, const QString& sEmisor, TDateTime dFecha);
    // A prohibition in force at the date on the issuer and ticker, else on the issuer (any ticker),
    // else on the ticker (any issuer).
    bool Busca_Prohibicion_Emisor_Nemotecnico(const QString& sEmisor, const QString& sNemotecnico,
                                              TDateTime dFecha);
    // The lowest RTPR code of the instrument; false and sCodigo_RTPR untouched when it has none.
    bool Tipo_Instrumento_RTPR(const QString& sInstrumento, QString& sCodigo_RTPR);
};
