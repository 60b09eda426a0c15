#pragma once
// Note 13.5, investment portfolio information: one line per investment category (fixed income
// from the B1 work table, shares and investment funds from B2, mutual funds from B3) with its
// amounts at amortised cost and at fair value, the part of the CUI portfolios, the custodiable part
// and where it is held in custody; mortgage loans held by further other custodians get lines of
// their own. The lines replace YQ_CARTERA_INVERSION of the date and company.

#include <QString>
#include <optional>
#include <vector>

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// An amount the line may leave empty; empty reads as 0.
using NoteAmount = std::optional<double>;

struct CarteraInversionLine {
    QString tipo;
    NoteAmount fecu, cui, total, custodiable, porcenCustodiable;
    NoteAmount dcv, porcenTotalDcv, porcenCustDcv;
    NoteAmount banco, porcenTotalBanco;
    NoteAmount otro, porcenTotalOtro;
    NoteAmount cia, porcenTotalCia;
    NoteAmount costo, razonable;
    QString nombreDcv, nombreBanco, nombreOtro;
};

// The lines of the run's portfolios at the closing date, in the note's order. cuiClassification
// names the classification whose portfolios are CUI portfolios (empty: none). Database errors reach
// the caller.
std::vector<CarteraInversionLine> carteraInversionLines(const NoteRun& run, const QString& cuiClassification);

// The rows of the date and the user's company.
void deleteCarteraInversionRows(const NoteRun& run);
// Inserts the lines as rows of the date and the user's company.
void storeCarteraInversion(const NoteRun& run, const std::vector<CarteraInversionLine>& lines);

// The note's 20-column workbook. False with the reason when the file cannot be written.
bool writeCarteraInversionWorkbook(const QString& path, TDateTime closing,
                                   const std::vector<CarteraInversionLine>& lines, QString* error);

}  // namespace ifrs_notes
