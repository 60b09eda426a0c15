#pragma once
// The supervisor's name of a mortgage bond ('MH') or a leasing contract ('CLEAS') held: formed from
// its descriptor, the supervisor's codes of its issuer or company, its term, rate and issue month.

#include <QString>
#include <functional>

#include "core/DateTime.h"

namespace circular1743 {

struct UnderlyingHolding {
    QString empresa, cartera, transaccion, folio;
    double item = 0;
    QString tipoInstrum, nemotecnico, emisor, instrumento, serie, monedaInstrum;
    double tasaEmision = 0;
    TDateTime fechaEmision = 0;
    TDateTime fecha = 0;  // the closing date
};

// Every code but 'MH' and 'CLEAS' keeps the holding's ticker; so does a name that cannot be formed,
// each reason told through 'fail' (module, message). Throws DbError.
QString underlyingName(const QString& codigoSuper, const UnderlyingHolding& h,
                       const std::function<void(const QString& modulo, const QString& error)>& fail);

}  // namespace circular1743
