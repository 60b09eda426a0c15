#pragma once
// The portfolios a user may pick in the generator windows, by the consolidation level of the
// user's profile: the company's own, or those of every company of its holding.

#include <QList>
#include <QString>

namespace generator {

struct PortfolioChoice {
    QString codigo;
    QString descripcion;
};

struct ProfilePortfolios {
    QList<PortfolioChoice> carteras;  // ordered by code
    QString holding;                  // the company's holding, when the profile consolidates by it
    bool listed = false;              // false after the profile's level or the holding was missing
};

// A profile without a level ("EMPRESA" or none) lists the company's portfolios; "HOLDING" those of
// the holding's companies. A company in no holding, or any other level, is told to the user (title
// " Informe Consolidado") and gives no list. Throws core::DbError.
ProfilePortfolios profilePortfolios(const QString& empresa, const QString& perfil);

}  // namespace generator
