#pragma once
// "Fechas Cierre Procesos GAAP": the picker of a GAAP closing. It offers the distinct closings
// (company, closing date, previous closing date, start of the previous closing, conversion type
// and currency) found in the tables of the GAAP sections the caller asks for (section n: YQ_GAAP_DPARTn
// and YQ_GAAP_DAPARTn), newest first. The conversion type comes back as its key ("Moneda_Caja",
// "Moneda_Conversion", "Moneda_Origen", "Moneda_Cartera"); the currency is blank except for
// "Moneda_Conversion". Cancelled, or nothing to offer: false and the outputs untouched.

#include <QStringList>

#include "core/DateTime.h"

namespace Frm_AyudaCierres {

// The company's closings. The first, fourth and fifth flags offer parts 1, 4 and 5, the third
// offers parts 2 and 3 together, the second is not used. The chosen row's company comes back in
// sEmpresa.
bool Leer_FechaCierreGAAP(QString& sEmpresa, TDateTime& dFecha_Cierre, TDateTime& dFecha_Cierre_Anterior,
                          TDateTime& dFecha_Inicio_Cierre_Anterior, QString& sTipo_Conversion,
                          QString& sMoneda_Conversion, bool bParte1, bool bParte2, bool bParte3,
                          bool bParte4, bool bParte5);

// The closings of every company, one flag per part; only the conversion types listed when the
// list is not empty.
bool Leer_FechaCierreGAAP_Sin_Empresa(TDateTime& dFecha_Cierre, TDateTime& dFecha_Cierre_Anterior,
                                      TDateTime& dFecha_Inicio_Cierre_Anterior, QString& sTipo_Conversion,
                                      QString& sMoneda_Conversion, bool bParte1, bool bParte2, bool bParte3,
                                      bool bParte4, bool bParte5, const QStringList& sTipos_Conversion);

}  // namespace Frm_AyudaCierres
