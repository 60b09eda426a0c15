#pragma once
// The initial position file PI of circular 1743: the reporting company's fixed-income holdings
// bought and not yet matured at a closing date and its equity holdings, one detail record each with
// the codes translated into the supervisor's, between a header and a trailer. A row that cannot be
// completed cleanly is written with its fallback value and listed in the error list; only a holding
// whose issuer has no RUT is left out of the file.

#include <QString>

#include "circular1743/files/AnnexFileBody.h"
#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "generator/GeneratorWriteStep.h"
#include "core/DateTime.h"

namespace core {
class Progress;
class Ui;
}  // namespace core

namespace circular1743 {

inline const QString kInitialPositionCaption =
    QStringLiteral("Posición Inicial Anexo Nro. 3( Circular 1743 )");

const AnnexLayouts& initialPositionLayouts();

generator::WriteOutcome writeInitialPositionFile(const generator::Inputs& form,
                                                               generator::ErrorList& errores,
                                                               core::Ui& ui, core::Progress& progress);

// The name a supervisor's file gives a portfolio of the company: its description, cleaned, when it
// is classified as a fund ('CLAFON' node 'APV' or 'OTR'), else "CARTERA PROPIA". Throws DbError.
QString reportedFundName(const QString& empresa, const QString& cartera);

// The supervisor's instrument code of a holding, refined: a 'DPC' of more than a year becomes 'DPL',
// an 'MH' is 'MHB' when its issuer is a bank at the date and 'MHA' otherwise. Throws DbError.
QString refinedInstrumentCode(const QString& codigo, TDateTime emision, TDateTime vencimiento,
                              const QString& emisor, TDateTime fecha);

}  // namespace circular1743
