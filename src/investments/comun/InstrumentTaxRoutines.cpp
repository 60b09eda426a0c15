// The tax of an instrument on the amounts of a day.

#include "investments/comun/InstrumentTaxRoutines.h"

#include <QSet>

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/lookups/DM_Paises.h"
#include "session/lookups/LookupSupport.h"

namespace {

const QString kTitle = QStringLiteral("Impuestos por Instrumento");

// What a code, division and date resolve to: a definition, or the failure to find or check one.
struct TaxDefinition {
    QString Definicion;
    QString Calculo;
    double Porcentaje = 0;
    double Monto = 0;
    bool failed = false;
    QString title;
    QString message;
};

// The first row of the division valid at the date that has a Definicion; false when none has.
bool readDivision(const QString& code, const QString& division, TDateTime date, TaxDefinition& found) {
    core::Query q = session::lookups::prepareOnMainDb(
        QStringLiteral("SELECT Definicion, Calculo, Porcentaje, Monto FROM YQ_SYS_IMPUESTOS"
                       " WHERE Cod_Impuesto = :Cod_Impuesto AND Cod_Div_Geo = :Cod_Div_Geo AND ") +
        session::lookups::validOnDay(QString(), QStringLiteral("Fecha")));
    q.bind(QStringLiteral(":Cod_Impuesto"), code);
    q.bind(QStringLiteral(":Cod_Div_Geo"), division);
    session::lookups::bindValidOnDay(q, QStringLiteral("Fecha"), date);
    q.exec();
    while (q.next()) {
        const QString definicion = core::Trim(q.asString(0));
        if (!definicion.isEmpty()) {
            found.Definicion = definicion;
            found.Calculo = core::Trim(q.asString(1));
            found.Porcentaje = q.asDouble(2);
            found.Monto = q.asDouble(3);
            return true;
        }
    }
    return false;
}

TaxDefinition readDefinition(const QString& code, const QString& sCod_Div_Geo, TDateTime date) {
    TaxDefinition definition;
    QString division = sCod_Div_Geo;
    QSet<QString> visited{core::Trim(division)};
    while (!readDivision(code, division, date, definition)) {
        bool hasParent = false;
        DM_Paises().Division_Geografica_Padre(division, hasParent);
        // A division tree that loops has no parent to offer either.
        if (!hasParent || visited.contains(division)) {
            definition.failed = true;
            definition.title = kTitle;
            definition.message = QStringLiteral("No se encontro definición para código de impuesto: \"") +
                                 code + QLatin1Char('"');
            return definition;
        }
        visited.insert(division);
    }
    if (definition.Definicion == QLatin1String("TA")) {
        // An annual rate is also a base rate; its definition must be valid.
        BaseRateDefinition rate;
        bool ok = true;
        DM_ComunInversiones().Obtener_Tasa_base(code, rate, definition.title, definition.message, ok);
        definition.failed = !ok;
    }
    return definition;
}

double baseAmount(const QString& calculo, const TRegistro_Montos& montos) {
    if (calculo == QLatin1String("1")) {
        return montos.fBase;
    }
    if (calculo == QLatin1String("2")) {
        return montos.fSaldo;
    }
    if (calculo == QLatin1String("3")) {
        return montos.fIntereses;
    }
    if (calculo == QLatin1String("4")) {
        return montos.fCapital;
    }
    return 0;
}

}  // namespace

struct InstrumentTaxRoutines::KeptDefinition {
    bool active = false;
    bool held = false;
    QString code;
    QString division;
    TDateTime date = core::kNullDate;
    TaxDefinition definition;
};

InstrumentTaxRoutines::InstrumentTaxRoutines() : kept_(std::make_unique<KeptDefinition>()) {}

InstrumentTaxRoutines::~InstrumentTaxRoutines() = default;

InstrumentTaxRoutines::DefinitionReuse::DefinitionReuse() {
    KeptDefinition& kept = *static_cast<InstrumentTaxRoutines&>(DM_ComunInversiones()).kept_;
    kept = KeptDefinition{};
    kept.active = true;
}

InstrumentTaxRoutines::DefinitionReuse::~DefinitionReuse() {
    *static_cast<InstrumentTaxRoutines&>(DM_ComunInversiones()).kept_ = KeptDefinition{};
}

void InstrumentTaxRoutines::Impuesto_Instrumento_Memory([[maybe_unused]] const QString& sNo_Usado,
                                                        const QString& sCod_Div_Geo, TDateTime dFecha,
                                                        const TRegistro_Montos& Reg_Montos,
                                                        double& fValor_Impuesto, QString& sModulo_Err,
                                                        QString& sString_Err, bool& Result) {
    const QString code = DM_Global_Var().sCodigo_Impuesto_Instrumento;
    if (core::Trim(code).isEmpty()) {
        fValor_Impuesto = 0;
        return;
    }

    TaxDefinition definition;
    KeptDefinition& kept = *kept_;
    if (kept.active && kept.held && kept.code == code && kept.division == sCod_Div_Geo &&
        kept.date == dFecha) {
        definition = kept.definition;
    } else {
        try {
            definition = readDefinition(code, sCod_Div_Geo, dFecha);
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
            sModulo_Err = kTitle;
            sString_Err = error.driverText();
            Result = false;
            return;
        }
        if (kept.active) {
            kept.held = true;
            kept.code = code;
            kept.division = sCod_Div_Geo;
            kept.date = dFecha;
            kept.definition = definition;
        }
    }

    if (definition.failed) {
        sModulo_Err = definition.title;
        sString_Err = definition.message;
        Result = false;
        return;
    }
    if (definition.Definicion == QLatin1String("MP")) {
        fValor_Impuesto = definition.Monto;
        Result = true;
        return;
    }
    // Extended precision, as the rule was written for: a tax on half a cent stays there until the
    // caller rounds it.
    const long double base = baseAmount(definition.Calculo, Reg_Montos);
    if (definition.Definicion == QLatin1String("PP")) {
        fValor_Impuesto = static_cast<double>(base * definition.Porcentaje / 100);
        Result = true;
    } else if (definition.Definicion == QLatin1String("TA")) {
        fValor_Impuesto = static_cast<double>(definition.Porcentaje / 100.0L * (1.0L / 360) * base);
        Result = true;
    }
}
