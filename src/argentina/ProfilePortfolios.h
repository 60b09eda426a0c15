#pragma once
// The portfolios an Argentine window lists: those the user's profile may consolidate (the user's
// company, or every company of its holding).

class QComboBox;

namespace argentina {

// Fills the box with the codes, sorted, each once. False, with the user told, when the profile has
// no consolidation level or the company is in no holding. Throws core::DbError.
bool fillProfilePortfolios(QComboBox* box);

}  // namespace argentina
