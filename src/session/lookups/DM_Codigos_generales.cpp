#include "session/lookups/DM_Codigos_generales.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

namespace {

// The two tables share their layout; only the name differs, and it is one of two constants.
void readDetail(const QString& sql, const QString& sCodigo_General, const QString& sCodigo_Detalle,
                QString& sDescripcion, bool& Result) {
    sDescripcion.clear();
    Result = false;
    const QString detail = core::Trim(sCodigo_Detalle);
    if (detail.isEmpty()) {
        return;
    }
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Cod_General"), core::Trim(sCodigo_General));
    query.bind(QStringLiteral(":Cod_Detail"), detail);
    query.exec();
    if (query.next()) {
        sDescripcion = query.asString(0);
        Result = true;
    }
}

}  // namespace

TDM_Codigos_generales& DM_Codigos_generales() {
    return session::ModuleRegistry::get<TDM_Codigos_generales>();
}

void TDM_Codigos_generales::Leer_Codigo_General(const QString& sCodigo_General,
                                                const QString& sCodigo_Detalle, QString& sDescripcion,
                                                bool& Result) {
    readDetail(QStringLiteral("SELECT Desc_Detail FROM YQ_SYS_COD_DET"
                              " WHERE Cod_General = :Cod_General AND Cod_Detail = :Cod_Detail"),
               sCodigo_General, sCodigo_Detalle, sDescripcion, Result);
}

void TDM_Codigos_generales::Leer_Codigo_General_Tmp(const QString& sCodigo_General,
                                                    const QString& sCodigo_Detalle, QString& sDescripcion,
                                                    bool& Result) {
    readDetail(QStringLiteral("SELECT Desc_Detail FROM YQ_TMP_COD_DET"
                              " WHERE Cod_General = :Cod_General AND Cod_Detail = :Cod_Detail"),
               sCodigo_General, sCodigo_Detalle, sDescripcion, Result);
}

QString TDM_Codigos_generales::default_codgen(const QString& sCod_General, const QString& sSistema,
                                              const QString& sTransaccion) {
    const QString blank = QStringLiteral(" ");
    const QString transaction = core::IsBlank(sTransaccion) ? blank : core::Trim(sTransaccion);
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT Cod_Detail FROM YQ_SYS_COD_DEFAULT"
        " WHERE Cod_General = :Cod_General AND Sistema = :Sistema AND Transaccion = :Transaccion"));
    const auto ask = [&](const QString& forTransaction, QString& detail) {
        query.bind(QStringLiteral(":Cod_General"), core::Trim(sCod_General));
        query.bind(QStringLiteral(":Sistema"), core::Trim(sSistema));
        query.bind(QStringLiteral(":Transaccion"), forTransaction);
        query.exec();
        const bool found = query.next();
        if (found) {
            detail = query.asString(0);
        }
        query.finish();
        return found;
    };
    QString detail;
    if (ask(transaction, detail) || (transaction != blank && ask(blank, detail))) {
        return detail;
    }
    return blank;
}
