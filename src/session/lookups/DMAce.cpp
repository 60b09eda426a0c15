#include "session/lookups/DMAce.h"

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

TDMAce& DMAce() {
    return session::ModuleRegistry::get<TDMAce>();
}

QString TDMAce::Nom_Instrumento(const QString& sCod_Instrumento) {
    try {
        core::Query query = session::lookups::prepareOnMainDb(QStringLiteral(
            "SELECT Nom_Instrumento FROM YQ_FIN_INSTRUM WHERE Cod_Instrumento = :Cod_Instrumento"));
        query.bind(QStringLiteral(":Cod_Instrumento"), core::Trim(sCod_Instrumento));
        query.exec();
        if (query.next() && !query.isNull(0)) {
            return core::Trim(query.asString(0));
        }
        return core::Trim(sCod_Instrumento) + QStringLiteral(" *SIN INFORMACION*");
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return QStringLiteral("*SIN INFORMACION*");
    }
}

bool TDMAce::Largo_Plazo(TDateTime dFecha1, TDateTime dFecha2) {
    return dFecha2 > core::IncMonth(dFecha1, 12);
}
