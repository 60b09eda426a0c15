#pragma once
// Currencies and indexed units (YQ_SYS_MONEDAS).

#include <QString>

class TDM_Ayuda_Monedas {
  public:
    // The code exists, exactly as given, with that Tipo_Moneda ("M" currency, "I" indexed unit;
    // blank for any); false for an empty code.
    bool Existe_moneda(const QString& sCod_Moneda, const QString& sTipo_Moneda);
    // Type, description and conversion unit of the currency; false, the texts emptied, when unknown.
    bool Datos_Moneda(const QString& sCod_Moneda, QString& sTipo_Moneda, QString& sDescripcion,
                      QString& sUnidad_Conversion);
};

TDM_Ayuda_Monedas& DM_Ayuda_Monedas();
